// "Penerimaan Piutang" offscreen: the receipt page through its named controls, the customer and
// bank pickers, the giro dialog, the amount editor, "Refresh" and the search, what "Simpan" says
// and stores, and the window opened from the main menu.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "cashbank/pencairan.h"
#include "cashbank/windows/Dbank.h"
#include "cashbank/windows/Isibank.h"
#include "cashbank/windows/databg.h"
#include "cashbank/windows/pbg.h"
#include "core/angka.h"
#include "core/database.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "shell/windows/Menu.h"
#include "masterdata/windows/Dpelanggan2.h"
#include "receivables/pelunasan.h"
#include "receivables/windows/bhutang.h"
#include "receivables/windows/bpiutang.h"
#include "receivables/windows/daftar.h"
#include "receivables/windows/halaman_manual.h"
#include "tests/cashbank/dialog_giro_uji.h"
#include "tests/cashbank/giro_uji.h"
#include "tests/ledger/akun_uji.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/receivables/cetak_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"
#include "tests/support/fokus_uji.h"
#include "tests/support/pemulihan_lain.h"
#include "tests/ui/tutup_uji.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

class JendelaBpiutang : public ::testing::Test {
protected:
    void SetUp() override
    {
        mulaiHariUji(sesi);
        d.jalankan(QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi) VALUES ('C01', 'Toko Sinar', '01.121', "
            "'Piutang Dagang'), ('C02', 'Toko Kosong', '01.121', 'Piutang Dagang');"
            "INSERT INTO bank (kode, nama, perkiraan, deskripsi, no_rek) VALUES ('BCA', 'Bank BCA', '01.112', "
            "'Bank BCA', '0123'), ('MDR', 'Bank Mandiri', '01.111', 'Kas', '0456');"
            "UPDATE hitung SET RN = 2, RY = 4, GL = 10, KM = 2, BM = 1, GM = 0 WHERE user_id = '01'"));
        // The user's own receivables: the counter has given their numbers.
        piutang(QStringLiteral("RN0326010001"), QStringLiteral("2026-03-01"), 1000, 0, QStringLiteral("Faktur A"));
        piutang(QStringLiteral("RN0326010002"), QStringLiteral("2026-03-02"), 800, 1, QStringLiteral("Cicilan B"));
    }
    void TearDown() override
    {
        w.reset();
        hapusTertunda();
        jam::setel({});
    }

    void piutang(const QString& nomor, const QString& tanggal, double sisa, int angsKe, const QString& ket)
    {
        sql::jalankan(d.db(),
                      QStringLiteral("INSERT INTO piutang (nomor, tanggal, kode_pelanggan, nama_pelanggan, keterangan, "
                                     "no_ref, debet, sisa, angs, angs_ke, status) VALUES (?, ?, 'C01', 'Toko Sinar', ?, "
                                     "?, ?, ?, 1, ?, 'b')"),
                      {nomor, tanggal, ket, QStringLiteral("REF-") + nomor.right(1), sisa, sisa, angsKe});
    }

    bpiutang& buka()
    {
        w = std::make_unique<bpiutang>(d.db(), sesi);
        w->show();
        return *w;
    }

    // The customer of list row `baris` (0 C01, 1 C02) picked through "q".
    void pilihPelanggan(bpiutang& b, int baris = 0)
    {
        b.Command2->click();
        Dpelanggan2* p = Dpelanggan2::aktif();
        ASSERT_TRUE(p);
        pilihBaris(p->flexgrid, baris);
        p->cmdpilih2->click();
        hapusTertunda();
    }

    // "Cara Bayar" set to `posisi` (0 Kas, 1 Bank, 2 BG) as a pick from the box.
    static void caraBayar(bpiutang& b, int posisi)
    {
        b.Combo2->setCurrentIndex(posisi);
        emit b.Combo2->activated(posisi);
    }

    // An amount typed in the editor on line `baris`, with Enter.
    void bayarDi(bpiutang& b, int baris, const QString& teks, bool denganEnter = true)
    {
        emit b.flexgrid->cellClicked(baris - 1, bpiutang::KBayar);
        b.flexgrid->setCurrentCell(baris - 1, bpiutang::KBayar);
        ASSERT_EQ(b.barisAktif(), baris);
        b.bayar->setText(teks);
        if (denganEnter)
            enter(b.bayar);
    }

    QString satu(const QString& perintah) const { return nilai(d.db(), perintah); }

    // The receivable page shown through "Jenis Transaksi".
    HalamanManual& halamanPiutang(bpiutang& b)
    {
        b.Combo1->setCurrentIndex(0);
        emit b.Combo1->activated(0);
        return *b.Frame1p;
    }

    // The receivable page's customer picked through its own button: the list's "Pilih".
    static void pilihPelangganManual(HalamanManual& h)
    {
        h.pilihMitra->click();
        Dpelanggan2* p = Dpelanggan2::aktif();
        ASSERT_TRUE(p);
        p->command2->click();
        hapusTertunda();
    }

    // A line typed in the editors of the receivable page, with Enter.
    static void ketikBaris(HalamanManual& h, const QString& ket, const QString& jumlah)
    {
        h.ketEditor->setText(ket);
        enter(h.ketEditor);
        h.jumlahEditor->setText(jumlah);
        enter(h.jumlahEditor);
    }

    void harapHitungUlangSama() { uji::harapHitungUlangTetap(d.db()); }

    Sesi sesi;
    DatabaseUji d;
    ui::PerekamPesan perekam;
    std::unique_ptr<bpiutang> w;
};

}  // namespace

// Opened in the area a 1366x768 screen leaves (the main window filling it), the receipt and the
// payment show "Jumlah Bayar" (where the amount is typed) and five lines or more without
// scrolling; each has its "Keluar".
TEST_F(JendelaBpiutang, UkuranAwalMenampilkanJumlahBayarDanKeluar)
{
    QMdiArea area;
    area.resize(1366, 590);
    area.show();
    for (QWidget* jendela : std::initializer_list<QWidget*>{new bpiutang(d.db(), sesi), new bhutang(d.db(), sesi)}) {
        QMdiSubWindow* sub = area.addSubWindow(jendela);
        sub->show();
        QCoreApplication::processEvents();
        auto* grid = jendela->findChild<QTableWidget*>(QStringLiteral("flexgrid"));
        if (!grid)
            grid = jendela->findChild<QTableWidget*>(QStringLiteral("FlexGrid"));
        ASSERT_TRUE(grid);
        int kolomBayar = -1;
        for (int k = 0; k < grid->columnCount(); ++k)
            if (grid->horizontalHeaderItem(k) && grid->horizontalHeaderItem(k)->text() == QStringLiteral("Jumlah Bayar"))
                kolomBayar = k;
        ASSERT_GE(kolomBayar, 0);
        EXPECT_LE(grid->columnViewportPosition(kolomBayar) + grid->columnWidth(kolomBayar), grid->viewport()->width());
        EXPECT_GE(grid->viewport()->height() / grid->verticalHeader()->defaultSectionSize(), 5);
        EXPECT_TRUE(area.viewport()->rect().contains(sub->geometry())) << jendela->objectName().toStdString();
        // Both close by their own "Keluar".
        auto* keluar = jendela->findChild<QPushButton*>(QStringLiteral("cmdkeluar"));
        ASSERT_TRUE(keluar) << jendela->objectName().toStdString();
        EXPECT_TRUE(keluar->isVisible());
        EXPECT_EQ(keluar->text(), QStringLiteral("Keluar"));
        keluar->click();
        EXPECT_FALSE(jendela->isVisible());
        delete sub;
    }
}

