#include <gtest/gtest.h>

#include <ctime>
#include <tuple>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "core/database.h"
#include "core/hak.h"
#include "core/jam.h"
#include "shell/windows/MDIForm1.h"
#include "core/nomor_dokumen.h"
#include "core/sesi.h"
#include "core/simpan.h"
#include "ledger/jurnal.h"
#include "ledger/windows/DSaldo.h"
#include "ledger/windows/Hjurnal.h"
#include "ledger/windows/Isijurnal.h"
#include "ledger/windows/daftar.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/waktu_uji.h"
#include "tests/support/dua_pengguna.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

QVariant nilai(const QSqlDatabase& db, const QString& perintah, const QVariantList& isi = {})
{
    return sql::satuNilai(db, perintah, isi).value_or(QVariant());
}

QStringList kolomDaftar(const QTableView* v, int kolom = 0)
{
    QStringList hasil;
    for (int r = 0; r < v->model()->rowCount(); ++r)
        hasil << v->model()->index(r, kolom).data().toString();
    return hasil;
}

void klikSel(QTableWidget* grid, int baris, int kolom)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(baris, kolom)).center());
}

// Journals of March 2026: one entered by hand, a sales journal, an unbalanced cash journal and a
// stock count; and one of February.
const QString kManual = QStringLiteral("GL0326010001");
const QString kJual = QStringLiteral("GL0326010002");
const QString kTimpang = QStringLiteral("GL0326010003");
const QString kOpname = QStringLiteral("GL0326010004");
const QString kFebruari = QStringLiteral("GL0226010001");

class JendelaDaftarJurnal : public ::testing::Test {
protected:
    JendelaDaftarJurnal()
    {
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
        sesi.userId = QStringLiteral("01");
        const auto tulis = [](Simpanan& s, const QString& nomor, const QDate& tanggal, const char* ref,
                              const char* ket, const char* kode, const char* status,
                              QList<ledger::BarisJurnal> baris = {}) {
            ledger::Jurnal j;
            j.nomor = nomor;
            j.penomoran = ledger::Jurnal::Penomoran::SudahDiambil;
            j.tanggal = tanggal;
            j.noRef = QString::fromLatin1(ref);
            j.keterangan = QString::fromLatin1(ket);
            j.kode = QString::fromLatin1(kode);
            j.status = QString::fromLatin1(status);
            j.baris = std::move(baris);
            ledger::tulisJurnal(s, j);
        };
        {
            Simpanan s(d.db(), QStringLiteral("01"));
            ledger::simpanJurnalBaru(
                s, kManual, QDate(2026, 3, 4), QStringLiteral("JV-1"), QStringLiteral("Setoran bank"),
                {{kKas, QStringLiteral("Kas"), 500, 0}, {kBank, QStringLiteral("Bank BCA"), 0, 500}});
            tulis(s, kJual, QDate(2026, 3, 2), "ST0326010001", "Penjualan tunai", "pj", "",
                  {{kKas, QStringLiteral("Kas"), 300, 0}, {kPenjualan, QStringLiteral("Penjualan"), 0, 300}});
            s.selesai();
        }
        // A save refuses an unbalanced journal, so this one is as an older file holds it: its
        // rows written bare, its lines posted to the totals as the program that wrote it did.
        d.jalankan(QStringLiteral("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, Status) VALUES "
                                  "('%1', '2026-03-03', 'KM0326010001', 'Kas masuk', 0, 'kas', '');"
                                  "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid) VALUES "
                                  "('%1', '2026-03-03', '%2', 'Kas', 500, 0, 'Belum'),"
                                  "('%1', '2026-03-03', '%3', 'Penjualan', 0, 450, 'Belum')")
                       .arg(kTimpang, kKas, kPenjualan));
        {
            Simpanan s(d.db(), QStringLiteral("01"));
            ledger::Pembukuan buku(s);
            buku.posting_baris(kKas, 500, 0);
            buku.posting_baris(kPenjualan, 0, 450);
            tulis(s, kOpname, QDate(2026, 3, 1), "-", "Stock opname", "py", "");
            tulis(s, kFebruari, QDate(2026, 2, 20), "JV-0", "Setoran awal", "um", "e");
            s.selesai();
        }
        d.jalankan(QStringLiteral("UPDATE hitung SET GL = 1 WHERE user_id = '01'"));
    }
    ~JendelaDaftarJurnal() override
    {
        // Journal windows this test opened go before the database does.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Isijurnal*>(w))
                delete w;
        jam::setel({});
    }

