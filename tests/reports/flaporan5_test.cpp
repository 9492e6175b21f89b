// The one-account ledger window "Laporan" offscreen, and the ledger buttons of the date-range
// window: what the report list's dispatcher shows, the account picker, the detail ledger with and
// without the rebuild of the account's running balances, and the previews the buttons open.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>

#include "core/database.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "ledger/posting.h"
#include "ledger/saldo.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "reports/windows/Flaporan2.h"
#include "reports/windows/Flaporan5.h"
#include "reports/windows/Flaporan6.h"
#include "reports/windows/daftar.h"
#include "reports/windows/pengirim.h"
#include "tests/ledger/akun_uji.h"
#include "tests/reports/jendela_uji.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"

using namespace selvantar;
namespace lp = platform::laporan;

namespace {

// The one user code the windows and the direct rebuild of the balances are given, so both routes
// act as the same user.
const QString kUser = QStringLiteral("01");

// The three journals leave the payable at 1,000, then 1,500, then 1,300, and cash mirrors it on
// the debit side. The expected figures below follow from these amounts, so a change to one journal
// moves the expectations of several tests. The message recorder is a member, so it is in place
// before a test builds its windows and it answers the questions they ask.
class JendelaFlaporan5 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registration comes first: the dispatcher test sends report codes, and the windows'
        // ledger buttons open reports by name.
        daftarJendelaReports();
        // The window code also reaches the database through the global connection, so the test's
        // own file is opened there too. A true result means failure and ends the test at once.
        ASSERT_FALSE(database::bukaFile(d.path()));
        // The clock is fixed before a window is built, because the date a window starts with comes
        // from it: the dispatcher test expects "15/05/2024".
        jam::setel(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
        // A payable: credited 1,000 in February, 500 in March, debited 200 in April.
        jurnal(QDate(2024, 2, 10), {{uji::kKas, {}, 1000, 0}, {uji::kHutang, {}, 0, 1000}});
        jurnal(QDate(2024, 3, 10), {{uji::kKas, {}, 500, 0}, {uji::kHutang, {}, 0, 500}});
        jurnal(QDate(2024, 4, 3), {{uji::kHutang, {}, 200, 0}, {uji::kKas, {}, 0, 200}});
    }
    // An empty value releases the fixed clock, so that the date does not carry over into tests
    // that run later in the same process.
    void TearDown() override { jam::setel({}); }

    // Writes one journal. Each row gives the account, a field left empty here, the debit and the
    // credit, and the rows of each journal in the set-up balance. The list is taken by value so
    // that it can be moved on.
    void jurnal(const QDate& tanggal, QList<ledger::BarisJurnal> baris)
    {
        uji::tulisJurnal(d.db(), tanggal, std::move(baris));
    }

    // Sets both ends of the period through the date pickers, as a user would, so any handler tied
    // to a date change runs as well.
    static void rentang(Flaporan5& w, const QDate& dari, const QDate& sampai)
    {
        w.DTPicker1->setDate(dari);
        w.DTPicker2->setDate(sampai);
    }

    // The detail ledger of the payable account, answered `ya`; its page model.
    lp::Dokumen bukuBantu(Flaporan5& w, bool ya)
    {
        w.txtkode->setText(uji::kHutang);
        w.txtnama->setText(QStringLiteral("Hutang Dagang"));
        // The answer has to be queued before the click: click() runs the handler directly, and the
        // question is asked inside that call.
        perekam.jawabBerikut(ya);
        w.Bbantu->click();
        return uji_laporan::tertutup(QStringLiteral("rdbbantu"));
    }

    // The account's running totals and line balances, as text.
    QString keadaan(const QString& perkiraan) const
    {
        // The text puts debit, credit and balance first and then the line balances in ID order,
        // for example "200 1500 1300 1000.0;1500.0;1300.0". Comparing two such strings therefore
        // catches a change in the account's row as well as in a single journal line. The inner
        // SELECT sorts before group_concat joins the values. As an aggregate it yields one row
        // even for an account without lines, so there is a value to dereference.
        const uji::Total t = uji::total(d.db(), perkiraan);
        return QStringLiteral("%1 %2 %3 ").arg(t.debet1).arg(t.kredit1).arg(t.saldo1) +
               sql::satuNilai(d.db(), QStringLiteral("SELECT group_concat(saldo, ';') FROM "
                                                     "(SELECT saldo FROM djurnal WHERE perkiraan = ? ORDER BY ID)"),
                              {perkiraan})
                   ->toString();
    }

