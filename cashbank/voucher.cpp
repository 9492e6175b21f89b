/*
 * Keeps customers' voucher balances, their movement rows and the journals in step, and prepares
 * the lists, card and printout read from them. tambah, posting and reset check first, then write
 * the journal, whose returned number goes on the movement rows. pakai changes the balance and adds
 * a movement under a number its caller supplies. posting and reset work through a scratch table
 * that isiPilihan must fill before periksaSaldo or a kPilihan query runs. isiDaftar and isiRekap
 * both replace the user's rows in temp_report, so the later call wins.
 */
#include "cashbank/voucher.h"

#include <cmath>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/perusahaan.h"
#include "platform/report/format.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/penghubung.h"
#include "ledger/posting.h"

namespace selvantar::voucher {
namespace {

struct Link {
    ledger::Peran bvc;  // the voucher expense
    ledger::Peran vch;  // the vouchers held
};

// Every refusal of a voucher save reads the same to the user: the links are the usual cause.
template <typename F>
auto atauGagal(F kerja)
{
    // GalatData and types derived from it are reworded; any other exception reaches the caller
    // unchanged.
    try {
        return kerja();
    } catch (const GalatData&) {
        throw GalatData(pesanGagal());
    }
}

Link bacaLink(const QSqlDatabase& db)
{
    // The saves read both links before their first write to the ledger or the balances, so a
    // missing one stops them early.
    return atauGagal([&] {
        return Link{ledger::peranWajib(db, QStringLiteral("bvc"), ledger::DaftarPeran::Penghubung1),
                    ledger::peranWajib(db, QStringLiteral("vch"), ledger::DaftarPeran::Penghubung1)};
    });
}

// One journal "um"/"VC" of `jumlah` from account `debet` to account `kredit`.
QString tulis(Simpanan& s, const ledger::Peran& debet, const ledger::Peran& kredit, double jumlah,
              const QString& keterangan, const QDate& tanggal, const QString& nomorDiLayar)
{
    ledger::Jurnal j;
    // tambah passes an empty number, posting and reset the one on screen. Callers must use the
    // number tulisJurnal returns, not this one.
    j.nomor = nomorDiLayar;
    j.tanggal = tanggal;
    j.noRef = QStringLiteral("VC");
    j.keterangan = keterangan;
    j.jumlah = jumlah;
    j.kode = QStringLiteral("um");
    // Both lines carry the same amount, so the journal balances. The sign is kept: a top-up of
    // -5000 passes -5000 as the debit of bvc and as the credit of vch.
    j.baris = {{debet.perkiraan, debet.deskripsi, jumlah, 0}, {kredit.perkiraan, kredit.deskripsi, 0, jumlah}};
    return atauGagal([&] { return ledger::tulisJurnal(s, j); });
}

// The statements completed from this text must supply seven values in this column order, by VALUES
// for one customer or by SELECT for many.
const QString kTulisGerak = QStringLiteral(
    "INSERT INTO voucher (nomor, tanggal, kode_pelanggan, nama_pelanggan, ket, Mutasi, sisa) ");

// The customers of a grant or reset, in list order, in a scratch table of this connection; a
// code listed twice counts once.
void isiPilihan(const QSqlDatabase& db, const QList<Penerima>& penerima, const std::function<void(int)>& maju)
{
    // The table may still be there from an earlier run on this connection, rows included, hence IF
    // NOT EXISTS and the DELETE. urut numbers the rows as they are inserted and so keeps the list
    // order; NOCASE makes "a01" and "A01" one customer.
    sql::jalankan(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS voucher_pilih "
                                     "(urut INTEGER PRIMARY KEY, kode TEXT COLLATE NOCASE UNIQUE, nama TEXT, saldo REAL)"));
    sql::jalankan(db, QStringLiteral("DELETE FROM voucher_pilih"));
    QSqlQuery q(db);
    // With OR IGNORE the first listing of a code stays, with its name and balance, and later ones
    // are dropped without an error.
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO voucher_pilih (kode, nama, saldo) VALUES (?, ?, ?)"));
    int n = 0;
    for (const Penerima& p : penerima) {
        q.addBindValue(p.kode.trimmed());
        q.addBindValue(p.nama);
        // A null balance marks a customer that periksaSaldo leaves unchecked.
        q.addBindValue(p.saldo ? QVariant(*p.saldo) : QVariant());
        if (!q.exec())
            sql::gagal(q);
        // Reports at each 500 entries read, duplicates included; the closing call comes from
        // posting or reset after their writes.
        if (maju && ++n % 500 == 0)
            maju(n);
    }
}

// The inner join drops chosen codes that have no customer row. With p.kode on the left its
// collation decides the match, as it does in the IN test of the updates, so the count, the
// movements and the balances cover the same customers.
const QString kPilihan = QStringLiteral(" FROM voucher_pilih v JOIN pelanggan p ON p.kode = v.kode");

// Under the lock, before anything is written: every chosen customer still has the balance its
// list showed (compared at cents). A grant or reset saved since the list was read would
// otherwise be counted twice or wiped without the user having seen it.
void periksaSaldo(const QSqlDatabase& db)
{
    // The first mismatch in list order is the one reported. A stored 100.004 against a listed
    // 100.00 passes, a stored 100.01 does not.
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT p.kode, IFNULL(p.voucher, 0)") + kPilihan +
                                        QStringLiteral(" WHERE v.saldo IS NOT NULL AND "
                                                       "round(IFNULL(p.voucher, 0), 2) <> round(v.saldo, 2) "
                                                       "ORDER BY v.urut LIMIT 1"));
    if (sql::lanjut(q))
        throw dokumen::sudahBerubah(QStringLiteral("Saldo voucher pelanggan %1 sudah berubah menjadi %2")
                                        .arg(q.value(0).toString(), angka::standar(q.value(1).toDouble())));
}

}  // namespace

