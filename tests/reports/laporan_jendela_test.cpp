// "Daftar Laporan" offscreen in the main window: the tabs and their grids, the rights of the
// groups, and the dispatcher over its whole table with stand-in parameter windows and prints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "core/database.h"
#include "core/jam.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "reports/daftar_laporan.h"
#include "reports/windows/Laporan.h"
#include "reports/windows/daftar.h"
#include "reports/windows/pengirim.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;

namespace {

// Drives the real main window on a test database and checks how a report code travels from a grid
// row, the button or a direct call to the dispatcher, and from there to a parameter window or a
// print. The fixture first registers the real report windows, then substitutes for the parameter
// windows and prints named in the report table. A substitute print just appends its operation name
// to one shared list, and a substitute window shows its effect through which widgets are visible,
// moved or relabelled. A test opens the report list with buka(), calling masuk() first if a right
// must be missing.
const QString kTolak = QStringLiteral("Anda tidak boleh meng-akses kelompok laporan ini !");

// The prints run, in order, by the stand-in operations.
QStringList& cetakan()
{
    // Lives for the whole process, so entries survive from one test to the next until SetUp or the
    // test itself clears them.
    static QStringList semua;
    return semua;
}

// A parameter window as its design leaves it: its report buttons hidden at one place, the
// period frames, lists, partner fields and picker buttons the table names.
QWidget* jendelaPengganti(const QString& nama)
{
    // Has no parent and no object name here. The tests later find it by name, so whoever opens a
    // registered window must name it. The child widgets belong to this widget and go with it.
    auto* w = new QWidget;
    w->resize(600, 300);
    for (const char* f : {"Frame1", "Frame2", "Frame3", "FrameGroup", "FrameBkp"}) {
        // The caption "desain" is a marker: a test can tell a label the dispatcher has set from
        // one put back to its design state.
        auto* g = new QGroupBox(QStringLiteral("desain"), w);
        g->setObjectName(QLatin1String(f));
        // x = 300 is the design position. Report a17 moves Frame3 to 104, and a14 must find it at
        // 300 again.
        g->move(300, 10);
        // The month and year frames of the statements window show from the start.
        g->setVisible(nama == QLatin1String("Flaporan") && QByteArray(f) != "FrameGroup" && QByteArray(f) != "FrameBkp" &&
                      QByteArray(f) != "Frame1");
    }
    for (const char* l : {"Label3", "Label4", "Label5"}) {
        auto* lbl = new QLabel(QStringLiteral("desain"), w);
        lbl->setObjectName(QLatin1String(l));
        lbl->hide();
    }
    for (const char* t : {"txtkode", "txtnama", "Text1"}) {
        auto* e = new QLineEdit(w);
        e->setObjectName(QLatin1String(t));
        // Read-only is part of the design state: d18 opens txtkode for typing, and the next plain
        // report must lock it again.
        e->setReadOnly(true);
        e->hide();
    }
    for (const char* c : {"Combo1", "Combo2", "Combo3", "Combo4"}) {
        auto* c_ = new QComboBox(w);
        c_->setObjectName(QLatin1String(c));
        c_->hide();
    }
    for (const char* o : {"Option1", "Option2"}) {
        auto* r = new QRadioButton(QStringLiteral("desain"), w);
        r->setObjectName(QLatin1String(o));
    }
    // The button names come from the same table the dispatcher uses, so a new table row gets its
    // button here without a change to this function.
    const QStringList tombol = reports::tombolJendela(nama);
    for (const QString& t : tombol) {
        auto* b = new QPushButton(QStringLiteral("OK"), w);
        b->setObjectName(t);
        // The buttons share one rectangle, which works because a dispatch leaves at most one of
        // them visible.
        b->setGeometry(10, 250, 80, 25);
        b->hide();
    }
    for (const char* p : {"Command1", "Command2", "Command4", "Command9", "Command13"}) {
        // A picker name can also be a report button of this window, as Command1 is in pilihurut. A
        // second widget with that name would make findChild ambiguous, so the report button is
        // kept.
        if (tombol.contains(QLatin1String(p)))
            continue;
        auto* b = new QPushButton(QStringLiteral("Pilih"), w);
        b->setObjectName(QLatin1String(p));
        b->hide();
    }
    return w;
}

// Walks the report table and registers a recorder for its print operations and a factory for its
// windows. Must run after the real registration so that these are the ones in force.
void daftarPengganti()
{
    QStringList jendela;
    for (const reports::EntriLaporan& e : reports::tabelLaporan()) {
        // Many codes share a window (a1, a14 and a17 all use Flaporan), so a name is collected
        // once.
        if (e.jenis == reports::Jenis::Jendela && !jendela.contains(e.jendela))
            jendela << e.jendela;
        // An entry can carry two operations: b5 prints one or the other depending on the answer to
        // its question. Empty names are skipped.
        for (const QString& op : {e.cetak, e.cetakLain})
            if (!op.isEmpty())
                reports_ui::daftarCetak(op, [op](Laporan&) { cetakan() << op; });
    }
    for (const QString& n : jendela)
        ui::daftarJendela(n, [n](const ui::KonteksJendela&) { return jendelaPengganti(n); });
}

// Holds the database and the main window for one test, with helpers that read the state a user
// would see: open windows, visible report buttons, grid texts and the selected code.
class JendelaLaporan : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Order matters: the real registrations come first and the substitutes second, so the
        // parameter windows opened are the substitutes while the report list itself stays real.
        daftarJendelaReports();
        daftarPengganti();
        cetakan().clear();
        // A result that tests true means the file did not open, hence the FALSE.
        ASSERT_FALSE(database::bukaFile(d.path()));
    }
    // Drops the clock that the a25 check fixes at 15 March 2025, so later tests don't inherit that
    // date.
    void TearDown() override { jam::setel({}); }

    // The main window with every right but the positions given as '0'.
    void masuk(const QList<int>& tanpa = {})
    {
        m = std::make_unique<MDIForm1>(d.db(), QStringLiteral("ADMIN"));
        m->sesi().userId = QStringLiteral("01");
        // One character per right, '1' meaning granted.
        m->sesi().hak = QString(59, QLatin1Char('1'));
        // Positions count from 1 while the string counts from 0: masuk({48}) clears hak[47].
        for (int p : tanpa)
            m->sesi().hak[p - 1] = QLatin1Char('0');
        // The rights are changed after the window was built, so they have to be applied again
        // before the menu is used.
        m->terapkanHak();
        m->show();
    }
    Laporan* buka()
    {
        // Keeps a window the test has already opened through masuk() with fewer rights; otherwise
        // opens one with full rights.
        if (!m)
            masuk();
        EXPECT_TRUE(m->item(QStringLiteral("m85"))->isEnabled());
        m->item(QStringLiteral("m85"))->trigger();
        // The window just opened is the active one. The cast gives null if it is of another type,
        // which is why callers assert the result.
        return qobject_cast<Laporan*>(m->mdiArea->activeSubWindow()->widget());
    }
    // Finds an open window by the object name, which equals the window name in the report table;
    // null when none is open.
    QWidget* terbuka(const QString& nama) const
    {
        for (QMdiSubWindow* s : m->mdiArea->subWindowList())
            if (s->widget() && s->widget()->objectName() == nama)
                return s->widget();
        return nullptr;
    }
    // Lists the report buttons a dispatch left showing. It expects a window whose object name is
    // in the table and which has all the buttons the table gives it.
    static QStringList tombolTampil(QWidget* w)
    {
        QStringList hasil;
        for (const QString& t : reports::tombolJendela(w->objectName()))
            if (w->findChild<QWidget*>(t)->isVisibleTo(w))
                hasil << t;
        return hasil;
    }
    template <class T>
    static T* anak(QWidget* w, const char* nama)
    {
        return w->findChild<T*>(QLatin1String(nama));
    }
    // Reads the model rather than the painted cells, so the hidden column 0 with the codes can be
    // read as well as column 1 with the titles.
    static QStringList isiGrid(const QTableView* g, int kolom = 1)
    {
        QStringList hasil;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            hasil << g->model()->index(r, kolom).data().toString();
        return hasil;
    }
    // Gives the code of the highlighted row, or an empty string when nothing is selected.
    static QString kodeTerpilih(const QTableView* g)
    {
        const auto baris = g->selectionModel()->selectedRows(0);
        return baris.isEmpty() ? QString() : baris.first().data().toString();
    }

    // Declared before the main window, so it is destroyed after it and the window never outlives
    // its database.
    uji::DatabaseUji d;
    std::unique_ptr<MDIForm1> m;
};