// A receipt typed and not saved, on either page, asks before the window closes; "Keluar" of the
// page entered by hand closes the same window by the same question.
// A receipt by bank in a company with no bank yet: "Pilih Bank" adds one ("Isi baru", as the item
// and partner pickers add theirs) and it is picked at once; the picker left with no bank puts
// "Cara Bayar" back to "Kas", so it never reads "Bank" with no bank behind it.
TEST_F(JendelaBpiutang, BankPertamaDitambahDariPemilih)
{
    d.jalankan(QStringLiteral("DELETE FROM bank"));
    bpiutang& b = buka();
    pilihPelanggan(b);
    bayarDi(b, 1, QStringLiteral("300"));

    caraBayar(b, 1);
    Dbank* p = Dbank::aktif();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ListView1->rowCount(), 0);
    EXPECT_TRUE(p->cmdbaru->isVisibleTo(p));
    p->cmdkeluar->click();
    hapusTertunda();
    EXPECT_EQ(b.Combo2->currentText(), QStringLiteral("Kas"));
    EXPECT_FALSE(b.Frame12->isVisible());
    // The same for a giro given up in "Isi BG".
    caraBayar(b, 2);
    ASSERT_TRUE(databg::aktif());
    databg::aktif()->Command2->click();
    hapusTertunda();
    EXPECT_EQ(b.Combo2->currentText(), QStringLiteral("Kas"));
    EXPECT_TRUE(b.optkas->isChecked());

    caraBayar(b, 1);
    p = Dbank::aktif();
    ASSERT_TRUE(p);
    p->cmdbaru->click();
    auto* isian = p->findChild<Isibank*>();
    ASSERT_TRUE(isian);
    isian->kode->setText(QStringLiteral("BCA"));
    isian->nama->setText(QStringLiteral("Bank BCA"));
    isian->perkiraan->setText(QStringLiteral("01.112"));
    isian->cmdsimpan->click();
    hapusTertunda();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    ASSERT_EQ(Dbank::aktif(), p);
    ASSERT_EQ(p->ListView1->rowCount(), 1);
    EXPECT_EQ(p->pilihan().kode, QStringLiteral("BCA"));
    p->Command2->click();
    hapusTertunda();
    EXPECT_EQ(b.Combo2->currentText(), QStringLiteral("Bank"));
    EXPECT_EQ(b.Text6->text(), QStringLiteral("Bank BCA"));

    perekam.bersihkan();
    b.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(satu(QStringLiteral("SELECT kode_bank || '|' || perkiraan FROM hbank")), QStringLiteral("BCA|01.112"));
}

TEST_F(JendelaBpiutang, TanyaSebelumTutup)
{
    SCOPED_TRACE("pelunasan");
    ujiTanyaTutup({[&] {
                       bpiutang& b = buka();
                       return std::pair<QWidget*, QPushButton*>{&b, b.cmdkeluar};
                   },
                   [&] {
                       pilihPelanggan(*w);
                       bayarDi(*w, 1, QStringLiteral("500"));
                   },
                   [&] { w->cmdsimpan->click(); }, [&] { return w->jumlahBaris(); }},
                  perekam);
    SCOPED_TRACE("piutang manual");
    ujiTanyaTutup({[&] {
                       bpiutang& b = buka();
                       return std::pair<QWidget*, QPushButton*>{&b, halamanPiutang(b).keluar};
                   },
                   [&] {
                       HalamanManual& h = *w->Frame1p;
                       pilihPelangganManual(h);
                       h.keterangan->setText(QStringLiteral("Pinjaman karyawan"));
                       ketikBaris(h, QStringLiteral("Tahap 1"), QStringLiteral("600"));
                   },
                   [&] { w->Frame1p->simpanTombol->click(); }, [&] { return w->Frame1p->jumlahBaris(); }},
                  perekam);
    // An amount typed in the line editor and not yet taken with Enter is typed work too.
    bpiutang& b = buka();
    pilihPelanggan(b);
    bayarDi(b, 1, QStringLiteral("300"), false);
    perekam.bersihkan();
    perekam.jawabBerikut(false);
    b.cmdkeluar->click();
    EXPECT_EQ(perekam.teks(), QStringList{ui::teksBelumDisimpan()});
    EXPECT_TRUE(b.isVisible());
}

// An amount taken into the last line is corrected as a bookkeeper does it: one click back into
// its cell and the new amount typed. Every digit lands; Esc then gives the cell back its amount
// and leaves the window open; a second Esc asks before the receipt is dropped.
TEST_F(JendelaBpiutang, SelDiklikLagiMenerimaKetikanUtuh)
{
    bpiutang& b = buka();
    b.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
    pilihPelanggan(b);
    ASSERT_EQ(b.jumlahBaris(), 2);
    b.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
    const auto klikSel = [&b](int baris, int kolom) {
        QTest::mouseClick(b.flexgrid->viewport(), Qt::LeftButton, {},
                          b.flexgrid->visualRect(b.flexgrid->model()->index(baris - 1, kolom)).center());
    };
    klikSel(2, bpiutang::KKet);
    QTest::mouseClick(b.bayar, Qt::LeftButton);
    QCoreApplication::processEvents();
    uji::ketikPerTombol(QStringLiteral("500"));
    enter(b.bayar);
    ASSERT_EQ(b.sel(2, bpiutang::KBayar), QStringLiteral("500.00"));
    ASSERT_FALSE(b.bayar->isVisible());

    klikSel(2, bpiutang::KBayar);
    QCoreApplication::processEvents();
    uji::ketikPerTombol(QStringLiteral("600"));
    EXPECT_EQ(b.bayar->text(), QStringLiteral("600"));
    EXPECT_EQ(b.sel(2, bpiutang::KBayar), QStringLiteral("600.00"));

    perekam.bersihkan();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(b.isVisible());
    EXPECT_TRUE(perekam.semua().isEmpty());
    EXPECT_EQ(b.bayar->text(), QStringLiteral("500.00"));
    EXPECT_EQ(b.sel(2, bpiutang::KBayar), QStringLiteral("500.00"));

    perekam.jawabBerikut(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(perekam.teks(), QStringList{ui::teksBelumDisimpan()});
    EXPECT_TRUE(b.isVisible());
    enter(b.bayar);
    EXPECT_EQ(b.tbayar->text(), QStringLiteral("500.00"));
}

// The amount cell reached by Enter (from the description, then from the line above) and clicked
// once, as a bookkeeper does to be sure where the keys go: the typed amount replaces the "0.00"
// the cell shows, never lands in front of it (100000 became 1,000,000.00).
TEST_F(JendelaBpiutang, SelDariEnterLaluDiklikMenerimaKetikanUtuh)
{
    bpiutang& b = buka();
    b.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
    pilihPelanggan(b);
    b.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
    b.txtket->setFocus();
    enter(b.txtket);
    // The bookkeeper looks before clicking: whatever the window does on entering the box is done.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), b.bayar);
    ASSERT_EQ(b.bayar->selectedText(), b.bayar->text());
    ASSERT_EQ(b.bayar->text(), QStringLiteral("0.00"));

    const struct {
        int baris;
        QString diketik, sel;
    } kasus[] = {{1, QStringLiteral("100000"), QStringLiteral("100,000.00")},
                 {2, QStringLiteral("-200"), QStringLiteral("-200.00")}};
    for (const auto& k : kasus) {
        ASSERT_EQ(b.barisAktif(), k.baris);
        QTest::mouseClick(b.bayar, Qt::LeftButton, {}, QPoint(4, b.bayar->height() / 2));
        QCoreApplication::processEvents();
        uji::ketikPerTombol(k.diketik);
        EXPECT_EQ(b.bayar->text(), k.diketik) << k.baris;
        enter(b.bayar);
        EXPECT_EQ(b.sel(k.baris, bpiutang::KBayar), k.sel) << k.baris;
    }
    EXPECT_EQ(b.tbayar->text(), QStringLiteral("99,800.00"));
}

TEST_F(JendelaBpiutang, TerimaKasLewatPemilih)
{
    bpiutang& b = buka();
    EXPECT_EQ(b.windowTitle(), QStringLiteral("Penerimaan Piutang"));
    EXPECT_EQ(b.Combo1->currentText(), QStringLiteral("Pembayaran Piutang"));
    EXPECT_EQ(b.Combo2->currentText(), QStringLiteral("Kas"));
    EXPECT_TRUE(b.optkas->isChecked());
    EXPECT_FALSE(b.Frame12->isVisible());
    EXPECT_FALSE(b.Frame2->isVisible());
    EXPECT_EQ(b.txtnomor->text(), QStringLiteral("RY0326010005"));
    EXPECT_EQ(b.Text5->text(), QStringLiteral("05/03/2026"));
    for (QPushButton* t : {b.Command6})
        EXPECT_FALSE(t->isEnabled()) << t->objectName().toStdString();
    EXPECT_TRUE(b.Command9->isEnabled());
    EXPECT_EQ(b.Command10->isEnabled(), ui::adaJendela(QStringLiteral("Flaporan2")));
    // "Reminder" works once the due-date list is registered.
    EXPECT_EQ(b.Command13->isEnabled(), ui::adaJendela(QStringLiteral("Bpiutang2")));

    // A code typed that is no customer's opens the picker on what it finds; the box stays empty.
    QApplication::setActiveWindow(&b);
    b.txtkode->setFocus();
    QTest::keyClicks(b.txtkode, QStringLiteral("C0"));
    QTest::keyClick(b.txtkode, Qt::Key_Return);
    Dpelanggan2* p = Dpelanggan2::aktif();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Text3->text(), QStringLiteral("C0"));
    EXPECT_EQ(p->flexgrid->model()->rowCount(), 2);
    EXPECT_TRUE(b.txtkode->text().isEmpty());
    p->close();
    hapusTertunda();

    // A customer's code typed and confirmed with Enter takes that customer; the focus goes on to
    // the description, its proposal selected.
    QApplication::setActiveWindow(&b);
    b.txtkode->setFocus();
    QTest::keyClicks(b.txtkode, QStringLiteral("c01"));
    QTest::keyClick(b.txtkode, Qt::Key_Return);
    hapusTertunda();
    EXPECT_FALSE(Dpelanggan2::aktif());
    EXPECT_EQ(b.txtkode->text(), QStringLiteral("C01"));
    EXPECT_EQ(b.txtket->text(), QStringLiteral("Terima dari Toko Sinar"));
    EXPECT_EQ(b.focusWidget(), b.txtket);
    EXPECT_EQ(b.txtket->selectedText(), b.txtket->text());
    // A letter typed into the amount paid is refused aloud.
    b.bayar->setFocus();
    QTest::keyClicks(b.bayar, QStringLiteral("C"));
    EXPECT_EQ(perekam.teks(), QStringList{ui::pesanJumlahTidakTerbaca()});
    perekam.bersihkan();
    EXPECT_EQ(b.jumlahBaris(), 2);
    EXPECT_EQ(b.tpiutang->text(), QStringLiteral("1,800.00"));
    EXPECT_EQ(b.sel(1, bpiutang::KRef), QStringLiteral("REF-1"));
    EXPECT_TRUE(b.bayar->isVisible());

    bayarDi(b, 1, QStringLiteral("500"));
    EXPECT_EQ(b.sel(1, bpiutang::KBayar), QStringLiteral("500.00"));
    EXPECT_EQ(b.sel(1, bpiutang::KSisa), QStringLiteral("500.00"));
    EXPECT_EQ(b.sel(1, bpiutang::KAngsKe), QStringLiteral("1"));
    EXPECT_EQ(b.tbayar->text(), QStringLiteral("500.00"));
    EXPECT_EQ(b.spiutang->text(), QStringLiteral("1,300.00"));
    EXPECT_EQ(b.barisAktif(), 2);

    b.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_FALSE(b.cmdsimpan->isEnabled());
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || cara_bayar || '|' || jumlah FROM bpiutang")),
              QStringLiteral("RY0326010005|Kas|500.0"));
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT no_ref || ' ' || jumlah FROM dbpiutang")),
              QStringList{"REF-1 500.0"});
    EXPECT_EQ(satu(QStringLiteral("SELECT kode || '|' || no_ref FROM hjurnal")), QStringLiteral("pt|RY0326010005"));
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || no_ref || '|' || debet FROM hkasbank")),
              QStringLiteral("KM0326010003|RY0326010005|500.0"));
    harapHitungUlangSama();

    // "Transaksi Baru": a new number, the page emptied, the date kept.
    b.DTPicker1->setDate(QDate(2026, 3, 2));
    b.Command5->click();
    EXPECT_EQ(b.txtnomor->text(), QStringLiteral("RY0326010006"));
    EXPECT_TRUE(b.txtkode->text().isEmpty());
    EXPECT_EQ(b.jumlahBaris(), 0);
    EXPECT_TRUE(b.cmdsimpan->isEnabled());
    EXPECT_EQ(b.Text5->text(), QStringLiteral("02/03/2026"));
}

