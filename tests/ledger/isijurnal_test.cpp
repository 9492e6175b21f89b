#include <gtest/gtest.h>

#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QApplication>
#include <QTest>

#include "core/angka.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/sesi.h"
#include "ledger/jurnal.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "ledger/windows/Isijurnal.h"
#include "platform/report/pratinjau.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/fokus_uji.h"
#include "tests/ui/tutup_uji.h"
#include "ui/formulir.h"
#include "ui/pesan.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

QVariant nilai(const QSqlDatabase& db, const QString& perintah, const QVariantList& isi = {})
{
    return sql::satuNilai(db, perintah, isi).value_or(QVariant());
}

void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

class JendelaIsiJurnal : public ::testing::Test {
protected:
    JendelaIsiJurnal()
    {
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
        sesi.userId = QStringLiteral("01");
        w = std::make_unique<Isijurnal>(d.db(), sesi);
        w->show();
    }
    ~JendelaIsiJurnal() override { jam::setel({}); }

    // One line through the editors: the account looked up by Enter, then the amount.
    void isiBaris(const QString& akun, const QString& debet, const QString& kredit = QStringLiteral("0"))
    {
        w->tkode->setText(akun);
        enter(w->tkode);
        w->debet->setText(debet);
        enter(w->debet);
        if (w->focusWidget() == w->kredit) {
            w->kredit->setText(kredit);
            enter(w->kredit);
        }
    }

    QStringList baris(int r) const { return {w->sel(r, 1), w->sel(r, 2), w->sel(r, 3), w->sel(r, 4)}; }

    uji::DatabaseUji d;
    Sesi sesi;
    ui::PerekamPesan perekam;
    std::unique_ptr<Isijurnal> w;
};

}  // namespace

// Closing with a journal entered and not saved asks first (tests/ui/tutup_uji.h).
TEST_F(JendelaIsiJurnal, TanyaSebelumTutup)
{
    ujiTanyaTutup({[&] {
                       w = std::make_unique<Isijurnal>(d.db(), sesi);
                       w->show();
                       return std::pair<QWidget*, QPushButton*>{w.get(), w->cmdkeluar};
                   },
                   [&] {
                       isiBaris(kKas, QStringLiteral("1000"));
                       isiBaris(kPenjualan, QStringLiteral("0"), QStringLiteral("1000"));
                   },
                   [&] { w->cmdsimpan->click(); }, [&] { return w->aturan().jumlahBaris(); }},
                  perekam);
}

TEST_F(JendelaIsiJurnal, DibukaKosongDenganNomorBerikut)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Transaksi Jurnal"));
    EXPECT_EQ(w->txtnomor->text(), QStringLiteral("GL0326010001"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(w->mode(), Isijurnal::Mode::Baru);
    EXPECT_TRUE(w->cmdsimpan->isVisible());
    EXPECT_FALSE(w->CmdSimpan2->isVisible());
    EXPECT_FALSE(w->Command3->isVisible());
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_FALSE(w->tombol->isEnabled());
    EXPECT_TRUE(w->tkode->isVisible());
    // Zero is shown as every amount is.
    for (QLineEdit* t : {w->tdebet, w->tkredit, w->selisih})
        EXPECT_EQ(t->text(), QStringLiteral("0.00"));
    QStringList judul;
    for (int k = 0; k < 5; ++k)
        judul << w->flexgrid->horizontalHeaderItem(k)->text();
    EXPECT_EQ(judul, (QStringList{"No.", "No. Perkiraan", "Nama Perkiraan", "Debet", "Kredit"}));
    // The counter is raised only by a save.
    EXPECT_EQ(nomor::baca(d.db(), QStringLiteral("01"), nomor::Penghitung::GL), 0);

    w->DTPicker1->setDate(QDate(2026, 3, 1));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("01/03/2026"));

    // Enter moves from the reference through the description into the first line.
    EXPECT_EQ(w->focusWidget(), w->txtref);
    enter(w->txtref);
    EXPECT_EQ(w->focusWidget(), w->txtket);
    enter(w->txtket);
    EXPECT_EQ(w->focusWidget(), w->tkode);
}

