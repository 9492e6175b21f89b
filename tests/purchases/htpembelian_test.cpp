// The purchase list offscreen: range, red rows and button states, the three picks, the move to
// the display shelf, the markup update, the price check and labels; the price window; and a
// year of purchases listed without a pause.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QApplication>
#include <QTest>
#include <QCheckBox>

#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/pengaturan.h"
#include "core/sql.h"
#include "masterdata/barang.h"
#include "masterdata/windows/ubahhargajual.h"
#include "purchases/daftar_beli.h"
#include "purchases/harga_beli.h"
#include "purchases/windows/Htpembelian.h"
#include "purchases/windows/TPembelian.h"
#include "purchases/windows/daftar.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/waktu_uji.h"
#include "tests/support/jendela_uji.h"
#include "ui/editor_baris.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

// Fixture for the list tests: one supplier, three items and four purchases in a fresh test
// database, with helpers that open the list, click a row by its number and read figures back. The
// tests share this starting data, so a changed quantity or price here shifts the expected sums in
// several of them.
class DaftarBeli : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock and session come first, since the list opened later takes its range from today
        // and the expected numbers and dates assume 5 March.
        mulaiHariUji(sesi);  // today 5 March 2026, user 01
        // The items differ on purpose-relevant points: A1 has goods on the shelf and a barcode, B1
        // is bought by the box of 12 with a cost of 1,045, and C1 has the same unit twice and a
        // cost of 0, where no margin can be worked out.
        d.jalankan(QStringLiteral(
            "INSERT INTO pemasok (kode, nama, perkiraan, deskripsi) VALUES ('S01', 'PT Sumber', '02.111', "
            "'Hutang Dagang');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, hpp, harga_beli, harga_jual, harga_jual1, "
            "harga_jual2, harga_jualBig, jumlah_akhir, jumlah_etalase, barcode, Status) VALUES "
            "('A1', 'Gula', 'PCS', 'DUS', 12, 1000, 900, 1500, 1400, 1300, 16000, 25, 5, '899001', 'Aktif'),"
            "('B1', 'Kopi', 'PCS', 'DUS', 12, 1045, 1000, 2000, 0, 0, 0, 30, 0, '', 'Aktif'),"
            "('C1', 'Teh', 'PCS', 'PCS', 1, 0, 0, 700, 0, 0, 0, 4, 0, '', 'Aktif')"));
        // The lines come to 10 x 900 + 2 x 12,000 + 3 x 500 = 34,500, the base of the expected
        // totals and proportions below. Status "g" leaves a purchase movable to the shelf, "e"
        // marks it as moved.
        beli("PT0326010002", "2026-03-04", "g", 100,
             {{"A1", "Gula", 10, "PCS", 900}, {"B1", "Kopi", 2, "DUS", 12000}, {"C1", "Teh", 3, "PCS", 500}});
        beli("PT0326010001", "2026-03-04", "e", 0, {{"A1", "Gula", 1, "PCS", 900}});
        beli("PT0326010003", "2026-03-05", "g", 0, {});
        beli("PT0326010004", "2026-03-06", "g", 0, {});  // after the range
    }
    void TearDown() override
    {
        // The window goes while the message recorder still exists: rekam is declared after daftar,
        // so without this reset the recorder would be destroyed first. The clock is set outside
        // the fixture and has to be put back for the next test.
        daftar.reset();
        hapusTertunda();
        jam::setel({});
    }

    // One purchase line. The quantity counts in the line's own unit and the price is per that
    // unit, so 2 DUS at 12,000 make 24,000 whatever the number of pieces in a box.
    struct Baris {
        const char* kode;
        const char* nama;
        double jumlah;
        const char* satuan;
        double harga;
    };
    // Writes a purchase, its lines first and then a header whose total is summed from them.
    // Freight 50 and VAT 10 are fixed, so totals is the sum plus 60: 34,500 becomes 34,560. The
    // down payment is stored beside it and not subtracted. Texts are pasted into the SQL between
    // quotes, so they must not contain a quote themselves.
    void beli(const char* nomor, const char* tanggal, const char* status, double uangMuka,
              const QVector<Baris>& baris) const
    {
        double total = 0;
        for (const Baris& b : baris) {
            total += b.jumlah * b.harga;
            // The first arg call fills the three text markers in one go; each later call fills the
            // lowest marker still left, so the order of the calls matters. The quantity marker
            // occurs twice, which makes sisa start equal to jumlah: nothing returned yet. The one
            // unit goes into all three unit columns.
            d.jalankan(QStringLiteral("INSERT INTO dpembelian (id, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, "
                                      "harga, total, sisa) VALUES ((SELECT COALESCE(MAX(id), 0) + 1 FROM dpembelian), "
                                      "'%1', '%2', '%3', %4, '%5', '%5', '%5', %6, %7, %4)")
                           .arg(QLatin1String(nomor), QLatin1String(b.kode), QLatin1String(b.nama))
                           .arg(b.jumlah)
                           .arg(QLatin1String(b.satuan))
                           .arg(b.harga)
                           .arg(b.jumlah * b.harga));
        }
        // Its lines as an earlier version kept them: they take their VAT from the purchase.
        uji::tulisBarisLama(d.db(), QStringLiteral("INSERT INTO hpembelian (nomor, tanggal, keterangan, kode_pemasok, pemasok, total, "
                                  "biaya_kirim, ppn, totals, uang_muka, cara_bayar, konsinyasi, Status) VALUES "
                                  "('%1', '%2', 'Beli', 'S01', 'PT Sumber', %3, 50, 10, %3 + 60, %4, 'Kas', 'n', '%5')")
                       .arg(QLatin1String(nomor), QLatin1String(tanggal))
                       .arg(total)
                       .arg(uangMuka)
                       .arg(QLatin1String(status)));
    }

    // Opens the list, with pilih naming the pick button to offer and penerima receiving what is
    // picked; left empty, it is the plain list. A second call destroys the window of the first, so
    // references from an earlier call must not be used afterwards.
    Htpembelian& buka(const QString& pilih = {}, Htpembelian::Penerima penerima = {})
    {
        daftar = std::make_unique<Htpembelian>(d.db(), sesi);
        daftar->siapkan(pilih, std::move(penerima));
        daftar->show();
        return *daftar;
    }

    // The range 4 to 5 March and the row of `nomor` clicked.
    void klik(Htpembelian& h, const QString& nomor)
    {
        // The date is set before the rows are searched, because it changes which rows the model
        // holds.
        h.DTPicker1->setDate(QDate(2026, 3, 4));
        for (int r = 0; r < h.ListView1->model()->rowCount(); ++r)
            if (h.ListView1->model()->index(r, 0).data().toString() == nomor) {
                // Selecting the row and loading its detail are two steps here: the test calls
                // tampilDetail itself instead of sending a mouse click.
                h.ListView1->selectRow(r);
                h.tampilDetail(r);
                return;
            }
        // This failure does not stop the test, so the checks after it would run against whatever
        // was selected before.
        ADD_FAILURE() << "not listed: " << nomor.toStdString();
    }

    // A query without a row gives an empty QVariant, which reads as 0 or an empty text. A missing
    // row and a stored 0 therefore look the same to the caller.
    QVariant nilai(const QString& perintah, const QVariantList& p = {}) const
    {
        return sql::satuNilai(d.db(), perintah, p).value_or(QVariant());
    }
    double angkaBarang(const char* kolom, const char* kode) const
    {
        // A column name cannot be bound as a parameter, so it is put into the text, while the item
        // code is bound.
        return nilai(QStringLiteral("SELECT %1 FROM barang WHERE kode = ?").arg(QLatin1String(kolom)),
                     {QString::fromLatin1(kode)})
            .toDouble();
    }

    // The database and session are declared before the window so that they outlive it when the
    // fixture is destroyed.
    DatabaseUji d;
    Sesi sesi;
    std::unique_ptr<Htpembelian> daftar;
    ui::PerekamPesan rekam;
};

