// The salesman list and picker "Pilih Salesman" and the entry "Data Salesman" offscreen.
#include <gtest/gtest.h>

#include <memory>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "core/hak.h"
#include "core/setup_awal.h"
#include "core/sesi.h"
#include "core/sql.h"
#include "masterdata/kode.h"
#include "masterdata/windows/Dsales.h"
#include "masterdata/windows/Isisales.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"
#include "ui/formulir.h"
#include "ui/pesan.h"

using namespace selvantar;

namespace {

// Drives the salesman windows through their widgets and checks the list, the recorded messages and
// the database after each step. Dsales is used in two ways: constructed directly with a session,
// as in the plain list and the setup step, or opened through Dsales::buka, which hands back a
// shared picker and passes the chosen salesman to the opener's callback. New salesmen are entered
// in the Isisales form that Dsales opens and returns from isian. SetUp supplies user 01 and two
// salesmen.
class JendelaSalesman : public ::testing::Test {
protected:
    void SetUp() override
    {
        sesi.userId = QStringLiteral("01");
        // S2 goes in before S1 so that the ordering by code is visible, and S1 has an empty
        // address, unlike the "-" elsewhere, to check that it is shown as stored.
        d.jalankan(QStringLiteral("INSERT INTO salesman (kodes, namas, alamats, telepons, faxs) VALUES "
                                  "('S2', 'Budi', 'Jl. Melati', '-', '-'), ('S1', 'Ani', '', '-', '-')"));
    }
    // Reads column 0 from the view's model, so the result has the order the user sees.
    QStringList kode(const Dsales& w) const
    {
        QStringList k;
        for (int r = 0; r < w.ListView1->model()->rowCount(); ++r)
            k << w.ListView1->model()->index(r, 0).data().toString();
        return k;
    }
    // A query without a value gives an empty string here, so a missing row shows up as a failed
    // comparison instead of a crash.
    QString nilai(const QString& perintah) const
    {
        const auto n = sql::satuNilai(d.db(), perintah);
        return n ? n->toString() : QString();
    }

    Sesi sesi;
    uji::DatabaseUji d;
};

}  // namespace

TEST_F(JendelaSalesman, DaftarDanIsiBaru)
{
    ui::PerekamPesan perekam;
    Dsales w(d.db(), &sesi);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Pilih Salesman"));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("                          Daftar Salesman"));
    EXPECT_EQ(kode(w), (QStringList{QStringLiteral("S1"), QStringLiteral("S2")}));
    EXPECT_EQ(w.ListView1->model()->index(0, 2).data().toString(), QString());
    // The first row is already current after loading: Text1 holds its code without any click.
    EXPECT_EQ(w.Text1->text(), QStringLiteral("S1"));
    // The window is never shown, so isVisible would be false for any button. isVisibleTo tells
    // whether a button would appear if the window did.
    for (QPushButton* b : {w.Command1, w.Command4, w.Command6, w.Command3, w.Command5})
        EXPECT_FALSE(b->isVisibleTo(&w)) << b->objectName().toStdString();

    // The wizard's step: "Isi baru" and "Lanjutkan Proses Setup", enabled by the first save.
    w.Command3->show();
    // Showing the button does not enable it; it must stay disabled until a salesman has been
    // saved.
    w.Command5->show();
    EXPECT_FALSE(w.Command5->isEnabled());
    w.Command3->click();
    Isisales* isi = w.isian();
    ASSERT_TRUE(isi);
    EXPECT_EQ(isi->windowTitle(), QStringLiteral("Data Salesman"));
    EXPECT_EQ(isi->txtalamat->text(), QStringLiteral("-"));
    EXPECT_EQ(isi->txtkode->maxLength(), 12);
    isi->txtkode->setText(QStringLiteral("S3"));
    isi->txtnama->setText(QStringLiteral("Citra"));
    isi->txtalamat->clear();
    isi->txttelepon->clear();
    // "Simpan" pressed by Enter; the save says so.
    ui::pasangEnterMenekanTombol();
    // The window has to be active for setFocus to give the button the focus. Enter presses a
    // focused button here only because of the handler installed just above.
    QApplication::setActiveWindow(isi);
    isi->Command1->setFocus();
    QTest::keyClick(isi->Command1, Qt::Key_Return);
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    // Address and phone were cleared and the fax was left alone, yet each is stored as "-":
    // "Citra" followed by three dashes.
    EXPECT_EQ(nilai(QStringLiteral("SELECT namas || alamats || telepons || faxs FROM salesman WHERE kodes = 'S3'")),
              QStringLiteral("Citra---"));
    EXPECT_TRUE(setup_awal::selesai(d.db(), QStringLiteral("salesman")));
    EXPECT_TRUE(w.Command5->isEnabled());
    EXPECT_EQ(kode(w).size(), 3);
    // The save empties the boxes completely for the next entry; the address does not go back to
    // its initial "-".
    for (QLineEdit* k : {isi->txtkode, isi->txtnama, isi->txtalamat, isi->txttelepon, isi->txtfax})
        EXPECT_TRUE(k->text().isEmpty()) << k->objectName().toStdString();

    // A code in use, on leaving the box and at the save; an empty name.
    perekam.bersihkan();
    isi->txtkode->setText(QStringLiteral("s1"));
    // The focus event is sent straight to the box, so the check on leaving it runs without the
    // focus really moving. It gives the first message and the click on the save button the second.
    QFocusEvent keluar(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(isi->txtkode, &keluar);
    isi->txtnama->setText(QStringLiteral("Lain"));
    isi->Command1->click();
    ASSERT_EQ(perekam.semua().size(), 2);
    for (const auto& c : perekam.semua()) {
        EXPECT_EQ(c.teks, kode::pesanDipakai());
        EXPECT_EQ(c.judul, QStringLiteral("PESAN"));
    }
    perekam.bersihkan();
    // S4 is a free code, so only the empty name can cause the message. Its title is "Pesan", while
    // the used code gives "PESAN".
    isi->txtkode->setText(QStringLiteral("S4"));
    isi->txtnama->clear();
    isi->Command1->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Masih ada data yang belum diisi!")});
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Pesan"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM salesman")), QStringLiteral("3"));
}