TEST_F(JendelaIsiJurnal, SimpanSeimbangDanTidak)
{
    const Total kas = total(d.db(), kKas);
    const Total jual = total(d.db(), kPenjualan);
    w->txtref->setText(QStringLiteral("JV-1"));
    w->txtket->setText(QStringLiteral("Penjualan tunai"));
    isiBaris(kKas, QStringLiteral("1000"));
    isiBaris(kPenjualan, QStringLiteral("0"), QStringLiteral("1.000"));  // the dot groups thousands
    isiBaris(kPenjualan, QStringLiteral("0"), QStringLiteral("5"));
    EXPECT_EQ(baris(1), (QStringList{"01.111", "Kas", "1,000.00", "0.00"}));
    EXPECT_EQ(baris(2), (QStringList{"04.111", "Penjualan Barang Dagang", "0.00", "1,000.00"}));
    EXPECT_EQ(w->aturan().jumlahBaris(), 3);
    EXPECT_EQ(w->selisih->text(), QStringLiteral("-5.00"));

    w->cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Jumlah debet dan kredit harus sama !")});
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal")).toInt(), 0);

    // The last line goes: the editors stay on the row below the lines, "X" disabled.
    w->flexgrid->setCurrentCell(2, 1);
    EXPECT_TRUE(w->tombol->isEnabled());
    w->tombol->click();
    EXPECT_EQ(w->aturan().jumlahBaris(), 2);
    EXPECT_EQ(w->aturan().barisAktif(), 3);
    EXPECT_FALSE(w->tombol->isEnabled());
    EXPECT_EQ(w->selisih->text(), QStringLiteral("0.00"));

    perekam.bersihkan();
    w->cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Data sudah disimpan !")});
    EXPECT_FALSE(w->cmdsimpan->isEnabled());
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT nomor || '|' || kode || '|' || Status || '|' || jumlah || '|' || "
                                           "no_ref || '|' || tanggal FROM hjurnal"))
                  .toString(),
              QStringLiteral("GL0326010001|um|e|1000.0|JV-1|2026-03-05"));
    EXPECT_EQ(nomor::baca(d.db(), QStringLiteral("01"), nomor::Penghitung::GL), 1);
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE valid = 'Belum'")).toInt(), 2);
    harapGeser(d.db(), kKas, kas, {1000, 0, 1000});
    harapGeser(d.db(), kPenjualan, jual, {0, 1000, 1000});

    // "Transaksi Baru" starts the next journal.
    w->Command2->click();
    EXPECT_TRUE(w->cmdsimpan->isEnabled());
    EXPECT_EQ(w->txtnomor->text(), QStringLiteral("GL0326010002"));
    EXPECT_EQ(w->aturan().jumlahBaris(), 0);
    EXPECT_TRUE(w->sel(1, 1).isEmpty());
    EXPECT_TRUE(w->txtref->text().isEmpty());
    EXPECT_EQ(w->tdebet->text(), QStringLiteral("0.00"));
}

TEST_F(JendelaIsiJurnal, NomorTersimpanDiambilSaatSimpan)
{
    // Another window of the same user saved a journal meanwhile: this one gets the next number
    // and shows it.
    d.jalankan(QStringLiteral("UPDATE hitung SET GL = 1 WHERE user_id = '01'"));
    isiBaris(kKas, QStringLiteral("10"));
    isiBaris(kBank, QStringLiteral("0"), QStringLiteral("10"));
    w->cmdsimpan->click();
    EXPECT_EQ(w->txtnomor->text(), QStringLiteral("GL0326010002"));
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT nomor FROM hjurnal")).toString(), QStringLiteral("GL0326010002"));
}

