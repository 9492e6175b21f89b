#pragma once
// "Isi Data Bank": enters a new bank ("Simpan", the boxes emptied for the next one) or changes
// one ("Update", the code locked, the window closed after it). Exactly one of the two shows.
#include <QSqlDatabase>
#include <QWidget>

#include "cashbank/bank.h"
#include "ui/tanya_tutup.h"

class QLineEdit;
class QPushButton;

namespace selvantar {

class Isibank : public QWidget {
    Q_OBJECT
public:
    Isibank(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);

    // A new bank: "Simpan" shown, the boxes empty, the focus on the code.
    // The bank `b` to change: "Update" shown, the code locked, the focus on the name.
    // Either gives up a bank typed and not saved only after the closing question's Yes; false
    // when it is kept.
    bool modeBaru();
    bool modeEdit(const bank::Bank& b);

    void simpan();
    void update();

    // The nine boxes as a bank row.
    bank::Bank isian() const;

    QLineEdit* kode;
    QLineEdit* nama;
    QLineEdit* perkiraan;
    QLineEdit* deskripsi;
    QLineEdit* penabung;
    QLineEdit* no_rek;
    QLineEdit* alamat;
    QLineEdit* telepon;
    QLineEdit* fax;
    QPushButton* Command1;  // "q": the account picker
    QPushButton* cmdsimpan;
    QPushButton* cmdupdate;
    QPushButton* cmdkeluar;

signals:
    // A bank was added or changed: the list refills.
    void disimpan();
    // "Keluar": the list shows again.
    void keluar();

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    QList<QLineEdit*> kotak() const;
    void pilihAkun();
    // The account name box follows the account number, from the chart.
    void tampilkanNamaAkun();
    // The code is used by another bank: said (title "PESAN"), the focus back on it.
    bool tolakKodeDipakai();
    // A bank without an account in the chart is refused before its save, the account box focused.
    bool tolakTanpaAkun(const bank::Bank& b);

    QSqlDatabase db_;
    QString userId_;
    bank::Bank dibaca_;  // the bank being edited, as the list showed it
    // What the boxes held when emptied, loaded or saved.
    ui::IsianTercatat tercatat_{this};
};

}  // namespace selvantar
