#pragma once
// What the stock card shows and prints of one item's log rows, and the carrying of the cashier
// program's pending sale lines into the log. Each display is one indexed query.
#include <functional>
#include <optional>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "masterdata/barang.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::kartu {

// One log row as the card lists it; an empty quantity, price or balance stays empty.
struct BarisKartu {
    qint64 id = 0;
    QString tanggal;  // "YYYY-MM-DD" as stored
    QString noRef;
    std::optional<double> keluar;
    std::optional<double> masuk;
    std::optional<double> harga;
    QString namaP;
    std::optional<double> sisa;
    QString waktu;
};

struct Tampilan {
    QVector<BarisKartu> baris;
    std::optional<double> awal;   // opening balance; none shows "-"
    std::optional<double> akhir;  // the last row's balance; none shows "-"
    double totalKeluar = 0;       // empty quantities count 0
    double totalMasuk = 0;
    qint64 idMin = 0;  // the entry range of the rows (0 when there are none)
    qint64 idMax = 0;

    double mutasi() const { return totalMasuk - totalKeluar; }
};

// The item's rows dated mulai..sampai, by date, time of day, then entry.
Tampilan urutTanggal(const QSqlDatabase& db, const QString& kode, const QDate& mulai, const QDate& sampai);

// The item's rows entered between idMin and idMax, whatever their dates, by entry. They pass
// through the report scratch `temp_report`, whose rows of this user alone are replaced.
Tampilan urutMasuk(const QSqlDatabase& db, const QString& kode, qint64 idMin, qint64 idMax, const QString& userId);

// ---- The printout `kmbarang` ----

// Tanggal: rows dated in the period by date; Masuk: rows of an entry range by entry; Periode:
// rows dated in the period by entry, with the opening and closing balances taken from them.
enum class Urutan { Tanggal, Masuk, Periode };

struct PermintaanCetak {
    QString kode;
    QString nama;
    Urutan urutan = Urutan::Tanggal;
    QDate mulai, sampai;        // date order
    qint64 idMin = 0, idMax = 0;  // entry order
    QString teksMulai, teksSampai;  // the period as the card's boxes show it
    QString jumlahAwal, jumlahAkhir;  // the card's opening and closing balance as shown (not
                                      // read for Periode)
};

struct BarisCetak {
    QString tanggal;
    QString noRef;
    double masuk = 0;
    double keluar = 0;
    QString nunit;
    QString namaP;
    double sisa = 0;
    QString waktu;
};

struct LaporanKartu {
    QString namaPerusahaan;
    QString namaLaporan;  // "Laporan Keluar Masuk Barang"
    QString periodeMulai;  // printed as start "Sampai" end
    QString periodeSampai;
    QString kode, nama;
    QString jumlahAwal, jumlahAkhir;
    QVector<BarisCetak> baris;
    double totalMasuk = 0;
    double totalKeluar = 0;
};

// The rows and header values the layout `kmbarang` prints for the card: only rows of an item
// that is in the item master. For Periode the opening balance is the first row's `sisa` +
// `keluar` - `masuk`, the closing one the last row's `sisa`, both "-" without rows. Throws
// GalatData ("Pilih nama barang dulu !") when no item is chosen.
LaporanKartu siapkanCetak(const QSqlDatabase& db, const PermintaanCetak& p);

// ---- Cashier sales ----

// What is wrong with a value the cashier program wrote, by one rule for every place that reads
// one ("Update Kartu", "Cek Data", the import): it must be a number (text, which SQLite keeps as
// written, or an empty value would read as 0), finite and within the ceiling, and not below 0
// where only a sale can make it (`tidakNegatif`: a line's quantity and price, a sale's total and
// the voucher it took, a consignment line's supplier's share; below 0 they would book money and
// goods both leaving, grant a voucher or a claim on the supplier), compared as written.
enum class SalahNilai { Tidak, BukanAngka, TerlaluBesar, DiBawahNol };
SalahNilai salahNilaiKasir(const QVariant& nilai, bool tidakNegatif = false);
// What a cashier line tells of the box it was written with: its unit and the box the file noted
// with it. The file notes the item's box as the cashier program writes the line; a line of an
// older program has it decided from its own document at every opening (masterdata/putuskan), and
// it stays NULL where that document cannot tell it.
struct BarisKasirDitulis {
    QString satuan;
    QVariant konversiDicatat;
};

