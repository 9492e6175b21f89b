#pragma once
// The counts of a stock count ("stock opname"), kept in the item rows: `manual`/`beda` for the
// warehouse, `manual_e`/`beda_e` for the display shelf. Whenever a count is written, its
// difference (count − the location's quantity at that moment) is written in the same row update;
// a later sale or purchase does not refresh it.
//
// A count works on a selection: the active items of one inventory-account group
// (`deskripsi_barang`) or of one value of an item attribute (`keterangan1`..`keterangan3`), in
// name order. The recap and the posting of a count and the re-stock windows read the same
// selection through `daftarBarang`.
//
// Counts and resets are written without the save lock: they touch no books, and a count must
// be visible to the next reader at once.
//
// After counting, the recap (`rekapSelisih`) gathers the selection's differences at one location
// into the user's rows of `penyesuaian`, valued at the average cost; the posting
// (`postingSelisih`) books them in one save and deletes them; the stock close and its sheet
// (`lembarStok`) end the stock period.
#include <functional>
#include <optional>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include "masterdata/kartu_stok.h"
#include "platform/report/laporan.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::barang {
struct JudulEtalase;
}

namespace selvantar::opname {

using Lokasi = kartu::Lokasi;

struct Pilihan {
    enum class Cara { Perkiraan, Keterangan };
    Cara cara = Cara::Perkiraan;
    QString nilai;       // the group, or the attribute's value
    int keterangan = 1;  // by attribute: 1, 2 or 3
};

// One item of a selection as the count grid shows it.
struct BarisHitung {
    qint64 id = 0;
    QString kode;
    QString nama;
    QString nunit;
    double jumlahAkhir = 0;    // warehouse quantity
    double jumlahEtalase = 0;  // shelf quantity
    double manual = 0;         // warehouse count
    double manualE = 0;        // shelf count
    double hpp = 0;

