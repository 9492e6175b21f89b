// Link accounts: their saves, the profit mark, the setup check and the window's keys.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "core/galat.h"
#include "core/sesi.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/daftar_akun.h"
#include "ledger/penghubung.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "ledger/windows/Hubung.h"
#include "ledger/windows/daftar.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;

namespace {

// The readers fetch rows through plain SQL and not through the ledger functions under test, so a
// save and its check do not share code.
class Penghubung : public ::testing::Test {
protected:
    // Gives a role's link as account|description, for example 03.122|Laba Tahun Berjalan. A role
    // without a row gives an empty string.
    QString link(const QString& kode)
    {
        return uji::kolom(d.db(), QStringLiteral("SELECT perkiraan || '|' || deskripsi FROM penghubung WHERE kode = '%1'")
                                      .arg(kode))
            .value(0);
    }
    // Settings are rows of tambahan, found by Status with the value in aplikasi, such as p1 with
    // Biaya Kirim. A missing row and an empty value both come back as an empty string.
    QString nilai(const QString& kunci)
    {
        return uji::kolom(d.db(), QStringLiteral("SELECT aplikasi FROM tambahan WHERE Status = '%1'").arg(kunci)).value(0);
    }
    // Lists the equity detail accounts with their mark in kode2: 'd' for the profit account, '1'
    // for the others.
    QStringList tandaModal()
    {
        return uji::kolom(d.db(), QStringLiteral("SELECT perkiraan || '=' || kode2 FROM coa "
                                                 "WHERE grup = 'MODAL' AND tingkat = 'D' ORDER BY perkiraan"));
    }
    void simpan(const QList<ledger::Peran>& peran, const QList<ledger::NilaiPengaturan>& nilai = {})
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        // The last argument is the tab as it was loaded. It is left empty here and valid saves
        // still go through, so tests using this helper do not touch the check for another user's
        // changes. If this call throws, selesai() is skipped and the save ends unfinished.
        ledger::simpanPenghubung(s, {peran, nilai}, {});
        s.selesai();
    }

    uji::DatabaseUji d;
};

}  // namespace

TEST_F(Penghubung, RugiLabaMemindahkanTanda)
{
    EXPECT_EQ(tandaModal(), (QStringList{"03.111=1", "03.112=1", "03.121=1", "03.122=d"}));
    // Saving the role rl does more than write the link: the mark in coa has to move with it,
    // 03.122 going from 'd' to '1' and 03.121 from '1' to 'd'.
    simpan({{QStringLiteral("rl"), QStringLiteral("03.121"), QStringLiteral("Laba Ditahan")}});
    EXPECT_EQ(link(QStringLiteral("rl")), QStringLiteral("03.121|Laba Ditahan"));
    EXPECT_EQ(tandaModal(), (QStringList{"03.111=1", "03.112=1", "03.121=d", "03.122=1"}));
    // The old profit account is offered again by the general list, the new one no longer.
    QStringList umum;
    for (const ledger::Akun& a : ledger::daftarAkun(d.db(), ledger::SaringAkun::KecualiLaba))
        umum << a.perkiraan;
    EXPECT_TRUE(umum.contains(QStringLiteral("03.122")));
    EXPECT_FALSE(umum.contains(QStringLiteral("03.121")));
}

