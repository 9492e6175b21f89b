// The stock-count window "Stock Opname" offscreen: its opening state, count entry through the
// floating box, the attribute choice, the location switch, the resets of step 2, and a group of
// 20,000 items.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "core/database.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/sql.h"
#include "stock/windows/Penyesuaian.h"
#include "stock/windows/daftar.h"
#include "tests/stock/stock_uji.h"
#include "tests/support/waktu_uji.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;

namespace {

// Item texts come back in index order, so comparing the result with a list checks the number of
// entries and their order together.
QStringList isiCombo(const QComboBox* c)
{
    QStringList isi;
    for (int i = 0; i < c->count(); ++i)
        isi << c->itemText(i);
    return isi;
}

// Shared ground of the stock-count tests. A test opens the window with buka(), drives its public
// widgets by clicks and keys, then checks three places: the grid's model, the rows in the database
// and the messages caught by `rekam`. The items and the database come from the base fixture, which
// outlives every window a test body owns.
class JendelaOpname : public uji::BarangOpname {
protected:
    void SetUp() override
    {
        // gtest calls this override alone, so the base set-up has to be called by hand, before a
        // test opens a window on its items.
        uji::BarangOpname::SetUp();
        // Freezes the clock at 10:00 on 5 March 2026; the opening test reads exactly "10:00:00"
        // from the window's time label.
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    }
    // Hands the clock an empty value, so that the frozen time does not carry over into later tests
    // of the same process.
    void TearDown() override { jam::setel({}); }

    // Opens the window as user "01" and shows it, because visibility and cell rectangles mean
    // something only for a shown window. The fixed size keeps the visible rows the same from run
    // to run. The caller owns the result, so the window goes at the end of the test body, ahead of
    // the fixture's database.
    std::unique_ptr<Penyesuaian> buka()
    {
        auto w = std::make_unique<Penyesuaian>(d.db(), QStringLiteral("01"));
        w->resize(1200, 800);
        w->show();
        return w;
    }

    // Reads the codes from the model in row order and not from the painted view, so rows scrolled
    // out of sight count too.
    QStringList kodeGrid(const Penyesuaian& w) const
    {
        QStringList k;
        for (int r = 0; r < w.model()->rowCount(); ++r)
            k << w.model()->teks(r, ModelOpname::KolKode);
        return k;
    }

    // The keys go in at the cursor or over the selection; nothing is cleared first. A caller that
    // must replace a count left in the box selects all beforehand. Return is what sends the count
    // on to be stored.
    static void ketik(Penyesuaian& w, const QString& teks)
    {
        QTest::keyClicks(w.Text1, teks);
        QTest::keyClick(w.Text1, Qt::Key_Return);
    }

    // In place before any window is built, so messages raised while a window opens are caught as
    // well. A question gets yes unless jawabBerikut() says otherwise.
    ui::PerekamPesan rekam;
};

// One long walk through the opening state, then the first reading of the grid, then the change of
// group and the closing. The later checks rely on the first group still being selected.
TEST_F(JendelaOpname, TerbukaPadaGrupPertamaDiGudang)
{
    auto w = buka();
    // On failure the texts of the unexpected messages are printed, joined by "|".
    EXPECT_TRUE(rekam.semua().isEmpty()) << rekam.teks().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Stock Opname"));
    EXPECT_EQ(w->Label25->text(), QStringLiteral("10:00:00"));
    // The apostrophe in the second name would end an SQL text literal; choosing that group further
    // down shows that the name reaches the query whole.
    EXPECT_EQ(isiCombo(w->Combo1), (QStringList{QStringLiteral("Persediaan"), QStringLiteral("Persediaan O'Neil")}));
    EXPECT_EQ(w->Combo1->currentIndex(), 0);
    // A database without the caption rows gets the shelf window's defaults.
    EXPECT_EQ(isiCombo(w->Combo2),
              (QStringList{QStringLiteral("Supplier"), QStringLiteral("Letak Rak"), QStringLiteral("Expired")}));
    // The defaults are stored and not merely shown: after the opening the 'k2' caption can be read
    // back from the table.
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT aplikasi FROM tambahan WHERE Status = 'k2'")),
              QStringList{QStringLiteral("Letak Rak")});
    // Option1 selects by inventory account and Option3 the warehouse. Combo1 therefore is enabled,
    // while Combo2 and Combo3 wait for Option2.
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_TRUE(w->Combo1->isEnabled());
    EXPECT_FALSE(w->Combo2->isEnabled());
    EXPECT_FALSE(w->Combo3->isEnabled());
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_TRUE(w->Command5->isEnabled());
    EXPECT_FALSE(w->Command6->isEnabled());
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_TRUE(w->Frame8->isHidden());
    EXPECT_EQ(w->Frame5->title(), QStringLiteral("Langkah 3. Mencetak selisih barang"));
    EXPECT_EQ(w->Frame9->title(), QStringLiteral("Langkah 6. Cetak dan Tutup Stock"));