// Follows the list from opening to selection: the range decides the rows, the status decides the
// colour and the shelf button, and the number of lines decides whether the purchase can be
// printed.
TEST_F(DaftarBeli, RentangMerahDanTombol)
{
    Htpembelian& h = buka();
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Transaksi Pembelian"));
    EXPECT_EQ(h.ListView1->model()->rowCount(), 1);  // today only
    EXPECT_FALSE(h.cmd_persenharga->isEnabled());    // 'persenjual' not "y"
    EXPECT_FALSE(h.Cetak_Gon->isEnabled());          // no cashier program
    EXPECT_FALSE(h.cmd_cetak->isEnabled());
    h.DTPicker1->setDate(QDate(2026, 3, 4));
    QStringList nomor;
    for (int r = 0; r < h.ListView1->model()->rowCount(); ++r)
        nomor << h.ListView1->model()->index(r, 0).data().toString();
    // The purchases were inserted with 0002 before 0001, so this also checks the order.
    // PT0326010004 stays out because the last date is still 5 March.
    EXPECT_EQ(nomor, (QStringList{"PT0326010001", "PT0326010002", "PT0326010003"}));
    EXPECT_EQ(h.ListView1->model()->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    // An unmarked row gives no colour at all and leaves it to the view, rather than returning
    // black.
    EXPECT_FALSE(h.ListView1->model()->index(1, 0).data(Qt::ForegroundRole).isValid());

    h.cmdEtalase->show();
    klik(h, QStringLiteral("PT0326010002"));
    EXPECT_EQ(h.Label7->text(), QStringLiteral("PT0326010002"));
    EXPECT_EQ(h.totals->text(), QStringLiteral("34,560.00"));
    EXPECT_EQ(h.txtsisa->text(), QStringLiteral("34,460.00"));
    EXPECT_EQ(h.tppn->text(), QStringLiteral("10.00"));
    EXPECT_EQ(h.flexgrid->item(1, 1)->text(), QStringLiteral("B1"));
    EXPECT_EQ(h.flexgrid->item(1, 6)->text(), QStringLiteral("24,000.00"));
    EXPECT_EQ(h.jumlah_detail(), 3);
    EXPECT_TRUE(h.cmdEtalase->isEnabled());
    EXPECT_TRUE(h.cmd_cetak->isEnabled());
    klik(h, QStringLiteral("PT0326010001"));  // already on the shelf
    EXPECT_FALSE(h.cmdEtalase->isEnabled());
    klik(h, QStringLiteral("PT0326010003"));  // no lines
    EXPECT_FALSE(h.cmd_cetak->isEnabled());
    EXPECT_EQ(h.jumlah_detail(), 0);
    EXPECT_EQ(h.txttotal->text(), QStringLiteral("0.00"));
    // The grid still held the lines of the purchase clicked before; a missing item shows that they
    // were taken out, not merely that the count is 0.
    EXPECT_EQ(h.flexgrid->item(0, 1), nullptr);

    // A first date after the last lists nothing.
    h.DTPicker1->setDate(QDate(2026, 3, 6));
    // PT0326010004 is dated 6 March itself, yet it is not listed either, because the range ends on
    // 5 March.
    EXPECT_EQ(h.ListView1->model()->rowCount(), 0);
}

// Opened for a pick, the list shows just the button asked for, hands the chosen purchase to the
// callback as a map and closes. The costing pick adds the purchase lines to that map.
TEST_F(DaftarBeli, PilihanKembaliKePembukaSaja)
{
    QVariantMap diterima;
    Htpembelian& h = buka(QStringLiteral("cmdpilih2"), [&](const QVariantMap& v) { diterima = v; });
    EXPECT_TRUE(h.cmdpilih2->isVisible());
    EXPECT_FALSE(h.cmdpilih->isVisible());
    EXPECT_FALSE(h.Cmd_Costing->isVisible());
    h.cmdpilih2->click();  // nothing selected: nothing handed over
    EXPECT_TRUE(diterima.isEmpty());
    klik(h, QStringLiteral("PT0326010002"));
    h.cmdpilih2->click();
    EXPECT_EQ(diterima.value("nomor").toString(), QStringLiteral("PT0326010002"));
    EXPECT_EQ(diterima.value("kode").toString(), QStringLiteral("S01"));
    EXPECT_EQ(diterima.value("nama").toString(), QStringLiteral("PT Sumber"));
    EXPECT_FALSE(h.isVisible());

    // The costing pick: the remaining lines, its button hidden again, the labels disabled.
    sesi.kasir = true;
    d.jalankan(QStringLiteral("UPDATE dpembelian SET sisa = 0 WHERE kode = 'C1'"));
    // This replaces the first window, so h is no longer valid from here on.
    Htpembelian& c = buka(QStringLiteral("Cmd_Costing"), [&](const QVariantMap& v) { diterima = v; });
    // The session now has the cashier right, so it is the opening for a pick that keeps the label
    // button disabled.
    EXPECT_FALSE(c.Cetak_Gon->isEnabled());
    klik(c, QStringLiteral("PT0326010002"));
    c.Cmd_Costing->click();
    EXPECT_EQ(diterima.value("nomor").toString(), QStringLiteral("PT0326010002"));
    const QVariantList baris = diterima.value("baris").toList();
    // Teh has nothing left but is still handed over, with a sisa of 0; the receiver gets the lines
    // complete and in their order.
    ASSERT_EQ(baris.size(), 3);
    EXPECT_EQ(baris[1].toMap().value("satuan3").toString(), QStringLiteral("DUS"));
    EXPECT_EQ(baris[1].toMap().value("sisa").toDouble(), 2);
    EXPECT_EQ(baris[2].toMap().value("sisa").toDouble(), 0);
    // isHidden is asked because the window itself has closed: isVisible would be false for any
    // button in it, whether or not that button was hidden.
    EXPECT_TRUE(c.Cmd_Costing->isHidden());
}

// A remark typed before the purchase is picked is the bookkeeper's own: the pick keeps it. An
// untouched remark takes the proposal.
TEST_F(DaftarBeli, PilihReturMenyimpanKeteranganDiketik)
{
    TPembelian t(d.db(), sesi);
    t.show();
    // The window is made active before the field takes the focus, so that the field really has it
    // when the keys arrive.
    QApplication::setActiveWindow(&t);
    t.txtket1->setFocus();
    // Real key presses matter here: QLineEdit emits textEdited for typing but not for setText, so
    // a text set by code would not stand for one the user typed.
    QTest::keyClicks(t.txtket1, QStringLiteral("Retur air rusak"));
    ASSERT_TRUE(t.terimaReturPembelian(QStringLiteral("PT0326010002")));
    EXPECT_EQ(t.txtket1->text(), QStringLiteral("Retur air rusak"));

    // An emptied remark takes the proposal again, and the same window accepts a second pick of the
    // same purchase.
    t.txtket1->clear();
    ASSERT_TRUE(t.terimaReturPembelian(QStringLiteral("PT0326010002")));
    EXPECT_EQ(t.txtket1->text(), QStringLiteral("Pengembalian barang"));
}

TEST_F(DaftarBeli, PilihReturMengisiBingkaiRetur)
{
    // One line partly returned, one in full, by a return that carried back its share (0.2) of
    // the freight and VAT.
    d.jalankan(QStringLiteral("UPDATE dpembelian SET sisa = 4 WHERE kode = 'A1' AND nomor = 'PT0326010002';"
                              "UPDATE dpembelian SET sisa = 0 WHERE kode = 'C1';"
                              "UPDATE hpembelian SET konsinyasi = 'y' WHERE nomor = 'PT0326010002';"
                              "INSERT INTO hrbeli (nomor, no_trans, biaya_kirim, ppn) VALUES ('PR0326010001', "
                              "'PT0326010002', 10, 2);"
                              // A later purchase's price, which a picked line never takes.
                              "UPDATE barang SET harga_beli = 950 WHERE kode = 'A1'"));
    TPembelian t(d.db(), sesi);
    t.show();
    // Row 5 lies beyond the three rows the pick loads, so a pick that merely overwrote rows would
    // leave this text standing.
    t.editor(TPembelian::HRetur)->tulis(5, 1, QStringLiteral("SISA"));  // an earlier row
    ASSERT_TRUE(t.terimaReturPembelian(QStringLiteral("PT0326010002")));
    EXPECT_EQ(t.Text51->text(), QStringLiteral("PT0326010002"));
    EXPECT_EQ(t.txtkode1->text(), QStringLiteral("S01"));
    EXPECT_EQ(t.txtnama1->text(), QStringLiteral("PT Sumber"));
    EXPECT_EQ(t.txtket1->text(), QStringLiteral("Pengembalian barang"));
    // What is left of the goods is 27,600 of 34,500 bought (0.8): freight and VAT go back in that
    // proportion, and the totals add up from the lines loaded.
    EXPECT_EQ(t.txtbiaya1->text(), QStringLiteral("40.00"));
    EXPECT_EQ(t.txtppn1->text(), QStringLiteral("8.00"));
    EXPECT_TRUE(t.chkReturKonsi->isChecked());
    EXPECT_EQ(t.jumlahBaris(TPembelian::HRetur), 3);
    EXPECT_EQ(t.Text8->text(), QStringLiteral("3"));
    // sel counts rows from 1, while FlexGrid1 counts from 0: row 1 here is the Gula that is
    // clicked as row 0 further down.
    EXPECT_EQ(t.sel(TPembelian::HRetur, 1, 3), QStringLiteral("4"));
    EXPECT_EQ(t.sel(TPembelian::HRetur, 2, 4), QStringLiteral("DUS"));
    EXPECT_EQ(t.sel(TPembelian::HRetur, 3, 3), QStringLiteral("0"));
    // 4 left at 900, the price of the purchase line. The 950 now stored with the item would give
    // 3,800.00.
    EXPECT_EQ(t.sel(TPembelian::HRetur, 1, 6), QStringLiteral("3,600.00"));
    EXPECT_EQ(t.sel(TPembelian::HRetur, 5, 1), QString());  // cleared first
    EXPECT_EQ(t.txttotal1->text(), QStringLiteral("27,600.00"));
    // 27,600 + 40 + 8; nothing has been paid yet, so the rest below is the same amount.
    EXPECT_EQ(t.totals1->text(), QStringLiteral("27,648.00"));
    EXPECT_EQ(t.txtsisaR->text(), QStringLiteral("27,648.00"));
    EXPECT_TRUE(t.Check1->isChecked());

    // Gula lowered to 2 keeps the price it was bought at: freight and VAT follow the goods
    // (25,800 of 34,500), a typed freight too.
    t.FlexGrid1->setCurrentCell(0, 1);
    // setCurrentCell moves the cursor but does not emit cellClicked, so the click that loads the
    // row into the entry fields has to be emitted by hand.
    emit t.FlexGrid1->cellClicked(0, 1);
    t.txtjumlah1->setText(QStringLiteral("2"));
    QTest::keyClick(t.txtjumlah1, Qt::Key_Return);
    // 2 x 900 + 24,000 = 25,800, which is 0.7478 of 34,500; 50 and 10 in that proportion give
    // 37.39 and 7.48.
    EXPECT_EQ(t.txttotal1->text(), QStringLiteral("25,800.00"));
    EXPECT_EQ(t.txtbiaya1->text(), QStringLiteral("37.39"));
    EXPECT_EQ(t.txtppn1->text(), QStringLiteral("7.48"));
    t.txtbiaya1->setText(QStringLiteral("50"));
    QTest::keyClick(t.txtbiaya1, Qt::Key_Return);
    // The 50 typed is replaced on Enter by the share that belongs to the goods, so the total comes
    // to 25,800 + 37.39 + 7.48.
    EXPECT_EQ(t.txtbiaya1->text(), QStringLiteral("37.39"));
    EXPECT_EQ(t.totals1->text(), QStringLiteral("25,844.87"));

    // An unknown number is reported by the return value and by a message, not by an exception.
    EXPECT_FALSE(t.terimaReturPembelian(QStringLiteral("TIDAKADA")));
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Ada kesalahan proses, silahkan ulangi .. "));
}

// A whole return of a purchase already partly returned, or bought at VAT-inclusive prices, saves
// from what the pick loaded: its totals add up, so the journal balances. Freight goes back in
// proportion to the goods left (29,100 of 34,500); with VAT in the prices each line's VAT is split
// out (Gula is marked for it) and inventory gets back the DPP only.
TEST_F(DaftarBeli, ReturSemuaTersimpanDariBarisnya)
{
    // First case: 4 x 900 + 24,000 + 1,500 = 29,100, or 0.8435 of the goods, hence 42.17 freight
    // and 8.43 VAT. Second case: Gula's 9,000 includes 10%, so 9,000 / 1.1 = 8,181.82 and 818.18
    // VAT; with the other 25,500 that makes 33,681.82, and adding VAT and freight gives 34,550.
    // The header texts are in the form SQLite gives its numbers.
    const struct {
        const char* nama;
        bool inklusif;
        double sisaGula;
        QString kepala;      // hrbeli: total, biaya_kirim, ppn, totals
        QString persediaan;  // credited to inventory
    } kasus[] = {
        {"sebagian diretur", false, 4, QStringLiteral("29100.0 42.17 8.43 29150.6"), QStringLiteral("29100.00")},
        {"harga termasuk ppn", true, 10, QStringLiteral("33681.82 50.0 818.18 34550.0"), QStringLiteral("33681.82")},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        // Both cases run on one database, so each first removes the returns and journal of the one
        // before and restores the lines. The CASE has no ELSE: items other than A1 get NULL and
        // are not marked for VAT. The stock of 30 pieces covers the 24 in Kopi's two boxes.
        d.jalankan(QStringLiteral("DELETE FROM hrbeli; DELETE FROM drbeli; DELETE FROM djurnal;"
                                  "UPDATE dpembelian SET sisa = jumlah, jml_kembali = 0, nilai_kembali = NULL, satuan2 = satuan, satuan3 = "
                                  "satuan, harga = total / jumlah;"
                                  "UPDATE barang SET jumlah_akhir = 30, perkiraan_barang = '01.131', "
                                  "deskripsi_barang = 'Persediaan', ppn = CASE kode WHEN 'A1' THEN 'y' END"));
        // The remaining and the returned quantity are set together so that they still add up to
        // the 10 bought.
        sql::jalankan(d.db(),
                      QStringLiteral("UPDATE dpembelian SET sisa = ?, jml_kembali = 10 - ? WHERE kode = 'A1' AND "
                                     "nomor = 'PT0326010002'"),
                      {k.sisaGula, k.sisaGula});
        // The Gula returned before carried its share (5,400 of 34,500) of freight and VAT back.
        if (k.sisaGula < 10)
            d.jalankan(QStringLiteral("INSERT INTO hrbeli (nomor, no_trans, biaya_kirim, ppn) VALUES ('PR0326010009', "
                                      "'PT0326010002', 7.83, 1.57)"));
        // Both settings are stored before the window is created, so it finds them whether it reads
        // them on opening or later.
        pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("includeppnbeli"),
                          pengaturan::yaTidak(k.inklusif));
        pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("ppnbeli"), QStringLiteral("10"));
        // Bought at VAT-inclusive prices, the purchase holds the VAT of its Gula: what comes back
        // is held to it.
        sql::jalankan(d.db(),
                      QStringLiteral("UPDATE hpembelian SET ppn = ?, persen_ppn = ? WHERE nomor = 'PT0326010002'"),
                      {k.inklusif ? 818.18 : 10.0, k.inklusif ? QVariant(10.0) : QVariant()});
        // With the VAT columns of the lines emptied, their VAT has to be worked out from the
        // header just set and the mark on the item.
        uji::tulisBarisLama(d.db(), QStringLiteral("UPDATE dpembelian SET bkp = NULL, ppn = NULL, ppn_terpisah = NULL"));
        TPembelian t(d.db(), sesi);
        t.show();
        t.Combo1->setCurrentIndex(TPembelian::HRetur);
        // QComboBox emits activated for a choice by the user, not for setCurrentIndex, so the
        // signal is sent by hand to switch to the return form as a user would.
        emit t.Combo1->activated(TPembelian::HRetur);
        t.Check1->setChecked(true);
        ASSERT_TRUE(t.terimaReturPembelian(QStringLiteral("PT0326010002")));
        // Paying exactly the total brings the rest to 0.00 before the amount is confirmed with
        // Cekjumlah2 and the return is saved.
        t.tjumlahR->setText(t.totals1->text());
        QTest::keyClick(t.tjumlahR, Qt::Key_Return);
        EXPECT_EQ(t.txtsisaR->text(), QStringLiteral("0.00"));
        t.Cekjumlah2->click();
        ASSERT_TRUE(t.Cekjumlah2->isHidden());
        t.cmdsimpan1->click();
        EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
        // The earlier return inserted for the first case is left out; otherwise two headers would
        // match and the single value read could be the wrong one.
        EXPECT_EQ(nilai(QStringLiteral("SELECT total || ' ' || biaya_kirim || ' ' || ppn || ' ' || totals FROM hrbeli "
                                       "WHERE nomor <> 'PR0326010009'"))
                      .toString(),
                  k.kepala);
        // The credits are summed as floating point, so the sum is rounded to two decimals in SQL
        // before the texts are compared.
        EXPECT_EQ(nilai(QStringLiteral("SELECT printf('%.2f', SUM(kredit)) FROM djurnal WHERE perkiraan = '01.131'"))
                      .toString(),
                  k.persediaan);
    }
}

