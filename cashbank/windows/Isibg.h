#pragma once
// "Isi Data BG": records a received or an issued giro straight into the giro register, with no
// journal. It checks nothing the user types; the save is one transaction under the save lock,
// numbered inside it, and the window is then ready for the next giro.
#include <QSqlDatabase>
#include <QString>
#include <QWidget>

#include "core/sesi.h"
#include "cashbank/giro.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace selvantar {

class Isibg : public QWidget {
    Q_OBJECT
public:
    // `sesi`: the login; the giro is saved as its user, and its partner pickers' "Isi baru" too.
    Isibg(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // "BG Masuk" or "BG Keluar", as the options say.
    giro::Jenis jenis() const;
    // The next number of the chosen kind into `nomor`, from the user's counter as it is now.
    void nomor_bg();
    // "Simpan": adds the giro; on success the window is emptied for the next (dates kept).
    void simpan();
    // Back on "BG Masuk" with the next number, the boxes emptied, the dates kept.
    void bersihkan_bg();

    QLineEdit* nomor;
    QLineEdit* txtref;
    QLineEdit* txtnomor;
    QLineEdit* txtbank;
    QLineEdit* txtjumlah;
    QLineEdit* Text1;  // "Tgl. Terima", copied from DTPicker1
    QLineEdit* text2;  // "Tgl. Cair", copied from DTPicker2
    QDateEdit* DTPicker1;
    QDateEdit* DTPicker2;
    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QLabel* Label7;  // "Pelanggan" or "Pemasok"
    QRadioButton* Option1;  // "BG Masuk"
    QRadioButton* Option2;  // "BG Keluar"
    QPushButton* Command3;  // customer picker
    QPushButton* Command4;  // supplier picker
    QPushButton* Command1;  // "Simpan"
    QPushButton* Command2;  // "Keluar"

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    // The option's prefix, picker button and label, and its number.
    void pilihJenis(giro::Jenis j);
    void pilihMitra();

    QSqlDatabase db_;
    Sesi sesi_;
};

}  // namespace selvantar