    // Active items by name; the differences taken afresh from the quantities, not from `beda`.
    d.jalankan(QStringLiteral("UPDATE barang SET beda = 99"));
    // The UPDATE went past the window, so the grid must be read again. B02 is Beras and B01 Gula:
    // name order is the reverse of code order here, which makes a wrong sort visible.
    w->isiUlang();
    EXPECT_EQ(kodeGrid(*w), (QStringList{QStringLiteral("B02"), QStringLiteral("B01")}));
    EXPECT_EQ(w->model()->teks(1, ModelOpname::KolGudang), QStringLiteral("5"));
    EXPECT_EQ(w->model()->teks(1, ModelOpname::KolStockGd), QStringLiteral("1"));
    // Count 1 minus 5 in the warehouse gives -4; a grid that took the stored difference would show
    // 99.
    EXPECT_EQ(w->model()->teks(1, ModelOpname::KolSelisihGd), QStringLiteral("-4"));
    EXPECT_EQ(w->model()->headerData(ModelOpname::KolStockGd, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Stock Gd"));
    // Columns 4, 7 and 8 belong to the warehouse and give way to 5, 10 and 11 on the shelf; 0, 6
    // and 9 stay hidden in both locations.
    for (int k : {0, 5, 6, 9, 10, 11})
        EXPECT_TRUE(w->flexgrid->isColumnHidden(k)) << k;
    for (int k : {1, 2, 3, 4, 7, 8})
        EXPECT_FALSE(w->flexgrid->isColumnHidden(k)) << k;
    // The count box over row 1's count.
    EXPECT_EQ(w->barisAktif(), 1);
    EXPECT_TRUE(w->Text1->isVisible());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("0"));
    // visualRect() answers in viewport coordinates; the box must match the count cell exactly, not
    // just lie near it.
    EXPECT_EQ(w->Text1->geometry(), w->flexgrid->visualRect(w->model()->index(0, ModelOpname::KolStockGd)));

    // The other group.
    w->Combo1->setCurrentIndex(1);
    EXPECT_EQ(kodeGrid(*w), QStringList{QStringLiteral("B04")});
    w->Command2->click();
    EXPECT_FALSE(w->isVisible());
}

// A plain TEST, because the fixture would bring items and groups. The recorder stands before the
// window so that a message raised during construction is caught, and the database stands first so
// that it is destroyed last.
TEST(JendelaOpnameKosong, TanpaGrupBarangJendelaTetapTerbuka)
{
    uji::DatabaseUji d;
    ui::PerekamPesan rekam;
    Penyesuaian w(d.db(), QStringLiteral("01"));
    w.show();
    // Stops the test on a wrong count, since the lines below take the last message and need one to
    // exist.
    ASSERT_EQ(rekam.semua().size(), 1);
    EXPECT_EQ(rekam.terakhir(), QStringLiteral(" Belum ada data grup barang !"));
    // Titles are compared with their case: this message is headed "Pesan", the refusal of a letter
    // "pesan".
    EXPECT_EQ(rekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Combo1->count(), 0);
    EXPECT_EQ(w.model()->rowCount(), 0);
    EXPECT_FALSE(w.Text1->isVisible());
}

TEST_F(JendelaOpname, HitunganDisimpanSaatEnterLaluKotakTurun)
{
    auto w = buka();
    // A second connection sees only committed data, so the values read through it prove that Enter
    // stored the count for other users too.
    const QSqlDatabase lain = d.sambungan(QStringLiteral("lain"));
    // A column name cannot be bound as a parameter and is put into the text; the item code is
    // bound.
    const auto baca = [&](const char* kolom, const char* kode) {
        return sql::satuNilai(lain, QStringLiteral("SELECT %1 FROM barang WHERE kode = ?").arg(QLatin1String(kolom)),
                              {QString::fromLatin1(kode)})
            ->toDouble();
    };
    // Row 1 Beras (10 in the warehouse), row 2 Gula (5).
    ketik(*w, QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(baca("manual", "B02"), 10);
    EXPECT_DOUBLE_EQ(baca("beda", "B02"), 0);
    EXPECT_EQ(w->barisAktif(), 2);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1"));

    // Typing shows in the count cell at once; Enter on the last row keeps the box there.
    QTest::keyClicks(w->Text1, QStringLiteral("0"));
    EXPECT_EQ(w->model()->teks(1, ModelOpname::KolStockGd), QStringLiteral("0"));
    // Zero is a real count, unlike an empty box: 0 - 5 = -5 is stored. With no row below, the box
    // stays and selects its text again, ready for a correction.
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(baca("manual", "B01"), 0);
    EXPECT_DOUBLE_EQ(baca("beda", "B01"), -5);
    EXPECT_EQ(w->model()->teks(1, ModelOpname::KolSelisihGd), QStringLiteral("-5"));
    EXPECT_EQ(w->barisAktif(), 2);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Text1->selectedText(), QStringLiteral("0"));
    EXPECT_TRUE(rekam.semua().isEmpty());

    // A decimal count keeps double precision.
    w->Text1->selectAll();
    ketik(*w, QStringLiteral("7.3"));
    // 7.3 - 5 is not exactly 2.3 in binary, hence a tolerance; at 1e-12 it is still tight enough
    // to catch a value that passed through single precision.
    EXPECT_NEAR(baca("beda", "B01"), 2.3, 1e-12);

    // Down on the last row changes nothing; Up goes back, never above row 1.
    QTest::keyClick(w->Text1, Qt::Key_Down);
    EXPECT_EQ(w->barisAktif(), 2);
    QTest::keyClick(w->Text1, Qt::Key_Up);
    EXPECT_EQ(w->barisAktif(), 1);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("10"));
    QTest::keyClick(w->Text1, Qt::Key_Up);
    EXPECT_EQ(w->barisAktif(), 1);
    QTest::keyClick(w->Text1, Qt::Key_Down);
    EXPECT_EQ(w->barisAktif(), 2);

