#pragma once
// The item record (`barang`) and the rules every window that reads or writes items shares:
// stock on hand, document-line units, price levels, markup, the moving-average cost, the
// values of a new item, the stock close and the unit-conversion checks.
#include <optional>
#include <QDate>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include "core/panjang.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::barang {

// The columns of an item that the rules and the stock log work with.
struct Barang {
    QString kode;
    QString nama;
    QString nunit;  // small unit; every quantity and per-unit amount is in it
    QString bunit;  // big unit
    double konversi = 1;  // small units in one big unit
    double jumlahAkhir = 0;    // warehouse
    double jumlahEtalase = 0;  // display shelf
    double jumlahAwal = 0;     // at the last stock close
    double hpp = 0;
    double hargaBeli = 0;
    double hargaJual = 0, hargaJual1 = 0, hargaJual2 = 0;
    double hargaJualBig = 0, hargaJualBig2 = 0, hargaJualBig3 = 0;
    QString status;
    QString barcode;
    QString ppn;  // "n": VAT-free goods ("NON-BKP"); "y" or none: taxable ("BKP")
    QString perkiraanBarang;  // inventory account
    QString deskripsiBarang;  // its name

    double stokDiTangan() const { return jumlahAkhir + jumlahEtalase; }
};

// The item with that code (letter case ignored), or none.
std::optional<Barang> baca(const QSqlDatabase& db, const QString& kode);

// The item a document line or movement names: GalatData pesanTidakAda when it is missing.
Barang bacaWajib(const QSqlDatabase& db, const QString& kode);

// Only the item's code, name and units (`kode`, `nama`, `nunit`, `bunit`, `konversi`), or none:
// what a save checks and converts on every line, read without the rest of the row.
std::optional<Barang> bacaSatuan(const QSqlDatabase& db, const QString& kode);
QString pesanTidakAda(const QString& kode);  // "Barang dengan kode : <KODE> tidak ditemukan!"

// The code, name, units, inventory account (`perkiraan_barang`, `deskripsi_barang`), status, average
// cost and quantities (`hpp`, `jumlah_akhir`, `jumlah_etalase`) of the items of a document, read
// in one statement instead of once per line: what a save checks, converts, posts and moves on
// every line. Codes compare as the database compares them (ASCII letter case ignored).
class DaftarBarang {
public:
    DaftarBarang(const QSqlDatabase& db, const QStringList& kode);

    // The item of that code, or nullptr when it is not stored.
    const Barang* cari(const QString& kode) const;
    // The item of that code: GalatData pesanTidakAda when it is not stored.
    const Barang& wajib(const QString& kode) const;
    // The same, for a save that moves the item's cost and quantities along with its writes.
    Barang& wajib(const QString& kode);
    // The refusal of periksaSatuan, over the items read.
    void periksaSatuan(const QString& kode, const QString& satuan) const;

private:
    QHash<QString, Barang> barang_;  // by code with ASCII letters in upper case
};

// Whether goods with the stored flag `ppn` carry VAT ("BKP"): only an explicit 'n' marks them
// VAT-free ("NON-BKP"); an item that never got the flag counts as taxable.
bool kenaPpn(const QString& ppn);
inline bool kenaPpn(const Barang& b) { return kenaPpn(b.ppn); }

// The codes of `kode` whose items are marked VAT-free (upper case), read in one statement.
QSet<QString> kodeBebasPpn(const QSqlDatabase& db, const QStringList& kode);

// The taxable goods of a document's lines (item code, line value): the sum of the values of lines
// whose item is not marked VAT-free (kodeBebasPpn), rounded to cents. What a sale or purchase page
// proposes VAT on.
double nilaiKenaPpn(const QSqlDatabase& db, const QVector<QPair<QString, double>>& baris);

// An item marked "Tidak Aktif" may be neither sold nor bought.
bool tidakAktif(const Barang& b);

// The refusal of a save whose line names an item another user deactivated since the line was
// entered: dokumen::Ditolak naming the item.
void periksaAktif(const Barang& b);

// ---- Item keys typed in a document line ----

// The item a key typed into a line's code box names: the key trimmed is looked up exactly as a
// code when it is shorter than `panjangBarcode` characters, else as a barcode; the first item
// found, or none. Letter case ignored.
std::optional<Barang> cariKunci(const QSqlDatabase& db, const QString& kunci, int panjangBarcode);

// The key length from which a key is a barcode, from the setting's text: the number its leading
// digits form, 0 for an empty or non-numeric text.
int panjangBarcodeDari(const QString& teks);

// The fixed key length of the pages that ignore the setting.
inline constexpr int panjangBarcodeTetap = 13;

// ---- Units of a document line ----

enum class Satuan { Kecil, Besar, TidakDikenal };

// Which of the item's units a line's unit names, the small unit first; letter case ignored.
Satuan jenisSatuan(const Barang& b, const QString& satuan);