    uji::DatabaseUji d;
    ui::PerekamPesan perekam;
};

}  // namespace

TEST_F(JendelaFlaporan5, PengirimMenampilkanTombolnya)
{
    MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
    Laporan* daftar = uji_laporan::bukaDaftarLaporan(m);
    ASSERT_NE(daftar, nullptr);
    // Each code must show its own button and hide the other two. The codes are sent one after
    // another to the same main window, so a button left visible by the code before would fail
    // here.
    for (const auto& [kode, tombol] : {std::pair{"a6", "Bbantu"}, std::pair{"a12", "bbesar"}, std::pair{"a15", "aKas"}}) {
        EXPECT_TRUE(reports_ui::bisaDikirim(QLatin1String(kode)));
        reports_ui::kirimLaporan(*daftar, QLatin1String(kode));
        // The active subwindow is looked up again on each pass, since the window just dispatched
        // is expected to be in front.
        auto* w = qobject_cast<Flaporan5*>(m.mdiArea->activeSubWindow()->widget());
        ASSERT_NE(w, nullptr) << kode;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Laporan"));
        // isVisibleTo(w) asks whether the button would show if w itself were shown, so the check
        // does not depend on the main window being on screen.
        for (QPushButton* b : {w->Bbantu, w->bbesar, w->aKas})
            EXPECT_EQ(b->isVisibleTo(w), b->objectName() == QLatin1String(tombol)) << kode;
        EXPECT_EQ(w->Text1->text(), QStringLiteral("15/05/2024"));
        EXPECT_EQ(w->Frame2->title(), QStringLiteral("Kisaran Tanggal"));
    }
    // The ledger buttons of the date-range window have their handlers.
    Flaporan2 f(d.db(), kUser);
    for (const char* t : {"jurnal", "Command3", "Bbantu", "Cmd_RLharian"})
        EXPECT_TRUE(f.tombolLaporan(QLatin1String(t))->isEnabled()) << t;
}

TEST_F(JendelaFlaporan5, PemilihAkunMenulisNomorDanNama)
{
    Flaporan5 w(d.db(), kUser);
    w.Command1->click();
    Dperkiraan_sok* p = Dperkiraan_sok::aktif();
    ASSERT_NE(p, nullptr);
    // The choice is copied before pilih() hands it over, so the comparison does not rely on the
    // picker still holding it afterwards.
    const ledger::Akun a = p->pilihan();
    // An empty account would match the untouched, empty fields and let the test pass without a
    // transfer.
    ASSERT_FALSE(a.perkiraan.isEmpty());
    p->pilih();
    EXPECT_EQ(w.txtkode->text(), a.perkiraan);
    EXPECT_EQ(w.txtnama->text(), a.deskripsi);
}