TEST_F(DaftarBeli, PindahKeEtalase)
{
    // 10 small with 25 in the warehouse; 2 big (12) with 30; Teh in neither unit is passed over.
    d.jalankan(QStringLiteral("UPDATE dpembelian SET satuan = 'BOX' WHERE kode = 'C1'"));
    // The counter is read beforehand, so the check below asks for a step of one and does not
    // depend on its starting value.
    const int ct = nomor::baca(d.db(), sesi.userId, nomor::Penghitung::CT);
    sesi.kasir = true;
    Htpembelian& h = buka();
    h.cmdEtalase->show();
    klik(h, QStringLiteral("PT0326010002"));
    h.cmdEtalase->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Proses selesai !"));
    // Stock moves in pieces: Gula goes from 25 to 15 in the warehouse and from 5 to 15 on the
    // shelf. Kopi's 2 boxes are 24 pieces, so 30 becomes 6 and the shelf gets 24.
    EXPECT_EQ(angkaBarang("jumlah_akhir", "A1"), 15);
    EXPECT_EQ(angkaBarang("jumlah_etalase", "A1"), 15);
    EXPECT_EQ(angkaBarang("jumlah_akhir", "B1"), 6);
    EXPECT_EQ(angkaBarang("jumlah_etalase", "B1"), 24);
    EXPECT_EQ(angkaBarang("jumlah_akhir", "C1"), 4);
    EXPECT_EQ(angkaBarang("hpp", "A1"), 1000);
    EXPECT_EQ(nomor::baca(d.db(), sesi.userId, nomor::Penghitung::CT), ct + 1);
    // The move carries the date of the purchase, 4 March, although today is the 5th, and refers
    // back to the purchase by its number.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT nomor, tanggal, no_ref, ket FROM hmutasi")),
              QStringList{"GE0326010001|2026-03-04|PT0326010002|Dari Transaksi Pembelian"});
    // The lines keep the quantity and unit of the purchase, 2 DUS and not 24 PCS, and no barcode,
    // even for Gula, which has one.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT kode, jumlah, satuan, barcode IS NULL OR barcode = '' FROM dmutasi "
                                           "ORDER BY ID")),
              (QStringList{"A1|10|PCS|1", "B1|2|DUS|1"}));
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM hpembelian WHERE nomor = 'PT0326010002'")).toString(),
              QStringLiteral("e"));
    // The goods change place but not owner or cost, so neither this table nor the journal gets a
    // row.
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2")).toInt(), 0);
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM djurnal")).toInt(), 0);
    EXPECT_FALSE(h.cmdEtalase->isEnabled());
    // The list was refreshed after the move: row 1 is PT0326010002, and its status column now
    // reads "e".
    EXPECT_EQ(h.ListView1->model()->index(1, 7).data().toString(), QStringLiteral("e"));

    // A purchase without lines: a header only, marked all the same.
    klik(h, QStringLiteral("PT0326010003"));
    h.cmdEtalase->click();
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM hmutasi WHERE no_ref = 'PT0326010003'")).toInt(), 1);
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM hpembelian WHERE nomor = 'PT0326010003'")).toString(),
              QStringLiteral("e"));
}