// Back in the header once the customer's receivables are listed, Enter from the description ends
// where the first receivable's amount is typed, never on a button.
TEST_F(JendelaBpiutang, EnterDariKepalaSampaiJumlahBayarBarisPertama)
{
    bpiutang& b = buka();
    pilihPelanggan(b);
    ASSERT_EQ(b.jumlahBaris(), 2);
    EXPECT_TRUE(uji::enterSampai(b.txtket, b.bayar));
    EXPECT_EQ(b.barisAktif(), 1);
    EXPECT_TRUE(perekam.semua().isEmpty());
}

// Enter through every line without an amount never lands on "Simpan": with nothing paid the
// keyboard goes back to the first amount. Past a paid last line it does, and Shift+Tab from there
// opens the last line's amount again, taking typing and Enter.
TEST_F(JendelaBpiutang, EnterTanpaJumlahKembaliKeBarisPertamaDanShiftTabMembukaJumlah)
{
    bpiutang& b = buka();
    pilihPelanggan(b);
    ASSERT_EQ(b.jumlahBaris(), 2);
    ASSERT_TRUE(uji::enterSampai(b.txtket, b.bayar));
    enter(b.bayar);
    enter(b.bayar);
    EXPECT_EQ(QApplication::focusWidget(), b.bayar);
    EXPECT_TRUE(b.bayar->isVisible());
    EXPECT_EQ(b.barisAktif(), 1);

    QTest::keyClicks(b.bayar, QStringLiteral("300"));
    enter(b.bayar);
    enter(b.bayar);
    ASSERT_EQ(QApplication::focusWidget(), b.cmdsimpan);
    ASSERT_FALSE(b.bayar->isVisible());
    QTest::keyClick(b.cmdsimpan, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), b.bayar);
    EXPECT_TRUE(b.bayar->isVisible());
    EXPECT_EQ(b.barisAktif(), 2);
    QTest::keyClicks(b.bayar, QStringLiteral("200"));
    enter(b.bayar);
    EXPECT_EQ(b.tbayar->text(), QStringLiteral("500.00"));
    EXPECT_EQ(QApplication::focusWidget(), b.cmdsimpan);
    EXPECT_TRUE(perekam.semua().isEmpty());
}

TEST_F(JendelaBpiutang, AngsKeDanJumlahTanpaEnter)
{
    bpiutang& b = buka();
    pilihPelanggan(b);
    // Changed twice: the counter moves one step from the stored one.
    bayarDi(b, 2, QStringLiteral("300"));
    bayarDi(b, 2, QStringLiteral("200"));
    EXPECT_EQ(b.sel(2, bpiutang::KAngsKe), QStringLiteral("2"));
    bayarDi(b, 2, QStringLiteral("-50"));
    EXPECT_EQ(b.sel(2, bpiutang::KAngsKe), QStringLiteral("0"));
    EXPECT_EQ(b.sel(2, bpiutang::KSisa), QStringLiteral("850.00"));
    bayarDi(b, 2, QStringLiteral("200"));
    // Enter on the last receivable: the editor leaves the grid and the keyboard lands on "Simpan".
    EXPECT_FALSE(b.bayar->isVisible());
    EXPECT_EQ(b.focusWidget(), b.cmdsimpan);
    // A click below the last receivable puts no editor there.
    emit b.flexgrid->cellClicked(5, bpiutang::KBayar);
    b.flexgrid->setCurrentCell(5, bpiutang::KBayar);
    EXPECT_EQ(b.barisAktif(), 2);

    // Typed on line 1 without Enter: saved in step with its row and the total.
    bayarDi(b, 1, QStringLiteral("100"), false);
    b.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(b.tbayar->text(), QStringLiteral("300.00"));
    EXPECT_EQ(b.sel(1, bpiutang::KSisa), QStringLiteral("900.00"));
    EXPECT_EQ(satu(QStringLiteral("SELECT printf('%.2f', jumlah) FROM bpiutang")), QStringLiteral("300.00"));
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT nomor || ' ' || sisa || ' ' || angs_ke FROM piutang ORDER BY nomor")),
              (QStringList{"RN0326010001 900.0 1", "RN0326010002 600.0 2"}));
}

