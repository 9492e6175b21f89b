#include "ledger/saldo.h"

#include <algorithm>
#include <optional>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

#include "core/angka.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/akun.h"
#include "ledger/cache_besar.h"
#include "ledger/posting.h"

namespace selvantar::ledger {
namespace {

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
    while (sql::lanjut(q)) {
        const QString p = q.value(0).toString();
        hasil.insert(akun::kunciPerkiraan(p), {p, q.value(1).toString(), q.value(2).toString()});
    }
    return hasil;
}

std::optional<InfoAkun> bacaAkun(const QSqlDatabase& db, const QString& perkiraan)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT perkiraan, deskripsi, grup FROM coa WHERE perkiraan = ?"),
                                {perkiraan});
    if (!sql::lanjut(q))
        return std::nullopt;
    return InfoAkun{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
}

// The account the 'rl' link names (its first row, as the posting rule reads it), when it exists.
std::optional<InfoAkun> akunLaba(const QSqlDatabase& db)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT c.perkiraan, c.deskripsi, c.grup FROM penghubung p "
                                                   "LEFT JOIN coa c ON c.perkiraan = p.perkiraan "
                                                   "WHERE p.kode = 'rl' ORDER BY p.rowid LIMIT 1"));
    if (!sql::lanjut(q) || q.value(0).isNull())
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
    QSqlQuery berikut = sql::siapkan(db, QStringLiteral("SELECT MIN(perkiraan) FROM djurnal WHERE perkiraan > ?"));
    for (;;) {
        sql::jalankan(berikut, {hasil.last()});
        if (!sql::lanjut(berikut) || berikut.value(0).isNull())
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
        : q_(sql::siapkan(db, QStringLiteral("SELECT TOTAL(debet), TOTAL(kredit), MAX(ID) FROM djurnal "
                                             "WHERE perkiraan = ?")))
    {
    }
    Jumlah operator()(const QString& perkiraan)
    {
        sql::jalankan(q_, {perkiraan});
        Jumlah j;
        if (sql::lanjut(q_))
            j = {q_.value(0).toDouble(), q_.value(1).toDouble(), q_.value(2).toLongLong()};
        q_.finish();
        return j;
    }

private:
    QSqlQuery q_;
};

