#pragma once
// "Isi Anggaran": the twelve monthly budget amounts of one account for one year. The amounts are
// typed into an editor laid over the grid's amount column, one month after the other.
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace selvantar {

class Anggaran : public QWidget {
    Q_OBJECT
public:
    Anggaran(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // The grid's headings, month names and widths.
    void tampil();
    // The amounts of the account in `txtkode` for the year in `Text5`; the editor back on January.
    void isi_data();

    // The month the editor sits on, 1 to 12.
    int barisAktif() const { return baris_; }

    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QPushButton* Command3;  // account picker
    QLineEdit* Text5;       // year
    QTableWidget* flexgrid;
    QLineEdit* Text1;       // the editor over the current month's amount
    QLineEdit* Text4;       // total
    QPushButton* Command1;  // "Simpan"
    QPushButton* Command2;  // "Keluar"

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    void pindahKe(int baris);
    bool catatBulan();
    void letakkanEditor();
    void hitungTotal();
    void simpan();
    // The account picker; a number typed in `txtkode` (`kode`) is taken at once when the list
    // holds it, otherwise the picker opens with it as the text to look for.
    void pilihAkun(const QString& kode = {});

    QSqlDatabase db_;
    Sesi sesi_;
    int baris_ = 1;
    QString kodeDimuat_;  // the account whose amounts the grid holds
};

}  // namespace selvantar
