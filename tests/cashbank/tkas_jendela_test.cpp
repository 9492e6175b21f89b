// "Transaksi Kas-Bank" offscreen: its two pages, the line editors, the bank and job fields, and
// what its "Simpan" says and stores.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QApplication>
#include <QTest>

#include "cashbank/windows/Dbank.h"
#include "cashbank/windows/Tkas.h"
#include "cashbank/windows/daftar.h"
#include "core/angka.h"
#include "core/database.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "shell/windows/Menu.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "platform/report/pratinjau.h"
#include "tests/ledger/akun_uji.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/fokus_uji.h"
#include "tests/ui/tutup_uji.h"
#include "ui/baris_grid.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

const QString pesanGagal = QStringLiteral("Penyimpanan gagal atau Masih ada data yang belum diisi!");
const QString pesanKunci = QStringLiteral(
    "User lain sedang melakukan penyimpanan.\nTunggu beberapa saat lagi !!\n"
    "Jika tidak ada user lain yang sedang menyimpan,\nAnda perlu melakukan proses RESET dari MENU LAIN-LAIN.");

void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

class JendelaTkas : public ::testing::Test {
protected:
    void SetUp() override
    {
        mulaiHariUji(sesi);
        d.jalankan(QStringLiteral(
            "INSERT INTO bank (kode, nama, perkiraan, deskripsi, no_rek) VALUES "
            "('BCA', 'Bank BCA', '01.112', 'Bank BCA', '0123');"
            "INSERT INTO job (kode, nama, grup, realbiaya) VALUES ('J-01', 'Atap', 'BANGUNAN', 100),"
            "('J-02', 'Pagar', 'SIPIL', 0);"
            "UPDATE hitung SET KM = 4, BM = 2, GL = 10, JC = 3 WHERE user_id = '01'"));
    }
    void TearDown() override
    {
        w.reset();
        hapusTertunda();
        jam::setel({});
    }

    Tkas& buka()
    {
        w = std::make_unique<Tkas>(d.db(), sesi);
        w->show();
        return *w;
    }

    // One line through the cash page's editors: the account looked up by Enter, then the amount.
    void isiBaris(QLineEdit* kode, QLineEdit* jumlah, const QString& akun, const QString& nilai)
    {
        kode->setText(akun);
        enter(kode);
        jumlah->setText(nilai);
        enter(jumlah);
    }
    void isiKas(const QString& akun, const QString& nilai) { isiBaris(w->tkode, w->txtjumlah, akun, nilai); }

    QVariant nilai(const QString& perintah, const QVariantList& p = {}) const
    {
        return sql::satuNilai(d.db(), perintah, p).value_or(QVariant());
    }
    int jumlahBaris(const QString& tabel) const
    {
        return nilai(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).toInt();
    }
    int penghitung(nomor::Penghitung p) const { return nomor::baca(d.db(), QStringLiteral("01"), p); }

    Sesi sesi;
    DatabaseUji d;
    ui::PerekamPesan perekam;
    std::unique_ptr<Tkas> w;
};

}  // namespace

// Closing with a voucher entered and not saved asks first (tests/ui/tutup_uji.h).
TEST_F(JendelaTkas, TanyaSebelumTutup)
{
    ujiTanyaTutup({[&] {
                       Tkas& t = buka();
                       return std::pair<QWidget*, QPushButton*>{&t, t.cmdkeluar};
                   },
                   [&] {
                       w->txtref->setText(QStringLiteral("REF-1"));
                       isiKas(kPenjualan, QStringLiteral("100"));
                   },
                   [&] { w->cmdsimpan->click(); }, [&] { return w->aturanKas().jumlahBaris(); }},
                  perekam);
}

