#include <gtest/gtest.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/galat.h"
#include "core/log_program.h"
#include "core/sql.h"

using namespace selvantar;

// The log the failure messages point to exists, gets the engine's words, and stays under its limit.
TEST(LogProgram, MencatatDanTetapDalamBatas)
{
    QTemporaryDir dir;
    logprogram::pasang(QDir(dir.path()).filePath(QStringLiteral("log")), 2000);
    const QString path = logprogram::path();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(logprogram::rujukan().contains(QDir::toNativeSeparators(path)));
    for (int i = 0; i < 100; ++i)
        qWarning().noquote() << "Perintah database gagal: database or disk is full (kode 13)" << i;
    logprogram::lepas();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray isi = f.readAll();
    EXPECT_TRUE(isi.contains("database or disk is full (kode 13) 99"));
    EXPECT_LE(QFileInfo(path).size(), 2200);
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".1")));
    EXPECT_EQ(logprogram::rujukan(), QStringLiteral("Rinciannya tercatat di log program."));
}

// A failed statement is told by its cause, the way the user can act on it.
TEST(LogProgram, PesanGagalMenyebutSebab)
{
    const struct {
        int kode;
        SebabGagal sebab;
        const char* disebut;
    } kasus[] = {
        {13, SebabGagal::DiskPenuh, "disk tempat file database sudah penuh"},
        {1032, SebabGagal::Dipindah, "dipindahkan, diganti atau dihapus"},
        {8, SebabGagal::HanyaBaca, "hanya dapat dibaca"},
        {11, SebabGagal::Rusak, "rusak"},
        {26, SebabGagal::Rusak, "rusak"},
        {5, SebabGagal::Sibuk, "sedang dipakai program lain"},
        {517, SebabGagal::Sibuk, "sedang dipakai program lain"},
        {14, SebabGagal::Dipindah, "tidak dapat dijangkau"},
        {1, SebabGagal::Lain, "Perintah database gagal."},
    };
    for (const auto& k : kasus) {
        EXPECT_EQ(sql::sebabMesin(k.kode), k.sebab) << k.kode;
        const QString pesan = sql::pesanGagal(sql::sebabMesin(k.kode));
        EXPECT_TRUE(pesan.contains(QLatin1String(k.disebut))) << qPrintable(pesan);
        EXPECT_TRUE(pesan.contains(QStringLiteral("Rinciannya tercatat di"))) << qPrintable(pesan);
    }
}

// A log folder that cannot be written: the lines go to the temporary folder's log, which the
// message then names; when that cannot be written either, no log is promised.
TEST(LogProgram, LogTakTertulisTidakDisebut)
{
    QTemporaryDir dir;
    QFile berkas(QDir(dir.path()).filePath(QStringLiteral("bukan-folder")));
    ASSERT_TRUE(berkas.open(QIODevice::WriteOnly));
    berkas.close();
    // Below a plain file no folder can be made, whoever runs the test.
    const QString tidakBisa = QDir(berkas.fileName()).filePath(QStringLiteral("log"));
    const QByteArray tmpLama = qgetenv("TMPDIR");
    QTemporaryDir sementara;
    // A temporary folder whose "selvantar.log" is a folder: no log can be opened there either.
    QTemporaryDir sementaraPenuh;
    ASSERT_TRUE(QDir(sementaraPenuh.path()).mkdir(QStringLiteral("selvantar.log")));

    for (const bool cadanganBisa : {true, false}) {
        SCOPED_TRACE(cadanganBisa ? "cadangan dapat ditulis" : "tidak ada yang dapat ditulis");
        qputenv("TMPDIR", (cadanganBisa ? sementara : sementaraPenuh).path().toLocal8Bit());
        logprogram::pasang(tidakBisa);
        qWarning().noquote() << "Perintah database gagal: disk I/O error (kode 10)";
        const QString rujukan = logprogram::rujukan();
        EXPECT_FALSE(rujukan.contains(QDir::toNativeSeparators(tidakBisa))) << qPrintable(rujukan);
        if (cadanganBisa) {
            const QString log = QDir(sementara.path()).filePath(QStringLiteral("selvantar.log"));
            EXPECT_EQ(rujukan, QStringLiteral("Rinciannya tercatat di %1").arg(QDir::toNativeSeparators(log)));
            QFile f(log);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.readAll().contains("disk I/O error (kode 10)"));
        } else {
            EXPECT_EQ(rujukan, QStringLiteral("Rinciannya tidak dapat dicatat karena log program tidak dapat ditulis."));
        }
        logprogram::lepas();
    }
    if (tmpLama.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpLama);
}
