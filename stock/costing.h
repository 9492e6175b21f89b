#pragma once
// Costing: goods taken out of the warehouse at their average cost and charged to an expense
// account (expense mode) or to the work-in-progress account of an active job (job mode). The
// save is one `Simpanan`: the "CT" document (`hcosting`/`dcosting`), one "hpp" journal (Dr the
// charged account, Cr each inventory account its share), a stock-log row per line with the
// item's warehouse quantity, and in job mode the job's "CT" cost line.
//
//     costing::periksa(db, c);             // before the lock: refusals say what is missing
//     Simpanan s(db, sesi.userId);
//     const costing::Hasil h = costing::simpan(s, c);
//     s.selesai();
#include <optional>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "masterdata/barang.h"
#include "platform/report/laporan.h"

namespace selvantar {
class Simpanan;
namespace kartu {
class Pencatat;
}
}  // namespace selvantar

namespace selvantar::costing {

inline const QString kPrefix = QStringLiteral("CT");
inline const QString kPrefixJob = QStringLiteral("JC");

// One line: an item issued in one of its units at a unit cost, as the window shows them.
struct Baris {
    QString kode;
    QString nama;
    double jumlah = 0;  // in the line's unit
    QString satuan;
    double harga = 0;   // unit cost in that unit: the item's average cost there
    double total = 0;   // the line's value as shown; the saves store their own (nilaiKeluar)
    QString barcode;
    // The item's average cost (`hpp`, small unit) the window read when it priced the line; none
    // for a line that was not priced from the item (the save then compares nothing).
    std::optional<double> hppDibaca;
};

struct Costing {
    QString nomor;  // the "CT" number shown; its month and year are kept
    QDate tanggal;
    QString noRef;
    QString keterangan;
    bool modeJob = false;
    QString perkiraan;      // expense mode: the expense account
    QString namaPerkiraan;  // and its name
    QString kodeJob;        // job mode: the job charged
    QString nomorJc;        // the "JC" number shown
    QString waktu;          // kartu::teksWaktu of the window's clock, for the stock log
    QVector<Baris> baris;
};

// A line's quantity × unit cost, to the cent: the value of a line whose item is gone or whose
// unit is neither of its item's (which the saves refuse), and of a job's estimate. Goods that
// leave are valued by nilaiKeluar, never by the total the line was handed with: a quantity or
// cost edited without Enter leaves that stale.
double nilaiBaris(double jumlah, double harga);
double nilaiBaris(const Baris& b);

// T: the lines at the values they leave the warehouse at (nilaiKeluar), from the file as it is
// now, summed to the cent: the one total of a costing or an assembling, the one its save posts
// and its window shows.
double total(const QSqlDatabase& db, const QVector<Baris>& baris);

// Said when a field is missing, the total is 0 or the job is not there.
QString pesanBelumLengkap();
// A job-mode costing on a job without a work-in-progress account, naming the job.
QString pesanJobTanpaPerkiraan(const QString& kodeJob, const QString& namaJob);

// The input check before the lock: expense mode needs the account, its name and a description;
// job mode a description and an existing job; both a reference and a total other than 0
// (GalatData pesanBelumLengkap); the job needs its work-in-progress account
// (pesanJobTanpaPerkiraan, checked again inside the save). A line whose item is missing, or whose
// unit is neither of its item's units, is refused too: it would be credited while no stock moves;
// and so is a line not at its item's average cost (periksaBarisKeluar).
void periksa(const QSqlDatabase& db, const Costing& c);

struct Hasil {
    QString nomor;        // the "CT" number stored
    QString nomorJurnal;  // the "GL" journal
    QString nomorJc;      // the job's cost line, job mode only
    double total = 0;
};

// Writes the costing inside the save, in this order: the header and lines under a "CT" number
// from the `ct` counter; the journal ("hpp", reference the costing number, amount T): Dr the
// charged account T, then one credit per inventory account in the order the accounts first
// occur, a credit on the charged account itself landing on the debit line; per line a
// stock-log row (`keluar` in small units, `harga` the item's average cost per small unit,
// `namaP` the charged account's name) with the item's `keluar` raised and its warehouse quantity lowered (the shelf
// and the average cost stay; nothing stops the warehouse going negative); in job mode the job's
// "CT" cost line of T with its `realbahan` raised. Throws GalatData (the save then rolls back);
// a job finished since the window picked it is refused (penyelesaian::jobMasihAktif), and so is
// a line whose item's average cost moved since the window read it (see tulisBaris).
Hasil simpan(Simpanan& s, const Costing& c);

// ---- goods issued at their line values ----
// What the costing and the assembling share: lines that leave the warehouse at the values typed
// in the stock line grid, credited to their items' inventory accounts in one "hpp" journal.

struct Pengeluaran {
    QString nomor;  // the document's stored number, the journal's and the stock log's reference
    QDate tanggal;
    QString keterangan;
    QString waktu;
    QVector<Baris> baris;
    QVector<barang::Barang> barang;  // each line's item, read by tulisBaris
    QVector<double> nilai;           // each line's value, worked out by tulisBaris (nilaiKeluar)
};

// Goods leave the warehouse at their average cost, so that the inventory account keeps equal to
// the stock it stands for: a line's unit cost is its item's average cost in the line's unit, to
// the cent. A line whose item's average cost moved since the window read it (`hppDibaca`, at
// cents) is refused with dokumen::Ditolak naming the item (pesanHppBerubah); a unit cost typed
// over the average with GalatData pesanHargaBukanHpp.
void periksaBarisKeluar(const barang::Barang& item, const Baris& b);

// "Harga satuan barang <kode> harus HPP rata-ratanya ..." (no figures: with 'hidehpp' the user is
// not shown the cost).
QString pesanHargaBukanHpp(const QString& kode);

// The value of each line leaving, what the saves store, post and sum: the change of its item's
// stock value at the average cost (barang::PokokKeluar), the lines of one item following each
// other. The window shows these (from the file as it is now) before the save; a line whose item
// is gone or whose unit is neither of its item's is valued at its nilaiBaris (the save refuses it).
QVector<double> nilaiKeluar(const QSqlDatabase& db, const QVector<Baris>& baris);

// The sum of the values tulisBaris worked out, to the cent.
double totalNilai(const Pengeluaran& p);

// Where lines of this shape are stored: `dcosting`, `dproduksi` or `drassembling` (templates).
enum class TabelBaris { Costing, Produksi, Recurring };

// Stores the lines under the number, in their order, each total at the value it would leave
// the warehouse at now (nilaiKeluar), as the window shows it.
void simpanBaris(const QSqlDatabase& db, TabelBaris tabel, const QString& nomor, const QVector<Baris>& baris);
// The lines stored under the number, in the order entered.
QVector<Baris> bacaBaris(const QSqlDatabase& db, TabelBaris tabel, const QString& nomor);

// Reads each line's item (GalatData when one is missing), checks it (periksaBarisKeluar: a line
// would otherwise post a cost the item does not have), works out each line's value (the rule of
// nilaiKeluar) and stores the lines under the number with those values as their totals.
void tulisBaris(const QSqlDatabase& db, TabelBaris tabel, Pengeluaran& p);

// "HPP rata-rata barang <kode> sudah berubah sejak barisnya diisi ..." with the refusal's ending.
// No figures: with 'hidehpp' the user is not shown the cost.
QString pesanHppBerubah(const QString& kode);

// The journal ("hpp", reference the number, amount T): Dr `perkiraan` T, then the line values
// (p.nilai) credited, one line per inventory account in the order the accounts first occur, merged with any line already on that
// account, the debit line included. Returns the journal's number.
QString tulisJurnalHpp(Simpanan& s, const Pengeluaran& p, const QString& perkiraan, const QString& deskripsi,
                       double total);

// Per line a stock-log row (`keluar` in small units, `harga` the item's average cost per small
// unit, `namaP` as given)
// with the item's `keluar` raised and its warehouse quantity lowered.
void catatKeluar(kartu::Pencatat& pencatat, const Pengeluaran& p, const QString& namaP);

// ---- checks of the window ----


// A purchase line handed over for a costing: what is left of it, in its own unit.
struct BarisPembelian {
    QString kode;
    QString nama;
    double sisa = 0;
    QString satuan;
};

// The lines the grid holds.
inline constexpr int barisMaks = 199;

// The purchase's remaining lines priced at each item's average cost in the line's unit (0 for
// an item that is gone or a unit that is neither), with that cost as read, the barcode left
// empty. More lines than
// the grid holds: GalatData "Ada kesalahan proses, silahkan ulangi .. ".
QVector<Baris> dariPembelian(const QSqlDatabase& db, const QVector<BarisPembelian>& baris);

// ---- the list ----

struct Kepala {
    QString nomor;
    QString tanggal;  // as stored (ISO)
    QString kodePerkiraan;
    QString perkiraan;  // the charged account's name
    QString noRef;
    QString keterangan;
    double totals = 0;
};

// The costings dated from `dari` to `sampai`, both days included, by date and number.
QVector<Kepala> daftar(const QSqlDatabase& db, const QDate& dari, const QDate& sampai);

std::optional<Kepala> bacaKepala(const QSqlDatabase& db, const QString& nomor);

// The lines of one costing in the order entered.
QVector<Baris> rincian(const QSqlDatabase& db, const QString& nomor);

// ---- prints ----

// The note hides its unit costs and totals only when 'hidehpp' is exactly "y".
bool notaTanpaHarga(const QSqlDatabase& db);

// "Nota Costing" of one costing, lines in the order entered, the company's heading and
// signatures. `cetakUlangOleh`, when given, is the user printing it again from the list.
platform::laporan::Laporan nota(const QSqlDatabase& db, const QString& nomor, bool tanpaHarga,
                                const QString& cetakUlangOleh = {});

// "Laporan Harian Costing": the lines of the costings of a date range grouped per costing, with
// each costing's total and the range's total; the period shown as the window's date texts.
platform::laporan::Laporan laporanHarian(const QSqlDatabase& db, const QDate& dari, const QDate& sampai,
                                         const QString& teksDari, const QString& teksSampai);

}  // namespace selvantar::costing
