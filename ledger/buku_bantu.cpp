#include "ledger/buku_bantu.h"

#include <QSqlQuery>

#include "core/angka.h"
#include "core/perusahaan.h"
#include "core/sql.h"
#include "ledger/akun.h"

namespace selvantar::ledger {

double BukuBantu::akhir() const { return angka::bulat2(awal) + mutasi(); }

BukuBantu bacaBukuBantu(const QSqlDatabase& db, const QString& perkiraan, const QDate& mulai, const QDate& sampai)
{
    BukuBantu b;
    b.perkiraan = perkiraan;
    b.sisiDebet = akun::debetMenurutNomor(perkiraan);
    const QString dari = mulai.toString(Qt::ISODate);
    const QString hingga = sampai.addDays(1).toString(Qt::ISODate);

    QSqlQuery awal = sql::jalankan(db,
                                   QStringLiteral("SELECT TOTAL(debet), TOTAL(kredit) FROM djurnal "
                                                  "WHERE perkiraan = ? AND tanggal < ?"),
                                   {perkiraan, dari});
    if (awal.next()) {
        const double d = awal.value(0).toDouble();
        const double k = awal.value(1).toDouble();
        b.awal = b.sisiDebet ? d - k : k - d;
    }

    // A line is listed with the first header of its number, once; a line without a header is
    // not listed. Dates may carry a time of day: everything before the day after the last counts.
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT j.ID, j.nomor, j.tanggal, h.no_ref, h.keterangan, h.kode, "
                                               "j.deskripsi, j.debet, j.kredit, j.saldo "
                                               "FROM djurnal j JOIN hjurnal h ON h.rowid = "
                                               "(SELECT rowid FROM hjurnal WHERE nomor = j.nomor ORDER BY rowid LIMIT 1) "
                                               "WHERE j.perkiraan = ? AND j.tanggal >= ? AND j.tanggal < ? "
                                               "ORDER BY j.tanggal, j.ID"),
                                {perkiraan, dari, hingga});
    while (q.next()) {
        BarisBukuBantu r;
        r.id = q.value(0).toLongLong();
        r.nomor = q.value(1).toString();
        r.tanggal = QDate::fromString(q.value(2).toString().left(10), Qt::ISODate);
        r.noRef = q.value(3).toString();
        r.keterangan = q.value(4).toString();
        r.kode = q.value(5).toString();
        r.deskripsi = q.value(6).toString();
        r.debet = q.value(7).toDouble();
        r.kredit = q.value(8).toDouble();
        r.saldo = q.value(9).toDouble();
        b.debet += r.debet;
        b.kredit += r.kredit;
        b.baris.append(std::move(r));
    }
    return b;
}

QString tanyaSaldoPerBaris()
{
    return QStringLiteral("Pilih Yes (Y) untuk menampilkan saldo perbaris juga\n"
                          "Pilih No  (No) tanpa menampilkan saldo per baris");
}

platform::laporan::Laporan laporanBukuBantu(const QSqlDatabase& db, const BukuBantu& buku, const CetakBukuBantu& cetak)
{
    namespace lp = platform::laporan;
    lp::DataLaporan data({QStringLiteral("nomor"), QStringLiteral("tanggal"), QStringLiteral("perkiraan"),
                          QStringLiteral("deskripsi"), QStringLiteral("debet"), QStringLiteral("kredit"),
                          QStringLiteral("saldo"), QStringLiteral("mutasi"), QStringLiteral("keterangan"),
                          QStringLiteral("no_ref"), QStringLiteral("kode")});
    for (const BarisBukuBantu& r : buku.baris) {
        const double mutasi = cetak.mutasiMenurutSisi ? buku.gerak(r) : r.debet - r.kredit;
        data.tambah({r.nomor, r.tanggal.toString(Qt::ISODate), buku.perkiraan, r.deskripsi, r.debet, r.kredit, r.saldo,
                     mutasi, r.keterangan, r.noRef, r.kode});
    }
    const Perusahaan p = bacaPerusahaan(db);
    lp::Laporan l = lp::Laporan::muat(QStringLiteral("rdbbantu"));
    l.setData(std::move(data));
    l.setTeks({{QStringLiteral("lblPerusahaan"), p.nama},
               {QStringLiteral("lblMulai"), cetak.mulai},
               {QStringLiteral("lblSampai"), cetak.sampai},
               {QStringLiteral("lblPerkiraan"), buku.perkiraan},
               {QStringLiteral("lblNamaPerkiraan"), cetak.namaPerkiraan},
               {QStringLiteral("lblSaldoAwal"), cetak.saldoAwal},
               {QStringLiteral("lblSaldoAkhir"), cetak.saldoAkhir},
               {QStringLiteral("lbllt"), p.lt},
               {QStringLiteral("lblKetua"), p.ketua},
               {QStringLiteral("lblNoKetua"), p.noKetua},
               {QStringLiteral("lbllb"), p.lb},
               {QStringLiteral("lblct"), p.ct},
               {QStringLiteral("lblBendahara"), p.bendahara},
               {QStringLiteral("lblNoBendahara"), p.noBendahara},
               {QStringLiteral("lblcb"), p.cb},
               {QStringLiteral("lblrt"), p.rt},
               {QStringLiteral("lblManajer"), p.manajer},
               {QStringLiteral("lblNoManajer"), p.noManajer},
               {QStringLiteral("lblrb"), p.rb}});
    l.setTampil(QStringLiteral("txtSaldo"), cetak.saldoPerBaris);
    return l;
}

QVector<BarisDetailJurnal> detailJurnal(const QSqlDatabase& db, const QString& nomor)
{
    QVector<BarisDetailJurnal> hasil;
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT perkiraan, deskripsi, debet, kredit FROM djurnal "
                                               "WHERE nomor = ? ORDER BY ID"),
                                {nomor});
    while (q.next())
        hasil.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble()});
    return hasil;
}

Perusahaan bacaPerusahaan(const QSqlDatabase& db)
{
    // The one map of the company row's report labels, read back into named fields.
    const QMap<QString, QString> t = data_perusahaan::teksLabel(db, QStringLiteral("nama"));
    const auto v = [&t](const char* label) { return t.value(QLatin1String(label)); };
    return {v("nama"),  v("lblKetua"),   v("lblNoKetua"), v("lblBendahara"), v("lblNoBendahara"),
            v("lblManajer"), v("lblNoManajer"), v("lbllt"), v("lbllb"), v("lblct"), v("lblcb"), v("lblrt"), v("lblrb")};
}

}  // namespace selvantar::ledger
