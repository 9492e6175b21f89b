#pragma once
// Jobs: a job is a row of `job` while active and of `jobhis` once finished, with the costs charged
// to it in `jobcosting` and its estimated materials in `jobbahan`. A document charged to a job
// (a costing, a cash or bank payment, a payable) adds one cost line with its own JC number and
// raises the job's actual cost by the same amount, inside the save of that document.
#include <optional>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

namespace selvantar {
class Simpanan;
}

namespace selvantar::job {

// The lengths of a job's typed texts; the note has none.
inline constexpr int panjangKode = 12;
inline constexpr int panjangNama = 100;
inline constexpr int panjangGrup = 20;
inline constexpr int panjangJawab = 100;

struct Job {
    QString kode;
    QString nama;
    QString grup;
    double realbahan = 0;
    double realbiaya = 0;
    QString kdpelanggan;
    QString nmpelanggan;
    QString tjawab;   // person in charge, typed or a supplier's name
    QString kdjawab;  // that supplier's code
    QDate tanggalmulai;
    QDate tanggalsampai;
    QDate tgltrans;
    double estbahan = 0;
    double estbiaya = 0;
    QString kdperkiraan;  // work-in-progress account
    QString nmperkiraan;
    QString catatan = QStringLiteral("-");
    qint64 id = 0;  // the row's identity, as the lists show it
};

// Active jobs live in `job`, finished ones in `jobhis`.
enum class Status { Aktif, Selesai };

// The job codes for the job lists of the payment windows, each once, in code order.
QStringList daftarKode(const QSqlDatabase& db);

// The job of that code (trimmed, letter case ignored), active or finished.
std::optional<Job> baca(const QSqlDatabase& db, const QString& kode, Status status = Status::Aktif);

// An active job has this code (trimmed, letter case ignored); finished jobs' codes are free.
bool kodeDipakai(const QSqlDatabase& db, const QString& kode);

// Said when the code, name, group or customer of a new job is missing.
QString pesanBelumLengkap();
// Said when the job to update is not there (title "Pesan").
QString pesanUpdateGagal();

// A new job has its code, name, group and customer.
bool lengkap(const Job& j);

// A new active job with both actual costs 0; an empty note is stored as "-". Throws GalatData:
// pesanBelumLengkap, or the used-code message when an active job has the code.
void tambah(Simpanan& s, const Job& baru);

// Writes every field of the active job of `j.kode` but its code and actual costs. `dimuat` is the
// job as the window loaded it. Throws GalatData pesanUpdateGagal, and writes nothing, when there is
// no such job; refuses (dokumen::Ditolak naming the job) when another user changed a field it writes
// since it was loaded, so that their change is not overwritten unseen.
void ubah(Simpanan& s, const Job& j, const Job& dimuat);

// The job list: all jobs of a status, or those of one customer code or one group, by code.
enum class Saring { Semua, Pelanggan, Grup };
QVector<Job> daftar(const QSqlDatabase& db, Status status, Saring saring = Saring::Semua, const QString& nilai = {});

// The customer codes and the groups that the jobs of a status use, each once.
struct Pilihan {
    QStringList pelanggan;
    QStringList grup;
};
Pilihan pilihan(const QSqlDatabase& db, Status status);

// The job picker's search over active jobs: the text (trimmed, taken literally, letter case
// ignored) anywhere in the code or in the name. An empty text finds every job with a code or name.
enum class Cari { Kode, Nama };
QVector<Job> cari(const QSqlDatabase& db, Cari cara, const QString& teks);

// One cost of a document charged to a job.
struct Biaya {
    QString nomorDiLayar;  // the JC number the window shows; its month and year are kept
    QDate tanggal;
    QString kode;          // the job
    QString noreff;        // the stored number of the document charged
    QString keterangan;
    double total = 0;
    QString jenis = QStringLiteral("BL");  // kJenisBiaya or kJenisBahan
};

// "BL": a cost paid from cash, a bank or a payable; raises `realbiaya`.
inline const QString kJenisBiaya = QStringLiteral("BL");
// "CT": material issued from stock by a costing; raises `realbahan`.
inline const QString kJenisBahan = QStringLiteral("CT");

// Said when the job to charge does not exist.
QString pesanJobTidakAda(const QString& kode);

// Throws GalatData pesanJobTidakAda unless the job exists; for checks before a save writes.
void periksa(const QSqlDatabase& db, const QString& kode);

// Inside the caller's save: a `jobcosting` row of the cost's kind with the job's group as it is
// now, the job's `realbahan` ("CT") or `realbiaya` ("BL") raised by the total, and the JC number
// taken from the user's counter. Returns the stored JC number. GalatData pesanJobTidakAda, and
// nothing written, when there is no such job.
QString catatBiaya(Simpanan& simpanan, const Biaya& biaya);

}  // namespace selvantar::job
