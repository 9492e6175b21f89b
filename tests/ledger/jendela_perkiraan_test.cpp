/*
 * Drives the account list window and its entry window with simulated clicks and keys over a test
 * database. A test builds a window from the shared database and session, selects a tab and a row,
 * presses a button and then reads the result from the widgets, the recorded messages and the coa
 * table. The entry opened by the list is fetched through isian(), and a save there also moves the
 * list back to its first tab. Answers to questions must be queued before the click that asks them.
 */
#include <gtest/gtest.h>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "core/sesi.h"
#include "core/sql.h"
#include "ledger/windows/IsiPerkiraan.h"
#include "ledger/windows/perkiraan.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"

using namespace selvantar;

namespace {

// googletest builds a new fixture object for each test, so the recorded messages and the session
// start anew. Windows are locals of the test body and are gone before these members are destroyed.
class JendelaPerkiraan : public ::testing::Test {
protected:
    JendelaPerkiraan() { sesi.userId = QStringLiteral("01"); }

    // The column name goes in through arg() because SQL cannot bind an identifier; the account
    // number is bound. If the query yields no value the result is "<tidak ada>", which keeps a
    // deleted row apart from an empty text.
    QString kolom(const QString& perkiraan, const QString& nama)
    {
        // Column names from this test's own fixed texts.
        return sql::satuNilai(d.db(), QStringLiteral("SELECT %1 FROM coa WHERE perkiraan = ?").arg(nama), {perkiraan})
            .value_or(QVariant(QStringLiteral("<tidak ada>")))
            .toString();
    }

    // Reads column 0 of the top-level rows in list order. The result may be empty, so a caller
    // using first() needs a filled list.
    static QStringList nomor(const QTreeWidget* daftar)
    {
        QStringList hasil;
        for (int i = 0; i < daftar->topLevelItemCount(); ++i)
            hasil << daftar->topLevelItem(i)->text(0);
        return hasil;
    }

    // Makes the row current, as a user's choice would. With no match the old row stays current,
    // and the next button click would act on that one.
    static void pilih(QTreeWidget* daftar, const QString& perkiraan)
    {
        for (int i = 0; i < daftar->topLevelItemCount(); ++i)
            if (daftar->topLevelItem(i)->text(0) == perkiraan)
                daftar->setCurrentItem(daftar->topLevelItem(i));
    }

    // The account list in a work area of `ukuran` and its "Isi baru" entry opened beside it.
    IsiPerkiraan* isianDiArea(QMdiArea& area, QSize ukuran)
    {
        // The area gets its size before anything opens in it, so both windows are placed within
        // the room under test.
        area.resize(ukuran);
        auto* w = new perkiraan(d.db(), sesi);
        // addSubWindow() wraps the window in a QMdiSubWindow owned by the area, so the area's
        // destruction frees it and nothing is deleted by hand.
        area.addSubWindow(w)->show();
        area.show();
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        return w->isian();
    }

    // Members are destroyed in reverse order, so the database outlives the session and the message
    // recorder.
    uji::DatabaseUji d;
    Sesi sesi;
    ui::PerekamPesan perekam;
};

}  // namespace

