#pragma once
// What the item windows write: a new item's save, its display-shelf data, the item edit with
// its deactivation tests and hand-edited quantity, the cost edit, deletion and reactivation;
// and the lists those windows offer (groups, departments, note values, inactive items).
//
// Every writer takes a `Simpanan`: the rows it changes are written together or not at all.
// Refusals throw GalatData (nothing written); the deactivation and deletion tests throw
// BarangDitolak, which the windows show under the program's own title.
#include <optional>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>

#include "core/galat.h"
#include "ledger/posting.h"
#include "masterdata/barang.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::barang {

// Every column of an item that its edit windows show.
struct DataBarang : Barang {
    QString barcode;
    double stokMin = 1;
    double discount = 0;
    QString perkiraanBarang, deskripsiBarang;
    QString perkiraanPendapatan, deskripsiPendapatan;
    QString perkiraanHpp, deskripsiHpp;
    QString kdPemasok;
    QString namaPemasok;  // of the supplier with kdPemasok; empty when there is none
    QString kdGroup, kdDept;
    QString namaGroup;    // of the item's group; empty when the group is not in TBL_GROUP
    QString namaDept;     // of its department within that group; empty likewise
    QString keterangan1, keterangan2, keterangan3;
    QString ppn;          // as stored: 'y', 'n', or empty for an item that never got shelf data
    bool konsinyasi = false;

    bool tidakAktif() const { return status.compare(QLatin1String("Tidak Aktif"), Qt::CaseInsensitive) == 0; }
    // "NON-BKP" only for an explicit 'n'; an item without the flag counts as taxable.
    bool bkp() const { return kenaPpn(ppn); }
};

// The item with that code (letter case ignored), or none.
std::optional<DataBarang> bacaData(const QSqlDatabase& db, const QString& kode);

// The item as an edit window loaded it. A hand edit of a quantity is logged against the loaded
// quantity, stock on hand and cost; the save is refused when the stored quantities moved since
// (pesanDataBerubah) or a column it writes was changed by another user since (dokumen::Ditolak
// naming the item). Made only from an item as read, never from loose figures.
struct Dimuat : DataBarang {
    Dimuat() = default;
    Dimuat(const DataBarang& dibaca) : DataBarang(dibaca) {}
};

// Said when the stored quantities moved since the window loaded them.
QString pesanDataBerubah();

// ---- New item ----

// The last item code saved (setting 'br'); "-" when there is none.
QString kodeTerakhir(const QSqlDatabase& db);
// Adds the setting 'br' with "-" when the database lacks it.
void pastikanKodeTerakhir(const QSqlDatabase& db);

// The entry's save: the item (as `tambah`, with its checks), the last code 'br' := its code
// and the setup step 'barang' done.
void simpanBaru(Simpanan& s, const BarangBaru& baru);

// ---- Display-shelf data ----

struct Etalase {
    QString kode;
    QString barcode;
    QString kdGroup, kdDept;
    double hargaJual1 = 0, hargaJual2 = 0;        // levels 2 and 3, small unit
    double hargaJualBig2 = 0, hargaJualBig3 = 0;  // levels 2 and 3, big unit
    double jumlah = 0;  // on the shelf, small units
    double discount = 0;
    QString keterangan1, keterangan2, keterangan3;
    bool ppn = false;
};

// Captions of the price levels 1 to 3 and of the three notes.
struct JudulEtalase {
    QString h1, h2, h3, k1, k2, k3;
};

// Adds the caption rows the shelf and price windows need when missing ('h1' "Cover", 'h2'
// "Harga Jual 1", 'h3' "Harga Jual 2", 'k1' "Supplier", 'k2' "Letak Rak", 'k3' "Expired"), then
// reads them.
JudulEtalase judulEtalase(const QSqlDatabase& db);

// A new item's shelf data: the columns only, no stock-log row.
void simpanEtalase(Simpanan& s, const Etalase& e);

// An existing item's shelf data: when the shelf quantity differs from the one loaded, one
// stock-log row "Edit (Et) by: " + namaUser (catatKartu); then the columns. Refused when the
// stored quantities or the shelf columns moved since they were loaded.
void perbaruiEtalase(Simpanan& s, const Etalase& e, const Dimuat& dimuat, const QString& namaUser,
                     const QTime& waktu);

// Groups in table order; departments of one group in table order.
struct Kelompok {
    QString kode;
    QString nama;
};
QVector<Kelompok> daftarGroup(const QSqlDatabase& db);
QVector<Kelompok> daftarDept(const QSqlDatabase& db, const QString& kdGroup);

