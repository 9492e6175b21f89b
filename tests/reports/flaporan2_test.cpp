// The date-range report window "Laporan" offscreen: its opening state, what the report list's
// dispatcher and the receivable window's hand-over make of it, its pickers, its report steps,
// and the salesman fill utility on the real schema.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/database.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "shell/windows/MDIForm1.h"
#include "masterdata/windows/DPemasok2.h"
#include "masterdata/windows/Dpelanggan2.h"
#include "masterdata/windows/Dsales.h"
#include "platform/report/pratinjau.h"
#include "reports/isi_sales.h"
#include "reports/windows/Flaporan2.h"
#include "reports/windows/Laporan.h"
#include "reports/windows/daftar.h"
#include "reports/windows/pengirim.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;

namespace {

// One user id serves for the windows, the session of the main window and the direct save, so they
// all act as the same user.
const QString kUser = QStringLiteral("01");

// isVisibleTo(w) asks whether a button would show if w itself were shown, so the answer does not
// depend on the state of the main window around it. The names come in the order of
// namaTombolLaporan().
QStringList tombolTampil(const Flaporan2* w)
{
    QStringList hasil;
    for (const QString& t : Flaporan2::namaTombolLaporan())
        if (w->tombolLaporan(t)->isVisibleTo(w))
            hasil << t;
    return hasil;
}

// The handlers and window names are registered for the whole program and not for one object, so
// SetUp does this before a test builds a window. The database in d is new for each test.
class JendelaFlaporan2 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reward button has a handler here, so it can take the focus.
        Flaporan2::daftarLaporan(QStringLiteral("Command11"), [](Flaporan2&) {});
        daftarJendelaReports();
        // The file opened here is the one d already uses, so code that goes through the database
        // module sees the rows a test inserts through d. A true result ends the setup at once.
        ASSERT_FALSE(database::bukaFile(d.path()));
        // The date shows in the expected values: 15/03/2025 is the default of both pickers, and
        // the first of the month becomes 1 March 2025.
        jam::setel(QDateTime(QDate(2025, 3, 15), QTime(9, 0)));
    }
    void TearDown() override { jam::setel({}); }

    // The main window with every right, and its report list.
    Laporan* daftar()
    {
        // The rights string must be filled before terapkanHak() applies it, and the menu item is
        // triggered after that. The result is the widget of the active subwindow, or null if that
        // is not the report list.
        m = std::make_unique<MDIForm1>(d.db(), QStringLiteral("ADMIN"));
        m->sesi().userId = kUser;
        m->sesi().hak = QString(59, QLatin1Char('1'));
        m->terapkanHak();
        m->show();
        m->item(QStringLiteral("m85"))->trigger();
        return qobject_cast<Laporan*>(m->mdiArea->activeSubWindow()->widget());
    }
    // The count shows whether a call reused an open window or added one; subwindows with other
    // contents, such as the report list itself, are passed over.
    QList<Flaporan2*> terbuka() const
    {
        QList<Flaporan2*> hasil;
        for (QMdiSubWindow* s : m->mdiArea->subWindowList())
            if (auto* f = qobject_cast<Flaporan2*>(s->widget()))
                hasil << f;
        return hasil;
    }
    // The window is taken from the active subwindow after the call, so the dispatcher must also
    // bring it to the front. If another kind of window is active, the result is null.
    Flaporan2* kirim(Laporan* l, const char* kode)
    {
        reports_ui::kirimLaporan(*l, QLatin1String(kode));
        QWidget* aktif = m->mdiArea->activeSubWindow()->widget();
        return qobject_cast<Flaporan2*>(aktif);
    }

    // Members are destroyed in reverse order, so the main window in m goes before the database its
    // windows work on. Changing the order of these two lines would turn that round.
    uji::DatabaseUji d;
    std::unique_ptr<MDIForm1> m;
};