TEST_F(JendelaPerkiraan, DaftarPerKelas)
{
    perkiraan w(d.db(), sesi);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Nomor Perkiraan"));
    ASSERT_EQ(w.SSTab1->count(), 6);
    EXPECT_EQ(w.SSTab1->tabText(5), QStringLiteral("06"));
    EXPECT_EQ(w.Label[5]->text(), QStringLiteral("BEBAN USAHA"));
    EXPECT_EQ(w.ListView[0]->headerItem()->text(0), QStringLiteral("No. Perkiraan "));
    EXPECT_EQ(nomor(w.ListView[0]).first(), QStringLiteral("01.100"));
    // Text1 already follows the first row, although the test has selected nothing yet.
    EXPECT_EQ(w.Text1->text(), QStringLiteral("01.100"));
    // A class list is filled only when its tab is first shown: index 2 is empty here and holds the
    // "03" accounts after the switch below.
    EXPECT_EQ(w.ListView[2]->topLevelItemCount(), 0);
    w.SSTab1->setCurrentIndex(2);
    EXPECT_TRUE(nomor(w.ListView[2]).contains(QStringLiteral("03.122")));
    // This loop would pass on an empty list; the check for 03.122 before it rules that out.
    for (const QString& n : nomor(w.ListView[2]))
        EXPECT_TRUE(n.startsWith(QLatin1String("03")));
    pilih(w.ListView[2], QStringLiteral("03.111"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("03.111"));
}

TEST_F(JendelaPerkiraan, IsiBaruKelasKeenamDetail)
{
    perkiraan w(d.db(), sesi);
    // The list stands on the fourth class, yet the entry below opens on class "01" and its first
    // level: the list's tab does not carry over.
    w.SSTab1->setCurrentIndex(3);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    IsiPerkiraan* i = w.isian();
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->windowTitle(), QStringLiteral("Isi No. Perkiraan"));
    EXPECT_EQ(i->Option6->text(), QStringLiteral("BEBAN USAHA"));
    EXPECT_TRUE(i->Option1->isChecked());
    EXPECT_TRUE(i->Option7->isChecked());
    EXPECT_EQ(i->Text1->text(), QStringLiteral("01."));
    EXPECT_TRUE(i->Command1->isHidden());
    EXPECT_TRUE(i->Combo1->isHidden());

    // Empty: refused.
    QTest::mouseClick(i->cmdsimpan, Qt::LeftButton);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Masih ada data yang belum diisi!"));
    // terakhir() gives only the text, so the title is read from the last record.
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));

    // The class option sets the prefix in Text1. The saved number is prefix plus txtnomor, here
    // "06." and "500", giving 06.500.
    i->Option6->setChecked(true);
    EXPECT_EQ(i->Text1->text(), QStringLiteral("06."));
    // Only this level needs the two group lists; they are hidden again once the entry returns to
    // Option7.
    i->Option9->setChecked(true);
    EXPECT_FALSE(i->Combo3->isHidden());
    EXPECT_FALSE(i->Combo2->isHidden());
    EXPECT_EQ(i->Combo3->currentText(), QStringLiteral("BIAYA OPERASIONAL"));
    // findText() gives -1 for an unknown text, which would leave the list without a choice and
    // fail the grup2 comparison below.
    i->Combo3->setCurrentIndex(i->Combo3->findText(QStringLiteral("BIAYA LAIN-LAIN")));
    i->Combo2->setCurrentIndex(i->Combo2->findText(QStringLiteral("BIAYA DI LUAR USAHA")));
    i->txtnomor->setText(QStringLiteral("500"));
    i->txtnama->setText(QStringLiteral("Biaya Parkir"));
    i->Text2->setText(QStringLiteral("06.900"));
    // The earlier refusal is wiped, so an empty record after the click means the save showed no
    // message.
    perekam.bersihkan();
    QTest::mouseClick(i->cmdsimpan, Qt::LeftButton);
    EXPECT_TRUE(perekam.teks().isEmpty());
    QStringList isi;
    // The order of these columns must match the expected list below. Class, codes and level are
    // not typed: they follow from the options, such as "D" from Option9.
    for (const char* k : {"deskripsi", "grup", "kode", "kode2", "tingkat", "grup2", "grup3", "sak", "Link"})
        isi << kolom(QStringLiteral("06.500"), QString::fromLatin1(k));
    EXPECT_EQ(isi, (QStringList{QStringLiteral("Biaya Parkir"), QStringLiteral("BIAYA"), QStringLiteral("r"),
                                QStringLiteral("c"), QStringLiteral("D"), QStringLiteral("BIAYA LAIN-LAIN"),
                                QStringLiteral("BIAYA DI LUAR USAHA"), QStringLiteral("BEBAN USAHA"),
                                QStringLiteral("06.900")}));

    // Ready for the next one; the list is back on "01".
    EXPECT_EQ(i->txtnomor->text(), QString());
    EXPECT_EQ(i->txtnama->text(), QString());
    // The link number survives the save while number and name are emptied, so the next entry
    // starts with the same link.
    EXPECT_EQ(i->Text2->text(), QStringLiteral("06.900"));
    EXPECT_TRUE(i->Option1->isChecked());
    EXPECT_TRUE(i->Option7->isChecked());
    EXPECT_TRUE(i->Combo3->isHidden());
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
}

