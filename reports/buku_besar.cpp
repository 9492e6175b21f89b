#include "reports/buku_besar.h"

#include <QSqlQuery>

#include "core/sql.h"
#include "reports/bingkai.h"

namespace selvantar::reports {

namespace lp = platform::laporan;

namespace {

// The range as bound: the first day, and the day after the last, so a date stored with its time
// still falls on its day.
QVariantList batas(const QDate& dari, const QDate& sampai)
{
    return {dari.toString(Qt::ISODate), sampai.addDays(1).toString(Qt::ISODate)};
}

QString layoutAkun(LaporanAkun jenis)
{
    return jenis == LaporanAkun::BukuBesar ? QStringLiteral("rdbesar") : QStringLiteral("ArusKas");
}

QString layoutJurnal(LaporanJurnal jenis)
{
    switch (jenis) {
    case LaporanJurnal::Harian: return QStringLiteral("rjurnal");
    case LaporanJurnal::Rekap: return QStringLiteral("rekapjurnal");
    case LaporanJurnal::BukuBantu: return QStringLiteral("rbbantu");
    }
    return {};
}

}  // namespace

lp::DataLaporan barisLaporanAkun(const QSqlDatabase& db, LaporanAkun jenis, const QString& perkiraan,
                                 const QDate& dari, const QDate& sampai)
{
    QVariantList nilai{perkiraan};
    if (jenis == LaporanAkun::BukuBesar) {
        // One row per date: the layout prints the days, never the single lines.
        return lp::DataLaporan::dariPerintahPerPeriode(
            db, QStringLiteral("SELECT j.tanggal AS tanggal, TOTAL(j.debet) AS debet, TOTAL(j.kredit) AS kredit, "
                           "TOTAL(j.debet - j.kredit) AS mutasi "
                           "FROM djurnal j INNER JOIN hjurnal h ON j.nomor = h.nomor "
                           "WHERE j.perkiraan = ? AND j.tanggal >= ? AND j.tanggal < ? "
                           "GROUP BY j.tanggal ORDER BY j.tanggal"),
            nilai, dari, sampai.addDays(1));
    }
    nilai << batas(dari, sampai);
    // Each line of the account brings the other lines of its journal, so an account posted twice
    // in one journal brings them twice.
    return lp::DataLaporan::dariPerintah(
        db, QStringLiteral("SELECT l.tanggal AS t1, l.nomor AS t2, l.perkiraan AS t3, l.deskripsi AS t4, "
                       "l.debet AS n1, l.kredit AS n2, l.kredit - l.debet AS n3 "
                       "FROM djurnal j INNER JOIN hjurnal h ON j.nomor = h.nomor "
                       "INNER JOIN djurnal l ON l.nomor = j.nomor AND l.perkiraan <> j.perkiraan "
                       "WHERE j.perkiraan = ? AND j.tanggal >= ? AND j.tanggal < ? "
                       "ORDER BY l.perkiraan, j.tanggal, j.nomor, j.ID, l.ID"),
        nilai);
}

lp::DataLaporan barisLaporanJurnal(const QSqlDatabase& db, LaporanJurnal jenis, const QDate& dari, const QDate& sampai)
{
    QString perintah;
    switch (jenis) {
    case LaporanJurnal::Harian:
        // By date first: read a stretch of days at a time, the file free between them.
        return lp::DataLaporan::dariPerintahPerPeriode(
            db, QStringLiteral("SELECT j.nomor AS nomor, j.tanggal AS tanggal, j.perkiraan AS perkiraan, "
                               "j.deskripsi AS deskripsi, j.debet AS debet, j.kredit AS kredit, "
                               "h.keterangan AS keterangan, h.no_ref AS no_ref "
                               "FROM djurnal j INNER JOIN hjurnal h ON j.nomor = h.nomor "
                               "WHERE j.tanggal >= ? AND j.tanggal < ? ORDER BY j.tanggal, j.nomor, j.ID"),
            {}, dari, sampai.addDays(1));
    case LaporanJurnal::Rekap:
        // Summed here, one row per account and description: the layout prints only the sums.
        perintah = QStringLiteral("SELECT perkiraan, deskripsi, TOTAL(debet) AS debet, TOTAL(kredit) AS kredit, "
                                  "TOTAL(debet - kredit) AS mutasi FROM djurnal "
                                  "WHERE tanggal >= ? AND tanggal < ? "
                                  "GROUP BY perkiraan, deskripsi ORDER BY perkiraan, deskripsi");
        break;
    case LaporanJurnal::BukuBantu:
        perintah = QStringLiteral("SELECT j.nomor AS nomor, j.tanggal AS tanggal, j.perkiraan AS perkiraan, "
                                  "j.deskripsi AS deskripsi, j.debet AS debet, j.kredit AS kredit, "
                                  "j.debet - j.kredit AS mutasi, j.saldo AS saldo, h.keterangan AS keterangan, "
                                  "h.kode AS kode, h.no_ref AS no_ref "
                                  "FROM djurnal j INNER JOIN hjurnal h ON j.nomor = h.nomor "
                                  "WHERE j.tanggal >= ? AND j.tanggal < ? "
                                  "ORDER BY j.perkiraan, j.deskripsi, j.tanggal, j.nomor, j.ID");
        break;
    }
    return lp::DataLaporan::dariPerintah(db, perintah, batas(dari, sampai));
}

lp::Laporan laporanAkun(const BingkaiCetak& bingkai, LaporanAkun jenis, const QDate& dari, const QDate& sampai,
                        const TeksAkun& teks)
{
    QMap<QString, QString> label = teksDariSampai(teks.mulai, teks.sampai);
    label.insert(QStringLiteral("Label16"), teks.perkiraan);
    label.insert(QStringLiteral("Label19"), teks.nama);
    return bingkai.siapkan(layoutAkun(jenis), barisLaporanAkun(bingkai.db(), jenis, teks.perkiraan, dari, sampai),
                           label);
}

lp::Laporan laporanJurnal(const BingkaiCetak& bingkai, LaporanJurnal jenis, const QDate& dari, const QDate& sampai,
                          const QString& teksMulai, const QString& teksSampai)
{
    return bingkai.siapkan(layoutJurnal(jenis), barisLaporanJurnal(bingkai.db(), jenis, dari, sampai),
                           teksDariSampai(teksMulai, teksSampai));
}

}  // namespace selvantar::reports