TEST_F(JendelaFlaporan2, DibukaDenganHariIniDanKeteranganPengaturan)
{
    Flaporan2 w(d.db(), kUser);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Laporan"));
    EXPECT_EQ(w.Frame1->title(), QStringLiteral("Kisaran Tanggal"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("15/03/2025"));
    EXPECT_TRUE(w.Text1->isReadOnly());
    EXPECT_EQ(w.DTPicker2->date(), QDate(2025, 3, 15));
    // The four captions come from rows of the table tambahan, the ones that are emptied at the end
    // of this test.
    EXPECT_EQ((QStringList{w.Text3->text(), w.Text4->text(), w.Text5->text(), w.Text6->text()}),
              (QStringList{"Biaya Kirim", "PPN", "Biaya Kirim", "PPN"}));
    EXPECT_EQ(w.size(), QSize(271, 196));

    // Every report button hidden, all at one place; without a handler a button is disabled.
    EXPECT_EQ(Flaporan2::namaTombolLaporan().size(), 55);
    EXPECT_EQ(tombolTampil(&w), QStringList());
    // All buttons share one rectangle, so two visible ones would cover each other. That is why the
    // later tests check that exactly one shows.
    for (const QString& t : Flaporan2::namaTombolLaporan())
        EXPECT_EQ(w.tombolLaporan(t)->geometry(), w.tombolLaporan(QStringLiteral("juall"))->geometry()) << t.toStdString();
    EXPECT_FALSE(w.tombolLaporan(QStringLiteral("jBanyak"))->isEnabled());
    // A button is enabled by having a registered handler. This one got its handler in SetUp, while
    // jBanyak has none here.
    EXPECT_TRUE(w.tombolLaporan(QStringLiteral("Command11"))->isEnabled());
    // The element type is written out because the fields belong to different widget classes and a
    // plain list would not settle on one common pointer type.
    for (QWidget* k : std::initializer_list<QWidget*>{w.Label5, w.txtkode, w.txtnama, w.Command4, w.Command9,
                                                      w.Command13, w.Label3, w.Combo1, w.Combo3, w.Frame2,
                                                      w.FrameBkp, w.Command12, w.P1, w.Text3})
        EXPECT_FALSE(k->isVisibleTo(&w)) << k->objectName().toStdString();
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_TRUE(w.Option3->isChecked());
    EXPECT_TRUE(w.OptSemuaBrg->isChecked());

    // A picker's change shows at once in its text.
    w.DTPicker2->setDate(QDate(2025, 4, 30));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("30/04/2025"));

    // Empty settings rows give empty captions.
    d.jalankan(QStringLiteral("UPDATE tambahan SET aplikasi = '' WHERE status IN ('p3', 'p7', 'p1', 'p5')"));
    // A second window is built after the update, so that it reads the changed rows while it is
    // being set up.
    Flaporan2 kosong(d.db(), kUser);
    for (QLineEdit* t : {kosong.Text3, kosong.Text4, kosong.Text5, kosong.Text6})
        EXPECT_EQ(t->text(), QString()) << t->objectName().toStdString();
}

