#include "reports/buku_besar.h"

#include <QHash>
#include <QSqlQuery>

#include <optional>

#include "core/angka.h"
#include "core/sql.h"
#include "ledger/akun.h"
#include "ledger/buku_bantu.h"
#include "reports/bingkai.h"

namespace selvantar::reports {

namespace lp = platform::laporan;

namespace {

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

// Each line's "saldo": the account's balance before the period carried down its lines as printed,
// so every balance follows from the one above and the account's last is its balance at the
// period's end. `awal` holds each account's debit and credit sums before the period.
void isiSaldoBerjalan(lp::DataLaporan& data, const lp::DataLaporan& awal)
{
    QHash<QString, std::pair<double, double>> sebelum;
    for (int r = 0; r < awal.jumlahBaris(); ++r)
        sebelum.insert(akun::kunciPerkiraan(awal.nilai(r, 0).toString()),
                       {awal.nilai(r, 1).toDouble(), awal.nilai(r, 2).toDouble()});
    const int kPerkiraan = data.indeks(QStringLiteral("perkiraan"));
    const int kDebet = data.indeks(QStringLiteral("debet"));
    const int kKredit = data.indeks(QStringLiteral("kredit"));
    const int kSaldo = data.tambahKolom(QStringLiteral("saldo"));
    std::optional<ledger::SaldoBerjalan> saldo;
    QString akunIni;
    for (int r = 0; r < data.jumlahBaris(); ++r) {
        const QString perkiraan = akun::kunciPerkiraan(data.nilai(r, kPerkiraan).toString());
        if (!saldo || perkiraan != akunIni) {
            const bool sisiDebet = akun::debetMenurutNomor(perkiraan);
            const auto [debet, kredit] = sebelum.value(perkiraan);
            saldo.emplace(sisiDebet, angka::bulat2(sisiDebet ? debet - kredit : kredit - debet));
            akunIni = perkiraan;
        }
        data.setNilai(r, kSaldo, saldo->tambah(data.nilai(r, kDebet).toDouble(), data.nilai(r, kKredit).toDouble()));
    }
}

}  // namespace

lp::DataLaporan barisLaporanAkun(const QSqlDatabase& db, LaporanAkun jenis, const QString& perkiraan,
                                 const QDate& dari, const QDate& sampai)
{
    const QVariantList nilai{perkiraan};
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
    // Each line of the account brings the other lines of its journal, so an account posted twice
    // in one journal brings them twice. Read by date stretches, then put in the order the layout
    // groups by (the other account), the dates' order kept within it.
    lp::DataLaporan data = lp::DataLaporan::dariPerintahPerPeriode(
        db, QStringLiteral("SELECT l.tanggal AS t1, l.nomor AS t2, l.perkiraan AS t3, l.deskripsi AS t4, "
                       "l.debet AS n1, l.kredit AS n2, l.kredit - l.debet AS n3 "
                       "FROM djurnal j INNER JOIN hjurnal h ON j.nomor = h.nomor "
                       "INNER JOIN djurnal l ON l.nomor = j.nomor AND l.perkiraan <> j.perkiraan "
                       "WHERE j.perkiraan = ? AND j.tanggal >= ? AND j.tanggal < ? "
                       "ORDER BY j.tanggal, j.nomor, j.ID, l.ID"),
        nilai, dari, sampai.addDays(1));
    data.urutkan({{data.indeks(QStringLiteral("t3")), true}});
    return data;
}

lp::DataLaporan barisLaporanJurnal(const QSqlDatabase& db, LaporanJurnal jenis, const QDate& dari, const QDate& sampai)
{
    const QDate sebelum = sampai.addDays(1);
    switch (jenis) {
    case LaporanJurnal::Harian:
        // By date first: read a stretch of days at a time, the file free between them.
        return lp::DataLaporan::dariPerintahPerPeriode(
            db, QStringLiteral("SELECT j.nomor AS nomor, j.tanggal AS tanggal, j.perkiraan AS perkiraan, "
                               "j.deskripsi AS deskripsi, j.debet AS debet, j.kredit AS kredit, "
                               "h.keterangan AS keterangan, h.no_ref AS no_ref "
                               "FROM djurnal j INNER JOIN hjurnal h ON j.nomor = h.nomor "
                               "WHERE j.tanggal >= ? AND j.tanggal < ? ORDER BY j.tanggal, j.nomor, j.ID"),
            {}, dari, sebelum);
    case LaporanJurnal::Rekap: {
        // One row per account and description, the layout printing only the sums: each stretch
        // of days summed by the engine, the stretches' sums added up here.
        lp::DataLaporan data = lp::DataLaporan::dariPerintahPerPeriode(
            db, QStringLiteral("SELECT perkiraan, deskripsi, TOTAL(debet) AS debet, TOTAL(kredit) AS kredit, "
                               "TOTAL(debet - kredit) AS mutasi FROM djurnal "
                               "WHERE tanggal >= ? AND tanggal < ? GROUP BY perkiraan, deskripsi"),
            {}, dari, sebelum);
        const QList<lp::DataLaporan::KunciUrut> kunci{{0, true}, {1, false}};
        data.urutkan(kunci);
        data.lipatJumlah(kunci, {2, 3, 4});
        return data;
    }
    case LaporanJurnal::BukuBantu: {
        // Every account's lines: read by date stretches, with each account's sums before the
        // period in the same read as the first stretch, then grouped by account and description
        // here, each group's lines left in the order of their dates.
        lp::DataLaporan awal;
        lp::DataLaporan data = lp::DataLaporan::dariPerintahPerPeriode(
            db, QStringLiteral("SELECT j.nomor AS nomor, j.tanggal AS tanggal, j.perkiraan AS perkiraan, "
                               "j.deskripsi AS deskripsi, j.debet AS debet, j.kredit AS kredit, "
                               "j.debet - j.kredit AS mutasi, h.keterangan AS keterangan, "
                               "h.kode AS kode, h.no_ref AS no_ref "
                               "FROM djurnal j INNER JOIN hjurnal h ON j.nomor = h.nomor "
                               "WHERE j.tanggal >= ? AND j.tanggal < ? ORDER BY j.tanggal, j.nomor, j.ID"),
            {}, dari, sebelum,
            QStringLiteral("SELECT perkiraan, TOTAL(debet), TOTAL(kredit) FROM djurnal INDEXED BY ix_djurnal_saldo "
                           "WHERE tanggal < ? GROUP BY perkiraan"),
            {dari.toString(Qt::ISODate)}, awal);
        data.urutkan({{data.indeks(QStringLiteral("perkiraan")), true}, {data.indeks(QStringLiteral("deskripsi")), false}});
        isiSaldoBerjalan(data, awal);
        return data;
    }
    }
    return {};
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
