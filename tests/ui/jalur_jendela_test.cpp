// Every window the main menu opens, walked as a bookkeeper at the keyboard walks it: Enter from
// the first box, what the amounts show, and whether the columns and boxes hold what is stored.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "app/daftar_semua.h"
#include "core/berkas_database.h"
#include "core/database.h"
#include "core/galat.h"
#include "core/sql.h"
#include "core/lokasi.h"
#include "shell/windows/MDIForm1.h"
#include "shell/windows/Menu.h"
#include "ledger/windows/IsiPerkiraan.h"
#include "ui/daftar_berkas.h"
#include "shell/windows/database.h"
#include "shell/windows/databasebaru.h"
#include "shell/windows/frmuser.h"
#include "tests/support/database_uji.h"
#include "tests/support/gaya_uji.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/tanya_tutup.h"

using namespace selvantar;

namespace {

QString namaKendali(const QWidget* w)
{
    QString n = w->objectName();
    if (n.isEmpty())
        n = QString::fromLatin1(w->metaObject()->className());
    if (auto* e = qobject_cast<const QLineEdit*>(w); e && e->isReadOnly())
        n += QStringLiteral("(baca)");
    return n;
}

// Where a window stands outside the room it has (a window of the program's area outside the area,
// any other outside its screen's available area), or nothing when it lies wholly inside.
QString diLuarRuang(const QWidget* w)
{
    QRect ruang, letak;
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(w)) {
        ruang = sub->mdiArea()->viewport()->rect();
        letak = sub->geometry();
    } else {
        ruang = w->screen()->availableGeometry();
        letak = w->frameGeometry();
    }
    if (ruang.contains(letak))
        return {};
    const auto teks = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("%1 di %2, di luar %3").arg(w->windowTitle(), teks(letak), teks(ruang));
}

bool tombolSimpan(const QWidget* w)
{
    auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b)
        return false;
    const QString teks = b->text().remove(QLatin1Char('&')).trimmed();
    return teks.compare(QLatin1String("Simpan"), Qt::CaseInsensitive) == 0
        || b->objectName().contains(QLatin1String("simpan"), Qt::CaseInsensitive);
}

struct Jalan {
    QStringList langkah;
    bool sampaiSimpan = false;
    QStringList bacaSaja;
    QStringList diLuar;  // pickers and windows Enter opened that stand outside the screen
};

// Enter from the box that has the focus, step by step, until the save button, a loop or a stop.
Jalan jalanEnter(QWidget* jendela)
{
    Jalan j;
    QSet<QWidget*> dilalui;
    QPointer<QWidget> hidup(jendela);
    for (int i = 0; i < 120 && hidup; ++i) {
        QWidget* f = QApplication::focusWidget();
        if (!f || (f != jendela && !jendela->isAncestorOf(f))) {
            j.langkah << QStringLiteral("[keluar jendela: %1]").arg(f ? f->window()->windowTitle() : QString());
            break;
        }
        j.langkah << namaKendali(f);
        if (auto* e = qobject_cast<QLineEdit*>(f); e && e->isReadOnly())
            j.bacaSaja << namaKendali(f);
        if (tombolSimpan(f)) {
            j.sampaiSimpan = true;
            break;
        }
        if (dilalui.contains(f)) {
            j.langkah << QStringLiteral("[putar]");
            break;
        }
        dilalui.insert(f);
        if (auto* b = qobject_cast<QAbstractButton*>(f); b && !qobject_cast<QAbstractButton*>(f)->isCheckable()
                                                            && b->text() != QLatin1String("...")) {
            j.langkah << QStringLiteral("[tombol]");
            break;
        }
        QTest::keyClick(f, Qt::Key_Return);
        QApplication::processEvents();
        // A picker or a window opened by Enter: closed, and the walk goes on by Tab.
        if (QWidget* fokus = QApplication::focusWidget(); fokus && hidup && fokus->window() != jendela->window()) {
            j.langkah << QStringLiteral("[buka: %1]").arg(fokus->window()->windowTitle());
            if (const QString luar = diLuarRuang(fokus->window()); !luar.isEmpty())
                j.diLuar << luar;
            fokus->window()->close();
            QApplication::processEvents();
            QApplication::setActiveWindow(jendela->window());
            if (hidup && f)
                f->setFocus();
            if (!QApplication::focusWidget())
                break;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
        }
    }
    return j;
}

int lebarIsi(const QLineEdit* e)
{
    QStyleOptionFrame opsi;
    opsi.initFrom(e);
    opsi.rect = e->rect();
    opsi.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opsi, e) : 0;
    const QRect isi = e->style()->subElementRect(QStyle::SE_LineEditContents, &opsi, e);
    return isi.width() - e->textMargins().left() - e->textMargins().right() - 4;
}