TEST_F(Penghubung, GagalTidakMenulisApaPun)
{
    const QStringList modalSebelum = tandaModal();
    // The cases fail at different points. The first names a profit account outside MODAL. In the
    // second, umb is valid but xx has no row; in the third, bkb and p1 are valid but p99 has no
    // row. The valid parts must not survive the failing one.
    const struct {
        const char* sebab;
        QList<ledger::Peran> peran;
        QList<ledger::NilaiPengaturan> nilai;
    } kasus[] = {
        {"akun laba bukan MODAL",
         {{QStringLiteral("rl"), QStringLiteral("01.111"), QStringLiteral("Kas")}},
         {}},
        {"peran kedua tanpa baris",
         {{QStringLiteral("umb"), QStringLiteral("01.112"), QStringLiteral("Bank BCA")},
          {QStringLiteral("xx"), QStringLiteral("01.113"), QStringLiteral("Bank Mandiri")}},
         {}},
        {"baris pengaturan tidak ada",
         {{QStringLiteral("bkb"), QStringLiteral("01.112"), QStringLiteral("Bank BCA")}},
         {{QStringLiteral("p1"), QStringLiteral("Ongkir")}, {QStringLiteral("p99"), QStringLiteral("1")}}},
    };
    // A save that unexpectedly passes is reported by ADD_FAILURE. GalatData is caught by its own
    // type, so an unrelated exception escapes and fails the test instead of counting as a refusal.
    for (const auto& k : kasus) {
        try {
            simpan(k.peran, k.nilai);
            ADD_FAILURE() << k.sebab;
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), QStringLiteral("Proses penyimpanan gagal!")) << k.sebab;
        }
    }
    // The cases run one after another on the same database, so these are its starting values, and
    // a leftover from one of the cases shows up here.
    EXPECT_EQ(link(QStringLiteral("rl")), QStringLiteral("03.122|Laba Tahun Berjalan"));
    EXPECT_EQ(link(QStringLiteral("umb")), QStringLiteral("01.123|Uang Muka Pembelian"));
    EXPECT_EQ(link(QStringLiteral("bkb")), QStringLiteral("05.113|Ongkos Kirim Pembelian"));
    EXPECT_EQ(nilai(QStringLiteral("p1")), QStringLiteral("Biaya Kirim"));
    EXPECT_EQ(tandaModal(), modalSebelum);
    // A failed save has to give the lock back as well, or the next save would find it taken.
    EXPECT_TRUE(kunciBebas(d.db()));
}

// A tab is saved whole: saved over another user's change of one of its roles or values, it
// would silently put the old one back.
TEST_F(Penghubung, TabYangDiubahPenggunaLainDitolak)
{
    // User A sends a role and a setting together, while in each case user B has changed just one
    // of the two. Either change is enough to refuse the whole of A's tab.
    const ledger::TabPenghubung isianA{{{QStringLiteral("bkb"), QStringLiteral("05.113"), QStringLiteral("Ongkos Kirim")}},
                                       {{QStringLiteral("p1"), QStringLiteral("Ongkir A")}}};
    const struct {
        const char* sebab;
        ledger::TabPenghubung isianB;
        const char* nama;
    } kasus[] = {
        {"peran", {{{QStringLiteral("bkb"), QStringLiteral("01.112"), QStringLiteral("Bank BCA")}}, {}}, "bkb"},
        {"pengaturan", {{}, {{QStringLiteral("p1"), QStringLiteral("Ongkir B")}}}, "p1"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.sebab);
        // Each case gets a database of its own instead of the fixture's, so the second does not
        // start from what B saved in the first.
        uji::DatabaseUji db;
        uji::DuaPengguna dua(db);
        const QStringList peran{QStringLiteral("bkb")};
        const QStringList nilai{QStringLiteral("p1")};
        // A's state has to be read before B saves. Read afterwards, it would already hold B's
        // value, and A's save would find no difference.
        const ledger::TabPenghubung dimuatA = ledger::bacaTab(dua.a, peran, nilai);
        uji::simpanSebagai(dua.b, QStringLiteral("02"), [&](Simpanan& s) {
            // B reads the tab right before saving, so the comparison finds nothing changed and
            // this save goes through.
            ledger::simpanPenghubung(s, k.isianB, ledger::bacaTab(dua.b, peran, nilai));
        });
        // The refusal is expected to name the role or setting that changed, bkb or p1, so that the
        // user knows where to look.
        uji::harusDitolak(
            dua.a,
            [&] {
                uji::simpanSebagai(dua.a, QStringLiteral("01"),
                                   [&](Simpanan& s) { ledger::simpanPenghubung(s, isianA, dimuatA); });
            },
            QStringList{QString::fromLatin1(k.nama), QStringLiteral("sudah diubah")});
    }
}