TEST_F(JendelaFlaporan5, BukuBantuTanpaHitungUlang)
{
    Flaporan5 w(d.db(), kUser);
    // Spoilt totals stay as they are when the answer is No.
    d.jalankan(QStringLiteral("UPDATE coa SET debet1 = 5 WHERE perkiraan = '02.111'"));
    // Taken after the totals are spoilt, so the later comparison proves that the wrong debit of 5
    // is still there.
    const QString sebelum = keadaan(uji::kHutang);

    rentang(w, QDate(2024, 3, 1), QDate(2024, 3, 31));
    // March alone: February's 1,000 is the opening balance, and the 500 credited in March brings
    // the closing balance to 1,500.
    lp::Dokumen dok = bukuBantu(w, false);
    EXPECT_EQ(perekam.semua().first().teks, QStringLiteral("Pilih Yes (Y) untuk menampilkan saldo perbaris juga\n"
                                                           "Pilih No  (No) tanpa menampilkan saldo per baris"));
    EXPECT_EQ(perekam.semua().first().judul, QStringLiteral("Konfirmasi"));
    EXPECT_EQ(keadaan(uji::kHutang), sebelum);
    // The balance per line is left out after No, while the opening and closing balances below are
    // still printed.
    EXPECT_TRUE(dok.teksDari(QStringLiteral("txtSaldo")).isEmpty());
    EXPECT_EQ(dok.teksDari(QStringLiteral("lblSaldoAwal")), QStringList{"1,000.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("lblSaldoAkhir")), QStringList{"1,500.00"});
    // The movement on the account's side.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function3")), QStringList{"500.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("lblPerkiraan")), QStringList{uji::kHutang});
    EXPECT_EQ(dok.teksDari(QStringLiteral("lblMulai")), QStringList{"01/03/2024"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("lblSampai")), QStringList{"31/03/2024"});

    // Before the first line: nothing at all.
    rentang(w, QDate(2024, 1, 1), QDate(2024, 1, 31));
    dok = bukuBantu(w, false);
    EXPECT_EQ(dok.teksDari(QStringLiteral("lblSaldoAwal")), QStringList{"0.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("lblSaldoAkhir")), QStringList{"0.00"});
    EXPECT_TRUE(dok.teksDari(QStringLiteral("txtTanggal")).isEmpty());

    // From the first of April: the opening balance up to 31 March.
    rentang(w, QDate(2024, 4, 1), QDate(2024, 4, 30));
    dok = bukuBantu(w, false);
    // 1,000 from February and 500 from March open April at 1,500. The debit of 200 lowers a
    // payable, so the movement prints in parentheses and the closing balance is 1,300.
    EXPECT_EQ(dok.teksDari(QStringLiteral("lblSaldoAwal")), QStringList{"1,500.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("lblSaldoAkhir")), QStringList{"1,300.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function3")), QStringList{"(200.00)"});

    // No account: said after the question, nothing shown.
    perekam.bersihkan();
    w.txtkode->clear();
    // An answer is still needed without an account, because the question comes before the check of
    // the account field.
    perekam.jawabBerikut(false);
    w.Bbantu->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Pilih perkiraan dulu !"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(lp::pratinjauTerbuka(QStringLiteral("rdbbantu")), nullptr);
}

TEST_F(JendelaFlaporan5, BukuBantuDenganHitungUlangSamaDenganHitungUlangPenuh)
{
    Flaporan5 w(d.db(), kUser);
    rentang(w, QDate(2024, 3, 1), QDate(2024, 3, 31));
    d.jalankan(QStringLiteral("UPDATE coa SET debet1 = 5, kredit1 = 9, saldo1 = 1 WHERE perkiraan = '02.111';"
                              "UPDATE djurnal SET saldo = 0 WHERE perkiraan = '02.111'"));

    // The lock taken: said, nothing rebuilt, nothing printed.
    const QString rusak = keadaan(uji::kHutang);
    // The 'simpan' row of the status table acts as the save lock: 'n' means taken and 'y', set
    // again below, means free.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    // The fields are filled by hand here, because bukuBantu() goes on to collect a preview and
    // this run must not open one.
    w.txtkode->setText(uji::kHutang);
    perekam.jawabBerikut(true);
    w.Bbantu->click();
    // The expected text comes from the exception itself, so the test follows any change in its
    // wording.
    EXPECT_EQ(perekam.terakhir(), KunciTerpakai().pesan());
    EXPECT_EQ(keadaan(uji::kHutang), rusak);
    EXPECT_EQ(lp::pratinjauTerbuka(QStringLiteral("rdbbantu")), nullptr);
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'"));

    const lp::Dokumen dok = bukuBantu(w, true);
    // Only the March line falls in the period, so one balance prints: 1,000 + 500 = 1,500.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtSaldo")), QStringList{"1,500.00"});
    const QString dibangun = keadaan(uji::kHutang);
    // The rebuild goes beyond the printed period: the February and April lines have their balances
    // back too. Debit 200 and credit 1,500 leave 1,300, which is also the balance of the last
    // line.
    EXPECT_EQ(dibangun, QStringLiteral("200 1500 1300 1000.0;1500.0;1300.0"));
    // The full rebuild serves as the reference. It has to be finished with selesai() before the
    // state is read again, and it must find nothing to change for this account.
    Simpanan s(d.db(), kUser);
    ledger::hitungUlangPenuh(s);
    s.selesai();
    EXPECT_EQ(keadaan(uji::kHutang), dibangun);
}

TEST_F(JendelaFlaporan5, BukuBesarDanArusMembukaPratinjau)
{
    Flaporan5 w(d.db(), kUser);
    rentang(w, QDate(2024, 2, 1), QDate(2024, 4, 30));
    w.txtkode->setText(uji::kKas);
    w.txtnama->setText(QStringLiteral("Kas"));
    w.bbesar->click();
    lp::Dokumen dok = uji_laporan::tertutup(QStringLiteral("rdbesar"));
    // Seen from cash, the two receipts are positive and the April payment of 200 is negative,
    // hence the parentheses.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtMutasi")), (QStringList{"1,000.00", "500.00", "(200.00)"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label19")), QStringList{"Kas"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"01/02/2024"});

    w.aKas->click();
    dok = uji_laporan::tertutup(QStringLiteral("ArusKas"));
    // The cash flow names the account on the other side of the cash lines, here the payable, with
    // the net 1,000 + 500 - 200 = 1,300.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtPerkiraan")), QStringList{uji::kHutang});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function6")), QStringList{"1,300.00"});

    // No account: a report without lines.
    w.txtkode->clear();
    // Unlike the detail ledger, this button does not refuse an empty account: the preview opens
    // with a zero total.
    w.bbesar->click();
    dok = uji_laporan::tertutup(QStringLiteral("rdbesar"));
    EXPECT_TRUE(dok.teksDari(QStringLiteral("txtTanggal")).isEmpty());
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function3")), QStringList{"0.00"});
}

TEST_F(JendelaFlaporan5, TombolBukuBesarFlaporan2)
{
    Flaporan2 f(d.db(), kUser);
    f.DTPicker1->setDate(QDate(2024, 3, 1));
    f.DTPicker2->setDate(QDate(2024, 3, 31));
    f.tombolLaporan(QStringLiteral("Command3"))->click();
    lp::Dokumen dok = uji_laporan::tertutup(QStringLiteral("rekapjurnal"));
    // The only March journal debits cash and credits the payable with 500, so the summary has
    // these two accounts and the journal report below totals 500.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtPerkiraan")), (QStringList{uji::kKas, uji::kHutang}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"01/03/2024"});
    f.tombolLaporan(QStringLiteral("jurnal"))->click();
    dok = uji_laporan::tertutup(QStringLiteral("rjurnal"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function1")), QStringList{"500.00"});
    f.tombolLaporan(QStringLiteral("Bbantu"))->click();
    dok = uji_laporan::tertutup(QStringLiteral("rbbantu"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtPerkiraan")).size(), 2);
    f.tombolLaporan(QStringLiteral("Cmd_RLharian"))->click();
    dok = uji_laporan::tertutup(QStringLiteral("DataReport51"));
    // The March journal touches no income or expense account, so the result is zero.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label10")), QStringList{"0.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label14")), QStringList{"31/03/2024"});
}

// Every caption of the one-account and the item-card windows shows whole: wide enough for its
// text in the desktop's font, and under no box beside it ("Nomor Perkiraa", "Nama Baran").
TEST(LabelJendelaLaporan, TerlihatUtuh)
{
    uji::DatabaseUji d;
    Flaporan5 akun(d.db(), kUser);
    Flaporan6 barang(d.db());
    for (QWidget* w : std::initializer_list<QWidget*>{&akun, &barang}) {
        for (QLabel* l : w->findChildren<QLabel*>()) {
            // Hidden labels and labels without text cannot be cut off visibly, so they are
            // skipped.
            if (!l->isVisibleTo(w) || l->text().isEmpty())
                continue;
            SCOPED_TRACE(l->text().toStdString());
            // contentsRect() leaves out the frame and margins, so this is the room the text really
            // has.
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width());
            // Only children of the same parent are compared, because geometry() is relative to the
            // parent and such rectangles share one coordinate system.
            for (QWidget* lain : l->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (lain != l && lain->isVisibleTo(w))
                    EXPECT_FALSE(l->geometry().intersects(lain->geometry())) << lain->objectName().toStdString();
        }
    }
}