QStringList terpotong(QWidget* jendela)
{
    QStringList hasil;
    for (QLineEdit* e : jendela->findChildren<QLineEdit*>()) {
        // Editors over a grid's cells, and boxes kept out of view (no size), are not read.
        QWidget* luar = qobject_cast<QAbstractSpinBox*>(e->parentWidget()) ? e->parentWidget() : e;
        if (!e->isVisibleTo(jendela) || e->text().isEmpty() || luar->width() < 4 ||
            qobject_cast<QAbstractItemView*>(e->parentWidget()))
            continue;
        if (e->fontMetrics().horizontalAdvance(e->text()) > lebarIsi(e))
            hasil << QStringLiteral("%1 \"%2\"").arg(namaKendali(e), e->text());
    }
    for (QTableView* t : jendela->findChildren<QTableView*>()) {
        if (!t->isVisibleTo(jendela) || !t->model())
            continue;
        const QAbstractItemModel* m = t->model();
        for (int k = 0; k < m->columnCount(); ++k) {
            if (t->isColumnHidden(k) || t->columnWidth(k) < 4)
                continue;
            const int baris = std::min(m->rowCount(), 300);
            for (int b = 0; b < baris; ++b) {
                const QString teks = m->index(b, k).data().toString();
                if (t->fontMetrics().horizontalAdvance(teks) + 8 > t->columnWidth(k)) {
                    hasil << QStringLiteral("%1 kolom %2 \"%3\"")
                                 .arg(namaKendali(t), m->headerData(k, Qt::Horizontal).toString(), teks);
                    break;
                }
            }
        }
    }
    return hasil;
}

QStringList nolPolos(QWidget* jendela)
{
    QStringList hasil;
    for (QLineEdit* e : jendela->findChildren<QLineEdit*>()) {
        if (!e->isVisibleTo(jendela) || !(e->alignment() & Qt::AlignRight))
            continue;
        if (e->text() == QLatin1String("0") || (e->isReadOnly() && e->text().isEmpty()))
            hasil << QStringLiteral("%1 \"%2\"").arg(namaKendali(e), e->text());
    }
    return hasil;
}

// Windows whose save the Enter walk from their first box cannot reach, each with why. A document
// whose save needs lines typed into its grid (or open items chosen) is walked in its own tests:
// from the header to the first line and from the payment to "Simpan".
const QHash<QString, QString> simpanLewatJalanLain = {
    {"Isijurnal", "journal lines typed in the grid, then \"/\"; tests/ledger GarisMiringSetelahBarisLaluEnterMenyimpan"},
    {"Tpenjualan", "document lines; tests/sales EnterDariKepala..., EnterDariBayarSampaiSimpan"},
    {"TPembelian", "document lines; tests/purchases BeliLangsungSepertiHalamanOrder"},
    {"Tkas", "cash and bank lines typed in the grid"},
    {"Costing", "stock lines typed in the grid, then \"/\"; tests/stock GarisMiringSetelahBarisLaluEnterMenyimpan"},
    {"Produksi", "materials listed by \"Proses\" first"},
    {"bpiutang", "open items of the customer picked first"},
    {"bhutang", "open items of the supplier picked first"},
    {"valid", "the reconciliation's list shown by its button first"},
    {"JRetail", "the cashier's day chosen from its list first"},
    {"postingppnkeluaran", "the invoices listed and ticked first"},
    {"JendelaDatabase", "a file chosen in the folder list; the name box takes Enter to look it up"},
    {"Hubung", "accounts chosen row by row in its grid"},
    {"Userlist", "a user chosen in the list first, then the rights ticked"},
    {"UserList2", "a user chosen in the list first, then the rights ticked"},
};

// A window shown as it opens from the menu, then walked; what it shows is read before the walk.
struct Temuan {
    QString jendela;
    QStringList jalan;
    bool sampaiSimpan = false;
    bool adaSimpan = false;
    QStringList bacaSaja, nol, potong, diLuar;
};

Temuan periksaJendela(QWidget* w)
{
    Temuan t;
    t.jendela = QString::fromLatin1(w->metaObject()->className()).section(QLatin1String("::"), -1);
    t.potong = terpotong(w);
    t.nol = nolPolos(w);
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        t.adaSimpan = t.adaSimpan || (tombolSimpan(b) && b->isVisibleTo(w) && b->isEnabled());
    const Jalan j = jalanEnter(w);
    t.jalan = j.langkah;
    t.sampaiSimpan = j.sampaiSimpan;
    t.bacaSaja = j.bacaSaja;
    t.diLuar = j.diLuar;
    // The window itself, also after whatever the walk made it grow.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        if (const QString luar = diLuarRuang(sub); !luar.isEmpty())
            t.diLuar << luar;
    return t;
}

// A menu item that opens a window: not a sub-menu, enabled, and none of the items that leave the
// program, start another program or only say something.
bool membukaJendela(const QAction* a)
{
    static const QSet<QString> bukanJendela = {"mkel", "mcal", "rol", "m87a", "mnRs", "mrst", "m87"};
    return !a->objectName().isEmpty() && !a->menu() && a->isEnabled() && !bukanJendela.contains(a->objectName());
}

}  // namespace

