// The item picker "Pilih Barang" offscreen, with a stand-in document window as its caller.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "core/angka.h"
#include "core/sesi.h"
#include "masterdata/windows/Dbarang3.h"
#include "masterdata/windows/model_barang.h"
#include "tests/support/database_uji.h"
#include "tests/support/waktu_uji.h"
#include "ui/baris_grid.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;

namespace {

// A document page with a line grid, its line boxes and a total procedure, as the sales,
// purchase and stock windows have them.
class Pemanggil : public QWidget {
public:
    // The line boxes and the grid are children of this window, so Qt deletes them along with it.
    // mulaiBaru() leaves the rule object with no counted line, which is the state the first pick
    // of a test relies on.
    Pemanggil()
    {
        grid = new QTableWidget(5, 10, this);
        tkode = new QLineEdit(this);
        tnama = new QLineEdit(this);
        Text1 = new QLineEdit(this);
        List1 = new QListWidget(this);
        jual = new QLineEdit(this);
        txtjumlah = new QLineEdit(this);
        aturan.mulaiBaru();
    }

    // Bundles what Dbarang3::tulisBaris needs to fill one line. The struct holds pointers into
    // this window and two lambdas that capture this, so it must not outlive the window. With
    // denganNama false the name box goes in as null, standing for a document without one.
    Dbarang3::BarisPemanggil sasaran(bool denganNama = true)
    {
        // The members are filled by position, so this order has to follow the declaration of
        // BarisPemanggil. The price option is read through a lambda at the time it is asked for,
        // so a later change of opsi is seen.
        return {grid,  &aturan,    tkode, denganNama ? tnama : nullptr, Text1, List1, jual, txtjumlah,
                [this] { return opsi; }, [this] { htotal(); }};
    }
    // Sum of column 6 over the filled lines.
    void htotal()
    {
        // Counts the calls, so that a test can tell one recalculation from several and a refused
        // pick from an accepted one.
        ++hitungTotal;
        total = 0;
        // Only the counted lines are added, so a new line has to be counted before this runs or
        // its amount is left out. A cell without an item reads as empty text.
        for (int r = 0; r < aturan.jumlahBaris(); ++r)
            total += angka::baca(grid->item(r, 6) ? grid->item(r, 6)->text() : QString());
    }
    QString sel(int r, int k) const { return grid->item(r, k) ? grid->item(r, k)->text() : QString(); }
    // Column k lands at index k - 1 of the result: the unit price in column 5 is isiBaris(r)[4].
    QStringList isiBaris(int r) const
    {
        QStringList isi;
        for (int k = 1; k <= 8; ++k)
            isi << sel(r, k);
        return isi;
    }

