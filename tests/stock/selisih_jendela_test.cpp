// Steps 3 to 6 of the stock-count window offscreen: the recap and what it locks, the account
// step, the posting under the save lock, the stock sheet and the stock close.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "platform/report/pratinjau.h"
#include "stock/windows/Penyesuaian.h"
#include "stock/windows/Ppenyesuaian.h"
#include "tests/stock/restock_uji.h"
#include "tests/stock/selisih_uji.h"
#include "ui/pesan.h"

using namespace selvantar;

namespace {

class JendelaSelisih : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        uji::isiBarang(d);
    }
    void TearDown() override
    {
        // Preview windows of earlier tests must not answer for this one.
        for (const char* nama : {"LStockOpname", "stockopname"})
            delete platform::laporan::pratinjauTerbuka(QString::fromLatin1(nama));
        jam::setel({});
    }

    std::unique_ptr<Penyesuaian> buka()
    {
        auto w = std::make_unique<Penyesuaian>(d.db(), QStringLiteral("01"));
        w->resize(1200, 800);
        w->show();
        return w;
    }

    // Picks the account of that number in the chooser the arrow button opened.
    static void pilih(QPushButton* panah, const QString& perkiraan)
    {
        panah->click();
        Ppenyesuaian* p = Ppenyesuaian::aktif();
        ASSERT_NE(p, nullptr);
        const QAbstractItemModel* m = p->ListView1->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == perkiraan)
                p->ListView1->setCurrentIndex(m->index(r, 0));
        (p->mode() == Ppenyesuaian::Mode::Keuntungan ? p->cmdpilih2 : p->cmdpilih3)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int hitung(const char* perintah) const
    {
        return sql::satuNilai(d.db(), QString::fromLatin1(perintah)).value_or(0).toInt();
    }

    uji::DatabaseUji d;
    ui::PerekamPesan rekam;
};