// The table is broken step by step and not reset in between, so each expectation rests on the
// changes made before it.
TEST_F(Penghubung, PemeriksaanSetup)
{
    EXPECT_EQ(ledger::periksaPenghubung(d.db()), QStringLiteral("Tidak ada masalah pada setup perkiraan penghubung !"));
    // A link naming an account the chart has not got (the file keeps an account a link names,
    // so such a row comes from an older file or another program).
    d.jalankan(QStringLiteral("UPDATE penghubung SET perkiraan = '09.999' WHERE kode = 'kas'"));
    EXPECT_EQ(ledger::periksaPenghubung(d.db()), QStringLiteral("Ada masalah pada setup KAS !"));
    // The first broken row in stored order decides: "bkj" stands before "kas".
    d.jalankan(QStringLiteral("UPDATE penghubung SET perkiraan = NULL WHERE kode = 'bkj'"));
    EXPECT_EQ(ledger::periksaPenghubung(d.db()), QStringLiteral("Masih ada yang kosong !"));

    d.jalankan(QStringLiteral("DELETE FROM penghubung WHERE kode <> 'hg' AND kode <> 'ag';"
                              "UPDATE penghubung SET perkiraan = '09.999' WHERE kode = 'hg'"));
    EXPECT_EQ(ledger::periksaPenghubung(d.db()), QStringLiteral("Ada masalah pada setup BG KELUAR !"));
    // hg is still broken here, yet the message is now the one for ag: of the two rows left, ag is
    // stored first.
    d.jalankan(QStringLiteral("UPDATE penghubung SET perkiraan = '09.999' WHERE kode = 'ag'"));
    EXPECT_EQ(ledger::periksaPenghubung(d.db()), QStringLiteral("Ada masalah pada setup BIAYA ADMINISTRASI BG!"));
    d.jalankan(QStringLiteral("DELETE FROM penghubung"));
    // With no rows there is nothing to check, so an empty table is reported as in order.
    EXPECT_EQ(ledger::periksaPenghubung(d.db()), QStringLiteral("Tidak ada masalah pada setup perkiraan penghubung !"));
}

// Four lines show four situations. The NULL date and the empty date take 2026-01-05 from the
// header; the line dated 2026-01-04 keeps its date although the header differs; the line of GL9999
// has no header and stays NULL. The function returns the number of lines filled, here 2.
TEST_F(Penghubung, TanggalJurnalKosongDiisiDariKepala)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO hjurnal (nomor, tanggal) VALUES ('GL0126010001', '2026-01-05');"
        "INSERT INTO djurnal (nomor, tanggal, perkiraan) VALUES ('GL0126010001', NULL, '01.111'),"
        "('GL0126010001', '', '04.111'), ('GL0126010001', '2026-01-04', '01.112'), ('GL9999', NULL, '01.111')"));
    Simpanan s(d.db(), QStringLiteral("01"));
    EXPECT_EQ(ledger::isiTanggalJurnalKosong(s), 2);
    s.selesai();
    // coalesce shows the remaining NULL as '-', which keeps it distinct from an empty string.
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT coalesce(tanggal, '-') FROM djurnal ORDER BY ID")),
              (QStringList{"2026-01-05", "2026-01-05", "2026-01-04", "-"}));
}

namespace {

// Adds to the database fixture what a window needs: a logged-in user and a recorder for its
// messages.
class JendelaHubung : public Penghubung {
protected:
    JendelaHubung() { sesi.userId = QStringLiteral("01"); }
    // A derived destructor runs before the base class destroys d, so windows waiting for their
    // deferred delete go while the database still exists.
    ~JendelaHubung() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    Sesi sesi;
    ui::PerekamPesan perekam;
};

}  // namespace