    // A click on a row moves the box there.
    const QRect sel = w->flexgrid->visualRect(w->model()->index(0, ModelOpname::KolNama));
    QTest::mouseClick(w->flexgrid->viewport(), Qt::LeftButton, {}, sel.center());
    EXPECT_EQ(w->barisAktif(), 1);
    EXPECT_EQ(w->Text1->geometry(), w->flexgrid->visualRect(w->model()->index(0, ModelOpname::KolStockGd)));
}

// A counter whose right to count stock was taken away while the window stood open is told so,
// by Enter and by leaving the row, and the count is not stored.
TEST_F(JendelaOpname, HitunganTanpaHakDitolakDenganSebabnya)
{
    auto w = buka();
    const double sebelum = sql::satuNilai(d.db(), QStringLiteral("SELECT manual FROM barang WHERE kode = 'B02'"))->toDouble();
    // Flag holds one character per right, and SQL counts characters from 1. The text before the
    // position, a '0' and the text after it are joined: with position 3, "11111" becomes "11011".
    // The open window is not told of the change, so the refusal must come from a check made when
    // saving.
    sql::jalankan(d.db(), QStringLiteral("UPDATE user1 SET Flag = substr(Flag, 1, ?) || '0' || substr(Flag, ?) "
                                         "WHERE user_id = '01' AND kelompok = 'a'"),
                  {hak::stockOpname - 1, hak::stockOpname + 1});
    const QRect sel = w->flexgrid->visualRect(w->model()->index(0, ModelOpname::KolNama));
    QTest::mouseClick(w->flexgrid->viewport(), Qt::LeftButton, {}, sel.center());
    ketik(*w, QStringLiteral("10"));
    EXPECT_EQ(rekam.terakhir(), hak::pesanSimpanDitolak(hak::stockOpname));
    // A refused count keeps the box on its row instead of moving on to the next.
    EXPECT_EQ(w->barisAktif(), 1);
    // Cleared so that the second refusal cannot be mistaken for the first.
    rekam.bersihkan();
    w->Text1->selectAll();
    QTest::keyClicks(w->Text1, QStringLiteral("11"));
    QTest::keyClick(w->Text1, Qt::Key_Down);
    // Lets work queued by leaving the row run before the messages are read.
    QApplication::processEvents();
    EXPECT_EQ(rekam.terakhir(), hak::pesanSimpanDitolak(hak::stockOpname));
    EXPECT_DOUBLE_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT manual FROM barang WHERE kode = 'B02'"))->toDouble(),
                     sebelum);
}