// Rewrites `djurnal.saldo`: the running balance of each line's account after the line, in date
// and entry order, debits and credits summed apart and then netted on the side of the number's
// prefix. The balances are gathered account by account (through the index by account, in the
// order the window needs) into a scratch table of this connection, then written in line order,
// a block of lines at a time, so each page of the journal is rewritten once. Lines whose balance
// is already right are not written again.
//
// An account's lines are read in pieces of at most `barisPerBaca` lines, each one statement: a
// busy account holds hundreds of thousands of lines, and one statement over them all would hold
// the file for seconds. Within that, each statement is sized by how long the last one took, from
// a small first one on. Each piece goes on from the running sums the last one ended with, added
// one line after the other as a single statement adds them, so the balances are the same to the
// last bit however the lines are cut.
class SaldoBaris {
public:
    SaldoBaris(const QSqlDatabase& db, qint64 barisPerBaca = barisPerBacaBergiliran)
        : db_(db), baca_(barisBacaAwal, barisPerBaca)
    {
        sql::jalankan(db_, QStringLiteral("DROP TABLE IF EXISTS temp.saldo_baris"));
        sql::jalankan(db_, QStringLiteral("CREATE TEMP TABLE saldo_baris (ID INTEGER PRIMARY KEY, s REAL, d REAL, k REAL)"));
        tanpaTanggal_ = sql::siapkan(db_, perintah(QStringLiteral("tanggal IS NULL")));
        rentang_ = sql::siapkan(db_, perintah(QStringLiteral("tanggal >= ? AND tanggal < ?")));
        sampaiAkhir_ = sql::siapkan(db_, perintah(QStringLiteral("tanggal >= ?")));
        // The last line read, found back from the end of the piece: a line another user saved
        // since is not among those read and is passed over.
        ujungTanpaTanggal_ = sql::siapkan(db_, QStringLiteral("SELECT t.d, t.k FROM djurnal j INDEXED BY ix_djurnal_perkiraan "
                                                              "CROSS JOIN temp.saldo_baris t ON t.ID = j.ID "
                                                              "WHERE j.perkiraan = ? AND j.tanggal IS NULL "
                                                              "ORDER BY j.ID DESC LIMIT 1"));
        ujungSebelum_ = sql::siapkan(db_, QStringLiteral("SELECT t.d, t.k FROM djurnal j INDEXED BY ix_djurnal_perkiraan "
                                                         "CROSS JOIN temp.saldo_baris t ON t.ID = j.ID "
                                                         "WHERE j.perkiraan = ? AND j.tanggal < ? "
                                                         "ORDER BY j.tanggal DESC, j.ID DESC LIMIT 1"));
        tanggalAwal_ = sql::siapkan(db_, QStringLiteral("SELECT MIN(tanggal) FROM djurnal WHERE perkiraan = ?"));
        tanggalKe_ = sql::siapkan(db_, QStringLiteral("SELECT tanggal FROM djurnal INDEXED BY ix_djurnal_perkiraan "
                                                      "WHERE perkiraan = ? AND tanggal >= ? ORDER BY tanggal "
                                                      "LIMIT 1 OFFSET ?"));
        tanggalSesudah_ = sql::siapkan(db_, QStringLiteral("SELECT MIN(tanggal) FROM djurnal WHERE perkiraan = ? "
                                                           "AND tanggal > ?"));
        tulis_ = sql::siapkan(db_, QStringLiteral("UPDATE djurnal SET saldo = t.s FROM temp.saldo_baris t "
                                                  "WHERE t.ID BETWEEN ? AND ? AND djurnal.ID = t.ID "
                                                  "AND djurnal.saldo IS NOT t.s"));
        // Each end on its own: MIN and MAX in one select read the whole table.
        QSqlQuery q = sql::jalankan(db_, QStringLiteral("SELECT (SELECT MIN(ID) FROM djurnal), (SELECT MAX(ID) FROM djurnal)"));
        if (sql::lanjut(q) && !q.value(0).isNull()) {
            idAwal_ = q.value(0).toLongLong();
            idAkhir_ = q.value(1).toLongLong();
        }
    }
    ~SaldoBaris()
    {
        for (QSqlQuery* q : {&tanpaTanggal_, &rentang_, &sampaiAkhir_, &ujungTanpaTanggal_, &ujungSebelum_,
                             &tanggalAwal_, &tanggalKe_, &tanggalSesudah_, &tulis_})
            *q = QSqlQuery();
        QSqlQuery(db_).exec(QStringLiteral("DROP TABLE IF EXISTS temp.saldo_baris"));
    }
    SaldoBaris(const SaldoBaris&) = delete;
    SaldoBaris& operator=(const SaldoBaris&) = delete;

    // The balances of one account's lines: the lines without a date first, as the date order
    // puts them, then the dated ones a range of dates at a time. `setelahBaca` is told after
    // each statement. Returns how many lines it read.
    qint64 hitung(const QString& perkiraan, const std::function<void()>& setelahBaca = {})
    {
        Jalan jalan{perkiraan, akun::debetMenurutNomor(perkiraan), 0.0, 0.0, setelahBaca};
        // The lines without a date are one piece, whatever their number.
        while (!potong(jalan, tanpaTanggal_, {}, false)) {
        }
        ambilUjung(jalan, ujungTanpaTanggal_, {perkiraan});
        std::optional<QVariant> dari = nilai(tanggalAwal_, {perkiraan});
        while (dari) {
            bool satuTanggal = false;
            const std::optional<QVariant> ke = tanggalBerikut(perkiraan, *dari, satuTanggal);
            // Stopped at its bound, the piece from the same date is tried again, shorter.
            if (!ke) {
                if (potong(jalan, sampaiAkhir_, {*dari}, true))
                    return jalan.baris;
                continue;
            }
            if (!potong(jalan, rentang_, {*dari, *ke}, !satuTanggal))
                continue;
            ambilUjung(jalan, ujungSebelum_, {perkiraan, *ke});
            dari = ke;
        }
        return jalan.baris;
    }