// The average cost of one `satuan`: `hpp` for the small unit, `konversi` × `hpp` for the big
// one; none for a unit that is neither.
std::optional<double> hppSatuan(const Barang& b, const QString& satuan);

// The refusal of a document line whose unit is neither of its item's units: GalatData naming the
// unit, the item and its two units. An item that does not exist is not refused here (the save
// fails on it).
void periksaSatuan(const QSqlDatabase& db, const QString& kode, const QString& satuan);
QString pesanSatuanAsing(const Barang& b, const QString& satuan);

// A document line priced in the big unit when it held `konversiDilihat` small units, found under
// a save's lock to hold another number now: "Isi satuan <big unit> barang <code> sudah berubah dari
// <n> menjadi <m> <small unit>".
QString keadaanKonversi(const Barang& b, double konversiDilihat);

// ---- Prices of a document line ----

// A line's discount is a percentage from 0 to 100: more would turn the price negative, less
// would raise it. GalatData otherwise.
void periksaDiskon(double persen);
QString pesanDiskonDiLuarBatas();

// The refusal of a document line priced below 0 (a price after discounts, or one derived from a
// negative total): GalatData naming the item.
void periksaHarga(const QString& kode, const QString& nama, double harga);

struct JumlahKecil {
    double jumlah = 0;  // small units moved
    double harga = 0;   // price per small unit
    bool dikenal = true;  // false: the unit is neither of the item's; jumlah and harga are 0
};

// A line of `jumlah` at `harga` per `satuan`: a big-unit line moves jumlah × konversi small
// units at harga ÷ konversi each; a small-unit line is unchanged.
JumlahKecil keSatuanKecil(const Barang& b, const QString& satuan, double jumlah, double harga);

// ---- Prices ----

// Selling price of level 1, 2 or 3 for the small or the big unit; 0 for another level.
double hargaJual(const Barang& b, int level, bool besar);

// Markup of a price over cost in percent: (price ÷ hpp) × 100 − 100; for a big-unit price the
// cost is hpp × konversi. None when the cost is not above 0.
std::optional<double> markup(double harga, double hpp);
std::optional<double> markupBesar(double hargaBesar, double hpp, double konversi);

// The first selling price set from cost by a fixed markup: hpp + hpp × persen ÷ 100 rounded to a
// whole number (halves to the even neighbour), then raised to the next multiple of 50 strictly
// above it (1,200 → 1,250; 1,254 → 1,300; 1,250 → 1,300).
double hargaMarkup(double hpp, double persen);

// A markup as shown beside a price: at most two decimals, no thousands separators; empty for none.
QString teksMarkup(std::optional<double> persen);

// ---- Average cost ----

// The cost after a purchase line of q small units worth A, where stokSetelah (H) is the stock
// on hand after adding q: ((H − q) × hpp + A) ÷ H when H > 0, else hpp unchanged.
double hppRataRata(double hpp, double stokSetelah, double q, double nilai);

// `hitung_hpp`, the cost after a produced receipt (a finished job or assembling) of q small units
// at c each, S being the stock on hand (warehouse and shelf) before it: (S × hpp + q × c) ÷ (S + q)
// by the purchase rule, so hpp stays as it was when S + q is not above 0.
double hitungHpp(double hpp, double stokSebelum, double q, double c);

// The value of `jumlah` small units at the average cost, to the cent: an item's line of the stock
// value lists, and what its inventory account holds for it.
double nilaiStok(double jumlah, double hpp);

// What q small units leaving at `hpp` each take off the stock value when `sisa` is left on hand
// after them: the change of the rounded value, so that moves one after another add up to the
// value's whole change.
double nilaiStokKeluar(double sisa, double q, double hpp);

// The cost a save books for goods leaving at the average cost (or coming back at it): the change
// of each item's stock value to the cent, never q × hpp rounded line by line, so that however many
// lines move an item its inventory account keeps equal to its stock value (the average carries
// more decimals than money). One per save; items are taken with their stock and cost as the save
// read them before it moved anything, and the lines of one item follow each other.
class PokokKeluar {
public:
    // The cost of q small units of `b` leaving (q below 0: coming back at the same cost).
    double keluar(const Barang& b, double q);
    // The same for q small units valued at `harga` each: at the average cost (to the cent) as
    // keluar, at a unit cost typed over it q × harga to the cent.
    double keluar(const Barang& b, double q, double harga);

private:
    QHash<QString, double> dipindah_;  // small units moved so far, by code in upper case
};

// ---- Conversion checks ----

enum class CekKonversi { Baik, KurangDariSatu, SatuanSama };

// konversi must be at least 1; above 1 the two unit names must differ, letter case ignored.
CekKonversi periksaKonversi(double konversi, const QString& nunit, const QString& bunit);

