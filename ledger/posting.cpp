/*
 * Moves the running totals in `coa` for each journal line and stores the journal's header and
 * lines. `tulisJurnal` and `tulisBaris` check accounts and amounts first, then pass the lines to
 * `tulisSemua`, which posts and inserts them one by one. The checks fill `grup_` and `induk_`, and
 * posting reads classes from `grup_` without another query. The statements in `Siap` are shared by
 * all lines of one `Pembukuan`, which must live inside a single save.
 */
#include "ledger/posting.h"

#include <QVariantList>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/perintah.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/akun.h"

namespace selvantar::ledger {
namespace {

QStringList akunDari(const QList<BarisJurnal>& baris)
{
    QStringList hasil;
    for (const BarisJurnal& b : baris)
        hasil << b.perkiraan;
    return hasil;
}

// Every amount of the lines within the ceiling, before anything is written.
void periksaJumlah(const QList<BarisJurnal>& baris)
{
    for (const BarisJurnal& b : baris)
        angka::periksaBatas({b.debet, b.kredit});
}

// Account numbers per look-up; well under the engine's limit of bound values.
constexpr qsizetype kPerCari = 400;

}  // namespace

// Bound values go in by position, so a changed column order here must be matched in
// `posting_baris`, `tulisJurnal` and `tulisSemua`. `laba` binds the same amount twice: with
// `saldo1` at 500 and a shift of 100, both columns become 600, whatever `kredit1` held.
struct Pembukuan::Siap {
    explicit Siap(const QSqlDatabase& db)
        // Every total is rounded to the cent after each move, as the recomputes leave them: a
        // large amount posted and taken back then leaves the total it found, not one off by the
        // doubles' rounding.
        : akun(db, QStringLiteral("UPDATE coa SET debet1 = round(debet1 + ?, 2), kredit1 = round(kredit1 + ?, 2), "
                                  "saldo1 = round(saldo1 + ?, 2) WHERE perkiraan = ?")),
          // The right-hand sides read the old row, so kredit1 gets the new saldo1.
          laba(db, QStringLiteral("UPDATE coa SET saldo1 = round(saldo1 + ?, 2), kredit1 = round(saldo1 + ?, 2) "
                                  "WHERE perkiraan = ?")),
          baris(db, QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?)")),
          kepala(db, QStringLiteral("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, Status) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)"))
    {
    }
    sql::Perintah akun;
    sql::Perintah laba;
    sql::Perintah baris;
    sql::Perintah kepala;
};

// Credits of 100 and 50 on one account become a single line of 150. The first call's description
// stays and later ones are dropped.
void BarisPerAkun::tambah(const QString& perkiraan, const QString& deskripsi, double debet, double kredit)
{
    const auto ada = indeks_.constFind(akun::kunciPerkiraan(perkiraan));
    if (ada != indeks_.constEnd()) {
        baris_[*ada].debet += debet;
        baris_[*ada].kredit += kredit;
        return;
    }
    // The size before the append is the index the new line is about to take, so this must stay
    // ahead of `append`.
    indeks_.insert(akun::kunciPerkiraan(perkiraan), baris_.size());
    baris_.append({perkiraan, deskripsi, debet, kredit});
}

QString pesanLinkLabaRugi() { return QStringLiteral("Ada masalah pada setup RUGI LABA !"); }

// An empty level is not "D", so such an account counts as a heading account.
bool tingkatDetail(const QString& tingkat) { return tingkat.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0; }

QString pesanPerkiraanInduk(const QString& perkiraan, const QString& nama)
{
    return QStringLiteral("Perkiraan %1 %2 adalah perkiraan induk: jurnal hanya dapat diisi pada perkiraan detail !")
        .arg(perkiraan.trimmed(), nama);
}

// Only a reference is kept, so `simpanan` must outlive this object.
Pembukuan::Pembukuan(Simpanan& simpanan) : simpanan_(simpanan) {}

// Defined here because `unique_ptr` needs the complete `Siap` to delete it, and the header only
// declares that type.
Pembukuan::~Pembukuan() = default;

// Looks up only the accounts not cached yet, then walks the whole list again, so an account that
// the query did not return is found by its absence from `grup_`.
void Pembukuan::periksa(const QStringList& perkiraan)
{
    QStringList belum;
    for (const QString& p : perkiraan) {
        if (!grup_.contains(akun::kunciPerkiraan(p)) && !belum.contains(p, Qt::CaseInsensitive))
            belum << p;
    }
    // 900 uncached accounts are read as 400, 400 and 100; when all are cached no query runs.
    for (qsizetype awal = 0; awal < belum.size(); awal += kPerCari) {
        const QStringList bagian = belum.mid(awal, kPerCari);
        QStringList tanda;
        QVariantList nilai;
        for (const QString& p : bagian) {
            tanda << QStringLiteral("?");
            nilai << p;
        }
        // Only the number of "?" is built here; the numbers themselves are bound.
        sql::Perintah cari(simpanan_.db(),
                           QStringLiteral("SELECT perkiraan, grup, tingkat, deskripsi FROM coa WHERE perkiraan IN (%1)")
                               .arg(tanda.join(QLatin1Char(','))));
        QSqlQuery& q = cari.jalankan(nilai);
        while (sql::lanjut(q)) {
            const QString kunci = akun::kunciPerkiraan(q.value(0).toString());
            grup_.insert(kunci, q.value(1).toString());
            // A heading account is entered in both maps, so `periksa` accepts it and only
            // `periksaDetail` refuses it. Lines already stored on one can therefore still be taken
            // back with `balikBaris`.
            if (!tingkatDetail(q.value(2).toString()))
                induk_.insert(kunci, q.value(3).toString());
        }
    }
    bool adaLabaRugi = false;
    for (const QString& p : perkiraan) {
        const auto it = grup_.constFind(akun::kunciPerkiraan(p));
        if (it == grup_.constEnd())
            throw GalatData(QStringLiteral("Nomor perkiraan \"%1\" tidak ada di daftar perkiraan !").arg(p));
        adaLabaRugi = adaLabaRugi || akun::labaRugi(*it);
    }
    // Called for its exception: a missing link must stop the journal before the first write. The
    // number found is cached for the postings.
    if (adaLabaRugi)
        akunLaba();
}

void Pembukuan::periksaDetail(const QStringList& perkiraan)
{
    // Must come first, as it fills `induk_`.
    periksa(perkiraan);
    for (const QString& p : perkiraan) {
        const auto it = induk_.constFind(akun::kunciPerkiraan(p));
        if (it != induk_.constEnd())
            throw GalatData(pesanPerkiraanInduk(p, *it));
    }
}

// Prepared on first use, so an object used only for checks prepares none of the four.
Pembukuan::Siap& Pembukuan::siap()
{
    if (!siap_)
        siap_ = std::make_unique<Siap>(simpanan_.db());
    return *siap_;
}

QString Pembukuan::grupDari(const QString& perkiraan)
{
    auto it = grup_.constFind(akun::kunciPerkiraan(perkiraan));
    if (it == grup_.constEnd()) {
        periksa({perkiraan});
        // `periksa` has either cached the account or thrown, so this second look-up finds it and
        // the dereference below is valid.
        it = grup_.constFind(akun::kunciPerkiraan(perkiraan));
    }
    return *it;
}

QString Pembukuan::akunLaba()
{
    if (!akunLaba_) {
        // The first link row of the role, as stored; it must name an existing account.
        const auto nomor = sql::satuNilai(simpanan_.db(),
                                          QStringLiteral("SELECT c.perkiraan FROM penghubung p "
                                                         "LEFT JOIN coa c ON c.perkiraan = p.perkiraan "
                                                         "WHERE p.kode = 'rl' ORDER BY p.rowid LIMIT 1"));
        // The LEFT JOIN gives NULL when the first link names an account absent from `coa`. An
        // inner join would skip to the next link row instead of failing.
        if (!nomor || nomor->isNull())
            throw GalatData(pesanLinkLabaRugi());
        akunLaba_ = nomor->toString();
    }
    return *akunLaba_;
}

// Class and profit account are resolved before the first UPDATE, so a missing one throws with no
// total moved. A credit of 1000 on a revenue account moves the profit account by +1000; a debit of
// 300 on an expense account moves it by -300.
void Pembukuan::posting_baris(const QString& perkiraan, double debet, double kredit)
{
    const QString grup = grupDari(perkiraan);
    const bool labaRugi = akun::labaRugi(grup);
    const QString laba = labaRugi ? akunLaba() : QString();
    siap().akun.jalankan({debet, kredit, akun::geserSaldo(grup, debet, kredit), perkiraan});
    if (labaRugi)
        siap().laba.jalankan({kredit - debet, kredit - debet, laba});
}

void Pembukuan::balikBaris(const QString& perkiraan, double debet, double kredit)
{
    // Both sides go back, so a line that carries a debit and a credit is undone whole.
    posting_baris(perkiraan, -debet, -kredit);
}

// Raising a debit from 100 to 250 posts 150. Only totals move; the `djurnal` row is left to the
// caller. A line that changes account needs `balikBaris` on the old one and `posting_baris` on the
// new.
void Pembukuan::ubahBaris(const QString& perkiraan, double debet0, double kredit0, double debet1, double kredit1)
{
    posting_baris(perkiraan, debet1 - debet0, kredit1 - kredit0);
}

QString Pembukuan::tulisJurnal(const Jurnal& jurnal)
{
    // All checks run before a number is taken, so a refused journal does not use one up.
    periksaDetail(akunDari(jurnal.baris));
    angka::periksaBatas({jurnal.jumlah});
    periksaJumlah(jurnal.baris);

    QString nomor = jurnal.nomor;
    // With `SudahDiambil` the given number is stored unchanged. Otherwise the counter's answer
    // replaces it, so callers must use the returned number, not `jurnal.nomor`.
    if (jurnal.penomoran == Jurnal::Penomoran::DariPenghitung) {
        if (jurnal.nomor.isEmpty()) {
            // One date for the whole save: reading the clock costs more than the rest of a header.
            if (!hariIni_.isValid())
                hariIni_ = jam::hariIni();
            nomor = simpanan_.ambilNomor(QStringLiteral("GL"), hariIni_);
        } else {
            nomor = simpanan_.ambilNomor(jurnal.nomor);
        }
    }
    // `jumlah` is stored as given and is not compared with the sum of the lines here.
    siap().kepala.jalankan({nomor, sql::teksTanggal(jurnal.tanggal), sql::teksIsi(jurnal.noRef),
                            sql::teksIsi(jurnal.keterangan), jurnal.jumlah, sql::teksIsi(jurnal.kode),
                            sql::teksIsi(jurnal.status)});
    tulisSemua(nomor, jurnal.tanggal, jurnal.baris);
    return nomor;
}

// The header is not looked up, so the caller must know that `nomor` has one.
void Pembukuan::tulisBaris(const QString& nomor, const QDate& tanggal, const QList<BarisJurnal>& baris)
{
    periksaDetail(akunDari(baris));
    periksaJumlah(baris);
    tulisSemua(nomor, tanggal, baris);
}

void Pembukuan::tulisSemua(const QString& nomor, const QDate& tanggal, const QList<BarisJurnal>& baris)
{
    // The save will not commit the journal unbalanced.
    simpanan_.catatJurnal(nomor);
    const QString hari = sql::teksTanggal(tanggal);
    // A throw on the third line leaves two already posted and inserted, so the caller must then
    // abandon the save.
    for (const BarisJurnal& b : baris) {
        posting_baris(b.perkiraan, b.debet, b.kredit);
        siap().baris.jalankan(
            {nomor, hari, b.perkiraan, sql::teksIsi(b.deskripsi), b.debet, b.kredit, sql::teksIsi(b.valid)});
    }
}

QString tulisJurnal(Simpanan& simpanan, const Jurnal& jurnal) { return Pembukuan(simpanan).tulisJurnal(jurnal); }

// Each call starts with empty caches and prepares its statements again; for many lines keep one
// `Pembukuan`.
void posting_baris(Simpanan& simpanan, const QString& perkiraan, double debet, double kredit)
{
    Pembukuan(simpanan).posting_baris(perkiraan, debet, kredit);
}

}  // namespace selvantar::ledger