TEST_F(DaftarBeli, PindahKeEtalaseStokKurang)
{
    // The big line asks 24 of 20: said, then asked on a middle line; Yes moves the lines after it.
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 20 WHERE kode = 'B1'"));
    Htpembelian& h = buka();
    klik(h, QStringLiteral("PT0326010002"));
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    rekam.jawabBerikut(true);
    h.cmdEtalase->click();
    // A fatal check, since the next lines read the first two messages by index.
    ASSERT_GE(rekam.semua().size(), 3);
    EXPECT_EQ(rekam.semua()[0].teks, QStringLiteral("Jumlah stok Kopi di gudang tidak mencukupi"));
    EXPECT_EQ(rekam.semua()[1].teks, QStringLiteral("Apakah Anda ingin melanjutkan dengan item barang berikutnya ?"));
    EXPECT_TRUE(rekam.semua()[1].pertanyaan);
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Proses selesai !"));
    EXPECT_EQ(angkaBarang("jumlah_akhir", "B1"), 20);
    // Teh comes after the refused Kopi and still moves, 4 less 3, while Kopi keeps its full 20.
    EXPECT_EQ(angkaBarang("jumlah_akhir", "C1"), 1);
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT kode FROM dmutasi ORDER BY ID")), (QStringList{"A1", "C1"}));

    // No on the question: the lines after it stay, the purchase is marked all the same.
    d.jalankan(QStringLiteral("UPDATE hpembelian SET Status = 'g'; DELETE FROM dmutasi; DELETE FROM hmutasi;"
                              "UPDATE barang SET jumlah_akhir = 25 WHERE kode = 'A1';"
                              "UPDATE barang SET jumlah_akhir = 4 WHERE kode = 'C1'"));
    rekam.bersihkan();
    rekam.jawabBerikut(false);
    // The status was changed behind the window's back, and klik sets the same date again, for
    // which QDateEdit signals no change; the list is therefore reloaded explicitly.
    h.isi_data();
    klik(h, QStringLiteral("PT0326010002"));
    h.cmdEtalase->click();
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT kode FROM dmutasi ORDER BY ID")), QStringList{"A1"});
    EXPECT_EQ(angkaBarang("jumlah_akhir", "C1"), 4);
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM hpembelian WHERE nomor = 'PT0326010002'")).toString(),
              QStringLiteral("e"));

    // A line that became short after the questions refuses the whole move.
    d.jalankan(QStringLiteral("UPDATE hpembelian SET Status = 'g'; DELETE FROM dmutasi; DELETE FROM hmutasi"));
    // The plan is made while Gula still has 15 in the warehouse, enough for its 10. Lowering the
    // stock to 5 afterwards makes it out of date, so the move has to check the stock again itself.
    const auto rencana = daftar_beli::rencanaEtalase(d.db(), QStringLiteral("PT0326010002"));
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 5 WHERE kode = 'A1'"));
    EXPECT_THROW(daftar_beli::pindahKeEtalase(d.db(), sesi.userId, QStringLiteral("PT0326010002"), {rencana[0].baris}),
                 GalatData);
    // The refusal leaves nothing half done: no header is written and the purchase keeps its
    // status, so the move can be tried again.
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM hmutasi")).toInt(), 0);
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM hpembelian WHERE nomor = 'PT0326010002'")).toString(),
              QStringLiteral("g"));

    // Moved by another user while the questions were open: refused, the goods leave once.
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 25 WHERE kode = 'A1'"));
    daftar_beli::pindahKeEtalase(d.db(), sesi.userId, QStringLiteral("PT0326010002"), {rencana[0].baris});
    // After the first move 15 Gula remain, still enough for another 10, so the second call is
    // refused because the purchase is already marked and not for want of stock.
    EXPECT_THROW(daftar_beli::pindahKeEtalase(d.db(), sesi.userId, QStringLiteral("PT0326010002"), {rencana[0].baris}),
                 GalatData);
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM hmutasi")).toInt(), 1);
}

