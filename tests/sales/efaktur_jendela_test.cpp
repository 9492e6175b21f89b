// The output-VAT export window offscreen: the list with its ticks, total, sort and search, the
// export through the save dialog, and the serial settings.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/pengaturan.h"
#include "sales/windows/daftar.h"
#include "sales/windows/postingppnkeluaran.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "ui/daftar_centang.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;

namespace {

// The numbers follow the column order of the list's model, since `kolom()` and `sectionClicked()`
// take them as they are. A column added or moved in the list shifts every expectation below.
enum Kolom { kId, kTanggal, kNomor, kKode, kNama, kTotal };

// Each test gets its own database `d`, a session, a message recorder and a shown window. Messages
// pile up in `perekam` until `bersihkan()`, so counts and whole-list comparisons depend on what
// came before them in the same test.
class JendelaEFaktur : public ::testing::Test {
protected:
    void SetUp() override
    {
        uji::mulaiHariUji(sesi);
        // Invoice lines as an earlier version stored them (VAT on top, no mark of their own).
        uji::tulisBarisLama(d.db(), QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi, alamat, npwp) VALUES "
            "('C01', 'Toko Sinar', '01.121', 'Piutang Dagang', 'Jl. Melati', '01'),"
            "('C02', 'BUDI', '01.121', 'Piutang Dagang', 'Jl. Mawar, 5', '02');"
            "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, totals, ppn, piutang, cara_bayar, "
            "keterangan) VALUES "
            "(1, 'ST3', '2026-03-04', 'C01', 'Toko Sinar', 1000, 100, 0, 'Kas', '-'),"
            "(2, 'ST1', '2026-03-01', 'C02', 'BUDI', 2500, 0, 2500, 'Kredit', '-'),"
            "(3, 'ST2', '2026-03-04', 'C02', 'BUDI', 300.5, 0, 0, 'Kas', '-');"
            "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, harga, total, ppn_terpisah) VALUES "
            "(1, 'ST3', 'A1', 'Gula', 1, 1000, 1000, 'y'), (2, 'ST1', 'A1', 'Gula', 2, 1250, 2500, 'y')"));
        // Built after the invoices are stored, and not deleted by hand: `TearDown` closes it while
        // `d` is still alive, as members are destroyed only after `TearDown`.
        w = new postingppnkeluaran(d.db(), sesi.userId);
        w->show();
    }
    void TearDown() override
    {
        w->close();
        uji::hapusTertunda();
        jam::setel({});
    }
    QStringList kolom(int k) const { return uji::kolomGrid(w->ListView1, k); }

    uji::DatabaseUji d;
    Sesi sesi;
    ui::PerekamPesan perekam;
    postingppnkeluaran* w = nullptr;
};