// The page hands its loaded balances to the save: once another user's receipt has changed a
// balance, "Simpan" says so naming the receivable and writes nothing, whether the amount typed
// is above what is left or would still fit; above a balance still as loaded, the amount is
// taken as typed.
TEST_F(JendelaBpiutang, SimpanMembandingkanSisaYangDimuat)
{
    bpiutang& b = buka();
    pilihPelanggan(b);
    uji::DuaPengguna dua(d);
    {
        Simpanan s(dua.b, sesi.userId);
        pelunasan::Pelunasan lain;
        lain.tanggal = QDate(2026, 3, 5);
        lain.kodeMitra = QStringLiteral("C01");
        lain.namaMitra = QStringLiteral("Toko Sinar");
        lain.keterangan = QStringLiteral("Terima di komputer lain");
        lain.baris = {{QStringLiteral("RN0326010001"), QStringLiteral("REF-1"), QStringLiteral("Faktur A"), 700}};
        pelunasan::simpan(s, pos_terbuka::Sisi::Piutang, lain);
        s.selesai();
    }
    bayarDi(b, 1, QStringLiteral("500"));
    const auto sebelum = uji::sidikBerkas(d.db());
    b.cmdsimpan->click();
    EXPECT_TRUE(perekam.terakhir().startsWith(QStringLiteral("Sisa piutang RN0326010001 sekarang 300.00")))
        << perekam.terakhir().toStdString();
    EXPECT_EQ(uji::sidikBerkas(d.db()), sebelum);
    EXPECT_TRUE(b.cmdsimpan->isEnabled());

    // A part that the balance left would still cover: the same receipt recorded twice.
    bayarDi(b, 1, QStringLiteral("200"));
    b.cmdsimpan->click();
    EXPECT_TRUE(perekam.terakhir().startsWith(
        QStringLiteral("Sisa piutang RN0326010001 sekarang 300.00, bukan 1,000.00 seperti saat dimuat")))
        << perekam.terakhir().toStdString();
    EXPECT_EQ(uji::sidikBerkas(d.db()), sebelum);

    bayarDi(b, 1, QStringLiteral("0"));
    bayarDi(b, 2, QStringLiteral("1000"));
    b.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(satu(QStringLiteral("SELECT sisa || ' ' || status FROM piutang WHERE nomor = 'RN0326010002'")),
              QStringLiteral("-200.0 b"));
}

TEST_F(JendelaBpiutang, RefreshDanCari)
{
    bpiutang& b = buka();
    b.Command8->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Pilih dulu kode pelanggan !"));
    EXPECT_EQ(perekam.semua()[0].judul, ui::judulBawaan());
    EXPECT_EQ(b.focusWidget(), b.Command2);

    pilihPelanggan(b);
    perekam.bersihkan();
    b.Command7->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Kriteria pencarian data harus diisi !"));
    b.sKet->setText(QStringLiteral("zzz"));
    enter(b.sKet);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data tidak ada !"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("PESAN"));
    EXPECT_EQ(b.sel(1, bpiutang::KRef), QStringLiteral("REF-1"));  // unchanged

    b.sKet->setText(QStringLiteral("cicilan"));
    b.Command7->click();
    EXPECT_EQ(b.jumlahBaris(), 1);
    EXPECT_EQ(b.sel(1, bpiutang::KRef), QStringLiteral("RN0326010002"));

    b.Command8->click();
    EXPECT_EQ(b.jumlahBaris(), 2);
    EXPECT_EQ(b.flexgrid->horizontalHeaderItem(1)->text(), QStringLiteral("No. Transaksi"));
    EXPECT_EQ(b.flexgrid->rowCount(), 199);
    EXPECT_EQ(b.tpiutang->text(), QStringLiteral("1,800.00"));
    EXPECT_EQ(b.txtket->text(), QStringLiteral("Terima dari Toko Sinar"));
    bayarDi(b, 1, QStringLiteral("1000"));
    b.cmdsimpan->click();
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT no_ref FROM dbpiutang")), QStringList{"RN0326010001"});
    EXPECT_EQ(satu(QStringLiteral("SELECT status FROM piutang WHERE nomor = 'RN0326010001'")), QStringLiteral("l"));
}

TEST_F(JendelaBpiutang, Pesan)
{
    bpiutang& b = buka();
    b.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Masih ada data yang belum diisi!"));
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM bpiutang")), QStringLiteral("0"));

    // Giro before a customer: the customer is asked for, not an amount.
    perekam.bersihkan();
    b.Combo2->setCurrentIndex(2);
    emit b.Combo2->activated(2);
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Pilih dulu kode pelanggan !")});
    EXPECT_TRUE(b.optkas->isChecked());

    // A customer without open receivables.
    perekam.bersihkan();
    pilihPelanggan(b, 1);
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Tidak ada piutang pada pelanggan tersebut!"));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("PESAN"));
    EXPECT_FALSE(b.cmdsimpan->isEnabled());
    EXPECT_EQ(b.txtkode->text(), QStringLiteral("C02"));

    // Giro with nothing received: back to cash.
    pilihPelanggan(b);
    b.Combo2->setCurrentIndex(2);
    emit b.Combo2->activated(2);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Jumlah pembayaran tidak boleh nol !"));
    EXPECT_EQ(b.Combo2->currentIndex(), 0);
    EXPECT_TRUE(b.optkas->isChecked());
    EXPECT_FALSE(databg::aktif() && databg::aktif()->isVisible());

    // The save lock taken: its message, nothing written.
    bayarDi(b, 1, QStringLiteral("10"));
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    b.cmdsimpan->click();
    EXPECT_TRUE(perekam.terakhir().startsWith(QStringLiteral("User lain sedang melakukan penyimpanan.")));
    EXPECT_TRUE(b.cmdsimpan->isEnabled());
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM bpiutang")), QStringLiteral("0"));
    EXPECT_EQ(satu(QStringLiteral("SELECT printf('%.2f', sisa) FROM piutang WHERE nomor = 'RN0326010001'")),
              QStringLiteral("1000.00"));
}

TEST_F(JendelaBpiutang, GiroDanBankSendiri)
{
    bpiutang& b = buka();
    pilihPelanggan(b);
    bayarDi(b, 1, QStringLiteral("1000"));
    b.Combo2->setCurrentIndex(2);
    emit b.Combo2->activated(2);
    databg* g = databg::aktif();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Text3->text(), QStringLiteral("1,000.00"));
    g->txtnomor->setText(QStringLiteral("BG-77"));
    g->txtbank->setText(QStringLiteral("Bank Jaya"));
    g->Text1->setText(QStringLiteral("700"));
    g->txtkode->setText(kGaji);
    g->txtnama->setText(QStringLiteral("Biaya Gaji"));
    g->Command1->click();
    b.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM djurnal "
                                           "ORDER BY rowid")),
              (QStringList{"01.122 700.0 0.0", kGaji + " 300.0 0.0", "01.121 0.0 1000.0"}));
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || Status || '|' || jumlah || '|' || no_bg FROM bg")),
              QStringLiteral("GM0326010001|mb|700.0|BG-77"));
    harapHitungUlangSama();

    // By bank: this window's bank, even after another window picked another one.
    b.Command5->click();
    pilihPelanggan(b);  // the first one is settled
    ASSERT_EQ(b.jumlahBaris(), 1);
    bayarDi(b, 1, QStringLiteral("300"));
    b.Combo2->setCurrentIndex(1);
    emit b.Combo2->activated(1);
    Dbank* p = Dbank::aktif();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->Command2->isVisibleTo(p));
    p->Command2->click();  // the first bank, BCA
    hapusTertunda();
    EXPECT_TRUE(b.Frame12->isVisible());
    EXPECT_EQ(b.Text6->text(), QStringLiteral("Bank BCA"));

    bpiutang lain(d.db(), sesi);
    lain.show();
    lain.Command1->click();
    p = Dbank::aktif();
    ASSERT_TRUE(p);
    p->ListView1->setCurrentCell(1, 0);
    p->Command2->click();
    hapusTertunda();
    EXPECT_EQ(lain.bankDipilih().kode, QStringLiteral("MDR"));
    EXPECT_EQ(b.bankDipilih().kode, QStringLiteral("BCA"));

    b.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || kode_bank || '|' || perkiraan || '|' || debet FROM hbank")),
              QStringLiteral("BM0326010002|BCA|01.112|300.0"));
    harapHitungUlangSama();
}

