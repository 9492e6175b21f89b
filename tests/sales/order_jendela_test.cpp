// The order page's saves and the order list "Order penjualan" offscreen: its three tabs, the
// detail of a clicked row, the delete, and the picks and the edit that write into the sales
// window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QListWidget>
#include <QTest>

#include "core/galat.h"
#include "core/hak.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "sales/order_jual.h"
#include "sales/windows/Hopenjualan.h"
#include "sales/windows/Htpenjualan.h"
#include "sales/windows/daftar.h"
#include "sales/windows/Tpenjualan.h"
#include "tests/ledger/akun_uji.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/sales/order_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/waktu_uji.h"
#include "tests/support/dua_pengguna.h"
#include "tests/support/jendela_uji.h"
#include "tests/ui/daftar_baku.h"
#include "ui/editor_baris.h"
#include "ui/pesan.h"

// A typed line of `jumlah` `satuan` at `harga`, as the window holds it.
inline selvantar::baris_dokumen::Baris barisKetik(const char* kode, const char* nama, double jumlah, const char* satuan,
                                       double harga)
{
    selvantar::baris_dokumen::Baris v;
    v.kode = QString::fromLatin1(kode);
    v.nama = QString::fromLatin1(nama);
    v.jumlah = jumlah;
    v.satuan = QString::fromLatin1(satuan);
    v.hargaAwal = v.harga = harga;
    return v;
}


using namespace selvantar;
using namespace selvantar::uji;
using H = Tpenjualan::Halaman;

namespace {

const QDate kHariIni(2026, 3, 5);

class JendelaOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        mulaiHariUji(sesi);
        sesi.hak = QString(59, QLatin1Char('1'));
        d.jalankan(QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi) VALUES ('C01', 'Toko Abadi', '01.121', 'Piutang');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, hpp, harga_jual, harga_jualBig, jumlah_akhir, "
            "Status, perkiraan_pendapatan, deskripsi_pendapatan, perkiraan_hpp, deskripsi_hpp, perkiraan_barang, "
            "deskripsi_barang) VALUES ('A1', 'Gula', 'PCS', 'DUS', 12, 5000, 9000, 100000, 500, 'Aktif', '04.111', "
            "'Penjualan', '05.111', 'HPP', '01.131', 'Persediaan')"));
    }
    void TearDown() override
    {
        daftar.reset();
        w.reset();
        hapusTertunda();
        jam::setel({});
    }

    Tpenjualan& buka()
    {
        w = std::make_unique<Tpenjualan>(d.db(), sesi);
        w->show();
        return *w;
    }

    Hopenjualan& bukaDaftar()
    {
        daftar = std::make_unique<Hopenjualan>(d.db(), sesi, w.get());
        daftar->show();
        return *daftar;
    }

    // An order of 20 DUS at 100,000.00 delivered on `kirim`, with a down payment; its number.
    QString order(const QDate& kirim, double uangMuka, const QString& nomor)
    {
        const order_jual::Order o =
            contohOrder(nomor, kHariIni, kirim, {{"A1", "Gula", 20, "DUS", 100000, 2000000}}, uangMuka);
        return order_jual::simpan(d.db(), sesi.userId, o).nomor;
    }

    // The first order continued by a further 300,000.00: the open row's number.
    QString rantai(const QDate& kirim)
    {
        const QString pertama = order(kirim, 500000, QStringLiteral("SO0326010001"));
        const order_jual::Order lagi =
            contohUangMukaLagi(QStringLiteral("SO0326010002"), kHariIni, pertama, 2000000, 300000);
        return order_jual::simpanUangMuka(d.db(), sesi.userId, lagi).nomor;
    }

    static QStringList nomorDi(const QTableWidget* t)
    {
        QStringList hasil;
        for (int r = 0; r < t->rowCount(); ++r)
            hasil << t->item(r, 0)->text();
        return hasil;
    }

    static void pilihBaris(QTableWidget* t, const QString& nomor)
    {
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0)->text() == nomor)
                t->selectRow(r);
    }

    QString sel(int baris, int kolom, H h) const { return w->editor(h)->teks(baris, kolom); }

    DatabaseUji d;
    Sesi sesi;
    std::unique_ptr<Tpenjualan> w;
    std::unique_ptr<Hopenjualan> daftar;
    ui::PerekamPesan rekam;
};

TEST_F(JendelaOrder, SimpanDariHalamanOrder)
{
    Tpenjualan& t = buka();
    t.Combo1->setCurrentIndex(1);
    Q_EMIT t.Combo1->activated(1);
    t.txtkode1->setText(QStringLiteral("C01"));
    t.txtnama1->setText(QStringLiteral("Toko Abadi"));
    t.Text61->setText(QStringLiteral("30"));
    ui::EditorBaris* e = t.editor(H::Order);
    t.isiBaris(H::Order, 1, barisKetik("A1", "Gula", 20, "DUS", 100000));
    e->muat(1);
    t.htotalo();
    t.txtuangmuka1->setText(QStringLiteral("500,000.00"));
    const QString nomor = t.txtnomor1->text();
    t.cmdsimpan1->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_FALSE(t.cmdsimpan1->isEnabled());
    EXPECT_TRUE(t.cmdcetak1->isEnabled());
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT no_so, CAST(totals AS INTEGER), CAST(sisa2 AS INTEGER), kadaluwarsa FROM horjual")),
              QStringList{nomor + "|2000000|1500000|2026-04-04"});
}

// One Enter too many on the order's line puts what was meant for the quantity in the unit box: a
// unit the item does not have is refused where it was typed, naming the item's units, and the
// save refuses such a line too; the item's unit goes on to the price.
TEST_F(JendelaOrder, SatuanBukanMilikBarangDitolak)
{
    Tpenjualan& t = buka();
    QApplication::setActiveWindow(&t);
    t.Combo1->setCurrentIndex(1);
    Q_EMIT t.Combo1->activated(1);
    t.tkode1->setFocus();
    QTest::keyClicks(t.tkode1, QStringLiteral("A1"));
    QTest::keyClick(t.tkode1, Qt::Key_Return);
    ASSERT_EQ(t.focusWidget(), t.txtjumlah1);
    QTest::keyClick(t.txtjumlah1, Qt::Key_Return);
    ASSERT_EQ(t.focusWidget(), t.Text11);
    t.Text11->selectAll();
    QTest::keyClicks(t.Text11, QStringLiteral("10"));
    rekam.bersihkan();
    QTest::keyClick(t.Text11, Qt::Key_Return);
    EXPECT_EQ(rekam.teks(), QStringList{QStringLiteral("Satuan \"10\" bukan satuan barang A1 - Gula (PCS atau DUS) !")});
    EXPECT_EQ(t.focusWidget(), t.Text11);
    EXPECT_EQ(t.Text11->selectedText(), QStringLiteral("10"));

    // The save refuses it as well, whatever brought it there.
    const order_jual::Order o =
        contohOrder(QStringLiteral("SO0326010001"), kHariIni, kHariIni, {{"A1", "Gula", 1, "10", 9000, 9000}}, 0);
    EXPECT_THROW(order_jual::simpan(d.db(), sesi.userId, o), Galat);
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT COUNT(*) FROM horjual")), QStringList{"0"});

    QTest::keyClicks(t.Text11, QStringLiteral("dus"));
    QTest::keyClick(t.Text11, Qt::Key_Return);
    EXPECT_EQ(t.focusWidget(), t.jual0);
}