// The box a cashier line in its item's big unit was written with: the one noted with it. None for
// a line in another unit, and for a big-unit line whose box is not noted: undecided.
std::optional<double> konversiDitulis(const barang::Barang& item, const BarisKasirDitulis& baris);

// The item as a cashier line counts it: with the box the line was written with. None for a line in
// the big unit whose box is undecided: at the item's box now it could take another quantity out of
// the books than the till took off the stock, so "Update Kartu", "Cek Data" and the import hold its
// sale and name it (teksKonversiBelumPasti). Lines of one day written with different boxes each
// count their own.
std::optional<barang::Barang> barangMenurutBarisKasir(const barang::Barang& item, const BarisKasirDitulis& baris);

// Why such a sale is held: "Penjualan T1 : isi satuan DUS barang B001 saat dijual tidak tercatat
// dan tidak dapat dipastikan dari penjualannya".
QString teksKonversiBelumPasti(const QString& kdTransaksi, const QString& satuan, const QString& kode);

// The refusal's words for it: "bukan angka", "terlalu besar", "di bawah 0".
QString teksSalahNilai(SalahNilai salah);
// A value named for a refusal: `kolom ("nilai")` (an empty value shows as "").
QString namaNilaiKasir(const QString& kolom, const QVariant& nilai);

// A value of the cashier program that is not sound: what is wrong, and its column and value as
// namaNilaiKasir names them.
struct NilaiSalah {
    SalahNilai salah;
    QString nama;
};
// The value as a number; one that is not sound (salahNilaiKasir) reads as 0 and is noted in
// `salah` under the column `kolom` + `akhiran`, for the refusal to name.
double nilaiKasir(const QVariant& nilai, QStringView kolom, QVector<NilaiSalah>& salah, bool tidakNegatif = false,
                  QStringView akhiran = {});

// A line's quantity and price (`JUMLAH_BARANG`, `HARGA_BARANG`), each by nilaiKasir and neither
// below 0, and their product, which the import books, within the ceiling too. `akhiran` follows
// each column's name (" barang B003"). What is not sound is noted in `salah` and reads as 0.
struct JumlahHarga {
    double jumlah = 0;
    double harga = 0;
};
JumlahHarga jumlahHargaKasir(const QVariant& jumlah, const QVariant& harga, QStringView akhiran,
                             QVector<NilaiSalah>& salah);

struct HasilUpdateKasir {
    int jumlahBaris = 0;  // pending lines found; 0: nothing to do
    int tercatat = 0;     // lines logged ('s')
    QStringList pesan;    // notices in line order, to show after the save
};

// Carries every pending cashier sale line (Status 'b') into the log, inside the caller's save:
// a row with the sale's date, KD_TRANSAKSI and customer, the quantity and price in small
// units and the line's own balance; the item's period counter `keluar` grows, its quantities
// do not. A line whose item is gone becomes 'x'; one in a unit the item does not have, one whose
// quantity, price or balance is not a sound value (salahNilaiKasir), one in the big unit whose box
// is undecided, one whose sale header is missing, or whose code two pending sales carry, stays pending, named in `pesan`, and is
// carried once the cashier program puts it right. `barisKini` is told each line's sale code before the line is carried,
// `kemajuan` (lines done, lines in all) after it. First asks, under the lock, the right
// `hakJendela` of the window it runs from (the item list's stock card 25, the cashier import
// 37): refused, dokumen::Ditolak and nothing carried.
HasilUpdateKasir updateKartuKasir(Simpanan& s, int hakJendela, const std::function<void(int, int)>& kemajuan = {},
                                  const std::function<void(const QString&)>& barisKini = {});

}  // namespace selvantar::kartu