    // Blocks of lines `tulisBlok` writes.
    int jumlahBlok() const { return idAkhir_ < idAwal_ ? 0 : int((idAkhir_ - idAwal_) / kBlok + 1); }

    // Writes the balances gathered for block `b` (0 .. jumlahBlok() - 1): lines by entry order.
    void tulisBlok(int b)
    {
        const qint64 dari = idAwal_ + qint64(b) * kBlok;
        tulisRentang(dari, dari + kBlok - 1);
    }

    // The lines gathered lie between these ids.
    qint64 idAwal() const { return idAwal_; }
    qint64 idAkhir() const { return idAkhir_; }
    // The blocks of `tulisBlok` written once the lines up to `id` are.
    int blokSampai(qint64 id) const
    {
        if (id >= idAkhir_)
            return jumlahBlok();
        return id < idAwal_ ? 0 : int((id - idAwal_ + 1) / kBlok);
    }

    // Writes the balances gathered for the lines `dari`..`ke`.
    void tulisRentang(qint64 dari, qint64 ke) { sql::jalankan(tulis_, {dari, ke}); }

    // Writes every block; `selesaiBlok` is told after each.
    void tulis(const std::function<void(int)>& selesaiBlok)
    {
        for (int b = 0; b < jumlahBlok(); ++b) {
            tulisBlok(b);
            if (selesaiBlok)
                selesaiBlok(b + 1);
        }
    }

private:
    static constexpr qint64 kBlok = 50000;

    // One account's reading so far: its running debit and credit sums after the last piece.
    struct Jalan {
        QString perkiraan;
        bool sisiDebet;
        double debet;
        double kredit;
        std::function<void()> setelahBaca;
        qint64 baris = 0;  // lines read so far
    };

    // The balances of the account's lines that `rentang` chooses, from the running sums of the
    // lines before them. Those sums come in as a first row, so each sum goes on line by line. A
    // line read again takes its newer balance: a piece stopped at its bound may have ended all
    // the same (the engine can report the stop after the last row), and a colleague may have
    // moved a line to an account read later.
    static QString perintah(const QString& rentang)
    {
        return QStringLiteral("INSERT OR REPLACE INTO temp.saldo_baris (ID, s, d, k) "
                              "SELECT ID, CASE WHEN ? THEN d - k ELSE k - d END, d, k FROM ("
                              "SELECT ID, TOTAL(debet) OVER urut AS d, TOTAL(kredit) OVER urut AS k FROM ("
                              "SELECT 0 AS awal, NULL AS ID, NULL AS tanggal, ? AS debet, ? AS kredit "
                              "UNION ALL SELECT 1, ID, tanggal, debet, kredit FROM djurnal "
                              "INDEXED BY ix_djurnal_perkiraan WHERE perkiraan = ? AND %1) "
                              "WINDOW urut AS (ORDER BY awal, tanggal, ID ROWS BETWEEN UNBOUNDED PRECEDING "
                              "AND CURRENT ROW)) WHERE ID IS NOT NULL")
            .arg(rentang);
    }

