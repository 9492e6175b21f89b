#include "core/simpan.h"

#include <QSqlError>
#include <QSqlQuery>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/sql.h"

namespace selvantar {

KunciTerpakai::KunciTerpakai()
    : Galat(QStringLiteral("User lain sedang melakukan penyimpanan.\n"
                           "Tunggu beberapa saat lagi !!\n"
                           "Jika tidak ada user lain yang sedang menyimpan,\n"
                           "Anda perlu melakukan proses RESET dari MENU LAIN-LAIN."))
{
}

namespace {

// The save running on this thread, whose subject a refusal of the file names.
thread_local Simpanan* simpananBerjalan = nullptr;

// Every journal number whose lines a statement of this connection adds, changes or deletes is
// noted once, with its debit less credit as it stood before, in a table of the connection's own
// (TEMP: not in the file, which other programs open too). A save checks the journals noted since
// it began before it commits, so that no write, from whichever save, leaves a journal unbalanced.
const char* const catatanJurnal[] = {
    "CREATE TEMP TABLE IF NOT EXISTS jurnal_disentuh (nomor TEXT COLLATE NOCASE PRIMARY KEY, selisih_awal REAL)",
    "CREATE TEMP TRIGGER IF NOT EXISTS catat_jurnal_tambah BEFORE INSERT ON djurnal "
    "WHEN NEW.nomor IS NOT NULL AND NOT EXISTS (SELECT 1 FROM jurnal_disentuh WHERE nomor = NEW.nomor) "
    "BEGIN INSERT INTO jurnal_disentuh (nomor, selisih_awal) SELECT NEW.nomor, TOTAL(debet) - TOTAL(kredit) "
    "FROM djurnal WHERE nomor = NEW.nomor; END",
    "CREATE TEMP TRIGGER IF NOT EXISTS catat_jurnal_hapus BEFORE DELETE ON djurnal "
    "WHEN OLD.nomor IS NOT NULL AND NOT EXISTS (SELECT 1 FROM jurnal_disentuh WHERE nomor = OLD.nomor) "
    "BEGIN INSERT INTO jurnal_disentuh (nomor, selisih_awal) SELECT OLD.nomor, TOTAL(debet) - TOTAL(kredit) "
    "FROM djurnal WHERE nomor = OLD.nomor; END",
    "CREATE TEMP TRIGGER IF NOT EXISTS catat_jurnal_ubah BEFORE UPDATE OF nomor, debet, kredit ON djurnal "
    "BEGIN INSERT OR IGNORE INTO jurnal_disentuh (nomor, selisih_awal) SELECT OLD.nomor, TOTAL(debet) - TOTAL(kredit) "
    "FROM djurnal WHERE nomor = OLD.nomor AND OLD.nomor IS NOT NULL; "
    "INSERT OR IGNORE INTO jurnal_disentuh (nomor, selisih_awal) SELECT NEW.nomor, TOTAL(debet) - TOTAL(kredit) "
    "FROM djurnal WHERE nomor = NEW.nomor AND NEW.nomor IS NOT NULL; END",
};

void mulaiCatatanJurnal(const QSqlDatabase& db)
{
    // Made once per connection: a closed and reopened connection has lost its TEMP objects.
    if (!sql::satuNilai(db, QStringLiteral("SELECT 1 FROM sqlite_temp_master WHERE name = 'catat_jurnal_ubah'"))) {
        if (!sql::adaTabel(db, QStringLiteral("djurnal")))
            return;
        for (const char* perintah : catatanJurnal)
            sql::jalankan(db, QString::fromLatin1(perintah));
    }
    sql::jalankan(db, QStringLiteral("DELETE FROM temp.jurnal_disentuh"));
}

}  // namespace

QString pesanDitolakFile(const QString& aturan)
{
    const QString subjek = simpananBerjalan ? simpananBerjalan->subjek() : QString();
    return (subjek.isEmpty() ? aturan : QStringLiteral("%1: %2").arg(subjek, aturan)) +
           QStringLiteral("\nData tidak disimpan.");
}

Simpanan::Simpanan(const QSqlDatabase& db, QString userId) : db_(db), userId_(std::move(userId))
{
    // Another writer holding the file for the whole busy timeout is saving: KunciTerpakai.
    sql::jalankan(db_, QStringLiteral("BEGIN IMMEDIATE"));
    terbuka_ = true;
    sebelumnya_ = simpananBerjalan;
    simpananBerjalan = this;
    try {
        mulaiCatatanJurnal(db_);
        const int diambil = sql::jumlahBerubah(
            db_, QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'"));
        if (diambil == 1) {
            kunciDiambil_ = true;
            return;
        }
        const auto status = sql::satuNilai(db_, QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'"));
        if (!status) {
            // A file without the lock row: make it, taken by this save.
            sql::jalankan(db_, QStringLiteral("INSERT INTO status (transaksi, Status) VALUES ('simpan', 'n')"));
            kunciDiambil_ = true;
            return;
        }
        if (status->toString() == QLatin1String("n"))
            throw KunciTerpakai();
        // Any other value: the save goes on and leaves the row as it found it.
    } catch (...) {
        batal();
        throw;
    }
}

Simpanan::~Simpanan() { batal(); }

void Simpanan::batal() noexcept
{
    hitung_.clear();
    if (simpananBerjalan == this)
        simpananBerjalan = sebelumnya_;
    if (!terbuka_)
        return;
    QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
    terbuka_ = false;
}

QString Simpanan::ambilNomor(const QString& nomorDiLayar)
{
    // "MMYY" of the shown number: a window left open across a month's end keeps its month.
    bool bulanOk = false;
    bool tahunOk = false;
    const int bulan = nomorDiLayar.mid(2, 2).toInt(&bulanOk);
    const int tahun = nomorDiLayar.mid(4, 2).toInt(&tahunOk);
    const QDate tanggal = bulanOk && tahunOk ? QDate(2000 + tahun, bulan, 1) : QDate();
    return ambilNomor(nomorDiLayar.left(2), tanggal.isValid() ? tanggal : jam::hariIni());
}

QString Simpanan::ambilNomor(const QString& prefix, const QDate& tanggal)
{
    const nomor::Penghitung p = nomor::penghitungUntuk(prefix);
    auto hitung = hitung_.find(p);
    if (hitung == hitung_.end())
        hitung = hitung_.emplace(p, nomor::baca(db_, userId_, p)).first;
    // The raised counter is the sequence of the number being used (10000 wraps to 1, as "0000"
    // becomes "0001"). Once a counter has gone round within a month it gives numbers already
    // used: two documents under one number would become one for every later edit and report.
    const int naik = nomor::naik(hitung->second);
    const QString hasil = nomor::bangun(prefix, tanggal, userId_, naik - 1);
    if (nomor::dipakai(db_, hasil))
        throw dokumen::Ditolak(nomor::pesanHabis(hasil, userId_));
    hitung->second = naik;
    if (subjek_.isEmpty())
        subjek_ = hasil;
    return hasil;
}

void Simpanan::periksaJurnalSeimbang()
{
    if (!sql::satuNilai(db_, QStringLiteral("SELECT 1 FROM sqlite_temp_master WHERE name = 'jurnal_disentuh'")))
        return;
    // Compared in whole cents, as the journal grids show them.
    QSqlQuery q = sql::jalankan(
        db_, QStringLiteral("SELECT nomor, selisih FROM (SELECT t.nomor, t.selisih_awal, "
                            "(SELECT TOTAL(debet) - TOTAL(kredit) FROM djurnal d WHERE d.nomor = t.nomor) AS selisih "
                            "FROM temp.jurnal_disentuh t) "
                            "WHERE abs(round(selisih, 2)) >= 0.01 AND abs(round(selisih, 2)) > abs(round(selisih_awal, 2)) "
                            "ORDER BY nomor LIMIT 1"));
    if (q.next())
        throw dokumen::Ditolak(pesanDitolakFile(
            QStringLiteral("Jurnal %1 tidak seimbang: debet dan kredit selisih %2 !")
                .arg(q.value(0).toString(), angka::standar(q.value(1).toDouble()))));
}

void Simpanan::selesai()
{
    try {
        periksaJurnalSeimbang();
        for (const auto& [penghitung, nilai] : hitung_)
            nomor::tulis(db_, userId_, penghitung, nilai);
        hitung_.clear();
        if (kunciDiambil_)
            sql::jalankan(db_, QStringLiteral("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'"));
        sql::jalankan(db_, QStringLiteral("COMMIT"));
        terbuka_ = false;
        if (simpananBerjalan == this)
            simpananBerjalan = sebelumnya_;
    } catch (...) {
        batal();
        throw;
    }
}

bool kunciBebas(const QSqlDatabase& db)
{
    const auto status = sql::satuNilai(db, QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'"));
    return !status || status->toString() != QLatin1String("n");
}

}  // namespace selvantar

namespace selvantar {

void dalamTransaksi(const QSqlDatabase& db, const std::function<void()>& kerja)
{
    sql::jalankan(db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        kerja();
        sql::jalankan(db, QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

void resetKunci(const QSqlDatabase& db, const QString& userId, const QString& alasan)
{
    dalamTransaksi(db, [&] {
        const QString oleh =
            sql::satuNilai(db, QStringLiteral("SELECT \"User\" FROM user1 WHERE user_id = ?"), {userId})
                .value_or(QVariant())
                .toString();
        sql::jalankan(db, QStringLiteral("UPDATE status SET Status = 'y'"));
        sql::jalankan(db, QStringLiteral("INSERT INTO reset_log (tanggal, oleh, alasan, modul) VALUES (?, ?, ?, 'ACC')"),
                      {jam::sekarang().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), oleh,
                       alasan.isEmpty() ? QStringLiteral("-") : alasan});
    });
}

}  // namespace selvantar