QString pesanGagal() { return QStringLiteral("Proses tidak berhasil, coba cek link perkiraan"); }

QString pesanTambahNol() { return QStringLiteral("Nilai voucher yang ditambahkan tidak boleh Rp 0,- !"); }

QString pesanSaldoMinus(const QString& kode, double saldo)
{
    return QStringLiteral("Saldo voucher pelanggan %1 hanya Rp %2, pengurangan ini membuat saldo voucher minus !\n"
                          "Data tidak disimpan.")
        .arg(kode.trimmed(), angka::standar(saldo));
}

namespace {

// A customer whose voucher is NULL has a balance of 0; no value at all means the code matched no
// row, which is refused.
double saldoTersimpan(const QSqlDatabase& db, const QString& kode)
{
    const auto saldo =
        sql::satuNilai(db, QStringLiteral("SELECT IFNULL(voucher, 0) FROM pelanggan WHERE kode = ?"), {kode.trimmed()});
    if (!saldo)
        throw GalatData(pesanGagal());
    return saldo->toDouble();
}

}  // namespace

void periksaTambah(const QSqlDatabase& db, const TambahVoucher& t)
{
    // Written so that an amount that is no number is refused too.
    if (!(std::abs(angka::bulat2(t.jumlah)) > 0))
        throw GalatData(pesanTambahNol());
    // A voucher is credit the shop owes the customer: a correction may take it to 0, not below.
    const double saldo = saldoTersimpan(db, t.kode);
    // With a balance of 5000, a correction of -5000 gives 0 and passes, while -5001 gives -1 and
    // is refused. Rounding the sum keeps a tiny floating-point remainder below 0 from refusing an
    // exact correction.
    if (angka::bulat2(saldo + t.jumlah) < 0)
        throw GalatData(pesanSaldoMinus(t.kode, saldo));
}