    QTableWidget* grid;
    QLineEdit* tkode;
    QLineEdit* tnama;
    QLineEdit* Text1;
    QListWidget* List1;
    QLineEdit* jual;
    QLineEdit* txtjumlah;
    ui::AturanBaris aturan;
    Dbarang3::HargaFaktur opsi = Dbarang3::HargaFaktur::Tidak;
    int hitungTotal = 0;
    double total = 0;
};

// Fixture around one database, one caller window and the last pick received. GoogleTest builds a
// new one for each test, so the counters start at zero; the open picker, reached through
// Dbarang3::aktif(), is shared by the whole process and has to be closed in TearDown.
class PemilihBarang : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sorted by name the active items are ab2 (row 0), P1 (row 1) and XAB1 (row 2), and the
        // tests pick by these rows. The codes mix upper and lower case for the searches, 4.125 is
        // a rounding tie, and each price of XAB1 differs so that a wrong column shows. ZZ is
        // inactive and must not be listed.
        d.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, nunit, bunit, jumlah_akhir, jumlah_etalase, stok_min, harga_beli, hpp, "
            " harga_jual, harga_jual1, harga_jual2, Status) VALUES "
            "('XAB1', 'Sirup', 'BTL', 'DUS', 4.125, 1, 2, 11100, 9000, 13000, 12500, 12000, 'Aktif'),"
            "('ab2', 'Air Mineral', 'BTL', 'KRT', 24, 0, 6, 2200, 2000, 3000, 2900, 2800, 'Aktif'),"
            "('P1', 'Kue', 'PCS', 'BOX', 10, 0, 1, 5000, 4500, 6000, 5800, 5600, 'Aktif'),"
            "('ZZ', 'Barang Lama', 'PCS', 'PCS', 0, 0, 0, 1, 1, 1, 1, 1, 'Tidak Aktif')"));
        pemanggil.show();
    }
    // Runs before the fixture's members are destroyed, so a picker still open goes while its
    // caller and database exist. No event loop turns here, therefore deletes posted by a close are
    // carried out by hand.
    void TearDown() override
    {
        if (Dbarang3* p = Dbarang3::aktif())
            p->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the picker with a callback that counts the pick, keeps it in terakhir and then hands
    // it to tulisBaris. The count comes from the callback, not from the writing, so a pick that
    // fills no line still raises diterima.
    Dbarang3* buka(Dbarang3::Pilih jenis, const Dbarang3::Opsi& opsi = {})
    {
        return Dbarang3::buka(&pemanggil, jenis,
                              [this](const Dbarang3::Terpilih& t) {
                                  ++diterima;
                                  terakhir = t;
                                  Dbarang3::tulisBaris(t, pemanggil.sasaran());
                              },
                              opsi, d.db());
    }
    static QStringList kolom(const Dbarang3& p, int k)
    {
        QStringList isi;
        for (int r = 0; r < p.model()->rowCount(); ++r)
            isi << p.model()->teks(r, k);
        return isi;
    }
    // Uses column 1, the first one shown, since column 0 is hidden in the grid.
    static void pilihBaris(Dbarang3& p, int r) { p.flexgrid->setCurrentIndex(p.model()->index(r, 1)); }

    // Declared ahead of pemanggil and so destroyed after it.
    uji::DatabaseUji d;
    Pemanggil pemanggil;
    int diterima = 0;
    Dbarang3::Terpilih terakhir;
};

}  // namespace