    std::unique_ptr<Hjurnal> buka()
    {
        auto w = std::make_unique<Hjurnal>(d.db(), sesi);
        w->show();
        return w;
    }

    // Types the corrected lines (bank debit 500, cash credit 500) into a journal window in
    // re-entry mode and presses its "Simpan".
    static void isiUlangDanSimpan(Isijurnal* j)
    {
        j->tkode->setText(kBank);
        QTest::keyClick(j->tkode, Qt::Key_Return);
        j->debet->setText(QStringLiteral("500"));
        QTest::keyClick(j->debet, Qt::Key_Return);
        j->tkode->setText(kKas);
        QTest::keyClick(j->tkode, Qt::Key_Return);
        QTest::keyClick(j->debet, Qt::Key_Return);
        j->kredit->setText(QStringLiteral("500"));
        QTest::keyClick(j->kredit, Qt::Key_Return);
        j->CmdSimpan2->click();
    }

    // Chooses a journal of "Semua" as the arrow keys or a click do.
    static void pilih(Hjurnal& w, const QString& nomor)
    {
        const int r = int(kolomDaftar(w.ListView[0]).indexOf(nomor));
        ASSERT_GE(r, 0) << nomor.toStdString();
        w.ListView[0]->setCurrentIndex(w.ListView[0]->model()->index(r, 0));
    }

    uji::DatabaseUji d;
    Sesi sesi;
    ui::PerekamPesan perekam;
};

}  // namespace

TEST_F(JendelaDaftarJurnal, TerdaftarDenganNama)
{
    daftarJendelaLedger();
    EXPECT_TRUE(ui::adaJendela(QStringLiteral("Hjurnal")));
    EXPECT_TRUE(ui::adaJendela(QStringLiteral("Isijurnal")));
}