HasilTambah tambah(Simpanan& s, const TambahVoucher& t)
{
    // Vouchers are given from the customer windows, in the sales menu.
    s.periksaHak({hak::penjualan});
    const QSqlDatabase& db = s.db();
    const QString kode = t.kode.trimmed();
    // Against the balance stored now, under the lock: another top-up may have come first.
    periksaTambah(db, t);
    // periksaTambah hands no balance back, so it is read again; under the same lock it is the
    // value just checked.
    const double saldo = saldoTersimpan(db, kode);
    const Link link = bacaLink(db);

    HasilTambah h;
    h.saldo = saldo + t.jumlah;
    // The journal comes before the movement because the movement row carries its number. The
    // customer row and the movement both store h.saldo, so the card's last balance agrees with the
    // customer's.
    h.nomor = tulis(s, link.bvc, link.vch, t.jumlah, QStringLiteral("Tambah Voucher: ") + kode, t.tanggal, {});
    sql::jalankan(db, QStringLiteral("UPDATE pelanggan SET voucher = ? WHERE kode = ?"), {h.saldo, kode});
    sql::jalankan(db, kTulisGerak + QStringLiteral("VALUES (?, ?, ?, ?, 'Topup Voucher', ?, ?)"),
                  {h.nomor, t.tanggal.toString(Qt::ISODate), kode, t.nama, t.jumlah, h.saldo});
    return h;
}

double pakai(Simpanan& s, const QString& kode, const QString& nama, double jumlah, const QDate& tanggal,
            const QString& nomor, const QString& ket)
{
    const QSqlDatabase& db = s.db();
    const auto saldo =
        sql::satuNilai(db, QStringLiteral("SELECT IFNULL(voucher, 0) FROM pelanggan WHERE kode = ?"), {kode.trimmed()});
    if (!saldo)
        throw GalatData(pesanGagal());
    // No check against 0 here: a balance of 3000 less 5000 is stored and returned as -2000.
    const double sisa = saldo->toDouble() - jumlah;
    sql::jalankan(db, QStringLiteral("UPDATE pelanggan SET voucher = ? WHERE kode = ?"), {sisa, kode.trimmed()});
    // Mutasi is stored negative for spending, so sisa less Mutasi still gives the balance before,
    // which saldoAwal relies on. A balance of 20000 less 5000 stores -5000 and 15000, and 15000 +
    // 5000 is 20000 again.
    sql::jalankan(db, kTulisGerak + QStringLiteral("VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {nomor, tanggal.toString(Qt::ISODate), kode.trimmed(), nama, ket, -jumlah, sisa});
    return sisa;
}

QString pesanNominalMinus()
{
    return QStringLiteral("Nominal Penambahan Voucher harus lebih dari Rp 0,- ! , ulangi proses dari awal ");
}

HasilPosting posting(Simpanan& s, const QList<Penerima>& penerima, double nominal, const QDate& tanggal,
                     const QString& nomorDiLayar, const std::function<void(int)>& maju)
{
    s.periksaHak({hak::penjualan});
    // A grant adds to the balances; "Reset Saldo" is the way down. Written so that a nominal that
    // is no number is refused too.
    if (!(angka::bulat2(nominal) > 0))
        throw GalatData(pesanNominalMinus());
    const QSqlDatabase& db = s.db();
    const Link link = bacaLink(db);
    isiPilihan(db, penerima, maju);
    // Must follow isiPilihan, whose rows it compares, and precede the journal, so that a refusal
    // comes before the ledger is touched.
    periksaSaldo(db);
    HasilPosting h;
    // The amount follows the customers found, not the list's length. Four entries with one
    // duplicate and one code no longer on file count 2, so a nominal of 10000 gives a journal of
    // 20000.
    h.pelanggan = sql::satuNilai(db, QStringLiteral("SELECT COUNT(*)") + kPilihan)->toInt();
    h.jumlah = nominal * h.pelanggan;
    h.nomor = tulis(s, link.bvc, link.vch, h.jumlah, QStringLiteral("Posting Voucher"), tanggal, nomorDiLayar);
    // The movement first: it reads the balance before the grant.
    sql::jalankan(db,
                  kTulisGerak + QStringLiteral("SELECT ?, ?, p.kode, v.nama, 'Posting Voucher', ?, "
                                               "IFNULL(p.voucher, 0) + ?") +
                      kPilihan + QStringLiteral(" ORDER BY v.urut"),
                  {h.nomor, tanggal.toString(Qt::ISODate), nominal, nominal});
    sql::jalankan(db, QStringLiteral("UPDATE pelanggan SET voucher = IFNULL(voucher, 0) + ? "
                                     "WHERE kode IN (SELECT kode FROM voucher_pilih)"),
                  {nominal});
    // Reports the list's full length, which the steps of 500 may not reach: 1200 entries give 500,
    // 1000 and then 1200.
    if (maju)
        maju(int(penerima.size()));
    return h;
}

HasilPosting reset(Simpanan& s, const QList<Penerima>& penerima, const QDate& tanggal, const QString& nomorDiLayar,
                   const std::function<void(int)>& maju)
{
    s.periksaHak({hak::penjualan});
    const QSqlDatabase& db = s.db();
    const Link link = bacaLink(db);
    isiPilihan(db, penerima, maju);
    periksaSaldo(db);
    HasilPosting h;
    // TOTAL gives 0 where SUM would give NULL when no customer matches. Balances below 0 lower the
    // sum: 5000 and -2000 make a journal of 3000.
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT COUNT(*), TOTAL(IFNULL(p.voucher, 0))") + kPilihan);
    sql::lanjut(q);
    h.pelanggan = q.value(0).toInt();
    h.jumlah = q.value(1).toDouble();
    // The accounts are swapped against posting: vch is debited and bvc credited, which takes the
    // held vouchers back out.
    h.nomor = tulis(s, link.vch, link.bvc, h.jumlah, QStringLiteral("Reset Saldo Voucher"), tanggal, nomorDiLayar);
    // Written before the UPDATE because it reads the balance from the customer row; afterwards it
    // would record a movement of 0. A chosen customer already at 0 gets a row too.
    sql::jalankan(db,
                  kTulisGerak + QStringLiteral("SELECT ?, ?, p.kode, v.nama, 'Reset Voucher', -IFNULL(p.voucher, 0), 0") +
                      kPilihan + QStringLiteral(" ORDER BY v.urut"),
                  {h.nomor, tanggal.toString(Qt::ISODate)});
    sql::jalankan(db, QStringLiteral("UPDATE pelanggan SET voucher = 0 WHERE kode IN (SELECT kode FROM voucher_pilih)"));
    if (maju)
        maju(int(penerima.size()));
    return h;
}

QStringList salesmanAktif(const QSqlDatabase& db)
{
    QStringList hasil;
    // NULL and empty salesman names fold into one empty entry, which sorts first.
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT DISTINCT IFNULL(nama_sales, '') FROM pelanggan "
                                                   "WHERE status2 = 'a' ORDER BY 1"));
    while (sql::lanjut(q))
        hasil << q.value(0).toString();
    return hasil;
}

