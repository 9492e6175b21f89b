#include "core/simpan.h"

#include <cmath>

#include <QDeadlineTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/sql.h"
#include "core/tanda_pemulihan.h"

namespace selvantar {

KunciTerpakai::KunciTerpakai()
    : Galat(QStringLiteral("User lain sedang melakukan penyimpanan.\n"
                           "Tunggu beberapa saat lagi !!\n"
                           "Jika tidak ada user lain yang sedang menyimpan,\n"
                           "Anda perlu melakukan proses RESET dari MENU LAIN-LAIN."))
{
}

FileDipakai::FileDipakai()
    : KunciTerpakai(QStringLiteral("%1.\nTunggu sampai pekerjaan itu selesai, lalu coba lagi. Bila terus begini, "
                                   "tanyakan rekan yang memakai file yang sama.")
                        .arg(sql::teksSebab(SebabGagal::Sibuk).replace(0, 1, QLatin1Char('F'))))
{
}

namespace {

// The save running on this thread, whose subject a refusal of the file names.
thread_local Simpanan* simpananBerjalan = nullptr;

// A journal's debits less its credits as stored now; 0 for a journal without lines.
double selisihJurnal(const QSqlDatabase& db, const QString& nomor)
{
    return sql::satuNilai(db, QStringLiteral("SELECT TOTAL(debet) - TOTAL(kredit) FROM djurnal WHERE nomor = ?"), {nomor})
        .value_or(0.0)
        .toDouble();
}

// The callers on this thread that wait for a restore themselves, the newest first.
thread_local PemulihanDitungguPemanggil* penantiBerjalan = nullptr;

// Begins the write transaction. A colleague's restore holds the file for the seconds it writes its
// pages, longer than the busy wait at a save: while its mark says it runs, the save goes on waiting
// (one busy wait at a time, up to the restore's limit) and lands in the restored file, instead of
// being refused after the first wait; unless its caller waits for the restore itself. Any other
// holder is a colleague's save: refused as before.
void mulaiTulis(const QSqlDatabase& db)
{
    const QDeadlineTimer batas(tanda_pemulihan::tungguMaksMs);
    for (;;) {
        try {
            sql::jalankan(db, QStringLiteral("BEGIN IMMEDIATE"));
            return;
        } catch (const FileDipakai&) {
            if (penantiBerjalan || batas.hasExpired() || !tanda_pemulihan::olehProgramLain(db.databaseName()))
                throw;
            // The engine may give up at once (this connection still reading): no spinning.
            QThread::msleep(50);
        }
    }
}

}  // namespace

void catatTersimpan()
{
    for (PemulihanDitungguPemanggil* p = penantiBerjalan; p; p = p->sebelumnya_)
        p->disimpan_ = true;
}

PemulihanDitungguPemanggil::PemulihanDitungguPemanggil() : sebelumnya_(penantiBerjalan) { penantiBerjalan = this; }

PemulihanDitungguPemanggil::~PemulihanDitungguPemanggil() { penantiBerjalan = sebelumnya_; }

QString pesanDitolakFile(const QString& aturan)
{
    const QString subjek = simpananBerjalan ? simpananBerjalan->subjek() : QString();
    return (subjek.isEmpty() ? aturan : QStringLiteral("%1: %2").arg(subjek, aturan)) +
           QStringLiteral("\nData tidak disimpan.");
}

Simpanan::Simpanan(const QSqlDatabase& db, QString userId) : db_(db), userId_(std::move(userId))
{
    // Another writer holding the file for the whole busy timeout is saving: KunciTerpakai.
    mulaiTulis(db_);
    terbuka_ = true;
    sebelumnya_ = simpananBerjalan;
    simpananBerjalan = this;
    try {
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

void periksaHak(const QSqlDatabase& db, const QString& userId, std::initializer_list<int> posisi,
                bool sebagianTersimpan)
{
    const QString flag = hak::bacaFlag(db, userId);
    for (int p : posisi)
        if (!hak::boleh(flag, p))
            throw dokumen::Ditolak(hak::pesanSimpanDitolak(p, sebagianTersimpan));
}

void Simpanan::periksaHak(std::initializer_list<int> posisi) { selvantar::periksaHak(db_, userId_, posisi); }

bool Simpanan::punyaHak(int posisi) const { return hak::boleh(hak::bacaFlag(db_, userId_), posisi); }

void Simpanan::lepasDariRantai() noexcept
{
    // Saves on other connections may end in any order: this one leaves the chain wherever it is.
    if (simpananBerjalan == this) {
        simpananBerjalan = sebelumnya_;
    } else {
        for (Simpanan* s = simpananBerjalan; s; s = s->sebelumnya_)
            if (s->sebelumnya_ == this) {
                s->sebelumnya_ = sebelumnya_;
                break;
            }
    }
    sebelumnya_ = nullptr;
}

void Simpanan::batal() noexcept
{
    hitung_.clear();
    jurnal_.clear();
    lepasDariRantai();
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

void Simpanan::catatJurnal(const QString& nomor)
{
    if (nomor.isEmpty() || jurnal_.contains(nomor.toUpper()))
        return;
    jurnal_.insert(nomor.toUpper(), {nomor, selisihJurnal(db_, nomor)});
}

void Simpanan::periksaJurnalSeimbang()
{
    // Compared in whole cents, as the journal grids show them.
    const auto sen = [](double selisih) { return std::abs(angka::bulat2(selisih)); };
    for (const auto& [nomor, awal] : std::as_const(jurnal_)) {
        const double selisih = selisihJurnal(db_, nomor);
        if (sen(selisih) >= 0.01 && sen(selisih) > sen(awal))
            throw dokumen::Ditolak(pesanDitolakFile(QStringLiteral("Jurnal %1 tidak seimbang: debet dan kredit selisih %2 !")
                                                        .arg(nomor, angka::standar(selisih))));
    }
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
        catatTersimpan();
        terbuka_ = false;
        lepasDariRantai();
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
    mulaiTulis(db);
    try {
        kerja();
        sql::jalankan(db, QStringLiteral("COMMIT"));
        catatTersimpan();
    } catch (...) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

QString pesanResetMenunggu()
{
    return QStringLiteral("User lain sedang melakukan penyimpanan yang lama.\n"
                          "Kunci penyimpanan tidak di-reset: tunggu sampai penyimpanan itu selesai, kunci akan "
                          "bebas dengan sendirinya.");
}

void resetKunci(const QSqlDatabase& db, const QString& userId, const QString& alasan)
{
    // A save that runs long holds the file: the reset waits for it up to the busy timeout, and
    // then must not tell the user to reset.
    try {
        dalamTransaksi(db, [&] {
            const QString oleh =
                sql::satuNilai(db, QStringLiteral("SELECT \"User\" FROM user1 WHERE user_id = ?"), {userId})
                    .value_or(QVariant())
                    .toString();
            sql::jalankan(db, QStringLiteral("UPDATE status SET Status = 'y'"));
            sql::jalankan(db,
                          QStringLiteral("INSERT INTO reset_log (tanggal, oleh, alasan, modul) VALUES (?, ?, ?, 'ACC')"),
                          {jam::sekarang().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), oleh,
                           alasan.isEmpty() ? QStringLiteral("-") : alasan});
        });
    } catch (const FileDipakai&) {
        throw GalatData(pesanResetMenunggu());
    }
}

}  // namespace selvantar