    // One statement of the reading. Outside a save it is stopped once it runs past its bound
    // (`bacaDalamBatas`): false then, none of its lines kept and the next piece smaller. A piece
    // that cannot be cut shorter (`bisaDipendekkan` false: one date, or the lines without one) or
    // is the least already is read whole the next time.
    bool potong(Jalan& jalan, QSqlQuery& q, const QVariantList& rentang, bool bisaDipendekkan)
    {
        baca_.mulai();
        const auto jalankan = [&] {
            sql::jalankan(q, QVariantList{jalan.sisiDebet, jalan.debet, jalan.kredit, jalan.perkiraan} + rentang);
        };
        bool selesai = true;
        if (bacaUtuh_)
            jalankan();
        else
            selesai = bacaDalamBatas(db_, jalankan);
        if (!selesai) {
            q.finish();
            bacaUtuh_ = baca_.terhenti() || !bisaDipendekkan;
        } else {
            bacaUtuh_ = false;
            const qint64 dibaca = q.numRowsAffected();
            baca_.selesai(dibaca);
            jalan.baris += dibaca;
            q.finish();
        }
        if (jalan.setelahBaca)
            jalan.setelahBaca();
        return selesai;
    }

    // The running sums after the last line the piece read; they stay when it read none.
    static void ambilUjung(Jalan& jalan, QSqlQuery& q, const QVariantList& nilaiUjung)
    {
        sql::jalankan(q, nilaiUjung);
        if (sql::lanjut(q)) {
            jalan.debet = q.value(0).toDouble();
            jalan.kredit = q.value(1).toDouble();
        }
        q.finish();
    }

    static std::optional<QVariant> nilai(QSqlQuery& q, const QVariantList& v)
    {
        sql::jalankan(q, v);
        std::optional<QVariant> hasil;
        if (sql::lanjut(q) && !q.value(0).isNull())
            hasil = q.value(0);
        q.finish();
        return hasil;
    }

    // Where the piece of dates from `dari` ends: the date about as many lines on as the next
    // statement reads, or the next date when that many lines share `dari` (`satuTanggal` then);
    // nullopt when the rest fits in one piece.
    std::optional<QVariant> tanggalBerikut(const QString& perkiraan, const QVariant& dari, bool& satuTanggal)
    {
        const std::optional<QVariant> ke = nilai(tanggalKe_, {perkiraan, dari, baca_.ukuran()});
        satuTanggal = ke && *ke == dari;
        if (!satuTanggal)
            return ke;
        return nilai(tanggalSesudah_, {perkiraan, dari});
    }

    QSqlDatabase db_;
    UkuranPotongan baca_;  // lines a statement reads
    bool bacaUtuh_ = false;  // the next statement runs to its end: the last was stopped and cannot be cut
    QSqlQuery tanpaTanggal_;
    QSqlQuery rentang_;
    QSqlQuery sampaiAkhir_;
    QSqlQuery ujungTanpaTanggal_;
    QSqlQuery ujungSebelum_;
    QSqlQuery tanggalAwal_;
    QSqlQuery tanggalKe_;
    QSqlQuery tanggalSesudah_;
    QSqlQuery tulis_;
    qint64 idAwal_ = 1;
    qint64 idAkhir_ = 0;
};