// A customer's credit given back by giro: the page below 0 is a giro of ours to the customer, "BG"
// offering a new one for the amount given back. A giro worth nothing is refused at "OK", more than
// the credit when the amount is typed; the giro saved is an issued one that clears later.
TEST_F(JendelaBpiutang, KreditDikembalikanDenganGiro)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO piutang (nomor, tanggal, kode_pelanggan, nama_pelanggan, keterangan, no_ref, kredit, sisa, "
        "angs, angs_ke, status) VALUES ('RN0326010003', '2026-03-03', 'C01', 'Toko Sinar', 'Sisa uang muka order "
        "SO1', 'SO1', 200, -200, 1, 0, 'b')"));
    bpiutang& b = buka();
    pilihPelanggan(b);
    ASSERT_EQ(b.sel(3, bpiutang::KNomor), QStringLiteral("RN0326010003"));
    b.txtket->setText(QStringLiteral("Kembali uang muka"));
    // More than the credit is refused as it is typed, naming the credit.
    perekam.bersihkan();
    bayarDi(b, 3, QStringLiteral("-300"));
    EXPECT_EQ(perekam.terakhir(), pelunasan::pesanKembaliLebih(QStringLiteral("RN0326010003"), -200, -300));
    EXPECT_EQ(b.sel(3, bpiutang::KSisa), QStringLiteral("-200.00"));
    perekam.bersihkan();
    bayarDi(b, 3, QStringLiteral("-200"));
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_EQ(b.tbayar->text(), QStringLiteral("-200.00"));

    b.Combo2->setCurrentIndex(2);
    emit b.Combo2->activated(2);
    pbg* pilih = pbg::aktif();
    ASSERT_TRUE(pilih);
    pilih->Command10->click();
    databg* g = databg::aktif();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Text3->text(), QStringLiteral("200.00"));
    EXPECT_EQ(g->Text1->text(), QStringLiteral("200.00"));
    g->txtnomor->setText(QStringLiteral("BG-R2"));
    g->txtbank->setText(QStringLiteral("BCA"));
    g->txtnamabank->setText(QStringLiteral("Bank BCA"));
    g->txtperkiraan->setText(kBank);
    g->Text1->setText(QStringLiteral("-200"));
    g->Command1->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Nilai BG harus lebih besar dari 0 !"));
    ASSERT_TRUE(g->isVisible());
    g->Text1->setText(QStringLiteral("200"));
    g->Command1->click();
    b.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM djurnal ORDER BY "
                                           "rowid")),
              (QStringList{"01.121 200.0 0.0", kGiroKeluar + " 0.0 200.0"}));
    EXPECT_EQ(satu(QStringLiteral("SELECT Status || '|' || jumlah || '|' || Bank || '|' || perkiraan || '|' || "
                                  "kode_pelanggan FROM bg")),
              QStringLiteral("kb|200.0|BCA|") + kBank + QStringLiteral("|C01"));
    EXPECT_EQ(satu(QStringLiteral("SELECT sisa || ' ' || status FROM piutang WHERE nomor = 'RN0326010003'")),
              QStringLiteral("0.0 l"));
    harapHitungUlangSama();

    // The day the bank pays it, it leaves the bank it was drawn on.
    Simpanan s(d.db(), QStringLiteral("01"));
    giro::cairkanKeluar(s, satu(QStringLiteral("SELECT nomor FROM bg")), QDate(2026, 3, 10));
    s.selesai();
    EXPECT_EQ(satu(QStringLiteral("SELECT Status FROM bg")), QStringLiteral("ks"));
    harapHitungUlangSama();
}

namespace {

// C01 holding a credit of 200 (an order's unused down payment) beside its two receivables, and a
// giro BG-A of 200 received earlier from another customer, not cashed yet: the window open and
// active on C01, as a bookkeeper works it.
class GiroHalaman : public JendelaBpiutang {
protected:
    void SetUp() override
    {
        JendelaBpiutang::SetUp();
        d.jalankan(QStringLiteral(
            "INSERT INTO piutang (nomor, tanggal, kode_pelanggan, nama_pelanggan, keterangan, no_ref, kredit, sisa, "
            "angs, angs_ke, status) VALUES ('RN0326010003', '2026-03-03', 'C01', 'Toko Sinar', 'Sisa uang muka "
            "order SO1', 'SO1', 200, -200, 1, 0, 'b')"));
        uji::tambahGiro(d.db(), QStringLiteral("GM0326019999"), QStringLiteral("BG-A"), QStringLiteral("mb"), 200);
        d.jalankan(QStringLiteral("UPDATE bg SET Bank = 'Bank Lain'"));
    }

    bpiutang& bukaAktif()
    {
        bpiutang& b = buka();
        pilihPelanggan(b);
        b.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&b));
        EXPECT_EQ(b.sel(3, bpiutang::KNomor), QStringLiteral("RN0326010003"));
        return b;
    }

    // The amount cell of line `baris` clicked, `teks` typed key by key, Enter.
    static void ketikBayar(bpiutang& b, int baris, const QString& teks)
    {
        QTest::mouseClick(b.flexgrid->viewport(), Qt::LeftButton, {},
                          b.flexgrid->visualRect(b.flexgrid->model()->index(baris - 1, bpiutang::KBayar)).center());
        QCoreApplication::processEvents();
        uji::ketikPerTombol(teks);
        enter(b.bayar);
    }

    // Every giro of the register: its number, state and who gave it.
    QStringList register_() const
    {
        return kolom(d.db(), QStringLiteral("SELECT no_bg || ' ' || Status || ' ' || kode_pelanggan FROM bg ORDER BY "
                                            "rowid"));
    }
};

}  // namespace

// A giro taken from the list for a credit given back, the line then turned into money received:
// the giro is named and "Isi BG" asks for the giro received instead. Saved, the giro from the list
// is still one row, uncleared, and a new received giro stands beside it.
TEST_F(GiroHalaman, GiroDariDaftarTidakDiterimaLagi)
{
    bpiutang& b = bukaAktif();
    ketikBayar(b, 3, QStringLiteral("-200"));
    caraBayar(b, 2);
    ASSERT_TRUE(pbg::aktif());
    ambilGiroPertama(pbg::aktif()->Command6);
    ASSERT_EQ(b.Text7->text(), QStringLiteral("GM0326019999"));

    perekam.bersihkan();
    b.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
    ketikBayar(b, 3, QStringLiteral("200"));
    EXPECT_EQ(b.tbayar->text(), QStringLiteral("200.00"));
    EXPECT_EQ(perekam.teks(), QStringList{"BG No : BG-A diambil dari daftar BG untuk diberikan, tetapi jumlah bayar "
                                          "sekarang menerima BG. Isi BG lagi !"});
    EXPECT_FALSE(b.optbaru->isChecked());
    EXPECT_TRUE(b.Text7->text().isEmpty());
    EXPECT_FALSE(pbg::aktif());
    databg* g = databg::aktif();
    ASSERT_TRUE(g && g->isVisible());
    EXPECT_EQ(g->Text3->text(), QStringLiteral("200.00"));

    // Saved before the giro received is filled in: nothing is written.
    b.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), giro::pesanDataKurang());
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM bpiutang")), QStringLiteral("0"));

    g->txtnomor->setText(QStringLiteral("BG-N"));
    g->txtbank->setText(QStringLiteral("Bank Jaya"));
    g->Command1->click();
    b.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(register_(), (QStringList{"BG-A mb C", "BG-N mb C01"}));
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM djurnal ORDER BY "
                                           "rowid")),
              (QStringList{"01.122 200.0 0.0", "01.121 0.0 200.0"}));
    harapHitungUlangSama();
}

// A customer's giro filled in for money received, the line then turned into a credit given back:
// the giro is named and "BG" asks for the giro given; the customer's giro never becomes ours.
TEST_F(GiroHalaman, GiroDiterimaTidakMenjadiGiroKita)
{
    bpiutang& b = bukaAktif();
    ketikBayar(b, 3, QStringLiteral("100"));
    caraBayar(b, 2);
    databg* g = databg::aktif();
    ASSERT_TRUE(g && g->isVisible());
    EXPECT_FALSE(pbg::aktif());
    g->txtnomor->setText(QStringLiteral("BGREV"));
    g->txtbank->setText(QStringLiteral("BCA"));  // the customer's bank, a code our list holds too
    g->Command1->click();

    perekam.bersihkan();
    b.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
    ketikBayar(b, 3, QStringLiteral("-100"));
    EXPECT_EQ(perekam.teks(), QStringList{"BG No : BGREV diisi sebagai BG yang diterima, tetapi jumlah bayar "
                                          "sekarang memberikan BG. Isi BG lagi !"});
    pbg* pilih = pbg::aktif();
    ASSERT_TRUE(pilih);
    EXPECT_TRUE(pilih->Command10->isVisibleTo(pilih));

    // Closed without a choice: the save asks for the giro, nothing written.
    pilih->close();
    hapusTertunda();
    b.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), giro::pesanDataKurang());
    EXPECT_EQ(register_(), QStringList{"BG-A mb C"});
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM hjurnal")), QStringLiteral("0"));
}