TEST_F(JendelaEFaktur, CentangTotalUrutDanCari)
{
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->DTPicker2->isEnabled());
    EXPECT_EQ(w->DTPicker3->date(), QDate(2026, 3, 5));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtNoSeri->text(), QStringLiteral("0"));

    // Leftover search text, so that the load has something to clear.
    w->Text5->setText(QStringLiteral("lama"));
    w->Command6->click();
    EXPECT_TRUE(w->Text5->text().isEmpty());
    // The IDs run ST3, ST1, ST2. ST1 comes first for its 1 March, and ST2 goes before ST3 by
    // number, both being of 4 March.
    EXPECT_EQ(kolom(kNomor), (QStringList{"ST1", "ST2", "ST3"}));  // by date, then number
    EXPECT_EQ(kolom(kTotal), (QStringList{"2,500.00", "300.50", "1,000.00"}));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("3"));
    // 2,500 + 300.50 + 1,000: rows arrive ticked, and ST3's VAT of 100 is not added to its
    // `totals`.
    EXPECT_EQ(w->Text1->text(), QStringLiteral("3,800.50"));

    // Row 1 is ST2, so 3,800.50 − 300.50 leaves 3,500.00.
    w->ListView1->setCentang(1, false);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("3,500.00"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("2"));
    // Clicked while the ticks are mixed: the first click clears the rows and the second ticks them
    // all. Flipping each row instead would leave ST2 ticked and a count of 1.
    w->Check1->click();
    EXPECT_EQ(w->Text1->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("0"));
    w->Check1->click();
    EXPECT_EQ(w->Text3->text(), QStringLiteral("3"));

    // The header's signal is emitted directly, with no mouse. The first click sorts ascending,
    // which looks like the loaded order, so only the second one shows that sorting works.
    w->ListView1->horizontalHeader()->sectionClicked(kNomor);
    EXPECT_EQ(kolom(kNomor), (QStringList{"ST1", "ST2", "ST3"}));
    w->ListView1->horizontalHeader()->sectionClicked(kNomor);
    EXPECT_EQ(kolom(kNomor), (QStringList{"ST3", "ST2", "ST1"}));

    // Any letter case; Enter again goes on to the next hit, then past the last one.
    w->Text5->setText(QStringLiteral("budi"));
    // The list now stands ST3, ST2, ST1, which puts BUDI in rows 1 and 2.
    w->cariData();
    EXPECT_EQ(w->ListView1->currentIndex().row(), 1);
    w->cariData();
    EXPECT_EQ(w->ListView1->currentIndex().row(), 2);
    EXPECT_TRUE(perekam.teks().isEmpty());
    w->cariData();
    EXPECT_EQ(perekam.teks(), QStringList{"Data tidak ditemukan"});
    w->Text5->setText(QStringLiteral("zzz"));
    w->cariData();
    // The recorder was not cleared, so this is the earlier message plus one for a text with no hit
    // at all.
    EXPECT_EQ(perekam.teks().size(), 2);

    // "Dari": the pickers' days, both included.
    w->Option4->setChecked(true);
    EXPECT_TRUE(w->DTPicker2->isEnabled());
    w->DTPicker2->setDate(QDate(2026, 3, 2));
    w->DTPicker3->setDate(QDate(2026, 3, 4));
    w->Command6->click();
    // ST1 of 1 March falls out, while both invoices of the end day, 4 March, stay.
    EXPECT_EQ(kolom(kNomor), (QStringList{"ST2", "ST3"}));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("2"));
}

TEST_F(JendelaEFaktur, TiapUserHanyaDaftarnyaSendiri)
{
    Sesi lain = sesi;
    lain.userId = QStringLiteral("02");
    auto* w2 = new postingppnkeluaran(d.db(), lain.userId);
    w2->Option4->setChecked(true);
    w2->DTPicker2->setDate(QDate(2026, 3, 1));
    w2->DTPicker3->setDate(QDate(2026, 3, 1));
    w2->Command6->click();
    // The first user's load comes last on purpose: it must leave the row that user 02 already has
    // in `temp_report`.
    w->Command6->click();
    EXPECT_EQ(uji::kolomGrid(w2->ListView1, kNomor), QStringList{"ST1"});
    EXPECT_EQ(kolom(kNomor).size(), 3);
    EXPECT_EQ(uji::nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM temp_report WHERE user_id = '02'")),
              QStringLiteral("1"));
    // `TearDown` closes only `w`.
    w2->close();
}

