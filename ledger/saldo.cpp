#include "ledger/saldo.h"

#include <algorithm>
#include <optional>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

#include "core/angka.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/akun.h"
#include "ledger/posting.h"

namespace selvantar::ledger {
namespace {

// Account numbers compare without regard to case, as the database compares them.
QString kunci(const QString& perkiraan) { return perkiraan.toUpper(); }

QSqlQuery siapkan(const QSqlDatabase& db, const QString& perintah)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(perintah))
        throw GalatDatabase(QStringLiteral("Perintah database gagal: %1").arg(q.lastError().text()));
    return q;
}

void jalankan(QSqlQuery& q, const QVariantList& nilai)
{
    for (int i = 0; i < nilai.size(); ++i)
        q.bindValue(i, nilai[i]);
    if (!q.exec())
        throw GalatDatabase(QStringLiteral("Perintah database gagal: %1").arg(q.lastError().text()));
}

void lapor(const KemajuanSaldo& kemajuan, int selesai, int semua, const QString& perkiraan = {},
           const QString& deskripsi = {})
{
    if (kemajuan)
        kemajuan(selesai, semua, perkiraan, deskripsi);
}

struct InfoAkun {
    QString perkiraan;
    QString deskripsi;
    QString grup;
};

// Every account of the chart, by number.
QHash<QString, InfoAkun> bacaBagan(const QSqlDatabase& db)
{
    QHash<QString, InfoAkun> hasil;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT perkiraan, deskripsi, grup FROM coa"));
    while (q.next()) {
        const QString p = q.value(0).toString();
        hasil.insert(kunci(p), {p, q.value(1).toString(), q.value(2).toString()});
    }
    return hasil;
}

std::optional<InfoAkun> bacaAkun(const QSqlDatabase& db, const QString& perkiraan)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT perkiraan, deskripsi, grup FROM coa WHERE perkiraan = ?"),
                                {perkiraan});
    if (!q.next())
        return std::nullopt;
    return InfoAkun{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
}

// The account the 'rl' link names (its first row, as the posting rule reads it), when it exists.
std::optional<InfoAkun> akunLaba(const QSqlDatabase& db)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT c.perkiraan, c.deskripsi, c.grup FROM penghubung p "
                                                   "LEFT JOIN coa c ON c.perkiraan = p.perkiraan "
                                                   "WHERE p.kode = 'rl' ORDER BY p.rowid LIMIT 1"));
    if (!q.next() || q.value(0).isNull())
        return std::nullopt;
    return InfoAkun{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
}

// The account numbers that journal lines name, in order, each found by one seek in the index
// by account from the number before it: as many look-ups as accounts, none per line.
QStringList akunBerjurnal(const QSqlDatabase& db)
{
    QStringList hasil;
    auto pertama = sql::satuNilai(db, QStringLiteral("SELECT MIN(perkiraan) FROM djurnal"));
    if (!pertama || pertama->isNull())
        return hasil;
    hasil << pertama->toString();
    QSqlQuery berikut = siapkan(db, QStringLiteral("SELECT MIN(perkiraan) FROM djurnal WHERE perkiraan > ?"));
    for (;;) {
        jalankan(berikut, {hasil.last()});
        if (!berikut.next() || berikut.value(0).isNull())
            break;
        hasil << berikut.value(0).toString();
        berikut.finish();
    }
    return hasil;
}

struct Jumlah {
    double debet = 0.0;
    double kredit = 0.0;
    qint64 idAkhir = 0;  // the last line stored
};

// Debit and credit sums of one account's lines, read through the index by account.
class PenjumlahAkun {
public:
    explicit PenjumlahAkun(const QSqlDatabase& db)
        : q_(siapkan(db, QStringLiteral("SELECT TOTAL(debet), TOTAL(kredit), MAX(ID) FROM djurnal WHERE perkiraan = ?")))
    {
    }
    Jumlah operator()(const QString& perkiraan)
    {
        jalankan(q_, {perkiraan});
        Jumlah j;
        if (q_.next())
            j = {q_.value(0).toDouble(), q_.value(1).toDouble(), q_.value(2).toLongLong()};
        q_.finish();
        return j;
    }

private:
    QSqlQuery q_;
};

