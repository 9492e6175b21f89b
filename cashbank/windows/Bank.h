#pragma once
// "Daftar Bank": the company's banks with the selected one's address, telephone and fax, and
// the commands to add ("Isi Baru"), change ("Edit") and delete ("Hapus") a bank through
// "Isi Data Bank".
#include <QPointer>
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "cashbank/bank.h"
#include "core/sesi.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace selvantar {

class Isibank;

class Bank : public QWidget {
    Q_OBJECT
public:
    Bank(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // Fills the list; the first bank's details shown.
    void isi_data();

    void isiBaru();
    void edit();
    void hapus();

    // The entry window open now, or null.
    Isibank* isian() const;

    QTableWidget* ListView1;
    QLineEdit* txtalamat;
    QLineEdit* txttelepon;
    QLineEdit* txtfax;
    QPushButton* cmdisi;
    QPushButton* cmdkoreksi;
    QPushButton* cmdhapus;
    QPushButton* cmdkeluar;

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    // The bank of the selected row; null when none is selected.
    const bank::Bank* terpilih() const;
    void tampilkanDetail();
    Isibank* bukaIsian();
    // The window as it stands in the main window (its sub-window there), to hide and show.
    QWidget* bingkai();

    QSqlDatabase db_;
    Sesi sesi_;
    QVector<bank::Bank> daftar_;
    QPointer<Isibank> isian_;
};

}  // namespace selvantar