TEST_F(JendelaOpname, HurufDitolakDanHitunganKosongTidakDisimpan)
{
    auto w = buka();
    // setText() sends no key events, so this "4" is a known start; after each refused key it must
    // still stand unchanged.
    w->Text1->setText(QStringLiteral("4"));
    for (const char* tombol : {"a", " "}) {
        rekam.bersihkan();
        QTest::keyClicks(w->Text1, QString::fromLatin1(tombol));
        // The whole list is compared, so one refused key means exactly one message.
        EXPECT_EQ(rekam.teks(), QStringList{QStringLiteral("Harus angka!")}) << tombol;
        EXPECT_EQ(rekam.semua().last().judul, QStringLiteral("pesan"));
        EXPECT_EQ(w->Text1->text(), QStringLiteral("4"));
    }
    // A count is never below 0: the minus sign is refused as a letter is.
    rekam.bersihkan();
    // Empties the box first, so the minus is tried in the leading position, the one place where a
    // number could carry it.
    QTest::keyClick(w->Text1, Qt::Key_Backspace);
    QTest::keyClicks(w->Text1, QStringLiteral("-"));
    EXPECT_EQ(rekam.teks(), QStringList{QStringLiteral("Harus angka!")});
    // Backspace and the decimal point are typed.
    rekam.bersihkan();
    QTest::keyClicks(w->Text1, QStringLiteral("1.5"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1.5"));
    EXPECT_TRUE(rekam.semua().isEmpty());
    // The comma is the Indonesian decimal mark.
    w->Text1->clear();
    QTest::keyClicks(w->Text1, QStringLiteral("2,5"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("2,5"));
    EXPECT_TRUE(rekam.semua().isEmpty());

    // The key filter would stop some of these texts, so they are set directly and then confirmed.
    // None of them reads as a number: each gives one message and leaves the box on row 1. The
    // snapshot is compared after all three.
    const QStringList sebelum = semuaHitungan();
    for (const char* teks : {"", "-", "."}) {
        rekam.bersihkan();
        w->Text1->setText(QString::fromLatin1(teks));
        QTest::keyClick(w->Text1, Qt::Key_Return);
        EXPECT_EQ(rekam.teks(), QStringList{QStringLiteral(" Ada kesalahan proses silahkan ulangi")}) << teks;
        EXPECT_EQ(rekam.semua().last().judul, ui::judulBawaan());
        EXPECT_EQ(w->barisAktif(), 1);
    }
    EXPECT_EQ(semuaHitungan(), sebelum);
}

// The captions go in before the window opens, so it shows them instead of its defaults.
TEST_F(JendelaOpname, AtributDipilihDariCaption)
{
    // Equal captions for 'k1' and 'k2': both mean keterangan1.
    d.jalankan(QStringLiteral("INSERT INTO tambahan (aplikasi, Status) VALUES ('Rak', 'k1'), ('Rak', 'k2'),"
                              " ('Tahun', 'k3')"));
    auto w = buka();
    w->Option2->click();
    EXPECT_FALSE(w->Combo1->isEnabled());
    EXPECT_TRUE(w->Combo2->isEnabled());
    EXPECT_TRUE(w->Combo3->isEnabled());
    EXPECT_EQ(isiCombo(w->Combo3), (QStringList{QStringLiteral("RAK1"), QStringLiteral("RAK2")}));
    // B04 belongs to the other inventory group, so a choice by attribute reaches across the
    // accounts.
    EXPECT_EQ(kodeGrid(*w), (QStringList{QStringLiteral("B01"), QStringLiteral("B04")}));  // B03 inactive
    // Entry 1 is the 'k2' caption, but its text equals the 'k1' caption: the choice is made by
    // text, so it resolves to attribute 1 and the value list stays as it was.
    w->Combo2->setCurrentIndex(1);
    EXPECT_EQ(w->pilihan()->keterangan, 1);
    EXPECT_EQ(isiCombo(w->Combo3), (QStringList{QStringLiteral("RAK1"), QStringLiteral("RAK2")}));

    // A caption equal to neither the 'k1' nor the 'k2' caption: keterangan3.
    w->Combo2->setCurrentIndex(2);
    EXPECT_EQ(w->pilihan()->keterangan, 3);
    // The first value, 2027, is chosen at once and holds Beras and Gula; 2028 holds B04 alone.
    EXPECT_EQ(isiCombo(w->Combo3), (QStringList{QStringLiteral("2027"), QStringLiteral("2028")}));
    EXPECT_EQ(kodeGrid(*w), (QStringList{QStringLiteral("B02"), QStringLiteral("B01")}));
    w->Combo3->setCurrentIndex(1);
    EXPECT_EQ(kodeGrid(*w), QStringList{QStringLiteral("B04")});
    EXPECT_TRUE(rekam.semua().isEmpty());

    // Back to the inventory account.
    w->Option1->click();
    EXPECT_FALSE(w->Combo2->isEnabled());
    EXPECT_EQ(kodeGrid(*w), (QStringList{QStringLiteral("B02"), QStringLiteral("B01")}));
}

TEST_F(JendelaOpname, AtributTanpaNilaiMengosongkanGridDanResetTidakMenulis)
{
    // Done before the opening. With the default captions, entry 1 of Combo2 stands for
    // keterangan2, which now has no value to offer.
    d.jalankan(QStringLiteral("UPDATE barang SET keterangan2 = ''"));
    auto w = buka();
    w->Option2->click();
    // Drops whatever the switch to attributes may have said, leaving the message of the next
    // choice alone.
    rekam.bersihkan();
    w->Combo2->setCurrentIndex(1);
    EXPECT_EQ(rekam.teks(), QStringList{QStringLiteral(" Belum ada data grup barang !")});
    EXPECT_EQ(rekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(w->model()->rowCount(), 0);
    EXPECT_EQ(w->Combo3->count(), 0);

    // Items whose attribute is empty are not "the group without a value": nothing is reset.
    const QStringList sebelum = semuaHitungan();
    rekam.bersihkan();
    w->Command4->click();
    w->samanol->click();
    EXPECT_EQ(rekam.teks().last(), QStringLiteral("  Jumlah Manual pada Grup ini sudah di ganti dengan Angka 0 ! "));
    // A reset that compared keterangan2 with an empty text would match the items here, so
    // unchanged counts show that it did not run that way.
    EXPECT_EQ(semuaHitungan(), sebelum);
}

TEST_F(JendelaOpname, ResetDariFrame8)
{
    // One row per reset: button name, question, closing message, then Gula's expected count and
    // difference. Against 5 in stock these are 0 - 5 = -5, 5 - 5 = 0 and 4 - 5 = -1. The cases
    // share one window and follow each other without new data, so each reset starts from the
    // result of the one before.
    const struct {
        const char* tombol;
        const char* tanya;
        const char* selesai;
        double gula, gulaBeda;  // Gula: 5 in the warehouse, 4 by the mobile count
    } kasus[] = {
        {"samanol", "Apakah ingin mereset jumlah hitungan stock menjadi = 0 ? ",
         "  Jumlah Manual pada Grup ini sudah di ganti dengan Angka 0 ! ", 0, -5},
        {"samajumlah", "Apakah ingin mereset jumlah manual sama dengan jumlah yang ada di komputer ? ",
         "  Jumlah Manual pada Grup ini sudah disamakan dengan jumlah yang ada di komputer! ", 5, 0},
        {"sama_mobile", "Apakah ingin mereset jumlah manual sama dengan jumlah di Selvantar Mobile Stock ? ",
         "  Jumlah Manual pada Grup ini sudah disamakan dengan jumlah yang ada di Selvantar Mobile Stock! ", 4, -1},
    };
    auto w = buka();
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.tombol);
        // Found by object name, so the table can name its button; a missing one ends the test
        // before it is used.
        auto* tombol = w->findChild<QPushButton*>(QString::fromLatin1(k.tombol));
        ASSERT_TRUE(tombol);
        w->Command4->click();
        EXPECT_FALSE(w->Frame8->isHidden());

        // No: nothing written, the frame stays.
        const QStringList sebelum = semuaHitungan();
        rekam.bersihkan();
        // Holds for the next question alone; the second click further down is answered with yes
        // again.
        rekam.jawabBerikut(false);
        tombol->click();
        EXPECT_EQ(rekam.teks(), QStringList{QString::fromLatin1(k.tanya)});
        EXPECT_EQ(rekam.semua().last().judul, QStringLiteral("Konfirmasi"));
        EXPECT_EQ(semuaHitungan(), sebelum);
        EXPECT_FALSE(w->Frame8->isHidden());

        rekam.bersihkan();
        tombol->click();
        EXPECT_EQ(rekam.teks(), (QStringList{QString::fromLatin1(k.tanya), QString::fromLatin1(k.selesai)}));
        EXPECT_EQ(rekam.semua().last().judul, QStringLiteral("Pesan"));
        EXPECT_DOUBLE_EQ(angka(QStringLiteral("B01"), QStringLiteral("manual")), k.gula);
        EXPECT_DOUBLE_EQ(angka(QStringLiteral("B01"), QStringLiteral("beda")), k.gulaBeda);
        EXPECT_TRUE(w->Frame8->isHidden());
        EXPECT_TRUE(w->P1->isHidden());
        // The grid shows the counts as reset.
        EXPECT_EQ(w->model()->teks(1, ModelOpname::KolStockGd), QString::number(k.gula));
        // B03 belongs to no active stock, so its count of 9 must survive all three resets.
        EXPECT_DOUBLE_EQ(angka(QStringLiteral("B03"), QStringLiteral("manual")), 9);  // inactive
    }
    w->Command4->click();
    w->Command9->click();
    EXPECT_TRUE(w->Frame8->isHidden());
}

// The trigger blocks B01 alone. The other item of the group could be written, so unchanged counts
// mean that the reset succeeds or fails as a whole.
TEST_F(JendelaOpname, ResetGagalMengatakanSebabnya)
{
    auto w = buka();
    sql::jalankan(d.db(), QStringLiteral("CREATE TRIGGER tolak BEFORE UPDATE ON barang WHEN OLD.kode = 'B01' "
                                         "BEGIN SELECT RAISE(ABORT, 'barang dikunci'); END"));
    const QStringList sebelum = semuaHitungan();
    w->Command4->click();
    rekam.bersihkan();
    w->samajumlah->click();
    // The question and the failure, with no closing message.
    ASSERT_EQ(rekam.semua().size(), 2);
    // The program's own text, never the engine's.
    EXPECT_TRUE(rekam.terakhir().contains(sql::pesanGagal())) << rekam.terakhir().toStdString();
    EXPECT_FALSE(rekam.terakhir().contains(QStringLiteral("barang dikunci")));
    EXPECT_EQ(rekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(semuaHitungan(), sebelum);
    // After a failure the frame stays open for another try, whereas a successful reset hides it.
    EXPECT_FALSE(w->Frame8->isHidden());
    EXPECT_TRUE(w->P1->isHidden());
}

TEST_F(JendelaOpname, EtalaseSetelahGudang)
{
    auto w = buka();
    ketik(*w, QStringLiteral("8"));  // Beras, warehouse
    w->Option4->click();
    EXPECT_EQ(w->Label22->text(), QStringLiteral("Reset Jumlah Hitungan Stock di Etalase"));
    // Switching the location leaves the warehouse count just entered in its own column.
    EXPECT_DOUBLE_EQ(angka(QStringLiteral("B02"), QStringLiteral("manual")), 8);
    for (int k : {0, 4, 6, 7, 8, 9})
        EXPECT_TRUE(w->flexgrid->isColumnHidden(k)) << k;
    for (int k : {1, 2, 3, 5, 10, 11})
        EXPECT_FALSE(w->flexgrid->isColumnHidden(k)) << k;
    EXPECT_EQ(w->model()->teks(1, ModelOpname::KolStockEt), QStringLiteral("1"));
    // The shelf has its own figures: count 1 and difference -1, from 2 on the shelf. The box is
    // back on row 1, although Enter had left it on row 2.
    EXPECT_EQ(w->model()->teks(1, ModelOpname::KolSelisihEt), QStringLiteral("-1"));
    EXPECT_EQ(w->barisAktif(), 1);
    EXPECT_EQ(w->Text1->geometry(), w->flexgrid->visualRect(w->model()->index(0, ModelOpname::KolStockEt)));

    // A shelf count: count − the shelf quantity, the warehouse count kept.
    w->Text1->selectAll();
    ketik(*w, QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(angka(QStringLiteral("B02"), QStringLiteral("manual_e")), 3);
    // The count of 3 is also the difference, since Beras has 0 on the shelf.
    EXPECT_DOUBLE_EQ(angka(QStringLiteral("B02"), QStringLiteral("beda_e")), 3);
    EXPECT_DOUBLE_EQ(angka(QStringLiteral("B02"), QStringLiteral("manual")), 8);

    w->Option3->click();
    EXPECT_EQ(w->Label22->text(), QStringLiteral("Reset Jumlah Hitungan Stock di Gudang"));
    EXPECT_EQ(w->model()->teks(0, ModelOpname::KolStockGd), QStringLiteral("8"));
}

// Registered under its name on the shared connection; in the main window's work area it fills
// the area.
TEST_F(JendelaOpname, TerdaftarDanTerbukaMaksimal)
{
    daftarJendelaStock();
    ASSERT_TRUE(ui::adaJendela(QStringLiteral("Penyesuaian")));
    // The registered window gets no connection from the caller, so the shared one must be open
    // first; an empty result means that it opened.
    ASSERT_FALSE(database::bukaFile(d.path()).has_value());
    {
        // The inner block destroys the area and the window inside it before the shared connection
        // is closed.
        QMdiArea area;
        area.resize(1200, 800);
        area.show();
        auto* w = qobject_cast<Penyesuaian*>(ui::buatJendela(QStringLiteral("Penyesuaian"), {nullptr, &area, {}}));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->model()->rowCount(), 2);
        QMdiSubWindow* sub = area.addSubWindow(w);
        sub->show();
        QApplication::processEvents();
        // The test calls plain show(), so the maximized state has to come from the window's own
        // side.
        EXPECT_TRUE(sub->isMaximized());
    }
    database::tutup({});
}

// On a 1366x768 screen the main window leaves the windows an area of about 1366x590 (taskbar,
// title, menu, toolbar and status strip taken off): every step and "Keluar" lie inside it.
TEST_F(JendelaOpname, SemuaLangkahMuatDiLayar1366x768)
{
    const QSize area(1366, 590);
    auto w = buka();
    // A sub-window cannot be made smaller than its minimum size, so a minimum beyond the area
    // would push controls out of sight.
    EXPECT_LE(w->minimumSizeHint().width(), area.width());
    EXPECT_LE(w->minimumSizeHint().height(), area.height());
    QMdiArea mdi;
    mdi.resize(area);
    mdi.show();
    // The sub-window becomes the owner, so the unique_ptr must let go or the window would be
    // deleted twice.
    QMdiSubWindow* sub = mdi.addSubWindow(w.release());
    sub->showMaximized();
    QApplication::processEvents();
    const QRect terlihat = mdi.viewport()->rect();
    for (const char* nama : {"Command1", "Command11", "cetak2", "Command2", "Command6", "Command5", "Command4"}) {
        auto* b = sub->widget()->findChild<QPushButton*>(QString::fromLatin1(nama));
        ASSERT_TRUE(b) << nama;
        // Button positions are relative to their parents; they are mapped to the viewport, and the
        // full rectangle must fit, not just the corner.
        const QRect r(b->mapTo(mdi.viewport(), QPoint(0, 0)), b->size());
        EXPECT_TRUE(terlihat.contains(r)) << nama << " at " << r.x() << "," << r.y() << " " << r.width() << "x"
                                          << r.height();
    }
}

// The timings cover the opening and the reset, not the insertion of the 20,000 rows. "Massal"
// sorts ahead of "Persediaan", so it is the group shown at the opening.
TEST_F(JendelaOpname, GrupBesarCepat)
{
    tambahBanyak(QStringLiteral("Massal"), 20000);
    QElapsedTimer waktu;
    waktu.start();
    auto w = buka();
    const qint64 buka = waktu.elapsed();
    ASSERT_EQ(w->Combo1->currentText(), QStringLiteral("Massal"));
    ASSERT_EQ(w->model()->rowCount(), 20000);
    uji::catatWaktu("JendelaOpname: grup 20.000 barang dibuka (ms)", buka, 1500, "1,5 s");

    // The box follows the rows down past the visible ones.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(w->Text1, Qt::Key_Down);
    EXPECT_EQ(w->barisAktif(), 31);
    EXPECT_TRUE(w->Text1->isVisible());
    EXPECT_TRUE(w->flexgrid->viewport()->rect().contains(w->Text1->geometry().center()));
    // Scrolling by hand hides it until the next click.
    w->flexgrid->verticalScrollBar()->setValue(w->flexgrid->verticalScrollBar()->value() + 100);
    EXPECT_FALSE(w->Text1->isVisible());
    // Takes whichever row is now at the top and clicks its name cell; the active row must be that
    // model row plus 1.
    const QModelIndex tujuan = w->flexgrid->indexAt(QPoint(10, 10)).siblingAtColumn(ModelOpname::KolNama);
    QTest::mouseClick(w->flexgrid->viewport(), Qt::LeftButton, {}, w->flexgrid->visualRect(tujuan).center());
    EXPECT_EQ(w->barisAktif(), tujuan.row() + 1);
    EXPECT_TRUE(w->Text1->isVisible());

    // The reset moves its progress bar and keeps the window painting.
    QSignalSpy gerak(w->P1, &QProgressBar::valueChanged);
    int detak = 0;
    QTimer jam;
    // The reset runs inside click(), so this timer can fire only if the reset lets events through
    // while it works. One tick is enough proof.
    QObject::connect(&jam, &QTimer::timeout, [&] { ++detak; });
    jam.start(5);
    w->Command4->click();
    waktu.restart();
    w->samajumlah->click();
    const qint64 reset = waktu.elapsed();
    uji::catatWaktu("JendelaOpname: jumlah 20.000 barang disamakan (ms)", reset, 10000, "10 s");
    EXPECT_GT(gerak.count(), 1);
    EXPECT_GT(detak, 0);
    EXPECT_EQ(rekam.teks().last(),
              QStringLiteral("  Jumlah Manual pada Grup ini sudah disamakan dengan jumlah yang ada di komputer! "));
    // Counted in the database: each of the 20,000 items must have its count equal to the stock and
    // a difference of 0.
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT count(*) FROM barang WHERE deskripsi_barang = 'Massal'"
                                                    " AND manual = jumlah_akhir AND beda = 0"))
                  ->toInt(),
              20000);
}

}  // namespace
