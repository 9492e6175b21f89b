// The account picker: its lists and search against the trading chart, and the window driven
// through its named controls.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "core/sql.h"
#include "ledger/daftar_akun.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"

using namespace selvantar;
using ledger::CariAkun;
using ledger::SaringAkun;

namespace {

// Keeps the order of the list, so comparing its result checks the sorting as well as the
// membership.
QStringList nomor(const QVector<ledger::Akun>& akun)
{
    QStringList n;
    for (const ledger::Akun& a : akun)
        n << a.perkiraan;
    return n;
}

// Each test gets a new fixture object and with it its own database, so rows added or deleted by
// one test are not seen by the next. The rows added here are chosen so that a pattern read as a
// wildcard would find one account too many: "10%" would also match "Diskon 100 Toko", and "a_P"
// would also match "BiayaXParkir".
class PilihAkun : public ::testing::Test {
protected:
    PilihAkun()
    {
        // A detail account without a statement code, and names holding pattern characters.
        d.jalankan(QStringLiteral(
            "INSERT INTO coa (perkiraan, deskripsi, tingkat, grup, kode2) VALUES "
            "('01.115', 'Kas Kecil', 'D', 'AKTIVA', NULL),"
            "('06.213', 'Diskon 10% Toko', 'D', 'BIAYA', 'c'),"
            "('06.214', 'Diskon 100 Toko', 'D', 'BIAYA', 'c'),"
            "('06.215', 'Biaya_Parkir', 'D', 'BIAYA', 'c'),"
            "('06.216', 'BiayaXParkir', 'D', 'BIAYA', 'c'),"
            "('06.217', 'Sewa ''Gudang''', 'D', 'BIAYA', 'c')"));
    }

    // Gives the expected list straight from the table, so the tests need not repeat the whole
    // chart. The condition goes into the SQL text as it is, so pass only literal SQL; the default
    // "1" is true for each row.
    QStringList semuaDetail(const QString& syarat = QStringLiteral("1"))
    {
        // A single arg call does not scan the text it inserts, so a condition such as LIKE '%03%'
        // arrives with its percent signs whole.
        return uji::kolom(d.db(), QStringLiteral("SELECT perkiraan FROM coa WHERE tingkat = 'D' AND %1 ORDER BY perkiraan")
                                 .arg(syarat));
    }

    // Built before the constructor body runs, which is why the inserts there already have a
    // database to go to.
    uji::DatabaseUji d;
};

}  // namespace

TEST_F(PilihAkun, DaftarMenurutPemanggil)
{
    const QStringList umum = nomor(ledger::daftarAkun(d.db(), SaringAkun::KecualiLaba));
    // The profit account and the account without a code are left out; nothing else is.
    EXPECT_FALSE(umum.contains(QStringLiteral("03.122")));
    EXPECT_FALSE(umum.contains(QStringLiteral("01.115")));
    // Both accounts left out are detail rows and so are counted by semuaDetail; that makes the
    // difference exactly two. A third account dropped by the filter would break the count.
    EXPECT_EQ(umum.size(), semuaDetail().size() - 2);
    EXPECT_EQ(umum.first(), QStringLiteral("01.111"));

    struct Kasus {
        SaringAkun saring;
        QString syarat;
    };
    // Each caller's filter is paired with the SQL condition that should give the same accounts.
    const Kasus kasus[] = {
        {SaringAkun::Aktiva, QStringLiteral("grup = 'AKTIVA'")},
        {SaringAkun::Hutang, QStringLiteral("grup = 'HUTANG'")},
        {SaringAkun::Modal, QStringLiteral("grup = 'MODAL'")},
        {SaringAkun::Pendapatan, QStringLiteral("grup = 'PENDAPATAN'")},
        {SaringAkun::Hpp, QStringLiteral("grup = 'HPP'")},
        {SaringAkun::BiayaHpp, QStringLiteral("grup IN ('BIAYA', 'HPP')")},
        {SaringAkun::PendapatanHpp, QStringLiteral("grup IN ('PENDAPATAN', 'HPP')")},
    };
    for (const Kasus& k : kasus) {
        const QStringList daftar = nomor(ledger::daftarAkun(d.db(), k.saring));
        // Two empty lists would compare equal, so this makes sure the chart really has accounts of
        // the group.
        EXPECT_FALSE(daftar.isEmpty()) << k.syarat.toStdString();
        // Compares content and order at once. The AKTIVA list has to hold 01.115 as the query
        // does: a missing statement code keeps an account out of the general list, not out of this
        // one.
        EXPECT_EQ(daftar, semuaDetail(k.syarat)) << k.syarat.toStdString();
    }
    // The MODAL list offers the profit account; BIAYA and HPP come together in number order.
    EXPECT_TRUE(nomor(ledger::daftarAkun(d.db(), SaringAkun::Modal)).contains(QStringLiteral("03.122")));
    const QStringList biaya = nomor(ledger::daftarAkun(d.db(), SaringAkun::BiayaHpp));
    EXPECT_EQ(biaya.first(), QStringLiteral("05.111"));
    EXPECT_TRUE(biaya.contains(QStringLiteral("06.111")));
}