TEST(HargaMarkup, KelipatanLimaPuluhBerikutnya)
{
    // The marked-up price goes to the next multiple of 50 strictly above it: 1,045 + 20% = 1,254
    // gives 1,300, and 1,000 + 20% = 1,200 gives 1,250. An exact multiple moves up too, 1,250 at
    // 0% to 1,300, and a cost of 0 gives 50.
    const struct {
        double hpp, persen, harga;
    } kasus[] = {{1000, 20, 1250}, {1045, 20, 1300}, {1234.40, 10, 1400}, {1300, 0, 1350}, {40, 0, 50},
                 {1250, 0, 1300},  {0, 20, 50}};
    for (const auto& k : kasus)
        EXPECT_DOUBLE_EQ(barang::hargaMarkup(k.hpp, k.persen), k.harga) << k.hpp << " " << k.persen;
}

TEST_F(DaftarBeli, UpdateHargaJual)
{
    // Set before the list opens, because the button's state is checked right after opening.
    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("persenjual"), QStringLiteral("y"));
    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("nilaipersenjual"), QString());
    Htpembelian& h = buka();
    EXPECT_TRUE(h.cmd_persenharga->isEnabled());
    klik(h, QStringLiteral("PT0326010002"));
    // No percentage: said before the lock, nothing changed.
    h.cmd_persenharga->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Nilai persentase harga jual belum diisi !"));
    EXPECT_EQ(angkaBarang("harga_jual", "A1"), 1500);

    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("nilaipersenjual"), QStringLiteral("20"));
    // The window stays open while the percentage changes, so the value is read at the click and
    // not kept from opening.
    h.cmd_persenharga->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Proses update harga jual selesai !"));
    // The new price comes from the cost, not from the old price: 1,000 + 20% gives 1,250 even
    // though Gula sold at 1,500. Just harga_jual is rewritten; the second price, the box price and
    // the cost stay as they were.
    EXPECT_EQ(angkaBarang("harga_jual", "A1"), 1250);
    EXPECT_EQ(angkaBarang("harga_jual", "B1"), 1300);
    EXPECT_EQ(angkaBarang("harga_jual", "C1"), 50);
    EXPECT_EQ(angkaBarang("harga_jual1", "A1"), 1400);
    EXPECT_EQ(angkaBarang("harga_jualBig", "A1"), 16000);
    EXPECT_EQ(angkaBarang("hpp", "B1"), 1045);
    // The lock row is back at "y" once the update is over; left otherwise, it would keep holding
    // the lock.
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'")).toString(),
              QStringLiteral("y"));
}

