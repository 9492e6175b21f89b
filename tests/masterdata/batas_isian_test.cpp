// What the entry boxes and the services take: amounts up to the ceiling, texts up to their
// column's length, and no list that a long name in the file pushes out of its window.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/panjang.h"
#include "core/sesi.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/windows/Isijurnal.h"
#include "masterdata/barang.h"
#include "masterdata/barang_ubah.h"
#include "masterdata/pemasok.h"
#include "masterdata/windows/Dbarang.h"
#include "masterdata/windows/IsiPemasok.h"
#include "masterdata/windows/Isibarang.h"
#include "masterdata/windows/Isibarang2.h"
#include "masterdata/windows/Isipelanggan.h"
#include "masterdata/windows/Kbarang2.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "ui/formulir.h"
#include "ui/pesan.h"

using namespace selvantar;

namespace {

class BatasIsian : public ::testing::Test {
protected:
    void SetUp() override { uji::mulaiHariUji(sesi); }
    void TearDown() override { jam::setel({}); }

    int jumlah(const QString& tabel) const
    {
        return sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel))->toInt();
    }

    Sesi sesi;
    uji::DatabaseUji d;
};

using BukaJendela = std::function<std::unique_ptr<QWidget>(const QSqlDatabase&, const Sesi&)>;

template <class W>
BukaJendela jendela()
{
    return [](const QSqlDatabase& db, const Sesi& s) { return std::unique_ptr<QWidget>(std::make_unique<W>(db, s)); };
}

}  // namespace

TEST_F(BatasIsian, KotakJumlahMenolakDiAtasBatas)
{
    const struct {
        const char* nama;
        BukaJendela buka;
        QStringList kotak;
    } kasus[] = {
        {"journal", jendela<Isijurnal>(), {QStringLiteral("debet"), QStringLiteral("kredit")}},
        {"supplier", jendela<IsiPemasok>(), {QStringLiteral("txtbataskredit")}},
        {"customer", jendela<Isipelanggan>(), {QStringLiteral("txtbataskredit")}},
        {"new item", jendela<Isibarang>(),
         {QStringLiteral("txtbeli"), QStringLiteral("txtjual"), QStringLiteral("txtJualBig")}},
        {"item cost", jendela<Kbarang2>(), {QStringLiteral("txtbeli"), QStringLiteral("txtHPP")}},
    };
    const QString terlaluBesar = angka::pesanTerlaluBesar();
    for (const auto& k : kasus) {
        const std::unique_ptr<QWidget> w = k.buka(d.db(), sesi);
        for (const QString& nama : k.kotak) {
            SCOPED_TRACE(std::string(k.nama) + " " + nama.toStdString());
            auto* kotak = w->findChild<QLineEdit*>(nama);
            ASSERT_TRUE(kotak);
            ui::PerekamPesan perekam;

            // The ceiling itself is taken. A digit more stays in the box, so that no shorter
            // number is left behind, with a word; Enter goes no further.
            kotak->clear();
            QTest::keyClicks(kotak, QStringLiteral("999999999999"));
            EXPECT_EQ(kotak->text(), QStringLiteral("999999999999"));
            EXPECT_TRUE(perekam.semua().isEmpty());
            QTest::keyClicks(kotak, QStringLiteral("9"));
            EXPECT_EQ(kotak->text(), QStringLiteral("9999999999999"));
            EXPECT_EQ(perekam.teks(), QStringList{terlaluBesar});
            perekam.bersihkan();
            QTest::keyClick(kotak, Qt::Key_Return);
            EXPECT_EQ(kotak->text(), QStringLiteral("9999999999999"));
            EXPECT_EQ(perekam.teks(), QStringList{terlaluBesar});
            bool terbaca = true;
            ui::bacaKotak(kotak, &terbaca);
            EXPECT_FALSE(terbaca);

            // A card number typed is said once, however long it grows.
            perekam.bersihkan();
            kotak->clear();
            QTest::keyClicks(kotak, QStringLiteral("4111111111111111"));
            EXPECT_EQ(kotak->text(), QStringLiteral("4111111111111111"));
            EXPECT_EQ(perekam.teks(), QStringList{terlaluBesar});

            // Pasted text that is no amount at all is said to be so.
            perekam.bersihkan();
            kotak->setText(QStringLiteral("12"));
            kotak->selectAll();
            kotak->insert(QStringLiteral("1e20"));
            EXPECT_EQ(kotak->text(), QStringLiteral("1e20"));
            EXPECT_EQ(perekam.teks(), QStringList{ui::pesanJumlahTidakTerbaca()});
        }
    }
}