TEST_F(JendelaSelisih, RekapMengunciPilihanDanMembukaPerkiraan)
{
    auto w = buka();
    rekam.bersihkan();
    w->Command5->click();
    EXPECT_TRUE(rekam.semua().isEmpty()) << rekam.teks().join(QLatin1Char('|')).toStdString();
    auto* pratinjau = platform::laporan::pratinjauTerbuka(QStringLiteral("LStockOpname"));
    ASSERT_NE(pratinjau, nullptr);
    EXPECT_EQ(pratinjau->dokumen().teksDari(QStringLiteral("Label15")), QStringList{uji::kGrup});
    EXPECT_EQ(pratinjau->dokumen().teksDari(QStringLiteral("txtKode")),
              (QStringList{QStringLiteral("A01"), QStringLiteral("A02")}));
    EXPECT_TRUE(w->Command6->isEnabled());
    EXPECT_FALSE(w->Frame4->isEnabled());
    EXPECT_FALSE(w->Combo1->isEnabled());
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_TRUE(w->Frame3->isHidden());
    w->Command6->click();
    EXPECT_TRUE(w->Frame3->isVisible());
    EXPECT_EQ(w->Label1_0->text(), QStringLiteral(" Pendapatan"));
    EXPECT_EQ(w->Label1_1->text(), QStringLiteral(" Biaya"));

    // Either account missing: said, and "Proses" stays shut.
    for (QLineEdit* isi : {w->t1, w->t3}) {
        w->t1->clear();
        w->t3->clear();
        isi->setText(uji::kSelisihHpp);
        rekam.bersihkan();
        w->cmdsimpan->click();
        EXPECT_EQ(rekam.teks(), QStringList{QStringLiteral("Semua perkiraan harus di-isi ! ")});
        EXPECT_FALSE(w->Command1->isEnabled());
        EXPECT_TRUE(w->Frame3->isVisible());
    }

    // Account numbers typed: Enter, or leaving the box, takes the listed account; Enter moves on,
    // so the next code lands in its own box, not joined onto this one; one the list does not
    // hold is said and left to the list.
    QApplication::setActiveWindow(w->Frame3);  // the account panel is a small window of its own
    w->t1->clear();
    w->t3->clear();
    w->t1->setFocus();
    QTest::keyClicks(w->t1, uji::kPendapatanLain);
    QTest::keyClick(w->t1, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(w->t1->text(), uji::kPendapatanLain);
    EXPECT_FALSE(w->t2->text().isEmpty());
    EXPECT_EQ(w->Frame3->focusWidget(), w->t3);
    QApplication::setActiveWindow(w->Frame3);  // offscreen, the closed chooser leaves no window active
    w->t3->setFocus();
    QTest::keyClicks(w->t3, uji::kSelisihHpp);
    QTest::keyClick(w->t3, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(w->t3->text(), uji::kSelisihHpp);
    EXPECT_FALSE(w->t4->text().isEmpty());
    rekam.bersihkan();
    w->t3->setFocus();
    w->t3->selectAll();
    QTest::keyClicks(w->t3, QStringLiteral("99.999"));
    QTest::keyClick(w->t3, Qt::Key_Return);
    EXPECT_EQ(w->t3->text(), uji::kSelisihHpp);
    EXPECT_EQ(rekam.semua().size(), 1);
    ASSERT_TRUE(Ppenyesuaian::aktif());
    Ppenyesuaian::aktif()->close();
}

TEST_F(JendelaSelisih, RekapPerAtributDanTanpaSelisih)
{
    auto w = buka();
    w->Option2->click();
    w->Combo2->setCurrentIndex(1);  // "Letak Rak", attribute 2
    w->Combo3->setCurrentIndex(w->Combo3->findText(QStringLiteral("ATAS")));
    w->Command5->click();
    auto* pratinjau = platform::laporan::pratinjauTerbuka(QStringLiteral("LStockOpname"));
    ASSERT_NE(pratinjau, nullptr);
    EXPECT_EQ(pratinjau->dokumen().teksDari(QStringLiteral("Label15")), QStringList{QStringLiteral("Letak Rak ATAS")});

    // Nothing to recap: said, the user's rows gone, step 4 still shut.
    d.jalankan(QStringLiteral("UPDATE barang SET beda = 0"));
    auto kosong = buka();
    rekam.bersihkan();
    kosong->Command5->click();
    EXPECT_EQ(rekam.teks(), QStringList{QStringLiteral("Tidak ada selisih ! ")});
    EXPECT_FALSE(kosong->Command6->isEnabled());
    EXPECT_TRUE(kosong->Frame4->isEnabled());
    EXPECT_EQ(opname::jumlahRekap(d.db(), QStringLiteral("01")), 0);
}

TEST_F(JendelaSelisih, ProsesSekaliLaluTidakAdaSelisih)
{
    auto w = buka();
    w->Command5->click();
    w->Command6->click();
    pilih(w->Command8, uji::kPendapatanLain);
    pilih(w->Command7, uji::kSelisihHpp);
    EXPECT_EQ(w->t1->text(), uji::kPendapatanLain);
    EXPECT_EQ(w->t2->text(), QStringLiteral("Pendapatan Lain-lain"));
    EXPECT_EQ(w->t3->text(), uji::kSelisihHpp);
    EXPECT_EQ(w->t4->text(), QStringLiteral("Selisih Persediaan"));
    w->cmdsimpan->click();
    EXPECT_TRUE(w->Frame3->isHidden());
    ASSERT_TRUE(w->Command1->isEnabled());

    // "No" changes nothing.
    rekam.bersihkan();
    rekam.jawabBerikut(false);
    w->Command1->click();
    EXPECT_EQ(hitung("SELECT COUNT(*) FROM hjurnal"), 0);
    EXPECT_TRUE(w->Command1->isEnabled());

    rekam.bersihkan();
    w->Command1->click();
    ASSERT_EQ(rekam.semua().size(), 2);
    EXPECT_EQ(rekam.semua()[0].teks,
              QStringLiteral("Apakah Anda yakin ingin melakukan proses pengakuan selisih Jumlah Stock Opname? "));
    EXPECT_EQ(rekam.semua()[0].judul, QStringLiteral("Konfirmasi"));
    EXPECT_EQ(rekam.semua()[1].teks, QStringLiteral("Proses Selesai !"));
    EXPECT_EQ(rekam.semua()[1].judul, QStringLiteral("Pesan"));
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT kode, jumlah FROM hjurnal")),
              QStringList{QStringLiteral("py|4000")});
    // The log takes the window's clock; the grid shows the cleared differences.
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT waktu FROM keluar_masuk2")),
              (QStringList{QStringLiteral("10:00:00"), QStringLiteral("10:00:00")}));
    EXPECT_EQ(w->model()->teks(0, ModelOpname::KolSelisihGd), QStringLiteral("0"));
    EXPECT_FALSE(w->P1->isVisible());

    // Choosing the accounts again does not open "Proses" for the posted recap; what is left to
    // post is nothing, and a new recap finds nothing.
    w->Command6->click();
    w->cmdsimpan->click();
    EXPECT_FALSE(w->Command1->isEnabled());
    w->Command1->setEnabled(true);
    rekam.bersihkan();
    w->Command1->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral(" Tidak ada selisih"));
    rekam.bersihkan();
    w->Command5->click();
    EXPECT_EQ(rekam.teks(), QStringList{QStringLiteral("Tidak ada selisih ! ")});
    EXPECT_EQ(hitung("SELECT COUNT(*) FROM hjurnal"), 1);
}