// One window goes through a series of report codes, and each step starts from what the last one
// left behind. The order matters: the checks after d1 and c1 show that the changes of d11, d18 and
// d13 are undone.
TEST_F(JendelaFlaporan2, PengirimMengaturJendela)
{
    d.jalankan(QStringLiteral("INSERT INTO pelanggan (kode, nama) VALUES ('007', 'Toko Tujuh')"));
    Laporan* l = daftar();
    // It stays alive to the end of the test, so messages that come up on the way are recorded by
    // it.
    ui::PerekamPesan rekam;

    // d11: the partner fields and the wider window; a picked code stays as it is on Enter.
    Flaporan2* w = kirim(l, "d11");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->width(), 440);
    for (QWidget* k : std::initializer_list<QWidget*>{w->Label5, w->txtkode, w->txtnama, w->Command4})
        EXPECT_TRUE(k->isVisibleTo(w)) << k->objectName().toStdString();
    EXPECT_EQ(tombolTampil(w), QStringList{"juall2"});
    // The button opens the customer picker, which is then reached through aktif(). The picker's
    // own button writes code and name back into this window.
    w->Command4->click();
    ASSERT_TRUE(Dpelanggan2::aktif());
    Dpelanggan2::aktif()->tombolPilih(Dpelanggan2::Pilih::LaporanSaring)->click();
    EXPECT_EQ(w->txtkode->text(), QStringLiteral("007"));
    EXPECT_EQ(w->txtnama->text(), QStringLiteral("Toko Tujuh"));
    // The same field holds an amount for d18, where Enter rewrites 1500 as 1,500.00. A partner
    // code must escape that, or 007 would lose its leading zeros.
    w->txtkode->setFocus();
    QTest::keyClick(w->txtkode, Qt::Key_Return);
    EXPECT_EQ(w->txtkode->text(), QStringLiteral("007"));
    EXPECT_NE(w->focusWidget(), w->txtkode);

    // d18: the reward amount, typed and rewritten, then its button.
    EXPECT_EQ(kirim(l, "d18"), w);
    EXPECT_EQ(w->Label5->text(), QStringLiteral("Reward Rp."));
    EXPECT_FALSE(w->txtkode->isReadOnly());
    EXPECT_TRUE(w->txtkode->alignment() & Qt::AlignRight);
    EXPECT_EQ(w->txtkode->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->focusWidget(), w->txtkode);
    EXPECT_FALSE(w->txtnama->isVisibleTo(w));
    w->txtkode->clear();
    // The letter is refused as it is typed, so 15x00 leaves 1500; the separator and the decimals
    // are added on Enter.
    QTest::keyClicks(w->txtkode, QStringLiteral("15x00"));
    EXPECT_EQ(w->txtkode->text(), QStringLiteral("1500"));
    QTest::keyClick(w->txtkode, Qt::Key_Return);
    EXPECT_EQ(w->txtkode->text(), QStringLiteral("1,500.00"));
    // Enter moves on to the report button. A disabled button cannot take the focus, so this step
    // needs the handler registered in SetUp.
    EXPECT_EQ(w->focusWidget(), w->tombolLaporan(QStringLiteral("Command11")));

    // One report's button at a time; the captions and lists put back.
    kirim(l, "d1");
    // Going from d1 to c1 must hide the first button again; if it stayed, two names would come
    // back here.
    EXPECT_EQ(kirim(l, "c1"), w);
    EXPECT_EQ(tombolTampil(w), QStringList{"belil"});
    kirim(l, "d13");
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("Pilih User dan Kisaran Tanggal"));
    EXPECT_TRUE(w->Combo3->isVisibleTo(w));
    kirim(l, "d1");
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("Kisaran Tanggal"));
    EXPECT_FALSE(w->Combo3->isVisibleTo(w));
    EXPECT_FALSE(w->Frame2->isVisibleTo(w));
    // d18 had opened this field for typing, so the read-only state must be set again for the other
    // reports, just like the narrow width of 271.
    EXPECT_TRUE(w->txtkode->isReadOnly());
    EXPECT_EQ(w->width(), 271);

    // a25: the first of this month; the period stays so for the next report.
    kirim(l, "a25");
    // a25 writes the date in another form than the pickers do, 01-Mar-25 instead of 01/03/2025.
    // Both the text and the picker's date outlast the change to a4.
    EXPECT_EQ(w->Text1->text(), QStringLiteral("01-Mar-25"));
    EXPECT_EQ(w->DTPicker1->date(), QDate(2025, 3, 1));
    EXPECT_EQ(tombolTampil(w), QStringList{"Cmd_RLharian"});
    kirim(l, "a4");
    EXPECT_EQ(w->Text1->text(), QStringLiteral("01-Mar-25"));
    EXPECT_EQ(w->DTPicker1->date(), QDate(2025, 3, 1));
    // After the whole series of codes there is still just one report window.
    EXPECT_EQ(terbuka().size(), 1);
}