TEST_F(PemilihBarang, BarangAktifMenurutNama)
{
    Dbarang3* p = buka(Dbarang3::Pilih::Jual);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Pilih Barang"));
    EXPECT_EQ(kolom(*p, 1), (QStringList{"ab2", "P1", "XAB1"}));
    // 4.125 lies exactly between 4.12 and 4.13 and goes to the even digit, giving 4.12. The shelf
    // quantity of 1 is not part of this column.
    EXPECT_EQ(kolom(*p, 3), (QStringList{"24", "10", "4.12"}));
    // The first row is current as soon as the list opens, and the two boxes follow it.
    EXPECT_EQ(p->Text1->text(), QStringLiteral("ab2"));
    EXPECT_EQ(p->Text3->text(), QStringLiteral("Air Mineral"));
    EXPECT_TRUE(p->Option2->isChecked());
    EXPECT_FALSE(p->Command2->isEnabled());
    // Without the cashier add-on only code, name and quantity show.
    const auto tampak = [&](int k) { return !p->flexgrid->isColumnHidden(k); };
    EXPECT_EQ(p->model()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Jumlah"));
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(tampak(k), k >= 1 && k <= 3) << k;
    // Only the caller's button shows.
    EXPECT_FALSE(p->tjual->isHidden());
    EXPECT_TRUE(p->tbeli->isHidden());
    EXPECT_TRUE(p->Command1->isHidden());

    Sesi sesi;
    sesi.kasir = true;
    // Opening again replaces the first picker, so p is not used from here on. The second field of
    // the options asks for the new-item button Command1.
    Dbarang3* k = buka(Dbarang3::Pilih::Beli, {&sesi, true});
    EXPECT_EQ(k->model()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Gudang"));
    EXPECT_FALSE(k->flexgrid->isColumnHidden(5));
    EXPECT_TRUE(k->flexgrid->isColumnHidden(6));
    // Column 5 is warehouse plus shelf: 4.125 + 1 = 5.125, again a tie that goes to the even 5.12.
    EXPECT_EQ(kolom(*k, 5), (QStringList{"24", "10", "5.12"}));
    EXPECT_FALSE(k->Command1->isHidden());
}

TEST_F(PemilihBarang, CariKodeDanNama)
{
    // Takes the messages in place of real message boxes, which would wait for a user. It has to
    // exist before the action that raises one.
    ui::PerekamPesan perekam;
    Dbarang3* p = buka(Dbarang3::Pilih::Jual);
    p->Option1->setChecked(true);
    p->Text2->setText(QStringLiteral(" ab "));
    EXPECT_TRUE(p->Command2->isEnabled());
    p->Command2->click();
    // The blanks around the text are dropped, and "ab" is found anywhere in the code whatever its
    // case: at the start of ab2 and inside XAB1. The result keeps the order by name.
    EXPECT_EQ(kolom(*p, 1), (QStringList{"ab2", "XAB1"}));
    p->Option2->setChecked(true);
    p->Text2->setText(QStringLiteral("sir"));
    QTest::keyClick(p->Text2, Qt::Key_Return);
    EXPECT_EQ(kolom(*p, 1), QStringList{"XAB1"});
    EXPECT_EQ(p->Text1->text(), QStringLiteral("XAB1"));
    // Nothing found: said, the list as it was, the text selected.
    p->Text2->setText(QStringLiteral("Lama"));
    p->Command2->click();
    // "Lama" does occur in "Barang Lama", but that item is inactive, so the search finds nothing.
    EXPECT_EQ(perekam.teks(), QStringList{"Data Tidak Ditemukan!"});
    EXPECT_EQ(kolom(*p, 1), QStringList{"XAB1"});
    EXPECT_EQ(p->Text2->selectedText(), QStringLiteral("Lama"));

    // Picking without touching the grid picks the first result of the last search.
    QTest::keyClick(p->flexgrid, Qt::Key_Return);
    EXPECT_EQ(diterima, 1);
    EXPECT_EQ(terakhir.barang.kode, QStringLiteral("XAB1"));
}

TEST_F(PemilihBarang, PilihanBeliMemisahkanPpn)
{
    Dbarang3* p = buka(Dbarang3::Pilih::Beli);
    pilihBaris(*p, 2);
    p->tbeli->click();
    // An accepted pick closes the picker, so there is no active one left.
    EXPECT_EQ(Dbarang3::aktif(), nullptr);
    // The purchase price of 11,100 includes 11% tax: 11,100 / 1.11 = 10,000 goes to column 7 and
    // the remaining 1,100 to column 8. Columns 5 and 6 agree because the quantity starts at 1.
    // Column 1 stays empty for a purchase, while the code box gets the code.
    EXPECT_EQ(pemanggil.isiBaris(0),
              (QStringList{"", "Sirup", "", "", "11,100.00", "11,100.00", "10,000.00", "1,100.00"}));
    EXPECT_EQ(pemanggil.tkode->text(), QStringLiteral("XAB1"));
    EXPECT_EQ(pemanggil.tnama->text(), QStringLiteral("Sirup"));
    EXPECT_EQ(pemanggil.Text1->text(), QStringLiteral("BTL"));
    ASSERT_EQ(pemanggil.List1->count(), 2);
    EXPECT_EQ(pemanggil.List1->item(1)->text(), QStringLiteral("DUS"));
    EXPECT_EQ(pemanggil.jual->text(), QStringLiteral("11,100.00"));
    EXPECT_EQ(pemanggil.txtjumlah->text(), QStringLiteral("1"));
}

// Runs one table of picks of XAB1 through the same steps. Its prices are 13,000 (cover), 12,500
// (H1), 12,000 (H2), 9,000 (Hpp) and 11,100 (purchase), so the expected figure tells which column
// was read.
TEST_F(PemilihBarang, HargaMenurutJenisPilihan)
{
    struct Kasus {
        Dbarang3::Pilih jenis;
        Dbarang3::HargaFaktur opsi;
        QStringList baris;  // columns 1..8 of the line
    };
    const QString c = QStringLiteral("XAB1");
    const Kasus kasus[] = {
        {Dbarang3::Pilih::Jual, Dbarang3::HargaFaktur::H1,
         {c, "Sirup", "", "", "12,500.00", "12,500.00", "", "12,500.00"}},
        {Dbarang3::Pilih::Jual, Dbarang3::HargaFaktur::Hpp, {c, "Sirup", "", "", "9,000.00", "9,000.00", "", "9,000.00"}},
        {Dbarang3::Pilih::Jual, Dbarang3::HargaFaktur::Cover,
         {c, "Sirup", "", "", "13,000.00", "13,000.00", "", "13,000.00"}},
        {Dbarang3::Pilih::Jual, Dbarang3::HargaFaktur::H2,
         {c, "Sirup", "", "", "12,000.00", "12,000.00", "", "12,000.00"}},
        // No price option: the price cells keep what they held.
        {Dbarang3::Pilih::Jual, Dbarang3::HargaFaktur::Tidak, {c, "Sirup", "", "", "lama", "lama", "", "lama"}},
        {Dbarang3::Pilih::OrderJual, {}, {"", "Sirup", "", "", "13,000.00", "13,000.00", "", "lama"}},
        {Dbarang3::Pilih::ReturJual, {}, {"", "Sirup", "", "", "13,000.00", "13,000.00", "", "lama"}},
        {Dbarang3::Pilih::OrderBeli, {}, {"", "Sirup", "", "", "11,100.00", "11,100.00", "", "lama"}},
        {Dbarang3::Pilih::ReturBeli, {}, {"", "Sirup", "", "", "11,100.00", "11,100.00", "", "lama"}},
        {Dbarang3::Pilih::Mutasi, {}, {"", "Sirup", "", "", "13,000.00", "13,000.00", "", "lama"}},
        {Dbarang3::Pilih::Estimasi, {}, {"", "Sirup", "", "", "13,000.00", "13,000.00", "", "lama"}},
        {Dbarang3::Pilih::Costing, {}, {"", "Sirup", "", "", "9,000.00", "9,000.00", "", "lama"}},
        {Dbarang3::Pilih::Produksi, {}, {"", "Sirup", "", "", "9,000.00", "9,000.00", "", "lama"}},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(int(k.jenis) * 10 + int(k.opsi));
        // Each case starts with no counted line and with "lama" in columns 5, 6 and 8 and in the
        // price box. A cell that still reads "lama" afterwards was left alone by the pick. Without
        // the reset a case would meet the line and texts of the one before.
        pemanggil.aturan.mulaiBaru();
        pemanggil.grid->clearContents();
        for (int kol : {5, 6, 8})
            pemanggil.grid->setItem(0, kol, new QTableWidgetItem(QStringLiteral("lama")));
        pemanggil.jual->setText(QStringLiteral("lama"));
        pemanggil.opsi = k.opsi;
        Dbarang3* p = buka(k.jenis);
        pilihBaris(*p, 2);
        // Called directly, so the table needs no button for each kind of pick.
        p->pilih();
        EXPECT_EQ(pemanggil.isiBaris(0), k.baris);
        // Index 4 is column 5, so the price box must agree with the unit price cell, also where
        // both keep "lama".
        EXPECT_EQ(pemanggil.jual->text(), k.baris[4]);
        EXPECT_EQ(pemanggil.tkode->text(), c);
        EXPECT_EQ(pemanggil.txtjumlah->text(), QStringLiteral("1"));
    }
}

TEST_F(PemilihBarang, AturanBarisTotalDanFokus)
{
    pemanggil.opsi = Dbarang3::HargaFaktur::Cover;
    // Into the first empty line: counted in.
    buka(Dbarang3::Pilih::Jual)->pilih();
    // The picker was not touched, so row 0 was taken: ab2 at its cover price of 3,000. A total of
    // 3,000 also shows that the line was counted before the total was worked out.
    EXPECT_EQ(pemanggil.aturan.jumlahBaris(), 1);
    EXPECT_EQ(pemanggil.hitungTotal, 1);
    EXPECT_DOUBLE_EQ(pemanggil.total, 3000);
    EXPECT_EQ(pemanggil.focusWidget(), pemanggil.txtjumlah);
    // Into the second.
    pemanggil.aturan.pilih(2);
    Dbarang3* p = buka(Dbarang3::Pilih::Jual);
    pilihBaris(*p, 1);
    QTest::keyClick(p->flexgrid, Qt::Key_Return);
    EXPECT_EQ(pemanggil.aturan.jumlahBaris(), 2);
    EXPECT_DOUBLE_EQ(pemanggil.total, 9000);
    // Into a filled line: replaced, not counted again.
    pemanggil.aturan.pilih(1);
    p = buka(Dbarang3::Pilih::Jual);
    pilihBaris(*p, 2);
    emit p->flexgrid->doubleClicked(p->model()->index(2, 1));
    EXPECT_EQ(pemanggil.aturan.jumlahBaris(), 2);
    EXPECT_EQ(pemanggil.sel(0, 1), QStringLiteral("XAB1"));
    EXPECT_DOUBLE_EQ(pemanggil.total, 19000);
    EXPECT_EQ(pemanggil.hitungTotal, 3);
}

TEST_F(PemilihBarang, BahanSamaDenganProdukDitolak)
{
    ui::PerekamPesan perekam;
    // The third option names the product being made. "p1 " has to match the item P1, so case and
    // outer blanks do not count in the comparison.
    Dbarang3* p = buka(Dbarang3::Pilih::Produksi, {nullptr, false, QStringLiteral("p1 ")});
    pilihBaris(*p, 1);
    p->cmdproduksi->click();
    EXPECT_EQ(perekam.teks(),
              QStringList{" Maaf ,Barang yang Anda pilih sama dengan barang yang di hasilkan, silahkan pilih yang lain ..."});
    // Nothing written, no line counted, no total; the picker stays for another choice.
    EXPECT_EQ(diterima, 0);
    EXPECT_EQ(pemanggil.aturan.jumlahBaris(), 0);
    EXPECT_TRUE(pemanggil.tkode->text().isEmpty());
    EXPECT_EQ(pemanggil.hitungTotal, 0);
    // A refusal leaves the same picker open, so p can still be used for the second choice below.
    EXPECT_EQ(Dbarang3::aktif(), p);
    pilihBaris(*p, 0);
    p->cmdproduksi->click();
    EXPECT_EQ(diterima, 1);
    EXPECT_EQ(pemanggil.aturan.jumlahBaris(), 1);
    // Production takes the cost price of ab2, which is 2,000, not its selling price of 3,000.
    EXPECT_EQ(pemanggil.sel(0, 5), QStringLiteral("2,000.00"));
}

TEST_F(PemilihBarang, PilihanSatuBarang)
{
    // Enter runs the first shown button in the fixed order; the job's button only by itself.
    Dbarang3* p = buka(Dbarang3::Pilih::Produksi2);
    pilihBaris(*p, 2);
    QTest::keyClick(p->flexgrid, Qt::Key_Return);
    EXPECT_EQ(terakhir.jenis, Dbarang3::Pilih::Produksi2);
    EXPECT_EQ(terakhir.barang.nunit, QStringLiteral("BTL"));
    EXPECT_DOUBLE_EQ(*Dbarang3::harga(terakhir), 9000);
    // A single-item pick writes no line of a grid.
    EXPECT_EQ(pemanggil.aturan.jumlahBaris(), 0);
    EXPECT_TRUE(pemanggil.tkode->text().isEmpty());

    p = buka(Dbarang3::Pilih::JobSelesai);
    QTest::keyClick(p->flexgrid, Qt::Key_Return);
    // Enter did not run the job button, so the count still stands at 1 from the pick before and
    // the picker is still open.
    EXPECT_EQ(diterima, 1);
    EXPECT_EQ(Dbarang3::aktif(), p);
    p->cmdJobDone->click();
    EXPECT_EQ(diterima, 2);
    EXPECT_EQ(terakhir.barang.kode, QStringLiteral("ab2"));

    p = buka(Dbarang3::Pilih::Laporan);
    p->cmdlaporan->click();
    EXPECT_EQ(terakhir.barang.kode, QStringLiteral("ab2"));
    EXPECT_EQ(terakhir.barang.nama, QStringLiteral("Air Mineral"));
    // A pick for a report carries no price, so harga() gives an empty optional and must be tested
    // before it is read.
    EXPECT_FALSE(Dbarang3::harga(terakhir).has_value());
}

TEST_F(PemilihBarang, PilihanHanyaUntukPembukaTerakhir)
{
    QStringList pertama;
    Dbarang3* lama = Dbarang3::buka(&pemanggil, Dbarang3::Pilih::Mutasi,
                                    [&](const Dbarang3::Terpilih& t) { pertama << t.barang.kode; }, {}, d.db());
    // The guard turns null if the first picker is deleted, where the plain pointer lama would
    // dangle. Both outcomes are accepted: deleted, or still there but not visible.
    QPointer<Dbarang3> jaga(lama);
    Dbarang3* baru = buka(Dbarang3::Pilih::Costing);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(jaga.isNull() || !jaga->isVisible());
    EXPECT_EQ(Dbarang3::aktif(), baru);
    // Only the callback of the second opening may run; the first one's list stays empty.
    baru->pilih();
    EXPECT_TRUE(pertama.isEmpty());
    EXPECT_EQ(diterima, 1);
    EXPECT_EQ(terakhir.jenis, Dbarang3::Pilih::Costing);
}

TEST_F(PemilihBarang, IsiBaruMembukaJendelaBarangBaru)
{
    QList<QWidget*> induk;
    ui::daftarJendela(QStringLiteral("Isibarang"), [&](const ui::KonteksJendela& k) -> QWidget* {
        induk << k.induk;
        return new QWidget;
    });
    Dbarang3* p = buka(Dbarang3::Pilih::Beli, {nullptr, true});
    p->Command1->click();
    ASSERT_EQ(induk.size(), 1);
    // The picker passes itself as the parent of the new-item window and stays the active picker
    // meanwhile.
    EXPECT_EQ(induk.first(), p);
    EXPECT_EQ(Dbarang3::aktif(), p);
    // The registry outlives this test, while the factory above refers to the local list induk. It
    // is therefore replaced before that list goes out of scope.
    ui::daftarJendela(QStringLiteral("Isibarang"), [](const ui::KonteksJendela&) -> QWidget* { return nullptr; });
}

TEST_F(PemilihBarang, LimaPuluhRibuBarangCepat)
{
    // 7919 shares no factor with 50000, so the names are all different and come in an order unlike
    // that of the codes, which leaves real sorting to do. Every 50th item is inactive: 1,000 of
    // them, leaving 49,000.
    d.jalankan(QStringLiteral(
        "DELETE FROM barang;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
        "INSERT INTO barang (kode, nama, jumlah_akhir, jumlah_etalase, Status) "
        "SELECT printf('K%06d', i), 'Barang ' || ((i * 7919) % 50000), i % 97, i % 5, "
        "CASE WHEN i % 50 = 0 THEN 'Tidak Aktif' ELSE 'Aktif' END FROM n"));
    ui::PerekamPesan perekam;
    Sesi sesi;
    sesi.kasir = true;
    const std::clock_t mulai = std::clock();
    Dbarang3* p = buka(Dbarang3::Pilih::Jual, {&sesi});
    // Work that the opening posted to the event queue is run here, so that it falls inside the
    // measured time.
    QCoreApplication::processEvents();
    const long ms = static_cast<long>((std::clock() - mulai) * 1000 / CLOCKS_PER_SEC);
    EXPECT_EQ(p->model()->rowCount(), 49000);

    const std::clock_t cari = std::clock();
    p->Option1->setChecked(true);
    p->Text2->setText(QStringLiteral("K01"));
    p->Command2->click();
    QCoreApplication::processEvents();
    const long msCari = static_cast<long>((std::clock() - cari) * 1000 / CLOCKS_PER_SEC);
    // "K01" fits K010000 to K019999, which is 10,000 codes; 200 of them are inactive, leaving
    // 9,800.
    EXPECT_EQ(p->model()->rowCount(), 9800);
    EXPECT_TRUE(perekam.semua().isEmpty());
    uji::catatWaktu("PemilihBarang: 50.000 barang dibuka (ms prosesor)", ms, 2000, "2 s prosesor");
    uji::catatWaktu("PemilihBarang: pencarian (ms prosesor)", msCari, 2000, "2 s prosesor");
}