// A journal's amount cell reached by Enter (it shows "0.00") and clicked once before typing:
// the typed amount replaces the zero, on the debit side and on the credit side.
TEST_F(JendelaIsiJurnal, NilaiDariEnterLaluDiklikMenerimaKetikanUtuh)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const struct {
        int baris;
        bool debit;
        int kolom;
    } kasus[] = {{1, true, 3}, {2, false, 4}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.baris);
        w->tkode->setFocus();
        uji::ketikPerTombol(kKas);
        enter(w->tkode);
        if (!k.debit)
            enter(w->debet);
        QLineEdit* kotak = k.debit ? w->debet : w->kredit;
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), kotak);
        ASSERT_EQ(kotak->text(), QStringLiteral("0.00"));
        QTest::mouseClick(kotak, Qt::LeftButton, {}, QPoint(3, kotak->height() / 2));
        QCoreApplication::processEvents();
        uji::ketikPerTombol(QStringLiteral("100000"));
        enter(kotak);
        EXPECT_EQ(w->sel(k.baris, k.kolom), QStringLiteral("100,000.00"));
    }
}

TEST_F(JendelaIsiJurnal, TigaPuluhBarisDariKeyboard)
{
    // Keys go to whatever has the focus, as a user types them; entering a box selects its text.
    const auto ketik = [this](const QString& teks) {
        QCoreApplication::processEvents();
        QTest::keyClicks(w->focusWidget(), teks);
    };
    const auto enterDiFokus = [this] { QTest::keyClick(w->focusWidget(), Qt::Key_Return); };

    // A grid showing more rows than the editors go down to, and one showing fewer.
    for (const int tinggi : {520, 300}) {
        SCOPED_TRACE(tinggi);
        w->Command2->click();
        w->resize(w->width(), tinggi);
        QCoreApplication::processEvents();
        w->txtref->setText(QStringLiteral("JV-30"));
        w->txtket->setFocus();
        enterDiFokus();
        QStringList harap;
        for (int i = 1; i <= 30; ++i) {
            SCOPED_TRACE(i);
            // Debit and credit lines in pairs of the same amount.
            const bool sisiDebet = i % 2 == 1;
            const QString akun = sisiDebet ? kKas : kPenjualan;
            const QString jumlah = QString::number(100 + (i + 1) / 2);
            ASSERT_EQ(w->focusWidget(), w->tkode);
            ASSERT_TRUE(w->tkode->isVisible());
            ketik(akun);
            enterDiFokus();
            ASSERT_EQ(w->focusWidget(), w->debet);
            if (!sisiDebet)
                enterDiFokus();
            ketik(jumlah);
            enterDiFokus();
            harap << akun + (sisiDebet ? QStringLiteral(" D ") : QStringLiteral(" K ")) + jumlah;

            // The editors sit over the next row, which is in view.
            EXPECT_EQ(w->aturan().barisAktif(), i + 1);
            const QRect sel = w->flexgrid->visualRect(w->flexgrid->model()->index(i, 1));
            EXPECT_EQ(w->tkode->geometry(), sel);
            EXPECT_TRUE(w->flexgrid->viewport()->rect().contains(sel));
            EXPECT_TRUE(w->tkode->text().isEmpty());
        }
        EXPECT_EQ(w->aturan().jumlahBaris(), 30);
        EXPECT_EQ(w->selisih->text(), QStringLiteral("0.00"));

        // A click on an earlier line puts the editors over that line.
        w->flexgrid->scrollToTop();
        QTest::mouseClick(w->flexgrid->viewport(), Qt::LeftButton, {},
                          w->flexgrid->visualRect(w->flexgrid->model()->index(2, 2)).center());
        EXPECT_EQ(w->aturan().barisAktif(), 3);
        EXPECT_EQ(w->tkode->text(), kKas);
        EXPECT_EQ(w->tkode->geometry(), w->flexgrid->visualRect(w->flexgrid->model()->index(2, 1)));
        EXPECT_TRUE(w->tkode->isVisible());

        perekam.bersihkan();
        w->cmdsimpan->click();
        EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Data sudah disimpan !")});
        QStringList tersimpan;
        QSqlQuery q = sql::jalankan(d.db(),
                                    QStringLiteral("SELECT perkiraan, debet, kredit FROM djurnal WHERE nomor = ? ORDER BY ID"),
                                    {w->txtnomor->text()});
        while (q.next()) {
            const bool sisiDebet = q.value(1).toDouble() > 0;
            tersimpan << q.value(0).toString() + (sisiDebet ? QStringLiteral(" D ") : QStringLiteral(" K ")) +
                             QString::number(q.value(sisiDebet ? 1 : 2).toDouble());
        }
        EXPECT_EQ(tersimpan, harap);
    }
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE IFNULL(perkiraan, '') = ''")).toInt(), 0);
}