// Writes an account's totals; `saldo1` stays when the account's class is none of the six.
class PenulisTotal {
public:
    explicit PenulisTotal(const QSqlDatabase& db)
        : q_(sql::siapkan(db, QStringLiteral("UPDATE coa SET debet1 = ?, kredit1 = ?, saldo1 = COALESCE(?, saldo1) "
                                        "WHERE perkiraan = ?")))
    {
    }
    void operator()(const InfoAkun& akun, const Jumlah& j)
    {
        const QVariant saldo =
            akun::kelasDari(akun.grup) ? QVariant(akun::geserSaldo(akun.grup, j.debet, j.kredit)) : QVariant();
        // Rounded to the cent, as posting leaves every total.
        const QVariant saldoBulat = saldo.isNull() ? saldo : QVariant(angka::bulat2(saldo.toDouble()));
        sql::jalankan(q_, {angka::bulat2(j.debet), angka::bulat2(j.kredit), saldoBulat, akun.perkiraan});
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
    sql::lanjut(q);
    const double saldo = akun::geserSaldo(r.grup, q.value(0).toDouble(), q.value(1).toDouble()) + laba;
    const double kredit = akun::geserSaldo(r.grup, q.value(2).toDouble(), q.value(3).toDouble()) + laba +
                          q.value(4).toDouble();
    sql::jalankan(db, QStringLiteral("UPDATE coa SET saldo1 = ?, kredit1 = ? WHERE perkiraan = ?"),
                  {angka::bulat2(saldo), angka::bulat2(kredit), r.perkiraan});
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


// The first half of a full recompute: the running balance of every line, gathered account by
// account (the window told after each), ready to be written a block of lines at a time.
class SaldoTerkumpul {
public:
    // `baca`: the reading runs outside any save, and through it lets waiting saves in now and then
    // and the user stop it; nullptr inside a save.
    SaldoTerkumpul(const QSqlDatabase& db, const KemajuanSaldo& kemajuan, BacaBergiliran* baca,
                   qint64 barisPerBaca = barisPerBacaBergiliran)
        : kemajuan_(kemajuan), cache_(db), akun_(akunBerjurnal(db)), saldoBaris_(db, barisPerBaca),
          semua_(int(akun_.size()) + saldoBaris_.jumlahBlok() + 1)
    {
        const QHash<QString, InfoAkun> bagan = bacaBagan(db);
        std::function<void()> setelahBaca;
        if (baca)
            setelahBaca = [baca] { baca->setelahBaca(); };
        for (int i = 0; i < akun_.size(); ++i) {
            baris_.push_back(saldoBaris_.hitung(akun_[i], setelahBaca));
            lapor(kemajuan_, i + 1, semua_, akun_[i], bagan.value(akun::kunciPerkiraan(akun_[i])).deskripsi);
        }
    }

    // The accounts with lines, each with how many it had when read.
    const QStringList& akun() const { return akun_; }
    qint64 baris(int i) const { return baris_[i]; }

    int jumlahBlok() const { return saldoBaris_.jumlahBlok(); }
    void tulisBlok(int b) { saldoBaris_.tulisBlok(b); }
    void laporBlok(int b) const { lapor(kemajuan_, int(akun_.size()) + b + 1, semua_); }

    // The same in pieces of any size: the lines from `dari` on, `banyak` ids at most; returns the
    // last id written.
    qint64 idAwal() const { return saldoBaris_.idAwal(); }
    qint64 idAkhir() const { return saldoBaris_.idAkhir(); }
    qint64 tulisRentang(qint64 dari, qint64 banyak)
    {
        const qint64 ke = idAkhir() - dari < banyak ? idAkhir() : dari + banyak - 1;
        saldoBaris_.tulisRentang(dari, ke);
        return ke;
    }
    // Told once the lines up to `id` are written (the window counts blocks of lines).
    void laporSampai(qint64 id) const
    {
        lapor(kemajuan_, int(akun_.size()) + saldoBaris_.blokSampai(id), semua_);
    }
    void laporSelesai() const { lapor(kemajuan_, semua_, semua_); }

private:
    KemajuanSaldo kemajuan_;
    CacheBesar cache_;
    QStringList akun_;
    QVector<qint64> baris_;
    SaldoBaris saldoBaris_;
    int semua_;
};

// The lines of the first save of a recompute's writing, and the most of one.
constexpr qint64 kBarisTulisAwal = 2000;
constexpr qint64 kBarisTulisPaling = 400000;
// The lines whose sums the first save of the totals writes, and the most of one.
constexpr qint64 kBarisTotalAwal = 100000;
constexpr qint64 kBarisTotalPaling = 4000000;

// Whether an account's totals can be written apart from the others: an account of the chart
// other than the current-year-profit account, whose totals hang on every profit and loss line.
bool totalSendiri(const QHash<QString, InfoAkun>& bagan, const std::optional<InfoAkun>& laba, const QString& perkiraan)
{
    const QString kunci = akun::kunciPerkiraan(perkiraan);
    return bagan.contains(kunci) && !(laba && akun::kunciPerkiraan(laba->perkiraan) == kunci);
}

// The accounts whose totals a save of their own wrote from their lines, by
// `akun::kunciPerkiraan`, each with its group then: others' postings keep those totals right
// after.
using TotalTertulis = QHash<QString, QString>;

// The totals of those of `akun` that `totalSendiri` allows, each from its own lines as they stand
// now.
TotalTertulis tulisTotalSendiri(const QSqlDatabase& db, const QStringList& akun)
{
    const QHash<QString, InfoAkun> bagan = bacaBagan(db);
    const std::optional<InfoAkun> laba = akunLaba(db);
    PenjumlahAkun jumlahAkun(db);
    PenulisTotal tulis(db);
    TotalTertulis ditulis;
    for (const QString& p : akun) {
        if (!totalSendiri(bagan, laba, p))
            continue;
        const InfoAkun& a = bagan[akun::kunciPerkiraan(p)];
        tulis(a, jumlahAkun(p));
        ditulis.insert(akun::kunciPerkiraan(p), a.grup);
    }
    return ditulis;
}

// Every account's stored debit and credit totals, by `akun::kunciPerkiraan`.
QHash<QString, Jumlah> totalTersimpan(const QSqlDatabase& db)
{
    QHash<QString, Jumlah> hasil;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT perkiraan, debet1, kredit1 FROM coa"));
    while (sql::lanjut(q))
        hasil.insert(akun::kunciPerkiraan(q.value(0).toString()), {q.value(1).toDouble(), q.value(2).toDouble(), 0});
    return hasil;
}

// The last profit and loss line stored (0: none), found from the end of the journal: the newest
// lines are nearly always sales and costs, so it reads few lines, where the accounts' own
// indexes would read every one of their lines.
qint64 idBarisLabaRugiTerakhir(const QSqlDatabase& db)
{
    return sql::satuNilai(db, QStringLiteral("SELECT j.ID FROM djurnal j CROSS JOIN coa c ON c.perkiraan = j.perkiraan "
                                             "WHERE c.grup IN (%1) ORDER BY j.ID DESC LIMIT 1")
                                  .arg(daftarKelas(true)))
        .value_or(QVariant(0))
        .toLongLong();
}

// The running totals of every account from the lines as they stand now: every account without
// lines zero, then the sums of those with lines, then the current-year-profit account. Those in
// `sudah` were written from their lines earlier by `tulisTotalSendiri` and are left as others'
// postings kept them, unless their group has changed since; the profit counts theirs from those
// stored totals, so that no save sums every profit and loss line at one moment. A line on an
// account the chart no longer holds moves nothing, as it could not be posted. One pass of sums on
// the index by account.
void tulisSemuaTotal(const QSqlDatabase& db, const TotalTertulis& sudah = {})
{
    const QStringList akun = akunBerjurnal(db);
    const QHash<QString, InfoAkun> bagan = bacaBagan(db);
    sql::jalankan(db, QStringLiteral("UPDATE coa SET debet1 = 0, kredit1 = 0, "
                                     "saldo1 = CASE WHEN grup IN (%1) THEN 0 ELSE saldo1 END "
                                     "WHERE NOT EXISTS (SELECT 1 FROM djurnal j WHERE j.perkiraan = coa.perkiraan)")
                          .arg(daftarKelas(false)));
    const QHash<QString, Jumlah> tersimpan = sudah.isEmpty() ? QHash<QString, Jumlah>() : totalTersimpan(db);
    PenjumlahAkun jumlahAkun(db);
    PenulisTotal tulis(db);
    double laba = 0.0;
    qint64 idAkhirLaba = 0;
    bool adaLabaRugi = false;
    bool labaDariTersimpan = false;
    for (const QString& p : akun) {
        const auto it = bagan.constFind(akun::kunciPerkiraan(p));
        if (it == bagan.constEnd())
            continue;
        const bool labaRugi = akun::labaRugi(it->grup);
        Jumlah j;
        const auto ditulis = sudah.constFind(akun::kunciPerkiraan(p));
        if (ditulis != sudah.constEnd() && *ditulis == it->grup) {
            if (!labaRugi)
                continue;
            j = tersimpan.value(akun::kunciPerkiraan(p));
            labaDariTersimpan = true;
        } else {
            j = jumlahAkun(p);
            tulis(*it, j);
        }
        if (labaRugi) {
            adaLabaRugi = true;
            laba += j.kredit - j.debet;
            idAkhirLaba = std::max(idAkhirLaba, j.idAkhir);
        }
    }
    if (adaLabaRugi) {
        const std::optional<InfoAkun> r = akunLaba(db);
        if (!r)
            throw GalatData(pesanLinkLabaRugi());
        if (labaDariTersimpan)
            idAkhirLaba = std::max(idAkhirLaba, idBarisLabaRugiTerakhir(db));
        tulisLaba(db, *r, laba, idAkhirLaba);
    }
}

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
    while (sql::lanjut(q)) {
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
    QSqlQuery jumlah = sql::siapkan(db, QStringLiteral("SELECT TOTAL(debet), TOTAL(kredit) FROM djurnal "
                                                  "WHERE perkiraan = ? AND tanggal < ?"));
    lapor(kemajuan, 0, int(hasil.size()));
    for (int i = 0; i < hasil.size(); ++i) {
        SaldoAkun& a = hasil[i];
        sql::jalankan(jumlah, {a.perkiraan, batas});
        sql::lanjut(jumlah);
        a.saldo = akun::geserSaldo(a.grup, jumlah.value(0).toDouble(), jumlah.value(1).toDouble());
        jumlah.finish();
        lapor(kemajuan, i + 1, int(hasil.size()), a.perkiraan, a.deskripsi);
    }
    return hasil;
}

bool hitung_ulang_total(Simpanan& simpanan, int hakJendela, const KemajuanSaldo& kemajuan)
{
    simpanan.periksaHak({hakJendela});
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
    QSqlQuery tulis =
        sql::siapkan(db, QStringLiteral("UPDATE coa SET debet1 = ?, kredit1 = ?, saldo1 = ? WHERE perkiraan = ?"));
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
        sql::jalankan(tulis, {j.debet, j.kredit, saldo, p});
        lapor(kemajuan, i + 1, semua, p, bagan.value(akun::kunciPerkiraan(p)).deskripsi);
    }
    sql::jalankan(tulis, {biaya, pendapatan, pendapatan - biaya, laba->perkiraan});
    lapor(kemajuan, semua, semua, laba->perkiraan, laba->deskripsi);
    return true;
}

void hitungUlangPenuh(Simpanan& simpanan, const KemajuanSaldo& kemajuan)
{
    lapor(kemajuan, 0, 0);
    SaldoTerkumpul saldo(simpanan.db(), kemajuan, nullptr);
    for (int b = 0; b < saldo.jumlahBlok(); ++b) {
        saldo.tulisBlok(b);
        saldo.laporBlok(b);
    }
    tulisSemuaTotal(simpanan.db());
    saldo.laporSelesai();
}

void hitungUlangPenuhBertahap(const QSqlDatabase& db, const QString& userId, const KemajuanSaldo& kemajuan,
                              const Berhenti& berhenti, qint64 barisPerBaca)
{
    lapor(kemajuan, 0, 0);
    // Each read of the gathering is one statement of a piece of an account's lines, so it holds
    // the file only briefly; a stop while reading leaves the file as it was. The window hears of
    // each piece of writing once it is committed.
    BacaBergiliran baca(berhenti);
    SaldoTerkumpul saldo(db, kemajuan, &baca, barisPerBaca);
    SimpananBergiliran giliran(db, userId, berhenti);
    // Each save writes a range of lines sized by how long the last one held the lock.
    UkuranPotongan ukuran(kBarisTulisAwal, kBarisTulisPaling);
    for (qint64 dari = saldo.idAwal(); dari <= saldo.idAkhir();) {
        qint64 ke = dari;
        giliran.potongDalamBatas(ukuran, [&](Simpanan& s, qint64 banyak) {
            giliran.periksaHak(s, {hak::saldoPerkiraan});
            ke = saldo.tulisRentang(dari, banyak);
            return ke - dari + 1;
        });
        saldo.laporSampai(ke);
        dari = ke + 1;
    }
    // The totals of the accounts a few at a time, as many lines as a save sums in its aim (one
    // account's lines are summed at one moment, however many); then the current-year-profit
    // account in the last save, its profit from the totals the others' saves wrote.
    const QHash<QString, InfoAkun> bagan = bacaBagan(db);
    const std::optional<InfoAkun> laba = akunLaba(db);
    QStringList sendiri;
    QVector<qint64> barisSendiri;
    for (int i = 0; i < saldo.akun().size(); ++i) {
        if (totalSendiri(bagan, laba, saldo.akun()[i])) {
            sendiri << saldo.akun()[i];
            barisSendiri << saldo.baris(i);
        }
    }
    TotalTertulis sudah;
    UkuranPotongan ukuranTotal(kBarisTotalAwal, kBarisTotalPaling);
    for (qsizetype i = 0; i < sendiri.size();) {
        // At least one account a save, however many lines it has.
        qsizetype j = i + 1;
        qint64 baris = barisSendiri[i];
        while (j < sendiri.size() && baris + barisSendiri[j] <= ukuranTotal.ukuran())
            baris += barisSendiri[j++];
        TotalTertulis tertulis;
        giliran.potongDalamBatas(ukuranTotal, [&](Simpanan& s, qint64 paling) {
            giliran.periksaHak(s, {hak::saldoPerkiraan});
            // Tried again smaller after a stop: fewer accounts, at least one.
            while (j > i + 1 && baris > paling)
                baris -= barisSendiri[--j];
            tertulis = tulisTotalSendiri(db, sendiri.mid(i, j - i));
            return baris;
        });
        sudah.insert(tertulis);
        i = j;
    }
    giliran.potong([&](Simpanan& s) {
        giliran.periksaHak(s, {hak::saldoPerkiraan});
        tulisSemuaTotal(db, sudah);
    });
    saldo.laporSelesai();
}

void hitung_ulang_perkiraan(Simpanan& simpanan, int hakJendela, const QString& perkiraan,
                            const KemajuanSaldo& kemajuan)
{
    simpanan.periksaHak({hakJendela});
    const QSqlDatabase& db = simpanan.db();
    const std::optional<InfoAkun> a = bacaAkun(db, perkiraan);
    if (!a)
        throw GalatData(QStringLiteral("Nomor perkiraan \"%1\" tidak ada di daftar perkiraan !").arg(perkiraan));
    lapor(kemajuan, 0, 3, a->perkiraan, a->deskripsi);
    {
        SaldoBaris saldoBaris(db);
        saldoBaris.hitung(a->perkiraan);
        saldoBaris.tulis({});
    }
    lapor(kemajuan, 1, 3, a->perkiraan, a->deskripsi);
    PenjumlahAkun jumlahAkun(db);
    PenulisTotal tulis(db);
    tulis(*a, jumlahAkun(a->perkiraan));
    lapor(kemajuan, 2, 3, a->perkiraan, a->deskripsi);

    // The current-year-profit account also carries the profit, as the full recompute gives it.
    const std::optional<InfoAkun> r = akunLaba(db);
    if (r && akun::kunciPerkiraan(r->perkiraan) == akun::kunciPerkiraan(a->perkiraan)) {
        QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT TOTAL(j.kredit) - TOTAL(j.debet), MAX(j.ID) "
                                                       "FROM djurnal j JOIN coa c ON c.perkiraan = j.perkiraan "
                                                       "WHERE c.grup IN (%1)")
                                            .arg(daftarKelas(true)));
        if (sql::lanjut(q) && !q.value(1).isNull())
            tulisLaba(db, *r, q.value(0).toDouble(), q.value(1).toLongLong());
    }
    lapor(kemajuan, 3, 3, a->perkiraan, a->deskripsi);
}

}  // namespace selvantar::ledger