TEST_F(JendelaFlaporan2, PenyerahanDariJendelaPiutang)
{
    Laporan* l = daftar();
    // The window is opened by its registered name, with the button to show and the partner's code
    // and name as named values, the way another window hands them over.
    const auto serah = [&](const char* tombol, const char* kode, const char* nama) {
        return qobject_cast<Flaporan2*>(m->bukaJendela(
            QStringLiteral("Flaporan2"), {},
            {{QStringLiteral("tombol"), QLatin1String(tombol)}, {QStringLiteral("kode"), QString::fromUtf8(kode)},
             {QStringLiteral("nama"), QString::fromUtf8(nama)}}));
    };
    Flaporan2* w = serah("byrpiutang1", "C-01", "Ani");
    ASSERT_TRUE(w);
    EXPECT_EQ(tombolTampil(w), QStringList{"byrpiutang1"});
    // Code and name are filled in although their fields stay hidden and the window keeps its
    // narrow width: the hidden fields carry the partner for the report.
    EXPECT_EQ(w->txtkode->text(), QStringLiteral("C-01"));
    EXPECT_EQ(w->txtnama->text(), QStringLiteral("Ani"));
    EXPECT_EQ(w->width(), 271);
    for (QWidget* k : std::initializer_list<QWidget*>{w->Label5, w->txtkode, w->txtnama, w->Command4})
        EXPECT_FALSE(k->isVisibleTo(w)) << k->objectName().toStdString();

    // Each hand-over is a window of its own.
    Flaporan2* w2 = serah("BantuPiutang", "C-02", "Budi");
    EXPECT_NE(w2, w);
    EXPECT_EQ(tombolTampil(w2), QStringList{"BantuPiutang"});
    // The second hand-over must leave the first window as it was, with its own button still
    // showing.
    EXPECT_EQ(tombolTampil(w), QStringList{"byrpiutang1"});
    EXPECT_EQ(terbuka().size(), 2);

    // The report list may reuse such a window: its report alone shows there.
    Flaporan2* dipakai = kirim(l, "d1");
    ASSERT_TRUE(dipakai);
    // Whichever window comes back, the button of its earlier hand-over must be gone and only the
    // one for d1 may show.
    EXPECT_EQ(tombolTampil(dipakai), QStringList{"juall"});
}

TEST_F(JendelaFlaporan2, PilihanMasukKeJendelaYangMembukanya)
{
    // The salesman table is emptied first, so SL1 is the only row its picker can offer.
    d.jalankan(QStringLiteral("INSERT INTO pelanggan (kode, nama) VALUES ('C01', 'Toko Satu');"
                              "INSERT INTO pemasok (kode, nama) VALUES ('S01', 'Pemasok Satu');"
                              "DELETE FROM salesman; INSERT INTO salesman (kodes, namas) VALUES ('SL1', 'Bayu')"));
    Flaporan2 a(d.db(), kUser);
    Flaporan2 b(d.db(), kUser);
    a.show();
    b.show();
    struct Kasus {
        // A pointer to member names the button without tying it to one window, so each case can
        // press the same button on a and on b.
        QToolButton* Flaporan2::*tombol;
        std::function<void()> pilih;
        QString kode, nama;
    };
    // Each function looks up its picker only when it is called, because the picker is opened by
    // the click that comes before.
    const QList<Kasus> kasus{
        {&Flaporan2::Command4,
         [] { Dpelanggan2::aktif()->tombolPilih(Dpelanggan2::Pilih::LaporanSaring)->click(); }, "C01", "Toko Satu"},
        {&Flaporan2::Command9, [] { DPemasok2::aktif()->tombolPilih(DPemasok2::Pilih::LaporanSaring)->click(); },
         "S01", "Pemasok Satu"},
        {&Flaporan2::Command13, [] { Dsales::pemilih()->tombolPilih(Dsales::Pilih::Laporan)->click(); }, "SL1",
         "Bayu"},
    };
    for (const Kasus& k : kasus) {
        // The three pickers write into the same two fields, so both windows are cleared for each
        // case; otherwise a value of the case before could pass for a new one.
        for (Flaporan2* w : {&a, &b}) {
            w->txtkode->clear();
            w->txtnama->clear();
        }
        // Opened by a, then by b: the pick is b's alone.
        (a.*k.tombol)->click();
        (b.*k.tombol)->click();
        // Both windows have asked for the picker by now, and the one that asked last must get the
        // result. The fields of a have to stay empty.
        k.pilih();
        EXPECT_EQ(b.txtkode->text(), k.kode);
        EXPECT_EQ(b.txtnama->text(), k.nama);
        EXPECT_EQ(a.txtkode->text(), QString()) << k.kode.toStdString();
        EXPECT_EQ(a.txtnama->text(), QString());
    }
}