TEST_F(JendelaTkas, DibukaDiHalamanKas)
{
    Tkas& t = buka();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Transaksi Kas-Bank"));
    EXPECT_EQ(t.Combo1->currentText(), QStringLiteral("Transaksi Kas"));
    EXPECT_EQ(t.Combo1->itemText(1), QStringLiteral("Transaksi Bank"));
    EXPECT_TRUE(t.Frame1->isVisible());
    EXPECT_FALSE(t.Frame1b->isVisible());
    EXPECT_EQ(t.Frame1->title(), QStringLiteral("Isi Transaksi Kas"));
    EXPECT_TRUE(t.Option1->isChecked());
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("KM0326010005"));
    EXPECT_EQ(t.txtnomor1->text(), QStringLiteral("JC0326010004"));
    EXPECT_EQ(t.Text2->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(t.txtref->text(), QStringLiteral("-"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(t.cmdsimpan->isEnabled());
    EXPECT_FALSE(t.Command1->isEnabled());
    EXPECT_EQ(t.Frame1->palette().color(QPalette::Window), Tkas::warnaMasuk());
    EXPECT_EQ(t.flexgrid->rowCount(), 199);
    EXPECT_EQ(t.flexgrid->horizontalHeaderItem(2)->text(), QStringLiteral("Nama Perkiraan"));
    EXPECT_EQ(t.sel(t.flexgrid, 199, 0), QStringLiteral("199"));
    // Hover texts as they stand, blanks and typos included.
    EXPECT_EQ(t.tkode->toolTip(), QStringLiteral(" Tekan Enter untuk  memilih perkiraan ( Biaya atau pendapatan) "));
    EXPECT_EQ(t.Text2->toolTip(), QStringLiteral(" Pilih tanggal trnasaksi dengan menkan tombol sebelah kanan "));
    EXPECT_EQ(t.Option2->toolTip(), QStringLiteral(" Pilih transaksi Kas Masuk atau Kas Keluar  "));
    EXPECT_EQ(t.txtrefb->toolTip(), QStringLiteral(" Tulis no referensi disini (atau no BK/BM)"));
    EXPECT_EQ(t.cmdsimpanb->toolTip(), QStringLiteral(" Simpan transaksi diatas "));
    // Both "Cetak" buttons of each page, the page's and the print frame's, say what they print.
    for (QPushButton* cetak : {t.Command5, t.Command8})
        EXPECT_EQ(cetak->toolTip(), QStringLiteral(" Cetak transaksi diatas ")) << cetak->objectName().toStdString();
    EXPECT_EQ(t.Command3b->text(), QStringLiteral("q"));
    EXPECT_EQ(t.Check1->text(), QStringLiteral("Pilih Alokasi Biaya (Job Costing)"));

    // "Kas Keluar": the payment colour and prefix; the switch is off, so no job frame.
    t.Option2->setChecked(true);
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("KK0326010005"));
    EXPECT_EQ(t.Frame1->palette().color(QPalette::Window), Tkas::warnaKeluar());
    EXPECT_FALSE(t.Frame3->isVisible());

    // The bank page: set up afresh, the cash page hidden.
    t.Combo1->setCurrentIndex(1);
    emit t.Combo1->activated(1);
    EXPECT_TRUE(t.Frame1b->isVisible());
    EXPECT_FALSE(t.Frame1->isVisible());
    EXPECT_EQ(t.txtnomorb->text(), QStringLiteral("BM0326010003"));
    EXPECT_TRUE(t.Optbank1->isChecked());
}

// Enter from the date passes the direction ("Kas Masuk", the one chosen) on its way to the lines,
// on both pages.
TEST_F(JendelaTkas, EnterDariTanggalMelewatiArah)
{
    Tkas& t = buka();
    QList<QWidget*> jalur = uji::jalurEnter(t.DTPicker1, t.tkode);
    EXPECT_TRUE(jalur.contains(t.Option1)) << uji::namaJalur(jalur).toStdString();
    EXPECT_EQ(jalur.indexOf(t.Option1), jalur.indexOf(t.txtref) - 1) << uji::namaJalur(jalur).toStdString();
    EXPECT_EQ(jalur.last(), t.tkode) << uji::namaJalur(jalur).toStdString();
    t.Option2->setChecked(true);
    jalur = uji::jalurEnter(t.DTPicker1, t.tkode);
    EXPECT_TRUE(jalur.contains(t.Option2)) << uji::namaJalur(jalur).toStdString();
    // "Transaksi Baru" goes back to "Kas Masuk": the keyboard lands there, not on "Kas Keluar".
    t.Command2->click();
    ASSERT_TRUE(t.Option1->isChecked());
    jalur = uji::jalurEnter(t.DTPicker1, t.tkode);
    EXPECT_TRUE(jalur.contains(t.Option1)) << uji::namaJalur(jalur).toStdString();

    t.Combo1->setCurrentIndex(1);
    emit t.Combo1->activated(1);
    jalur = uji::jalurFokus(t.Command3b, false, 3);
    EXPECT_EQ(jalur.value(0), t.Optbank1) << uji::namaJalur(jalur).toStdString();
}

TEST_F(JendelaTkas, BarisDitolakDanDiterima)
{
    Tkas& t = buka();
    t.tkode->setText(kGaji);
    enter(t.tkode);
    EXPECT_EQ(t.sel(t.flexgrid, 1, 2), QStringLiteral("Biaya Gaji Karyawan"));
    EXPECT_EQ(t.focusWidget(), t.txtjumlah);
    t.txtjumlah->setText(QStringLiteral("0"));
    enter(t.txtjumlah);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Jumlah harus diisi !"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(t.aturanKas().jumlahBaris(), 0);
    // A zero written out is no amount either: no 0.00 line reaches the journal.
    perekam.bersihkan();
    t.txtjumlah->setText(QStringLiteral("0.00"));
    enter(t.txtjumlah);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Jumlah harus diisi !"));
    EXPECT_EQ(t.aturanKas().jumlahBaris(), 0);

    // No account on the line.
    perekam.bersihkan();
    t.tkode->clear();
    t.txtjumlah->setText(QStringLiteral("25"));
    enter(t.txtjumlah);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Kode harus diisi !"));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(t.focusWidget(), t.tkode);

    // A key that is no part of an amount does not go in, and is refused with a word.
    t.txtjumlah->clear();
    perekam.bersihkan();
    QTest::keyClicks(t.txtjumlah, QStringLiteral("1a2.5x"));
    EXPECT_EQ(t.txtjumlah->text(), QStringLiteral("12.5"));
    EXPECT_EQ(perekam.teks(), QStringList(2, ui::pesanJumlahTidakTerbaca()));
    perekam.bersihkan();

    // An unknown number opens the account picker, whose pick fills the line.
    t.tkode->setText(QStringLiteral("9.999"));
    enter(t.tkode);
    Dperkiraan_sok* p = Dperkiraan_sok::aktif();
    ASSERT_TRUE(p);
    const ledger::Akun akun = p->pilihan();
    p->pilih();
    EXPECT_EQ(t.tkode->text(), akun.perkiraan);
    EXPECT_EQ(t.sel(t.flexgrid, 1, 2), akun.deskripsi);
    EXPECT_EQ(t.focusWidget(), t.txtjumlah);
}

TEST_F(JendelaTkas, BarisKe199TetapDiTempat)
{
    Tkas& t = buka();
    for (int i = 1; i <= 199; ++i)
        isiKas(kPenjualan, QStringLiteral("1"));
    EXPECT_EQ(t.aturanKas().jumlahBaris(), 199);
    EXPECT_EQ(t.aturanKas().barisAktif(), 199);
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("199.00"));
    // Enter on the last line stores it again and stays there.
    t.txtjumlah->setText(QStringLiteral("2"));
    enter(t.txtjumlah);
    EXPECT_EQ(t.aturanKas().jumlahBaris(), 199);
    EXPECT_EQ(t.sel(t.flexgrid, 199, 3), QStringLiteral("2.00"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("200.00"));
}

TEST_F(JendelaTkas, SimpanPenerimaanDanNomorBerikut)
{
    Tkas& t = buka();
    t.txtref->setText(QStringLiteral("REF-1"));
    isiKas(kPenjualan, QStringLiteral("100"));
    isiKas(kPenjualan, QStringLiteral("250"));
    isiKas(kPiutang, QStringLiteral("50"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("400.00"));
    // Another voucher of the same user takes the number shown meanwhile.
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        s.ambilNomor(QStringLiteral("KK"), QDate(2026, 3, 5));
        s.selesai();
    }
    t.cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("KM0326010006"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT debet FROM hkasbank WHERE nomor = 'KM0326010006'")).toDouble(), 400.0);
    EXPECT_EQ(jumlahBaris(QStringLiteral("dkasbank")), 3);
    EXPECT_EQ(nilai(QStringLiteral("SELECT no_ref FROM hjurnal")).toString(), QStringLiteral("REF-1"));
    EXPECT_FALSE(t.cmdsimpan->isEnabled());
    EXPECT_TRUE(t.Command1->isEnabled());

    // The direction rebuilds the number but leaves "Simpan" off; "Transaksi Baru" turns it on.
    t.Option2->setChecked(true);
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("KK0326010007"));
    EXPECT_FALSE(t.cmdsimpan->isEnabled());
    t.Command2->click();
    EXPECT_TRUE(t.cmdsimpan->isEnabled());
    EXPECT_FALSE(t.Command1->isEnabled());
    EXPECT_TRUE(t.Option1->isChecked());
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("KM0326010007"));
    EXPECT_TRUE(t.sel(t.flexgrid, 1, 1).isEmpty());
    EXPECT_EQ(t.aturanKas().jumlahBaris(), 0);
    EXPECT_EQ(t.focusWidget(), t.txtref);
}