// Every window the menu opens, at 1366x768 on the sample company with long names: Enter from
// its first box never stops in a box that takes no typing and reaches "Simpan" where there is
// one; every amount shows in the number style ("0,00", never "0" or nothing); every box and
// column shows its stored value whole; the window, and every picker Enter opens, lies wholly
// within the program's area or the screen.
TEST(JalurJendela, SetiapJendelaMenu)
{
    uji::GayaUji gaya(angka::GayaAngka::Indonesia);
    uji::DatabaseUji d(uji::DatabaseUji::Isi::Sample);
    uji::KoneksiProgram program(d.path());
    ASSERT_TRUE(program.terbuka());
    // Names as long as a shop's real ones, where the sample's are short.
    d.jalankan(QStringLiteral(
        "UPDATE perusahaan SET nama = 'TOKO BANGUNAN SENTOSA ABADI JAYA';"
        "UPDATE coa SET deskripsi = 'Biaya Listrik, Air dan Telepon Kantor' WHERE perkiraan = "
        "(SELECT MAX(perkiraan) FROM coa WHERE perkiraan LIKE '06.%');"
        "UPDATE pelanggan SET nama = 'BAPAK HENDRA WIJAYAKUSUMA SENTOSA' WHERE kode = (SELECT MIN(kode) FROM pelanggan);"
        "UPDATE pemasok SET nama = 'PT SEMEN PORTLAND INDONESIA TBK' WHERE kode = (SELECT MIN(kode) FROM pemasok)"));
    daftarSemuaJendela();
    ui::PerekamPesan perekam;
    MDIForm1 utama(database::koneksi(), QStringLiteral("ADMIN"));
    utama.setWindowState(Qt::WindowNoState);
    utama.resize(1366, 768);
    utama.show();
    QApplication::setActiveWindow(&utama);
    QApplication::processEvents();

    int diperiksa = 0;
    for (QAction* a : utama.findChildren<QAction*>()) {
        if (!membukaJendela(a))
            continue;
        const auto sebelum = utama.mdiArea->subWindowList();
        a->trigger();
        QApplication::setActiveWindow(&utama);
        QApplication::processEvents();
        QMdiSubWindow* sub = utama.mdiArea->activeSubWindow();
        if (!sub || sebelum.contains(sub))
            continue;  // an item that says why it opens nothing here ("Belum ada konfirmasi harga !")
        QPointer<QMdiSubWindow> hidup(sub);
        const Temuan t = periksaJendela(sub->widget());
        ++diperiksa;
        SCOPED_TRACE(QStringLiteral("%1 (%2): %3").arg(a->objectName(), t.jendela, t.jalan.join(QLatin1String(" > ")))
                         .toStdString());
        EXPECT_TRUE(t.bacaSaja.isEmpty()) << t.bacaSaja.join(QLatin1String(", ")).toStdString();
        EXPECT_TRUE(t.nol.isEmpty()) << t.nol.join(QLatin1String(", ")).toStdString();
        EXPECT_TRUE(t.potong.isEmpty()) << t.potong.join(QLatin1String(", ")).toStdString();
        EXPECT_TRUE(t.diLuar.isEmpty()) << t.diLuar.join(QLatin1String(", ")).toStdString();
        if (t.adaSimpan && !simpanLewatJalanLain.contains(t.jendela))
            EXPECT_TRUE(t.sampaiSimpan);
        perekam.bersihkan();
        if (hidup) {
            hidup->setAttribute(Qt::WA_DeleteOnClose);
            perekam.jawabBerikut(true);
            hidup->close();
            delete hidup.data();
        }
        for (QWidget* lain : QApplication::topLevelWidgets())
            if (lain != &utama && lain->isVisible())
                lain->close();
        QApplication::processEvents();
    }
    EXPECT_GT(diperiksa, 50);
}

// ---- commands that clear or replace what a window holds ---------------------------------------

namespace {

void enter(QWidget* w)
{
    QTest::keyClick(w, Qt::Key_Return);
    QApplication::processEvents();
}

std::string teks(const QStringList& daftar) { return daftar.join(QLatin1String("\n")).toStdString(); }

// What typing changes in a window: every box shown and every cell of its line grids.
QStringList isianTampil(QWidget* w)
{
    QStringList hasil;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (e->isVisibleTo(w))
            hasil << e->objectName() + QLatin1Char('=') + e->text();
    for (QTableWidget* t : w->findChildren<QTableWidget*>()) {
        if (!t->isVisibleTo(w))
            continue;
        for (int b = 0; b < t->rowCount(); ++b)
            for (int k = 0; k < t->columnCount(); ++k)
                // The line numbers of the first column stay whatever is typed.
                if (const QTableWidgetItem* i = t->item(b, k);
                    i && !i->text().isEmpty() && !(k == 0 && i->text() == QString::number(b + 1)))
                    hasil << QStringLiteral("%1[%2,%3]=%4").arg(t->objectName()).arg(b).arg(k).arg(i->text());
    }
    return hasil;
}

// The "Transaksi Baru" of the page shown.
QPushButton* tombolBaru(QWidget* w)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Transaksi Baru") && b->isVisibleTo(w) && b->isEnabled())
            return b;
    return nullptr;
}

bool adaTombolBaru(QWidget* w)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Transaksi Baru"))
            return true;
    return false;
}

template <typename T = QLineEdit>
T* kendali(QWidget* w, const char* nama)
{
    T* k = w->findChild<T*>(QString::fromLatin1(nama));
    EXPECT_TRUE(k) << nama;
    return k;
}