TEST_F(JendelaHubung, TabDimuatSaatDipilih)
{
    Hubung w(d.db(), sesi);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Nomor Perkiraan Penghubung"));
    EXPECT_EQ(w.SSTab1->count(), 6);
    EXPECT_EQ(w.SSTab1->tabText(Hubung::Kas), QStringLiteral("Kas "));
    // No tab has been chosen yet, so these values show that the constructor loads the first tab
    // itself.
    EXPECT_EQ(w.t1->text(), QStringLiteral("05.113"));
    EXPECT_EQ(w.t4->text(), QStringLiteral("Pendapatan Ongkos Kirim"));
    EXPECT_EQ(w.Text12->text(), QStringLiteral("Biaya Kirim"));
    EXPECT_EQ(w.Text13->text(), QStringLiteral("0"));
    EXPECT_TRUE(w.t5->text().isEmpty());  // other tabs load when chosen
    // isHidden reports an explicit hide. isVisible would prove nothing here, as it is false for
    // the children of a window that has not been shown.
    EXPECT_TRUE(w.Command16->isHidden());

    w.SSTab1->setCurrentIndex(Hubung::BG);
    EXPECT_EQ(w.Text6->text(), QStringLiteral("02.112"));
    EXPECT_EQ(w.Text5->text(), QStringLiteral("Giro Keluar Belum Cair"));

    // A choice left unsaved is gone when the tab is chosen again.
    w.Text1->setText(QStringLiteral("01.111"));
    // The detour over another tab is needed because QTabWidget signals only a change of the
    // current index.
    w.SSTab1->setCurrentIndex(Hubung::Kas);
    w.SSTab1->setCurrentIndex(Hubung::BG);
    EXPECT_EQ(w.Text1->text(), QStringLiteral("01.122"));

    // The percentage boxes take two digits, "." and "-"; captions thirty characters.
    w.SSTab1->setCurrentIndex(Hubung::Pajak);
    w.Text8->clear();
    // The letters a and x are refused, 1 and 2 fill the two places, and 5 finds no room, which
    // leaves 12.
    QTest::keyClicks(w.Text8, QStringLiteral("a1x25"));
    EXPECT_EQ(w.Text8->text(), QStringLiteral("12"));
    QTest::keyClicks(w.Text9, QString(40, QLatin1Char('x')));
    EXPECT_EQ(w.Text9->text().size(), 30);
}

TEST_F(JendelaHubung, PemilihAkunPerPeran)
{
    Hubung w(d.db(), sesi);
    w.show();
    w.SSTab1->setCurrentIndex(Hubung::RugiLaba);
    w.Command6->click();
    Dperkiraan_sok* p = Dperkiraan_sok::aktif();
    // The test stops here if no chooser has opened, since the lines below use the pointer.
    ASSERT_NE(p, nullptr);
    // The profit chooser offers the equity accounts, the profit account among them.
    QStringList ditawarkan;
    for (int r = 0; r < p->ListView1->model()->rowCount(); ++r)
        ditawarkan << p->ListView1->model()->index(r, 0).data().toString();
    EXPECT_EQ(ditawarkan, (QStringList{"03.111", "03.112", "03.121", "03.122"}));
    p->cmdkeluar->click();

    w.SSTab1->setCurrentIndex(Hubung::Kas);
    w.Command8->click();
    p = Dperkiraan_sok::aktif();
    ASSERT_NE(p, nullptr);
    // Narrows the list to one name; Return then takes the row and puts its number and name into t5
    // and t6. The link itself is stored only when Command7 is clicked.
    p->Text3->setText(QStringLiteral("Bank Mandiri"));
    p->cari();
    QTest::keyClick(p->ListView1, Qt::Key_Return);
    EXPECT_EQ(w.t5->text(), QStringLiteral("01.113"));
    EXPECT_EQ(w.t6->text(), QStringLiteral("Bank Mandiri"));
    w.Command7->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    EXPECT_EQ(link(QStringLiteral("kas")), QStringLiteral("01.113|Bank Mandiri"));

    // Every other role's chooser leaves the profit account out.
    w.Command8->click();
    p = Dperkiraan_sok::aktif();
    ASSERT_NE(p, nullptr);
    // 03.122 is the profit account of a new database, and this test has not changed that role.
    for (int r = 0; r < p->ListView1->model()->rowCount(); ++r)
        EXPECT_NE(p->ListView1->model()->index(r, 0).data().toString(), QStringLiteral("03.122"));
}

