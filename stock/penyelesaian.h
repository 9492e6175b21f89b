#pragma once
// The finish of a job ("Selesai "): the finished item enters the warehouse at what the job put on
// its work-in-progress account (nilaiPekerjaan), that value moves from the work-in-progress
// account to the item's inventory account, the item's average cost follows the moving-average
// rule, and the job with its cost lines moves to the history tables. One save:
//
//     penyelesaian::periksa(db, s);   // before the lock
//     Simpanan simpanan(db, userId);
//     penyelesaian::selesaikan(simpanan, s);
//     simpanan.selesai();
#include <QSqlDatabase>
#include <QString>

#include "masterdata/job.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::penyelesaian {

// c: the unit cost of the finished item, M ÷ q to the cent, as the window shows it; 0 for a
// quantity that is not positive.
double hargaSatuan(double realbahan, double jumlah);

QString pesanPilihBarang();  // "Pilih hasil barang terlebih dahulu"
QString pesanJumlahSalah();  // "Maaf Jumlah salah! "
QString pesanBerhasil();     // "Data berhasil disimpan"

// What a job has put on its work-in-progress account, which its finish takes into the finished
// item: the materials costed to it, and the costs charged to it (cash and bank payments) on the
// lines that debited that account. A charged cost debited to an expense stays there.
struct NilaiPekerjaan {
    double bahan = 0;  // M, the job's `realbahan`
    double biaya = 0;  // the charged costs' lines on the work-in-progress account
    double total() const;
};

NilaiPekerjaan nilaiPekerjaan(const QSqlDatabase& db, const job::Job& j);

struct Selesai {
    QString kodeJob;
    QString kodeBarang;  // the finished item
    double jumlah = 0;   // q, in the item's small unit
    QString waktu;       // kartu::teksWaktu of the window's clock
    double nilai = 0;    // nilaiPekerjaan's total as the window read it, its unit cost worked from it
    QDate tanggal;       // the finish's date, the window's "Transaksi"
};

// The first day a job can be finished on: its start, or its latest cost line when that is later.
// A finish dated before it would take work in progress out before the work put it there.
QDate tanggalPalingAwal(const QSqlDatabase& db, const job::Job& j);

// The active job of that code, read inside a save that relies on the job a window picked or
// showed; refused (dokumen::Ditolak naming the job, the save rolls back) when it was finished or
// deleted since.
job::Job jobMasihAktif(const QSqlDatabase& db, const QString& kode);

// Refusals before anything is written (GalatData): no item chosen, a quantity that is not
// positive, a job or item that is not there, a date missing or before tanggalPalingAwal, an item
// whose stock on hand plus q is 0 (the average has no value there), and an inventory or
// work-in-progress account that is empty or not in the chart.
void periksa(const QSqlDatabase& db, const Selesai& s);

struct Hasil {
    QString nomorJurnal;
    double total = 0;    // nilaiPekerjaan's total, the journal's amount
    double harga = 0;    // c
    double hppBaru = 0;  // the item's new average cost
};

// Inside the save, all on the finish's date: the `jobhis` row copied from the job as it stands
// with `tgltrans` that date, its cost lines into `jobcostinghis`; the "hpp" journal (reference
// "Job", "Penyelesaian Job " + the job's name, Dr the item's inventory account T, Cr the job's
// work-in-progress account T, T the total of nilaiPekerjaan); one stock-log row (`nomor` the job
// code, reference "Job", `masuk` q at c = T ÷ q, `namaP` the customer's name) with the warehouse
// raised by q; the average cost over the stock on hand before, taking T; then the job's `job` and
// `jobcosting` rows deleted (its estimate lines stay). Refused, nothing written, when the job was
// finished meanwhile (jobMasihAktif) or its value is no longer the one the window showed
// (dokumen::Ditolak), or a cost line dated after the finish was charged since (GalatData).
Hasil selesaikan(Simpanan& simpanan, const Selesai& s);

}  // namespace selvantar::penyelesaian