TEST_F(JendelaBpiutang, DibukaDariMenuUtama)
{
    daftarJendelaReceivables();
    ASSERT_FALSE(database::bukaFile(d.path()));
    {
        MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
        masukDenganSemuaHak(m);
        EXPECT_TRUE(m.ikon[6]->isEnabled());
        ASSERT_TRUE(m.launcher);
        EXPECT_TRUE(m.launcher->area(21)->isEnabled());
        ASSERT_TRUE(m.item(QStringLiteral("m31"))->isEnabled());
        m.item(QStringLiteral("m31"))->trigger();
        ASSERT_TRUE(m.mdiArea->activeSubWindow());
        EXPECT_TRUE(qobject_cast<bpiutang*>(m.mdiArea->activeSubWindow()->widget()));
        m.close();
    }
    database::tutup(QString::fromLatin1(QSqlDatabase::defaultConnection));
}

TEST_F(JendelaBpiutang, PiutangManualKas)
{
    bpiutang& b = buka();
    HalamanManual& h = halamanPiutang(b);
    EXPECT_TRUE(h.isVisible());
    EXPECT_FALSE(b.Frame1->isVisible());
    EXPECT_EQ(h.objectName(), QStringLiteral("Frame1p"));
    EXPECT_EQ(h.title(), QStringLiteral("Isi Transaksi Piutang"));
    EXPECT_EQ(h.nomor->text(), QStringLiteral("RN0326010003"));
    EXPECT_EQ(h.ref->text(), QStringLiteral("-"));
    EXPECT_EQ(h.total->text(), QStringLiteral("0"));
    EXPECT_EQ(h.grid->horizontalHeaderItem(0)->text(), QStringLiteral("KETERANGAN"));
    EXPECT_TRUE(h.optKas->isChecked());
    EXPECT_FALSE(h.cetak->isEnabled());

    // The customer through its own pick button; the focus to the description.
    h.pilihMitra->click();
    Dpelanggan2* p = Dpelanggan2::aktif();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->command2->isVisibleTo(p));
    p->command2->click();
    hapusTertunda();
    EXPECT_EQ(h.kode->text(), QStringLiteral("C01"));
    EXPECT_EQ(h.nama->text(), QStringLiteral("Toko Sinar"));
    EXPECT_EQ(b.focusWidget(), h.keterangan);
    h.keterangan->setText(QStringLiteral("Pinjaman karyawan"));
    // Enter from the description reaches the line's own description, where typing goes.
    QApplication::setActiveWindow(&b);
    h.keterangan->setFocus();
    enter(h.keterangan);
    EXPECT_EQ(b.focusWidget(), h.ketEditor);
    QTest::keyClicks(h.ketEditor, QStringLiteral("abc"));
    EXPECT_EQ(h.ketEditor->text(), QStringLiteral("abc"));
    h.ketEditor->clear();

    // Enter with no amount takes no line.
    h.jumlahEditor->setFocus();
    enter(h.jumlahEditor);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Jumlah harus diisi !"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(h.jumlahBaris(), 0);
    ketikBaris(h, QStringLiteral("Tahap 1"), QStringLiteral("600"));
    ketikBaris(h, QStringLiteral("Tahap 2"), QStringLiteral("400"));
    ketikBaris(h, QStringLiteral("Salah"), QStringLiteral("5"));
    EXPECT_EQ(h.total->text(), QStringLiteral("1,005.00"));
    EXPECT_EQ(h.sel(2, HalamanManual::KJumlah), QStringLiteral("400.00"));
    // "X" on the last line: the editors on the blank row below it, "X" off.
    emit h.grid->cellClicked(2, HalamanManual::KJumlah);
    h.grid->setCurrentCell(2, HalamanManual::KJumlah);
    ASSERT_EQ(h.barisAktif(), 3);
    h.hapus->click();
    EXPECT_EQ(h.jumlahBaris(), 2);
    EXPECT_EQ(h.barisAktif(), 3);
    EXPECT_FALSE(h.hapus->isEnabled());
    EXPECT_TRUE(h.sel(3, HalamanManual::KKeterangan).isEmpty());
    EXPECT_EQ(h.total->text(), QStringLiteral("1,000.00"));

    // A line typed on the blank row and left without Enter is no line: the save says so.
    h.ketEditor->setText(QStringLiteral("Tahap 3"));
    h.jumlahEditor->setText(QStringLiteral("250"));
    h.simpanTombol->click();
    EXPECT_EQ(perekam.terakhir(),
              QStringLiteral("Baris 3 belum dicatat: tekan Enter pada jumlahnya, atau kosongkan barisnya."));
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM piutang")), QStringLiteral("2"));
    h.ketEditor->clear();
    h.jumlahEditor->clear();

    h.simpanTombol->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_FALSE(h.simpanTombol->isEnabled());
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || debet || '|' || sisa || '|' || angs || '|' || nilai_pot || "
                                  "'|' || keterangan || '|' || status FROM piutang WHERE keterangan = "
                                  "'Pinjaman karyawan'")),
              QStringLiteral("RN0326010003|1000.0|1000.0|1|1000.0|Pinjaman karyawan|b"));
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT keterangan || ' ' || debet FROM dtrpiutang ORDER BY rowid")),
              (QStringList{"Tahap 1 600.0", "Tahap 2 400.0"}));
    EXPECT_EQ(satu(QStringLiteral("SELECT kode || '|' || no_ref || '|' || jumlah FROM hjurnal")),
              QStringLiteral("pt|-|1000.0"));
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || no_ref || '|' || kredit FROM hkasbank")),
              QStringLiteral("KK0326010003|RN0326010003|1000.0"));
    EXPECT_EQ(satu(QStringLiteral("SELECT Status FROM pelanggan WHERE kode = 'C01'")), QStringLiteral("p"));
    harapHitungUlangSama();

    // "Transaksi Baru": a new number, the page emptied.
    h.baruTombol->click();
    EXPECT_EQ(h.nomor->text(), QStringLiteral("RN0326010004"));
    EXPECT_EQ(h.jumlahBaris(), 0);
    EXPECT_TRUE(h.kode->text().isEmpty());
    EXPECT_TRUE(h.simpanTombol->isEnabled());
}

TEST_F(JendelaBpiutang, PiutangManualGiroDanPesan)
{
    bpiutang& b = buka();
    HalamanManual& h = halamanPiutang(b);

    // Giro with nothing entered: back to cash.
    b.Combo2->setCurrentIndex(2);
    emit b.Combo2->activated(2);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Lakukan transaksi terlebih dahulu !"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(b.Combo2->currentIndex(), 0);
    EXPECT_TRUE(h.optKas->isChecked());
    EXPECT_FALSE(pbg::aktif());

    // No customer: the save fails with nothing written and the lock free.
    ketikBaris(h, QStringLiteral("Pinjam"), QStringLiteral("1000"));
    h.simpanTombol->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Penyimpanan gagal atau Masih ada data yang belum diisi!"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM piutang")), QStringLiteral("2"));
    EXPECT_EQ(satu(QStringLiteral("SELECT RN FROM hitung WHERE user_id = '01'")), QStringLiteral("2"));
    EXPECT_TRUE(kunciBebas(d.db()));

    // A new giro of 600 against 1000, the rest to the bank.
    h.pilihMitra->click();
    Dpelanggan2::aktif()->command2->click();
    hapusTertunda();
    b.Combo2->setCurrentIndex(2);
    emit b.Combo2->activated(2);
    EXPECT_TRUE(h.optBg->isChecked());
    pbg* pilih = pbg::aktif();
    ASSERT_TRUE(pilih);
    EXPECT_TRUE(pilih->Command10->isVisibleTo(pilih));
    pilih->Command10->click();
    databg* g = databg::aktif();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Text3->text(), QStringLiteral("1,000.00"));
    g->txtnomor->setText(QStringLiteral("BG-5"));
    g->txtbank->setText(QStringLiteral("BCA"));
    g->txtnamabank->setText(QStringLiteral("Bank BCA"));
    g->txtperkiraan->setText(kBank);
    g->Text1->setText(QStringLiteral("600"));
    g->txtkode->setText(kBank);
    g->txtnama->setText(QStringLiteral("Bank BCA"));
    g->Command1->click();
    h.simpanTombol->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM djurnal ORDER BY "
                                           "rowid")),
              (QStringList{"01.121 1000.0 0.0", kGiroKeluar + " 0.0 600.0", kBank + " 0.0 400.0"}));
    EXPECT_EQ(satu(QStringLiteral("SELECT Status || '|' || jumlah || '|' || kode_pelanggan || '|' || kode_pemasok || "
                                  "'|' || no_ref FROM bg")),
              QStringLiteral("kb|600.0|C01|C01|") + h.nomor->text());
    harapHitungUlangSama();
}