TEST_F(JendelaHubung, SimpanRugiLabaDanBiayaKirim)
{
    Hubung w(d.db(), sesi);
    w.SSTab1->setCurrentIndex(Hubung::RugiLaba);
    w.t15->setText(QStringLiteral("03.121"));
    w.t16->setText(QStringLiteral("Laba Ditahan"));
    w.Command14->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    // The window's save moves the mark just as the direct call does in RugiLabaMemindahkanTanda.
    EXPECT_EQ(tandaModal(), (QStringList{"03.111=1", "03.112=1", "03.121=d", "03.122=1"}));

    // Empty captions and percentages are stored empty; an empty account box stops the save.
    perekam.bersihkan();
    w.SSTab1->setCurrentIndex(Hubung::BiayaKirim);
    // Text12 holds p1 and Text11 holds p2. Text14, the box of p3, is left alone, so p3 has to keep
    // its value through the same save.
    w.Text12->clear();
    w.Text11->clear();
    w.cmdsimpan->click();
    EXPECT_EQ(nilai(QStringLiteral("p1")), QString());
    EXPECT_EQ(nilai(QStringLiteral("p2")), QString());
    EXPECT_EQ(nilai(QStringLiteral("p3")), QStringLiteral("Biaya Kirim"));
    // t4 belongs to an account, unlike the two boxes cleared above. With it empty the tab is not
    // saved at all, so the new Ongkir must not reach p3.
    w.t4->clear();
    w.Text14->setText(QStringLiteral("Ongkir"));
    w.cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), (QStringList{"Data sudah disimpan !", "Masih ada data yang belum diisi!"}));
    EXPECT_EQ(nilai(QStringLiteral("p3")), QStringLiteral("Biaya Kirim"));

    // A role without its row shows empty boxes, and its tab cannot be saved.
    perekam.bersihkan();
    d.jalankan(QStringLiteral("DELETE FROM penghubung WHERE kode = 'umj'"));
    w.SSTab1->setCurrentIndex(Hubung::UangMuka);
    EXPECT_TRUE(w.t13->text().isEmpty());
    // The boxes of the missing role are filled so that the test for empty fields passes and the
    // save gets as far as the missing row. The change to umb in t11 belongs to the same tab and
    // must be lost with it.
    w.t13->setText(QStringLiteral("02.113"));
    w.t14->setText(QStringLiteral("Uang Muka Penjualan"));
    w.t11->setText(QStringLiteral("01.125"));
    w.Command13->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Proses penyimpanan gagal!"});
    EXPECT_EQ(link(QStringLiteral("umb")), QStringLiteral("01.123|Uang Muka Pembelian"));
}

TEST_F(JendelaHubung, SimpanTabSetelahPenggunaLainMenyimpanDitolak)
{
    uji::DuaPengguna dua(d);
    Hubung w(dua.a, sesi);
    // Loads the Kas tab before user 02 saves, so the window is left holding an outdated state of
    // the role.
    w.SSTab1->setCurrentIndex(Hubung::Kas);
    uji::simpanSebagai(dua.b, QStringLiteral("02"), [&](Simpanan& s) {
        ledger::simpanPenghubung(s, {{{QStringLiteral("kas"), QStringLiteral("01.112"), QStringLiteral("Bank BCA")}}, {}},
                                 ledger::bacaTab(dua.b, {QStringLiteral("kas")}, {}));
    });
    w.t5->setText(QStringLiteral("01.113"));
    w.t6->setText(QStringLiteral("Bank Mandiri"));
    w.Command7->click();
    ASSERT_EQ(perekam.teks().size(), 1);
    EXPECT_TRUE(perekam.teks()[0].startsWith(QStringLiteral("Perkiraan penghubung kas sudah diubah sejak dibuka.")));
    // The choice of user 02 stands; the refused save has not overwritten it.
    EXPECT_EQ(link(QStringLiteral("kas")), QStringLiteral("01.112|Bank BCA"));

    // Opened again, the tab saves; and saves again over its own save.
    perekam.bersihkan();
    // Kas is already the current tab, and selecting it again would signal nothing. Going through
    // another tab makes it load, which also renews the state its next save is compared with.
    w.SSTab1->setCurrentIndex(Hubung::BiayaKirim);
    w.SSTab1->setCurrentIndex(Hubung::Kas);
    w.t5->setText(QStringLiteral("01.113"));
    w.t6->setText(QStringLiteral("Bank Mandiri"));
    w.Command7->click();
    // The tab is not reloaded between these two saves. The window has to take its own save as the
    // new loaded state, or this one would be refused as another user's change.
    w.t5->setText(QStringLiteral("01.111"));
    w.t6->setText(QStringLiteral("Kas"));
    w.Command7->click();
    EXPECT_EQ(perekam.teks(), (QStringList{"Data sudah disimpan !", "Data sudah disimpan !"}));
    EXPECT_EQ(link(QStringLiteral("kas")), QStringLiteral("01.111|Kas"));
}