TEST_F(JendelaSalesman, HapusBertanyaDulu)
{
    ui::PerekamPesan perekam;
    Dsales w(d.db(), &sesi);
    // Row 1 is S2, since the list is sorted by code.
    w.ListView1->setCurrentIndex(w.ListView1->model()->index(1, 0));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("Budi"));
    // The refusal holds for the next question only. The second click has no answer queued and the
    // deletion goes through.
    perekam.jawabBerikut(false);
    w.cmdhapus->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Anda yakin ingin menghapus data ini?"));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Konfirmasi"));
    EXPECT_EQ(perekam.semua()[0].ikon, ui::Ikon::Tanya);
    EXPECT_EQ(kode(w).size(), 2);
    w.cmdhapus->click();
    EXPECT_EQ(kode(w), QStringList{QStringLiteral("S1")});
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM salesman")), QStringLiteral("1"));
}

TEST_F(JendelaSalesman, PemilihBertindakHanyaUntukPembukaTerakhir)
{
    QWidget pelanggan, penjualan, laporan;
    QStringList diterima;
    Dsales* p = Dsales::buka(&pelanggan, Dsales::Pilih::Pelanggan, [&](const Dsales::Terpilih& t) {
        diterima << QStringLiteral("pelanggan:") + t.kodes + QLatin1Char('/') + t.namas;
    }, sesi.userId, d.db());
    EXPECT_TRUE(p->Command1->isVisibleTo(p));
    EXPECT_TRUE(p->Command3->isVisibleTo(p));  // "Isi baru": a customer needs a salesman
    // The signal is emitted directly, which picks row 0 without simulating the mouse.
    emit p->ListView1->doubleClicked(p->ListView1->model()->index(0, 0));
    EXPECT_EQ(diterima, QStringList{QStringLiteral("pelanggan:S1/Ani")});
    EXPECT_FALSE(p->isVisible());  // hidden, still loaded
    EXPECT_EQ(Dsales::pemilih(), p);

    // Opened again by the sales window: the same list, not refilled, acting for it alone.
    d.jalankan(QStringLiteral("INSERT INTO salesman (kodes, namas) VALUES ('S0', 'Baru')"));
    Dsales* q = Dsales::buka(&penjualan, Dsales::Pilih::Penjualan, [&](const Dsales::Terpilih& t) {
        diterima << QStringLiteral("penjualan:") + t.namas;
    }, sesi.userId, d.db());
    EXPECT_EQ(q, p);
    EXPECT_EQ(q->parentWidget(), &penjualan);
    // A refill would give three rows, because S0 is in the table by now.
    EXPECT_EQ(kode(*q).size(), 2);
    EXPECT_FALSE(q->Command1->isVisibleTo(q));
    EXPECT_TRUE(q->Command4->isVisibleTo(q));
    QTest::keyClick(q->ListView1, Qt::Key_Return);  // Enter picks for the customer entry only
    EXPECT_EQ(diterima.size(), 1);
    q->ListView1->setCurrentIndex(q->ListView1->model()->index(1, 0));
    q->Command4->click();
    EXPECT_EQ(diterima.last(), QStringLiteral("penjualan:Budi"));
    // The callback serves one pick per opening. Were it kept, the sales window would receive the
    // same salesman twice.
    q->Command4->click();  // a second pick of the same opening has no receiver any more
    EXPECT_EQ(diterima.size(), 2);

    // The report's pick closes the list.
    Dsales* r = Dsales::buka(&laporan, Dsales::Pilih::Laporan, [&](const Dsales::Terpilih& t) {
        diterima << QStringLiteral("laporan:") + t.kodes;
    }, sesi.userId, d.db());
    // The window deletes itself after the report's pick, so a plain pointer could not be tested
    // afterwards; the QPointer turns null once the object is gone.
    QPointer<Dsales> tutup(r);
    EXPECT_FALSE(r->Command3->isVisibleTo(r));  // a report only filters by the salesmen there are
    r->pilih();
    EXPECT_EQ(diterima.last(), QStringLiteral("laporan:S2"));  // the place kept from before
    EXPECT_FALSE(Dsales::pemilih());
    // No event loop runs in the test, so the postponed deletion has to be delivered by hand. The
    // picker is already forgotten before that, as the check above shows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(tutup);
}