TEST_F(JendelaLaporan, TabMenampilkanKelompoknyaDanMemilihKodePertama)
{
    // "AAA" would come first by title but is stored last, which tells the two sort orders apart.
    // Removing group g leaves the Kas-Bank tab empty.
    d.jalankan(QStringLiteral("INSERT INTO laporan (kode, laporan, grup) VALUES ('b99', 'AAA Terakhir Disimpan', 'b');"
                              "DELETE FROM laporan WHERE grup = 'g'"));
    Laporan* w = buka();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Daftar Laporan"));
    QStringList tab;
    for (int t = 0; t < w->SSTab1->count(); ++t)
        tab << w->SSTab1->tabText(t);
    EXPECT_EQ(tab, (QStringList{"Buku besar", "Kas-Bank", "Pembelian", "Penjualan", "Hutang", "Piutang", "Persediaan"}));
    EXPECT_EQ(w->kode_laporan, QStringLiteral("a1"));
    EXPECT_EQ(kodeTerpilih(w->flexgrid[0]), QStringLiteral("a1"));
    EXPECT_EQ(w->flexgrid[0]->objectName(), QStringLiteral("flexgrid1"));
    EXPECT_TRUE(w->flexgrid[0]->isColumnHidden(0));
    EXPECT_EQ(w->flexgrid[0]->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("                                     JENIS LAPORAN"));

    // The group letter of each tab by index. The order is not alphabetical: tab 1 is group g and
    // tab 6 is group b.
    const char* grup = "agcdefb";
    for (int t = 0; t < 7; ++t) {
        w->SSTab1->setCurrentIndex(t);
        const QString g(QLatin1Char(grup[t]));
        // Group b is expected in stored order, the other groups by title.
        const QString urut = g == QLatin1String("b") ? QStringLiteral("rowid") : QStringLiteral("laporan");
        EXPECT_EQ(isiGrid(w->flexgrid[t]),
                  uji::kolom(d.db(), QStringLiteral("SELECT laporan FROM laporan WHERE grup = '%1' ORDER BY %2").arg(g, urut)))
            << "tab " << t;
    }
    // "Persediaan" in stored order: the row added last stands last; then tab 6 runs b1.
    EXPECT_EQ(isiGrid(w->flexgrid[6]).last(), QStringLiteral("AAA Terakhir Disimpan"));
    EXPECT_EQ(w->kode_laporan, QStringLiteral("b1"));
    EXPECT_EQ(kodeTerpilih(w->flexgrid[6]), QStringLiteral("b1"));
    // A group without rows shows its header alone.
    EXPECT_EQ(w->flexgrid[1]->model()->rowCount(), 0);
    EXPECT_FALSE(w->flexgrid[1]->horizontalHeader()->isHidden());

    // A click chooses a row; another tab discards it; a double click runs the row.
    w->SSTab1->setCurrentIndex(4);
    QTableView* g = w->flexgrid[4];
    const int r = isiGrid(g, 0).indexOf(QStringLiteral("e7"));
    // Aims at column 1, because the hidden column 0 has no area to click.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(r, 1)).center());
    EXPECT_EQ(w->kode_laporan, QStringLiteral("e7"));
    w->SSTab1->setCurrentIndex(5);
    EXPECT_EQ(w->kode_laporan, QStringLiteral("f1"));
    w->SSTab1->setCurrentIndex(4);
    // Returning to the tab has dropped the earlier choice of e7, so the double click must take the
    // row from its own index.
    emit g->doubleClicked(g->model()->index(r, 1));
    ASSERT_TRUE(terbuka(QStringLiteral("pilihurut")));
    EXPECT_EQ(tombolTampil(terbuka(QStringLiteral("pilihurut"))), QStringList{"Command1"});
}

