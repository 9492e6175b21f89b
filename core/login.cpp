#include "core/login.h"

#include <algorithm>

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QSqlQuery>

#include "core/galat.h"
#include "core/jam.h"
#include "core/pengaturan.h"
#include "core/sandi.h"
#include "core/sql.h"

namespace selvantar::login {
namespace {

const QString& formatWaktu()
{
    static const QString f = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
    return f;
}

// Refused tries in a row at one name and the moment of the last one.
struct Catatan {
    int kali = 0;
    QDateTime terakhir;
};

// The tries at names the file holds no row for, and at any name while the file cannot be
// written: kept for the run of this program, per file and name.
struct CatatanProgram {
    QMutex kunci;
    QHash<QString, Catatan> menurutNama;
};

CatatanProgram& catatanProgram()
{
    static CatatanProgram c;
    return c;
}

QString kunciProgram(const QSqlDatabase& db, const QString& nama)
{
    return db.databaseName() + QLatin1Char('\n') + nama.toCaseFolded();
}

Catatan bacaProgram(const QSqlDatabase& db, const QString& nama)
{
    CatatanProgram& c = catatanProgram();
    const QMutexLocker tahan(&c.kunci);
    return c.menurutNama.value(kunciProgram(db, nama));
}

void ubahProgram(const QSqlDatabase& db, const QString& nama, bool salah)
{
    CatatanProgram& c = catatanProgram();
    const QMutexLocker tahan(&c.kunci);
    const QString kunci = kunciProgram(db, nama);
    if (!salah) {
        c.menurutNama.remove(kunci);
        return;
    }
    Catatan& catatan = c.menurutNama[kunci];
    ++catatan.kali;
    catatan.terakhir = jam::sekarang();
}

// The name's row in the file, whatever its group (names are unique across both).
const QString& cariBaris()
{
    static const QString q =
        QStringLiteral("(SELECT rowid FROM user1 WHERE \"User\" = ? ORDER BY rowid LIMIT 1)");
    return q;
}

Catatan bacaFile(const QSqlDatabase& db, const QString& nama)
{
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT salah_sandi, salah_terakhir FROM user1 WHERE rowid = %1").arg(cariBaris()), {nama});
    if (!q.next())
        return {};
    return {q.value(0).toInt(), QDateTime::fromString(q.value(1).toString(), formatWaktu())};
}

// A refusal counted, or the count cleared after a success, where the name's row keeps it; in this
// program otherwise. A success with nothing counted writes nothing, so a file that cannot be
// written still lets its users in.
void catat(const QSqlDatabase& db, const QString& nama, bool salah)
{
    bool diFile = false;
    try {
        if (salah) {
            // Counted in the file as it is now: a second program's refusals add to it.
            diFile = sql::jumlahBerubah(db,
                                        QStringLiteral("UPDATE user1 SET salah_sandi = MIN(salah_sandi, 999) + 1, "
                                                       "salah_terakhir = ? WHERE rowid = %1")
                                            .arg(cariBaris()),
                                        {jam::sekarang().toString(formatWaktu()), nama}) > 0;
        } else if (bacaFile(db, nama).kali != 0) {
            sql::jalankan(db,
                          QStringLiteral("UPDATE user1 SET salah_sandi = 0, salah_terakhir = '' "
                                         "WHERE rowid = %1")
                              .arg(cariBaris()),
                          {nama});
        }
    } catch (const Galat&) {
        diFile = false;
    }
    if (!diFile || !salah)
        ubahProgram(db, nama, salah);
}

std::chrono::milliseconds sisaDari(const Catatan& c)
{
    if (c.kali <= 0 || !c.terakhir.isValid())
        return std::chrono::milliseconds(0);
    const std::chrono::milliseconds jeda = jedaSetelahSalah(c.kali);
    const qint64 lewat = c.terakhir.msecsTo(jam::sekarang());
    return std::chrono::milliseconds(std::clamp<qint64>(jeda.count() - lewat, 0, jeda.count()));
}

bool cocok(const QString& kelompok, const QString& sandiTeks, const QString& tersimpan)
{
    if (kelompok == QLatin1String("r"))
        return sandi::UnmixChars(tersimpan) == sandiTeks;
    return sandi::cocokPengguna(sandiTeks, tersimpan);
}

Pemeriksaan cocokkan(const QSqlDatabase& db, const QString& nama, const QString& sandiTeks, Lingkup lingkup)
{
    // A name with a quote is never a registered name.
    QSqlQuery q;
    bool ada = false;
    if (!nama.contains(QLatin1Char('\''))) {
        const QString saring = lingkup == Lingkup::Akuntansi ? QStringLiteral("kelompok = 'a' COLLATE NOCASE AND ")
                                                             : QString();
        q = sql::jalankan(db,
                          QStringLiteral("SELECT user_id, \"Password\", Flag, kelompok, rowid FROM user1 "
                                         "WHERE %1\"User\" = ? ORDER BY rowid LIMIT 1")
                              .arg(saring),
                          {nama});
        ada = q.next();
    }
    if (!ada) {
        // The same check against a hash of no one's password.
        static const QString hashTiruan = sandi::hashPengguna(QStringLiteral("tidak ada"));
        sandi::cocokPengguna(sandiTeks, hashTiruan);
        return {Hasil::TidakTerdaftar};
    }
    const QString kelompok = q.value(3).toString().toLower();
    const QString tersimpan = q.value(1).toString();
    if (!cocok(kelompok, sandiTeks, tersimpan))
        return {Hasil::SandiSalah};
    return {Hasil::Berhasil, q.value(0).toString(), q.value(2).toString(), kelompok, tersimpan,
            q.value(4).toLongLong()};
}

}  // namespace

QString teksDitolak() { return QStringLiteral("User atau Password salah ! "); }

Pemeriksaan periksa(const QSqlDatabase& db, const QString& namaDiketik, const QString& sandiDiketik, Lingkup lingkup)
{
    if (namaDiketik.isEmpty() || sandiDiketik.isEmpty())
        return {Hasil::Kosong};
    const QString nama = namaDiketik.trimmed();
    const Pemeriksaan hasil = cocokkan(db, nama, sandiDiketik.trimmed(), lingkup);
    catat(db, nama, hasil.hasil != Hasil::Berhasil);
    return hasil;
}

std::chrono::milliseconds jedaSetelahSalah(int kaliSalah)
{
    constexpr int detikTerlama = 5;
    return std::chrono::seconds(std::clamp(kaliSalah, 1, detikTerlama));
}

std::chrono::milliseconds sisaJeda(const QSqlDatabase& db, const QString& namaDiketik)
{
    const QString nama = namaDiketik.trimmed();
    std::chrono::milliseconds diFile(0);
    try {
        diFile = sisaDari(bacaFile(db, nama));
    } catch (const Galat&) {
    }
    return std::max(diFile, sisaDari(bacaProgram(db, nama)));
}

bool setupBelumSelesai(const QSqlDatabase& db)
{
    const auto status = sql::satuNilai(
        db, QStringLiteral("SELECT Status FROM ceksetup WHERE nama = 'setup' ORDER BY rowid LIMIT 1"));
    return status && status->toString() == QLatin1String("b");
}

bool modeKasir(const QSqlDatabase& db) { return pengaturan::aktif(db, QStringLiteral("retail")); }

}  // namespace selvantar::login
