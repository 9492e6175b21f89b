#include <gtest/gtest.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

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

// The folder the log falls back to in the shared temporary folder: this user's alone.
QString folderCadangan(const QString& sementara)
{
    return QDir(sementara).filePath(QStringLiteral("selvantar-%1").arg(static_cast<qulonglong>(::geteuid())));
}

// A log folder that cannot be written: the lines go to a folder of this user's own in the
// temporary folder, which the message then names; a name there that another could have planted
// (a link, a plain file) is not used, and no log is promised.
TEST(LogProgram, LogTakTertulisTidakDisebut)
{
    QTemporaryDir dir;
    QFile berkas(QDir(dir.path()).filePath(QStringLiteral("bukan-folder")));
    ASSERT_TRUE(berkas.open(QIODevice::WriteOnly));
    berkas.close();
    // Below a plain file no folder can be made, whoever runs the test.
    const QString tidakBisa = QDir(berkas.fileName()).filePath(QStringLiteral("log"));
    const QByteArray tmpLama = qgetenv("TMPDIR");

    // Where the fallback folder's name is a link to a folder someone chose, or a plain file.
    QTemporaryDir korban;
    QTemporaryDir sementaraTautan;
    ASSERT_TRUE(QFile::link(korban.path(), folderCadangan(sementaraTautan.path())));
    QTemporaryDir sementaraBerkas;
    QFile penghalang(folderCadangan(sementaraBerkas.path()));
    ASSERT_TRUE(penghalang.open(QIODevice::WriteOnly));
    penghalang.close();
    QTemporaryDir sementara;

    const struct {
        const char* nama;
        QString folderSementara;
        bool bisa;
    } kasus[] = {
        {"cadangan dapat ditulis", sementara.path(), true},
        {"folder cadangan sebuah tautan", sementaraTautan.path(), false},
        {"folder cadangan sebuah berkas", sementaraBerkas.path(), false},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        qputenv("TMPDIR", k.folderSementara.toLocal8Bit());
        logprogram::pasang(tidakBisa);
        qWarning().noquote() << "Perintah database gagal: disk I/O error (kode 10)";
        const QString rujukan = logprogram::rujukan();
        EXPECT_FALSE(rujukan.contains(QDir::toNativeSeparators(tidakBisa))) << qPrintable(rujukan);
        if (k.bisa) {
            const QString log = QDir(folderCadangan(k.folderSementara)).filePath(QStringLiteral("selvantar.log"));
            EXPECT_EQ(rujukan, QStringLiteral("Rinciannya tercatat di %1").arg(QDir::toNativeSeparators(log)));
            QFile f(log);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.readAll().contains("disk I/O error (kode 10)"));
            EXPECT_EQ(QFileInfo(folderCadangan(k.folderSementara)).permissions() &
                          (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
                      QFileDevice::Permissions());
        } else {
            EXPECT_EQ(rujukan, QStringLiteral("Rinciannya tidak dapat dicatat karena log program tidak dapat ditulis."));
        }
        logprogram::lepas();
    }
    EXPECT_TRUE(QDir(korban.path()).isEmpty()) << "nothing written through the planted link";
    if (tmpLama.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpLama);
}

// A log whose name is a link (to any file) is never appended to through it.
TEST(LogProgram, TidakMenulisLewatTautan)
{
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("log"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString sasaran = QDir(dir.path()).filePath(QStringLiteral("korban.txt"));
    QFile f(sasaran);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("isi korban");
    f.close();
    ASSERT_TRUE(QFile::link(sasaran, QDir(folder).filePath(QStringLiteral("selvantar.log"))));
    const QByteArray tmpLama = qgetenv("TMPDIR");
    QTemporaryDir sementara;
    qputenv("TMPDIR", sementara.path().toLocal8Bit());

    logprogram::pasang(folder);
    qWarning().noquote() << "Perintah database gagal: disk I/O error (kode 10)";
    logprogram::lepas();

    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("isi korban"));
    if (tmpLama.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpLama);
}