int isiDaftar(const QSqlDatabase& db, const QString& userId, const std::optional<QString>& salesman, double nominal)
{
    int jumlah = 0;
    // The delete and the refill share one transaction, so a failed insert does not leave the user
    // with an emptied list.
    dalamTransaksi(db, [&] {
        sql::jalankan(db, QStringLiteral("DELETE FROM temp_report WHERE user_id = ?"), {userId});
        // The values must follow the question marks: the user, the nominal for n2, the nominal
        // again for the sum in n3, then the salesman, whose condition ends the WHERE clause.
        QVariantList nilai{userId, nominal, nominal};
        QString syarat = QStringLiteral("status2 = 'a'");
        if (salesman) {
            syarat += QStringLiteral(" AND nama_sales = ?");
            nilai << *salesman;
        }
        // The number of inserted rows is the number of customers listed. A balance of 15000 with a
        // nominal of 10000 fills n1 to n3 with 15000, 10000 and 25000.
        jumlah = sql::jumlahBerubah(
            db,
            QStringLiteral("INSERT INTO temp_report (user_id, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, n1, n2, n3, "
                           "n4, n5, c1, c2, c3, c4, c5) "
                           "SELECT ?, kode, nama, nama_sales, '', '', '', '', '', '', '', IFNULL(voucher, 0), ?, "
                           "IFNULL(voucher, 0) + ?, 0, 0, 0, 0, 0, 0, 0 FROM pelanggan WHERE ") +
                syarat + QStringLiteral(" ORDER BY kode"),
            nilai);
    });
    return jumlah;
}

QString perintahDaftar()
{
    // The caller has to bind the user id to the one question mark, or it would not get that user's
    // rows.
    return QStringLiteral("SELECT id, t1, t2, t3, n1, n2, n3 FROM temp_report WHERE user_id = ? ORDER BY t1, t2");
}