// On every tab the report that runs is the row highlighted, reached by a click or by the arrow
// keys after it.
TEST_F(JendelaLaporan, TampilkanLaporanYangDisorotDenganPanah)
{
    Laporan* w = buka();
    ASSERT_TRUE(w);
    for (int t = 0; t < 7; ++t) {
        w->SSTab1->setCurrentIndex(t);
        QTableView* g = w->flexgrid[t];
        // The key sequence below goes as far as row 2, so a shorter grid can't be used.
        if (g->model()->rowCount() < 3)
            continue;
        SCOPED_TRACE(::testing::Message() << "tab " << t);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 1)).center());
        EXPECT_EQ(w->kode_laporan, g->model()->index(0, 0).data().toString());
        // Each pair is a key and the row it must lead to, starting from row 0: down to 1, down to
        // 2, back up to 1.
        for (const auto& [kunci, baris] : {std::pair{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}}) {
            QTest::keyClick(g, kunci);
            ASSERT_EQ(g->currentIndex().row(), baris);
            EXPECT_EQ(kodeTerpilih(g), g->model()->index(baris, 0).data().toString());
            EXPECT_EQ(w->kode_laporan, kodeTerpilih(g));
        }
    }
    // "Tampilkan" runs the highlighted row: a print of the receivables tab.
    w->SSTab1->setCurrentIndex(5);
    QTableView* g = w->flexgrid[5];
    const int r = isiGrid(g, 0).indexOf(QStringLiteral("f12"));
    // Must be above 0, since the test clicks the row before f12 and reaches f12 with the arrow
    // key.
    ASSERT_GT(r, 0);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(r - 1, 1)).center());
    QTest::keyClick(g, Qt::Key_Down);
    w->Command1->click();
    EXPECT_EQ(cetakan(), QStringList{"umur_piutang"});
}

