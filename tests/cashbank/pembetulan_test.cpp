// "Membetulkan Tabel Bank": bank rows whose date holds only a time take their date (and, for the
// lines, their entry number) back, in one save under the lock.
#include <gtest/gtest.h>

#include <QPushButton>

#include "cashbank/slip.h"
#include "cashbank/windows/Pembetulan.h"
#include "cashbank/windows/daftar.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

const QString pesanKunci = QStringLiteral(
    "User lain sedang melakukan penyimpanan.\nTunggu beberapa saat lagi !!\n"
    "Jika tidak ada user lain yang sedang menyimpan,\nAnda perlu melakukan proses RESET dari MENU LAIN-LAIN.");

class JendelaPembetulan : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two journals share REF-A: the first in stored order gives the date. BM..02 has no journal,
        // the cash row is damaged too but is not the bank's.
        d.jalankan(QStringLiteral(
            "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode) VALUES "
            "('GL0326010001', '2026-03-02', 'REF-A', '', 100, 'kas'),"
            "('GL0326010002', '2026-03-09', 'REF-A', '', 100, 'kas'),"
            "('GL0326010003', '2026-03-04', 'REF-B', '', 100, 'kas');"
            "INSERT INTO hbank (nomor, tanggal, no_ref, debet, tipe) VALUES "
            "('BM0326010001', '10:15:00', 'REF-A', 100, 'i'),"
            "('BM0326010002', '11:00:00', 'REF-X', 100, 'i'),"
            "('BM0326010003', '2026-03-03', 'REF-B', 100, 'i'),"
            "('BM0326010004', '09:30:00', 'REF-B', 100, 'i');"
            "INSERT INTO hkasbank (nomor, tanggal, no_ref, debet, tipe) VALUES ('KM0326010001', '08:00:00', 'REF-A', 5, 'i');"
            "INSERT INTO dkasbank (nomor, tanggal, perkiraan, kredit) VALUES "
            "('REF-B', '09:30:00', '04.111', 100),"
            "('REF-Z', '12:00:00', '04.111', 7),"
            "('BM0326010001', '2026-03-02', '04.111', 100)"));
        w = std::make_unique<Pembetulan>(d.db(), QStringLiteral("01"));
    }

    QStringList kolom(const QString& perintah) const { return uji::kolom(d.db(), perintah); }

    DatabaseUji d;
    ui::PerekamPesan perekam;
    std::unique_ptr<Pembetulan> w;
};

}  // namespace

TEST_F(JendelaPembetulan, Tampilan)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Membetulkan Tabel Bank"));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("PROSES 1"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("PROSES 2"));
    daftarJendelaCashbank();
    std::unique_ptr<QWidget> dariNama(ui::buatJendela(QStringLiteral("Pembetulan"), {}));
    EXPECT_TRUE(qobject_cast<Pembetulan*>(dariNama.get()));
}

TEST_F(JendelaPembetulan, Proses1MembetulkanKepala)
{
    w->Command1->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("sudah"));
    EXPECT_EQ(perekam.semua().first().judul, ui::judulBawaan());
    // The first journal of REF-A gives the date; no journal for REF-X: left as it is.
    EXPECT_EQ(kolom(QStringLiteral("SELECT tanggal FROM hbank ORDER BY rowid")),
              (QStringList{"2026-03-02", "11:00:00", "2026-03-03", "2026-03-04"}));
    EXPECT_EQ(kolom(QStringLiteral("SELECT tanggal FROM hkasbank")), QStringList{"08:00:00"});
    EXPECT_EQ(kolom(QStringLiteral("SELECT tanggal FROM dkasbank ORDER BY rowid")),
              (QStringList{"09:30:00", "12:00:00", "2026-03-02"}));

    // A second run finds only the row it cannot repair, changes nothing and still says "sudah".
    perekam.bersihkan();
    w->Command1->click();
    EXPECT_EQ(perekam.teks(), QStringList{"sudah"});
    EXPECT_EQ(kolom(QStringLiteral("SELECT nomor FROM hbank WHERE substr(tanggal, 3, 1) = ':'")),
              QStringList{"BM0326010002"});
}

TEST_F(JendelaPembetulan, Proses2MembetulkanBaris)
{
    // Headers first, as the user runs them: the line then takes the repaired date.
    w->Command1->click();
    perekam.bersihkan();
    w->Command2->click();
    EXPECT_EQ(perekam.teks(), QStringList{"sudah"});
    // REF-B is the reference of BM..03 (first in stored order) and of BM..04; REF-Z of none.
    EXPECT_EQ(kolom(QStringLiteral("SELECT nomor || ' ' || tanggal FROM dkasbank ORDER BY rowid")),
              (QStringList{"BM0326010003 2026-03-03", "REF-Z 12:00:00", "BM0326010001 2026-03-02"}));
    EXPECT_EQ(kolom(QStringLiteral("SELECT nomor FROM dkasbank WHERE substr(tanggal, 3, 1) = ':'")),
              QStringList{"REF-Z"});
    // The repaired line now prints under its entry.
    const auto dok = kasbank::slipValidasi(d.db(), kasbank::Buku::Bank, kasbank::Arah::Masuk,
                                           QStringLiteral("BM0326010003"))
                         .susun();
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtJumlah")), QStringList{"100.00"});
}

TEST_F(JendelaPembetulan, KunciTerpakaiTidakMengubahApaPun)
{
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    w->Command1->click();
    w->Command2->click();
    EXPECT_EQ(perekam.teks(), (QStringList{pesanKunci, pesanKunci}));
    EXPECT_EQ(kolom(QStringLiteral("SELECT tanggal FROM hbank ORDER BY rowid")),
              (QStringList{"10:15:00", "11:00:00", "2026-03-03", "09:30:00"}));
    EXPECT_EQ(kolom(QStringLiteral("SELECT nomor FROM dkasbank ORDER BY rowid")),
              (QStringList{"REF-B", "REF-Z", "BM0326010001"}));
}