// Opened beside the list in the program's area, the entry shows its options and boxes at their
// full height, in every state of its level.
TEST_F(JendelaPerkiraan, IsianUtuhDiArea)
{
    QMdiArea area;
    IsiPerkiraan* i = isianDiArea(area, QSize(1366, 620));
    ASSERT_NE(i, nullptr);
    for (QRadioButton* tingkat : {i->Option7, i->Option8, i->Option9}) {
        tingkat->setChecked(true);
        // Showing or hiding the group lists changes the layout; the heights are valid only after
        // the pending events have run.
        QApplication::processEvents();
        for (QWidget* k : i->findChildren<QWidget*>()) {
            // isVisibleTo() leaves out the boxes hidden at this level, whose heights the layout
            // does not maintain.
            if ((qobject_cast<QRadioButton*>(k) || qobject_cast<QLineEdit*>(k) || qobject_cast<QComboBox*>(k)) &&
                k->isVisibleTo(i))
                EXPECT_GE(k->height(), k->minimumSizeHint().height())
                    << k->objectName().toStdString() << " " << tingkat->objectName().toStdString();
        }
    }
}

// Opened small on a 1366x800 screen, level "Detail" shows the group lists and the window grows
// with them: "Simpan" and "Keluar" stay inside it, where a click reaches them.
TEST_F(JendelaPerkiraan, DetailTumbuhDanSimpanTerlihat)
{
    QMdiArea area;
    IsiPerkiraan* i = isianDiArea(area, QSize(1366, 760));
    ASSERT_NE(i, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(i->parentWidget());
    ASSERT_NE(sub, nullptr);
    // The frame is forced small while the group lists are still hidden, so any growth measured
    // later comes from choosing the level.
    sub->resize(328, 363);
    QApplication::processEvents();
    i->Option9->setChecked(true);
    QApplication::processEvents();
    for (QPushButton* t : {i->cmdsimpan, i->cmdkeluar}) {
        // The button's corner is translated into the frame's coordinates, because its own position
        // is relative to its direct parent.
        const QRect diBingkai(t->mapTo(sub, QPoint(0, 0)), t->size());
        EXPECT_TRUE(sub->rect().contains(diBingkai)) << t->objectName().toStdString() << " di luar "
                                                     << sub->width() << "x" << sub->height();
    }
    EXPECT_TRUE(i->Combo2->isVisible());
}

TEST_F(JendelaPerkiraan, NomorKembarDiperingatkanDanDitolak)
{
    // The entry works without a list window. It starts on class "01", so "111" stands for 01.111,
    // which exists as "Kas".
    IsiPerkiraan i(d.db(), sesi);
    i.show();
    // Keyboard focus is only reported inside the active window, and the focus checks below depend
    // on it.
    QApplication::setActiveWindow(&i);
    i.txtnomor->setFocus();
    i.txtnomor->setText(QStringLiteral("111"));
    QTest::keyClick(i.txtnomor, Qt::Key_Return);  // on to the name
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Nomor perkiraan tersebut sudah dipakai,\n     Cari nomor perkiraan yang lain! "));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("PESAN"));
    // Lets a queued focus change take effect before the focus is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(i.txtnomor->hasFocus());
    // A free number passes without a word.
    i.txtnomor->setText(QStringLiteral("119"));
    QTest::keyClick(i.txtnomor, Qt::Key_Return);
    // The record was not cleared, so a size still at 1 means the free number raised no message.
    EXPECT_EQ(perekam.semua().size(), 1);
    EXPECT_TRUE(i.txtnama->hasFocus());
    // The taken number is put back without Enter, so the refusal below comes from the save's own
    // check.
    i.txtnomor->setText(QStringLiteral("111"));

    // Saved all the same: refused.
    const int sebelum = sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM coa"))->toInt();
    i.txtnama->setText(QStringLiteral("Kas Kedua"));
    perekam.bersihkan();
    QTest::mouseClick(i.cmdsimpan, Qt::LeftButton);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Nomor perkiraan tersebut sudah dipakai,\n     Cari nomor perkiraan yang lain! "));
    // An unchanged count shows that no row was added; the name read next shows that the existing
    // row was not overwritten.
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM coa"))->toInt(), sebelum);
    EXPECT_EQ(kolom(QStringLiteral("01.111"), QStringLiteral("deskripsi")), QStringLiteral("Kas"));

    // Enter on a class option goes to the number, on a level option to "Simpan".
    i.Option2->setFocus();
    QTest::keyClick(i.Option2, Qt::Key_Return);
    EXPECT_TRUE(i.txtnomor->hasFocus());
    i.Option8->setFocus();
    QTest::keyClick(i.Option8, Qt::Key_Return);
    EXPECT_TRUE(i.cmdsimpan->hasFocus());
}

TEST_F(JendelaPerkiraan, EditDanHapus)
{
    // The link is set before the window is built, so it is in place whenever the entry reads the
    // account.
    d.jalankan(QStringLiteral("UPDATE coa SET Link = '02.9' WHERE perkiraan = '02.111'"));
    perkiraan w(d.db(), sesi);
    w.SSTab1->setCurrentIndex(1);
    pilih(w.ListView[1], QStringLiteral("02.111"));
    QTest::mouseClick(w.cmdkoreksi, Qt::LeftButton);
    IsiPerkiraan* i = w.isian();
    ASSERT_NE(i, nullptr);
    EXPECT_TRUE(i->modeUbah());
    // When editing, the whole number stands in txtnomor and the prefix box is hidden, unlike a new
    // entry where the two are joined.
    EXPECT_EQ(i->txtnomor->text(), QStringLiteral("02.111"));
    EXPECT_TRUE(i->txtnomor->isReadOnly());
    EXPECT_TRUE(i->Text1->isHidden());
    EXPECT_FALSE(i->Frame1->isEnabled());
    EXPECT_TRUE(i->Option2->isChecked());
    EXPECT_TRUE(i->Option9->isChecked());
    EXPECT_EQ(i->Combo3->currentText(), QStringLiteral("HUTANG LANCAR"));
    EXPECT_EQ(i->Combo2->currentText(), QStringLiteral("HUTANG USAHA"));
    EXPECT_EQ(i->Text2->text(), QStringLiteral("02.9"));
    // Command1 takes the place of cmdsimpan while editing; for a new account it is the other way
    // round.
    EXPECT_TRUE(i->cmdsimpan->isHidden());

    i->txtnama->setText(QStringLiteral("Hutang Usaha Dagang"));
    i->Text2->clear();
    // The update closes and deletes the entry, so i must not be used after it. QPointer turns null
    // by itself when the object dies.
    QPointer<IsiPerkiraan> jaga(i);
    QTest::mouseClick(i->Command1, Qt::LeftButton);
    // deleteLater() waits for the event loop, which a test does not run by itself; this call
    // carries out the pending deletions now.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(jaga.isNull());
    EXPECT_EQ(kolom(QStringLiteral("02.111"), QStringLiteral("deskripsi")), QStringLiteral("Hutang Usaha Dagang"));
    // Emptying the link box does not erase the stored link: '02.9' is still there after the
    // update.
    EXPECT_EQ(kolom(QStringLiteral("02.111"), QStringLiteral("Link")), QStringLiteral("02.9"));
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);

    // Delete: No keeps it, Yes deletes it.
    w.SSTab1->setCurrentIndex(5);
    pilih(w.ListView[5], QStringLiteral("06.212"));
    perekam.jawabBerikut(false);
    QTest::mouseClick(w.cmdhapus, Qt::LeftButton);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("PROSES PENGHAPUSAN AKAN BERPENGARUH\nPADA LAPORAN KEUANGAN,\n"
                                                 "APABILA ACCOUNT SUDAH PERNAH DIPAKAI.\nAPAKAH INGIN DILANJUTKAN ?"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Konfirmasi"));
    EXPECT_TRUE(nomor(w.ListView[5]).contains(QStringLiteral("06.212")));
    perekam.jawabBerikut(true);
    // After "No" the same row is still current, so the second click needs no new selection.
    QTest::mouseClick(w.cmdhapus, Qt::LeftButton);
    EXPECT_FALSE(nomor(w.ListView[5]).contains(QStringLiteral("06.212")));
    EXPECT_EQ(kolom(QStringLiteral("06.212"), QStringLiteral("deskripsi")), QStringLiteral("<tidak ada>"));
}

// "Hapus" on an account another user has posted to since the list was shown: the window says
// which journal holds it, asks nothing and keeps it listed.
TEST_F(JendelaPerkiraan, HapusAkunYangSudahDipakaiDitolak)
{
    perkiraan w(d.db(), sesi);
    w.SSTab1->setCurrentIndex(5);
    pilih(w.ListView[5], QStringLiteral("06.124"));
    // Inserted after the list was read and the row chosen, so the refusal can only come from a
    // check made at the moment of the click.
    d.jalankan(QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet) "
                              "VALUES ('GL0226020001', '2026-02-02', '06.124', 100000)"));
    // A "Yes" stands ready: if the window did ask, the deletion would go ahead and the checks
    // below would fail.
    perekam.jawabBerikut(true);
    QTest::mouseClick(w.cmdhapus, Qt::LeftButton);
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Perkiraan 06.124 tidak dapat dihapus, sudah dipakai di jurnal GL0226020001 !"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_TRUE(nomor(w.ListView[5]).contains(QStringLiteral("06.124")));
    EXPECT_EQ(kolom(QStringLiteral("06.124"), QStringLiteral("deskripsi")), QStringLiteral("Biaya Perlengkapan Kantor"));
}

// "Edit" of the VAT-in account, "Sub Grup", "Update": refused, naming the link role that posts to
// it, and the entry stays open with what was typed.
TEST_F(JendelaPerkiraan, AkunPenghubungTidakDijadikanSubGrup)
{
    perkiraan w(d.db(), sesi);
    w.SSTab1->setCurrentIndex(0);
    pilih(w.ListView[0], QStringLiteral("01.141"));
    QTest::mouseClick(w.cmdkoreksi, Qt::LeftButton);
    IsiPerkiraan* i = w.isian();
    ASSERT_NE(i, nullptr);
    QTest::mouseClick(i->Option8, Qt::LeftButton);
    ASSERT_TRUE(i->Option8->isChecked());
    QPointer<IsiPerkiraan> jaga(i);
    QTest::mouseClick(i->Command1, Qt::LeftButton);
    // If the update had closed the entry, this would destroy it and jaga would be null below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Perkiraan 01.141 tidak dapat dijadikan perkiraan induk, dipakai sebagai "
                                                 "perkiraan penghubung \"pb\" !"));
    EXPECT_FALSE(jaga.isNull());
    EXPECT_EQ(kolom(QStringLiteral("01.141"), QStringLiteral("tingkat")), QStringLiteral("D"));
}