TEST_F(JendelaLaporan, KelompokTanpaHakAbuAbuDanDitolak)
{
    // Position 48 governs the payables group, codes e, shown on tab 4.
    masuk({48});
    Laporan* w = buka();
    ui::PerekamPesan rekam;
    EXPECT_FALSE(w->flexgrid[4]->isEnabled());
    EXPECT_TRUE(w->flexgrid[3]->isEnabled());
    // Taken before the attempts, so that a refused report which still opened a window would show
    // as a higher count.
    const int jendela = int(m->mdiArea->subWindowList().size());

    w->SSTab1->setCurrentIndex(4);
    // A group without its right is still listed in full; just its grid is disabled.
    EXPECT_EQ(w->flexgrid[4]->model()->rowCount(), 11);
    w->Command1->click();
    // Calls the dispatcher directly, past the disabled grid, to show that the refusal is made
    // there too. With the button click above, that makes three messages.
    for (const char* kode : {"e11", "e7"})
        reports_ui::kirimLaporan(*w, QLatin1String(kode));
    ASSERT_EQ(rekam.semua().size(), 3);
    for (const ui::CatatanPesan& c : rekam.semua()) {
        EXPECT_EQ(c.teks, kTolak);
        EXPECT_EQ(c.judul, QStringLiteral("Peringatan"));
        EXPECT_EQ(c.ikon, ui::Ikon::Kritis);
    }
    EXPECT_EQ(cetakan(), QStringList());
    EXPECT_EQ(int(m->mdiArea->subWindowList().size()), jendela);

    // The other groups run.
    reports_ui::kirimLaporan(*w, QStringLiteral("f12"));
    EXPECT_EQ(cetakan(), QStringList{"umur_piutang"});
}

