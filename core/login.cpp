#include "core/login.h"

#include <algorithm>

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QSqlQuery>

#include "core/database.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/pengaturan.h"
#include "core/sandi.h"
#include "core/sql.h"

namespace selvantar::login {
namespace {

// The moment of a try as the file keeps it: UTC, so that programs in other time zones (Indonesia
// has three) read the same pause.
QString teksWaktu(const QDateTime& t) { return t.toUTC().toString(Qt::ISODateWithMs); }

QDateTime bacaWaktu(const QString& teks) { return QDateTime::fromString(teks, Qt::ISODateWithMs); }

// Tries at one name in a row and the moment the last one started.
struct Catatan {
    int kali = 0;
    QDateTime terakhir;
    QString teks;  // the moment as the file holds it, for a write over exactly what was read
};

// The tries at any name while the file cannot be written (read-only, or busy with a colleague's
// save past the short wait below): kept for the run of this program, per file and name.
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

// Whose count of tries a pause is read from: the file's, or this program's own.
enum class Pencatat { File, Program };

std::chrono::milliseconds sisaDari(const QSqlDatabase& db, const QString& nama, Pencatat pencatat, const Catatan& c);

// A try at the name starts in this program's own count, unless that count's pause still runs.
bool ambilGiliranProgram(const QSqlDatabase& db, const QString& nama)
{
    CatatanProgram& c = catatanProgram();
    const QMutexLocker tahan(&c.kunci);
    Catatan& catatan = c.menurutNama[kunciProgram(db, nama)];
    if (sisaDari(db, nama, Pencatat::Program, catatan).count() > 0)
        return false;
    ++catatan.kali;
    catatan.terakhir = jam::sekarang();
    return true;
}

void hapusProgram(const QSqlDatabase& db, const QString& nama)
{
    CatatanProgram& c = catatanProgram();
    const QMutexLocker tahan(&c.kunci);
    c.menurutNama.remove(kunciProgram(db, nama));
}

Catatan bacaFile(const QSqlDatabase& db, const QString& nama)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT kali, terakhir FROM login_salah WHERE nama = ?"), {nama});
    if (!sql::lanjut(q))
        return {};
    return {q.value(0).toInt(), bacaWaktu(q.value(1).toString()), q.value(1).toString()};
}

// Counting a try waits for a colleague's save a moment only, not the whole wait meant for saves:
// when the file stays busy the try is counted in this program instead, and the user is not held.
constexpr int tungguCatat = 300;

// Sets the connection's wait for other programs for the life of this object, then gives the old
// one back.
class TungguSingkat {
public:
    explicit TungguSingkat(const QSqlDatabase& db) : db_(db)
    {
        const auto lama = sql::satuNilai(db_, QStringLiteral("PRAGMA busy_timeout"));
        lama_ = lama ? lama->toInt() : database::tungguBawaan;
        sql::jalankan(db_, QStringLiteral("PRAGMA busy_timeout = %1").arg(tungguCatat));
    }
    ~TungguSingkat()
    {
        try {
            sql::jalankan(db_, QStringLiteral("PRAGMA busy_timeout = %1").arg(lama_));
        } catch (const Galat&) {
        }
    }
    TungguSingkat(const TungguSingkat&) = delete;
    TungguSingkat& operator=(const TungguSingkat&) = delete;

private:
    const QSqlDatabase& db_;
    int lama_ = database::tungguBawaan;
};

enum class Giliran { Diambil, DipakaiLain };

// Claims the next try at a name before its password is checked: the count is raised and the
// moment stamped in one write, and only over the count and moment just read with the pause over.
// Two programs pressing "OK" at once thus get one check between them; the other waits the pause
// the first one started (or, after the right password, none). Every name is counted alike, known
// or not, so neither the answer nor the pause tells which names exist. A file that cannot take the
// write counts the try in this program.
Giliran ambilGiliran(const QSqlDatabase& db, const QString& nama)
{
    try {
        const TungguSingkat tunggu(db);
        const Catatan ada = bacaFile(db, nama);
        if (sisaDari(db, nama, Pencatat::File, ada).count() > 0)
            return Giliran::DipakaiLain;
        const int berubah = sql::jumlahBerubah(
            db,
            QStringLiteral("INSERT INTO login_salah (nama, kali, terakhir) VALUES (?, 1, ?) "
                           "ON CONFLICT (nama) DO UPDATE SET kali = MIN(kali, 999) + 1, terakhir = excluded.terakhir "
                           "WHERE kali = ? AND terakhir = ?"),
            {nama, teksWaktu(jam::sekarang()), ada.kali, ada.teks});
        return berubah > 0 ? Giliran::Diambil : Giliran::DipakaiLain;
    } catch (const Galat&) {
        return ambilGiliranProgram(db, nama) ? Giliran::Diambil : Giliran::DipakaiLain;
    }
}

// The right password ends the name's tries; rows of names tried and left alone for a day go too,
// so that names typed at random do not pile up in the file.
void akhiriGiliran(const QSqlDatabase& db, const QString& nama)
{
    hapusProgram(db, nama);
    try {
        const TungguSingkat tunggu(db);
        sql::jalankan(db, QStringLiteral("DELETE FROM login_salah WHERE nama = ? OR terakhir < ?"),
                      {nama, teksWaktu(jam::sekarang().addDays(-1))});
    } catch (const Galat&) {
    }
}

// A last try stamped later than this program's clock: a machine whose clock runs ahead wrote it,
// or this one's clock was set back since. It counts as made when this program first read it, so
// that no clock holds a name longer than its pause.
struct PercobaanDiDepan {
    QString stempel;  // the count and the moment as read
    QDateTime dibaca;
};

// The moment the pause after the last try runs from: its stamp, or for a stamp later than now
// the moment this program first read it.
QDateTime awalJeda(const QSqlDatabase& db, const QString& nama, Pencatat pencatat, const Catatan& c)
{
    static QMutex kunci;
    static QHash<QString, PercobaanDiDepan> dibaca;
    const QDateTime kini = jam::sekarang();
    const QString siapa = kunciProgram(db, nama) + (pencatat == Pencatat::File ? QLatin1String("\nfile")
                                                                               : QLatin1String("\nprogram"));
    const QMutexLocker tahan(&kunci);
    if (c.terakhir <= kini) {
        dibaca.remove(siapa);
        return c.terakhir;
    }
    const QString stempel = QString::number(c.kali) + QLatin1Char(' ') + teksWaktu(c.terakhir);
    auto ada = dibaca.find(siapa);
    if (ada == dibaca.end() || ada->stempel != stempel)
        ada = dibaca.insert(siapa, {stempel, kini});
    return ada->dibaca;
}

std::chrono::milliseconds sisaDari(const QSqlDatabase& db, const QString& nama, Pencatat pencatat, const Catatan& c)
{
    if (c.kali <= 0 || !c.terakhir.isValid())
        return std::chrono::milliseconds(0);
    const std::chrono::milliseconds jeda = jedaSetelahSalah(c.kali);
    const qint64 lewat = awalJeda(db, nama, pencatat, c).msecsTo(jam::sekarang());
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
        ada = sql::lanjut(q);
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
    if (ambilGiliran(db, nama) == Giliran::DipakaiLain)
        return {Hasil::Menunggu};
    const Pemeriksaan hasil = cocokkan(db, nama, sandiDiketik.trimmed(), lingkup);
    if (hasil.hasil == Hasil::Berhasil)
        akhiriGiliran(db, nama);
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
        diFile = sisaDari(db, nama, Pencatat::File, bacaFile(db, nama));
    } catch (const Galat&) {
    }
    return std::max(diFile, sisaDari(db, nama, Pencatat::Program, bacaProgram(db, nama)));
}

std::chrono::milliseconds jedaMenunggu(const QSqlDatabase& db, const QString& namaDiketik)
{
    return std::max(sisaJeda(db, namaDiketik), std::chrono::milliseconds(250));
}

bool setupBelumSelesai(const QSqlDatabase& db)
{
    const auto status = sql::satuNilai(
        db, QStringLiteral("SELECT Status FROM ceksetup WHERE nama = 'setup' ORDER BY rowid LIMIT 1"));
    return status && status->toString() == QLatin1String("b");
}

bool modeKasir(const QSqlDatabase& db) { return pengaturan::aktif(db, QStringLiteral("retail")); }

}  // namespace selvantar::login