// The message of a failed check (title "Pesan"); empty for Baik.
QString pesanKonversi(CekKonversi hasil);

// ---- New items ----

// The longest text of the typed item columns; the item windows' boxes take the same.
inline constexpr int panjangKode = 20;
inline constexpr int panjangBarcode = 25;
inline constexpr int panjangNama = panjang::nama;
inline constexpr int panjangSatuan = 10;
inline constexpr int panjangKeterangan = panjang::nama;  // the shelf notes 1 to 3

// Throws GalatData (panjang::pesanTerlaluPanjang) for an item name or unit longer than its column.
void periksaPanjang(const QString& nama, const QString& nunit, const QString& bunit);

// Said when a new item's code is already present (title "PESAN").
QString pesanKodeDipakai();

bool kodeDipakai(const QSqlDatabase& db, const QString& kode);

struct BarangBaru {
    QString kode;
    QString nama;
    QString nunit = QStringLiteral("PCS");
    QString bunit = QStringLiteral("PCS");
    double konversi = 1;
    double jumlah = 0;     // opening quantity, small units
    double hargaBeli = 0;  // per small unit
    double hargaJual = 0;
    double hargaJualBig = 0;
    double stokMin = 1;
    bool konsinyasi = false;
    bool bkp = true;  // taxable goods ("BKP"); false: VAT-free ("NON-BKP")
    QString perkiraanBarang, deskripsiBarang;
    QString perkiraanPendapatan, deskripsiPendapatan;
    QString perkiraanHpp, deskripsiHpp;
    QString kdPemasok = QStringLiteral("CASH");
};

// An item's inventory account holds its stock, never money or what is owed: its purchases would
// move the money or the debts while the stock is listed. The kind of account that cannot be one
// ("perkiraan kas", "perkiraan bank <code>", "perkiraan kas dan bank" for the cash account's
// sub-group, "perkiraan hutang", "perkiraan piutang"); empty for any other account.
QString sebutanBukanPersediaan(const QSqlDatabase& db, const QString& perkiraan);
// GalatData naming the account and its kind (ledger::tolakSebagai) for such an account.
void periksaAkunPersediaan(const QSqlDatabase& db, const QString& perkiraan);

// The account the inventory-account picker opens on when the item has none yet: the one the
// active items use most, else the first of `calon` (the picker's list) that the chart names an
// inventory account ("persediaan" in its name or sub-group), else the first of `calon`; never one
// sebutanBukanPersediaan names.
QString akunPersediaanUsulan(const QSqlDatabase& db, const QStringList& calon);

// The three linking accounts of an item, each with its box's caption on the item windows.
enum class AkunBarang { Persediaan, Pendapatan, Hpp };
QString namaKotakAkun(AkunBarang jenis);  // "Persediaan", "Pendapatan", "HPP"

// A code with its name, as a new item's box shows it.
struct KodeNama {
    QString kode;
    QString nama;
};

// The account a new item starts with in that box, and the one its picker opens on when the box is
// empty: for the inventory, akunPersediaanUsulan over the chart's AKTIVA accounts; for revenue and
// cost, the account the active items use most, else the first of the chart's PENDAPATAN or HPP
// accounts. Empty when the chart holds none of that class.
KodeNama akunUsulan(const QSqlDatabase& db, AkunBarang jenis);
// The same for a picker that already holds its list `calon`.
QString akunUsulan(const QSqlDatabase& db, AkunBarang jenis, const QStringList& calon);

// The supplier a new item names until another is chosen (its code and name): "CASH" when the file
// holds that supplier (the sample does, a new company does not), else none.
KodeNama pemasokAwal(const QSqlDatabase& db);

// Said when a new item's account box is left empty (title "Pesan").
QString pesanAkunKosong(AkunBarang jenis);

// A document that posts an item's goods on its account of kind `jenis` meets that account empty:
// dokumen::Ditolak naming the item and the box to fill, so that nothing is written and the user
// knows where to go. Nothing when `perkiraan` holds a number.
void periksaAkunTerisi(const QString& kode, const QString& nama, AkunBarang jenis, const QString& perkiraan);

// Writes a new item: hpp = harga_beli; jumlah_awal = jumlah_akhir = jumlah_beli = the opening
// quantity; total_beli = quantity × harga_beli; "Aktif"; group and department "999". No
// stock-log row. Throws GalatData with the message of a failed check, an empty account
// (pesanAkunKosong) or a used code.
void tambah(Simpanan& s, const BarangBaru& baru);

// ---- Stock close ----

// Closes the stock period of every item: jumlah_awal := stock on hand; jumlah_beli,
// total_beli, masuk, keluar := 0; the setting 'op' := today as "DD/MM/YY".
void tutupStok(Simpanan& s);

// The date of the last stock close (the setting 'op'), or none.
std::optional<QDate> tanggalTutupStok(const QSqlDatabase& db);

}  // namespace selvantar::barang