TEST_F(JendelaHubung, TombolPemeriksaan)
{
    Hubung w(d.db(), sesi);
    w.Command5->click();
    d.jalankan(QStringLiteral("UPDATE penghubung SET perkiraan = '09.999' WHERE kode = 'kas'"));
    w.Command5->click();
    d.jalankan(QStringLiteral("UPDATE penghubung SET perkiraan = '' WHERE kode = 'bkb'"));
    // kas is still broken, yet the empty bkb is what gets reported, as the check stops at the
    // first broken row in stored order. An empty string counts as empty, just like the NULL in
    // PemeriksaanSetup.
    w.Command5->click();
    EXPECT_EQ(perekam.teks(), (QStringList{"Tidak ada masalah pada setup perkiraan penghubung !",
                                           "Ada masalah pada setup KAS !", "Masih ada yang kosong !"}));
    for (const ui::CatatanPesan& c : perekam.semua())
        EXPECT_EQ(c.judul, QStringLiteral("Pesan"));
}

TEST_F(JendelaHubung, TombolTersembunyi)
{
    QStringList dibuka;
    // The callback receives the name of the window to open; recording it shows which key asked for
    // which window without opening one.
    Hubung w(d.db(), sesi, [&dibuka](const QString& nama) { dibuka << nama; });
    w.show();
    // Keys typed in a box are the box's.
    w.t1->setFocus();
    QTest::keyClick(w.t1, Qt::Key_Space);
    QTest::keyClick(w.t1, Qt::Key_P);
    EXPECT_TRUE(w.Command16->isHidden());
    EXPECT_TRUE(dibuka.isEmpty());

    // With the focus on the tab strip no box consumes the keys, so they reach the window's
    // shortcuts.
    QTabBar* strip = w.SSTab1->tabBar();
    strip->setFocus();
    QTest::keyClick(strip, 'P', Qt::ShiftModifier);  // upper case is not the key
    EXPECT_TRUE(dibuka.isEmpty());
    // This press has the same key code as the one with Shift; only the text differs, 'p' instead
    // of 'P'. The key code alone therefore cannot decide.
    QTest::keyClick(strip, Qt::Key_P);
    EXPECT_EQ(dibuka, QStringList{"Pembetulan"});
    // Space reveals the button that has been hidden since the window was built.
    QTest::keyClick(strip, Qt::Key_Space);
    EXPECT_FALSE(w.Command16->isHidden());

    // Sets up a line without a date under a dated header, the situation isiTanggalJurnalKosong
    // handles. The button has to fill in the header's date.
    d.jalankan(QStringLiteral("INSERT INTO hjurnal (nomor, tanggal) VALUES ('GL1', '2026-02-01');"
                              "INSERT INTO djurnal (nomor, perkiraan) VALUES ('GL1', '01.111')"));
    w.Command16->click();
    EXPECT_EQ(perekam.teks(), QStringList{"sudah"});
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT tanggal FROM djurnal")), QStringList{"2026-02-01"});
}

TEST(RegistriLedger, JendelaHubungTerdaftar)
{
    // Windows are found by name in a registry, and this call has to come before the lookup for
    // Hubung to be in it.
    daftarJendelaLedger();
    EXPECT_TRUE(ui::adaJendela(QStringLiteral("Hubung")));
}