TEST_F(JendelaTkas, BarisDiubahTanpaEnterDanKlikJauh)
{
    Tkas& t = buka();
    isiKas(kPenjualan, QStringLiteral("500"));
    isiKas(kPenjualan, QStringLiteral("100"));
    // Back on the first line, the amount changed and never confirmed.
    t.flexgrid->setCurrentCell(0, 1);
    EXPECT_TRUE(t.tombol->isEnabled());
    t.txtjumlah->setText(QStringLiteral("450.00"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("600.00"));

    // A click far below the lines lands on the first empty row, "X" disabled.
    t.flexgrid->setCurrentCell(40, 1);
    EXPECT_EQ(t.aturanKas().barisAktif(), 3);
    EXPECT_FALSE(t.tombol->isEnabled());

    // Typed on the empty row, not confirmed: the page shows a line that is none, so the save
    // says so and writes nothing; emptied again, the voucher saves without it.
    t.tkode->setText(kGaji);
    t.txtjumlah->setText(QStringLiteral("999"));
    t.cmdsimpan->click();
    EXPECT_TRUE(perekam.terakhir().contains(QStringLiteral("Baris 3 belum dicatat")))
        << perekam.terakhir().toStdString();
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM hkasbank")).toInt(), 0);
    t.tkode->clear();
    t.txtjumlah->clear();
    t.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("550.00"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT debet FROM hkasbank")).toDouble(), 550.0);
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT printf('%.2f', kredit) FROM dkasbank ORDER BY rowid")),
              (QStringList{"450.00", "100.00"}));
    EXPECT_EQ(nilai(QStringLiteral("SELECT jumlah FROM hjurnal")).toDouble(), 550.0);
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT printf('%.2f', debet + kredit) FROM djurnal ORDER BY rowid")),
              (QStringList{"550.00", "450.00", "100.00"}));
}