// The order list's headings read whole ("Nama Pelanggan", not "Nama Pelanggar" cut), also over
// short names.
TEST_F(JendelaOrder, JudulDaftarOrderUtuh)
{
    order(kHariIni, 0, QStringLiteral("SO0326010001"));
    buka();
    Hopenjualan& h = bukaDaftar();
    QApplication::processEvents();
    for (QTableWidget* t : {h.ListView1, h.ListView2, h.ListView3})
        for (int k = 0; k < t->columnCount(); ++k)
            if (!t->isColumnHidden(k))
                EXPECT_GE(t->columnWidth(k), t->horizontalHeader()->sectionSizeHint(k))
                    << t->objectName().toStdString() << " " << k;
}

// "Tanggal Kirim" takes a whole typed date and keeps the keys; a code typed on it after one Enter
// too few goes to the line; it follows the order's date until set and never falls before it.
// The invoice's due date follows the invoice's date the same way.
TEST_F(JendelaOrder, TanggalKirimMengambilKetikan)
{
    Tpenjualan& t = buka();
    QApplication::setActiveWindow(&t);
    t.Combo1->setCurrentIndex(1);
    Q_EMIT t.Combo1->activated(1);
    t.txtket1->setText(QStringLiteral("Kirim Jumat"));
    t.DTPicker21->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(t.DTPicker21, QStringLiteral("20032026"));
    QTest::keyClick(t.DTPicker21, Qt::Key_Return);
    EXPECT_EQ(t.DTPicker21->date(), QDate(2026, 3, 20));
    EXPECT_EQ(t.txtket1->text(), QStringLiteral("Kirim Jumat"));

    t.DTPicker21->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(t.DTPicker21, QStringLiteral("A"));
    QApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    EXPECT_EQ(t.DTPicker21->date(), QDate(2026, 3, 20));
    EXPECT_EQ(t.tkode1->text(), QStringLiteral("A1"));

    t.DTPicker11->setDate(QDate(2026, 3, 25));
    EXPECT_EQ(t.DTPicker21->date(), QDate(2026, 3, 25));

    t.DTPicker1->setDate(QDate(2026, 3, 31));
    EXPECT_EQ(t.DTPicker2->date(), QDate(2026, 3, 31));
}

TEST_F(JendelaOrder, DaftarTabDetailDanHapus)
{
    buka();
    const QString terbuka = rantai(kHariIni);
    const QString besok = order(kHariIni.addDays(1), 0, QStringLiteral("SO0326010003"));
    d.jalankan(QStringLiteral("INSERT INTO horjual (no_so, status, tgl_kirim) VALUES ('SO-S', 's', '2026-03-05'), "
                              "('SO-K', 'k', '2026-03-05')"));
    Hopenjualan& h = bukaDaftar();
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Order penjualan"));
    // Every open row as the list opens, the one due later too, never the superseded one; today's
    // painted light green.
    EXPECT_EQ(h.DTPicker2->date(), kHariIni.addDays(1));
    EXPECT_EQ(nomorDi(h.ListView1), (QStringList{terbuka, besok}));
    EXPECT_EQ(h.ListView1->item(0, 0)->background().color(), QColor(0x80, 0xFF, 0x80));
    EXPECT_EQ(h.ListView1->item(0, 3)->text(), QStringLiteral("2,000,000.00"));
    EXPECT_EQ(nomorDi(h.ListView2), QStringList{"SO-S"});
    EXPECT_EQ(nomorDi(h.ListView3), QStringList{"SO-K"});
    EXPECT_TRUE(h.cmdkoreksi->isEnabled());
    EXPECT_FALSE(h.cmdhapus->isEnabled());

    // A date change refills the three tabs and keeps the detail.
    // The down payments of the whole order (500,000.00, then 300,000.00), as its slip shows them.
    // The row's "Uang Muka" column says the same.
    pilihBaris(h.ListView1, terbuka);
    EXPECT_EQ(h.txtuangmuka->text(), QStringLiteral("800,000.00"));
    EXPECT_EQ(h.ListView1->item(0, 4)->text(), h.txtuangmuka->text());
    EXPECT_EQ(h.txtsisa->text(), QStringLiteral("1,200,000.00"));
    EXPECT_EQ(h.flexgrid->rowCount(), 1);
    EXPECT_EQ(h.flexgrid->item(0, 1)->text(), QStringLiteral("A1"));
    h.DTPicker2->setDate(kHariIni.addDays(2));
    EXPECT_EQ(nomorDi(h.ListView1), (QStringList{terbuka, besok}));
    EXPECT_EQ(h.ListView1->item(1, 0)->background().style(), Qt::NoBrush);
    EXPECT_EQ(h.flexgrid->rowCount(), 1);

    // Edit is off once a line was delivered.
    d.jalankan(QStringLiteral("UPDATE dorjual SET jumlah_kirim = 1 WHERE no_so = '%1'").arg(besok));
    pilihBaris(h.ListView1, besok);
    EXPECT_FALSE(h.cmdkoreksi->isEnabled());
    pilihBaris(h.ListView1, terbuka);
    EXPECT_TRUE(h.cmdkoreksi->isEnabled());

    // A tab change empties the detail; the delivered tab enables the delete.
    h.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(h.flexgrid->rowCount(), 0);
    EXPECT_TRUE(h.txtuangmuka->text().isEmpty());
    EXPECT_TRUE(h.cmdhapus->isEnabled());
    EXPECT_FALSE(h.cmd_cetak->isEnabled());

    // The delete asks, then removes the row and its lines only. Filling the open list disables
    // it; a date change leaves it as the expired list set it.
    h.SSTab1->setCurrentIndex(0);
    EXPECT_FALSE(h.cmdhapus->isEnabled());
    h.DTPicker1->setDate(kHariIni.addDays(-1));
    ASSERT_TRUE(h.cmdhapus->isEnabled());
    h.cmdhapus->click();  // nothing selected: nothing happens
    EXPECT_TRUE(rekam.semua().isEmpty());
    // The chain still holds 800,000.00 paid down (500,000.00 then 300,000.00) and unused: refused,
    // everything kept.
    const std::vector<std::string> semula = uji::sidikBerkas(d.db());
    pilihBaris(h.ListView1, terbuka);
    rekam.jawabBerikut(true);
    h.cmdhapus->click();
    ASSERT_FALSE(rekam.semua().isEmpty());
    EXPECT_EQ(rekam.semua().last().teks.toStdString(),
              QStringLiteral("Order %1 masih memiliki uang muka yang belum terpakai sebesar 800,000.00, tidak dapat "
                             "dihapus !\nKlik \"Tutup Order\" untuk menjadikan uang muka tersebut kredit.")
                  .arg(terbuka)
                  .toStdString());
    EXPECT_EQ(uji::sidikBerkas(d.db()), semula);
    EXPECT_EQ(nomorDi(h.ListView1), (QStringList{terbuka, besok}));
    pilihBaris(h.ListView1, besok);
    rekam.jawabBerikut(true);
    h.cmdhapus->click();
    EXPECT_EQ(rekam.semua().last().teks, QStringLiteral("Anda yakin ingin menghapus data ini?"));
    EXPECT_EQ(rekam.semua().last().judul, QStringLiteral("Konfirmasi"));
    EXPECT_EQ(nomorDi(h.ListView1), QStringList{terbuka});
    EXPECT_TRUE(baris(d.db(), QStringLiteral("SELECT * FROM dorjual WHERE no_so = ?"), {besok}).isEmpty());
    EXPECT_TRUE(baris(d.db(), QStringLiteral("SELECT * FROM horjual WHERE no_so = ?"), {besok}).isEmpty());
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT COUNT(*) FROM jpiutang")), QStringList{"2"});
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'")), QStringList{"y"});
}

