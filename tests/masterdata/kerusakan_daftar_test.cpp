// Damage past a list's first rows, met by the customer list and its picker: the window names it
// instead of showing the rows before it as the whole list, the file is marked, and the next start
// offers the backup.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

#include "core/berkas_database.h"
#include "core/cadangan.h"
#include "core/database.h"
#include "core/lokasi.h"
#include "core/rahasia.h"
#include "core/sesi.h"
#include "core/sql.h"
#include "masterdata/pelanggan.h"
#include "masterdata/windows/Dpelanggan.h"
#include "masterdata/windows/Dpelanggan2.h"
#include "masterdata/windows/daftar.h"
#include "shell/windows/buka_database.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;

namespace {

class KerusakanDaftar : public ::testing::Test {
protected:
    void SetUp() override
    {
        rahasia::setelFolderProgram(program.path());
        lokasi::setelFolderProgram(program.path());
        database::buatFile(QDir(program.path()).filePath(QStringLiteral("selvantar.db")), QStringLiteral("buat"));
        database::tutup(QStringLiteral("buat"));
    }
    void TearDown() override
    {
        database::tutup({});
        rahasia::setelFolderProgram({});
        lokasi::setelFolderProgram({});
    }

    // A shop's file with 403 customers, a backup of it remembered, opened as the program opens it.
    QString bukaTokoBesar()
    {
        const QString path = QDir(data.path()).filePath(QStringLiteral("toko.db"));
        database::buatFile(path, QStringLiteral("buat"));
        {
            const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("buat"));
            sql::jalankan(db, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 101 UNION ALL SELECT i + 1 FROM n WHERE i < 503) "
                                             "INSERT INTO pelanggan (kode, nama, alamat, kota, status2) "
                                             "SELECT printf('C%04d', i), printf('Pelanggan Tambahan %04d', i), "
                                             "'Jl. Pasar Baru ' || i, 'Bandung', 'a' FROM n"));
        }
        database::tutup(QStringLiteral("buat"));
        lokasi::tulis(program.path(), path);
        const QString cadangan = QDir(data.path()).filePath(QStringLiteral("pagi.db"));
        berkas_database::salin(path, cadangan);
        cadangan::catat(program.path(), path, cadangan);
        EXPECT_TRUE(buka_database());
        return path;
    }

    QTemporaryDir program;
    QTemporaryDir data;
    ui::PerekamPesan rekam;
    Sesi sesi;
};

}  // namespace

TEST_F(KerusakanDaftar, DaftarDanPemilihMenyebutKerusakanLaluAwalMenawarkanCadangan)
{
    const QString path = bukaTokoBesar();
    const qsizetype semua = pelanggan::daftar(database::koneksi(), true).size();
    ASSERT_GE(semua, 403);
    uji::rusakkanHalamanTengah(path, QStringLiteral("pelanggan"));

    // "Daftar Pelanggan" from the menu and "Pilih Pelanggan" as a document window opens it: neither
    // shows the customers before the damage as if they were all, and each says why.
    daftarJendelaMasterdata();
    const auto menyebutKerusakan = [&](const char* jendela, QTableView* grid) {
        SCOPED_TRACE(jendela);
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->model()->rowCount(), 0) << "a part of the customers shown as the list";
        ASSERT_EQ(rekam.semua().size(), 1);
        EXPECT_TRUE(rekam.terakhir().contains(QStringLiteral("file database rusak"))) << qPrintable(rekam.terakhir());
        EXPECT_TRUE(rekam.terakhir().contains(QStringLiteral("Tutup program ini lalu buka lagi"))) << qPrintable(rekam.terakhir());
        EXPECT_TRUE(database::perluPeriksa(path));
        rekam.bersihkan();
    };
    std::unique_ptr<Dpelanggan> daftar(qobject_cast<Dpelanggan*>(ui::buatJendela(QStringLiteral("Dpelanggan"), {&sesi, nullptr, {}})));
    menyebutKerusakan("Daftar Pelanggan", daftar ? daftar->flexgrid : nullptr);
    daftar.reset();
    QFile::remove(path + QStringLiteral(".perlu-diperiksa"));
    {
        Dpelanggan2 pemilih(database::koneksi());
        menyebutKerusakan("Pilih Pelanggan", pemilih.flexgrid);
    }
    database::tutup({});

    // The next start checks the file and offers the backup; "Pakai Cadangan" puts it in.
    rekam.bersihkan();
    rekam.pilihBerikut(0);
    ASSERT_TRUE(buka_database());
    ASSERT_EQ(rekam.semua().size(), 2);
    EXPECT_TRUE(rekam.semua().first().teks.startsWith(QStringLiteral("File database rusak"))) << qPrintable(rekam.semua().first().teks);
    EXPECT_TRUE(rekam.terakhir().contains(QStringLiteral("Cadangan dipasang ke dalam file database"))) << qPrintable(rekam.terakhir());
    EXPECT_EQ(pelanggan::daftar(database::koneksi(), true).size(), semua);
}