TEST_F(JendelaIsiJurnal, AkunDanNilaiYangDitolak)
{
    // An account not in the chart: said without a title, the line stays empty.
    w->tkode->setText(QStringLiteral("09.999"));
    enter(w->tkode);
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Data tidak ditemukan")});
    EXPECT_EQ(perekam.semua().last().judul, ui::judulBawaan());
    EXPECT_TRUE(w->sel(1, 2).isEmpty());
    EXPECT_EQ(w->focusWidget(), w->tkode);

    // The current year's profit account, which no account list offers, typed by number: refused
    // saying why, the line stays empty.
    perekam.bersihkan();
    w->tkode->setText(QStringLiteral("03.122"));
    enter(w->tkode);
    EXPECT_EQ(perekam.teks(), QStringList{ledger::pesanAkunLaba(d.db(), QStringLiteral("03.122"))});
    EXPECT_TRUE(perekam.teks().value(0).startsWith(
        QStringLiteral("Perkiraan 03.122 Laba Tahun Berjalan menampung laba tahun berjalan")));
    EXPECT_TRUE(w->sel(1, 2).isEmpty());
    EXPECT_EQ(w->focusWidget(), w->tkode);

    // A heading account typed by number, which no account list offers either: refused naming it,
    // the line stays empty. A detail account is taken.
    for (const QString& induk : {QStringLiteral("  01.100 "), QStringLiteral("01.110")}) {
        perekam.bersihkan();
        w->tkode->setText(induk);
        enter(w->tkode);
        EXPECT_EQ(perekam.teks(), QStringList{ledger::pesanAkunInduk(d.db(), induk)});
        EXPECT_TRUE(perekam.teks().value(0).startsWith("Perkiraan " + induk.trimmed() + ' '))
            << perekam.teks().value(0).toStdString();
        EXPECT_TRUE(w->sel(1, 2).isEmpty());
        EXPECT_EQ(w->focusWidget(), w->tkode);
    }
    perekam.bersihkan();
    w->tkode->setText(QStringLiteral("  01.111 "));
    enter(w->tkode);
    EXPECT_TRUE(perekam.semua().isEmpty());
    EXPECT_EQ(w->tkode->text(), QStringLiteral("01.111"));
    EXPECT_EQ(baris(1), (QStringList{"01.111", "Kas", "0.00", "0.00"}));
    EXPECT_EQ(w->debet->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->focusWidget(), w->debet);

    // Debit "0" moves on to the credit; both "0" are refused there.
    enter(w->debet);
    EXPECT_EQ(w->focusWidget(), w->kredit);
    enter(w->kredit);
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Debet dan kredit tidak boleh sama-sama 0 !")});
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(w->focusWidget(), w->kredit);
    EXPECT_EQ(w->aturan().jumlahBaris(), 0);

    // A lone "-" is no amount either.
    perekam.bersihkan();
    w->kredit->setText(QStringLiteral("-"));
    enter(w->kredit);
    EXPECT_EQ(perekam.teks(), QStringList{ui::pesanJumlahTidakTerbaca()});
    EXPECT_EQ(w->focusWidget(), w->kredit);

    // The amount boxes take digits, separators and "Rp"; a letter is refused aloud.
    perekam.bersihkan();
    w->debet->clear();
    w->debet->setFocus();
    QTest::keyClicks(w->debet, QStringLiteral("1a2.500"));
    EXPECT_EQ(w->debet->text(), QStringLiteral("12.500"));
    EXPECT_EQ(perekam.teks(), QStringList{ui::pesanJumlahTidakTerbaca()});
    EXPECT_DOUBLE_EQ(ui::bacaKotak(w->debet), 12500.0);
}