// "Tutup Order" on an open order whose customer cancelled the rest: the question names what
// becomes the customer's credit; "Tidak" leaves everything, "Ya" closes it (on to the delivered
// tab) and leaves the credit for the receipts window.
TEST_F(JendelaOrder, TutupOrderDariDaftar)
{
    buka();
    const QString terbuka = rantai(kHariIni);
    Hopenjualan& h = bukaDaftar();
    pilihBaris(h.ListView1, terbuka);
    ASSERT_TRUE(h.cmdtutup->isEnabled());
    const std::vector<std::string> semula = uji::sidikBerkas(d.db());
    rekam.bersihkan();
    rekam.jawabBerikut(false);
    h.cmdtutup->click();
    ASSERT_EQ(rekam.semua().size(), 1);
    EXPECT_EQ(rekam.semua().last().judul, QStringLiteral("Konfirmasi"));
    EXPECT_TRUE(rekam.semua().last().teks.startsWith(
        QStringLiteral("Order %1 akan ditutup: sisa barang yang belum dikirim tidak akan dikirim lagi, dan uang muka "
                       "yang belum terpakai sebesar 800,000.00 menjadi kredit ")
            .arg(terbuka)))
        << rekam.semua().last().teks.toStdString();
    EXPECT_EQ(uji::sidikBerkas(d.db()), semula);

    rekam.jawabBerikut(true);
    h.cmdtutup->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_FALSE(nomorDi(h.ListView1).contains(terbuka));
    EXPECT_TRUE(nomorDi(h.ListView2).contains(terbuka));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT printf('%.2f', sisa) FROM piutang WHERE no_ref = ?"), {terbuka}),
              QStringList{"-800000.00"});
    EXPECT_DOUBLE_EQ(order_jual::sisaUangMuka(d.db(), terbuka), 0);
}

// A colleague's invoice uses 200,000.00 of the down payment while "Tutup Order" asks about the whole
// 800,000.00: "Ya" closes nothing and says why; asked again, the question names what is left.
TEST_F(JendelaOrder, TutupOrderSetelahUangMukaBerubahDitanyaLagi)
{
    buka();
    const QString terbuka = rantai(kHariIni);
    Hopenjualan& h = bukaDaftar();
    pilihBaris(h.ListView1, terbuka);
    rekam.bersihkan();
    rekam.saatPilihBerikut([&] {
        d.jalankan(QStringLiteral("UPDATE jpiutang SET debet = debet + 200000 WHERE no_ref = '%1'").arg(terbuka));
    });
    rekam.jawabBerikut(true);
    h.cmdtutup->click();
    ASSERT_EQ(rekam.semua().size(), 2);
    EXPECT_TRUE(rekam.semua().first().teks.contains(QStringLiteral("sebesar 800,000.00 menjadi kredit")));
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Uang muka order %1 yang belum terpakai sekarang 600,000.00, bukan "
                                               "800,000.00 seperti yang ditanyakan.\nData tidak disimpan: buka kembali "
                                               "datanya dan periksa lagi !")
                                    .arg(terbuka));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT status FROM horjual WHERE no_so = ?"), {terbuka}), QStringList{"b"});
    EXPECT_TRUE(baris(d.db(), QStringLiteral("SELECT * FROM piutang WHERE no_ref = ?"), {terbuka}).isEmpty());

    rekam.bersihkan();
    rekam.jawabBerikut(true);
    h.cmdtutup->click();
    EXPECT_TRUE(rekam.semua().first().teks.contains(QStringLiteral("sebesar 600,000.00 menjadi kredit")));
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT printf('%.2f', sisa) FROM piutang WHERE no_ref = ?"), {terbuka}),
              QStringList{"-600000.00"});
}

