#pragma once
// "Isi BG": the details of the giro a document pays or receives with: its number, bank, due
// date and value, the amount due and the rest, and the account that takes a rest. There is one
// such dialog: "OK" checks the giro, hides the dialog and hands the giro to the window that
// opened it; the fields keep their values for the next opening, which sets only its own.
// "Batal" closes it and the next opening starts from the defaults. It writes nothing.
#include <QDate>
#include <QString>
#include <QWidget>

#include "cashbank/windows/rantai_giro.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace selvantar {

class databg : public QWidget {
    Q_OBJECT
public:
    // A giro taken from the received list, as "Pilih BG" hands it over.
    struct GiroDaftar {
        QString nomor;  // register number
        QString noBg;
        QString bank;
        double jumlah = 0;
        QDate tglCair;  // its own due date
    };

    // The dialog as it is now (shown, or hidden after "OK"), or null.
    static databg* aktif();

    // The openings. Each takes the dialog (a fresh one when there is none), gives it to the
    // chain's window and shows it.
    // Every opening shows the giro's own due date, never the one an earlier giro left: a new giro
    // starts on the document's date (the day when the window gives none), a giro passed on on its
    // own due date.
    // A new received giro (the document window's giro option): number, bank and rest account
    // emptied, value and amount due = the amount, not passed on, `Label9` hidden.
    static databg* bukaTerima(const RantaiGiro& rantai);
    // "Buat BG Baru": a new giro of the company's, with the bank's name and account shown and
    // emptied, not passed on, `Label9` hidden.
    static databg* bukaBaru(const RantaiGiro& rantai);
    // A pick in "Pilih BG": the giro passed on, its number, bank, due date and value from the list
    // (locked: kunciGiroDaftar),
    // no bank account of an earlier giro of the company's, the rest = amount − value, `Label9` with
    // the window's caption (the payment's left as it was).
    static databg* bukaDariDaftar(const RantaiGiro& rantai, const GiroDaftar& g);

    // A dialog with the defaults and no window to serve.
    explicit databg(QWidget* induk = nullptr);

    // The window it serves now (null when none).
    const QWidget* pemanggil() const { return rantai_.pemanggil; }

    // The giro the fields hold now.
    giro::BayarGiro isian() const;
    // "OK": the checks; when they pass, hides and hands the giro over.
    void ok();
    // Another window opens the chain: hidden, its fields kept, its window given nothing.
    void lepas();

    QLabel* Label6;  // "Data BG"
    QLineEdit* txtnomor;      // "No. BG"
    QLineEdit* txtbank;       // "Bank"
    QLineEdit* txtnamabank;   // the chosen bank's name
    QPushButton* Command4;    // the bank picker
    QLabel* Label8;           // "Pekiraan"
    QLineEdit* txtperkiraan;  // the chosen bank's account
    QLineEdit* txtdeskripsi;
    QLineEdit* text2;         // "Tgl. Cair", copied from DTPicker2
    QDateEdit* DTPicker2;
    QLineEdit* Text1;         // "Nilai BG"
    QLineEdit* Text3;         // "Jumlah Bayar"
    QLineEdit* Text4;         // "Sisa Bayar"
    QLineEdit* txtkode;       // the rest's account
    QLineEdit* txtnama;
    QPushButton* Command3;    // the account picker, enabled while the value is below the amount due
    QLabel* Label9;           // "Transfer BG - ..." for a giro from the received list
    QPushButton* Command1;    // "OK"
    QPushButton* Command2;    // "Batal"

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    // The one dialog, given to the chain's window with its receiver.
    static databg* ambil(const RantaiGiro& rantai);
    // A giro taken from the list is a paper of its register's number, bank and value: those boxes
    // are shown only (ui::kotakTampil: no typing, no focus) while it is the dialog's giro; any other
    // giro opens them again.
    void kunciGiroDaftar(bool kunci);
    // The value and the amount due into their boxes, and the rest.
    void isiJumlah(double nilai, double jumlahBayar);
    // The company's bank (name, account, its picker) shown and emptied for a giro of the company's,
    // or hidden and "-" for a received one, whatever the giro before it was.
    void aturBankPerusahaan(bool tampil);
    // The due date into its picker and its box.
    void setelTglCair(const QDate& tanggal);
    // A new giro's due date: the document's, or the day.
    static QDate tglCairBaru(const RantaiGiro& rantai);
    void tampilkan();
    // Hidden, with the bank and account pickers it opened closed.
    void sembunyikan();
    // Text1 or Text3 changed: the rest, the account button, and the window's giro frame.
    void hitung();
    void pilihBank();
    void pilihAkun();
    // "Buat BG Baru": the giro is the company's own, drawn on a bank of its list.
    bool giroPerusahaan() const;
    // The bank code typed: the name and account of the bank of that code, or none.
    void ikutiKodeBank();

    RantaiGiro rantai_;
    QString nomorDiteruskan_;
};

}  // namespace selvantar