// Rewrites `djurnal.saldo` of one account's lines: the running balance after each line in date
// and entry order, debits and credits summed apart and then netted on the side of the number's
// prefix. Lines whose balance is already right are not written again.
class SaldoBaris {
public:
    explicit SaldoBaris(const QSqlDatabase& db) : debet_(siapkan(db, perintah(true))), kredit_(siapkan(db, perintah(false))) {}
    void operator()(const QString& perkiraan) { jalankan(akun::debetMenurutNomor(perkiraan) ? debet_ : kredit_, {perkiraan}); }

private:
    static QString perintah(bool sisiDebet)
    {
        const QString d = QStringLiteral("TOTAL(debet) OVER urut");
        const QString k = QStringLiteral("TOTAL(kredit) OVER urut");
        return QStringLiteral("UPDATE djurnal SET saldo = r.s FROM ("
                              "SELECT ID, %1 - %2 AS s FROM djurnal WHERE perkiraan = ? "
                              "WINDOW urut AS (ORDER BY tanggal, ID ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW)"
                              ") AS r WHERE djurnal.ID = r.ID AND djurnal.saldo IS NOT r.s")
            .arg(sisiDebet ? d : k, sisiDebet ? k : d);
    }
    QSqlQuery debet_;
    QSqlQuery kredit_;
};

// Writes an account's totals; `saldo1` stays when the account's class is none of the six.
class PenulisTotal {
public:
    explicit PenulisTotal(const QSqlDatabase& db)
        : q_(siapkan(db, QStringLiteral("UPDATE coa SET debet1 = ?, kredit1 = ?, saldo1 = COALESCE(?, saldo1) "
                                        "WHERE perkiraan = ?")))
    {
    }
    void operator()(const InfoAkun& akun, const Jumlah& j)
    {
        const QVariant saldo =
            akun::kelasDari(akun.grup) ? QVariant(akun::geserSaldo(akun.grup, j.debet, j.kredit)) : QVariant();
        jalankan(q_, {j.debet, j.kredit, saldo, akun.perkiraan});
    }

private:
    QSqlQuery q_;
};

// The current-year-profit account after its own lines (already written) and the profit of every
// revenue, cost and expense line: its `saldo1` gains the profit; its `kredit1` is what the
// posting rule leaves: `saldo1` as it stood after the last revenue, cost or expense line
// (`idAkhirLaba`), plus the credits posted to the account itself after that line.
void tulisLaba(const QSqlDatabase& db, const InfoAkun& r, double laba, qint64 idAkhirLaba)
{
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT TOTAL(debet), TOTAL(kredit), "
                                               "TOTAL(CASE WHEN ID <= ? THEN debet END), "
                                               "TOTAL(CASE WHEN ID <= ? THEN kredit END), "
                                               "TOTAL(CASE WHEN ID > ? THEN kredit END) "
                                               "FROM djurnal WHERE perkiraan = ?"),
                                {idAkhirLaba, idAkhirLaba, idAkhirLaba, r.perkiraan});
    q.next();
    const double saldo = akun::geserSaldo(r.grup, q.value(0).toDouble(), q.value(1).toDouble()) + laba;
    const double kredit = akun::geserSaldo(r.grup, q.value(2).toDouble(), q.value(3).toDouble()) + laba +
                          q.value(4).toDouble();
    sql::jalankan(db, QStringLiteral("UPDATE coa SET saldo1 = ?, kredit1 = ? WHERE perkiraan = ?"),
                  {saldo, kredit, r.perkiraan});
}

// The classes' names as an SQL list, from the fixed list of classes.
QString daftarKelas(bool hanyaLabaRugi)
{
    QStringList nama;
    for (const akun::Kelas& k : akun::semuaKelas()) {
        if (!hanyaLabaRugi || akun::labaRugi(k.grup))
            nama << QStringLiteral("'%1'").arg(k.grup);
    }
    return nama.join(QLatin1Char(','));
}