// Opened as a picker (from the customer entry), "Isi baru" and "Hapus" save as the opener's user:
// granted, they go through; the user's right cut or the user gone, nothing is written.
TEST_F(JendelaSalesman, PemilihMenyimpanSebagaiPenggunaPembuka)
{
    ui::PerekamPesan perekam;
    QWidget pelanggan;
    Dsales* p = Dsales::buka(&pelanggan, Dsales::Pilih::Pelanggan, [](const Dsales::Terpilih&) {}, sesi.userId, d.db());
    const auto isiBaru = [&](const QString& kode) {
        p->Command3->click();
        Isisales* isi = p->isian();
        EXPECT_TRUE(isi);
        if (!isi)
            return;
        isi->txtkode->setText(kode);
        isi->txtnama->setText(QStringLiteral("Dewi"));
        isi->Command1->click();
    };
    isiBaru(QStringLiteral("S5"));
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT namas FROM salesman WHERE kodes = 'S5'")), QStringLiteral("Dewi"));

    // The first statement sets the fourth character of Flag to 0, so '11111' would become '11101';
    // the second removes the user. The picker was opened while the right was still there, so the
    // refusal shows that the right is looked up at the save and not at the opening.
    for (const QString& ubahPengguna :
         {QStringLiteral("UPDATE user1 SET Flag = substr(Flag, 1, 3) || '0' || substr(Flag, 5) WHERE user_id = '01'"),
          QStringLiteral("DELETE FROM user1 WHERE user_id = '01'")}) {
        d.jalankan(ubahPengguna);
        // Taken after the user was changed, so that this change does not count as a difference;
        // only the refused save lies between the two readings.
        const auto sebelum = uji::sidikBerkas(d.db());
        isiBaru(QStringLiteral("S6"));
        EXPECT_TRUE(perekam.terakhir().contains(hak::pesanSimpanDitolak(hak::penjualan))) << perekam.terakhir().toStdString();
        EXPECT_EQ(uji::sidikBerkas(d.db()), sebelum);
    }
    if (p->isian())
        p->isian()->close();
    p->close();
}

TEST_F(JendelaSalesman, TutupSaatSetup)
{
    sesi.setup = true;
    auto w = std::make_unique<Dsales>(d.db(), &sesi);
    // Closing reports the finished step only while this button is shown, so the test has to show
    // it as the wizard would.
    w->Command5->show();
    QSignalSpy langkah(w.get(), &Dsales::langkahSetupSelesai);
    w->close();
    EXPECT_FALSE(sesi.setup);
    EXPECT_EQ(nilai(QStringLiteral("SELECT group_concat(nama) FROM ceksetup WHERE Status = 's'")), QStringLiteral("setup"));
    EXPECT_EQ(langkah.count(), 1);

    // Outside the wizard closing touches nothing but still reports a shown continue button.
    d.jalankan(QStringLiteral("UPDATE ceksetup SET Status = 'b' WHERE nama = 'pelanggan'"));
    // The first close has already reset sesi.setup, so this window runs outside the wizard. Its
    // continue button stays hidden, hence no signal, and the customer step must keep its "b".
    auto lagi = std::make_unique<Dsales>(d.db(), &sesi);
    QSignalSpy tanpa(lagi.get(), &Dsales::langkahSetupSelesai);
    lagi->close();
    EXPECT_EQ(tanpa.count(), 0);
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM ceksetup WHERE nama = 'pelanggan'")), QStringLiteral("b"));
}