// Account numbers typed and left by a click into the amount: a new line has no name yet, an
// edited one still shows the previous account's. The save stores each account's own name and
// the grid shows it.
TEST_F(JendelaTkas, AkunDitinggalkanDenganKlik)
{
    Tkas& t = buka();
    const auto ketikAkunLaluKlikJumlah = [&](const QString& akun, const QString& nilai) {
        t.tkode->selectAll();
        QTest::keyClicks(t.tkode, akun);
        QTest::mouseClick(t.txtjumlah, Qt::LeftButton);
        t.txtjumlah->selectAll();
        QTest::keyClicks(t.txtjumlah, nilai);
        enter(t.txtjumlah);
    };
    isiKas(kPenjualan, QStringLiteral("100"));
    ketikAkunLaluKlikJumlah(kGaji, QStringLiteral("50"));
    EXPECT_TRUE(t.sel(t.flexgrid, 2, 2).isEmpty());
    // Back on the first line: another account, the old name still beside it.
    t.flexgrid->setCurrentCell(0, 1);
    ketikAkunLaluKlikJumlah(kPiutang, QStringLiteral("100"));
    EXPECT_EQ(t.sel(t.flexgrid, 1, 2), QStringLiteral("Penjualan Barang Dagang"));

    t.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    const QStringList nama{"Piutang Dagang", "Biaya Gaji Karyawan"};
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || deskripsi FROM dkasbank ORDER BY rowid")),
              (QStringList{kPiutang + ' ' + nama[0], kGaji + ' ' + nama[1]}));
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT deskripsi FROM djurnal ORDER BY rowid")).mid(1), nama);
    EXPECT_EQ((QStringList{t.sel(t.flexgrid, 1, 2), t.sel(t.flexgrid, 2, 2)}), nama);
}

TEST_F(JendelaTkas, PenolakanSebelumMenulis)
{
    Tkas& t = buka();
    // No line ever confirmed.
    t.cmdsimpan->click();
    EXPECT_TRUE(perekam.terakhir().startsWith(pesanGagal));
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));

    // A line whose account is no detail account.
    perekam.bersihkan();
    t.tkode->setText(QStringLiteral("01.110"));
    t.txtjumlah->setText(QStringLiteral("10"));
    enter(t.txtjumlah);
    t.cmdsimpan->click();
    EXPECT_TRUE(perekam.terakhir().startsWith(pesanGagal));
    EXPECT_TRUE(perekam.terakhir().contains(QStringLiteral("01.110")));

    // The lock held by another save.
    perekam.bersihkan();
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    t.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), pesanKunci);
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'"));

    // A bank not in the list on the bank page.
    perekam.bersihkan();
    t.Combo1->setCurrentIndex(1);
    emit t.Combo1->activated(1);
    t.txtkodeb->setText(QStringLiteral("XYZ"));
    t.txtnamab->setText(QStringLiteral("Bank Hilang"));
    isiBaris(t.tkodeb, t.txtjumlahb, kPenjualan, QStringLiteral("10"));
    t.cmdsimpanb->click();
    EXPECT_TRUE(perekam.terakhir().startsWith(pesanGagal));
    EXPECT_TRUE(t.cmdsimpanb->isEnabled());

    for (const char* tabel : {"hkasbank", "hbank", "dkasbank", "hjurnal", "djurnal"})
        EXPECT_EQ(jumlahBaris(QLatin1String(tabel)), 0) << tabel;
    EXPECT_EQ(penghitung(nomor::Penghitung::KM), 4);
    EXPECT_EQ(penghitung(nomor::Penghitung::BM), 2);
    EXPECT_EQ(penghitung(nomor::Penghitung::GL), 10);
    EXPECT_TRUE(kunciBebas(d.db()));
}

TEST_F(JendelaTkas, BarisSatuSatunyaDihapus)
{
    Tkas& t = buka();
    isiKas(kPenjualan, QStringLiteral("75"));
    t.flexgrid->setCurrentCell(0, 1);
    t.tombol->click();
    EXPECT_EQ(t.txttotal->text(), QStringLiteral("0.00"));
    EXPECT_EQ(t.aturanKas().jumlahBaris(), 0);
    t.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT debet FROM hkasbank")).toDouble(), 0.0);
    EXPECT_EQ(jumlahBaris(QStringLiteral("dkasbank")), 0);
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT perkiraan FROM djurnal")), QStringList{kKas});
}

TEST_F(JendelaTkas, HalamanBank)
{
    Tkas& t = buka();
    t.Combo1->setCurrentIndex(1);
    emit t.Combo1->activated(1);
    // A code in the list fills the bank; one not in it empties code and name and opens the picker.
    t.txtkodeb->setText(QStringLiteral("bca"));
    enter(t.txtkodeb);
    EXPECT_EQ(t.txtkodeb->text(), QStringLiteral("BCA"));
    EXPECT_EQ(t.txtnamab->text(), QStringLiteral("Bank BCA"));
    EXPECT_EQ(t.txtrekb->text(), QStringLiteral("0123"));
    EXPECT_EQ(t.focusWidget(), t.txtrefb);
    t.txtkodeb->setText(QStringLiteral("XYZ"));
    enter(t.txtkodeb);
    EXPECT_TRUE(t.txtkodeb->text().isEmpty());
    EXPECT_TRUE(t.txtnamab->text().isEmpty());
    Dbank* p = Dbank::aktif();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->cmdpilih->isVisibleTo(p));
    p->cmdpilih->click();
    EXPECT_EQ(t.txtkodeb->text(), QStringLiteral("BCA"));
    EXPECT_EQ(t.txtrekb->text(), QStringLiteral("0123"));
    // Enter in the picker's empty search box takes the highlighted bank, as "Pilih" does.
    t.txtkodeb->setText(QStringLiteral("XYZ"));
    enter(t.txtkodeb);
    p = Dbank::aktif();
    ASSERT_TRUE(p);
    enter(p->Text7);
    EXPECT_EQ(t.txtkodeb->text(), QStringLiteral("BCA"));
    EXPECT_FALSE(Dbank::aktif() && Dbank::aktif()->isVisible());
    // The bank comes right after the date when the page is tabbed through.
    QWidget* lanjut = t.DTPicker1b->nextInFocusChain();
    while (lanjut && t.DTPicker1b->isAncestorOf(lanjut))
        lanjut = lanjut->nextInFocusChain();
    EXPECT_EQ(lanjut, t.txtkodeb);

    // A bank payment.
    t.Optbank2->setChecked(true);
    EXPECT_EQ(t.txtnomorb->text(), QStringLiteral("BK0326010003"));
    isiBaris(t.tkodeb, t.txtjumlahb, kGaji, QStringLiteral("80"));
    t.cmdsimpanb->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT nomor || ' ' || kode_bank || ' ' || kredit || ' ' || tipe FROM hbank")),
              QStringList{"BK0326010003 BCA 80.0 o"});
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || valid FROM djurnal ORDER BY rowid")),
              (QStringList{"01.112 Belum", "06.121 Belum"}));
    EXPECT_FALSE(t.cmdsimpanb->isEnabled());
    // Switching pages starts a new voucher.
    t.Combo1->setCurrentIndex(0);
    emit t.Combo1->activated(0);
    t.Combo1->setCurrentIndex(1);
    emit t.Combo1->activated(1);
    EXPECT_TRUE(t.cmdsimpanb->isEnabled());
    EXPECT_TRUE(t.txtkodeb->text().isEmpty());
}