// The list was opened with the order right; the administrator then cuts it, or removes the
// user: its "Hapus", still on, deletes nothing and says why.
TEST_F(JendelaOrder, HapusSetelahHakDicabutDitolak)
{
    d.jalankan(QStringLiteral("INSERT INTO horjual (no_so, status, tgl_kirim) VALUES ('SO-K', 'k', '2026-03-05')"));
    Hopenjualan& h = bukaDaftar();
    h.SSTab1->setCurrentIndex(2);
    pilihBaris(h.ListView3, QStringLiteral("SO-K"));
    ASSERT_TRUE(h.cmdhapus->isEnabled());
    const QList<std::pair<QString, QVariantList>> ubahPengguna{
        {QStringLiteral("UPDATE user1 SET Flag = ? WHERE user_id = '01'"), {QString(59, QLatin1Char('0'))}},
        {QStringLiteral("DELETE FROM user1 WHERE user_id = '01'"), {}}};
    for (const auto& [perintah, nilai] : ubahPengguna) {
        sql::jalankan(d.db(), perintah, nilai);
        const std::vector<std::string> sebelum = uji::sidikBerkas(d.db());
        rekam.jawabBerikut(true);
        h.cmdhapus->click();
        EXPECT_EQ(rekam.terakhir(), hak::pesanSimpanDitolak(hak::daftarOrderJual));
        EXPECT_EQ(uji::sidikBerkas(d.db()), sebelum);
        EXPECT_EQ(nomorDi(h.ListView3), QStringList{"SO-K"});
    }
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'")), QStringList{"y"});
}

// The order list shows a long number and customer's name whole, side by side without scrolling.
TEST_F(JendelaOrder, DaftarMenampilkanNamaUtuh)
{
    buka();
    const QString nomor = rantai(kHariIni);
    const QString nama = QStringLiteral("BAPAK HENDRA WIJAYAKUSUMA SENTOSA");
    d.jalankan(QStringLiteral("UPDATE horjual SET nama_pelanggan = '%1'").arg(nama));
    Hopenjualan& h = bukaDaftar();
    QApplication::processEvents();
    ASSERT_EQ(nomorDi(h.ListView1), QStringList{nomor});
    int lebar = 0;
    for (int k = 0; k < h.ListView1->columnCount(); ++k) {
        const QString teks = h.ListView1->item(0, k) ? h.ListView1->item(0, k)->text() : QString();
        EXPECT_GT(h.ListView1->columnWidth(k), h.ListView1->fontMetrics().horizontalAdvance(teks)) << k;
        if (k < 3)
            lebar += h.ListView1->columnWidth(k);
    }
    EXPECT_LE(lebar, h.ListView1->viewport()->width());  // number, date and name in sight together
}

TEST_F(JendelaOrder, SeratusRibuOrderCepat)
{
    // 100,000 order rows, a tenth of them open (the list opens on every open one), the rest
    // delivered before the range: one query per tab.
    d.jalankan(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO horjual (no_so, tanggal, nama_pelanggan, totals, uang_muka2, tgl_kirim, keterangan, status, "
        "kd_order) SELECT printf('SO%06d', i), '2026-03-01', 'Toko Abadi', i, 0, "
        "CASE WHEN i % 10 = 0 THEN '2026-03-05' ELSE '2026-01-05' END, '-', CASE WHEN i % 10 = 0 THEN 'b' ELSE 's' END, "
        "printf('SO%06d', i) FROM n"));
    QElapsedTimer t;
    t.start();
    Hopenjualan& h = bukaDaftar();
    const qint64 buka = t.elapsed();
    EXPECT_EQ(h.ListView1->rowCount(), 10000);
    EXPECT_EQ(h.ListView2->rowCount(), 0);
    t.restart();
    pilihBaris(h.ListView1, QStringLiteral("SO050000"));
    const qint64 pilih = t.elapsed();
    EXPECT_EQ(h.totals->text(), QStringLiteral("50,000.00"));
    // Against the bare read of the 10,000 rows the tabs show into a plain grid, in this run.
    const qint64 baku = uji::msDaftarBaku(
        d.db(),
        QStringLiteral("SELECT no_so, tanggal, nama_pelanggan, totals, uang_muka2, tgl_kirim, keterangan, status "
                       "FROM horjual WHERE status = 'b' OR tgl_kirim = '2026-03-05' LIMIT 10000"),
        h.ListView1->columnCount());
    std::printf("10,000 orders listed in %lld ms (bare %lld ms), one picked in %lld ms\n", static_cast<long long>(buka),
                static_cast<long long>(baku), static_cast<long long>(pilih));
    uji::catatWaktu("JendelaOrder: 10.000 order dibuka (ms)", buka, 4 * baku + 1000, "4 x daftar polos + 1 s");
    // A pick reads the one order, not the list again.
    uji::catatWaktu("JendelaOrder: satu order dipilih (ms)", pilih, std::max<qint64>(buka, 1), "membuka daftar");
}

TEST_F(JendelaOrder, PilihUntukFaktur)
{
    Tpenjualan& t = buka();
    const QString terbuka = rantai(kHariIni);
    d.jalankan(QStringLiteral("UPDATE dorjual SET jumlah_kirim = 4, sisa = 16 WHERE no_so = '%1'").arg(terbuka));
    // Something typed in the invoice grid before the pick goes.
    t.editor(H::Faktur)->tulis(2, Tpenjualan::KKode, QStringLiteral("X"));
    Hopenjualan& h = bukaDaftar();
    h.cmdPilih->click();  // no row selected: nothing
    EXPECT_TRUE(t.Text5->text().isEmpty());
    pilihBaris(h.ListView1, terbuka);
    h.cmdPilih->click();
    EXPECT_TRUE(t.Optorder->isChecked());
    EXPECT_EQ(t.Text5->text(), terbuka);
    EXPECT_EQ(t.txtkode->text(), QStringLiteral("C01"));
    EXPECT_EQ(t.txtuangmuka->text(), QStringLiteral("800,000.00"));
    EXPECT_EQ(sel(1, Tpenjualan::KJumlah, H::Faktur), QStringLiteral("16"));
    EXPECT_EQ(sel(1, Tpenjualan::KSatuan, H::Faktur), QStringLiteral("DUS"));
    EXPECT_EQ(sel(1, Tpenjualan::KHarga, H::Faktur), QStringLiteral("100,000.00"));
    EXPECT_EQ(sel(1, Tpenjualan::KHargaAwal, H::Faktur), QStringLiteral("100,000.00"));
    EXPECT_EQ(sel(1, Tpenjualan::KTotal, H::Faktur), QStringLiteral("1,600,000.00"));
    EXPECT_TRUE(sel(2, Tpenjualan::KKode, H::Faktur).isEmpty());
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("1,600,000.00"));
    EXPECT_FALSE(t.tkode->isVisible());
    EXPECT_TRUE(t.cekjumlah->isVisible());
    EXPECT_FALSE(h.isVisible());
}