TEST_F(JendelaIsiJurnal, TombolXTidakMeninggalkanCelah)
{
    isiBaris(kKas, QStringLiteral("100"));
    isiBaris(kBank, QStringLiteral("200"));
    // A click on the second line enables "X"; recording it again leaves "X" as it was and
    // moves on to the empty row.
    w->flexgrid->setCurrentCell(1, 1);
    EXPECT_TRUE(w->tombol->isEnabled());
    w->debet->setText(QStringLiteral("250"));
    enter(w->debet);
    EXPECT_EQ(w->aturan().barisAktif(), 3);
    EXPECT_TRUE(w->tombol->isEnabled());
    EXPECT_EQ(w->aturan().jumlahBaris(), 2);

    // On the empty row "X" takes the line just recorded; the editors follow to the new empty row,
    // so a line recorded next closes up with the others.
    w->tombol->click();
    EXPECT_EQ(w->aturan().jumlahBaris(), 1);
    EXPECT_EQ(w->aturan().barisAktif(), 2);
    EXPECT_FALSE(w->tombol->isEnabled());
    EXPECT_TRUE(w->sel(2, 1).isEmpty());
    isiBaris(kGaji, QStringLiteral("0"), QStringLiteral("100"));
    EXPECT_EQ(baris(2), (QStringList{"06.121", "Biaya Gaji Karyawan", "0.00", "100.00"}));
    EXPECT_EQ(w->aturan().jumlahBaris(), 2);

    // "X" on the first line moves the ones below up.
    w->flexgrid->setCurrentCell(0, 1);
    w->tombol->click();
    EXPECT_EQ(baris(1), (QStringList{"06.121", "Biaya Gaji Karyawan", "0.00", "100.00"}));
    EXPECT_EQ(w->aturan().jumlahBaris(), 1);
    EXPECT_EQ(w->aturan().barisAktif(), 1);
    EXPECT_EQ(w->tkode->text(), QStringLiteral("06.121"));
    EXPECT_EQ(w->tdebet->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->tkredit->text(), QStringLiteral("100.00"));

    // A click far below the lines lands on the first empty row.
    w->flexgrid->setCurrentCell(9, 1);
    EXPECT_EQ(w->aturan().barisAktif(), 2);
    EXPECT_FALSE(w->tombol->isEnabled());
}

TEST_F(JendelaIsiJurnal, PemilihAkunMengisiBaris)
{
    w->tkode->clear();
    enter(w->tkode);
    Dperkiraan_sok* p = Dperkiraan_sok::aktif();
    ASSERT_TRUE(p);
    const ledger::Akun akun = p->pilihan();
    ASSERT_FALSE(akun.perkiraan.isEmpty());
    EXPECT_NE(akun.perkiraan, kLaba);
    p->pilih();
    EXPECT_EQ(w->tkode->text(), akun.perkiraan);
    EXPECT_EQ(w->sel(1, 1), akun.perkiraan);
    EXPECT_EQ(w->sel(1, 2), akun.deskripsi);
    EXPECT_EQ(w->debet->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->kredit->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->focusWidget(), w->debet);
}

