/*
 * Builds an account's ledger in two stages. Reading fills one structure with the opening balance,
 * the rows as fetched and their totals; printing then walks those rows again, turning each into a
 * named record and feeding it to a running balance. Everything signed depends on the side set from
 * the account number at the start. The lines of a single journal and the company's signature texts
 * are separate small reads.
 */
#include "ledger/buku_bantu.h"

#include <QSqlQuery>

#include "core/angka.h"
#include "core/perusahaan.h"
#include "core/sql.h"
#include "ledger/akun.h"

namespace selvantar::ledger {

namespace {
// Where the debit and credit of a line are in the rows read.
constexpr int kDebet = 7;
constexpr int kKredit = 8;
}  // namespace

// The opening balance is rounded before the movement is added, the same start the running balance
// uses, so both end on the same figure: an opening of 100.004 and a movement of 50 close at
// 150.00.
double BukuBantu::akhir() const { return angka::bulat2(awal) + mutasi(); }

BukuBantu bacaBukuBantu(const QSqlDatabase& db, const QString& perkiraan, const QDate& mulai, const QDate& sampai)
{
    BukuBantu b;
    b.perkiraan = perkiraan;
    b.sisiDebet = akun::debetMenurutNomor(perkiraan);

    // The balance before the range is read with the first stretch of lines, one moment of the
    // file; the lines a stretch of days at a time (off the window's thread when it waits), so
    // that a ledger of years never holds the file from a colleague's save.
    // A line is listed with the first header of its number, once; a line without a header is
    // not listed. Dates may carry a time of day: everything before the day after the last counts.
    namespace lp = platform::laporan;
    lp::DataLaporan awal;
    // Taking only the lowest header rowid matters for the sums too: two headers sharing a number
    // would otherwise return each line twice and double its amounts in the totals below.
    lp::DataLaporan q = lp::DataLaporan::dariPerintahPerPeriode(
        db,
        QStringLiteral("SELECT j.ID, j.nomor, j.tanggal, h.no_ref, h.keterangan, h.kode, "
                       "j.deskripsi, j.debet, j.kredit "
                       "FROM djurnal j JOIN hjurnal h ON h.rowid = "
                       "(SELECT rowid FROM hjurnal WHERE nomor = j.nomor ORDER BY rowid LIMIT 1) "
                       "WHERE j.perkiraan = ? AND j.tanggal >= ? AND j.tanggal < ? "
                       "ORDER BY j.tanggal, j.ID"),
        {perkiraan}, mulai, sampai.addDays(1),
        QStringLiteral("SELECT TOTAL(debet), TOTAL(kredit) FROM djurnal WHERE perkiraan = ? AND tanggal < ?"),
        {perkiraan, mulai.toString(Qt::ISODate)}, awal);
    if (awal.jumlahBaris() > 0) {
        // With debits of 200 and credits of 500 before the range, a credit-side account opens at
        // 300 and a debit-side one at -300.
        const double d = awal.nilai(0, 0).toDouble();
        const double k = awal.nilai(0, 1).toDouble();
        b.awal = b.sisiDebet ? d - k : k - d;
    }
    // Copied here because the rows are moved away into the result further down, after which q must
    // not be read.
    b.berubahSaatDibaca = q.berubahSaatDibaca();
    for (int i = 0; i < q.jumlahBaris(); ++i) {
        b.debet += q.nilai(i, kDebet).toDouble();
        b.kredit += q.nilai(i, kKredit).toDouble();
    }
    b.terbaca = std::move(q);
    return b;
}

// The column positions are those of the SELECT in bacaBukuBantu; a column added or moved there has
// to be followed here and in kDebet and kKredit.
BarisBukuBantu BukuBantu::baris(int i) const
{
    const platform::laporan::DataLaporan& q = terbaca;
    BarisBukuBantu r;
    r.id = q.nilai(i, 0).toLongLong();
    r.nomor = q.nilai(i, 1).toString();
    // Only the first ten characters, yyyy-MM-dd, are parsed, so a stored time of day does not
    // spoil the date; a text that is no ISO date gives an invalid one.
    r.tanggal = QDate::fromString(q.nilai(i, 2).toString().left(10), Qt::ISODate);
    r.noRef = q.nilai(i, 3).toString();
    r.keterangan = q.nilai(i, 4).toString();
    r.kode = q.nilai(i, 5).toString();
    r.deskripsi = q.nilai(i, 6).toString();
    r.debet = q.nilai(i, kDebet).toDouble();
    r.kredit = q.nilai(i, kKredit).toDouble();
    return r;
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
    // Carries state from line to line: it must be fed each line exactly once and in printed order,
    // or every later balance is off.
    SaldoBerjalan saldo = buku.saldoBerjalan();
    for (int i = 0; i < buku.jumlahBaris(); ++i) {
        const BarisBukuBantu r = buku.baris(i);
        // On a credit-side account a credit of 40 shows as 40 by side, and as -40 without it.
        const double mutasi = cetak.mutasiMenurutSisi ? buku.gerak(r) : r.debet - r.kredit;
        // Values are matched to the column names above by position, so the two lists must change
        // together.
        data.tambah({r.nomor, r.tanggal.toString(Qt::ISODate), buku.perkiraan, r.deskripsi, r.debet, r.kredit,
                     saldo.tambah(r.debet, r.kredit), mutasi, r.keterangan, r.noRef, r.kode});
    }
    data.setBerubahSaatDibaca(buku.berubahSaatDibaca);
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
    // The balances are computed either way; the flag only decides whether their field is shown.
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
    // A number without lines gives an empty list, not an error.
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble()});
    return hasil;
}

Perusahaan bacaPerusahaan(const QSqlDatabase& db)
{
    // The one map of the company row's report labels, read back into named fields.
    const QMap<QString, QString> t = data_perusahaan::teksLabel(db, QStringLiteral("nama"));
    // A label absent from the map gives an empty text.
    const auto v = [&t](const char* label) { return t.value(QLatin1String(label)); };
    // Filled by position in the order the struct declares its fields. All are texts, so a swapped
    // pair would still compile and print under the wrong signature.
    return {v("nama"),  v("lblKetua"),   v("lblNoKetua"), v("lblBendahara"), v("lblNoBendahara"),
            v("lblManajer"), v("lblNoManajer"), v("lbllt"), v("lbllb"), v("lblct"), v("lblcb"), v("lblrt"), v("lblrb")};
}

}  // namespace selvantar::ledger
