// Every window the main menu opens, walked as a bookkeeper at the keyboard walks it: Enter from
// the first box, what the amounts show, and whether the columns and boxes hold what is stored.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>

#include "app/daftar_semua.h"
#include "core/database.h"
#include "core/windows/MDIForm1.h"
#include "tests/support/database_uji.h"
#include "tests/support/gaya_uji.h"
#include "ui/formulir.h"
#include "ui/pesan.h"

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
    {"Isijurnal", "journal lines typed in the grid"},
    {"Tpenjualan", "document lines; tests/sales EnterDariKepala..., EnterDariBayarSampaiSimpan"},
    {"TPembelian", "document lines; tests/purchases BeliLangsungSepertiHalamanOrder"},
    {"Tkas", "cash and bank lines typed in the grid"},
    {"Costing", "stock lines typed in the grid"},
    {"Produksi", "materials listed by \"Proses\" first"},
    {"bpiutang", "open items of the customer picked first"},
    {"bhutang", "open items of the supplier picked first"},
    {"valid", "the reconciliation's list shown by its button first"},
    {"JRetail", "the cashier's day chosen from its list first"},
    {"postingppnkeluaran", "the invoices listed and ticked first"},
    {"JendelaDatabase", "a file chosen in the folder list; the name box takes Enter to look it up"},
    {"Optimasi2", "a file chosen in the folder list; the name box takes Enter to look it up"},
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
    QStringList bacaSaja, nol, potong;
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
    return t;
}

}  // namespace

// Every window the menu opens, at 1366x768 on the sample company with long names: Enter from
// its first box never stops in a box that takes no typing and reaches "Simpan" where there is
// one; every amount shows in the number style ("0,00", never "0" or nothing); every box and
// column shows its stored value whole.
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

    // Items that leave the program, start another program or only say something.
    const QSet<QString> bukanJendela = {"mkel", "mcal", "rol", "m87a", "mnRs", "mrst", "m87"};
    int diperiksa = 0;
    for (QAction* a : utama.findChildren<QAction*>()) {
        if (a->objectName().isEmpty() || a->menu() || bukanJendela.contains(a->objectName()) || !a->isEnabled())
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