// After the lines, "/" in the empty account box goes on to "Simpan", as in the sales window, and
// Enter there saves; Enter in the empty box still opens the account picker.
TEST_F(JendelaIsiJurnal, GarisMiringSetelahBarisLaluEnterMenyimpan)
{
    ui::pasangEnterMenekanTombol();
    isiBaris(kKas, QStringLiteral("1000"));
    isiBaris(kPenjualan, QStringLiteral("0"), QStringLiteral("1000"));
    ASSERT_EQ(w->focusWidget(), w->tkode);
    enter(w->tkode);
    Dperkiraan_sok* p = Dperkiraan_sok::aktif();
    ASSERT_TRUE(p);
    p->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setActiveWindow(w.get());
    w->tkode->setFocus();
    QTest::keyClicks(w->tkode, QStringLiteral("/"));
    EXPECT_TRUE(w->tkode->text().isEmpty());
    ASSERT_EQ(QApplication::focusWidget(), w->cmdsimpan);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Data sudah disimpan !")});
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal")).toInt(), 2);
}

TEST_F(JendelaIsiJurnal, SimpanGagalMengatakanSebabnya)
{
    // A line recorded under a number that was never looked up.
    w->tkode->setText(QStringLiteral("07.777"));
    w->debet->setText(QStringLiteral("5"));
    enter(w->debet);
    isiBaris(kKas, QStringLiteral("0"), QStringLiteral("5"));
    w->cmdsimpan->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_TRUE(
        perekam.terakhir().startsWith(QStringLiteral("Penyimpanan gagal atau Masih ada data yang belum diisi!")));
    EXPECT_TRUE(perekam.terakhir().contains(QStringLiteral("07.777")));
    EXPECT_TRUE(w->cmdsimpan->isEnabled());
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal")).toInt(), 0);
    EXPECT_EQ(nomor::baca(d.db(), QStringLiteral("01"), nomor::Penghitung::GL), 0);
}

TEST_F(JendelaIsiJurnal, SlipJurnalMemorial)
{
    d.jalankan(
        QStringLiteral("INSERT INTO perusahaan (nama, alamat) VALUES ('PT Maju Jaya', 'Jl. Kenanga 5, Bandung')"));
    // Nothing saved under the number shown yet.
    w->Command1->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Tidak bisa di cetak")});
    EXPECT_EQ(perekam.semua().last().judul, ui::judulBawaan());

    w->txtref->setText(QStringLiteral("JV-9"));
    w->txtket->setText(QStringLiteral("Biaya gaji Maret"));
    isiBaris(kGaji, QStringLiteral("1250.5"));
    isiBaris(kKas, QStringLiteral("0"), QStringLiteral("1250.5"));
    w->cmdsimpan->click();

    const auto slip = ledger::slipJurnal(d.db(), w->txtnomor->text());
    ASSERT_TRUE(slip);
    const platform::laporan::Laporan r = Isijurnal::laporanCetak(*slip);
    EXPECT_EQ(r.judul(), QStringLiteral("Slip Jurnal Manual"));
    const platform::laporan::Dokumen dok = r.susun();
    ASSERT_EQ(dok.jumlahHalaman(), 1);
    const platform::laporan::Halaman& h = dok.halaman[0];
    for (const char* teks : {"PT Maju Jaya",
                             "Jl. Kenanga 5, Bandung",
                             "Jenis Transaksi   :",
                             "Jurnal Memorial",
                             "Tanggal               :",
                             "05/03/2026",
                             "Nomor Trans.      :",
                             "GL0326010001",
                             "Referensi            :                 :",
                             "JV-9",
                             "Keterangan         :",
                             "Biaya gaji Maret",
                             "No. Perkiraan",
                             "Nama Perkiraan",
                             "Debet",
                             "Kredit",
                             "Total       :",
                             "Disiapkan,",
                             "Diperiksa,",
                             "Disetujui,",
                             "(                                      )"})
        EXPECT_TRUE(h.ada(QString::fromLatin1(teks))) << teks;
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtPerkiraan")), (QStringList{"06.121", "01.111"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtDebet")), (QStringList{"1,250.50", "0.00"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtKredit")), (QStringList{"0.00", "1,250.50"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function1")), QStringList{QStringLiteral("1,250.50")});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Function2")), QStringList{QStringLiteral("1,250.50")});

    const QString pdf = d.folder() + QStringLiteral("/slip.pdf");
    platform::laporan::simpanPdf(r, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);

    // "Cetak" shows the saved journal in the preview.
    perekam.bersihkan();
    w->Command1->click();
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    platform::laporan::Pratinjau* p = platform::laporan::pratinjauTerbuka(QStringLiteral("isijurnalr"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->dokumen().teksDari(QStringLiteral("lblNomor")), QStringList{QStringLiteral("GL0326010001")});
    p->close();
}