TEST_F(JendelaLaporan, TabelPengirimanSetiapKodeMenampilkanTombolnya)
{
    int semua = 0;
    int langsung = 0;
    QMap<QChar, int> perGrup;
    for (const reports::EntriLaporan& e : reports::tabelLaporan()) {
        ++semua;
        ++perGrup[e.kode.front()];
        // Adds 1 for an entry that opens no parameter window: 15 immediate prints plus b5, which
        // asks first, make 16 of the 108.
        langsung += e.jenis != reports::Jenis::Jendela;
    }
    EXPECT_EQ(semua, 108);
    EXPECT_EQ(langsung, 16);
    EXPECT_EQ(perGrup, (QMap<QChar, int>{{'a', 26}, {'b', 20}, {'c', 10}, {'d', 20}, {'e', 11}, {'f', 14}, {'g', 7}}));

    Laporan* w = buka();
    ui::PerekamPesan rekam;
    for (const reports::EntriLaporan& e : reports::tabelLaporan()) {
        if (e.jenis != reports::Jenis::Jendela)
            continue;
        reports_ui::kirimLaporan(*w, e.kode);
        QWidget* p = terbuka(e.jendela);
        ASSERT_TRUE(p) << e.kode.toStdString();
        // Windows stay open between codes, so this also proves that the button of the previous
        // report was hidden again.
        EXPECT_EQ(tombolTampil(p), e.tombol.isEmpty() ? QStringList() : QStringList{e.tombol}) << e.kode.toStdString();
    }
    // A few read straight from the dispatch table of the report list.
    const QList<QStringList> contoh{{"a1", "Flaporan", "Command3"}, {"a24", "Flaporan4", "cmd_NeracaHarian"},
                                    {"e7", "pilihurut", "Command1"}, {"f11", "FLaporan10", "Piutsales"},
                                    {"b8", "flaporan_ket", "Command4"}, {"g7", "Flaporan2", "bgcair"}};
    for (const QStringList& c : contoh) {
        reports_ui::kirimLaporan(*w, c[0]);
        EXPECT_EQ(tombolTampil(terbuka(c[1])), QStringList{c[2]}) << c[0].toStdString();
    }
    EXPECT_EQ(terbuka(QStringLiteral("Flaporan4"))->windowTitle(), QStringLiteral("Laporan Neraca Harian"));

    // The immediate prints, b5 by its question.
    cetakan().clear();
    for (const reports::EntriLaporan& e : reports::tabelLaporan())
        if (e.jenis == reports::Jenis::Cetak)
            reports_ui::kirimLaporan(*w, e.kode);
    EXPECT_EQ(cetakan().size(), 15);
    EXPECT_TRUE(cetakan().contains(QStringLiteral("umur_hutang")));
    cetakan().clear();
    rekam.bersihkan();
    // The answer has to be queued before the dispatch that asks. Yes leads to
    // persediaan_per_perkiraan, No to persediaan_konsinyasi.
    rekam.jawabBerikut(true);
    reports_ui::kirimLaporan(*w, QStringLiteral("b5"));
    rekam.jawabBerikut(false);
    reports_ui::kirimLaporan(*w, QStringLiteral("b5"));
    EXPECT_EQ(cetakan(), (QStringList{"persediaan_per_perkiraan", "persediaan_konsinyasi"}));
    ASSERT_EQ(rekam.semua().size(), 2);
    EXPECT_EQ(rekam.semua().first().teks,
              QStringLiteral("Apakah Anda ingin menampilkan barang berdasarkan kelompok akun perkiraan "
                             "(Yes = Perkiraan) / (No = Konsinyasi) ?"));
    EXPECT_EQ(rekam.semua().first().judul, QStringLiteral("Konfirmasi"));
    EXPECT_TRUE(rekam.semua().first().pertanyaan);

    // An unknown code does nothing and shows greyed in its grid.
    d.jalankan(QStringLiteral("INSERT INTO laporan (kode, laporan, grup) VALUES ('a99', 'Belum Ada', 'a')"));
    // A grid is read again when its tab is shown, so leaving tab 0 and coming back brings in the
    // row just added.
    w->SSTab1->setCurrentIndex(1);
    w->SSTab1->setCurrentIndex(0);
    const int jendela = int(m->mdiArea->subWindowList().size());
    cetakan().clear();
    rekam.bersihkan();
    reports_ui::kirimLaporan(*w, QStringLiteral("a99"));
    // Codes are matched by case: "A1" is unknown although "a1" exists.
    reports_ui::kirimLaporan(*w, QStringLiteral("A1"));
    EXPECT_EQ(rekam.semua().size(), 0);
    EXPECT_EQ(cetakan(), QStringList());
    EXPECT_EQ(int(m->mdiArea->subWindowList().size()), jendela);
    const int r = isiGrid(w->flexgrid[0], 0).indexOf(QStringLiteral("a99"));
    EXPECT_EQ(w->flexgrid[0]->model()->index(r, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
    // A known code carries no colour of its own, so the grey marks just the codes the dispatcher
    // can't run.
    EXPECT_FALSE(w->flexgrid[0]->model()->index(0, 1).data(Qt::ForegroundRole).isValid());
}

TEST_F(JendelaLaporan, JendelaTerbukaDipulihkanSebelumPengirimanBerikut)
{
    Laporan* w = buka();
    // a17 hides Frame2 and moves Frame3 from 300 to 104. a14 then reuses the same window, so both
    // changes must be undone before its own layout applies.
    reports_ui::kirimLaporan(*w, QStringLiteral("a17"));
    QWidget* f = terbuka(QStringLiteral("Flaporan"));
    ASSERT_TRUE(f);
    EXPECT_FALSE(anak<QGroupBox>(f, "Frame2")->isVisibleTo(f));
    EXPECT_EQ(anak<QGroupBox>(f, "Frame3")->x(), 104);
    reports_ui::kirimLaporan(*w, QStringLiteral("a14"));
    EXPECT_EQ(terbuka(QStringLiteral("Flaporan")), f);
    EXPECT_TRUE(anak<QGroupBox>(f, "Frame2")->isVisibleTo(f));
    EXPECT_EQ(anak<QGroupBox>(f, "Frame3")->x(), 300);
    EXPECT_EQ(tombolTampil(f), QStringList{"Command6"});

    // The date-range window: the partner fields and width, then a plain report puts them back.
    QWidget* f2 = nullptr;
    reports_ui::kirimLaporan(*w, QStringLiteral("d19"));
    f2 = terbuka(QStringLiteral("Flaporan2"));
    ASSERT_TRUE(f2);
    // d19 narrows the window from its 600 to 440; d18 must bring back the full width as well as
    // hide the name field and its picker.
    EXPECT_EQ(f2->width(), 440);
    EXPECT_EQ(anak<QLabel>(f2, "Label5")->text(), QStringLiteral("Salesman"));
    EXPECT_TRUE(anak<QLineEdit>(f2, "txtnama")->isVisibleTo(f2));
    EXPECT_TRUE(anak<QPushButton>(f2, "Command13")->isVisibleTo(f2));
    reports_ui::kirimLaporan(*w, QStringLiteral("d18"));
    QLineEdit* txtkode = anak<QLineEdit>(f2, "txtkode");
    EXPECT_EQ(anak<QLabel>(f2, "Label5")->text(), QStringLiteral("Reward Rp."));
    EXPECT_EQ(txtkode->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(txtkode->isReadOnly());
    EXPECT_TRUE(txtkode->alignment() & Qt::AlignRight);
    EXPECT_FALSE(anak<QLineEdit>(f2, "txtnama")->isVisibleTo(f2));
    EXPECT_FALSE(anak<QPushButton>(f2, "Command13")->isVisibleTo(f2));
    EXPECT_EQ(f2->width(), 600);
    // g1 uses no partner field, so everything d19 and d18 changed has to be back in its design
    // state: caption, read-only flag and visibility.
    reports_ui::kirimLaporan(*w, QStringLiteral("g1"));
    EXPECT_EQ(anak<QLabel>(f2, "Label5")->text(), QStringLiteral("desain"));
    EXPECT_TRUE(txtkode->isReadOnly());
    EXPECT_FALSE(txtkode->isVisibleTo(f2));
    EXPECT_EQ(tombolTampil(f2), QStringList{"cmdkmasuk"});

    // a25: the first day of this month.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    jam::setel(QDateTime(QDate(2025, 3, 15), QTime(9, 0)));
    reports_ui::kirimLaporan(*w, QStringLiteral("a25"));
    EXPECT_EQ(anak<QLineEdit>(f2, "Text1")->text(), QStringLiteral("01-Mar-25"));
    // TearDown doesn't reset the locale, so the test puts it back itself. English was needed for
    // the month name in "01-Mar-25".
    QLocale::setDefault(QLocale::c());
}

TEST_F(JendelaLaporan, DaftarKosongDikatakanDanIsiTidakBerganda)
{
    // The one assembling group left has Status 't' and must not be offered, so b21 still counts as
    // having an empty list.
    d.jalankan(QStringLiteral("DELETE FROM salesman; DELETE FROM bank; DELETE FROM gassembling;"
                              "INSERT INTO gassembling (nama, Status) VALUES ('Lama', 't')"));
    Laporan* w = buka();
    // The user list is read when d13 runs, so emptying the table after the main window is open is
    // enough.
    d.jalankan(QStringLiteral("DELETE FROM user1"));
    ui::PerekamPesan rekam;
    // Each case holds the report code, the list it fills, the button it shows and the message for
    // an empty list.
    const QList<QStringList> kasus{{"d8", "Combo1", "psales2", " Belum ada data salesman !"},
                                   {"d13", "Combo3", "Command5", " Belum ada data User !"},
                                   {"g3", "Combo2", "bmasuk", " Belum ada data bank !"},
                                   {"b21", "Combo4", "cmdAssOpt", " Belum ada data grup assembling !"}};
    for (const QStringList& k : kasus) {
        rekam.bersihkan();
        reports_ui::kirimLaporan(*w, k[0]);
        QWidget* f2 = terbuka(QStringLiteral("Flaporan2"));
        ASSERT_TRUE(f2);
        ASSERT_EQ(rekam.semua().size(), 1) << k[0].toStdString();
        EXPECT_EQ(rekam.terakhir(), k[3]);
        EXPECT_EQ(rekam.semua().first().judul, QStringLiteral("Pesan"));
        EXPECT_EQ(f2->findChild<QComboBox*>(k[1])->count(), 0);
        // b21 is exempt: its list need not be visible when it is empty.
        EXPECT_TRUE(f2->findChild<QComboBox*>(k[1])->isVisibleTo(f2) || k[0] == QLatin1String("b21"));
        // An empty list brings a message but doesn't stop the dispatch: the report's button still
        // shows.
        EXPECT_EQ(tombolTampil(f2), QStringList{k[2]});
    }

    // Filled twice on the open window: each name once, the first chosen.
    d.jalankan(QStringLiteral("INSERT INTO salesman (kodes, namas) VALUES ('S2', 'Susi'), ('S1', 'Bayu');"
                              "INSERT INTO gassembling (nama, Status) VALUES ('Roti', 'a'), ('Kue', 'a')"));
    rekam.bersihkan();
    // Repeated dispatches reuse the window, so a list that was not cleared before filling would
    // hold 4 names instead of 2.
    for (int i = 0; i < 2; ++i) {
        reports_ui::kirimLaporan(*w, QStringLiteral("f11a"));
        reports_ui::kirimLaporan(*w, QStringLiteral("d8"));
    }
    QComboBox* sales = terbuka(QStringLiteral("Flaporan2"))->findChild<QComboBox*>(QStringLiteral("Combo1"));
    EXPECT_EQ(sales->count(), 2);
    // Susi was inserted first but has the higher code and the later name, so the list follows
    // neither code nor name order.
    EXPECT_EQ(sales->currentText(), QStringLiteral("Susi"));
    reports_ui::kirimLaporan(*w, QStringLiteral("b21"));
    reports_ui::kirimLaporan(*w, QStringLiteral("b21"));
    QComboBox* grup = terbuka(QStringLiteral("Flaporan2"))->findChild<QComboBox*>(QStringLiteral("Combo4"));
    EXPECT_EQ(grup->count(), 2);
    // Roti was inserted before Kue, so unlike the salesmen this list does not follow stored order.
    // "Lama" with Status 't' stays out, which keeps the count at 2.
    EXPECT_EQ(grup->itemText(0), QStringLiteral("Kue"));
    EXPECT_EQ(rekam.semua().size(), 0);
}

}  // namespace

// "Daftar Laporan" opens in the main window at the size it asks for, its list heading whole.
TEST_F(JendelaLaporan, TerbukaUtuhDiJendelaUtama)
{
    Laporan* w = buka();
    ASSERT_TRUE(w);
    // Lets pending layout and resize events run, since the sizes measured below are not final
    // before that.
    QApplication::processEvents();
    EXPECT_GE(w->width(), 520);
    EXPECT_GE(w->height(), 460);
    const QTableView* g = w->flexgrid[0];
    // The heading's wanted width must fit the visible area, or its text would be cut.
    EXPECT_LE(g->horizontalHeader()->sectionSizeHint(1), g->viewport()->width());
    // Integer division counts whole rows only: at least 8 must fit without scrolling.
    EXPECT_GE(g->viewport()->height() / g->rowHeight(0), 8);
}