TEST_F(JendelaEFaktur, ProsesMenulisBerkasYangDipilih)
{
    QString berkas;
    int ditanya = 0;
    // Stands in for the save dialog. An empty path means Cancel, and `berkas` is captured by
    // reference, so setting it later changes the answer.
    w->pilihBerkas = [&] {
        ++ditanya;
        return berkas;
    };
    w->Command9->click();
    EXPECT_EQ(perekam.teks(), QStringList{" Tidak ada data...."});
    EXPECT_EQ(ditanya, 0);

    w->Command6->click();
    // Unticks ST2, which still uses up serial 1001: the file goes from 1000 to 1002.
    w->ListView1->setCentang(1, false);
    perekam.bersihkan();
    // No whole number, so the export stops with one message before asking for a file.
    w->txtNoSeri->setText(QStringLiteral("12.5"));
    w->Command9->click();
    EXPECT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua().value(0).judul, QStringLiteral("Pesan"));
    EXPECT_EQ(ditanya, 0);

    // Cancelled: no file.
    perekam.bersihkan();
    w->txtNoSeri->setText(QStringLiteral("1000"));
    w->Command9->click();
    EXPECT_EQ(ditanya, 1);
    EXPECT_TRUE(perekam.teks().isEmpty());

    berkas = d.folder() + QStringLiteral("/keluaran.csv");
    w->Command9->click();
    QFile f(berkas);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> baris = f.readAll().split('\n');
    // Three heading rows, an FK and an OF row for each of two invoices, and the empty rest after
    // the last line end.
    ASSERT_EQ(baris.size(), 8);
    EXPECT_TRUE(baris[3].startsWith(
        "FK,01,0,0000000001000,03,2026,01/03/2026,000000000000000,BUDI,Jl. Mawar  5,2500,0,"));
    // ST3's `totals` of 1000 holds its VAT of 100, which leaves a DPP of 900.
    EXPECT_TRUE(baris[5].startsWith(
        "FK,01,0,0000000001002,03,2026,04/03/2026,000000000000000,Toko Sinar,Jl. Melati,900,100,"));
    // ST2 has the same customer and address as ST1 but is unticked, so it is not named.
    EXPECT_EQ(perekam.teks(), QStringList{"Koma, tanda kutip atau ganti baris di dalam isian ini ditulis sebagai spasi, huruf yang "
                                          "tidak dapat ditulis di file ini sebagai \"?\":\n"
                                          "ST1 ALAMAT_LENGKAP: Jl. Mawar, 5\n"
                                          "NPWP pelanggan ini bukan 15 angka, ditulis 000000000000000:\n"
                                          "ST1: 02\nST3: 01"});
}

// Every heading of the list reads whole ("Nama Pelanggan", not cut to "Nama Pelanggar").
TEST_F(JendelaEFaktur, JudulDaftarUtuh)
{
    w->Command6->click();
    // Lets pending layout events run before the widths are measured.
    QCoreApplication::processEvents();
    QHeaderView* judul = w->ListView1->horizontalHeader();
    EXPECT_EQ(w->ListView1->model()->headerData(kNama, Qt::Horizontal).toString(), QStringLiteral("Nama Pelanggan"));
    // Starts past `kId`, whose width is not checked.
    for (int k = 1; k < judul->count(); ++k)
        EXPECT_GE(judul->sectionSize(k), judul->sectionSizeHint(k)) << k;
}

TEST_F(JendelaEFaktur, SimpanNomorSeri)
{
    w->txtNoSeri->setText(QStringLiteral("9876543210123"));
    w->txt_jml->setText(QStringLiteral("50"));
    w->cmd_simpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Berhasil di simpan ... "));
    EXPECT_EQ(pengaturan::baca(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("nonsfp")),
              QStringLiteral("9876543210123"));

    // With the setting's row gone, saving must fail rather than insert a new one.
    d.jalankan(QStringLiteral("DELETE FROM tambahan WHERE aplikasi = 'nonsfp'"));
    w->cmd_simpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Update data tidak berhasil!"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
}

TEST_F(JendelaEFaktur, TerdaftarDenganNamanya)
{
    // The window has to be registered before `buatJendela` can make it by name.
    daftarJendelaSales();
    ui::KonteksJendela k;
    k.sesi = &sesi;
    QWidget* baru = ui::buatJendela(QStringLiteral("postingppnkeluaran"), k);
    ASSERT_TRUE(qobject_cast<postingppnkeluaran*>(baru));
    EXPECT_EQ(baru->windowTitle(), QStringLiteral("Export Faktur Pajak Keluaran"));
    // This one was never shown or closed, so the test deletes it itself.
    delete baru;
}

}  // namespace
