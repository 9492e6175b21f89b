#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <cstring>
#include <tuple>

#include "core/angka.h"
#include "platform/capture/gambar.h"
#include "ui/baris_grid.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"
#include "tests/support/gaya_uji.h"
#include "ui/tanya_tutup.h"

using namespace selvantar;

TEST(AturanBaris, PilihanMelewatiBarisKosongPertamaKembali)
{
    ui::AturanBaris a;
    a.mulaiBaru();
    EXPECT_EQ(a.barisAktif(), 1);
    a.barisDitulis();
    a.pilih(2);
    a.barisDitulis();
    EXPECT_EQ(a.jumlahBaris(), 2);
    const auto p = a.pilih(5);
    EXPECT_EQ(p.baris, 3);
    EXPECT_FALSE(p.bolehHapus);
    EXPECT_FALSE(a.pilih(3).bolehHapus);  // the first empty line: nothing to remove
    EXPECT_TRUE(a.pilih(2).bolehHapus);
    a.barisDitulis();  // rewriting a filled line adds nothing
    EXPECT_EQ(a.jumlahBaris(), 2);
    a.muat(7);
    EXPECT_EQ(a.barisAktif(), 1);
    EXPECT_EQ(a.jumlahBaris(), 7);
}

TEST(AturanBaris, GridMengikutiAturan)
{
    QTableWidget grid(10, 3);
    QPushButton hapus;
    ui::AturanBaris a;
    a.muat(2);
    ui::ikatGrid(&grid, &hapus, &a);
    grid.setCurrentCell(4, 1);  // the fifth row
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(a.barisAktif(), 3);
    EXPECT_FALSE(hapus.isEnabled());
    grid.setCurrentCell(1, 1);
    EXPECT_TRUE(hapus.isEnabled());
}

TEST(SaringAngka, KarakterDiterima)
{
    using ui::SaringAngka;
    const struct {
        char c;
        SaringAngka jenis;
        bool harap;
    } kasus[] = {
        {'7', SaringAngka::Polos, true},      {'.', SaringAngka::Polos, false},    {'-', SaringAngka::Polos, false},
        {'.', SaringAngka::TitikMinus, true}, {'-', SaringAngka::TitikMinus, true}, {'a', SaringAngka::TitikMinus, false},
        {'-', SaringAngka::Minus, true},      {'.', SaringAngka::Minus, false},    {'.', SaringAngka::Titik, true},
        {'-', SaringAngka::Titik, false},     {',', SaringAngka::TitikMinus, false}, {' ', SaringAngka::TitikMinus, false},
    };
    for (const auto& k : kasus)
        EXPECT_EQ(ui::karakterDiterima(QChar::fromLatin1(k.c), k.jenis), k.harap) << k.c;
}