TEST_F(DaftarBeli, CekHargaDanGondola)
{
    sesi.kasir = true;
    // temp_report is shared by all users, each with rows under their own id. This row of another
    // user must still be there after each rewrite.
    d.jalankan(QStringLiteral("INSERT INTO temp_report (user_id, t1) VALUES ('02', 'punya orang lain')"));
    Htpembelian& h = buka();
    // click does nothing on a disabled button, so it is enabled by force to reach the handler's
    // own check for a missing selection.
    h.cmd_cek->setEnabled(true);
    h.cmd_cek->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral(" data belum di pilih ..."));

    klik(h, QStringLiteral("PT0326010002"));
    const auto isi = baris(d.db(), QStringLiteral("SELECT n1, t2, t3, n2, t4, n3, t7, n4, c2 + n2 FROM temp_report "
                                                  "WHERE user_id = '01' ORDER BY n1"));
    // Clicking a purchase shows its detail but writes no report rows yet.
    EXPECT_TRUE(isi.isEmpty());
    // The rows are written directly first, to check their contents apart from the window. Kopi's
    // margin is (2,000 - 1,045) / 1,045 = 91.39%. Gula's stock of 30 is the 25 in the warehouse
    // plus the 5 on the shelf, of which 10 came with this purchase and 20 were there before.
    harga_beli::tulisCekHarga(d.db(), sesi.userId, {{"A1", "Gula", 10, "PCS", 900, 9000},
                                                    {"B1", "Kopi", 2, "DUS", 12000, 24000},
                                                    {"C1", "Teh", 3, "PCS", 500, 1500}});
    // "Stock" is the stock before the purchase plus what it brought, both in pieces: 2 DUS of 12
    // are 24 of B1's 30.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT n1, t2, t3, n2, t4, n3, t7, n4, c2, c2 + n2 FROM temp_report "
                                           "WHERE user_id = '01' ORDER BY n1")),
              (QStringList{"1|A1|900.00|10|Cover|1500|50|1000|20|30",
                           "2|B1|12,000.00|24|Cover|2000|91.3875598086125|1045|6|30",
                           "3|C1|500.00|3|Cover|700||0|1|4"}));
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM temp_report WHERE user_id = '02'")).toInt(), 1);
    const auto r = harga_beli::cetakCekHarga(d.db(), sesi.userId, QStringLiteral("PT0326010002"),
                                             QStringLiteral("04/03/2026"));
    EXPECT_EQ(r.data().jumlahBaris(), 3);
    EXPECT_EQ(r.teks(QStringLiteral("Label12")), QStringLiteral("PT0326010002"));
    // Margins print in the number style, two decimals; none over a cost of 0.
    EXPECT_EQ(r.susun().teksDari(QStringLiteral("Text10")), (QStringList{"50.00", "91.39", ""}));

    // The window runs the same; without the right it refuses.
    h.cmd_cek->click();
    // Still three rows after a second run: the user's earlier rows are replaced, not added to.
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM temp_report WHERE user_id = '01'")).toInt(), 3);
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM tambahan WHERE Status IN ('h1', 'h2', 'h3')")).toInt(), 3);

    // Labels: one per line, the small unit and barcode, the first price.
    h.Cetak_Gon->click();
    // The labels use the same table and replace the price check's rows. Kopi was bought by the box
    // but is labelled per PCS with its price for one piece.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT t1, t2, t4, t5, n3 FROM temp_report WHERE user_id = '01' "
                                           "ORDER BY n1")),
              (QStringList{"Gula|A1|PCS|899001|1500", "Kopi|B1|PCS||2000", "Teh|C1|PCS||700"}));
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM temp_report WHERE user_id = '02'")).toInt(), 1);
    const auto g = harga_beli::cetakGondola(d.db(), sesi.userId);
    const auto dok = g.susun();
    bool harga = false;
    // The price is looked for in every text on every page, so the check does not depend on where
    // the label layout puts it.
    for (const auto& hal : dok.halaman)
        for (const auto& t : hal.teks)
            harga = harga || t.isi == QStringLiteral("1,500");
    EXPECT_TRUE(harga);

    sesi.CEditHpp = false;
    Htpembelian& tanpa = buka();
    klik(tanpa, QStringLiteral("PT0326010002"));
    // Enabled by force again, so that the refusal comes from the check of the right in the handler
    // and not from a disabled button.
    tanpa.cmd_cek->setEnabled(true);
    tanpa.cmd_cek->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral(" Tidak bisa cek harga jual... keterbatasan hak akses.."));
}