// A bank code retyped without Enter: the voucher goes out under the bank of the code, and the
// page shows that bank once saved.
TEST_F(JendelaTkas, KodeBankDiketikUlangTanpaEnter)
{
    d.jalankan(QStringLiteral("INSERT INTO bank (kode, nama, perkiraan, deskripsi, no_rek) VALUES "
                              "('MDR', 'Bank Mandiri', '01.113', 'Bank Mandiri', '0456')"));
    Tkas& t = buka();
    t.Combo1->setCurrentIndex(1);
    emit t.Combo1->activated(1);
    QTest::keyClicks(t.txtkodeb, QStringLiteral("BCA"));
    enter(t.txtkodeb);
    EXPECT_EQ(t.txtnamab->text(), QStringLiteral("Bank BCA"));
    t.txtkodeb->selectAll();
    QTest::keyClicks(t.txtkodeb, QStringLiteral("MDR"));
    isiBaris(t.tkodeb, t.txtjumlahb, kPenjualan, QStringLiteral("80"));
    t.cmdsimpanb->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(t.txtkodeb->text() + '|' + t.txtnamab->text() + '|' + t.txtrekb->text(),
              QStringLiteral("MDR|Bank Mandiri|0456"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT kode_bank || '|' || nama_bank || '|' || perkiraan FROM hbank")).toString(),
              t.txtkodeb->text() + '|' + t.txtnamab->text() + QStringLiteral("|01.113"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT perkiraan FROM djurnal ORDER BY rowid")).toString(), QStringLiteral("01.113"));
}

TEST_F(JendelaTkas, PembayaranDibebankanKeJob)
{
    d.jalankan(QStringLiteral("UPDATE tambahan SET Status = 'y' WHERE aplikasi = 'jobcosting'"));
    Tkas& t = buka();
    EXPECT_FALSE(t.Frame3->isVisible());
    t.Option2->setChecked(true);
    EXPECT_TRUE(t.Frame3->isVisible());
    EXPECT_FALSE(t.Combo2->isVisible());
    EXPECT_FALSE(t.txtnomor1->isVisible());
    EXPECT_EQ(t.Text1->text(), QStringLiteral("J-01"));  // the first job is chosen
    t.Check1->setChecked(true);
    EXPECT_TRUE(t.Combo2->isVisible());
    EXPECT_TRUE(t.txtnomor1->isVisible());
    // No job picker yet: its button stays off.
    EXPECT_FALSE(t.Command9->isEnabled());
    t.Combo2->setCurrentIndex(1);
    emit t.Combo2->activated(1);
    EXPECT_EQ(t.txtKerja->text(), QStringLiteral("Pagar"));
    EXPECT_EQ(t.txtGroup->text(), QStringLiteral("SIPIL"));

    isiKas(kGaji, QStringLiteral("120"));
    isiKas(kGaji, QStringLiteral("30"));
    t.cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT nomor || ' ' || jenis || ' ' || kode || ' ' || grup || ' ' || "
                                           "noreff || ' ' || total FROM jobcosting")),
              QStringList{"JC0326010004 BL J-02 SIPIL " + t.txtnomor->text() + " 150.0"});
    EXPECT_EQ(t.txtnomor->text(), QStringLiteral("KK0326010005"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT realbiaya FROM job WHERE kode = 'J-02'")).toDouble(), 150.0);
    EXPECT_EQ(penghitung(nomor::Penghitung::JC), 4);

    // "Transaksi Baru" starts the next payment without the job.
    ASSERT_TRUE(t.Check1->isChecked());
    t.Command2->click();
    t.Option2->setChecked(true);
    EXPECT_FALSE(t.Check1->isChecked());
    EXPECT_FALSE(t.txtnomor1->isVisible());
}

TEST_F(JendelaTkas, PemilihJobLewatRegistri)
{
    d.jalankan(QStringLiteral("UPDATE tambahan SET Status = 'y' WHERE aplikasi = 'jobcosting'"));
    // A stand-in for the job picker: it hands its pick back as named values.
    QVariantMap diminta;
    ui::daftarJendela(QStringLiteral("DJob"), [&diminta](const ui::KonteksJendela& k) -> QWidget* {
        diminta = k.nilai;
        k.penerima({{QStringLiteral("kode"), QStringLiteral("J-02")},
                    {QStringLiteral("nama"), QStringLiteral("Pagar")},
                    {QStringLiteral("grup"), QStringLiteral("SIPIL")}});
        return new QWidget;
    });
    Tkas& t = buka();
    t.Option2->setChecked(true);
    t.Check1->setChecked(true);
    ASSERT_TRUE(t.Command9->isEnabled());
    t.Command9->click();
    EXPECT_EQ(diminta.value(QStringLiteral("tombol")).toString(), QStringLiteral("CmdPilihKas"));
    EXPECT_EQ(t.Combo2->currentText(), QStringLiteral("J-02"));
    EXPECT_EQ(t.Text1->text(), QStringLiteral("J-02"));
    EXPECT_EQ(t.txtKerja->text(), QStringLiteral("Pagar"));
    EXPECT_EQ(t.txtGroup->text(), QStringLiteral("SIPIL"));
}

TEST_F(JendelaTkas, DibukaDariMenuUtama)
{
    daftarJendelaCashbank();
    ASSERT_FALSE(database::bukaFile(d.path()));
    {
        MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
        masukDenganSemuaHak(m);
        EXPECT_TRUE(m.ikon[3]->isEnabled());
        ASSERT_TRUE(m.launcher);
        EXPECT_TRUE(m.launcher->area(8)->isEnabled());
        ASSERT_TRUE(m.item(QStringLiteral("m61"))->isEnabled());
        m.item(QStringLiteral("m61"))->trigger();
        ASSERT_TRUE(m.mdiArea->activeSubWindow());
        EXPECT_TRUE(qobject_cast<Tkas*>(m.mdiArea->activeSubWindow()->widget()));
        m.close();
    }
    database::tutup(QString::fromLatin1(QSqlDatabase::defaultConnection));
}

TEST_F(JendelaTkas, CetakValidasiDanTandaTerima)
{
    namespace lp = platform::laporan;
    d.jalankan(QStringLiteral("INSERT INTO perusahaan (kode, nama, alamat, telepon, fax) "
                              "VALUES ('01', 'PT Maju Jaya', 'Jl. Kenanga 5', '022-123', '022-124')"));
    const auto cetakan = [](const QString& layout, const char* label) {
        lp::Pratinjau* p = lp::pratinjauTerbuka(layout);
        return p ? p->dokumen().teksDari(QLatin1String(label)) : QStringList{QStringLiteral("<tidak terbuka>")};
    };
    Tkas& t = buka();
    EXPECT_FALSE(t.Frame5->isVisible());
    t.txtket->setText(QStringLiteral("Setoran toko"));
    isiKas(kPenjualan, QStringLiteral("100"));
    isiKas(kPiutang, QStringLiteral("250"));
    t.cmdsimpan->click();
    const QString nomor = t.txtnomor->text();

    // "Cetak" shows the frame on "Tanda Terima"; "Batal" hides it.
    t.Command1->click();
    EXPECT_TRUE(t.Frame5->isVisible());
    EXPECT_EQ(t.Frame5->title(), QStringLiteral("Cetak "));
    EXPECT_EQ(t.focusWidget(), t.Option3);
    t.Command6->click();
    EXPECT_FALSE(t.Frame5->isVisible());

    // Enter on an option prints; with neither chosen, the receipt.
    perekam.bersihkan();
    t.Command1->click();
    EXPECT_FALSE(t.Option3->isChecked() || t.Option4->isChecked());
    enter(t.Option3);
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_FALSE(t.Frame5->isVisible());
    EXPECT_EQ(cetakan(QStringLiteral("SlipTransKas"), "Label15"), QStringList{nomor});
    EXPECT_EQ(cetakan(QStringLiteral("SlipTransKas"), "Label16"), QStringList{"05/03/2026"});
    EXPECT_EQ(cetakan(QStringLiteral("SlipTransKas"), "Label17"), QStringList{"KAS MASUK"});
    EXPECT_EQ(cetakan(QStringLiteral("SlipTransKas"), "Label32"), QStringList{"Penyetor"});
    EXPECT_EQ(cetakan(QStringLiteral("SlipTransKas"), "Label29"), QStringList{"# TIGA RATUS LIMA PULUH RUPIAH #"});
    EXPECT_EQ(cetakan(QStringLiteral("SlipTransKas"), "Label34"), QStringList{"ADMIN"});
    EXPECT_EQ(cetakan(QStringLiteral("SlipTransKas"), "txtNilai"), (QStringList{"100.00", "250.00"}));

    // "Validasi" reads everything from the books.
    t.Command1->click();
    t.Option4->setChecked(true);
    t.Command5->click();
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_EQ(cetakan(QStringLiteral("DataReport10"), "Label3"),
              QStringList{"05/03/2026 / " + nomor + " / - / Setoran toko"});
    EXPECT_EQ(cetakan(QStringLiteral("DataReport10"), "Label17"), QStringList{"350.00"});

    // A bank payment's receipt keeps "Penerima," and names the bank.
    t.Combo1->setCurrentIndex(1);
    emit t.Combo1->activated(1);
    EXPECT_FALSE(t.Command3->isEnabled());
    t.txtkodeb->setText(QStringLiteral("BCA"));
    enter(t.txtkodeb);
    t.Optbank2->setChecked(true);
    isiBaris(t.tkodeb, t.txtjumlahb, kGaji, QStringLiteral("80"));
    t.cmdsimpanb->click();
    t.Command3->click();
    EXPECT_TRUE(t.Frame6->isVisible());
    EXPECT_EQ(t.focusWidget(), t.Option6);
    t.Command8->click();
    EXPECT_FALSE(t.Frame6->isVisible());
    EXPECT_EQ(cetakan(QStringLiteral("SlipTransBank"), "Label15"), QStringList{t.txtnomorb->text()});
    EXPECT_EQ(cetakan(QStringLiteral("SlipTransBank"), "Label17"), QStringList{"BANK KELUAR"});
    EXPECT_EQ(cetakan(QStringLiteral("SlipTransBank"), "Label37"), QStringList{"BCA / Bank BCA"});
    EXPECT_EQ(cetakan(QStringLiteral("SlipTransBank"), "Label32"), QStringList{"Penerima,"});

    // A number no longer stored (the direction changed after the save) is said, not printed.
    perekam.bersihkan();
    t.Optbank1->setChecked(true);
    t.Command3->click();
    t.Option5->setChecked(true);
    enter(t.Option5);
    EXPECT_EQ(perekam.teks(), QStringList{"Transaksi " + t.txtnomorb->text() + " tidak ditemukan."});
    EXPECT_TRUE(t.Frame6->isVisible());
    for (const char* layout : {"SlipTransKas", "DataReport10", "SlipTransBank"})
        if (lp::Pratinjau* p = lp::pratinjauTerbuka(QLatin1String(layout)))
            p->close();
}

// ---- What the page showed is what was stored ------------------------------------------------

namespace {

// How the user leaves a box.
enum class Tinggal { Enter, Tab, Klik };

// One line typed by keyboard: moved to by a click on its row, the account typed (none: kept)
// and left as `caraAkun`, the amount typed and left as `caraJumlah`.
struct Ketikan {
    int baris;
    QString akun;
    Tinggal caraAkun;
    QString jumlah;
    Tinggal caraJumlah;
};

struct KasusKasBank {
    const char* nama;
    bool bank;
    QList<Ketikan> ketikan;
    QStringList jumlahTampil;  // the amounts the grid shows before "Simpan"
    bool pesanAngka;           // the typing brought the unreadable-number message
};

}  // namespace

// The header's texts take no more than the journal's columns on both pages.
TEST_F(JendelaTkas, TeksDibatasiPanjangKolom)
{
    Tkas& t = buka();
    for (QLineEdit* ref : {t.txtref, t.txtrefb})
        EXPECT_EQ(ref->maxLength(), 30);
    for (QLineEdit* ket : {t.txtket, t.txtketb})
        EXPECT_EQ(ket->maxLength(), 100);
    t.txtket->clear();
    QTest::keyClicks(t.txtket, QString(120, QLatin1Char('k')));
    EXPECT_EQ(t.txtket->text().size(), 100);
}

TEST_F(JendelaTkas, YangDisimpanSamaDenganYangTampil)
{
    const KasusKasBank kasus[] = {
        {"kas: jumlah diubah lalu Tab, akun ditinggalkan dengan klik",
         false,
         {{1, kPenjualan, Tinggal::Enter, "1500", Tinggal::Enter},
          {2, kGaji, Tinggal::Klik, "250.5", Tinggal::Enter},
          {1, "", Tinggal::Enter, "1750", Tinggal::Tab}},
         {"1,750.00", "250.50"},
         false},
        {"kas: titik ribuan dibaca sebagai ribuan",
         false,
         {{1, kPenjualan, Tinggal::Enter, "1.500.000", Tinggal::Enter}},
         {"1,500,000.00"},
         false},
        {"bank: jumlah diubah lalu klik di luar grid",
         true,
         {{1, kPenjualan, Tinggal::Enter, "300", Tinggal::Enter},
          {2, kGaji, Tinggal::Enter, "200", Tinggal::Enter},
          {2, "", Tinggal::Enter, "275", Tinggal::Klik},
          {1, kPiutang, Tinggal::Klik, "", Tinggal::Tab}},
         {"300.00", "275.00"},
         false},
    };
    for (const KasusKasBank& k : kasus) {
        SCOPED_TRACE(k.nama);
        d.jalankan(QStringLiteral(
            "DELETE FROM hkasbank; DELETE FROM hbank; DELETE FROM dkasbank; DELETE FROM hjurnal; DELETE FROM djurnal"));
        perekam.bersihkan();
        Tkas& t = buka();
        // Focus moves, and boxes are left, only in the active window.
        t.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
        const QString kepala = k.bank ? QStringLiteral("hbank") : QStringLiteral("hkasbank");
        QTableWidget* grid = k.bank ? t.flexgridb : t.flexgrid;
        QLineEdit* kode = k.bank ? t.tkodeb : t.tkode;
        QLineEdit* jumlah = k.bank ? t.txtjumlahb : t.txtjumlah;
        QLineEdit* ket = k.bank ? t.txtketb : t.txtket;
        QLineEdit* total = k.bank ? t.txttotalb : t.txttotal;
        if (k.bank) {
            t.Combo1->setCurrentIndex(1);
            emit t.Combo1->activated(1);
            QTest::mouseClick(t.txtkodeb, Qt::LeftButton);
            QTest::keyClicks(t.txtkodeb, QStringLiteral("BCA"));
            enter(t.txtkodeb);
        }
        QTest::mouseClick(ket, Qt::LeftButton);
        QTest::keyClicks(ket, QStringLiteral("Setoran"));
        const auto tinggalkan = [&](QLineEdit* kotak, Tinggal cara) {
            switch (cara) {
            case Tinggal::Enter: enter(kotak); break;
            case Tinggal::Tab: QTest::keyClick(kotak, Qt::Key_Tab); break;
            case Tinggal::Klik: QTest::mouseClick(kotak == kode ? jumlah : ket, Qt::LeftButton); break;
            }
        };
        for (const Ketikan& b : k.ketikan) {
            const QRect sel = grid->visualRect(grid->model()->index(b.baris - 1, 2));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, sel.center());
            ASSERT_EQ((k.bank ? t.aturanBank() : t.aturanKas()).barisAktif(), b.baris);
            if (!b.akun.isEmpty()) {
                QTest::mouseClick(kode, Qt::LeftButton);
                kode->selectAll();
                QTest::keyClicks(kode, b.akun);
                tinggalkan(kode, b.caraAkun);
            }
            if (!b.jumlah.isEmpty()) {
                QTest::mouseClick(jumlah, Qt::LeftButton);
                jumlah->selectAll();
                QTest::keyClicks(jumlah, b.jumlah);
                tinggalkan(jumlah, b.caraJumlah);
            }
        }
        QApplication::processEvents();
        EXPECT_EQ(perekam.teks().contains(ui::pesanAngkaTidakTerbaca()), k.pesanAngka)
            << perekam.teks().join('|').toStdString();

        // What the page shows before "Simpan".
        const int n = (k.bank ? t.aturanBank() : t.aturanKas()).jumlahBaris();
        QStringList akunTampil, jumlahTampil;
        for (int r = 1; r <= n; ++r) {
            akunTampil << t.sel(grid, r, 1);
            jumlahTampil << t.sel(grid, r, 3);
        }
        EXPECT_EQ(jumlahTampil, k.jumlahTampil);
        const QString totalTampil = total->text();
        perekam.bersihkan();
        QTest::mouseClick(k.bank ? t.cmdsimpanb : t.cmdsimpan, Qt::LeftButton);
        ASSERT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
        // The amounts and total shown before the save are those stored, and so are the names
        // the grid shows now.
        const double totalTersimpan = nilai(QStringLiteral("SELECT debet + kredit FROM %1").arg(kepala)).toDouble();
        EXPECT_EQ(totalTampil, angka::standar(totalTersimpan));
        EXPECT_EQ(total->text(), totalTampil);
        EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT jumlah FROM hjurnal")).toDouble(), totalTersimpan);
        EXPECT_EQ(nilai(QStringLiteral("SELECT keterangan FROM %1").arg(kepala)).toString(), QStringLiteral("Setoran"));
        QStringList tampil;
        for (int r = 1; r <= n; ++r)
            tampil << t.sel(grid, r, 1) + '|' + t.sel(grid, r, 2) + '|' + t.sel(grid, r, 3);
        // Account, name and amount of each stored line, the amount as the grid writes it.
        const auto baris = [&](const QString& tabel) {
            QStringList hasil;
            for (const QString& b : kolom(d.db(), QStringLiteral("SELECT perkiraan || '|' || deskripsi || '|' || "
                                                                 "(debet + kredit) FROM %1 ORDER BY rowid")
                                                      .arg(tabel))) {
                QStringList bagian = b.split('|');
                bagian.last() = angka::standar(bagian.last().toDouble());
                hasil << bagian.join('|');
            }
            return hasil;
        };
        EXPECT_EQ(baris(QStringLiteral("dkasbank")), tampil);
        EXPECT_EQ(baris(QStringLiteral("djurnal")).mid(1), tampil);
        for (int r = 1; r <= n; ++r)
            EXPECT_EQ(t.sel(grid, r, 3), jumlahTampil[r - 1]);
        w.reset();
    }
}

// "Transaksi Baru" pressed from an amount holding only "-": the page resets on the button's
// release and the emptied box is not scolded afterwards.
TEST_F(JendelaTkas, TransaksiBaruTanpaTeguranBasi)
{
    Tkas& t = buka();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.tkode->setText(QStringLiteral("06.111"));
    enter(t.tkode);
    QTest::mouseClick(t.txtjumlah, Qt::LeftButton);
    QTest::keyClicks(t.txtjumlah, QStringLiteral("-"));
    perekam.bersihkan();
    QTest::mousePress(t.Command2, Qt::LeftButton);
    QApplication::processEvents();
    QTest::mouseRelease(t.Command2, Qt::LeftButton);
    QTest::qWait(100);
    EXPECT_FALSE(perekam.teks().contains(ui::pesanAngkaTidakTerbaca())) << perekam.teks().join('|').toStdString();
    EXPECT_EQ(t.aturanKas().jumlahBaris(), 0);
}
