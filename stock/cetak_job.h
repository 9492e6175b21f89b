#pragma once
// The job prints: the work order of a job's estimate (`CtkSPKJob`), the job list as shown
// (`ctkJobList`), a job's cost lines (`CtkDetailJob`) and the materials its costings used
// (`CtkTerpakaiJob`). Each heading carries the company's name (and the signature labels where the
// layout has them) from the company row.
#include <optional>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include "masterdata/job.h"
#include "platform/report/laporan.h"

namespace selvantar::cetak_job {

namespace lp = platform::laporan;

// "Surat Perintah Kerja": the job's estimate lines as stored, headed by the job as the window
// shows it.
lp::Laporan perintahKerja(const QSqlDatabase& db, const job::Job& j);

// One row of the job list as shown: code, name, group, customer code, start and end date,
// realised material and other cost (as the list formats them).
struct BarisDaftar {
    QString kode, nama, grup, pelanggan, mulai, sampai, bahan, biaya;
};

// "Daftar Pekerjaan": exactly the rows given, numbered from 1, through the user's own
// `temp_report` rows; the filter line ("Semua" : "Data", "Pelanggan" : code, "Group" : group)
// and the list's two totals as shown.
lp::Laporan daftarPekerjaan(const QSqlDatabase& db, const QString& userId, const QVector<BarisDaftar>& baris,
                            const QString& saring, const QString& nilaiSaring, const QString& totalBahan,
                            const QString& totalBiaya);

// A date range, both days included; none: every date.
struct Periode {
    QDate dari;
    QDate sampai;
};

// The job's heading as the list row shows it.
struct KepalaJob {
    QString kode, nama, pelanggan, mulai, sampai, realBahan, realBiaya, penanggungJawab, estBahan, estBiaya;
};

// "Costing dan Pembiayaan": the job's cost lines by date, from `jobcosting` for an active job and
// `jobcostinghis` for a finished one; the period line only with a range.
lp::Laporan biayaJob(const QSqlDatabase& db, job::Status status, const KepalaJob& kepala,
                     const std::optional<Periode>& periode);

// One item the job's costings used: `sisa` the count of its lines (the first always, a later
// one only with a quantity), `jual` the quantity used, `nilai` Σ harga × jumlah, `total1` the
// average price nilai ÷ jual (0 when nothing was used).
struct BahanTerpakai {
    QString kode, nama, satuan;
    double sisa = 0;
    double jual = 0;
    double nilai = 0;
    double total1 = 0;
};

struct HasilTerpakai {
    QVector<BahanTerpakai> bahan;  // most-used lines first
    QStringList kosong;            // " Nomor : <costing> Belum ada data !" per costing without lines
};

// The materials of the job's "CT" cost lines (in the period): GalatData "nomor : <code> Belum
// ada data" when there is none.
HasilTerpakai bahanTerpakai(const QSqlDatabase& db, job::Status status, const QString& kode,
                            const std::optional<Periode>& periode);

// "Daftar Barang Terpakai" of those materials, headed by the job's name.
lp::Laporan laporanTerpakai(const QSqlDatabase& db, const HasilTerpakai& hasil, const QString& namaJob);

}  // namespace selvantar::cetak_job
