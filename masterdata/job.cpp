#include "masterdata/job.h"

#include <QSqlQuery>

#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::job {

QStringList daftarKode(const QSqlDatabase& db)
{
    QStringList kode;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT DISTINCT kode FROM job ORDER BY kode"));
    while (q.next())
        kode << q.value(0).toString();
    return kode;
}

std::optional<Job> baca(const QSqlDatabase& db, const QString& kode)
{
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT kode, nama, grup, realbahan, realbiaya FROM job WHERE kode = ? ORDER BY kode"),
        {kode.trimmed()});
    if (!q.next())
        return std::nullopt;
    return Job{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toDouble(),
               q.value(4).toDouble()};
}

QString pesanJobTidakAda(const QString& kode)
{
    return QStringLiteral("Job \"%1\" tidak ada dalam daftar job.").arg(kode.trimmed());
}

void periksa(const QSqlDatabase& db, const QString& kode)
{
    if (kode.trimmed().isEmpty() || !baca(db, kode))
        throw GalatData(pesanJobTidakAda(kode));
}

QString catatBiaya(Simpanan& s, const Biaya& b)
{
    const auto j = baca(s.db(), b.kode);
    if (b.kode.trimmed().isEmpty() || !j)
        throw GalatData(pesanJobTidakAda(b.kode));
    const QString nomor = s.ambilNomor(b.nomorDiLayar.isEmpty() ? QStringLiteral("JC") : b.nomorDiLayar);
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO jobcosting (tanggal, nomor, jenis, kode, grup, noreff, keterangan, total) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {b.tanggal.toString(Qt::ISODate), nomor, kJenisBiaya, j->kode, j->grup, b.noreff, b.keterangan,
                   b.total});
    sql::jalankan(s.db(), QStringLiteral("UPDATE job SET realbiaya = realbiaya + ? WHERE kode = ?"), {b.total, j->kode});
    return nomor;
}

}  // namespace selvantar::job