// The invoice's line taken from the order, clicked where the editors stand: Down on its unit
// lists the item's units, and the box unit picked there is the line's, at the order's price.
TEST_F(JendelaOrder, DaftarSatuanBarisDariOrder)
{
    Tpenjualan& t = buka();
    QApplication::setActiveWindow(&t);
    t.pilihOrderFaktur(rantai(kHariIni));
    t.FlexGrid->setCurrentCell(0, 1);
    emit t.FlexGrid->cellClicked(0, 1);
    t.Text1->setFocus();
    QTest::keyClick(t.Text1, Qt::Key_Down);
    ASSERT_TRUE(t.List1->isVisible());
    ASSERT_EQ(t.List1->count(), 2);
    EXPECT_EQ(t.List1->item(0)->text() + t.List1->item(1)->text(), QStringLiteral("PCSDUS"));
    QTest::keyClick(t.List1, Qt::Key_Up);
    QTest::keyClick(t.List1, Qt::Key_Return);
    EXPECT_EQ(sel(1, Tpenjualan::KSatuan, H::Faktur), QStringLiteral("PCS"));
    EXPECT_EQ(sel(1, Tpenjualan::KHarga, H::Faktur), QStringLiteral("8,333.33"));
}

TEST_F(JendelaOrder, FakturDariOrderMenyegarkanDaftar)
{
    Tpenjualan& t = buka();
    const QString terbuka = rantai(kHariIni);
    Hopenjualan& h = bukaDaftar();
    pilihBaris(h.ListView1, terbuka);
    h.cmdPilih->click();
    QCoreApplication::processEvents();
    // The stock check lies over "Simpan": a click there reaches the check.
    QWidget* induk = t.cmdSimpanPenj->parentWidget();
    const QPoint tengah = t.cmdSimpanPenj->geometry().center();
    EXPECT_EQ(t.cekjumlah->geometry(), t.cmdSimpanPenj->geometry());
    EXPECT_EQ(induk->childAt(tengah), t.cekjumlah);
    // "Simpan" reached by the keyboard before the check has passed saves nothing.
    t.cmdSimpanPenj->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Lakukan \"Cek Jmlh Stok\" terlebih dahulu sebelum menyimpan !"));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan")), QStringList{"0"});
    // 240 PCS of 500: the check passes and uncovers "Simpan".
    t.cekjumlah->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Jumlah stok mencukupi, Anda bisa melanjutkan penyimpanan !"));
    EXPECT_FALSE(t.cekjumlah->isVisible());
    EXPECT_EQ(induk->childAt(tengah), t.cmdSimpanPenj);
    // A line changed after it (committed or deleted) needs the check again.
    Q_EMIT t.editor(H::Faktur)->barisBerubah();
    EXPECT_TRUE(t.cekjumlah->isVisible());
    EXPECT_EQ(induk->childAt(tengah), t.cekjumlah);
    t.cekjumlah->click();
    t.cmdSimpanPenj->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    // Everything delivered: the order leaves the open tab; what the down payments did not
    // cover is a receivable.
    EXPECT_TRUE(nomorDi(h.ListView1).isEmpty());
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT status FROM horjual WHERE no_so = ?"), {terbuka}), QStringList{"s"});
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT CAST(debet AS INTEGER) FROM piutang")), QStringList{"1200000"});
}

TEST_F(JendelaOrder, FakturDariOrderStokKurangTidakDisimpan)
{
    // 240 PCS ordered, 100 in the warehouse: the check stops, stays over "Simpan", nothing saved.
    Tpenjualan& t = buka();
    const QString terbuka = rantai(kHariIni);
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 100"));
    Hopenjualan& h = bukaDaftar();
    pilihBaris(h.ListView1, terbuka);
    h.cmdPilih->click();
    t.cekjumlah->click();
    ASSERT_GE(rekam.semua().size(), 2);
    EXPECT_EQ(rekam.semua().at(rekam.semua().size() - 2).teks,
              QStringLiteral("Jumlah stok Gula di gudang tidak mencukupi"));
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Sebelum menyimpan, Anda harus melakukan transaksi untuk menambah "
                                               "jumlah stok barang yang kurang ! "));
    EXPECT_TRUE(t.cekjumlah->isVisible());
    t.cmdSimpanPenj->click();
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan")), QStringList{"0"});
}

// A later invoice of an order offers only what is left of it: the lines with something left to
// deliver, and the freight the earlier invoices of the order did not charge.
TEST_F(JendelaOrder, FakturDariOrderLagiHanyaSisa)
{
    Tpenjualan& t = buka();
    d.jalankan(QStringLiteral("INSERT INTO barang (kode, nama, nunit, bunit, konversi, hpp, harga_jual, jumlah_akhir, "
                              "Status) VALUES ('B1', 'Teh', 'PCS', 'PAK', 10, 3000, 6500, 100, 'Aktif')"));
    order_jual::Order o = contohOrder(QStringLiteral("SO0326010001"), kHariIni, kHariIni,
                                      {{"A1", "Gula", 20, "DUS", 100000, 2000000}, {"B1", "Teh", 6, "PCS", 6500, 39000}});
    o.biayaKirim = 12000;
    o.totals = o.total + o.biayaKirim;
    const QString so = order_jual::simpan(d.db(), sesi.userId, o).nomor;
    // The first invoice took all of B1, 4 DUS of A1 and the freight.
    d.jalankan(QStringLiteral("UPDATE dorjual SET jumlah_kirim = 6, sisa = 0 WHERE kode_barang = 'B1';"
                              "UPDATE dorjual SET jumlah_kirim = 4, sisa = 16 WHERE kode_barang = 'A1';"
                              "INSERT INTO hpenjualan (nomor, tanggal, kode_pelanggan, total, biaya_kirim, totals, tipe, "
                              "no_so) VALUES ('ST0326010001', '2026-03-05', 'C01', 439000, 12000, 451000, 'do', '%1')")
                  .arg(so));
    t.pilihOrderFaktur(so);
    EXPECT_EQ(t.txtbiaya->text(), QStringLiteral("0.00"));
    EXPECT_EQ(sel(1, Tpenjualan::KKode, H::Faktur), QStringLiteral("A1"));
    EXPECT_EQ(sel(1, Tpenjualan::KJumlah, H::Faktur), QStringLiteral("16"));
    EXPECT_TRUE(sel(2, Tpenjualan::KKode, H::Faktur).isEmpty());
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("1,600,000.00"));
    // Freight charged in part: the rest is offered.
    d.jalankan(QStringLiteral("UPDATE hpenjualan SET biaya_kirim = 5000"));
    t.pilihOrderFaktur(so);
    EXPECT_EQ(t.txtbiaya->text(), QStringLiteral("7,000.00"));
}