void isiRekap(const QSqlDatabase& db, const QString& userId, const QVector<BarisRekap>& rekap)
{
    dalamTransaksi(db, [&] {
        sql::jalankan(db, QStringLiteral("DELETE FROM temp_report WHERE user_id = ?"), {userId});
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO temp_report (user_id, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, n1, n2, "
                                 "n3) VALUES (?, ?, ?, ?, '', '', '', '', '', '', '', ?, ?, ?)"));
        for (const BarisRekap& r : rekap) {
            // The order matches the question marks: the user and t1 to t3, then n1 to n3; t4 to
            // t10 are fixed empty texts in the statement.
            for (const QVariant& v : QVariantList{userId, r.kode, r.nama, r.sales, r.saldo, r.tambah, r.akhir})
                q.addBindValue(v);
            if (!q.exec())
                sql::gagal(q);
        }
    });
}

// The bounds compare as text, which works because ISO dates sort in date order. A sampai of 31
// March gives the bound 1 April, and a movement stored as 31 March 14:20 still falls below it.
QVector<Gerak> kartu(const QSqlDatabase& db, const QString& kode, const QDate& dari, const QDate& sampai,
                     Urutan urutan)
{
    // A stored date may carry a time: the day after `sampai` is the bound.
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT tanggal, nomor, ket, IFNULL(Mutasi, 0), IFNULL(sisa, 0) FROM voucher "
                       "WHERE kode_pelanggan = ? AND tanggal >= ? AND tanggal < ? ORDER BY ") +
            (urutan == Urutan::TanggalId ? QStringLiteral("tanggal, id") : QStringLiteral("id, tanggal")),
        {kode.trimmed(), dari.toString(Qt::ISODate), sampai.addDays(1).toString(Qt::ISODate)});
    QVector<Gerak> hasil;
    // The first ten characters are the date part; a stored time after them would keep fromString
    // from parsing it.
    while (sql::lanjut(q))
        hasil.append({QDate::fromString(q.value(0).toString().left(10), Qt::ISODate), q.value(1).toString(),
                      q.value(2).toString(), q.value(3).toDouble(), q.value(4).toDouble()});
    return hasil;
}

platform::laporan::Laporan laporanKartu(const QSqlDatabase& db, const QString& kode, const QString& nama,
                                        const QDate& dari, const QDate& sampai, const QString& teksDari,
                                        const QString& teksSampai)
{
    namespace lp = platform::laporan;
    // By id, the rows stand in the order they were added, so the first and last rows give the
    // opening and closing balances printed below.
    const QVector<Gerak> gerak = kartu(db, kode, dari, sampai, Urutan::IdTanggal);
    QList<QVariantMap> baris;
    for (const Gerak& g : gerak)
        baris << QVariantMap{{"tanggal", g.tanggal}, {"nomor", g.nomor}, {"ket", g.ket}, {"mutasiK", g.mutasi},
                             {"sisa", g.sisa}};
    lp::Laporan l = lp::Laporan::muat(QStringLiteral("kartuvoucher"));
    // These names must match the map keys above.
    l.setData(lp::DataLaporan::dariPeta(baris, {"tanggal", "nomor", "ket", "mutasiK", "sisa"}));
    if (const auto usaha = data_perusahaan::baca(db))
        l.setTeks(QStringLiteral("Label2"), usaha->nama);
    l.setTeks(QStringLiteral("Label16"), kode);
    l.setTeks(QStringLiteral("Label19"), nama);
    l.setTeks(QStringLiteral("Label6"), teksDari);
    l.setTeks(QStringLiteral("Label8"), teksSampai);
    // With no movements both labels keep the layout's own text. Otherwise a first row with sisa
    // 20000 and mutasi 5000 prints an opening balance of 15000.
    if (!gerak.isEmpty()) {
        const QString pola = QStringLiteral("#,###");
        l.setTeks(QStringLiteral("Label28"), lp::format(saldoAwal(gerak), pola));
        l.setTeks(QStringLiteral("Label29"), lp::format(gerak.last().sisa, pola));
    }
    return l;
}

}  // namespace selvantar::voucher