TEST_F(JendelaDaftarJurnal, DibukaUntukBulanIni)
{
    auto w = buka();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Jurnal"));
    EXPECT_EQ(w->Combo2->count(), 12);
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("3"));
    EXPECT_EQ(w->Combo3->itemText(0), QStringLiteral("2021"));
    EXPECT_EQ(w->Combo3->currentText(), QStringLiteral("2026"));
    QStringList tab;
    for (int t = 0; t < w->SSTab1->count(); ++t)
        tab << w->SSTab1->tabText(t);
    EXPECT_EQ(tab, (QStringList{"Semua", "Kas", "Pembelian", "Penjualan", "Hutang", "Piutang", "HPP", "Umum"}));
    EXPECT_EQ(kolomDaftar(w->ListView[0]), (QStringList{kManual, kJual, kTimpang, kOpname}));
    const QAbstractItemModel* m = w->ListView[0]->model();
    EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Status"));
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("04/03/2026"));
    EXPECT_EQ(m->index(0, 4).data().toString(), QStringLiteral("e"));
    EXPECT_EQ(m->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_FALSE(m->index(1, 0).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(w->ListView[1]->model()->columnCount(), 4);
    EXPECT_FALSE(w->cmdedit->isEnabled());
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_FALSE(w->Command3->isVisible());
    EXPECT_FALSE(w->Command4->isVisible());
    EXPECT_EQ(w->Label3->text(), QStringLiteral("0.00"));

    // The hidden button shows on a Space in the debit total; it is usable once the window that
    // deletes all journals is there.
    QTest::keyClick(w->txtdebet, Qt::Key_Space);
    EXPECT_TRUE(w->Command3->isVisible());
    EXPECT_EQ(w->Command3->isEnabled(), ui::adaJendela(QStringLiteral("HapusJurnal")));

    // "Import QVX" follows the setting.
    d.jalankan(QStringLiteral("INSERT INTO tambahan (aplikasi, Status) VALUES ('qvx', 'y')"));
    auto w2 = buka();
    EXPECT_TRUE(w2->Command4->isVisible());
    EXPECT_EQ(w2->Command4->isEnabled(), ui::adaJendela(QStringLiteral("SimpleClientMain")));
}

TEST_F(JendelaDaftarJurnal, GerbangEditDanHapus)
{
    auto w = buka();
    pilih(*w, kManual);
    EXPECT_TRUE(w->cmdedit->isEnabled());
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_FALSE(w->Label3->isVisible());
    EXPECT_EQ(w->txtdebet->text(), QStringLiteral("500.00"));
    EXPECT_EQ(w->txtkredit->text(), QStringLiteral("500.00"));
    EXPECT_EQ(w->flexgrid->item(0, 0)->text(), kKas);
    EXPECT_EQ(w->flexgrid->item(1, 3)->text(), QStringLiteral("500.00"));
    EXPECT_EQ(w->flexgrid->horizontalHeaderItem(0)->text(), QStringLiteral("No.Perkiraan"));

    pilih(*w, kJual);
    EXPECT_FALSE(w->cmdedit->isEnabled());
    EXPECT_FALSE(w->Command2->isEnabled());

    pilih(*w, kTimpang);
    EXPECT_FALSE(w->cmdedit->isEnabled());
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_TRUE(w->Label3->isVisible());
    EXPECT_EQ(w->Label3->text(), QStringLiteral("-50.00"));

    pilih(*w, kOpname);
    EXPECT_FALSE(w->Label3->isVisible());
    EXPECT_EQ(w->txtdebet->text(), QStringLiteral("0.00"));

    // A choice on another tab shows the lines but leaves the buttons as "Semua" set them.
    pilih(*w, kManual);
    w->SSTab1->setCurrentIndex(3);
    EXPECT_EQ(w->txtdebet->text(), QStringLiteral("0.00"));
    EXPECT_EQ(kolomDaftar(w->ListView[3]), QStringList{kJual});
    QTest::mouseClick(w->ListView[3]->viewport(), Qt::LeftButton, {},
                      w->ListView[3]->visualRect(w->ListView[3]->model()->index(0, 0)).center());
    EXPECT_EQ(w->txtdebet->text(), QStringLiteral("300.00"));
    EXPECT_TRUE(w->cmdedit->isEnabled());

    // Saves refuse to leave a journal unbalanced, yet the unbalanced one can still be deleted.
    const Total kas = total(d.db(), kKas);
    w->SSTab1->setCurrentIndex(0);
    pilih(*w, kTimpang);
    perekam.bersihkan();
    w->Command2->click();
    EXPECT_EQ(perekam.semua().size(), 1) << perekam.terakhir().toStdString();  // the question only
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE nomor = ?"), {kTimpang}).toInt(), 0);
    harapGeser(d.db(), kKas, kas, {-500, 0, -500});
}

TEST_F(JendelaDaftarJurnal, TabBulanDanPencarian)
{
    auto w = buka();
    for (int t = 1; t < 8; ++t) {
        w->SSTab1->setCurrentIndex(t);
        EXPECT_FALSE(kolomDaftar(w->ListView[t]).contains(kOpname)) << t;
    }
    EXPECT_EQ(kolomDaftar(w->ListView[7]), QStringList{kManual});
    EXPECT_EQ(kolomDaftar(w->ListView[1]), QStringList{kTimpang});

    // Another month: the list in view follows at once, the others when they are shown.
    w->Combo2->setCurrentText(QStringLiteral("2"));
    EXPECT_EQ(kolomDaftar(w->ListView[7]), QStringList{kFebruari});
    w->SSTab1->setCurrentIndex(1);
    EXPECT_TRUE(kolomDaftar(w->ListView[1]).isEmpty());
    w->SSTab1->setCurrentIndex(0);
    EXPECT_EQ(kolomDaftar(w->ListView[0]), QStringList{kFebruari});

    // The search looks at every date, by date then number, and empties its box.
    w->Text1->setText(QStringLiteral("setoran"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_EQ(kolomDaftar(w->ListView[0]), (QStringList{kFebruari, kManual}));
    EXPECT_TRUE(w->Text1->text().isEmpty());
    w->Text1->setText(QStringLiteral("0326"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_EQ(kolomDaftar(w->ListView[0]), (QStringList{kOpname, kJual, kTimpang, kManual}));
    // The gate works on the rows found.
    pilih(*w, kTimpang);
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_FALSE(w->cmdedit->isEnabled());

    // A heading click sorts by the column's text, a second one the other way.
    QHeaderView* judul = w->ListView[0]->horizontalHeader();
    QTest::mouseClick(judul->viewport(), Qt::LeftButton, {}, QPoint(judul->sectionViewportPosition(3) + 5, 5));
    EXPECT_EQ(kolomDaftar(w->ListView[0], 3),
              (QStringList{"Kas masuk", "Penjualan tunai", "Setoran bank", "Stock opname"}));
    QTest::mouseClick(judul->viewport(), Qt::LeftButton, {}, QPoint(judul->sectionViewportPosition(3) + 5, 5));
    EXPECT_EQ(kolomDaftar(w->ListView[0], 3).first(), QStringLiteral("Stock opname"));
}

TEST_F(JendelaDaftarJurnal, EditMemindahkanSisiLewatJendelaJurnal)
{
    const Total kas = total(d.db(), kKas);
    const Total bank = total(d.db(), kBank);
    auto w = buka();
    pilih(*w, kManual);
    w->cmdedit->click();
    Isijurnal* j = w->jendelaJurnal();
    ASSERT_TRUE(j);
    EXPECT_EQ(j->mode(), Isijurnal::Mode::Edit);
    EXPECT_EQ(j->txtnomor->text(), kManual);
    EXPECT_EQ(j->Text2->text(), QStringLiteral("04/03/2026"));
    EXPECT_EQ(j->txtref->text(), QStringLiteral("JV-1"));
    EXPECT_TRUE(j->Command3->isVisible());
    EXPECT_EQ(j->Command3->text(), QStringLiteral("Update"));
    for (QWidget* c :
         {static_cast<QWidget*>(j->cmdsimpan), static_cast<QWidget*>(j->CmdSimpan2), static_cast<QWidget*>(j->Command1),
          static_cast<QWidget*>(j->Command2), static_cast<QWidget*>(j->cmdkeluar), static_cast<QWidget*>(j->tkode)})
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_TRUE(j->Frame2->isVisible());
    EXPECT_TRUE(j->tkode->isReadOnly());
    EXPECT_EQ(j->tdebet->text(), QStringLiteral("500.00"));
    EXPECT_EQ(j->sel(2, 4), QStringLiteral("500.00"));
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM editjurnal WHERE user_id = '01'")).toInt(), 2);

    // First line from debit to credit; the current row stays among the loaded lines.
    klikSel(j->flexgrid, 0, 3);
    EXPECT_TRUE(j->tkode->isVisible());
    EXPECT_FALSE(j->tombol->isVisible());
    EXPECT_EQ(j->debet->text(), QStringLiteral("500.00"));
    j->debet->setText(QStringLiteral("0"));
    QTest::keyClick(j->debet, Qt::Key_Return);
    j->kredit->setText(QStringLiteral("500"));
    QTest::keyClick(j->kredit, Qt::Key_Return);
    EXPECT_EQ(j->aturan().barisAktif(), 2);

    // Unbalanced: refused like a new journal, nothing written.
    j->Command3->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Jumlah debet dan kredit harus sama !")});
    EXPECT_TRUE(j->isVisible());
    harapGeser(d.db(), kKas, kas, {0, 0, 0});

    j->debet->setText(QStringLiteral("500"));
    QTest::keyClick(j->debet, Qt::Key_Return);
    EXPECT_EQ(j->aturan().barisAktif(), 2);
    EXPECT_EQ(j->aturan().jumlahBaris(), 2);
    // A click below the lines stays on the last one: no line can be added.
    klikSel(j->flexgrid, 5, 1);
    EXPECT_EQ(j->aturan().barisAktif(), 2);

    perekam.bersihkan();
    QPointer<Isijurnal> tetap(j);
    j->Command3->click();
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_TRUE(!tetap || !tetap->isVisible());
    harapGeser(d.db(), kKas, kas, {-500, 500, -1000});
    harapGeser(d.db(), kBank, bank, {500, -500, 1000});
    EXPECT_EQ(
        nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE nomor = ? AND valid = 'Belum'"), {kManual})
            .toInt(),
        2);
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM editjurnal")).toInt(), 0);
}

TEST_F(JendelaDaftarJurnal, HapusLaluIsiUlang)
{
    const Total kas = total(d.db(), kKas);
    const Total bank = total(d.db(), kBank);
    auto w = buka();
    pilih(*w, kManual);

    // Declined: nothing changes and the button goes grey.
    perekam.jawabBerikut(false);
    w->Command2->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_TRUE(perekam.semua()[0].pertanyaan);
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("PESAN"));
    EXPECT_EQ(perekam.semua()[0].teks,
              QStringLiteral(" Setelah jurnal dihapus, Anda dianjurkan untuk mengisi kembali\n"
                             " dengan jurnal yang Anda anggap benar. Apakah ingin dilanjutkan ? "));
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE nomor = ?"), {kManual}).toInt(), 2);
    EXPECT_FALSE(w->jendelaJurnal());

    pilih(*w, kJual);
    pilih(*w, kManual);
    perekam.bersihkan();
    w->Command2->click();
    EXPECT_EQ(perekam.semua().size(), 1);  // the question only
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE nomor = ?"), {kManual}).toInt(), 0);
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal WHERE nomor = ?"), {kManual}).toInt(), 1);
    harapGeser(d.db(), kKas, kas, {-500, 0, -500});
    harapGeser(d.db(), kBank, bank, {0, -500, 500});

    Isijurnal* j = w->jendelaJurnal();
    ASSERT_TRUE(j);
    EXPECT_EQ(j->mode(), Isijurnal::Mode::IsiUlang);
    EXPECT_EQ(j->txtnomor->text(), kManual);
    EXPECT_EQ(j->Text2->text(), QStringLiteral("04/03/2026"));
    EXPECT_EQ(j->txtref->text(), QStringLiteral("JV-1"));
    EXPECT_EQ(j->txtket->text(), QStringLiteral("Setoran bank"));
    EXPECT_TRUE(j->CmdSimpan2->isVisible());
    EXPECT_FALSE(j->cmdsimpan->isVisible());
    EXPECT_EQ(j->focusWidget(), j->tkode);

    // The corrected lines go under the kept number: no header, no counter.
    const int hitung = nomor::baca(d.db(), QStringLiteral("01"), nomor::Penghitung::GL);
    isiUlangDanSimpan(j);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_FALSE(j->CmdSimpan2->isEnabled());
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal WHERE nomor = ?"), {kManual}).toInt(), 1);
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE nomor = ?"), {kManual}).toInt(), 2);
    EXPECT_EQ(nomor::baca(d.db(), QStringLiteral("01"), nomor::Penghitung::GL), hitung);
    harapGeser(d.db(), kKas, kas, {-500, 500, -1000});
    harapGeser(d.db(), kBank, bank, {500, -500, 1000});

    // "Isi Jurnal" brings the open journal window forward as it is.
    w->Command1->click();
    EXPECT_EQ(j->mode(), Isijurnal::Mode::IsiUlang);
}

// Two registers on one journal: the second "Hapus Jurnal" finds the lines it showed gone, and of
// two re-entries the second finds lines already there. Both are refused, naming the journal.
TEST_F(JendelaDaftarJurnal, DuaPenggunaHapusDanIsiUlang)
{
    uji::DuaPengguna dua(d);
    Sesi sesiB;
    sesiB.userId = QStringLiteral("02");
    Hjurnal a(dua.a, sesi);
    Hjurnal b(dua.b, sesiB);
    pilih(a, kManual);
    pilih(b, kManual);
    a.Command2->click();
    Isijurnal* jurnalA = a.jendelaJurnal();
    ASSERT_TRUE(jurnalA);

    perekam.bersihkan();
    auto sidik = uji::sidikBerkas(d.db());
    b.Command2->click();
    EXPECT_TRUE(perekam.terakhir().startsWith(QStringLiteral("Jurnal %1 sudah berubah sejak dibuka.").arg(kManual)));
    EXPECT_EQ(uji::sidikBerkas(d.db()), sidik);
    EXPECT_FALSE(b.jendelaJurnal());

    // Chosen again (no lines now), B deletes nothing and enters the lines first.
    pilih(b, kOpname);
    pilih(b, kManual);
    b.Command2->click();
    ASSERT_TRUE(b.jendelaJurnal());
    isiUlangDanSimpan(b.jendelaJurnal());
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));

    sidik = uji::sidikBerkas(d.db());
    isiUlangDanSimpan(jurnalA);
    EXPECT_TRUE(perekam.terakhir().startsWith(QStringLiteral("Jurnal %1 sudah diisi kembali.").arg(kManual)));
    EXPECT_EQ(uji::sidikBerkas(d.db()), sidik);
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE nomor = ?"), {kManual}).toInt(), 2);
}

TEST_F(JendelaDaftarJurnal, HapusDenganAkunHilangTidakMengubahApaPun)
{
    d.jalankan(QStringLiteral("UPDATE djurnal SET perkiraan = '01.999' WHERE nomor = '%1' AND perkiraan = '01.112'")
                   .arg(kManual));
    const Total kas = total(d.db(), kKas);
    auto w = buka();
    pilih(*w, kManual);
    w->Command2->click();
    ASSERT_EQ(perekam.semua().size(), 2);
    EXPECT_TRUE(perekam.terakhir().contains(QStringLiteral("01.999")));
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE nomor = ?"), {kManual}).toInt(), 2);
    harapGeser(d.db(), kKas, kas, {0, 0, 0});
    EXPECT_FALSE(w->jendelaJurnal());
    EXPECT_TRUE(kunciBebas(d.db()));
}

TEST_F(JendelaDaftarJurnal, SatuBulanSeratusRibuBarisCepat)
{
    // 50,000 journals of two lines each in March, as many in February, numbered apart from the
    // fixture's own journals (a number is stored once).
    d.jalankan(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, Status) "
        "SELECT printf('GL%s%06d', CASE WHEN i <= 50000 THEN '0326' ELSE '0226' END, 100000 + i), "
        "  printf('2026-%02d-%02d', CASE WHEN i <= 50000 THEN 3 ELSE 2 END, 1 + i % 28), 'R' || i, 'Jurnal ' || i, "
        "100, "
        "  CASE i % 8 WHEN 0 THEN 'um' WHEN 1 THEN 'kas' WHEN 2 THEN 'pb' WHEN 3 THEN 'pj' WHEN 4 THEN 'ht' "
        "  WHEN 5 THEN 'pt' WHEN 6 THEN 'hpp' ELSE 'py' END, CASE i % 8 WHEN 0 THEN 'e' ELSE '' END FROM n;"
        "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid) "
        "SELECT nomor, tanggal, '01.111', 'Kas', 100, 0, 'Belum' FROM hjurnal WHERE no_ref LIKE 'R%';"
        "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid) "
        "SELECT nomor, tanggal, '04.111', 'Penjualan', 0, 100, 'Belum' FROM hjurnal WHERE no_ref LIKE 'R%'"));
    ASSERT_GE(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE tanggal >= '2026-03-01' "
                                           "AND tanggal < '2026-04-01'"))
                  .toInt(),
              100000);

    const std::clock_t mulai = std::clock();
    auto w = buka();
    EXPECT_EQ(w->ListView[0]->model()->rowCount(), 50004);
    pilih(*w, QStringLiteral("GL0326125000"));
    EXPECT_EQ(w->txtdebet->text(), QStringLiteral("100.00"));
    w->Combo2->setCurrentText(QStringLiteral("2"));
    EXPECT_EQ(w->ListView[0]->model()->rowCount(), 50001);
    w->Combo2->setCurrentText(QStringLiteral("3"));
    w->SSTab1->setCurrentIndex(7);
    EXPECT_EQ(w->ListView[7]->model()->rowCount(), 6251);
    QApplication::processEvents();
    const double detik = double(std::clock() - mulai) / CLOCKS_PER_SEC;
    // Opening, a choice, two changes of month and a change of tab (four lists, three of them
    // of 50,000 journals), with room for a loaded test machine.
    uji::catatWaktu("JendelaDaftarJurnal: 100.000 baris sebulan (ms prosesor)", detik * 1000, 6000, "6 s prosesor");
    std::printf("register over 100,000 lines a month: %.2f s processor time\n", detik);
}