// An invoice from an order shows the customer as the customer picker does: the salesman, the
// credit limit and the open receivables.
TEST_F(JendelaOrder, FakturDariOrderMenampilkanSalesmanDanLimit)
{
    Tpenjualan& t = buka();
    d.jalankan(QStringLiteral("UPDATE pelanggan SET kode_sales = 'SL01', nama_sales = 'Budi', batas_kredit = 50000000 "
                              "WHERE kode = 'C01'"));
    t.pilihOrderFaktur(order(kHariIni, 0, QStringLiteral("SO0326010001")));
    EXPECT_EQ(t.txtkode->text(), QStringLiteral("C01"));
    EXPECT_EQ(t.TxtSales->text(), QStringLiteral("Budi"));
    EXPECT_EQ(t.Bkredit->text(), QStringLiteral("50,000,000.00"));
    EXPECT_EQ(t.TPiutang->text(), QStringLiteral("0.00"));
}

// The last 2 DUS of an order paid down 500,000.00 are invoiced: the down payment pays the invoice
// in full, so the page and the stored invoice owe nothing (never a negative rest).
TEST_F(JendelaOrder, FakturLunasDariUangMukaTanpaSisaNegatif)
{
    Tpenjualan& t = buka();
    const QString so = order(kHariIni, 500000, QStringLiteral("SO0326010001"));
    d.jalankan(QStringLiteral("UPDATE dorjual SET jumlah_kirim = 18, sisa = 2 WHERE no_so = '%1'").arg(so));
    t.pilihOrderFaktur(so);
    EXPECT_EQ(t.totals->text(), QStringLiteral("200,000.00"));
    EXPECT_EQ(t.txtuangmuka->text(), QStringLiteral("500,000.00"));
    EXPECT_EQ(t.txtsisa->text(), QStringLiteral("0.00"));
    t.tjumlah->setFocus();
    t.tjumlah->selectAll();
    QTest::keyClicks(t.tjumlah, QStringLiteral("0"));
    QTest::keyClick(t.tjumlah, Qt::Key_Return);
    EXPECT_EQ(t.txtsisa->text(), QStringLiteral("0.00"));
    t.cekjumlah->click();
    t.cmdSimpanPenj->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT printf('%.2f|%.2f', piutang, uang_muka2) FROM hpenjualan")),
              QStringList{"0.00|500000.00"});
    // The order is now delivered in full: what the invoice did not use is the customer's credit.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT printf('%.2f', sisa) FROM piutang")), QStringList{"-300000.00"});
    harapHitungUlangTetap(d.db());
}

// Freight typed by the keyboard on an invoice from an order: an order saved without freight takes
// it; beyond what an order's freight leaves, the refusal says what the order allows and what was
// typed, and nothing is saved.
TEST_F(JendelaOrder, BiayaKirimDiketikPadaFakturDariOrder)
{
    Tpenjualan& t = buka();
    const auto ketikBiayaLaluSimpan = [&](const QString& so) {
        t.cmdbaru->click();
        t.pilihOrderFaktur(so);
        EXPECT_EQ(t.txtbiaya->text(), QStringLiteral("0.00"));
        t.txtbiaya->selectAll();
        QTest::keyClicks(t.txtbiaya, QStringLiteral("5000"));
        QTest::keyClick(t.txtbiaya, Qt::Key_Return);
        EXPECT_EQ(t.totals->text(), QStringLiteral("2,005,000.00"));
        t.cekjumlah->click();
        t.cmdSimpanPenj->click();
    };
    ketikBiayaLaluSimpan(order(kHariIni, 0, QStringLiteral("SO0326010001")));
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT biaya_kirim FROM hpenjualan")), QStringList{"5000"});

    // An order of 12,000.00 freight whose first invoice charged all of it.
    order_jual::Order o = contohOrder(QStringLiteral("SO0326010002"), kHariIni, kHariIni,
                                      {{"A1", "Gula", 40, "DUS", 100000, 4000000}});
    o.biayaKirim = 12000;
    o.totals = o.total + o.biayaKirim;
    const QString so = order_jual::simpan(d.db(), sesi.userId, o).nomor;
    d.jalankan(QStringLiteral("UPDATE dorjual SET jumlah_kirim = 20, sisa = 20 WHERE no_so = '%1';"
                              "INSERT INTO hpenjualan (nomor, tanggal, kode_pelanggan, total, biaya_kirim, totals, tipe, "
                              "no_so) VALUES ('ST0326019999', '2026-03-05', 'C01', 2000000, 12000, 2012000, 'do', '%1')")
                   .arg(so));
    ketikBiayaLaluSimpan(so);
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Biaya kirim order %1 sebesar 12,000.00 dan yang belum ditagih tinggal "
                                               "0.00, sedangkan biaya kirim yang diisi 5,000.00. Isi biaya kirim paling "
                                               "banyak 0.00 !")
                                    .arg(so));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan")), QStringList{"2"});
}