// A box typed into as a user types, then Enter.
void ketik(QWidget* w, const char* nama, const QString& teks)
{
    QLineEdit* k = kendali(w, nama);
    if (!k)
        return;
    k->setFocus();
    k->selectAll();
    QTest::keyClicks(k, teks);
    enter(k);
}

// A line box floats over a document grid's current row.
bool kotakBaris(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) && w->parentWidget() &&
           qobject_cast<const QAbstractItemView*>(w->parentWidget()->parentWidget());
}

bool kosongAtauNol(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    return t.isEmpty() || t == QLatin1String("0") || t == QLatin1String("0,00") || t == QLatin1String("0.00");
}

// A line typed as a bookkeeper types it: the code and Enter, then Enter through the line's boxes,
// "2" typed into the first of them still empty (the quantity or the amount), until the line is
// taken and the code box has the focus again.
void ketikBaris(QWidget* w, const char* kode, const QString& teks)
{
    ketik(w, kode, teks);
    bool diisi = false;
    for (int i = 0; i < 8; ++i) {
        auto* f = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!f || !kotakBaris(f) || f->objectName() == QLatin1String(kode))
            break;
        if (!diisi && kosongAtauNol(f)) {
            f->selectAll();
            QTest::keyClicks(f, QStringLiteral("2"));
            diisi = true;
        }
        enter(f);
    }
}

// Boxes typed into in turn, each left by Enter.
void ketikKotak(QWidget* w, const QList<std::pair<const char*, QString>>& kotak)
{
    for (const auto& [nama, teks] : kotak)
        ketik(w, nama, teks);
}

// How to type unsaved work into each page that has a "Transaksi Baru" ("window/page").
const QHash<QString, std::function<void(QWidget*)>>& ketikIsian()
{
    static const QHash<QString, std::function<void(QWidget*)>> isian = {
        {"Isijurnal/0", [](QWidget* w) { ketikBaris(w, "tkode", "01.111"); }},
        {"Tkas/0", [](QWidget* w) { ketikBaris(w, "tkode", "06.112"); }},
        {"Tkas/1", [](QWidget* w) { ketikBaris(w, "tkodeb", "06.112"); }},
        {"Tpenjualan/0", [](QWidget* w) { ketikBaris(w, "tkode", "B001"); }},
        {"Tpenjualan/1", [](QWidget* w) { ketikBaris(w, "tkode1", "B001"); }},
        {"Tpenjualan/2", [](QWidget* w) { ketikBaris(w, "tkodeR", "B001"); }},
        {"TPembelian/0", [](QWidget* w) { ketikBaris(w, "tkode", "B001"); }},
        {"TPembelian/1", [](QWidget* w) { ketikBaris(w, "tkode0", "B001"); }},
        {"TPembelian/2", [](QWidget* w) { ketikBaris(w, "tkode1", "B001"); }},
        {"Costing/0", [](QWidget* w) { ketikBaris(w, "tkode", "B001"); }},
        {"Mutasi/0", [](QWidget* w) { ketikBaris(w, "tkode", "B001"); }},
        {"Produksi/0",
         [](QWidget* w) {
             // The item made, as its picker fills it.
             kendali(w, "Text3")->setText(QStringLiteral("B002"));
             ketikBaris(w, "tkode", "B001");
         }},
        // A receipt or payment: the partner, then an amount against an open item; or an open
        // item entered by hand.
        {"bpiutang/0", [](QWidget* w) { ketikKotak(w, {{"txtkodep", "C001"}, {"txtjumlahp", "100000"}}); }},
        {"bpiutang/1", [](QWidget* w) { ketikKotak(w, {{"txtkode", "C001"}, {"bayar", "100000"}}); }},
        {"bhutang/0", [](QWidget* w) { ketikKotak(w, {{"txtkodeh", "S001"}, {"txtjumlahh", "100000"}}); }},
        {"bhutang/1", [](QWidget* w) { ketikKotak(w, {{"txtkode", "S001"}, {"bayar", "100000"}}); }},
    };
    return isian;
}

// Commands of a page that replace what it holds besides "Transaksi Baru" and another page.
const QHash<QString, std::function<void(QWidget*)>>& gantiLain()
{
    static const QHash<QString, std::function<void(QWidget*)>> ganti = {
        // Another partner's code typed over the one whose open items hold the amounts.
        {"bpiutang/1", [](QWidget* w) { ketik(w, "txtkode", QStringLiteral("C002")); }},
        {"bhutang/1", [](QWidget* w) { ketik(w, "txtkode", QStringLiteral("S002")); }},
    };
    return ganti;
}

// Pickers and lists a typed code opened stand beside the window: closed, the window active again.
void tutupYangTerbuka(QWidget* utama)
{
    for (QWidget* lain : QApplication::topLevelWidgets())
        if (lain != utama && lain->isVisible() && !qobject_cast<QMdiSubWindow*>(lain))
            lain->close();
    QApplication::processEvents();
    QApplication::setActiveWindow(utama);
}

QString namaKelas(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()).section(QLatin1String("::"), -1);
}

// The main window on the sample company, at a laptop's size.
struct ProgramUji {
    uji::GayaUji gaya{angka::GayaAngka::Indonesia};
    uji::DatabaseUji d{uji::DatabaseUji::Isi::Sample};
    uji::KoneksiProgram program{d.path()};
    ui::PerekamPesan perekam;
    std::unique_ptr<MDIForm1> utama;