TEST_F(DaftarBeli, JendelaUbahHargaJual)
{
    d.jalankan(QStringLiteral("UPDATE barang SET hpp = 1200 WHERE kode = 'B1';"
                              "UPDATE barang SET hpp = 1000 WHERE kode = 'A1'"));
    sesi.CEditHpp = false;
    EXPECT_EQ(ubahhargajual::buka(d.db(), sesi, QStringLiteral("A1"), nullptr), nullptr);
    EXPECT_EQ(rekam.terakhir(), QStringLiteral(" Tidak bisa edit harga jual... keterbatasan hak akses.."));
    sesi.CEditHpp = true;

    // Created without a parent, the window belongs to this pointer, and it is released before the
    // next item is opened.
    std::unique_ptr<ubahhargajual> w(ubahhargajual::buka(d.db(), sesi, QStringLiteral("B1"), nullptr));
    ASSERT_TRUE(w);
    w->show();
    EXPECT_EQ(w->Text3->text(), QStringLiteral("1,200.00"));
    EXPECT_EQ(w->Label12->text(), QStringLiteral("Cover"));
    // Enter is what makes a field take effect: it formats the amount and works out its partner, so
    // setting the text alone would not be enough.
    const auto enter = [](QLineEdit* k, const QString& teks) {
        k->setFocus();
        k->setText(teks);
        QTest::keyClick(k, Qt::Key_Return);
    };
    enter(w->Text6, QStringLiteral("1500"));
    // A price gives the margin on cost, (1,500 - 1,200) / 1,200 = 25%. In the other direction a
    // margin of 10 gives 1,200 x 1.1 = 1,320, which is not raised to a multiple of 50 as the
    // markup update does.
    EXPECT_EQ(w->Text9->text(), QStringLiteral("25"));
    EXPECT_EQ(w->Text6->text(), QStringLiteral("1,500.00"));
    enter(w->Text10, QStringLiteral("10"));
    EXPECT_EQ(w->Text7->text(), QStringLiteral("1,320.00"));
    // A long amount with cents, to show that thousands separators and decimals survive the way
    // from the field to the database.
    enter(w->Text8, QStringLiteral("1234567.89"));
    w->cmdsimpan->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral(" Harga Jual baru sudah di simpan ... "));
    EXPECT_DOUBLE_EQ(angkaBarang("harga_jual", "B1"), 1500);
    EXPECT_DOUBLE_EQ(angkaBarang("harga_jual1", "B1"), 1320);
    EXPECT_DOUBLE_EQ(angkaBarang("harga_jual2", "B1"), 1234567.89);
    w.reset();

    // The big unit of A1: 12 per box at a cost of 1,000.00.
    w.reset(ubahhargajual::buka(d.db(), sesi, QStringLiteral("A1"), nullptr));
    ASSERT_TRUE(w);
    w->show();
    EXPECT_EQ(w->txtKonversi->text(), QStringLiteral("DUS"));
    EXPECT_EQ(w->txtNilaiSatuanBig->text(), QStringLiteral("12"));
    enter(w->Text21, QStringLiteral("13200"));
    // The box costs 12 x 1,000 = 12,000, so 13,200 is a margin of 10%, and 20% gives 14,400.
    EXPECT_EQ(w->Text12->text(), QStringLiteral("10"));
    enter(w->Text13, QStringLiteral("20"));
    EXPECT_EQ(w->Text22->text(), QStringLiteral("14,400.00"));
    // An hpp of 0 leaves the margin empty.
    w.reset(ubahhargajual::buka(d.db(), sesi, QStringLiteral("C1"), nullptr));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Text9->text(), QString());
}