TEST(Formulir, KetikDanEnterDiKotakAngka)
{
    QWidget jendela;
    auto* tata = new QVBoxLayout(&jendela);
    auto* jumlah = new QLineEdit(&jendela);
    auto* harga = new QLineEdit(&jendela);
    auto* catatan = new QLineEdit(&jendela);
    tata->addWidget(jumlah);
    tata->addWidget(harga);
    tata->addWidget(catatan);
    ui::pasangEnterSebagaiTab(&jendela, {catatan});
    ui::pasangSaringAngka(jumlah, ui::SaringAngka::Polos);
    ui::pasangSaringAngka(harga, ui::SaringAngka::TitikMinus);
    jendela.show();
    QApplication::setActiveWindow(&jendela);
    jumlah->setFocus();

    QTest::keyClicks(jumlah, QStringLiteral("1a2-.3"));
    EXPECT_EQ(jumlah->text(), QStringLiteral("123"));
    QTest::keyClicks(harga, QStringLiteral("-1x2.5"));
    EXPECT_EQ(harga->text(), QStringLiteral("-12.5"));

    QTest::keyClick(jumlah, Qt::Key_Return);
    EXPECT_TRUE(harga->hasFocus());
    QTest::keyClick(harga, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(catatan->hasFocus());
    // A box that keeps its Enter does not move on.
    QTest::keyClick(catatan, Qt::Key_Return);
    EXPECT_TRUE(catatan->hasFocus());
}

// One Enter leaves a date box, whichever section the cursor is in: the next box's digits never
// land in the date's month or year.
TEST(Formulir, EnterSekaliMeninggalkanKotakTanggal)
{
    QWidget jendela;
    auto* tata = new QVBoxLayout(&jendela);
    auto* nama = new QLineEdit(&jendela);
    auto* tanggal = new QDateEdit(QDate(2026, 12, 15), &jendela);
    tanggal->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto* batas = new QLineEdit(&jendela);
    for (QWidget* w : {static_cast<QWidget*>(nama), static_cast<QWidget*>(tanggal), static_cast<QWidget*>(batas)})
        tata->addWidget(w);
    ui::pasangEnterSebagaiTab(&jendela);
    jendela.show();
    QApplication::setActiveWindow(&jendela);
    for (QDateTimeEdit::Section bagian : {QDateTimeEdit::DaySection, QDateTimeEdit::MonthSection}) {
        SCOPED_TRACE(int(bagian));
        nama->setFocus();
        QTest::keyClick(nama, Qt::Key_Return);
        ASSERT_TRUE(tanggal->hasFocus());
        tanggal->setCurrentSection(bagian);
        QTest::keyClick(tanggal, Qt::Key_Return);
        EXPECT_TRUE(batas->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
        EXPECT_EQ(tanggal->date(), QDate(2026, 12, 15));
        batas->clear();
    }
}

// A due date follows its document's date until the user sets it, is never before it, and takes a
// whole date typed into it; the text copy beside a picker takes no focus.
TEST(Formulir, TanggalJatuhTempoMengikutiTanggalDokumen)
{
    QWidget jendela;
    auto* tata = new QVBoxLayout(&jendela);
    auto* tanggal = ui::pemilihTanggal(QStringLiteral("tanggal"), &jendela);
    auto* tempo = ui::pemilihTanggal(QStringLiteral("tempo"), &jendela);
    QLineEdit* salinan = ui::kotakTanggal(QStringLiteral("salinan"), tempo, &jendela);
    for (QWidget* w : {static_cast<QWidget*>(tanggal), static_cast<QWidget*>(salinan), static_cast<QWidget*>(tempo)})
        tata->addWidget(w);
    tanggal->setDate(QDate(2026, 12, 16));
    tempo->setDate(QDate(2026, 12, 16));
    ui::tanggalMengikuti(tanggal, tempo);
    ui::pasangEnterSebagaiTab(&jendela);
    jendela.show();
    QApplication::setActiveWindow(&jendela);

    tanggal->setDate(QDate(2026, 12, 31));
    EXPECT_EQ(tempo->date(), QDate(2026, 12, 31));
    tanggal->setDate(QDate(2026, 12, 20));
    EXPECT_EQ(tempo->date(), QDate(2026, 12, 20));

    // Enter from the document's date passes the copy and lands in the picker, which takes the date.
    tanggal->setFocus();
    QTest::keyClick(tanggal, Qt::Key_Return);
    ASSERT_TRUE(tempo->hasFocus());
    QTest::keyClicks(tempo, QStringLiteral("05012027"));
    QTest::keyClick(tempo, Qt::Key_Return);
    EXPECT_EQ(tempo->date(), QDate(2027, 1, 5));
    EXPECT_EQ(salinan->text(), QStringLiteral("05/01/2027"));

    // Set by the user, it stays while the document's date stays before it, and never falls behind.
    tanggal->setDate(QDate(2026, 12, 28));
    EXPECT_EQ(tempo->date(), QDate(2027, 1, 5));
    tanggal->setDate(QDate(2027, 1, 9));
    EXPECT_EQ(tempo->date(), QDate(2027, 1, 9));
    ui::PerekamPesan perekam;
    tempo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(tempo, QStringLiteral("02"));
    QTest::keyClick(tempo, Qt::Key_Return);
    EXPECT_EQ(tempo->date(), QDate(2027, 1, 9));
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Tanggal tidak boleh sebelum tanggal transaksi !"));
}

// A box that takes no typing is passed by Enter and Tab, also once it becomes read-only after the
// window was set up, and is on the path again once it takes typing; a click still reaches it.
TEST(Formulir, KotakBacaSajaDilewatiEnterDanTab)
{
    QWidget jendela;
    auto* tata = new QVBoxLayout(&jendela);
    auto* kode = new QLineEdit(&jendela);
    auto* nama = new QLineEdit(&jendela);
    nama->setReadOnly(true);
    auto* jumlah = new QLineEdit(&jendela);
    auto* catatan = new QLineEdit(&jendela);
    for (QWidget* w : {kode, nama, jumlah, catatan})
        tata->addWidget(w);
    ui::pasangEnterSebagaiTab(&jendela);
    jendela.show();
    QApplication::setActiveWindow(&jendela);
    auto setelah = [](QLineEdit* dari, Qt::Key kunci) {
        dari->setFocus();
        QTest::keyClick(dari, kunci);
        return QApplication::focusWidget();
    };
    for (Qt::Key kunci : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(int(kunci));
        nama->setReadOnly(true);
        jumlah->setReadOnly(false);
        EXPECT_EQ(setelah(kode, kunci), jumlah);
        jumlah->setReadOnly(true);
        EXPECT_EQ(setelah(kode, kunci), catatan);
        nama->setReadOnly(false);
        EXPECT_EQ(setelah(kode, kunci), nama);
    }
    jumlah->setReadOnly(true);
    QTest::mouseClick(jumlah, Qt::LeftButton);
    EXPECT_TRUE(jumlah->hasFocus());
}

// A list's columns widen to the names filled into them after it was set up, and never narrow.
TEST(Formulir, KolomMengikutiIsi)
{
    QTableWidget grid(0, 3);
    grid.setColumnWidth(0, 40);
    grid.setColumnWidth(1, 300);
    ui::kolomMengikutiIsi(&grid);
    grid.setRowCount(2);
    const QString panjang = QStringLiteral("BAPAK HENDRA WIJAYAKUSUMA SENTOSA");
    grid.setItem(1, 0, new QTableWidgetItem(panjang));
    grid.setItem(1, 1, new QTableWidgetItem(QStringLiteral("C01")));
    QApplication::processEvents();
    EXPECT_GT(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance(panjang));
    EXPECT_EQ(grid.columnWidth(1), 300);
    // Amount columns of a document's lines hold tens of millions as shown.
    ui::kolomJumlahCukup(&grid, {2});
    EXPECT_GT(grid.columnWidth(2), grid.fontMetrics().horizontalAdvance(QStringLiteral("99.999.999,99")));
}

// Esc that no field takes closes a picker or an entry dialog without choosing; a message box and
// a window inside the program are left to their own Esc.
TEST(Formulir, EscMenutupPemilihDanDialogIsian)
{
    ui::pasangEscMenutupDialog();
    QWidget pemilih(nullptr, Qt::Dialog);
    auto* cari = new QLineEdit(&pemilih);
    auto* daftar = new QTableWidget(3, 1, &pemilih);
    auto* tata = new QVBoxLayout(&pemilih);
    tata->addWidget(cari);
    tata->addWidget(daftar);
    QWidget biasa;
    for (QWidget* fokus : {static_cast<QWidget*>(cari), static_cast<QWidget*>(daftar)}) {
        pemilih.show();
        QApplication::setActiveWindow(&pemilih);
        fokus->setFocus();
        QTest::keyClick(fokus, Qt::Key_Escape);
        EXPECT_FALSE(pemilih.isVisible());
    }
    biasa.show();
    QTest::keyClick(&biasa, Qt::Key_Escape);
    EXPECT_TRUE(biasa.isVisible());
}

// Every kind of money and quantity box, typed key by key and left by a click elsewhere: what
// it read, what it then shows, and what it refused with which message. Money boxes read "15.000"
// as fifteen thousand whatever their key filter; quantity boxes read in the style in use, here
// the English one, where the dot is the decimal point. Text that reads as no number stays as
// typed (no shorter number is left behind), is refused on leaving and the box takes the focus
// back.
TEST(Formulir, KotakAngkaMembacaJumlahDanKuantitas)
{
    QWidget jendela;
    auto* tata = new QVBoxLayout(&jendela);
    using ui::BentukAngka;
    using ui::SaringAngka;
    const auto kotak = [&](const char* nama, SaringAngka saring, BentukAngka bentuk) {
        QLineEdit* k = ui::kotakAngka(QString::fromLatin1(nama), {}, &jendela, bentuk, saring);
        tata->addWidget(k);
        return k;
    };
    QLineEdit* harga = kotak("harga", SaringAngka::TitikMinus, BentukAngka::Standar);   // prices, cash lines
    QLineEdit* ongkos = kotak("ongkos", SaringAngka::Minus, BentukAngka::Standar);      // freight, VAT, voucher
    QLineEdit* giro = kotak("giro", SaringAngka::Titik, BentukAngka::Standar);          // giro value
    QLineEdit* batas = kotak("batas", SaringAngka::Polos, BentukAngka::Standar);        // credit limit
    QLineEdit* qty = kotak("qty", SaringAngka::TitikMinus, BentukAngka::Ringkas);       // quantities
    QLineEdit* hari = kotak("hari", SaringAngka::Polos, BentukAngka::Ringkas);          // whole counts
    auto* lain = new QLineEdit(&jendela);
    tata->addWidget(lain);
    jendela.show();
    QApplication::setActiveWindow(&jendela);
    ui::PerekamPesan perekam;

    const QString uang = ui::pesanJumlahTidakTerbaca();
    const auto kuantitas = [](const char* teks) { return angka::pesanKuantitasTidakTerbaca(QString::fromLatin1(teks)); };
    const struct {
        QLineEdit* kotak;
        const char* ketik;
        const char* tampil;  // once left; as typed when refused
        double nilai;        // what bacaKotak reads while it is still being typed
        QString pesan;       // said on leaving when the text is refused
        bool diKetik;        // said already at the key that made the text no number
    } kasus[] = {
        {harga, "15.000", "15,000.00", 15000, {}},
        {harga, "18.500", "18,500.00", 18500, {}},
        {harga, "1.065", "1,065.00", 1065, {}},
        {harga, "1.500.000", "1,500,000.00", 1500000, {}},
        {harga, "15.000,50", "15,000.50", 15000.5, {}},
        {harga, "1,500,000.50", "1,500,000.50", 1500000.5, {}},
        {harga, "1500000.50", "1,500,000.50", 1500000.5, {}},
        {harga, "15.5", "15.50", 15.5, {}},
        {harga, "15,50", "15.50", 15.5, {}},
        {harga, "Rp 5.000", "5,000.00", 5000, {}},
        {harga, "rp5.000", "5,000.00", 5000, {}},
        {harga, "-2.5", "-2.50", -2.5, {}},
        {ongkos, "1100.50", "1,100.50", 1100.5, {}},
        {ongkos, "5000.75", "5,000.75", 5000.75, {}},
        {ongkos, "16.000", "16,000.00", 16000, {}},
        {giro, "150.000", "150,000.00", 150000, {}},
        {batas, "10.000.000", "10,000,000.00", 10000000, {}},
        {qty, "1.500", "1.5", 1.5, {}},
        {qty, "5.000", "5", 5, {}},
        {qty, "2.50", "2.5", 2.5, {}},
        {qty, "-0.125", "-0.125", -0.125, {}},
        {hari, "30", "30", 30, {}},
        // Refused: the text stays as typed; said once at the key that broke it, again on leaving.
        {harga, "16.000.00", "16.000.00", 0, uang, false},  // the start of 16.000.000
        {harga, "1.5000", "1.5000", 0, uang, true},
        {harga, "1,500.000", "1,500.000", 0, uang, true},
        {harga, "12-5", "12-5", 0, uang, true},
        {harga, "9999999999999", "9999999999999", 0, angka::pesanTerlaluBesar(), true},
        {giro, "1.500.000.00", "1.500.000.00", 0, uang, false},
        {qty, "1.000.5", "1.000.5", 0, kuantitas("1.000.5"), false},     // the start of 1.000.500
        {qty, "16.000.00", "16.000.00", 0, kuantitas("16.000.00"), false},
        {qty, "1,5,", "1,5,", 0, kuantitas("1,5,"), true},
    };
    for (const auto& k : kasus) {
        const QString ketik = QString::fromLatin1(k.ketik);
        k.kotak->clear();
        k.kotak->setFocus();
        perekam.bersihkan();
        QTest::keyClicks(k.kotak, ketik);
        EXPECT_EQ(k.kotak->text(), ketik) << k.ketik;
        bool terbaca = false;
        EXPECT_DOUBLE_EQ(ui::bacaKotak(k.kotak, &terbaca), k.nilai) << k.ketik;
        EXPECT_EQ(terbaca, k.pesan.isEmpty()) << k.ketik;
        EXPECT_EQ(perekam.teks(), k.diKetik ? QStringList{k.pesan} : QStringList{}) << k.ketik;

        // Left by a click elsewhere, not by Enter.
        QTest::mouseClick(lain, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(k.kotak->text(), QString::fromLatin1(k.tampil)) << k.ketik;
        if (k.pesan.isEmpty()) {
            EXPECT_TRUE(lain->hasFocus()) << k.ketik;
            EXPECT_TRUE(perekam.semua().isEmpty()) << k.ketik;
        } else {
            EXPECT_TRUE(k.kotak->hasFocus()) << k.ketik;
            EXPECT_EQ(perekam.teks().size(), k.diKetik ? 2 : 1) << k.ketik;
            EXPECT_EQ(perekam.terakhir(), k.pesan) << k.ketik;
            k.kotak->clear();
        }
    }

    // A key a money or quantity box does not take is refused with the message, not silently; a
    // sign where none is taken with its own reason.
    const QString negatif = ui::pesanTidakBolehNegatif();
    for (const auto& [k, ketik, pesan] :
         {std::tuple{harga, "1e", uang}, std::tuple{giro, "-", negatif}, std::tuple{batas, "-", negatif},
          std::tuple{qty, "x", kuantitas("x")}, std::tuple{hari, ".", kuantitas(".")},
          std::tuple{hari, "-", negatif}}) {
        k->clear();
        k->setFocus();
        perekam.bersihkan();
        QTest::keyClicks(k, QString::fromLatin1(ketik));
        EXPECT_EQ(perekam.teks(), QStringList{pesan}) << ketik;
        EXPECT_FALSE(k->text().endsWith(QLatin1Char(ketik[std::strlen(ketik) - 1]))) << ketik;
    }

    // A paste is held to the same rule: a money box reads "Rp 5.000.000", a quantity keeps its dot.
    lain->setFocus();
    harga->setText(QStringLiteral("5"));
    harga->selectAll();
    perekam.bersihkan();
    harga->insert(QStringLiteral("Rp 5.000.000"));
    EXPECT_DOUBLE_EQ(ui::bacaKotak(harga), 5000000);
    qty->setText(QStringLiteral("5"));
    qty->selectAll();
    qty->insert(QStringLiteral("Rp 5.000.000"));
    EXPECT_EQ(perekam.teks(), QStringList{kuantitas("Rp 5.000.000")});

    // Only the start of a number: refused on leaving, and the box takes the focus back.
    perekam.bersihkan();
    harga->clear();
    harga->setFocus();
    QTest::keyClicks(harga, QStringLiteral("Rp "));
    EXPECT_TRUE(perekam.semua().isEmpty());
    QTest::mouseClick(lain, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(harga->hasFocus());
    EXPECT_EQ(perekam.teks(), QStringList{uang});
}

// In the Indonesian style a money box shows "1.059.217,50" and a quantity "2,5", whichever way
// they were typed, and each reads back what it shows: a quantity "1.000" is a thousand.
TEST(Formulir, KotakAngkaGayaIndonesia)
{
    uji::GayaUji gaya(angka::GayaAngka::Indonesia);
    QWidget jendela;
    auto* tata = new QVBoxLayout(&jendela);
    QLineEdit* harga = ui::kotakAngka(QStringLiteral("harga"), {}, &jendela, ui::BentukAngka::Standar);
    QLineEdit* qty = ui::kotakAngka(QStringLiteral("qty"), {}, &jendela, ui::BentukAngka::Ringkas);
    QLineEdit* kode = ui::kotakAngka(QStringLiteral("kode"), {}, &jendela, ui::BentukAngka::Tetap, ui::SaringAngka::Polos);
    auto* lain = new QLineEdit(&jendela);
    for (QWidget* w : {static_cast<QWidget*>(harga), static_cast<QWidget*>(qty), static_cast<QWidget*>(kode),
                       static_cast<QWidget*>(lain)})
        tata->addWidget(w);
    jendela.show();
    QApplication::setActiveWindow(&jendela);
    ui::PerekamPesan perekam;

    const struct {
        QLineEdit* kotak;
        const char* ketik;
        const char* tampil;
        double nilai;
    } kasus[] = {
        {harga, "1.059.217,50", "1.059.217,50", 1059217.5},
        {harga, "1,059,217.50", "1.059.217,50", 1059217.5},
        {harga, "1059217.5", "1.059.217,50", 1059217.5},
        {harga, "15.000", "15.000,00", 15000},
        {harga, "Rp 5.000", "5.000,00", 5000},
        {qty, "2,5", "2,5", 2.5},
        {qty, "2.5", "2,5", 2.5},
        {qty, "100,250", "100,25", 100.25},
        // A dot before three digits groups thousands here, in a quantity as in an amount.
        {qty, "1.000", "1000", 1000},
        {qty, "1,250", "1,25", 1.25},
        {qty, "1.000,5", "1000,5", 1000.5},
        {qty, "12.500", "12500", 12500},
        {qty, "0.125", "0,125", 0.125},
        {kode, "1500", "1500", 1500},
    };
    for (const bool denganEnter : {false, true}) {
        for (const auto& k : kasus) {
            k.kotak->clear();
            k.kotak->setFocus();
            QTest::keyClicks(k.kotak, QString::fromLatin1(k.ketik));
            if (denganEnter)
                QTest::keyClick(k.kotak, Qt::Key_Return);
            else
                QTest::mouseClick(lain, Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_EQ(k.kotak->text(), QString::fromLatin1(k.tampil)) << k.ketik << denganEnter;
            bool terbaca = false;
            EXPECT_DOUBLE_EQ(ui::bacaKotak(k.kotak, &terbaca), k.nilai) << k.ketik;
            EXPECT_TRUE(terbaca) << k.ketik;
            EXPECT_DOUBLE_EQ(angka::baca(k.kotak->text()), k.nilai) << k.ketik;
        }
    }
    EXPECT_TRUE(perekam.semua().isEmpty());
    // The read-only amount of a window starts at its zero.
    EXPECT_EQ(ui::kotakJumlah(QStringLiteral("total"), &jendela)->text(), QStringLiteral("0,00"));
}

// Enter in a money box: the window's own handler of the key reads what the box then shows, and
// Enter on text that reads as no number goes no further than the message.
TEST(Formulir, EnterDiKotakUangMembacaYangDitampilkan)
{
    QWidget jendela;
    auto* tata = new QVBoxLayout(&jendela);
    QLineEdit* harga = ui::kotakAngka(QStringLiteral("harga"), {}, &jendela, ui::BentukAngka::Standar);
    tata->addWidget(harga);
    QList<double> dibaca;
    struct Penangkap : QObject {
        QList<double>* dibaca;
        QLineEdit* kotak;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return)
                *dibaca << angka::baca(kotak->text());
            return false;
        }
    } penangkap;
    penangkap.dibaca = &dibaca;
    penangkap.kotak = harga;
    harga->installEventFilter(&penangkap);  // after the box's own, as the windows do
    jendela.show();
    QApplication::setActiveWindow(&jendela);
    ui::PerekamPesan perekam;

    harga->setFocus();
    QTest::keyClicks(harga, QStringLiteral("18.500"));
    QTest::keyClick(harga, Qt::Key_Return);
    EXPECT_EQ(dibaca, QList<double>{18500});
    EXPECT_EQ(harga->text(), QStringLiteral("18,500.00"));

    harga->clear();
    QTest::keyClicks(harga, QStringLiteral("1.500.00"));
    QTest::keyClick(harga, Qt::Key_Return);
    EXPECT_EQ(dibaca, QList<double>{18500});
    EXPECT_EQ(perekam.teks(), QStringList{ui::pesanJumlahTidakTerbaca()});
    EXPECT_EQ(harga->text(), QStringLiteral("1.500.00"));
}

TEST(Formulir, SimpanMenolakKotakAngkaYangBelumSelesai)
{
    // "-" typed in an amount and "Simpan" clicked at once: the save never runs to read it as 0.
    QWidget jendela;
    auto* tata = new QVBoxLayout(&jendela);
    auto* jumlah = new QLineEdit(&jendela);
    auto* tersembunyi = new QLineEdit(&jendela);  // a page not shown holds no number to save
    auto* simpan = new QPushButton(QStringLiteral("Simpan"), &jendela);
    tata->addWidget(jumlah);
    tata->addWidget(tersembunyi);
    tata->addWidget(simpan);
    ui::pasangSaringAngka(jumlah, ui::SaringAngka::TitikMinus, ui::BentukAngka::Standar);
    ui::pasangSaringAngka(tersembunyi);
    tersembunyi->setText(QStringLiteral("-"));
    tersembunyi->hide();
    int disimpan = 0;
    QObject::connect(simpan, &QPushButton::clicked, &jendela,
                     [&] { ui::jalankanSimpan(&jendela, [&] { ++disimpan; }, QString()); });
    jendela.show();
    QApplication::setActiveWindow(&jendela);
    ui::PerekamPesan perekam;

    jumlah->setFocus();
    QTest::keyClicks(jumlah, QStringLiteral("-"));
    QTest::mouseClick(simpan, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(disimpan, 0);
    EXPECT_EQ(perekam.teks(), QStringList{ui::pesanJumlahTidakTerbaca()});  // said once, not twice
    EXPECT_TRUE(jumlah->hasFocus());

    QTest::keyClicks(jumlah, QStringLiteral("5"));
    QTest::mouseClick(simpan, Qt::LeftButton);
    EXPECT_EQ(disimpan, 1);
    EXPECT_EQ(jumlah->text(), QStringLiteral("5.00"));

    // "Simpan" pressed without the box being left (a shortcut, a button that takes no focus):
    // the save reads what the box reads, and the box shows it.
    jumlah->setFocus();
    jumlah->selectAll();
    QTest::keyClicks(jumlah, QStringLiteral("150.000"));
    double dibaca = 0;
    QObject::disconnect(simpan, nullptr, &jendela, nullptr);
    QObject::connect(simpan, &QPushButton::clicked, &jendela, [&] {
        ui::jalankanSimpan(&jendela, [&] { dibaca = angka::baca(jumlah->text()); }, QString());
    });
    simpan->click();
    EXPECT_TRUE(jumlah->hasFocus());
    EXPECT_DOUBLE_EQ(dibaca, 150000);
    EXPECT_EQ(jumlah->text(), QStringLiteral("150,000.00"));
}

TEST(CetakGambar, Penempatan)
{
    const QSizeF a4(595, 842);
    const struct {
        QSizeF gambar;
        bool lanskap;
        QRectF area;
    } kasus[] = {
        // Wider than high: landscape; ratio 2 > 842/595, so the full width, centred up and down.
        {{1000, 500}, true, {0, (595 - 421) / 2.0, 842, 421}},
        // Wider than high but less than the page's ratio: full height, centred across.
        {{1100, 1000}, true, {(842 - 654.5) / 2.0, 0, 654.5, 595}},
        // Higher than wide: portrait, full height.
        {{300, 600}, false, {(595 - 421) / 2.0, 0, 421, 842}},
        // Square: portrait, full width.
        {{500, 500}, false, {0, (842 - 595) / 2.0, 595, 595}},
    };
    for (const auto& k : kasus) {
        const auto p = platform::hitungPenempatan(k.gambar, a4);
        EXPECT_EQ(p.lanskap, k.lanskap);
        EXPECT_NEAR(p.area.x(), k.area.x(), 0.01);
        EXPECT_NEAR(p.area.y(), k.area.y(), 0.01);
        EXPECT_NEAR(p.area.width(), k.area.width(), 0.01);
        EXPECT_NEAR(p.area.height(), k.area.height(), 0.01);
    }
}

TEST(CetakGambar, AmbilGambarJendela)
{
    QWidget w;
    w.resize(200, 100);
    w.show();
    const QPixmap p = platform::ambil_gambar_form(&w);
    EXPECT_GE(p.width(), 200);
    EXPECT_GE(p.height(), 100);
}

// Enter on a focused push button presses it, once, in a plain window as in a dialog; a check box
// keeps Enter for moving on, and a disabled button stays unpressed.
TEST(Formulir, EnterMenekanTombolYangFokus)
{
    ui::pasangEnterMenekanTombol();
    QWidget jendela(nullptr, Qt::Dialog);
    auto* tata = new QVBoxLayout(&jendela);
    auto* simpan = new QPushButton(QStringLiteral("Simpan"), &jendela);
    auto* mati = new QPushButton(QStringLiteral("Hapus"), &jendela);
    auto* centang = new QCheckBox(QStringLiteral("Aktif"), &jendela);
    for (QWidget* w : {static_cast<QWidget*>(simpan), static_cast<QWidget*>(mati), static_cast<QWidget*>(centang)})
        tata->addWidget(w);
    int ditekan = 0;
    int matiDitekan = 0;
    QObject::connect(simpan, &QPushButton::clicked, [&] { ++ditekan; });
    QObject::connect(mati, &QPushButton::clicked, [&] { ++matiDitekan; });
    jendela.show();
    QApplication::setActiveWindow(&jendela);

    simpan->setFocus();
    QTest::keyClick(simpan, Qt::Key_Return);
    QTest::keyClick(simpan, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(ditekan, 2);
    QTest::keyClick(simpan, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(ditekan, 2);

    mati->setFocus();
    mati->setEnabled(false);
    QTest::keyClick(mati, Qt::Key_Return);
    EXPECT_EQ(matiDitekan, 0);

    centang->setFocus();
    QTest::keyClick(centang, Qt::Key_Return);
    EXPECT_FALSE(centang->isChecked());
}

// A code typed into a partner's box goes to the window's search on Enter or on leaving, and never
// stays in the box as a partner by itself: Enter and leaving put back the code the window had set.
TEST(Formulir, KodeDiketikDicariDenganEnter)
{
    QWidget jendela;
    auto* tata = new QVBoxLayout(&jendela);
    auto* kode = new QLineEdit(&jendela);
    auto* lain = new QLineEdit(&jendela);
    tata->addWidget(kode);
    tata->addWidget(lain);
    QStringList dicari;
    ui::pasangKodeDiketik(kode, [&](const QString& k) {
        dicari << k;
        if (k.compare(QStringLiteral("c001"), Qt::CaseInsensitive) == 0)
            kode->setText(QStringLiteral("C001"));  // the picker takes it
    });
    jendela.show();
    QApplication::setActiveWindow(&jendela);

    kode->setFocus();
    QTest::keyClicks(kode, QStringLiteral(" c001 "));
    QTest::keyClick(kode, Qt::Key_Return);
    EXPECT_EQ(kode->text(), QStringLiteral("C001"));

    // An unknown code: searched for, the box keeps the partner it had.
    kode->selectAll();
    QTest::keyClicks(kode, QStringLiteral("ZZ9"));
    QTest::keyClick(kode, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(kode->text(), QStringLiteral("C001"));

    // Emptied and left by Tab: nothing searched, the code put back.
    kode->setFocus();
    kode->selectAll();
    QTest::keyClick(kode, Qt::Key_Backspace);
    QTest::keyClick(kode, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(lain->hasFocus());
    EXPECT_EQ(kode->text(), QStringLiteral("C001"));
    EXPECT_EQ(dicari, (QStringList{"c001", "ZZ9"}));

    // Typed and left by Tab without Enter: searched as Enter would, not dropped.
    kode->setFocus();
    kode->selectAll();
    QTest::keyClicks(kode, QStringLiteral("C002"));
    QTest::keyClick(kode, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(lain->hasFocus());
    EXPECT_EQ(kode->text(), QStringLiteral("C001"));
    EXPECT_EQ(dicari, (QStringList{"c001", "ZZ9", "C002"}));

    // Enter in the empty box opens the search on nothing.
    kode->clear();
    kode->setFocus();
    QTest::keyClick(kode, Qt::Key_Return);
    EXPECT_EQ(dicari.last(), QString());
}

// A window shown low on the screen and then grown is moved back up so that it lies wholly on the
// screen; one of the program's area likewise within the area. Its size stays as it grew.
TEST(Formulir, JendelaTumbuhTetapDiLayar)
{
    ui::pasangJagaDiLayar();
    QWidget w;
    w.resize(300, 200);
    const QRect layar = w.screen()->availableGeometry();
    w.move(layar.right() - 100, layar.bottom() - 100);
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(layar.contains(w.frameGeometry()));
    w.resize(300, 400);
    EXPECT_EQ(w.size(), QSize(300, 400));
    EXPECT_TRUE(layar.contains(w.frameGeometry()));

    QMdiArea area;
    area.resize(700, 500);
    area.show();
    QMdiSubWindow* sub = area.addSubWindow(new QWidget);
    sub->resize(200, 150);
    sub->show();
    const QRect ruang = area.viewport()->rect();
    sub->move(0, ruang.bottom() + 1 - 150);
    sub->resize(200, 300);
    EXPECT_EQ(sub->height(), 300);
    EXPECT_TRUE(ruang.contains(sub->geometry()));
}