TEST_F(JendelaDaftarJurnal, DibukaDariMenuDiDalamJendelaUtama)
{
    // The program's own connection on the test's file, and the windows as the program registers them.
    ASSERT_FALSE(database::bukaFile(d.path()));
    daftarJendelaLedger();
    {
        MDIForm1 m(database::koneksi(), QStringLiteral("ADMIN"));
        m.sesi().userId = QStringLiteral("01");
        m.sesi().hak = QString(hak::jumlahPosisi, QLatin1Char('1'));
        m.terapkanHak();
        m.show();
        for (const char* item : {"m11", "m12"})
            EXPECT_TRUE(m.item(QString::fromLatin1(item))->isEnabled()) << item;
        m.item(QStringLiteral("m11"))->trigger();
        ASSERT_TRUE(m.mdiArea->activeSubWindow());
        auto* h = qobject_cast<Hjurnal*>(m.mdiArea->activeSubWindow()->widget());
        ASSERT_TRUE(h);

        // The register opens the journal window inside the main window, as the menu does.
        h->Command1->click();
        ASSERT_TRUE(m.mdiArea->activeSubWindow());
        auto* j = qobject_cast<Isijurnal*>(m.mdiArea->activeSubWindow()->widget());
        ASSERT_TRUE(j);
        EXPECT_EQ(j->mode(), Isijurnal::Mode::Baru);
        const auto jumlahJendelaJurnal = [&m] {
            int n = 0;
            for (QMdiSubWindow* sub : m.mdiArea->subWindowList())
                n += qobject_cast<Isijurnal*>(sub->widget()) ? 1 : 0;
            return n;
        };
        EXPECT_EQ(jumlahJendelaJurnal(), 1);

        // Edit hands the chosen journal to the same window.
        pilih(*h, kManual);
        h->cmdedit->click();
        EXPECT_EQ(jumlahJendelaJurnal(), 1);
        EXPECT_EQ(j->mode(), Isijurnal::Mode::Edit);
        EXPECT_EQ(j->txtnomor->text(), kManual);
    }
    database::tutup({});
}