    double jumlah(Lokasi l) const { return l == Lokasi::Gudang ? jumlahAkhir : jumlahEtalase; }
    double hitungan(Lokasi l) const { return l == Lokasi::Gudang ? manual : manualE; }
    // Recomputed from the stored quantities, not read from `beda`/`beda_e`.
    double selisih(Lokasi l) const { return hitungan(l) - jumlah(l); }
};

// The inventory-account groups of all items, active or not, in order.
QStringList daftarGrup(const QSqlDatabase& db);

// The attribute an attribute caption stands for: the 'k1' caption → 1, else the 'k2' caption
// → 2, anything else → 3. Equal 'k1' and 'k2' captions therefore both mean attribute 1.
int nomorKeterangan(const barang::JudulEtalase& judul, const QString& caption);

// The active items of the selection in name order, with one query.
QVector<BarisHitung> daftarBarang(const QSqlDatabase& db, const Pilihan& p);

// A typed count: a number, or nothing (empty text, "-", "1.2.3").
std::optional<double> bacaHitungan(const QString& teks);

// "Jumlah hitungan barang <kode> tidak boleh kurang dari 0 !"
QString pesanHitunganMinus(const QString& kode);

// Stores one typed count of one item in one row update: the count and count − the location's
// quantity. Throws GalatData for text that is no number, a count below 0 (pesanHitunganMinus) or
// an item that is not there (nothing written), dokumen::Ditolak when the user may no longer count
// stock, GalatDatabase when the engine fails. Returns the stored count.
double simpanHitungan(const QSqlDatabase& db, const QString& userId, const QString& kode, Lokasi lokasi,
                      const QString& teks);

enum class Reset {
    Nol,     // count := 0
    Jumlah,  // count := the location's quantity
    Mobile,  // count := the mobile count program's count, which goes back to 0
};

// One item's count at the location made its quantity there, its difference 0, as the reset
// `Reset::Jumlah` leaves it (after a re-stock has brought the quantity to the count). Throws
// GalatData for an item that is not there.
void samakanHitungan(const QSqlDatabase& db, const QString& kode, Lokasi lokasi);

// Told after each item: items done, items in all.
using Kemajuan = std::function<void(int selesai, int semua)>;

// Sets the counts of every active item of the selection at one location, with their
// differences, in one transaction: all of them or none (dokumen::Ditolak when the user may no
// longer count stock). Returns the number of items.
int reset(const QSqlDatabase& db, const QString& userId, const Pilihan& p, Lokasi lokasi, Reset cara,
          const Kemajuan& kemajuan = {});

// ---- The recap of differences ----

// Replaces the user's recap rows, in one transaction, by one row per active item of the
// selection with a difference at the location (`beda` / `beda_e` not 0), in name and code order:
// the location's quantity and count, the difference, the average cost, the inventory-account
// description (whatever the selection), the stock on hand, and the value of a surplus in `debet`
// or of a shortage, as a positive amount, in `kredit`. Returns the number of rows; dokumen::Ditolak
// when the user may no longer count stock.
int rekapSelisih(const QSqlDatabase& db, const QString& userId, const Pilihan& p, Lokasi lokasi);

// The number of recap rows the user has.
int jumlahRekap(const QSqlDatabase& db, const QString& userId);

// The recap report ("LStockOpname") of the user's rows by name, dated today; `grup` is the group
// its header shows. Throws GalatDatabase or GalatLaporan.
platform::laporan::Laporan laporanRekap(const QSqlDatabase& db, const QString& userId, const QString& grup);

// ---- The posting of the recap ----

struct PostingSelisih {
    Lokasi lokasi = Lokasi::Gudang;  // the location counted
    QString perkiraanPendapatan;     // takes the surpluses
    QString namaPendapatan;
    QString perkiraanBiaya;          // takes the shortages
    QString namaBiaya;
    QString waktu;                   // the counting window's clock, logged with each row
};

struct HasilPosting {
    QString nomor;          // the journal's number
    int baris = 0;          // recap rows posted
    double jumlah = 0;      // the journal's amount: surpluses plus shortages
    QStringList dilewati;   // codes of the recap rows not posted (see postingSelisih)
};

// What is said of recap rows whose item no longer has the recapped difference, naming them:
// "Selisih barang A01, A02 sudah berubah sejak direkap (...)".
QString keadaanDilewati(const QStringList& kode);

// Books the user's recap rows inside the save, dated today: one journal "py" (surpluses debit
// the item's inventory account and credit the income account; shortages debit the expense
// account and credit the inventory account; every line through the posting rule), per row the
// location's quantity moved by the difference, the difference cleared, a surplus's count kept,
// and one stock-log row ("StckOp" for a surplus, "-" for a shortage); then deletes the rows.
// With no rows it writes nothing and gives no result. Throws GalatData for an item or an
// account that is not there.
//
// A row is posted only while its item still has, at the location, the count and the difference
// the recap took: once posted (by this user or another one whose recap held the same item), or
// re-stocked, counted again or reset, the item's count or difference differs and the row is
// skipped and named in `dilewati`. The stock itself may have moved since the count (sales go on):
// that is why the difference is added to the quantity rather than the count copied into it, and
// it is no reason to skip. When every row is skipped the posting is refused
// (dokumen::sudahBerubah with keadaanDilewati) and nothing is written.
std::optional<HasilPosting> postingSelisih(Simpanan& s, const PostingSelisih& p, const Kemajuan& kemajuan = {});

// ---- The stock sheet ----

// The stock sheet ("stockopname") of the current stock period: the active items grouped by
// inventory account, by name and code, with the stock on hand (`total`) and the receipts other
// than purchases (`lain`), the opening date (the last stock close) and today, the company name
// and the signature labels. Throws GalatDatabase or GalatLaporan.
platform::laporan::Laporan lembarStok(const QSqlDatabase& db);

}  // namespace selvantar::opname
