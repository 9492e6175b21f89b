#pragma once
// Jobs (`job`) and the costs charged to them (`jobcosting`). A payment that the user charges to
// a job (a cash or bank payment, a payable) adds one cost row with its own JC number and raises
// the job's actual cost, inside the save of that payment.
#include <optional>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace selvantar {
class Simpanan;
}

namespace selvantar::job {

struct Job {
    QString kode;
    QString nama;
    QString grup;
    double realbahan = 0;
    double realbiaya = 0;
};

// The job codes for the job lists of the payment windows, each once, in code order.
QStringList daftarKode(const QSqlDatabase& db);

// The job of that code (trimmed, letter case ignored).
std::optional<Job> baca(const QSqlDatabase& db, const QString& kode);

// One cost of a payment charged to a job.
struct Biaya {
    QString nomorDiLayar;  // the JC number the window shows; its month and year are kept
    QDate tanggal;
    QString kode;          // the job
    QString noreff;        // the stored number of the document charged
    QString keterangan;
    double total = 0;
};

// "BL": a cost paid from cash, a bank or a payable.
inline const QString kJenisBiaya = QStringLiteral("BL");

// Said when the job to charge does not exist.
QString pesanJobTidakAda(const QString& kode);

// Throws GalatData pesanJobTidakAda unless the job exists; for checks before a save writes.
void periksa(const QSqlDatabase& db, const QString& kode);

// Inside the caller's save: a `jobcosting` row "BL" with the job's group as it is now, the job's
// `realbiaya` raised by the total, and the JC number taken from the user's counter. Returns the
// stored JC number. GalatData pesanJobTidakAda, and nothing written, when there is no such job.
QString catatBiaya(Simpanan& simpanan, const Biaya& biaya);

}  // namespace selvantar::job