TEST_F(BatasIsian, LayananMenolakJumlahDanTeksYangTerlewat)
{
    // What a window let through is refused by the service, and nothing is written.
    const QString terlaluBesar = angka::pesanTerlaluBesar();
    const auto ditolak = [&](const std::function<void(Simpanan&)>& tulis, const QString& pesan) {
        try {
            Simpanan s(d.db(), sesi.userId);
            tulis(s);
            s.selesai();
            ADD_FAILURE() << "accepted";
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), pesan);
        }
    };
    pemasok::Pemasok p;
    p.kode = QStringLiteral("P9");
    p.nama = QStringLiteral("PT Besar");
    p.perkiraan = QStringLiteral("02.111");
    p.deskripsi = QStringLiteral("Hutang Dagang");
    p.tglRegistrasi = QDate(2026, 3, 5);
    p.batasKredit = 1000000000000.00;
    ditolak([&](Simpanan& s) { pemasok::tambah(s, p); }, terlaluBesar);
    p.batasKredit = 0;
    p.nama = QString(9400, QLatin1Char('N'));
    ditolak([&](Simpanan& s) { pemasok::tambah(s, p); }, panjang::pesanTerlaluPanjang(50));
    EXPECT_EQ(jumlah(QStringLiteral("pemasok")), 0);

    barang::BarangBaru b;
    b.kode = QStringLiteral("B9");
    b.nama = QStringLiteral("Emas");
    b.perkiraanBarang = QStringLiteral("01.131");
    b.perkiraanPendapatan = QStringLiteral("04.111");
    b.perkiraanHpp = QStringLiteral("05.111");
    b.hargaBeli = 4111111111111111.0;
    ditolak([&](Simpanan& s) { barang::tambah(s, b); }, terlaluBesar);
    b.hargaBeli = 0;
    b.hargaJual = 1e20;
    ditolak([&](Simpanan& s) { barang::tambah(s, b); }, terlaluBesar);
    b.hargaJual = 0;
    b.kode = QString(21, QLatin1Char('K'));
    ditolak([&](Simpanan& s) { barang::tambah(s, b); }, panjang::pesanTerlaluPanjang(20));
    EXPECT_EQ(jumlah(QStringLiteral("barang")), 0);

    // The ceiling itself is stored as typed.
    b.kode = QStringLiteral("B9");
    b.hargaJual = 999999999999.99;
    {
        Simpanan s(d.db(), sesi.userId);
        barang::tambah(s, b);
        s.selesai();
    }
    ditolak([&](Simpanan& s) { barang::ubahHpp(s, *barang::baca(d.db(), QStringLiteral("B9")), QStringLiteral("Emas"), 1e13, 0); },
            terlaluBesar);
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT harga_jual FROM barang WHERE kode = 'B9'"))->toDouble(),
              999999999999.99);
}

TEST_F(BatasIsian, NamaPanjangDipotongDiKotak)
{
    IsiPemasok w(d.db(), sesi);
    const struct {
        QLineEdit* kotak;
        int panjang;
    } kasus[] = {{w.txtkode, 12},  {w.txtnama, 50},     {w.txtkota, 50},   {w.txtkontak, 50},
                 {w.txttelepon, 30}, {w.txtemail, 50}, {w.txtketerangan, 100}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.kotak->objectName().toStdString());
        EXPECT_EQ(k.kotak->maxLength(), k.panjang);
        k.kotak->clear();
        k.kotak->insert(QString(9400, QLatin1Char('x')));
        EXPECT_EQ(k.kotak->text().size(), k.panjang);
    }
    // The address box of several lines is cut back to its length too.
    w.txtalamat->setPlainText(QString(9400, QLatin1Char('a')));
    EXPECT_EQ(w.txtalamat->toPlainText().size(), 100);
}

TEST_F(BatasIsian, NamaPemasokPanjangTidakMendorongDaftarBarang)
{
    d.jalankan(QStringLiteral("INSERT INTO pemasok (kode, nama, perkiraan, deskripsi, Status, status2) "
                              "VALUES ('P1', '%1', '02.111', 'Hutang Dagang', 'b', 'a')")
                   .arg(QString(9400, QLatin1Char('N'))));
    d.jalankan(QStringLiteral(
        "INSERT INTO TBL_GROUP (KD_GROUP, NM_GROUP) VALUES ('G1', 'MINUMAN');"
        "INSERT INTO TBL_DEPT (CODE_DEPT, CODE_GROUP, NAMA_DEPT) VALUES ('D1', 'G1', 'BOTOL');"
        "INSERT INTO barang (kode, nama, nunit, deskripsi_barang, kd_pemasok, KD_GROUP, kd_dept, Status) "
        "VALUES ('B1', 'Teh', 'PCS', 'Persediaan', 'P1', 'G1', 'D1', 'Aktif')"));
    ui::PerekamPesan perekam;
    Dbarang w(d.db(), &sesi, nullptr, false);
    w.show();
    w.Option4->click();
    ASSERT_EQ(w.ComboPemasok->count(), 1);

    // The window fits a common screen, and its search box and buttons stay inside it.
    EXPECT_LE(w.minimumSizeHint().width(), 1024);
    w.resize(1024, 700);
    QCoreApplication::processEvents();
    const QRect dalam = w.rect();
    const QList<QWidget*> kendali{w.Text1, w.cmdcari, w.cmdrefresh, w.cmdisi, w.cmdedit, w.cmdhapus, w.cmdkeluar};
    for (QWidget* k : kendali) {
        SCOPED_TRACE(k->objectName().toStdString());
        EXPECT_TRUE(dalam.contains(QRect(k->mapTo(&w, QPoint(0, 0)), k->size())));
    }
}