TEST_F(JendelaBpiutang, UbahJangkaWaktu)
{
    bpiutang& b = buka();
    pilihPelanggan(b);
    d.jalankan(QStringLiteral("UPDATE piutang SET kredit = 300, sisa = 700 WHERE nomor = 'RN0326010001'"));
    EXPECT_FALSE(b.FrameEditJK->isVisible());
    emit b.flexgrid->cellDoubleClicked(0, bpiutang::KKet);
    ASSERT_TRUE(b.FrameEditJK->isVisible());
    EXPECT_EQ(b.lblNoJK->text(), QStringLiteral("RN0326010001"));
    EXPECT_EQ(b.txtJk->text(), QStringLiteral("1"));
    EXPECT_EQ(b.lblUbahJangka->text(), QStringLiteral("Ubah Jangka Waktu Angsuran"));

    const struct {
        const char* teks;
        const char* pesan;
        bool judulPesan;
    } tolak[] = {{"", "Masih ada data yang belum diisi!", true},
                 {"0", "Masih ada data yang belum diisi!", true},
                 {"2.5", "Data Salah", false}};
    for (const auto& k : tolak) {
        SCOPED_TRACE(k.teks);
        b.txtJk->setText(QString::fromUtf8(k.teks));
        b.cmdUpdateJK->click();
        EXPECT_EQ(perekam.terakhir(), QString::fromUtf8(k.pesan));
        EXPECT_EQ(perekam.semua().last().judul,
                  k.judulPesan ? QStringLiteral("Pesan") : ui::judulBawaan());
        EXPECT_TRUE(b.FrameEditJK->isVisible());
        EXPECT_EQ(satu(QStringLiteral("SELECT angs FROM piutang WHERE nomor = 'RN0326010001'")), QStringLiteral("1"));
    }

    b.txtJk->setText(QStringLiteral("4"));
    b.cmdUpdateJK->click();
    EXPECT_FALSE(b.FrameEditJK->isVisible());
    EXPECT_EQ(satu(QStringLiteral("SELECT angs || ' ' || nilai_pot || ' ' || angs_ke || ' ' || sisa FROM piutang "
                                  "WHERE nomor = 'RN0326010001'")),
              QStringLiteral("4 250.0 0 700.0"));
    EXPECT_EQ(b.sel(1, bpiutang::KWaktu), QStringLiteral("4"));
    EXPECT_EQ(b.sel(1, bpiutang::KPotongan), QStringLiteral("250.00"));
    // "Keluar" only hides it.
    emit b.flexgrid->cellDoubleClicked(1, bpiutang::KKet);
    EXPECT_EQ(b.lblNoJK->text(), QStringLiteral("RN0326010002"));
    b.ComKeluar->click();
    EXPECT_FALSE(b.FrameEditJK->isVisible());
}

// A colleague's restore of the file running at the click: the instalment change waits for it in
// the box naming it, the window answering, then lands and is shown.
TEST_F(JendelaBpiutang, UbahJangkaMenungguPemulihanRekan)
{
    bpiutang& b = buka();
    pilihPelanggan(b);
    emit b.flexgrid->cellDoubleClicked(0, bpiutang::KKet);
    b.txtJk->setText(QStringLiteral("4"));
    // The program's busy wait, short here.
    sql::jalankan(d.db(), QStringLiteral("PRAGMA busy_timeout = 50"));
    perekam.bersihkan();
    const QString kotak = klikSaatPemulihan(d.path(), [&] { b.cmdUpdateJK->click(); });
    EXPECT_TRUE(kotak.startsWith(QStringLiteral("Menunggu pemulihan file database"))) << kotak.toStdString();
    EXPECT_EQ(perekam.teks(), QStringList{});
    EXPECT_FALSE(b.FrameEditJK->isVisible());
    EXPECT_EQ(satu(QStringLiteral("SELECT angs || ' ' || nilai_pot FROM piutang WHERE nomor = 'RN0326010001'")),
              QStringLiteral("4 250.0"));
    EXPECT_EQ(b.sel(1, bpiutang::KWaktu), QStringLiteral("4"));
}