// Measures how long the list takes to fill when the range is widened over 100,000 purchases.
TEST_F(DaftarBeli, SetahunPembelianTanpaJeda)
{
    // The day offset runs from 0 to 364, so the dates go from 6 March 2025 to 5 March 2026 and
    // every generated purchase falls within the range set below.
    d.jalankan(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO hpembelian (nomor, tanggal, kode_pemasok, pemasok, Status) "
        "SELECT printf('PX%06d', i), date('2025-03-06', '+' || (i % 365) || ' days'), 'S01', 'PT Sumber', 'g' FROM n"));
    Htpembelian& h = buka();
    QElapsedTimer jam;
    // Started after the window is open, so the time covers the change of range and not the
    // building of the window.
    jam.start();
    h.DTPicker1->setDate(QDate(2025, 3, 6));
    // At least, not exactly: the fixture's own purchases up to 5 March are in the range as well.
    EXPECT_GE(h.ListView1->model()->rowCount(), 100000);
    // One query of row keys; the rows drawn are read a page at a time.
    uji::catatWaktu("DaftarBeli: 100.000 pembelian didaftar (ms)", jam.elapsed(), 1000, "1 s");
    // Reading a row this far down makes the model fetch a page well beyond the first.
    EXPECT_EQ(h.ListView1->model()->index(99999, 0).data().toString().left(2), QStringLiteral("PX"));
}

// A purchase received whole from a larger down payment (50,000 of 60,000): "Jumlah" is what
// paid it, the rest 0; a consignment receipt uses no down payment.
TEST_F(DaftarBeli, PembayaranDariUangMuka)
{
    // Inserted by hand because beli does not fill uang_muka2, hutang or tipe. The purchase has no
    // lines, so the amounts shown come from the header.
    d.jalankan(QStringLiteral(
        "INSERT INTO hpembelian (nomor, tanggal, keterangan, kode_pemasok, pemasok, total, biaya_kirim, ppn, totals, "
        "uang_muka, uang_muka2, hutang, cara_bayar, konsinyasi, tipe) VALUES "
        "('PT0326010009', '2026-03-04', 'Beli', 'S01', 'PT Sumber', 50000, 0, 0, 50000, 0, 60000, 0, 'Kas', 'n', 'do')"));
    Htpembelian& h = buka();
    klik(h, QStringLiteral("PT0326010009"));
    EXPECT_EQ(h.totals->text(), QStringLiteral("50,000.00"));
    // Of the 60,000 paid in advance just the 50,000 this purchase costs is shown as used, so the
    // rest is 0 and not negative.
    EXPECT_EQ(h.txtuangmuka->text(), QStringLiteral("50,000.00"));
    EXPECT_EQ(h.txtsisa->text(), QStringLiteral("0.00"));
    d.jalankan(QStringLiteral("UPDATE hpembelian SET konsinyasi = 'y', hutang = 50000 WHERE nomor = 'PT0326010009'"));
    klik(h, QStringLiteral("PT0326010009"));
    // The same advance is still stored, but for a consignment it is not counted and the whole
    // 50,000 stays open.
    EXPECT_EQ(h.txtuangmuka->text(), QStringLiteral("0.00"));
    EXPECT_EQ(h.txtsisa->text(), QStringLiteral("50,000.00"));
}

}  // namespace

// The purchase list the purchase window opens closes once it has handed its pick over, every
// time: the only "Transaksi Pembelian" left is the purchase window.
TEST_F(DaftarBeli, DaftarYangDipakaiTidakTertinggal)
{
    // Here the purchase window opens the list itself, unlike the other tests, so the windows are
    // registered first and the program's own connection to the test database is opened. The
    // connection is declared before t and so outlives it.
    daftarJendelaPurchases();
    const KoneksiProgram program(d.path());
    ASSERT_TRUE(program.terbuka());
    TPembelian t(d.db(), sesi);
    t.show();
    // Twice, because a list left over from the first round would show up in the second, as an
    // extra window or as the one findChild returns.
    for (int kali = 0; kali < 2; ++kali) {
        SCOPED_TRACE(kali);
        if (kali == 0)
            t.Option1->click();  // an adjustment opens the list by itself
        else
            t.Command1->click();
        auto* h = t.findChild<Htpembelian*>();
        ASSERT_TRUE(h);
        klik(*h, QStringLiteral("PT0326010002"));
        h->cmdpilih2->click();
        EXPECT_EQ(t.Text4->text(), QStringLiteral("PT0326010002"));
        // The purchase window has the same title as the list, so a count of one means that the
        // list is gone and t is the one remaining.
        EXPECT_EQ(jendelaBerjudul(QStringLiteral("Transaksi Pembelian")), 1);
    }
}