// ---- What the window showed is what was stored ----------------------------------------------

namespace {

// How the user leaves the last box typed in a line.
enum class Tinggal { Enter, Tab, Klik };

// A line typed by keyboard: reached by a click on its row, the account typed with Enter (none:
// kept), the debit typed, the credit typed (reached by Tab from the debit, or by a click), the
// last box left as `cara`. An empty amount is not touched.
struct KetikJurnal {
    int baris;
    QString akun;
    QString debet;
    QString kredit;
    Tinggal cara;
};

struct KasusJurnal {
    const char* nama;
    QList<KetikJurnal> ketik;
    QStringList tampil;  // the lines the grid shows: account|name|debit|credit
    QString tolak;       // the start of the refusal "Simpan" must give; empty: it saves
    bool pesanAngka;     // the typing brought the unreadable-number message
};

}  // namespace

TEST_F(JendelaIsiJurnal, YangDisimpanSamaDenganYangTampil)
{
    const QString jual = QStringLiteral("04.111|Penjualan Barang Dagang|");
    const KasusJurnal kasus[] = {
        {"Enter di setiap sel",
         {{1, kKas, "1500", "", Tinggal::Enter}, {2, kPenjualan, "", "1500", Tinggal::Enter}},
         {"01.111|Kas|1,500.00|0.00", jual + "0.00|1,500.00"},
         "",
         false},
        {"debet ke kredit dengan Tab",
         {{1, kKas, "250", "0", Tinggal::Enter}, {2, kPenjualan, "0", "250", Tinggal::Enter}},
         {"01.111|Kas|250.00|0.00", jual + "0.00|250.00"},
         "",
         false},
        {"titik dan koma ribuan, yang terbaca yang tampil",
         {{1, kKas, "1.500.000", "", Tinggal::Enter}, {2, kPenjualan, "", "Rp 1,500,000.00", Tinggal::Enter}},
         {"01.111|Kas|1,500,000.00|0.00", jual + "0.00|1,500,000.00"},
         "",
         false},
        {"bukan angka: tetap di kotak dan ditolak",
         {{1, kKas, "1.5.0", "", Tinggal::Enter}},
         {},
         "Baris 1 belum dicatat",
         true},
        {"debet diubah lalu klik keluar: belum dicatat",
         {{1, kKas, "1500", "", Tinggal::Enter},
          {2, kPenjualan, "", "1500", Tinggal::Enter},
          {1, "", "1750", "", Tinggal::Klik}},
         {"01.111|Kas|1,500.00|0.00", jual + "0.00|1,500.00"},
         "Baris 1 belum dicatat",
         false},
        {"baris baru ditinggalkan dengan Tab: belum dicatat",
         {{1, kKas, "100", "", Tinggal::Enter}, {2, kPenjualan, "", "100", Tinggal::Tab}},
         {"01.111|Kas|100.00|0.00"},
         "Baris 2 belum dicatat",
         false},
    };
    for (const KasusJurnal& k : kasus) {
        SCOPED_TRACE(k.nama);
        d.jalankan(QStringLiteral("DELETE FROM hjurnal; DELETE FROM djurnal"));
        w = std::make_unique<Isijurnal>(d.db(), sesi);
        w->show();
        // Focus moves, and boxes are left, only in the active window.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        perekam.bersihkan();
        QTest::keyClicks(w->txtket, QStringLiteral("Jurnal uji"));
        const auto tinggalkan = [&](QLineEdit* kotak, Tinggal cara) {
            switch (cara) {
            case Tinggal::Enter: enter(kotak); break;
            case Tinggal::Tab: QTest::keyClick(kotak, Qt::Key_Tab); break;
            case Tinggal::Klik: QTest::mouseClick(w->txtref, Qt::LeftButton); break;
            }
        };
        for (const KetikJurnal& b : k.ketik) {
            const QRect sel = w->flexgrid->visualRect(w->flexgrid->model()->index(b.baris - 1, 2));
            QTest::mouseClick(w->flexgrid->viewport(), Qt::LeftButton, {}, sel.center());
            ASSERT_EQ(w->aturan().barisAktif(), b.baris);
            if (!b.akun.isEmpty()) {
                QTest::mouseClick(w->tkode, Qt::LeftButton);
                w->tkode->selectAll();
                QTest::keyClicks(w->tkode, b.akun);
                enter(w->tkode);
            }
            QLineEdit* terakhir = nullptr;
            if (!b.debet.isEmpty()) {
                QTest::mouseClick(w->debet, Qt::LeftButton);
                w->debet->selectAll();
                QTest::keyClicks(w->debet, b.debet);
                terakhir = w->debet;
            }
            if (!b.kredit.isEmpty()) {
                if (terakhir)
                    QTest::keyClick(terakhir, Qt::Key_Tab);
                else
                    QTest::mouseClick(w->kredit, Qt::LeftButton);
                ASSERT_EQ(w->focusWidget(), w->kredit);
                w->kredit->selectAll();
                QTest::keyClicks(w->kredit, b.kredit);
                terakhir = w->kredit;
            }
            tinggalkan(terakhir, b.cara);
        }
        QApplication::processEvents();
        EXPECT_EQ(perekam.teks().contains(ui::pesanJumlahTidakTerbaca()), k.pesanAngka)
            << perekam.teks().join('|').toStdString();

        // The lines as the grid shows them, amounts read back in the standard form.
        const auto barisTampil = [&] {
            QStringList hasil;
            for (int r = 1; r <= w->aturan().jumlahBaris(); ++r)
                hasil << w->sel(r, 1) + '|' + w->sel(r, 2) + '|' + angka::standar(angka::baca(w->sel(r, 3))) + '|' +
                             angka::standar(angka::baca(w->sel(r, 4)));
            return hasil;
        };
        EXPECT_EQ(barisTampil(), k.tampil);
        perekam.bersihkan();
        QTest::mouseClick(w->cmdsimpan, Qt::LeftButton);
        if (!k.tolak.isEmpty()) {
            EXPECT_TRUE(perekam.terakhir().startsWith(k.tolak)) << perekam.terakhir().toStdString();
            EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal")).toInt(), 0);
            continue;
        }
        ASSERT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
        QStringList tersimpan;
        for (const QString& x : kolom(d.db(), QStringLiteral("SELECT perkiraan || '|' || deskripsi || '|' || debet || "
                                                              "'|' || kredit FROM djurnal ORDER BY rowid"))) {
            QStringList bagian = x.split('|');
            bagian[2] = angka::standar(bagian[2].toDouble());
            bagian[3] = angka::standar(bagian[3].toDouble());
            tersimpan << bagian.join('|');
        }
        EXPECT_EQ(tersimpan, barisTampil());
        EXPECT_EQ(angka::standar(nilai(d.db(), QStringLiteral("SELECT jumlah FROM hjurnal")).toDouble()),
                  w->tdebet->text());
        EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT keterangan FROM hjurnal")).toString(),
                  QStringLiteral("Jurnal uji"));
    }
}