// The rows lie around both ends of the period: 28 February and 16 March are just outside, 1 and 15
// March are the bounds themselves, so B and C must print.
TEST_F(JendelaFlaporan2, LangkahLaporanMengikatPeriode)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO perusahaan (kode, nama) VALUES ('P1', 'PT Maju');"
        "CREATE TABLE uji (tgl TEXT, wilayah TEXT, kota TEXT, kode TEXT, nama TEXT, jumlah REAL);"
        "INSERT INTO uji VALUES ('2025-02-28', 'Jawa', 'Solo', 'A', 'Awal', 1), ('2025-03-01', 'Jawa', 'Solo', 'B', "
        "'Bulan ini', 2), ('2025-03-15', 'Jawa', 'Solo', 'C', 'Hari ini', 3), ('2025-03-16', 'Jawa', 'Solo', 'D', 'Besok', 4)"));
    Flaporan2 w(d.db(), kUser);
    const QString perintah =
        QStringLiteral("SELECT wilayah, kota, kode, nama, jumlah FROM uji WHERE tgl BETWEEN ? AND ? ORDER BY tgl");
    // Each call reads the period afresh, runs the report and takes the page model from the open
    // preview of that name, so a second call shows the rows of the new dates.
    const auto cetak = [&] {
        EXPECT_TRUE(w.tampilkan(QStringLiteral("contoh_grup"), perintah, w.periode(), {}));
        return platform::laporan::pratinjauTerbuka(QStringLiteral("contoh_grup"))->dokumen();
    };
    w.DTPicker1->setDate(QDate(2025, 3, 1));
    // The query gets ISO texts, which sort like dates and so work with BETWEEN on a text column.
    // The labels get the same days as day/month/year.
    EXPECT_EQ(w.periode(), (QVariantList{"2025-03-01", "2025-03-15"}));
    EXPECT_EQ(w.teksPeriode(), (QMap<QString, QString>{{"Label6", "01/03/2025"}, {"Label8", "15/03/2025"}}));
    platform::laporan::Dokumen doc = cetak();
    EXPECT_EQ(doc.teksDari(QStringLiteral("txtKode")), (QStringList{"B", "C"}));
    EXPECT_EQ(doc.teksDari(QStringLiteral("Label2")), QStringList{"PT Maju"});

    // A start after the end: headers and footers only.
    w.DTPicker1->setDate(QDate(2025, 3, 16));
    doc = cetak();
    EXPECT_EQ(doc.jumlahHalaman(), 1);
    EXPECT_EQ(doc.teksDari(QStringLiteral("txtKode")), QStringList());
    EXPECT_EQ(doc.teksDari(QStringLiteral("Label2")), QStringList{"PT Maju"});
    // The preview is found by its report name and not through w, so it is deleted here and no
    // later test can find it.
    delete platform::laporan::pratinjauTerbuka(QStringLiteral("contoh_grup"));
}

class IsiSales : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ST2 has its customer code in small letters, ST3 an unknown one, ST4 an empty one and ST5
        // none. ST6 has a quote in the code, doubled for SQL, and ST7 is already right. The 40000
        // added sales exceed 32767.
        d.jalankan(QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, nama_sales) VALUES ('C01', 'Toko Satu', 'Bayu'),"
            " ('O''Neil', 'Toko Kutip', 'Susi'), ('C03', 'Toko Tiga', 'Dewi');"
            "INSERT INTO hpenjualan (nomor, kode_pelanggan, sales) VALUES ('ST1', 'C01', 'Lama'),"
            " ('ST2', 'c01', 'Lama'), ('ST3', 'X99', 'Tetap'), ('ST4', '', 'Kosong'), ('ST5', NULL, 'Nol'),"
            " ('ST6', 'O''Neil', ''), ('ST7', 'C03', 'Dewi');"
            // More sales than a 16-bit counter holds.
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000)"
            " INSERT INTO hpenjualan (nomor, kode_pelanggan, sales) SELECT 'SB' || i, 'C01', 'Lama' FROM n"));
    }
    // In SQL a text joined with NULL is NULL, so IFNULL puts "-" in its place and the row keeps
    // its number. The filter leaves out the 40000 bulk rows.
    QStringList sales() const
    {
        return uji::kolom(d.db(), QStringLiteral("SELECT nomor || ':' || IFNULL(sales, '-') FROM hpenjualan "
                                                 "WHERE nomor LIKE 'ST%' ORDER BY nomor"));
    }
    // IS NOT also counts a sale whose salesman is NULL as different; with <> such a row would drop
    // out. Sales without a matching customer are not counted, since the JOIN does not find them.
    QString berbeda() const
    {
        return uji::kolom(d.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan h JOIN pelanggan p ON p.kode = "
                                                 "h.kode_pelanggan WHERE h.sales IS NOT p.nama_sales"))
            .value(0);
    }
    // The label is hidden when the window opens, so it is shown first to receive the double click
    // that brings out Command12.
    static void tampilkanTombol(Flaporan2& w)
    {
        w.Label3->show();
        QTest::mouseDClick(w.Label3, Qt::LeftButton);
    }

    uji::DatabaseUji d;
};

