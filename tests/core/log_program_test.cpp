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