    ProgramUji()
    {
        daftarSemuaJendela();
        utama = std::make_unique<MDIForm1>(database::koneksi(), QStringLiteral("ADMIN"));
        utama->sesi().userId = QStringLiteral("01");
        utama->setWindowState(Qt::WindowNoState);
        utama->resize(1366, 768);
        utama->show();
        QApplication::setActiveWindow(utama.get());
        QApplication::processEvents();
    }

    // The window a menu item opened (shown in the area), or null.
    QWidget* buka(QAction* a)
    {
        const auto sebelum = utama->mdiArea->subWindowList();
        a->trigger();
        QApplication::setActiveWindow(utama.get());
        QApplication::processEvents();
        QMdiSubWindow* sub = utama->mdiArea->activeSubWindow();
        return sub && !sebelum.contains(sub) ? sub->widget() : nullptr;
    }
};

}  // namespace

// A colleague's program holds the company file past the wait (a restore of a large file does)
// while the user opens windows: from the launcher, from the menu, and from a list already open.
// Each opening says the file is busy and opens nothing, and the program goes on; once the file is
// free the same click opens the window.
TEST(JalurJendela, FileDitahanRekanTidakMengakhiriProgram)
{
    uji::DatabaseUji d{uji::DatabaseUji::Isi::Sample};
    uji::KoneksiProgram program{d.path()};
    ui::PerekamPesan perekam;
    daftarSemuaJendela();
    // Logged in: from now on the rights are read from the file at every opening.
    frmuser masuk(database::koneksi());
    masuk.txtuser->setText(QStringLiteral("ADMIN"));
    masuk.txtpassword->setText(QStringLiteral("admin123"));
    masuk.Command1->click();
    const std::unique_ptr<MDIForm1> dibuka(masuk.utama());
    ASSERT_TRUE(dibuka);
    MDIForm1& utama = *dibuka;
    ASSERT_EQ(perekam.teks(), QStringList());
    // The program's wait for a busy file, short here.
    sql::jalankan(database::koneksi(), QStringLiteral("PRAGMA busy_timeout = 20"));
    QSqlDatabase rekan = d.sambungan(QStringLiteral("rekan"), 0);
    const auto tahan = [&] { sql::jalankan(rekan, QStringLiteral("BEGIN EXCLUSIVE")); };
    const auto lepas = [&] { sql::jalankan(rekan, QStringLiteral("ROLLBACK")); };
    const QString sibuk = FileDipakai().pesan();
    const auto jendela = [&] {
        QStringList nama;
        for (QMdiSubWindow* sub : utama.mdiArea->subWindowList())
            nama << sub->widget()->objectName();
        return nama;
    };

    const struct {
        const char* jalan;
        const char* jendela;
        std::function<void()> klik;
    } kasus[] = {
        {"peluncur", "Hjurnal",
         [&] { QTest::mouseClick(utama.launcher->findChild<QWidget*>(QStringLiteral("Label5")), Qt::LeftButton); }},
        {"menu", "Dpelanggan", [&] { utama.item(QStringLiteral("m23"))->trigger(); }},
        {"daftar", "Isijurnal",
         [&] { utama.findChild<QWidget*>(QStringLiteral("Hjurnal"))->findChild<QPushButton*>(QStringLiteral("Command1"))->click(); }},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.jalan);
        const QString nama = QString::fromLatin1(k.jendela);
        perekam.bersihkan();
        tahan();
        k.klik();
        QApplication::processEvents();
        lepas();
        EXPECT_FALSE(jendela().contains(nama));
        ASSERT_EQ(perekam.semua().size(), 1) << qPrintable(perekam.teks().join(QLatin1Char('|')));
        EXPECT_EQ(perekam.terakhir(), sibuk);
        EXPECT_EQ(perekam.semua().first().ikon, ui::Ikon::Kritis);

        perekam.bersihkan();
        k.klik();
        QApplication::processEvents();
        EXPECT_TRUE(jendela().contains(nama)) << qPrintable(jendela().join(QLatin1Char(',')));
        EXPECT_FALSE(perekam.teks().contains(sibuk));
    }
}