// The receipt saved with its lines loaded by "Refresh", printed as stored; "Transaksi Baru"
// turns "Cetak" off.
TEST_F(JendelaBpiutang, CetakSlipPenerimaan)
{
    bpiutang& b = buka();
    pilihPelanggan(b);
    b.Command8->click();
    bayarDi(b, 1, QStringLiteral("600"));
    bayarDi(b, 2, QStringLiteral("800"));
    EXPECT_FALSE(b.Command6->isEnabled());
    b.cmdsimpan->click();
    ASSERT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    ASSERT_TRUE(b.Command6->isEnabled());
    b.Command6->click();
    const platform::laporan::Dokumen dok = pratinjau(QStringLiteral("DataReport9"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label2")), QStringList{b.txtnomor->text()});
    EXPECT_EQ(dok.teksDari(QStringLiteral("dno_ref")), (QStringList{"RN0326010001", "RN0326010002"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("dsisa")), (QStringList{"400.00", "0.00"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label17")), QStringList{"1,400.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label23")), QStringList{"Kas"});
    b.Command5->click();
    EXPECT_FALSE(b.Command6->isEnabled());
}

TEST_F(JendelaBpiutang, CetakSlipPiutangManual)
{
    bpiutang& b = buka();
    HalamanManual& h = halamanPiutang(b);
    pilihPelangganManual(h);
    h.keterangan->setText(QStringLiteral("Pinjaman karyawan"));
    h.jatuhTempo->setDate(QDate(2026, 4, 5));
    ketikBaris(h, QStringLiteral("Tahap 2"), QStringLiteral("400"));
    ketikBaris(h, QStringLiteral("Tahap 1"), QStringLiteral("600"));
    h.simpanTombol->click();
    ASSERT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    ASSERT_TRUE(h.cetak->isEnabled());
    h.cetak->click();
    const platform::laporan::Dokumen dok = pratinjau(QStringLiteral("DataReport4"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label2")), QStringList{h.nomor->text()});
    EXPECT_EQ(dok.teksDari(QStringLiteral("keterangan")), (QStringList{"Tahap 2", "Tahap 1"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label23")), QStringList{"05/04/2026"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label17")), QStringList{"1,000.00"});
    h.baruTombol->click();
    EXPECT_FALSE(h.cetak->isEnabled());
}

// "Buku Bantu" shows its choice over the search; "Batal" hides it; without a customer the
// ledger is refused, with one it is printed and the choice hidden.
TEST_F(JendelaBpiutang, BukuBantuPiutang)
{
    bpiutang& b = buka();
    b.Command9->click();
    EXPECT_TRUE(b.Frame6->isVisible());
    EXPECT_FALSE(b.Frame5->isVisible());
    EXPECT_EQ(b.Frame6->title(), QStringLiteral("Filter data Buku Bantu Piutang"));
    EXPECT_TRUE(b.Option1->isChecked());
    b.Command11->click();
    EXPECT_FALSE(b.Frame6->isVisible());
    EXPECT_TRUE(b.Frame5->isVisible());

    b.Command9->click();
    b.Command12->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Nama Pelanggan Belum dipilih..."));
    EXPECT_EQ(perekam.semua().last().judul, ui::judulBawaan());
    EXPECT_TRUE(b.Frame6->isVisible());

    pilihPelanggan(b);
    b.Command9->click();
    b.Command12->click();
    EXPECT_FALSE(b.Frame6->isVisible());
    const platform::laporan::Dokumen dok = pratinjau(QStringLiteral("tPiutangR3"));
    EXPECT_EQ(dok.teksDari(QStringLiteral("nomor")), (QStringList{"RN0326010001", "RN0326010002"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"Toko Sinar"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function3")), QStringList{"1,800"});
}

// With the reports window registered, "Histori Bayar" and "Semua piutang" hand it the customer
// and the report to show.
TEST_F(JendelaBpiutang, HistoriBayarDanSemuaPiutangKeLaporan)
{
    daftarLaporanPengganti();
    bpiutang& b = buka();
    ASSERT_TRUE(b.Command10->isEnabled());
    ASSERT_TRUE(b.Option2->isEnabled());
    b.Command10->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral(" Nama Pelanggan Belum dipilih..."));
    EXPECT_TRUE(serahanLaporan().isEmpty());

    pilihPelanggan(b);
    b.Command10->click();
    b.Command9->click();
    b.Option2->setChecked(true);
    b.Command12->click();
    EXPECT_FALSE(b.Frame6->isVisible());
    const QVariantMap harap[] = {
        {{"tombol", "byrpiutang1"}, {"kode", "C01"}, {"nama", "Toko Sinar"}},
        {{"tombol", "BantuPiutang"}, {"kode", "C01"}, {"nama", "Toko Sinar"}},
    };
    ASSERT_EQ(serahanLaporan().size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(serahanLaporan().at(i), harap[i]) << i;
}

// ---- What the page showed is what was stored ------------------------------------------------

namespace {

// How the user leaves the amount box.
enum class Tinggal { Enter, Tab, Klik };

// An amount typed by keyboard on line `baris`, the line reached by a click on its row.
struct Bayar {
    int baris;
    QString ketik;
    Tinggal cara;
};

struct KasusTerima {
    const char* nama;
    QList<Bayar> bayar;
    QStringList bayarTampil;  // column "Jumlah Bayar" before "Simpan"
    QStringList sisaTampil;   // column "Sisa Piutang"
    QString total;            // "Jumlah Bayar" below the grid
    bool pesanAngka;          // the typing brought the unreadable-number message
};

}  // namespace

// Document numbers, references and dates show whole in the receipt grid at its default size.
TEST_F(JendelaBpiutang, KolomSelebarIsinya)
{
    d.jalankan(QStringLiteral("UPDATE piutang SET no_ref = 'ST1226010001-SUSULAN'"));
    bpiutang& b = buka();
    pilihPelanggan(b);
    ASSERT_EQ(b.jumlahBaris(), 2);
    const QFontMetrics huruf = b.flexgrid->fontMetrics();
    for (int k : {bpiutang::KTanggal, bpiutang::KRef, bpiutang::KPiutang, bpiutang::KSisa, bpiutang::KNomor}) {
        EXPECT_GE(b.flexgrid->columnWidth(k),
                  b.flexgrid->horizontalHeader()->fontMetrics().horizontalAdvance(
                      b.flexgrid->horizontalHeaderItem(k)->text()))
            << k;
        for (int r = 1; r <= 2; ++r)
            EXPECT_GT(b.flexgrid->columnWidth(k), huruf.horizontalAdvance(b.sel(r, k))) << k << ' ' << r;
    }
}

// The receipt's description and the receivable page's texts take no more than their columns.
TEST_F(JendelaBpiutang, TeksDibatasiPanjangKolom)
{
    bpiutang& b = buka();
    EXPECT_EQ(b.txtket->maxLength(), 100);
    HalamanManual& h = halamanPiutang(b);
    EXPECT_EQ(h.ref->maxLength(), 30);
    EXPECT_EQ(h.keterangan->maxLength(), 100);
    EXPECT_EQ(h.ketEditor->maxLength(), 100);
}

TEST_F(JendelaBpiutang, YangDisimpanSamaDenganYangTampil)
{
    const KasusTerima kasus[] = {
        {"Tab lalu klik di luar grid, disimpan dengan klik",
         {{1, "500", Tinggal::Tab}, {2, "300", Tinggal::Klik}},
         {"500.00", "300.00"},
         {"500.00", "500.00"},
         "800.00",
         false},
        {"Enter sampai baris terakhir, Enter lagi menyimpan",
         {{1, "400.00", Tinggal::Enter}, {2, "800", Tinggal::Enter}},
         {"400.00", "800.00"},
         {"600.00", "0.00"},
         "1,200.00",
         false},
        {"titik ribuan dan Rp, yang terbaca yang tampil",
         {{2, "Rp 250", Tinggal::Klik}, {1, "1.000", Tinggal::Tab}},
         {"1,000.00", "250.00"},
         {"0.00", "550.00"},
         "1,250.00",
         false},
    };
    for (const KasusTerima& k : kasus) {
        SCOPED_TRACE(k.nama);
        d.jalankan(QStringLiteral("DELETE FROM bpiutang; DELETE FROM dbpiutang; DELETE FROM hkasbank; "
                                  "DELETE FROM hjurnal; DELETE FROM djurnal; "
                                  "UPDATE piutang SET sisa = debet, kredit = 0, status = 'b', "
                                  "angs_ke = nomor = 'RN0326010002'"));
        perekam.bersihkan();
        bpiutang& b = buka();
        // Focus moves, and boxes are left, only in the active window.
        b.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
        pilihPelanggan(b);
        ASSERT_EQ(b.jumlahBaris(), 2);
        for (const Bayar& x : k.bayar) {
            const QRect sel = b.flexgrid->visualRect(b.flexgrid->model()->index(x.baris - 1, bpiutang::KKet));
            QTest::mouseClick(b.flexgrid->viewport(), Qt::LeftButton, {}, sel.center());
            ASSERT_EQ(b.barisAktif(), x.baris);
            QTest::mouseClick(b.bayar, Qt::LeftButton);
            b.bayar->selectAll();
            QTest::keyClicks(b.bayar, x.ketik);
            switch (x.cara) {
            case Tinggal::Enter: enter(b.bayar); break;
            case Tinggal::Tab: QTest::keyClick(b.bayar, Qt::Key_Tab); break;
            case Tinggal::Klik: QTest::mouseClick(b.txtket, Qt::LeftButton); break;
            }
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(perekam.teks().contains(ui::pesanJumlahTidakTerbaca()), k.pesanAngka)
            << perekam.teks().join('|').toStdString();

        // What the page shows before "Simpan".
        QStringList bayarTampil, sisaTampil;
        for (int r = 1; r <= 2; ++r) {
            bayarTampil << b.sel(r, bpiutang::KBayar);
            sisaTampil << b.sel(r, bpiutang::KSisa);
        }
        EXPECT_EQ(bayarTampil, k.bayarTampil);
        EXPECT_EQ(sisaTampil, k.sisaTampil);
        EXPECT_EQ(b.tbayar->text(), k.total);
        perekam.bersihkan();
        // After the last line the keyboard is on "Simpan" and Enter saves; otherwise a click.
        if (b.focusWidget() == b.cmdsimpan)
            enter(b.cmdsimpan);
        else
            QTest::mouseClick(b.cmdsimpan, Qt::LeftButton);
        ASSERT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));

        // The receipt, its lines, the receivables left and the cash entry as shown.
        EXPECT_EQ(angka::standar(satu(QStringLiteral("SELECT jumlah FROM bpiutang")).toDouble()), b.tbayar->text());
        EXPECT_EQ(angka::standar(satu(QStringLiteral("SELECT debet FROM hkasbank")).toDouble()), b.tbayar->text());
        EXPECT_EQ(angka::standar(satu(QStringLiteral("SELECT jumlah FROM hjurnal")).toDouble()), b.tbayar->text());
        QStringList tampil, tersimpan;
        for (int r = 1; r <= 2; ++r) {
            tampil << b.sel(r, bpiutang::KRef) + '|' + b.sel(r, bpiutang::KBayar) + '|' + b.sel(r, bpiutang::KSisa);
            const QStringList item =
                nilai(d.db(),
                      QStringLiteral("SELECT no_ref || '|' || kredit || '|' || sisa FROM piutang WHERE nomor = ?"),
                      {b.sel(r, bpiutang::KNomor)})
                    .split('|');
            ASSERT_EQ(item.size(), 3);
            tersimpan << item[0] + '|' + angka::standar(item[1].toDouble()) + '|' + angka::standar(item[2].toDouble());
        }
        EXPECT_EQ(tersimpan, tampil);
        QStringList baris;
        for (const QString& x : kolom(d.db(), QStringLiteral("SELECT no_ref || '|' || jumlah || '|' || sisa FROM "
                                                              "dbpiutang ORDER BY rowid"))) {
            const QStringList bagian = x.split('|');
            baris << bagian[0] + '|' + angka::standar(bagian[1].toDouble()) + '|' +
                         angka::standar(bagian[2].toDouble());
        }
        EXPECT_EQ(baris, tampil);
        w.reset();
    }
}