// "Isi Jurnal" asks the right to make a new journal, as the menu's "I&si Jurnal Baru" does, inside
// the main window and on its own; editing a journal stays the register's.
TEST_F(JendelaDaftarJurnal, IsiJurnalMenanyakanHakJurnalBaru)
{
    ASSERT_FALSE(database::bukaFile(d.path()));
    daftarJendelaLedger();
    QString flag(hak::jumlahPosisi, QLatin1Char('1'));
    flag[hak::jurnalBaru - 1] = QLatin1Char('0');
    const auto jendelaJurnal = [](const QList<QMdiSubWindow*>& sub) {
        QList<Isijurnal*> hasil;
        for (QMdiSubWindow* s : sub)
            if (auto* j = qobject_cast<Isijurnal*>(s->widget()))
                hasil << j;
        return hasil;
    };
    {
        MDIForm1 m(database::koneksi(), QStringLiteral("ADMIN"));
        m.sesi().userId = QStringLiteral("01");
        m.sesi().hak = flag;
        m.terapkanHak();
        m.show();
        m.item(QStringLiteral("m11"))->trigger();
        auto* h = qobject_cast<Hjurnal*>(m.mdiArea->activeSubWindow()->widget());
        ASSERT_TRUE(h);
        EXPECT_TRUE(h->Command1->isEnabled());
        h->Command1->click();
        EXPECT_TRUE(jendelaJurnal(m.mdiArea->subWindowList()).isEmpty());
        EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Maaf keterbatasan Hak Akses... "));

        pilih(*h, kManual);
        h->cmdedit->click();
        const QList<Isijurnal*> edit = jendelaJurnal(m.mdiArea->subWindowList());
        ASSERT_EQ(edit.size(), 1);
        EXPECT_EQ(edit[0]->mode(), Isijurnal::Mode::Edit);
        // The journal window open to edit is not brought forward to make a new one.
        perekam.bersihkan();
        h->Command1->click();
        EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Maaf keterbatasan Hak Akses... "));
        EXPECT_EQ(edit[0]->mode(), Isijurnal::Mode::Edit);
    }
    {
        Sesi sesi;
        sesi.userId = QStringLiteral("01");
        sesi.hak = flag;
        sesi.hakBerlaku = true;
        Hjurnal h(database::koneksi(), sesi);
        perekam.bersihkan();
        h.Command1->click();
        EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Maaf keterbatasan Hak Akses... "));
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<Isijurnal*>(w) && w->isVisible());
    }
    database::tutup({});
}