TEST_F(IsiSales, SetiapPenjualanMendapatSalesPelanggannya)
{
    Flaporan2 w(d.db(), kUser);
    w.show();
    ui::PerekamPesan rekam;
    tampilkanTombol(w);
    EXPECT_TRUE(w.Command12->isVisibleTo(&w));
    EXPECT_EQ(w.Command12->text(), QStringLiteral("..."));
    w.Command12->click();
    // This check ends the test if it fails, because the next line takes the first recorded message
    // and needs one to be there.
    ASSERT_EQ(rekam.teks(), QStringList{" update selesai "});
    EXPECT_EQ(rekam.semua().first().judul, QStringLiteral("Pesan"));
    EXPECT_FALSE(w.Command12->isVisibleTo(&w));
    EXPECT_FALSE(w.P1->isVisibleTo(&w));
    // ST1 and ST2 both get Bayu, so the case of the code makes no difference. ST3, ST4 and ST5
    // have no customer to take a name from and keep what they had.
    EXPECT_EQ(sales(), (QStringList{"ST1:Bayu", "ST2:Bayu", "ST3:Tetap", "ST4:Kosong", "ST5:Nol", "ST6:Susi", "ST7:Dewi"}));
    EXPECT_EQ(berbeda(), QStringLiteral("0"));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan WHERE nomor LIKE 'SB%' AND sales = 'Bayu'")),
              QStringList{"40000"});

    // Run again after a customer changed hands: only the sales that differ are written.
    d.jalankan(QStringLiteral("UPDATE pelanggan SET nama_sales = 'Eko' WHERE kode = 'C03'"));
    Simpanan s(d.db(), kUser);
    // Of all the sales only ST7 belongs to C03, so exactly one row is written; the 40000 that are
    // already right do not count.
    EXPECT_EQ(reports::isiSalesPenjualan(s), 1);
    s.selesai();
    EXPECT_EQ(berbeda(), QStringLiteral("0"));
}

TEST_F(IsiSales, KunciTerpakaiTidakMengubahApaPun)
{
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    // Taken after the lock row was changed and before the click, so it holds the state that must
    // still be there afterwards.
    const QStringList sebelum = sales();
    Flaporan2 w(d.db(), kUser);
    w.show();
    ui::PerekamPesan rekam;
    tampilkanTombol(w);
    w.Command12->click();
    ASSERT_EQ(rekam.semua().size(), 1);
    EXPECT_EQ(rekam.terakhir(), QStringLiteral("User lain sedang melakukan penyimpanan.\nTunggu beberapa saat lagi !!\n"
                                               "Jika tidak ada user lain yang sedang menyimpan,\n"
                                               "Anda perlu melakukan proses RESET dari MENU LAIN-LAIN."));
    EXPECT_EQ(sales(), sebelum);
    // There were sales left to correct, so the unchanged list above comes from the lock and not
    // from a lack of work.
    EXPECT_NE(berbeda(), QStringLiteral("0"));
    EXPECT_FALSE(w.P1->isVisibleTo(&w));
    // After a refused run the button stays, so the user can try again; after a finished run it is
    // hidden.
    EXPECT_TRUE(w.Command12->isVisibleTo(&w));
}

}  // namespace
