#pragma once
// "Pilih Bank": the bank picker of every window that pays or receives through a bank. The window
// opens it with `Dbank::buka`, naming its kind of pick: only that kind's "Pilih" shows, and the
// bank chosen is handed to the receiver given at this opening, once, and the picker closes.
// Opening it for another window closes the first one's, so a pick never lands in a window that
// opened the picker earlier.
//
//     Dbank::buka(this, Dbank::Pilih::Kas, [this](const bank::Databank& b) {
//         txtkodeb->setText(b.kode);
//         txtnamab->setText(b.nama);
//         txtrekb->setText(b.noRek);
//         txtrefb->setFocus();
//     });
//
// The document windows that keep the chosen bank for their save (payables, receivables,
// purchases, sales) use BankDokumen below.
#include <functional>
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "cashbank/bank.h"
#include "core/database.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace selvantar {

class Dbank : public QWidget {
    Q_OBJECT
public:
    // The kinds of pick, one button each; Enter and a double-click in the list run only the
    // first five.
    enum class Pilih {
        Kas,           // `cmdpilih`: the bank page of the cash and bank window
        Hutang,        // `Command1`: payables and supplier payments
        Piutang,       // `Command2`: receivables and customer receipts
        Pembelian,     // `Command3`: the purchase window
        Penjualan,     // `Command4`: the sales window
        CairGiro,      // `Command5`: the clearing of a received giro
        DataGiro,      // `Command6`: the giro details dialog
        BankGiroKeluar,  // `Command7`: the bank of an issued giro (its number in Text6)
    };
    using Penerima = std::function<void(const bank::Databank&)>;

    // A fresh picker owned by `pemanggil`, shown at once without blocking it, with the button of
    // `jenis` shown; `penerima` receives the pick, once.
    static Dbank* buka(QWidget* pemanggil, Pilih jenis, Penerima penerima,
                       const QSqlDatabase& db = database::koneksi());

    // The picker that is open now, or null.
    static Dbank* aktif();

    // A picker with every pick button hidden and no receiver; the list filled and its first bank
    // chosen.
    explicit Dbank(const QSqlDatabase& db, QWidget* induk = nullptr);

    // Every bank, the first one chosen.
    void isi_data();
    // Enter in the search box: the banks whose code or name holds the text, by name; the choice
    // stays as it was. Nothing found: "Data Tidak Ditemukan!" and the list stays. The box is
    // emptied either way.
    void cari();
    // Enter or a double-click in the list: the first shown of `cmdpilih`, `Command1`…`Command4`.
    void pilihDariDaftar();
    // Shows "Isi baru" (`cmdbaru`), as the item and partner pickers add theirs: "Isi Data Bank"
    // opens over the picker, saving under `userId` (the save asks the right of "Daftar Bank"), and
    // the bank saved there joins the list chosen, ready for "Pilih". A company with no bank yet
    // adds its first one without leaving the document.
    void bolehIsiBaru(const QString& userId);
    void isiBaru();

    // The bank Text1 to Text5 show.
    const bank::Databank& pilihan() const { return pilihan_; }
    QPushButton* tombolPilih(Pilih jenis) const { return tombol_[int(jenis)]; }

    QTableWidget* ListView1;
    QLineEdit* Text7;  // "Pencarian Bank :"
    QLineEdit* Text1;  // hidden: code
    QLineEdit* Text2;  // hidden: name
    QLineEdit* Text3;  // hidden: account number at the bank
    QLineEdit* Text4;  // hidden: ledger account
    QLineEdit* Text5;  // hidden: the account's name
    QLineEdit* Text6;  // hidden: the giro number the giro list passes in
    QPushButton* cmdpilih;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command7;
    QPushButton* cmdbaru;  // "Isi baru", hidden unless bolehIsiBaru
    QPushButton* cmdkeluar;

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    void tampilkanDaftar(const QVector<bank::Bank>& daftar);
    void pindahKe(int baris);
    void serahkan();

    QSqlDatabase db_;
    QVector<bank::Bank> daftar_;
    bank::Databank pilihan_;
    QVector<QPushButton*> tombol_;
    Penerima penerima_;
    QString userIdBaru_;
};

// The bank frame `Frame12` of a document window, hidden until a bank is chosen: "Nama Bank", the
// name box `Text6` and the button "q" (named as the window names it) that opens the picker again.
struct FrameBank {
    QGroupBox* Frame12;
    QLineEdit* Text6;
    QPushButton* tombol;
};
FrameBank buatFrameBank(QWidget* induk, const QString& namaTombol);

// The bank a document window pays or receives through, kept by that window for its save and
// shown in its frame `Frame12` with the name in `Text6` (another frame of the window, such as the
// giro frame, hidden then). Each window keeps its own; a pick in one never changes another's.
class BankDokumen {
public:
    BankDokumen(QWidget* Frame12, QLineEdit* Text6, QWidget* frameLain = nullptr);

    // Opens the picker with the window's pick button; the pick lands here. Given the user, the
    // picker can add a bank ("Isi baru").
    Dbank* pilih(QWidget* pemanggil, Dbank::Pilih jenis, const QSqlDatabase& db = database::koneksi(),
                 const QString& userId = {});
    // Keeps `b` and shows it.
    void setel(const bank::Databank& b);

    const bank::Databank& data() const { return data_; }

private:
    QWidget* Frame12_;
    QLineEdit* Text6_;
    QWidget* frameLain_;
    bank::Databank data_;
};

}  // namespace selvantar