TEST_F(BatasIsian, KotakAngkaMenampilkanYangDibacaSaatDitinggal)
{
    // A number typed in a local habit and left by a click on another box shows what it was read
    // as: an amount in "Standard" form (a dot before three digits groups thousands), a quantity
    // without trailing zeros (the dot is its decimal point). Text that is only the
    // start of a number stays as typed with a message, never shown (and saved) as 0.00.
    const struct {
        const char* nama;
        BukaJendela buka;
        const char* kotak;
        const char* ketik;
        const char* tampil;
    } kasus[] = {
        {"new item", jendela<Isibarang>(), "txtbeli", "150.000", "150,000.00"},
        {"new item", jendela<Isibarang>(), "txtbeli", "Rp 15.000,50", "15,000.50"},
        {"new item", jendela<Isibarang>(), "txtbeli", "18.50", "18.50"},
        {"new item", jendela<Isibarang>(), "txtjual", "1500", "1,500.00"},
        {"new item", jendela<Isibarang>(), "txtstok", "5.000", "5"},
        {"new item", jendela<Isibarang>(), "konversi", "12.0", "12"},
        {"new item", jendela<Isibarang>(), "txtbeli", "-", "-"},
        {"shelf data", jendela<Isibarang2>(), "txtjual", "150.000", "150,000.00"},
        {"shelf data", jendela<Isibarang2>(), "txtdiskon", "10.50", "10.5"},
        {"item cost", jendela<Kbarang2>(), "txtHPP", "2500.5", "2,500.50"},
        {"supplier", jendela<IsiPemasok>(), "txtbataskredit", "10.000.000", "10,000,000.00"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(std::string(k.nama) + " " + k.kotak + " " + k.ketik);
        const std::unique_ptr<QWidget> w = k.buka(d.db(), sesi);
        w->show();
        // Focus changes reach the boxes of the active window only, as on a desktop.
        QApplication::setActiveWindow(w.get());
        auto* kotak = w->findChild<QLineEdit*>(QString::fromLatin1(k.kotak));
        ASSERT_TRUE(kotak);
        QLineEdit* lain = nullptr;
        for (QLineEdit* l : w->findChildren<QLineEdit*>())
            if (l != kotak && l->isVisible() && l->isEnabled() && !l->isReadOnly() && l->focusPolicy() & Qt::ClickFocus)
                lain = l;
        ASSERT_TRUE(lain);
        ui::PerekamPesan perekam;
        QTest::mouseClick(kotak, Qt::LeftButton);
        kotak->selectAll();
        QTest::keyClicks(kotak, QString::fromLatin1(k.ketik));
        QTest::mouseClick(lain, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(kotak->text(), QString::fromLatin1(k.tampil));
        const bool terbaca = QString::fromLatin1(k.tampil) != QStringLiteral("-");
        EXPECT_EQ(perekam.teks(), terbaca ? QStringList{} : QStringList{ui::pesanKotakTidakTerbaca(kotak)});
        // A box left with unfinished text takes the focus back.
        EXPECT_EQ(QApplication::focusWidget() == kotak, !terbaca);
    }
}

TEST_F(BatasIsian, AngkaBelumSelesaiTidakDisimpanSebagaiNol)
{
    // A price or quantity left as "-" by a click on "Simpan": refused with a message and
    // the focus on the box, nothing written, never stored as 0.
    const struct {
        const char* nama;
        BukaJendela buka;
        const char* kotak;
        const char* tabel;
    } kasus[] = {
        {"new item, cost", jendela<Isibarang>(), "txtbeli", "barang"},
        {"new item, minimum stock", jendela<Isibarang>(), "txtstok", "barang"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        const std::unique_ptr<QWidget> w = k.buka(d.db(), sesi);
        w->show();
        QApplication::setActiveWindow(w.get());
        for (const char* isi : {"txtkode", "txtnama"})
            if (auto* l = w->findChild<QLineEdit*>(QString::fromLatin1(isi)))
                l->setText(QStringLiteral("X1"));
        auto* kotak = w->findChild<QLineEdit*>(QString::fromLatin1(k.kotak));
        ASSERT_TRUE(kotak);
        ui::PerekamPesan perekam;
        QTest::mouseClick(kotak, Qt::LeftButton);
        kotak->selectAll();
        QTest::keyClicks(kotak, QStringLiteral("-"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdsimpan")), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(perekam.teks().contains(ui::pesanKotakTidakTerbaca(kotak))) << perekam.teks().join('|').toStdString();
        EXPECT_EQ(jumlah(QString::fromLatin1(k.tabel)), 0);
        EXPECT_EQ(QApplication::focusWidget(), kotak);
    }
}