TEST_F(JendelaOrder, PilihUntukUangMukaLagi)
{
    Tpenjualan& t = buka();
    const QString terbuka = rantai(kHariIni);
    t.Combo1->setCurrentIndex(1);
    Q_EMIT t.Combo1->activated(1);
    Hopenjualan& h = bukaDaftar();
    h.tampilkanPilihOrder();
    EXPECT_FALSE(h.cmdPilih->isVisibleTo(&h));
    pilihBaris(h.ListView1, terbuka);
    h.cmdPilihOrder->click();
    EXPECT_EQ(t.Text10->text(), terbuka);
    EXPECT_EQ(t.txtKdOrder->text(), QStringLiteral("SO0326010001"));
    EXPECT_EQ(t.txtTglOrder->text(), QStringLiteral("2026-03-05"));
    EXPECT_EQ(t.txtKurang->text(), QStringLiteral("800,000.00"));
    EXPECT_EQ(t.txtuangmuka1->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(t.txtkode1->isEnabled());
    EXPECT_FALSE(t.Command41->isEnabled());
    EXPECT_FALSE(t.tkode1->isVisible());
    EXPECT_TRUE(t.cmdUpdateUM->isVisible());
    EXPECT_TRUE(t.cmdDaftarTransaksi->isVisible());
    EXPECT_FALSE(t.cmdsimpan1->isEnabled());

    t.cmdUpdateUM->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Masih ada data yang belum diisi!"));
    t.txtuangmuka1->setText(QStringLiteral("200,000.00"));
    t.cmdUpdateUM->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_DOUBLE_EQ(order_jual::sisaUangMuka(d.db(), QStringLiteral("SO0326010001")), 1000000);
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT status FROM horjual WHERE no_so = ?"), {terbuka}), QStringList{"p"});
}

// After every command of the order page ("Update" of a further down payment, an order opened for
// editing, another page and back), "Transaksi Baru" gives a page a new order can be typed into:
// the line's boxes take the keyboard again and "Simpan" saves it.
TEST_F(JendelaOrder, HalamanOrderBisaDiketikLagiSetelahSetiapPerintah)
{
    Tpenjualan& t = buka();
    QApplication::setActiveWindow(&t);
    const QString terbuka = rantai(kHariIni);
    t.Combo1->setCurrentIndex(1);
    Q_EMIT t.Combo1->activated(1);
    const auto pilihUntukUangMuka = [&] {
        Hopenjualan& h = bukaDaftar();
        h.tampilkanPilihOrder();
        pilihBaris(h.ListView1, terbuka);
        h.cmdPilihOrder->click();
        daftar.reset();
        ASSERT_FALSE(t.tkode1->isEnabled());
    };
    const QString diedit = order(kHariIni.addDays(3), 0, QStringLiteral("SO0326010003"));
    const auto sesudah = std::vector<std::pair<const char*, std::function<void()>>>{
        {"uang muka lagi, lalu Transaksi Baru",
         [&] {
             pilihUntukUangMuka();
             t.cmdbaru1->click();
         }},
        {"uang muka lagi, lalu halaman lain",
         [&] {
             pilihUntukUangMuka();
             t.Combo1->setCurrentIndex(0);
             Q_EMIT t.Combo1->activated(0);
             t.Combo1->setCurrentIndex(1);
             Q_EMIT t.Combo1->activated(1);
         }},
        {"edit, lalu Transaksi Baru",
         [&] {
             Hopenjualan& h = bukaDaftar();
             h.DTPicker2->setDate(kHariIni.addDays(5));
             pilihBaris(h.ListView1, diedit);
             h.cmdkoreksi->click();
             daftar.reset();
             ASSERT_TRUE(t.cmdupdate->isVisibleTo(&t));
             t.cmdbaru1->click();
         }},
        {"Update uang muka lagi, lalu Transaksi Baru",
         [&] {
             pilihUntukUangMuka();
             t.txtuangmuka1->setText(QStringLiteral("100,000.00"));
             t.cmdUpdateUM->click();
             ASSERT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
             t.cmdbaru1->click();
         }},
    };
    for (const auto& [nama, perintah] : sesudah) {
        SCOPED_TRACE(nama);
        rekam.bersihkan();
        rekam.jawabBerikut(true);
        perintah();
        QApplication::setActiveWindow(&t);
        for (QWidget* k : std::initializer_list<QWidget*>{t.tkode1, t.txtjumlah1, t.Text11, t.jual0, t.txtkode1,
                                                          t.Command41, t.cmdsimpan1})
            EXPECT_TRUE(k->isEnabled() && k->isVisible()) << k->objectName().toStdString();
        EXPECT_FALSE(t.cmdupdate->isVisibleTo(&t));
        EXPECT_FALSE(t.txtuangmuka1->isReadOnly());
        EXPECT_EQ(t.Text10->text(), QString());

        // A new order typed by keyboard: the customer, a line, and saved.
        t.txtkode1->setText(QStringLiteral("C01"));
        t.txtnama1->setText(QStringLiteral("Toko Abadi"));
        t.tkode1->setFocus();
        QTest::keyClicks(t.tkode1, QStringLiteral("A1"));
        QTest::keyClick(t.tkode1, Qt::Key_Return);
        ASSERT_EQ(t.focusWidget(), t.txtjumlah1);
        t.txtjumlah1->selectAll();
        QTest::keyClicks(t.txtjumlah1, QStringLiteral("2"));
        QTest::keyClick(t.txtjumlah1, Qt::Key_Return);
        QTest::keyClick(t.Text11, Qt::Key_Return);
        QTest::keyClick(t.jual0, Qt::Key_Return);
        EXPECT_EQ(sel(1, Tpenjualan::KKode, H::Order), QStringLiteral("A1"));
        const QString nomor = t.txtnomor1->text();
        rekam.bersihkan();
        t.cmdsimpan1->click();
        EXPECT_EQ(rekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
        EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT COUNT(*) FROM dorjual WHERE no_so = ?"), {nomor}),
                  QStringList{"1"});
        t.cmdbaru1->click();
    }
}

TEST_F(JendelaOrder, EditLaluUpdate)
{
    Tpenjualan& t = buka();
    const QString nomor = order(kHariIni.addDays(3), 0, QStringLiteral("SO0326010001"));
    jam::setel(QDateTime(kHariIni.addDays(1), QTime(8, 0)));
    Hopenjualan& h = bukaDaftar();
    h.DTPicker2->setDate(kHariIni.addDays(5));
    pilihBaris(h.ListView1, nomor);
    h.cmdkoreksi->click();
    EXPECT_TRUE(t.cmdupdate->isVisible());
    EXPECT_EQ(t.txtnomor1->text(), nomor);
    EXPECT_EQ(t.DTPicker11->date(), kHariIni);
    EXPECT_EQ(t.DTPicker21->date(), kHariIni.addDays(3));
    EXPECT_TRUE(t.txtuangmuka1->isReadOnly());
    t.FlexGrid1->setCurrentCell(0, 1);
    emit t.FlexGrid1->cellClicked(0, 1);
    t.txtjumlah1->setText(QStringLiteral("5"));
    QTest::keyClick(t.txtjumlah1, Qt::Key_Return);
    t.txttotal1->setText(QStringLiteral("500,000.00"));
    t.totals1->setText(QStringLiteral("500,000.00"));
    rekam.bersihkan();
    t.cmdupdate->click();
    // Written back, the window closes without asking whether to leave unsaved work.
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(rekam.teks(), QStringList{});
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT tanggal, tgl_kirim, kd_order, tgl_order, CAST(totals AS INTEGER) "
                                           "FROM horjual")),
              QStringList{"2026-03-05|2026-03-08|SO0326010001|2026-03-05|500000"});
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT jumlah_order, sisa FROM dorjual")), QStringList{"5|5"});
    EXPECT_TRUE(baris(d.db(), QStringLiteral("SELECT * FROM hjurnal")).isEmpty());
}