TEST_F(PilihAkun, CariNomorAtauNama)
{
    // A substring anywhere, every detail account whatever the list, the profit account included.
    EXPECT_EQ(nomor(ledger::cariAkun(d.db(), CariAkun::Nomor, QStringLiteral("3.12"))),
              (QStringList{"03.121", "03.122"}));
    // The spaces around the text are ignored and so is the case: "tahun berjalan" is found in
    // "Laba Tahun Berjalan".
    EXPECT_EQ(nomor(ledger::cariAkun(d.db(), CariAkun::Nama, QStringLiteral("  tahun berjalan "))),
              QStringList{"03.122"});
    // 01.115 turns up here although the general list omits it, because the search does not ask for
    // a statement code.
    EXPECT_EQ(nomor(ledger::cariAkun(d.db(), CariAkun::Nama, QStringLiteral("kas"))),
              (QStringList{"01.111", "01.115"}));
    // A number is not searched as a name, nor the other way round.
    EXPECT_TRUE(ledger::cariAkun(d.db(), CariAkun::Nama, QStringLiteral("03.12")).isEmpty());
    EXPECT_TRUE(ledger::cariAkun(d.db(), CariAkun::Nomor, QStringLiteral("Kas")).isEmpty());
    // Group and sub-group rows are never found.
    EXPECT_TRUE(ledger::cariAkun(d.db(), CariAkun::Nama, QStringLiteral("KAS DAN BANK")).isEmpty());
    // An empty text lists every detail account.
    EXPECT_EQ(nomor(ledger::cariAkun(d.db(), CariAkun::Nama, QString())), semuaDetail());
}

// The characters that mean something to LIKE or to an SQL string must be matched as plain text, in
// both kinds of search.
TEST_F(PilihAkun, KarakterPolaDicariApaAdanya)
{
    EXPECT_EQ(nomor(ledger::cariAkun(d.db(), CariAkun::Nama, QStringLiteral("10%"))), QStringList{"06.213"});
    EXPECT_EQ(nomor(ledger::cariAkun(d.db(), CariAkun::Nama, QStringLiteral("a_P"))), QStringList{"06.215"});
    EXPECT_EQ(nomor(ledger::cariAkun(d.db(), CariAkun::Nama, QStringLiteral("'Gudang'"))), QStringList{"06.217"});
    // Read as a wildcard, this would return the whole chart; only the one name with a percent sign
    // may match.
    EXPECT_EQ(nomor(ledger::cariAkun(d.db(), CariAkun::Nama, QStringLiteral("%"))), QStringList{"06.213"});
    // A lone backslash must neither break the query nor match anything.
    EXPECT_TRUE(ledger::cariAkun(d.db(), CariAkun::Nomor, QStringLiteral("\\")).isEmpty());
    // As wildcards the underscores would fit numbers of the form 01.111; taken literally they fit
    // none.
    EXPECT_TRUE(ledger::cariAkun(d.db(), CariAkun::Nomor, QStringLiteral("__.___")).isEmpty());
}

namespace {

// Adds two visible windows that can open a picker, each with its own list for what is handed over,
// so a test can tell which opener received an account.
class JendelaPilih : public PilihAkun {
protected:
    JendelaPilih()
    {
        pemanggil.show();
        kedua.show();
    }
    // No event loop runs between tests, so deletions still queued are carried out here. The body
    // runs before the members and the base class go, so those pickers end while the lists and the
    // database still exist.
    ~JendelaPilih() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Opens the picker for `w`; what it hands over lands in `diterima`.
    Dperkiraan_sok* buka(QWidget* w, SaringAkun saring, QList<ledger::Akun>* diterima)
    {
        // The callback holds only the pointer, so the list has to outlive any choice made in the
        // picker.
        return Dperkiraan_sok::buka(w, saring, [diterima](const ledger::Akun& a) { diterima->append(a); }, d.db());
    }