// The distinct values stored in note 1, 2 or 3 (keterangan1..3), empty ones left out.
QStringList nilaiKeterangan(const QSqlDatabase& db, int nomor);

// ---- Deactivation and deletion ----

// What keeps an item from being deleted or deactivated, tested in this order.
enum class Hambatan {
    Tidak,
    MasihAdaStok,   // warehouse or shelf quantity not 0
    BelumDiupdate,  // a cashier sale line of the item not yet carried into the stock log
    BelumDiimport,  // a cashier sale with the item not yet imported
};

Hambatan hambatan(const QSqlDatabase& db, const Barang& b);
QString pesanTidakBisaDihapus(Hambatan h);
QString pesanTidakBisaDinonaktifkan(Hambatan h);

// A deletion or deactivation refused by its tests; shown under the program's own title.
class BarangDitolak : public GalatData {
public:
    using GalatData::GalatData;
};

// Deletes the item after the three tests. Stock-log rows and document lines keep the code.
void hapus(Simpanan& s, const QString& kode);

// Whether any item, active or not, is left.
bool adaBarang(const QSqlDatabase& db);

// ---- Item edit and cost edit ----

struct Koreksi {
    QString kode;
    QString nama;
    double hargaJual = 0, hargaJualBig = 0;
    QString perkiraanBarang, deskripsiBarang;
    QString perkiraanPendapatan, deskripsiPendapatan;
    QString perkiraanHpp, deskripsiHpp;
    QString kdPemasok;
    bool tidakAktif = false;
    QString nunit, bunit;
    double konversi = 1;
    double stokMin = 1;
    double jumlah = 0;  // warehouse
    bool konsinyasi = false;
    bool bkp = true;  // "BKP"; false: "NON-BKP"
};

// The item edit's "Update": the conversion check, the refusal of quantities or written columns
// moved since they were loaded, the refusal of a new box size or unit name while a till sale of
// the item waits to be imported, the deactivation tests when asked, then every column of the edit with
// `manual` := 0, and one stock-log row "Edit (Gd) by: " + namaUser when the warehouse quantity
// differs from the one loaded. Changed selling prices need the price window's rights (12 and
// 59); a changed quantity needs right 26 and is booked as an adjustment: journal "um", "Edit
// Barang", the inventory account moved by the change of the stock value at the average cost
// against the item's cost account (barisSelisihStok). The display shelf's edit (perbaruiEtalase)
// asks the same of its price levels and its quantity.
void koreksi(Simpanan& s, const Koreksi& k, const Dimuat& dimuat, const QString& namaUser, const QTime& waktu);

// The cost edit of the item the window loaded (`dimuat`): name, last purchase price and average
// cost; nothing else, no log row. Refused, naming the item, when it is gone or one of those three
// is no longer as loaded (a purchase or another edit moved it since).
void ubahHpp(Simpanan& s, const Barang& dimuat, const QString& nama, double hargaBeli, double hpp);

// ---- Selling prices ----

// The three selling prices of the small unit and the three of the big unit.
struct HargaJual {
    double hargaJual = 0, hargaJual1 = 0, hargaJual2 = 0;
    double hargaJualBig = 0, hargaJualBig2 = 0, hargaJualBig3 = 0;
};

// The price window's save: the six prices of the active item it loaded (`dimuat`), each to the
// cent; nothing else. GalatData when the item is no longer active; refused, naming the item,
// when it is gone or its cost, conversion or one of the six prices moved since it was loaded.
void ubahHargaJual(Simpanan& s, const Barang& dimuat, const HargaJual& h);

// ---- Inactive items ----

struct BarisBarang {
    QString status;
    QString kode;
    QString nama;
};

enum class CariBarang { Kode, Nama };

// The inactive items in code order; with a text, those whose code or name holds it (trimmed).
QVector<BarisBarang> daftarTidakAktif(const QSqlDatabase& db);
QVector<BarisBarang> cariTidakAktif(const QSqlDatabase& db, CariBarang cara, const QString& teks);

// "Aktif" again.
void aktifkan(Simpanan& s, const QString& kode);

// ---- Stock differences ----

// The journal lines of a stock difference worth `nilai` (the change of the item's stock value at
// the average cost, barang::PokokKeluar, as a positive amount): a gain (`masuk`, more goods than
// recorded) debits `persediaan`, the item's inventory account, and credits `lawan`; a loss debits
// `lawan` and credits `persediaan`. The debit line first, as the books list them.
QList<ledger::BarisJurnal> barisSelisihStok(const ledger::BarisJurnal& persediaan, const ledger::BarisJurnal& lawan,
                                            bool masuk, double nilai);

}  // namespace selvantar::barang