// A read of several statements that sees one state of the file, though other users save.
class Bacaan {
public:
    explicit Bacaan(const QSqlDatabase& db) : db_(db) { aktif_ = db_.transaction(); }
    ~Bacaan()
    {
        if (aktif_)
            db_.commit();
    }
    Bacaan(const Bacaan&) = delete;
    Bacaan& operator=(const Bacaan&) = delete;

private:
    QSqlDatabase db_;
    bool aktif_ = false;
};

}  // namespace

bool periodeBerjalan(int bulan, int tahun, const QDate& hariIni)
{
    return bulan == hariIni.month() && tahun == hariIni.year();
}

QVector<SaldoAkun> saldoBerjalan(const QSqlDatabase& db)
{
    QVector<SaldoAkun> hasil;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT perkiraan, deskripsi, tingkat, grup, saldo1 FROM coa "
                                                   "WHERE tingkat = 'D' ORDER BY perkiraan"));
    while (q.next()) {
        hasil.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                      q.value(4).toDouble()});
    }
    return hasil;
}

QVector<SaldoAkun> saldoPeriode(const QSqlDatabase& db, int bulan, int tahun, const KemajuanSaldo& kemajuan)
{
    // Lines of the month or before it, earlier years included: dated before the next month's first day.
    const QString batas = QDate(tahun, bulan, 1).addMonths(1).toString(Qt::ISODate);
    Bacaan bacaan(db);
    QVector<SaldoAkun> hasil = saldoBerjalan(db);
    QSqlQuery jumlah = siapkan(db, QStringLiteral("SELECT TOTAL(debet), TOTAL(kredit) FROM djurnal "
                                                  "WHERE perkiraan = ? AND tanggal < ?"));
    lapor(kemajuan, 0, int(hasil.size()));
    for (int i = 0; i < hasil.size(); ++i) {
        SaldoAkun& a = hasil[i];
        jalankan(jumlah, {a.perkiraan, batas});
        jumlah.next();
        a.saldo = akun::geserSaldo(a.grup, jumlah.value(0).toDouble(), jumlah.value(1).toDouble());
        jumlah.finish();
        lapor(kemajuan, i + 1, int(hasil.size()), a.perkiraan, a.deskripsi);
    }
    return hasil;
}

bool hitung_ulang_total(Simpanan& simpanan, const KemajuanSaldo& kemajuan)
{
    const QSqlDatabase& db = simpanan.db();
    lapor(kemajuan, 0, 0);
    const QStringList akun = akunBerjurnal(db);
    if (akun.isEmpty())
        return false;
    const std::optional<InfoAkun> laba = akunLaba(db);
    if (!laba)
        throw GalatData(pesanLinkLabaRugi());
    const QHash<QString, InfoAkun> bagan = bacaBagan(db);

    PenjumlahAkun jumlahAkun(db);
    QSqlQuery tulis = siapkan(db, QStringLiteral("UPDATE coa SET debet1 = ?, kredit1 = ?, saldo1 = ? WHERE perkiraan = ?"));
    double biaya = 0.0;
    double pendapatan = 0.0;
    const int semua = int(akun.size()) + 1;
    for (int i = 0; i < akun.size(); ++i) {
        const QString& p = akun[i];
        const Jumlah j = jumlahAkun(p);
        // The balance as the "Standard" text shows it, two decimals.
        const double saldo = angka::bulat2(akun::debetMenurutNomor(p) ? j.debet - j.kredit : j.kredit - j.debet);
        const QString awal = p.left(2);
        if (awal == QLatin1String("05") || awal == QLatin1String("06"))
            biaya += saldo;
        else if (awal == QLatin1String("04"))
            pendapatan += saldo;
        jalankan(tulis, {j.debet, j.kredit, saldo, p});
        lapor(kemajuan, i + 1, semua, p, bagan.value(kunci(p)).deskripsi);
    }
    jalankan(tulis, {biaya, pendapatan, pendapatan - biaya, laba->perkiraan});
    lapor(kemajuan, semua, semua, laba->perkiraan, laba->deskripsi);
    return true;
}

