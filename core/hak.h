#pragma once
// Rights strings: one character per position, "0" refused, "1" granted, "2" a greyed box.
// An accounting user's string has 59 positions, each with its page and captions in the user
// windows and what a refused position switches off in the main window, its toolbar and its
// launcher (the login applies it once); a cashier user's has 23, read by the cashier program.
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace selvantar {
struct Sesi;
}

namespace selvantar::hak {

inline constexpr int jumlahPosisi = 59;
inline constexpr int jumlahPosisiKasir = 23;

// Positions the saves ask for what they write (their captions in akuntansi()).
inline constexpr int jurnal = 1;           // "Jurnal": the journal sub-menu (accounts, link accounts)
inline constexpr int melihatJurnal = 2;    // "Melihat Jurnal": the journal register
inline constexpr int jurnalBaru = 3;       // "Membuat Jurnal baru"
inline constexpr int penjualan = 4;        // "Penjualan": the sales sub-menu (customers, salesmen)
inline constexpr int transaksiJual = 5;    // "Membuat Transaksi Baru" of sales
inline constexpr int daftarOrderJual = 6;  // "Melihat Daftar Order" of sales
inline constexpr int pembelian = 8;        // "Pembelian": the purchase sub-menu (suppliers)
inline constexpr int transaksiBeli = 9;    // "Membuat Transaksi Baru" of purchases
inline constexpr int daftarOrderBeli = 10; // "Melihat Daftar Order" of purchases
inline constexpr int daftarTransaksiBeli = 11;  // "Melihat Daftar Transaksi" of purchases
inline constexpr int editHpp = 12;         // "Melihat/Edit Harga Beli / HPP"
inline constexpr int transaksiHutang = 14;
inline constexpr int daftarHutang = 15;
inline constexpr int piutang = 16;         // "Piutang": its sub-menu (the batch postings of receivables)
inline constexpr int transaksiPiutang = 17;
inline constexpr int daftarPiutang = 18;
inline constexpr int transaksiKas = 20;    // "Membuat Trans. Baru" of cash and bank
inline constexpr int isiGiro = 21;         // "Mengisi Data BG"
inline constexpr int daftarBank = 22;      // "Merubah Daftar Bank"
inline constexpr int daftarGiro = 23;      // "Melihat Daftar BG": the giro register and its clearing
inline constexpr int persediaan = 24;      // "Persediaan": the stock sub-menu (jobs, new items)
inline constexpr int daftarBarang = 25;    // "Melihat Daftar Brng": the item list and its windows
inline constexpr int stockOpname = 26;    // "Stock Opname": counts, their posting, the re-stock
inline constexpr int lainLain = 27;        // "Lain - Lain": its sub-menu (company data)
inline constexpr int rekonsiliasi = 28;    // "Rekonsiliasi / Konsolidasi"
inline constexpr int saldoPerkiraan = 29;  // "Melihat Saldo Perkiraan": the balances and their budgets
inline constexpr int bukaLaporan = 30;     // "Membuka Laporan": the report windows
inline constexpr int konfirmasiHarga = 31; // "Mengkonfirmasi Hrg Jual": the below-cost approval
inline constexpr int pengaturanPassword = 32;
inline constexpr int bukuBantu = 34;       // "Melihat Buku Bantu": an account's sub-ledger
inline constexpr int dataBaru = 36;        // "Membuat Data Baru": also the application settings
inline constexpr int imporKasir = 37;      // "Import Jurnal dari kasir"
inline constexpr int costing = 38;        // "Melakukan Costing"
inline constexpr int mutasiBarang = 39;   // "Melakukan Mutasi Brg"
inline constexpr int kompresi = 41;       // "Melakukan BackUp/Compres"
inline constexpr int assembling = 42;     // "Merakit / campur Barang"
inline constexpr int passwordKasir = 43;
inline constexpr int fakturJual = 51;      // "Membuat Transaksi Penjualan"
inline constexpr int orderJual = 52;
inline constexpr int returJual = 53;
inline constexpr int fakturBeli = 54;      // "Membuat Transaksi Pembelian"
inline constexpr int orderBeli = 55;
inline constexpr int returBeli = 56;
inline constexpr int ubahHargaJual = 59;   // "Boleh Merubah Harga Jual": a selling price typed over

// What the user windows show for one position.
struct Posisi {
    int posisi;         // 1-based; the window's box posisi - 1
    QString halaman;    // page of the tab strip (empty for the cashier positions)
    QString judul;      // caption in the add-user windows
    QString judulEdit;  // caption in the rights editors
};

// The 59 accounting positions and the 23 cashier positions, in position order.
const QList<Posisi>& akuntansi();
const QList<Posisi>& kasir();

// Pages of the accounting tab strip, in their order.
const QStringList& halaman();

// The string for box values 0/1/2, box 0 first.
QString tulis(const QList<int>& nilai);

// A stored string read into `jumlah` box values. `lengkap` is false when the string is shorter
// or a position is not 0, 1 or 2; such positions read 0.
struct Bacaan {
    QList<int> nilai;
    bool lengkap = true;
};
Bacaan baca(const QString& flag, int jumlah);

enum class Jenis {
    Menu,       // a menu item or sub-menu of the main window, switched off
    Ikon,       // a toolbar icon, disabled
    Area,       // a launcher area, hidden
    Kotak,      // a rights box of the login state, unticked
    Pengingat,  // a launcher notice, hidden unless its position reads exactly "1"
};

struct Kendali {
    int posisi;
    Jenis jenis;
    QString nama;
};

// Every control a position governs, in position order.
const QList<Kendali>& tabel();

// Granted when the character at the position reads as a number other than 0 ("1", or "2" for a
// greyed box); a position beyond the end of the string counts as "0".
bool boleh(const QString& flag, int posisi);

// Whether the control stays on under this rights string.
bool tetapAktif(const QString& flag, const Kendali& kendali);

// Names of the controls of one kind that the rights string switches off.
QSet<QString> dimatikan(const QString& flag, Jenis jenis);

// Sets the session's rights boxes from its rights string.
void terapkanKotak(Sesi& sesi);

// The rights string of the accounting user (`user1`, group 'a') of that user id as the file
// holds it now; empty (nothing granted) when no such user is left.
QString bacaFlag(const QSqlDatabase& db, const QString& userId);

// The positions a window needs to open, by the name it is registered under, all of them granted;
// empty for a window no position governs. `nilai` is what the opener hands over: a transaction
// list opened by a document window to pick a document ("pilih" naming its pick button, the
// transfer's "mode" "mutasi") serves that window's right instead of the list's, and the journal
// window opened to edit or re-enter a journal ("mode" "edit", "isiulang") serves the register's.
QList<int> posisiJendela(const QString& nama, const QVariantMap& nilai = {});

// The names of the windows some position governs, in the table's order.
QStringList jendelaBerhak();

// The first of those positions the rights string refuses; 0 when the window may open.
int jendelaDitolak(const QString& flag, const QString& nama, const QVariantMap& nilai = {});

// " Maaf keterbatasan Hak Akses... ": a window opened without its right.
QString pesanTanpaHak();

// "Anda tidak punya hak akses: <caption> (<page>).\nData tidak disimpan.": a save refused for the
// user's right at `posisi`. A long command refused after some of its pieces were saved says
// instead that those stay and that running it again finishes it.
QString pesanSimpanDitolak(int posisi, bool sebagianTersimpan = false);

}  // namespace selvantar::hak