// Items whose difference changed after the recap (another user posted or counted them): the end
// message names the ones left out; when nothing is left the refusal's reason is shown.
TEST_F(JendelaSelisih, ProsesMenyebutBarisYangSudahBerubah)
{
    auto w = buka();
    w->Command5->click();
    w->t1->setText(uji::kPendapatanLain);
    w->t3->setText(uji::kSelisihHpp);
    w->cmdsimpan->click();
    opname::simpanHitungan(d.db(), QStringLiteral("01"), QStringLiteral("A02"), opname::Lokasi::Gudang, QStringLiteral("4"));
    rekam.bersihkan();
    w->Command1->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Proses Selesai !\nSelisih barang A02 sudah berubah sejak direkap "
                                               "(sudah dibukukan, dihitung ulang atau stoknya berubah): tidak dibukukan."));
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT kode, jumlah FROM hjurnal")), QStringList{QStringLiteral("py|3000")});

    // A recap of items all booked since: refused with its reason, nothing written, "Proses" stays.
    d.jalankan(QStringLiteral("INSERT INTO penyesuaian (user_id, kode, nama, satuan, komputer, manual, selisih, hpp,"
                              " jumlah, debet, kredit) VALUES ('01', 'A01', 'Apel', 'KG', 10, 13, 3, 1000, 14, 3000, 0)"));
    w->Command1->setEnabled(true);
    rekam.bersihkan();
    w->Command1->click();
    EXPECT_TRUE(rekam.terakhir().startsWith(QStringLiteral("Selisih barang A01 sudah berubah sejak direkap")));
    EXPECT_TRUE(rekam.terakhir().contains(QStringLiteral("Data tidak disimpan")));
    EXPECT_EQ(hitung("SELECT COUNT(*) FROM hjurnal"), 1);
    EXPECT_TRUE(w->Command1->isEnabled());
}

TEST_F(JendelaSelisih, KunciTerpakaiTidakMenulis)
{
    auto w = buka();
    w->Command5->click();
    w->t1->setText(uji::kPendapatanLain);
    w->t3->setText(uji::kSelisihHpp);
    w->cmdsimpan->click();
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    rekam.bersihkan();
    w->Command1->click();
    ASSERT_EQ(rekam.semua().size(), 2);
    EXPECT_TRUE(rekam.terakhir().startsWith(QStringLiteral("User lain sedang melakukan penyimpanan.")));
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_FALSE(w->P1->isVisible());
    EXPECT_EQ(hitung("SELECT COUNT(*) FROM hjurnal") + hitung("SELECT COUNT(*) FROM keluar_masuk2"), 0);
    EXPECT_EQ(opname::jumlahRekap(d.db(), QStringLiteral("01")), 2);
    EXPECT_EQ(hitung("SELECT beda FROM barang WHERE kode = 'A01'"), 3);
}

TEST_F(JendelaSelisih, CetakDanTutupStok)
{
    auto w = buka();
    w->Command11->click();
    EXPECT_NE(platform::laporan::pratinjauTerbuka(QStringLiteral("stockopname")), nullptr);

    const QString hitungan = QStringLiteral("SELECT group_concat(manual || '/' || beda || '/' || manual_e || '/' || beda_e)"
                                            " FROM barang");
    const QString sebelum = sql::satuNilai(d.db(), hitungan)->toString();
    rekam.bersihkan();
    rekam.jawabBerikut(false);
    w->cetak2->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(hitung("SELECT COUNT(*) FROM tambahan WHERE Status = 'op'"), 0);

    rekam.bersihkan();
    w->cetak2->click();
    ASSERT_EQ(rekam.semua().size(), 2);
    EXPECT_EQ(rekam.semua()[0].teks, QStringLiteral(" Apakah yakin ingin melakukan tutup stock di hari ini ? "));
    EXPECT_EQ(rekam.semua()[0].judul, QStringLiteral("PESAN"));
    EXPECT_EQ(rekam.semua()[1].teks, QStringLiteral(" Tutup Stock Selesai "));
    EXPECT_FALSE(w->isVisible());
    // Every item, the inactive one too; the counts stay.
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT jumlah_awal FROM barang ORDER BY kode")),
              (QStringList{QStringLiteral("14"), QStringLiteral("11"), QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_EQ(hitung("SELECT COUNT(*) FROM barang WHERE masuk <> 0 OR keluar <> 0"), 0);
    EXPECT_EQ(sql::satuNilai(d.db(), hitungan)->toString(), sebelum);
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT aplikasi FROM tambahan WHERE Status = 'op'")),
              QStringList{QStringLiteral("05/03/26")});
    EXPECT_TRUE(kunciBebas(d.db()));
}

}  // namespace