void hitungUlangPenuh(Simpanan& simpanan, const KemajuanSaldo& kemajuan)
{
    const QSqlDatabase& db = simpanan.db();
    lapor(kemajuan, 0, 0);
    const QStringList akun = akunBerjurnal(db);
    const QHash<QString, InfoAkun> bagan = bacaBagan(db);
    const int semua = int(akun.size()) + 1;

    // Line balances and the sums of each account that has lines.
    PenjumlahAkun jumlahAkun(db);
    SaldoBaris saldoBaris(db);
    QVector<Jumlah> jumlah(akun.size());
    for (int i = 0; i < akun.size(); ++i) {
        jumlah[i] = jumlahAkun(akun[i]);
        saldoBaris(akun[i]);
        lapor(kemajuan, i + 1, semua, akun[i], bagan.value(kunci(akun[i])).deskripsi);
    }

    // Every account from zero, then the sums of those with lines. A line on an account the chart
    // no longer holds moves nothing, as it could not be posted.
    sql::jalankan(db, QStringLiteral("UPDATE coa SET debet1 = 0, kredit1 = 0, "
                                     "saldo1 = CASE WHEN grup IN (%1) THEN 0 ELSE saldo1 END")
                          .arg(daftarKelas(false)));
    PenulisTotal tulis(db);
    double laba = 0.0;
    qint64 idAkhirLaba = 0;
    bool adaLabaRugi = false;
    for (int i = 0; i < akun.size(); ++i) {
        const auto it = bagan.constFind(kunci(akun[i]));
        if (it == bagan.constEnd())
            continue;
        tulis(*it, jumlah[i]);
        if (akun::labaRugi(it->grup)) {
            adaLabaRugi = true;
            laba += jumlah[i].kredit - jumlah[i].debet;
            idAkhirLaba = std::max(idAkhirLaba, jumlah[i].idAkhir);
        }
    }
    if (adaLabaRugi) {
        const std::optional<InfoAkun> r = akunLaba(db);
        if (!r)
            throw GalatData(pesanLinkLabaRugi());
        tulisLaba(db, *r, laba, idAkhirLaba);
    }
    lapor(kemajuan, semua, semua);
}

void hitung_ulang_perkiraan(Simpanan& simpanan, const QString& perkiraan, const KemajuanSaldo& kemajuan)
{
    const QSqlDatabase& db = simpanan.db();
    const std::optional<InfoAkun> a = bacaAkun(db, perkiraan);
    if (!a)
        throw GalatData(QStringLiteral("Nomor perkiraan \"%1\" tidak ada di daftar perkiraan !").arg(perkiraan));
    lapor(kemajuan, 0, 3, a->perkiraan, a->deskripsi);
    SaldoBaris saldoBaris(db);
    saldoBaris(a->perkiraan);
    lapor(kemajuan, 1, 3, a->perkiraan, a->deskripsi);
    PenjumlahAkun jumlahAkun(db);
    PenulisTotal tulis(db);
    tulis(*a, jumlahAkun(a->perkiraan));
    lapor(kemajuan, 2, 3, a->perkiraan, a->deskripsi);

    // The current-year-profit account also carries the profit, as the full recompute gives it.
    const std::optional<InfoAkun> r = akunLaba(db);
    if (r && kunci(r->perkiraan) == kunci(a->perkiraan)) {
        QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT TOTAL(j.kredit) - TOTAL(j.debet), MAX(j.ID) "
                                                       "FROM djurnal j JOIN coa c ON c.perkiraan = j.perkiraan "
                                                       "WHERE c.grup IN (%1)")
                                            .arg(daftarKelas(true)));
        if (q.next() && !q.value(1).isNull())
            tulisLaba(db, *r, q.value(0).toDouble(), q.value(1).toLongLong());
    }
    lapor(kemajuan, 3, 3, a->perkiraan, a->deskripsi);
}

}  // namespace selvantar::ledger