// The register follows the books: a journal saved in the entry window appears at once, one saved
// by another user when the register is brought forward; "Daftar Saldo" shows its balance column
// whole at the size it opens with.
TEST_F(JendelaDaftarJurnal, DaftarMengikutiBuku)
{
    ASSERT_FALSE(database::bukaFile(d.path()));
    daftarJendelaLedger();
    d.jalankan(QStringLiteral("UPDATE hitung SET GL = 4 WHERE user_id = '01'"));
    {
        MDIForm1 m(database::koneksi(), QStringLiteral("ADMIN"));
        m.sesi().userId = QStringLiteral("01");
        m.sesi().hak = QString(hak::jumlahPosisi, QLatin1Char('1'));
        m.terapkanHak();
        m.show();
        m.item(QStringLiteral("m11"))->trigger();
        auto* h = qobject_cast<Hjurnal*>(m.mdiArea->activeSubWindow()->widget());
        ASSERT_TRUE(h);
        const qsizetype awal = kolomDaftar(h->ListView[0]).size();
        pilih(*h, kManual);

        m.item(QStringLiteral("m12"))->trigger();
        auto* j = qobject_cast<Isijurnal*>(m.mdiArea->activeSubWindow()->widget());
        ASSERT_TRUE(j);
        for (const auto& [akun, debet, kredit] : {std::tuple{kKas, "250", "0"}, std::tuple{kBank, "0", "250"}}) {
            j->tkode->setText(akun);
            QTest::keyClick(j->tkode, Qt::Key_Return);
            j->debet->setText(QString::fromLatin1(debet));
            QTest::keyClick(j->debet, Qt::Key_Return);
            if (j->focusWidget() == j->kredit) {
                j->kredit->setText(QString::fromLatin1(kredit));
                QTest::keyClick(j->kredit, Qt::Key_Return);
            }
        }
        j->cmdsimpan->click();
        ASSERT_EQ(perekam.teks(), QStringList{QStringLiteral("Data sudah disimpan !")});
        const QString baru = j->txtnomor->text();
        // Listed without a change of tab or month; the journal chosen before stays chosen.
        EXPECT_EQ(kolomDaftar(h->ListView[0]).size(), awal + 1);
        EXPECT_TRUE(kolomDaftar(h->ListView[0]).contains(baru)) << baru.toStdString();
        EXPECT_EQ(h->flexgrid->item(0, 0)->text(), kKas);
        EXPECT_EQ(h->txtdebet->text(), QStringLiteral("500.00"));

        // Another user saves on a connection of their own; the menu brings the register forward.
        {
            const QSqlDatabase lain = d.sambungan(QStringLiteral("lain"));
            Simpanan s(lain, QStringLiteral("01"));
            ledger::simpanJurnalBaru(s, QString(), QDate(2026, 3, 5), QStringLiteral("JV-9"), QStringLiteral("Dari lain"),
                                     {{kKas, QStringLiteral("Kas"), 75, 0}, {kBank, QStringLiteral("Bank BCA"), 0, 75}});
            s.selesai();
        }
        EXPECT_EQ(kolomDaftar(h->ListView[0]).size(), awal + 1);
        m.item(QStringLiteral("m11"))->trigger();
        EXPECT_EQ(m.mdiArea->activeSubWindow()->widget(), h);
        EXPECT_EQ(kolomDaftar(h->ListView[0]).size(), awal + 2);
        EXPECT_TRUE(kolomDaftar(h->ListView[0], 3).contains(QStringLiteral("Dari lain")));

        // The balance column of "Daftar Saldo" lies inside the list, wide enough for its amounts.
        m.item(QStringLiteral("m83"))->trigger();
        auto* saldo = qobject_cast<DSaldo*>(m.mdiArea->activeSubWindow()->widget());
        ASSERT_TRUE(saldo);
        QHeaderView* kepala = saldo->ListView1->header();
        const int kanan = kepala->sectionViewportPosition(3) + kepala->sectionSize(3);
        EXPECT_LE(kanan, saldo->ListView1->viewport()->width());
        EXPECT_GE(kepala->sectionSize(3), QFontMetrics(saldo->ListView1->font()).horizontalAdvance(
                                              QStringLiteral("-999,999,999,999.99")));
    }
    database::tutup({});
}