    // Carries out the queued deletions at once, so that a test can look at a QPointer afterwards.
    static void hapusTertunda() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QWidget pemanggil;
    QWidget kedua;
    QList<ledger::Akun> diterima;
    QList<ledger::Akun> diterimaKedua;
    ui::PerekamPesan perekam;
};

}  // namespace

// Built without an opener, the window has nobody to hand an account to and hides its choose
// button, while the list and the two text boxes are filled as usual.
TEST_F(JendelaPilih, TerbukaDenganDaftarUmum)
{
    Dperkiraan_sok w(d.db());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Pilih Perkiraan"));
    EXPECT_TRUE(w.Option2->isChecked());
    EXPECT_FALSE(w.Command29->isEnabled());
    // Checks isHidden because isVisible would be false for any child here: the window itself is
    // never shown.
    EXPECT_TRUE(w.cmdpilih->isHidden());
    EXPECT_EQ(w.ListView1->model()->rowCount(), semuaDetail().size() - 2);
    EXPECT_EQ(w.ListView1->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nama Perkiraan"));
    // The first row is taken as the current choice as soon as the list is filled, without a click
    // or key.
    EXPECT_EQ(w.Text1->text(), QStringLiteral("01.111"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("Kas"));

    // The search button follows the text: enabled while the box holds something, disabled again
    // once it is empty.
    w.Text3->setText(QStringLiteral("x"));
    EXPECT_TRUE(w.Command29->isEnabled());
    w.Text3->clear();
    EXPECT_FALSE(w.Command29->isEnabled());
}

// The slash key switches between searching by number and by name and never reaches the text box.
// Typing "03/" therefore leaves "03" and selects the number search; the next slash returns to the
// name search.
TEST_F(JendelaPilih, GarisMiringMenggantiCaraCari)
{
    Dperkiraan_sok w(d.db());
    w.show();
    QTest::keyClicks(w.Text3, QStringLiteral("03/"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("03"));
    EXPECT_TRUE(w.Option1->isChecked());
    QTest::keyClick(w.Text3, Qt::Key_Return);
    EXPECT_EQ(w.ListView1->model()->rowCount(), semuaDetail(QStringLiteral("perkiraan LIKE '%03%'")).size());
    EXPECT_EQ(w.Text1->text(), QStringLiteral("03.111"));

    QTest::keyClick(w.Text3, Qt::Key_Slash);
    EXPECT_TRUE(w.Option2->isChecked());
    w.Text3->setText(QStringLiteral("laba tahun"));
    QTest::mouseClick(w.Command29, Qt::LeftButton);
    EXPECT_EQ(w.Text1->text(), QStringLiteral("03.122"));

    // Nothing found: an empty list, the previous choice kept.
    w.Text3->setText(QStringLiteral("tidak ada"));
    // Key_Enter is the keypad key and Key_Return the main one; both have to start the search.
    QTest::keyClick(w.Text3, Qt::Key_Enter);
    EXPECT_EQ(w.ListView1->model()->rowCount(), 0);
    EXPECT_EQ(w.Text1->text(), QStringLiteral("03.122"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("Laba Tahun Berjalan"));

    // Enter on an empty box lists every detail account.
    w.Text3->clear();
    QTest::keyClick(w.Text3, Qt::Key_Return);
    // Two rows more than on opening, since the search also lists the profit account and the
    // account without a code.
    EXPECT_EQ(w.ListView1->model()->rowCount(), semuaDetail().size());
}

// Moving through the list updates the text boxes at each step: 03.111, two rows down to 03.121,
// one up to 03.112. Return then hands over that row, not the one first selected.
TEST_F(JendelaPilih, EnterMemilihBarisYangDituju)
{
    Dperkiraan_sok* p = buka(&pemanggil, SaringAkun::Modal, &diterima);
    QPointer<Dperkiraan_sok> jaga(p);
    EXPECT_TRUE(p->cmdpilih->isVisible());
    EXPECT_EQ(p->Text1->text(), QStringLiteral("03.111"));
    QTest::keyClick(p->ListView1, Qt::Key_Down);
    QTest::keyClick(p->ListView1, Qt::Key_Down);
    EXPECT_EQ(p->Text1->text(), QStringLiteral("03.121"));
    QTest::keyClick(p->ListView1, Qt::Key_Up);
    EXPECT_EQ(p->Text2->text(), QStringLiteral("Prive"));
    QTest::keyClick(p->ListView1, Qt::Key_Return);

    ASSERT_EQ(diterima.size(), 1);
    EXPECT_EQ(diterima[0].perkiraan, QStringLiteral("03.112"));
    EXPECT_EQ(diterima[0].deskripsi, QStringLiteral("Prive"));
    EXPECT_EQ(diterima[0].grup, QStringLiteral("MODAL"));
    EXPECT_EQ(diterima[0].tingkat, QStringLiteral("D"));
    // The window is only hidden at this point and its deletion is still queued, so p may be read
    // here but not after hapusTertunda.
    EXPECT_FALSE(p->isVisible());
    hapusTertunda();
    EXPECT_TRUE(jaga.isNull());
    EXPECT_EQ(Dperkiraan_sok::aktif(), nullptr);
}

TEST_F(JendelaPilih, KlikGandaDanKeluar)
{
    Dperkiraan_sok* p = buka(&pemanggil, SaringAkun::BiayaHpp, &diterima);
    // Gives the table enough room for the third row to lie inside the viewport, where the clicks
    // are aimed.
    p->ListView1->resize(500, 300);
    const QModelIndex ketiga = p->ListView1->model()->index(2, 1);
    const QPoint titik = p->ListView1->visualRect(ketiga).center();
    // Mouse events go to the viewport, whose coordinates visualRect uses. The click lands in the
    // name column, yet the choice is the whole row.
    QTest::mouseClick(p->ListView1->viewport(), Qt::LeftButton, {}, titik);
    EXPECT_EQ(p->Text1->text(), QStringLiteral("05.113"));
    QTest::mouseDClick(p->ListView1->viewport(), Qt::LeftButton, {}, titik);
    ASSERT_EQ(diterima.size(), 1);
    EXPECT_EQ(diterima[0].perkiraan, QStringLiteral("05.113"));

    // "Keluar" hands nothing over.
    Dperkiraan_sok* q = buka(&pemanggil, SaringAkun::KecualiLaba, &diterima);
    QTest::mouseClick(q->cmdkeluar, Qt::LeftButton);
    // Still the one account from the double click above.
    EXPECT_EQ(diterima.size(), 1);
    EXPECT_FALSE(q->isVisible());
}

// Opening a second picker closes the first, even for another opener, and aktif then points to the
// new one.
TEST_F(JendelaPilih, PilihanHanyaUntukPembukaTerakhir)
{
    Dperkiraan_sok* pertama = buka(&pemanggil, SaringAkun::Aktiva, &diterima);
    QPointer<Dperkiraan_sok> jaga(pertama);
    Dperkiraan_sok* baru = buka(&kedua, SaringAkun::Hutang, &diterimaKedua);
    EXPECT_FALSE(pertama->isVisible());
    EXPECT_EQ(Dperkiraan_sok::aktif(), baru);
    // The earlier picker, should it still be reached, hands nothing to its opener.
    pertama->pilih();
    hapusTertunda();
    EXPECT_TRUE(jaga.isNull());

    QTest::mouseClick(baru->cmdpilih, Qt::LeftButton);
    EXPECT_TRUE(diterima.isEmpty());
    ASSERT_EQ(diterimaKedua.size(), 1);
    EXPECT_EQ(diterimaKedua[0].perkiraan, QStringLiteral("02.111"));
}

TEST_F(JendelaPilih, PemanggilDitutupMembawaPemilih)
{
    // On the heap, so that the test itself decides when the opener goes.
    auto* sementara = new QWidget;
    sementara->show();
    QPointer<Dperkiraan_sok> p = buka(sementara, SaringAkun::KecualiLaba, &diterima);
    delete sementara;
    // Null without hapusTertunda: the picker is deleted together with its opener, not through a
    // queued deletion.
    EXPECT_TRUE(p.isNull());
    EXPECT_EQ(Dperkiraan_sok::aktif(), nullptr);
}

TEST_F(JendelaPilih, DaftarKosongTidakMenyerahkanApaPun)
{
    // The link rows naming those accounts go first: the file keeps an account a link names.
    d.jalankan(QStringLiteral("DELETE FROM penghubung WHERE perkiraan IN (SELECT perkiraan FROM coa WHERE grup = 'HPP');"
                              "DELETE FROM penghubung1 WHERE nomor IN (SELECT perkiraan FROM coa WHERE grup = 'HPP');"
                              "DELETE FROM coa WHERE grup = 'HPP'"));
    Dperkiraan_sok* p = buka(&pemanggil, SaringAkun::Hpp, &diterima);
    EXPECT_EQ(p->ListView1->model()->rowCount(), 0);
    // With no row to choose, Return neither calls back nor closes the window, so the user can
    // still search.
    QTest::keyClick(p->ListView1, Qt::Key_Return);
    EXPECT_TRUE(diterima.isEmpty());
    EXPECT_TRUE(p->isVisible());
}