TEST_F(JendelaSelisih, HitunganDitinggalTanpaEnterDisimpanLaluDibukukan)
{
    // A count typed over row 1 (Apel, 10 in the warehouse) and left without Enter: by a click on
    // another row, by Tab, by the Down arrow, by a click on a button. The grid shows it and the
    // item's row holds it; the posting books what the grid showed.
    auto w = buka();
    // Focus changes reach the boxes of the active window only, as on a desktop.
    QApplication::setActiveWindow(w.get());
    const auto klikBaris = [&](int r) {
        const QRect sel = w->flexgrid->visualRect(w->model()->index(r, ModelOpname::KolNama));
        QTest::mouseClick(w->flexgrid->viewport(), Qt::LeftButton, {}, sel.center());
    };
    struct Kasus {
        const char* cara;
        const char* ketik;
        std::function<void()> tinggalkan;
        QString tampil;  // the count cell of row 1 afterwards
        double manual;
    };
    const QVector<Kasus> kasus = {
        {"klik baris", "11.000", [&] { klikBaris(2); }, QStringLiteral("11"), 11},
        {"Tab", "14.50", [&] { QTest::keyClick(w->Text1, Qt::Key_Tab); }, QStringLiteral("14.5"), 14.5},
        {"Down", "9", [&] { QTest::keyClick(w->Text1, Qt::Key_Down); }, QStringLiteral("9"), 9},
        {"klik tombol", "12", [&] { QTest::mouseClick(w->Command4, Qt::LeftButton); }, QStringLiteral("12"), 12},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.cara);
        klikBaris(0);
        ASSERT_EQ(w->barisAktif(), 1);
        ASSERT_EQ(w->focusWidget(), w->Text1);
        w->Text1->selectAll();
        QTest::keyClicks(w->Text1, QString::fromLatin1(k.ketik));
        k.tinggalkan();
        EXPECT_TRUE(rekam.semua().isEmpty()) << rekam.terakhir().toStdString();
        EXPECT_EQ(w->model()->teks(0, ModelOpname::KolStockGd), k.tampil);
        EXPECT_DOUBLE_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT manual FROM barang WHERE kode = 'A01'"))
                             .value_or(QVariant())
                             .toDouble(),
                         k.manual);
    }
    EXPECT_EQ(w->model()->teks(0, ModelOpname::KolSelisihGd), QStringLiteral("2"));

    w->Command5->click();
    w->Command6->click();
    pilih(w->Command8, uji::kPendapatanLain);
    pilih(w->Command7, uji::kSelisihHpp);
    w->cmdsimpan->click();
    rekam.bersihkan();
    w->Command1->click();
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("Proses Selesai !"));
    // Apel: 2 more than the 10 on record, at 1,000.00 each.
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT masuk, keluar FROM keluar_masuk2 WHERE inv_code = 'A01'")),
              QStringList{QStringLiteral("2|0")});
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT printf('%.2f', kredit) FROM djurnal WHERE perkiraan = ?"),
                         {uji::kPendapatanLain}),
              QStringList{QStringLiteral("2000.00")});
}

// "Reset" opens its panel as a small window of its own over the grid: the window it comes from
// needs no more room than before (on a 1366×768 screen the steps leave none for a panel inside,
// which squeezed "Stock Opname di :" and its options), and "Keluar" stays in reach.
TEST_F(JendelaSelisih, PanelResetTidakMenghimpitLangkah)
{
    auto w = buka();
    const int tinggiMinimum = w->minimumSizeHint().height();
    w->Command4->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->Frame8->isVisible());
    EXPECT_TRUE(w->Frame8->isWindow());
    EXPECT_EQ(w->minimumSizeHint().height(), tinggiMinimum);
    const QRect keluar(w->Command2->mapTo(w.get(), QPoint(0, 0)), w->Command2->size());
    EXPECT_TRUE(w->rect().contains(keluar));
    // "Batal" closes the panel; "Perkiraan" opens its own the same way.
    w->Command9->click();
    EXPECT_FALSE(w->Frame8->isVisible());
}