// Another window continued the order (a further down payment) after this one picked it: the
// invoice's save and the edit's "Update" show the refusal and write nothing.
TEST_F(JendelaOrder, OrderDilanjutkanUserLainDitolak)
{
    const QString nomor = order(kHariIni, 0, QStringLiteral("SO0326010001"));
    const QSqlDatabase lain = d.sambungan(QStringLiteral("jendela_lain"));
    const auto lanjutkan = [&] {
        order_jual::simpanUangMuka(
            lain, sesi.userId, contohUangMukaLagi(QStringLiteral("SO0326010002"), kHariIni, nomor, 2000000, 100000));
    };
    const QString ditolak = QStringLiteral("Order %1 sudah dilanjutkan dengan uang muka berikutnya").arg(nomor);

    // "Dari Order", picked, then "Simpan".
    Tpenjualan& t = buka();
    Hopenjualan& h = bukaDaftar();
    pilihBaris(h.ListView1, nomor);
    h.cmdPilih->click();
    t.cekjumlah->click();
    lanjutkan();
    t.cmdSimpanPenj->click();
    EXPECT_TRUE(rekam.terakhir().startsWith(ditolak)) << rekam.terakhir().toStdString();
    EXPECT_TRUE(t.cmdSimpanPenj->isEnabled());
    EXPECT_TRUE(baris(d.db(), QStringLiteral("SELECT nomor FROM hpenjualan")).isEmpty());
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT jumlah_kirim FROM dorjual WHERE no_so = ?"), {nomor}),
              QStringList{"0"});

    // "Edit", then "Update": the continued row stays superseded. The continuation is undone with
    // its down payment first, as the file keeps an order row whose advance is unused.
    d.jalankan(QStringLiteral("DELETE FROM jpiutang WHERE no_ref <> 'SO0326010001'; "
                              "DELETE FROM horjual WHERE no_so <> 'SO0326010001'; "
                              "UPDATE horjual SET status = 'b'"));
    h.isi_data();
    pilihBaris(h.ListView1, nomor);
    h.cmdkoreksi->click();
    lanjutkan();
    t.cmdupdate->click();
    EXPECT_TRUE(rekam.terakhir().startsWith(ditolak)) << rekam.terakhir().toStdString();
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT status FROM horjual WHERE no_so = ?"), {nomor}), QStringList{"p"});
}

}  // namespace

// A list used for a pick closes once it has handed the pick over: in the main window, after the
// order list's pick, the return's sale list and the order list's "Edit" from the menu, the only
// window of each title is the sales window the user sees, in the main window.
TEST_F(JendelaOrder, DaftarYangDipakaiTidakTertinggal)
{
    daftarJendelaSales();
    const KoneksiProgram program(d.path());
    ASSERT_TRUE(program.terbuka());
    const QString nomor = order(kHariIni.addDays(3), 0, QStringLiteral("SO0326010001"));
    d.jalankan(QStringLiteral(
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, keterangan, cara_bayar, total, "
        "biaya_kirim, ppn, totals, uang_muka) VALUES (1, 'ST0326010001', '2026-03-05', 'C01', 'Toko Abadi', '-', "
        "'Kas', 9000, 0, 0, 9000, 9000);"
        "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, sisa) VALUES "
        "(1, 'ST0326010001', 'A1', 'Gula', 1, 'PCS', 'PCS', 'PCS', 9000, 9000, 1);"
        "UPDATE dpenjualan SET bkp = CASE WHEN IFNULL(ppn, 0) <> 0 THEN 'y' ELSE 'n' END WHERE bkp IS NULL"));
    const QString judulJual = QStringLiteral("Transaksi Penjualan");
    const QString judulOrder = QStringLiteral("Order penjualan");
    const auto jendelaAktif = [](MDIForm1& m) {
        return m.mdiArea->activeSubWindow() ? m.mdiArea->activeSubWindow()->widget() : nullptr;
    };
    {
        MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
        masukDenganSemuaHak(m);
        m.showMaximized();
        m.item(QStringLiteral("m21"))->trigger();
        auto* t = qobject_cast<Tpenjualan*>(jendelaAktif(m));
        ASSERT_TRUE(t);

        // The invoice page's order list: "Pilih". Its "q" while the list is open leaves one list.
        t->Optorder->click();
        t->Command2->click();
        EXPECT_EQ(jendelaBerjudul(judulOrder), 1);
        auto* o = t->findChild<Hopenjualan*>();
        ASSERT_TRUE(o);
        o->DTPicker2->setDate(kHariIni.addDays(5));
        pilihBaris(o->ListView1, nomor);
        o->cmdPilih->click();
        EXPECT_EQ(t->Text5->text(), nomor);
        EXPECT_EQ(jendelaBerjudul(judulOrder), 0);
        EXPECT_EQ(jendelaBerjudul(judulJual), 1);

        // The return's sale list: "Pilih".
        t->Combo1->setCurrentIndex(int(H::Retur));
        Q_EMIT t->Combo1->activated(int(H::Retur));
        t->Check1->click();
        t->Command2R->click();
        EXPECT_EQ(jendelaBerjudul(judulJual), 2) << "the sales window and one list";
        auto* j = t->findChild<Htpenjualan*>();
        ASSERT_TRUE(j);
        j->Command1->click();
        ASSERT_EQ(j->ListView1->model()->rowCount(), 1);
        j->ListView1->selectRow(0);
        j->cmdpilih->click();
        EXPECT_EQ(t->Text5R->text(), QStringLiteral("ST0326010001"));
        EXPECT_EQ(jendelaBerjudul(judulJual), 1);
        rekam.jawabBerikut(true);  // the return's line is left unsaved
        t->close();
        EXPECT_EQ(jendelaBerjudul(judulJual), 0);

        // The order list from the menu, "Edit": the order page of a sales window in the main window.
        m.item(QStringLiteral("m22"))->trigger();
        auto* h = qobject_cast<Hopenjualan*>(jendelaAktif(m));
        ASSERT_TRUE(h);
        h->DTPicker2->setDate(kHariIni.addDays(5));
        pilihBaris(h->ListView1, nomor);
        h->cmdkoreksi->click();
        EXPECT_EQ(jendelaBerjudul(judulOrder), 0);
        EXPECT_EQ(jendelaBerjudul(judulJual), 1);
        auto* edit = qobject_cast<Tpenjualan*>(jendelaAktif(m));
        ASSERT_TRUE(edit) << "the sales window opens in the main window";
        EXPECT_EQ(edit->txtnomor1->text(), nomor);
        rekam.jawabBerikut(true);
        m.close();
    }
}