// Every window the menu opens that holds a document: on each of its pages, work typed and then
// "Transaksi Baru", or another page chosen in "Jenis Transaksi", asks what closing asks; "Tidak"
// keeps every box and line as typed, "Ya" starts afresh (and asks nothing more).
TEST(JalurJendela, PerintahBaruMenanyaDulu)
{
    ProgramUji p;
    // An open receivable and payable for the receipt and the payment.
    p.d.jalankan(QStringLiteral(
        "INSERT INTO piutang (nomor, tanggal, kode_pelanggan, nama_pelanggan, keterangan, no_ref, debet, sisa, angs, "
        "angs_ke, status) VALUES ('PN1226010001', '2026-12-01', 'C001', 'Toko Sinar Jaya', 'Jual', 'REF-1', 500000, "
        "500000, 1, 1, 'b');"
        "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, keterangan, no_ref, kredit, debet, sisa, "
        "status) VALUES ('PH1226010001', '2026-12-01', 'S001', 'PT Sumber Pangan Sejahtera', 'Beli', 'PB-1', 500000, "
        "0, 500000, 'b')"));
    // The transfer to the display shelf needs the cashier add-on.
    p.utama->aturKasir(true);
    ui::PerekamPesan& perekam = p.perekam;
    int diuji = 0;
    for (QAction* a : p.utama->findChildren<QAction*>()) {
        if (!membukaJendela(a))
            continue;
        QWidget* w = p.buka(a);
        if (!w)
            continue;
        QPointer<QWidget> hidup(w);
        if (adaTombolBaru(w)) {
            // "Jenis Transaksi": the pages' list at the top of the window.
            auto* jenis = w->findChild<QComboBox*>(QStringLiteral("Combo1"), Qt::FindDirectChildrenOnly);
            const int halaman = jenis ? jenis->count() : 1;
            for (int h = 0; h < halaman && hidup; ++h) {
                const QString kunci = QStringLiteral("%1/%2").arg(namaKelas(w)).arg(h);
                SCOPED_TRACE(kunci.toStdString());
                perekam.bersihkan();
                const auto pilihHalaman = [jenis](int i) {
                    jenis->setCurrentIndex(i);
                    emit jenis->activated(i);
                    QApplication::processEvents();
                };
                if (jenis)
                    pilihHalaman(h);
                EXPECT_TRUE(perekam.teks().isEmpty()) << perekam.teks().join('|').toStdString();
                if (!tombolBaru(w))
                    continue;
                ASSERT_TRUE(ketikIsian().contains(kunci)) << "no way to type work into this page in this test";
                ketikIsian().value(kunci)(w);
                tutupYangTerbuka(p.utama.get());
                const QStringList diketik = isianTampil(w);
                perekam.bersihkan();

                // "Tidak": the page stays as typed, by the button, another page chosen and the
                // page's own commands that replace it.
                QList<std::function<void()>> perintah = {[&] { tombolBaru(w)->click(); }};
                if (jenis)
                    perintah << [&] { pilihHalaman((h + 1) % halaman); } << [&] { pilihHalaman(h); };
                if (gantiLain().contains(kunci))
                    perintah << [&] { gantiLain().value(kunci)(w); };
                for (const auto& jalankan : perintah) {
                    perekam.bersihkan();
                    perekam.jawabBerikut(false);
                    jalankan();
                    QApplication::processEvents();
                    EXPECT_EQ(teks(perekam.teks()), teks({ui::teksBelumDisimpan()}));
                    EXPECT_EQ(teks(isianTampil(w)), teks(diketik));
                    if (jenis)
                        EXPECT_EQ(jenis->currentIndex(), h);
                }
                // "Ya": a fresh page, which has nothing left to ask about.
                perekam.bersihkan();
                perekam.jawabBerikut(true);
                tombolBaru(w)->click();
                QApplication::processEvents();
                EXPECT_EQ(teks(perekam.teks()), teks({ui::teksBelumDisimpan()}));
                EXPECT_NE(teks(isianTampil(w)), teks(diketik));
                perekam.bersihkan();
                tombolBaru(w)->click();
                EXPECT_TRUE(perekam.teks().isEmpty()) << perekam.teks().join('|').toStdString();
                ++diuji;
            }
        }
        // Closed with a Yes: the recorder's answer when none is queued.
        if (hidup)
            hidup->close();
        tutupYangTerbuka(p.utama.get());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Every page listed above was reached.
    EXPECT_EQ(diuji, ketikIsian().size());
}

// A sale typed and not saved, then the company file changed under it: "Ubah Lokasi Database" and
// "Membuat Data Baru" ask the sale's window first. "Tidak" keeps the program, the sale and the
// file in use (nothing written or made); "Ya" closes the sale's window before the change, so no
// window of the old company is left to save into the new one.
TEST(JalurJendela, GantiBerkasMenanyaJendelaTerbuka)
{
    ProgramUji p;
    QTemporaryDir folderProgram;
    QTemporaryDir folderData;
    lokasi::setelFolderProgram(folderProgram.path());
    int keluar = 0;
    JendelaDatabase::setelKeluar([&] { ++keluar; });
    {
        uji::DatabaseUji t;
        QDir(folderProgram.path()).mkpath(QStringLiteral("New"));
        berkas_database::salin(t.path(), lokasi::pathTemplate());
    }
    const QString lokasiTxt = QDir(folderProgram.path()).filePath(QStringLiteral("Lokasi.txt"));
    const auto bukaPenjualan = [&] {
        QWidget* jual = p.buka(p.utama->item(QStringLiteral("m21")));
        EXPECT_TRUE(jual);
        if (jual)
            ketikIsian().value(QStringLiteral("Tpenjualan/0"))(jual);
        tutupYangTerbuka(p.utama.get());
        return QPointer<QWidget>(jual);
    };

    // "Ubah Lokasi Database".
    for (const bool jawab : {false, true}) {
        SCOPED_TRACE(jawab ? "Ya" : "Tidak");
        QPointer<QWidget> jual = bukaPenjualan();
        ASSERT_TRUE(jual);
        const QStringList diketik = isianTampil(jual);
        auto* lokasi = qobject_cast<JendelaDatabase*>(p.buka(p.utama->item(QStringLiteral("m101"))));
        ASSERT_TRUE(lokasi);
        lokasi->Text1->setText(QDir(folderData.path()).filePath(QStringLiteral("lain.db")));
        p.perekam.bersihkan();
        p.perekam.jawabBerikut(true);  // "Anda yakin ingin memakai database ini?..."
        p.perekam.jawabBerikut(jawab);
        lokasi->Command1->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_GE(p.perekam.teks().size(), 2);
        EXPECT_EQ(p.perekam.teks().at(1), ui::teksBelumDisimpan());
        EXPECT_EQ(QFile::exists(lokasiTxt), jawab);
        EXPECT_EQ(keluar, jawab ? 1 : 0);
        EXPECT_EQ(jual.isNull(), jawab);
        if (!jawab) {
            EXPECT_EQ(teks(isianTampil(jual)), teks(diketik));
            lokasi->close();
            jual->close();  // its question answered Yes
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QFile::remove(lokasiTxt);

    // "Membuat Data Baru".
    const QString lama = database::koneksi().databaseName();
    for (const bool jawab : {false, true}) {
        SCOPED_TRACE(jawab ? "Ya" : "Tidak");
        QPointer<QWidget> jual = bukaPenjualan();
        ASSERT_TRUE(jual);
        const QStringList diketik = isianTampil(jual);
        p.utama->item(QStringLiteral("m"))->trigger();
        QApplication::processEvents();
        auto* tanya = p.utama->findChild<QWidget*>(QStringLiteral("Form1"));
        ASSERT_TRUE(tanya);
        tanya->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QApplication::processEvents();
        auto* baru = p.utama->findChild<databasebaru*>();
        ASSERT_TRUE(baru);
        baru->berkas->aturFolder(folderData.path());
        baru->Text1->setText(QStringLiteral("CobaLain"));
        p.perekam.bersihkan();
        p.perekam.jawabBerikut(jawab);
        baru->cmdsimpan->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(p.perekam.teks().isEmpty());
        EXPECT_EQ(p.perekam.teks().front(), ui::teksBelumDisimpan());
        const QString dibuat = QDir(folderData.path()).filePath(QStringLiteral("CobaLain.db"));
        EXPECT_EQ(QFile::exists(dibuat), jawab);
        EXPECT_EQ(database::koneksi().databaseName(), jawab ? dibuat : lama);
        EXPECT_EQ(jual.isNull(), jawab);
        if (!jawab) {
            EXPECT_EQ(teks(isianTampil(jual)), teks(diketik));
            baru->close();
            jual->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tutupYangTerbuka(p.utama.get());
    }
    lokasi::setelFolderProgram({});
    JendelaDatabase::setelKeluar({});
}

// ---- entry windows ----------------------------------------------------------------------------

namespace {

QString teksTombol(const QAbstractButton* b)
{
    return b->text().remove(QLatin1Char('&')).remove(QLatin1Char('(')).remove(QLatin1Char(')')).trimmed();
}

QPushButton* tombolBerteks(QWidget* w, const QStringList& teks)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->window() == w->window() && b->isVisibleTo(w) && b->isEnabled() &&
            teks.contains(teksTombol(b), Qt::CaseInsensitive))
            return b;
    return nullptr;
}

// What stands open beside the main window: its own windows and the windows of its area.
QSet<QWidget*> jendelaTerbuka(ProgramUji& p)
{
    QSet<QWidget*> hasil;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != p.utama.get() && w->isVisible())
            hasil.insert(w);
    for (QMdiSubWindow* sub : p.utama->mdiArea->subWindowList())
        if (sub->isVisible())
            hasil.insert(sub->widget());
    return hasil;
}

// "Isi baru" of a list: the entry window it opened, or null.
QWidget* bukaIsian(ProgramUji& p, QPushButton* isiBaru)
{
    const QSet<QWidget*> sebelum = jendelaTerbuka(p);
    isiBaru->click();
    QApplication::processEvents();
    for (QWidget* w : jendelaTerbuka(p))
        if (!sebelum.contains(w))
            return w;
    return nullptr;
}

// The first box of the entry a user types into, in the order Tab goes.
QLineEdit* kotakPertama(QWidget* isian)
{
    QWidget* w = isian;
    for (int i = 0; i < 400; ++i) {
        w = w->nextInFocusChain();
        if (w == isian)
            break;
        auto* e = qobject_cast<QLineEdit*>(w);
        if (e && e->window() == isian->window() && e->isVisibleTo(isian) && e->isEnabled() && !e->isReadOnly() &&
            !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            return e;
    }
    return nullptr;
}

// Closing an entry as its "Keluar" (or "Exit") does, or its close box where it has none.
void tutupIsian(QWidget* isian)
{
    if (QPushButton* keluar = tombolBerteks(isian, {QStringLiteral("Keluar"), QStringLiteral("Exit")}))
        keluar->click();
    else
        isian->close();
    QApplication::processEvents();
}

bool terbuka(const QPointer<QWidget>& w)
{
    if (!w)
        return false;
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    return sub ? sub->isVisible() && w->isVisible() : w->isVisible();
}

}  // namespace

// Every list the menu opens that has "Isi baru": the entry it opens closes at once while empty;
// with a code typed, its "Keluar", and the list closing under it, ask what closing a document
// asks: "Tidak" keeps the entry with what was typed, "Ya" lets it go.
TEST(JalurJendela, SetiapJendelaIsianMenanyaSebelumTutup)
{
    ProgramUji p;
    ui::PerekamPesan& perekam = p.perekam;
    QStringList diuji;
    for (QAction* a : p.utama->findChildren<QAction*>()) {
        if (!membukaJendela(a))
            continue;
        QWidget* daftar = p.buka(a);
        if (!daftar)
            continue;
        QPointer<QWidget> daftarHidup(daftar);
        QPushButton* isiBaru = tombolBerteks(daftar, {QStringLiteral("Isi baru")});
        if (isiBaru) {
            const QString nama = namaKelas(daftar);
            SCOPED_TRACE(nama.toStdString());
            perekam.bersihkan();
            QPointer<QWidget> isian = bukaIsian(p, isiBaru);
            ASSERT_TRUE(isian) << "\"Isi baru\" opened no window";
            diuji << namaKelas(isian);

            // Nothing typed: closes without a word.
            tutupIsian(isian);
            EXPECT_TRUE(perekam.teks().isEmpty()) << teks(perekam.teks());
            EXPECT_FALSE(terbuka(isian));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            // A code typed.
            isian = bukaIsian(p, isiBaru);
            ASSERT_TRUE(isian);
            QApplication::setActiveWindow(isian->window());
            QLineEdit* kotak = kotakPertama(isian);
            ASSERT_TRUE(kotak) << "no box to type into";
            kotak->setFocus();
            QTest::keyClicks(kotak, QStringLiteral("X9"));
            const QString diketik = kotak->text();
            perekam.bersihkan();
            perekam.jawabBerikut(false);
            tutupIsian(isian);
            EXPECT_EQ(teks(perekam.teks()), teks({ui::teksBelumDisimpan()}));
            ASSERT_TRUE(terbuka(isian));
            EXPECT_EQ(kotak->text(), diketik);
            // The list it came from closed under it: asked the same, "Tidak" keeps both.
            if (isian->isWindow() && isian->parentWidget()) {
                perekam.bersihkan();
                perekam.jawabBerikut(false);
                daftar->close();
                QApplication::processEvents();
                EXPECT_EQ(teks(perekam.teks()), teks({ui::teksBelumDisimpan()}));
                EXPECT_TRUE(terbuka(isian));
                EXPECT_TRUE(terbuka(daftarHidup));
            }
            perekam.bersihkan();
            perekam.jawabBerikut(true);
            tutupIsian(isian);
            EXPECT_EQ(teks(perekam.teks()), teks({ui::teksBelumDisimpan()}));
            EXPECT_FALSE(terbuka(isian));
        }
        // Closed with a Yes: the recorder's answer when none is queued.
        if (daftarHidup)
            daftarHidup->close();
        tutupYangTerbuka(p.utama.get());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The entries of items, customers, suppliers, salesmen, banks, accounts, jobs and assembling groups.
    diuji.sort();
    EXPECT_EQ(diuji, (QStringList{"IsiPemasok", "IsiPerkiraan", "Isibank", "Isibarang", "Isigroupassembling",
                                  "Isipelanggan", "Isisales", "isiJob1"}));
}

// A window that grows (a new account at level "Detail" shows its group lists) stays within the
// program's area however low it stood: "Simpan" and "Keluar" remain where a click reaches them.
TEST(JalurJendela, JendelaTumbuhTetapDiLayar)
{
    ProgramUji p;
    QWidget* daftar = p.buka(p.utama->item(QStringLiteral("m13")));
    ASSERT_TRUE(daftar);
    QPushButton* isiBaru = tombolBerteks(daftar, {QStringLiteral("Isi baru")});
    ASSERT_TRUE(isiBaru);
    auto* isian = qobject_cast<IsiPerkiraan*>(bukaIsian(p, isiBaru));
    ASSERT_TRUE(isian);
    auto* sub = qobject_cast<QMdiSubWindow*>(isian->parentWidget());
    ASSERT_TRUE(sub);
    // Dragged down to the area's bottom edge, as a window placed beside a list low on the screen stands.
    const QRect area = p.utama->mdiArea->viewport()->rect();
    sub->move(sub->x(), area.bottom() + 1 - sub->height());
    QApplication::processEvents();
    ASSERT_EQ(diLuarRuang(sub), QString());
    const int tinggi = sub->height();
    isian->Option9->setFocus();
    QTest::keyClick(isian->Option9, Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_TRUE(isian->Option9->isChecked());
    EXPECT_GT(sub->height(), tinggi);
    EXPECT_EQ(diLuarRuang(sub), QString());
    for (QWidget* k : std::initializer_list<QWidget*>{isian->cmdsimpan, isian->cmdkeluar, isian->Combo2}) {
        const QRect diArea(k->mapTo(p.utama->mdiArea->viewport(), QPoint(0, 0)), k->size());
        EXPECT_TRUE(area.contains(diArea)) << k->objectName().toStdString();
    }
}
