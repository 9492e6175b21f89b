// The line editor of the sales and purchase windows driven offscreen by random keys, as a user
// types: codes and quantities with Enter, lines clicked again, units changed, prices typed over,
// "d" for a discount, orders taken "Dari Order", sales and purchases (a cashier's sale among them)
// returned in parts in either unit, with their freight and VAT. Each line is checked against a
// model written here in plain arithmetic, never through the program's line rule; after each save
// nothing returned exceeds what was charged (a line, a document), a document wholly returned gives
// back exactly its total, every stored amount is in whole cents and the inventory account equals
// the stock value. The number style is either, as the seed says. The seeds come from a fixed list;
// ACAK_BARIS_BENIH runs one seed instead, ACAK_BARIS_DOKUMEN sets the documents a page types (30),
// ACAK_BARIS_DETIK runs each page for that long instead; ACAK_BARIS_CATAT prints each key sequence
// as it is typed, to follow a printed seed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <random>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

#include "core/angka.h"
#include "core/jam.h"
#include "core/sql.h"
#include "purchases/windows/TPembelian.h"
#include "sales/order_jual.h"
#include "sales/windows/Tpenjualan.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/benih_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/gaya_uji.h"
#include "tests/support/persediaan_uji.h"
#include "ui/editor_baris.h"
#include "ui/pesan.h"

using namespace selvantar;
using namespace selvantar::uji;
using H = Tpenjualan::Halaman;

namespace {

void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

// ---- the model ---------------------------------------------------------------------------------

// An item as both windows know it: its small and big unit, its box, its cost and its prices.
struct Barang {
    const char* kode;
    const char* nama;
    const char* kecil;
    const char* besar;
    int konversi;
    double hpp, jual, jualBesar, beli;
};
const Barang kBarang[] = {{"A1", "Apel", "PCS", "DUS", 12, 600, 1000, 11000, 650},
                          {"B2", "Bayam", "PCS", "IKAT", 5, 200, 250, 1200, 210},
                          {"C3", "Cabai", "KG", "KARUNG", 7, 3000, 4100, 27500, 2950.5}};
constexpr int kJumlahBarang = 3;

// Cents as the program rounds them: half a cent away from zero on the decimal value.
long long sen(double x) { return angka::sen(x); }
double bulat(double x) { return double(sen(x)) / 100.0; }
bool utuhSen(double x) { return std::abs(x * 100.0 - double(sen(x))) < 1e-6; }
// An amount shown or stored (`ada`) against the model's unrounded one: the same cents, or either
// neighbour where the model lies on a half cent (binary fractions put it a hair to either side).
bool samaSen(double ada, double model)
{
    const double s = model * 100.0;
    const bool setengah = std::abs(s - std::floor(s) - 0.5) < 1e-6;
    return sen(ada) == sen(model) || (setengah && std::abs(sen(ada) - sen(model)) <= 1);
}

// A line as the user must find it: its item, its unit, the price it started from and its price
// (both per its unit), its quantity, whether its price was agreed (an order's), whether a
// discount made its price.
struct BarisModel {
    int barang = 0;
    bool besar = false;
    double awal = 0, harga = 0, jumlah = 1;
    bool tetap = false;
    bool diskon = false;
    const Barang& b() const { return kBarang[barang]; }
    QString satuan() const { return QString::fromLatin1(besar ? b().besar : b().kecil); }
    double total() const { return bulat(jumlah * harga); }
    double kecil() const { return jumlah * (besar ? b().konversi : 1); }
};

// What a part of a stored line gives back: its quantity at the line's net price in the unit it is
// typed in (`dalamBesar`: boxes), to the cent, never more than is left of the charge; all that
// is left once nothing of the line is.
struct BarisTerjual {
    int barang = 0;
    bool besar = false;
    double jumlah = 0;  // in its unit
    double bersih = 0;  // net price per its unit
    double pergi = 0;   // small units returned so far
    double kembali = 0;
    const Barang& b() const { return kBarang[barang]; }
    double semua() const { return jumlah * (besar ? b().konversi : 1); }
    double nilai() const { return bulat(jumlah * bersih); }
    double bagian(double n, bool dalamBesar) const
    {
        const double sisa = bulat(nilai() - kembali);
        if (pergi + n >= semua())
            return sisa;
        const double k = b().konversi;
        const double harga = besar == dalamBesar ? bersih : dalamBesar ? bersih * k : bersih / k;
        return std::min(bulat((dalamBesar ? n / k : n) * harga), sisa);
    }
};

void catat(const QString& langkah)
{
    if (qEnvironmentVariableIsSet("ACAK_BARIS_CATAT"))
        qInfo("%s", qPrintable(langkah));
}

// Another document for the page? A seed types a fixed number of them (ACAK_BARIS_DOKUMEN, 30 by
// default), so it always types the same keys whatever the machine's speed; ACAK_BARIS_DETIK runs
// each page for that many seconds instead.
bool lanjut(int n, const QElapsedTimer& waktu)
{
    if (qEnvironmentVariableIsSet("ACAK_BARIS_DETIK"))
        return n == 1 || waktu.elapsed() < qEnvironmentVariableIntValue("ACAK_BARIS_DETIK") * 1000;
    const int dokumen =
        qEnvironmentVariableIsSet("ACAK_BARIS_DOKUMEN") ? qEnvironmentVariableIntValue("ACAK_BARIS_DOKUMEN") : 6;
    return n <= dokumen;
}

// ---- one page's line editor as the user reaches it ---------------------------------------------

struct Halaman {
    QTableWidget* grid = nullptr;
    QLineEdit *kode = nullptr, *jumlah = nullptr, *satuan = nullptr, *harga = nullptr;
    QLineEdit* diskon = nullptr;  // the discount box "d" opens; none on a return
    QLineEdit* totalBarang = nullptr;
    std::function<QString(int baris, int kolom)> sel;
    // The price list's price of a typed line in a unit.
    std::function<double(const Barang&, bool besar)> hargaDaftar;
    // Each discount leaves a price in whole cents (the purchase page's rule); else the price is exact.
    bool diskonSen = false;
    QListWidget* daftarSatuan = nullptr;  // the unit list Down opens under the unit box
};

constexpr int KJumlah = 3, KSatuan = 4, KHarga = 5, KTotal = 6;

// The random user at one page, and the model of the lines it typed.
class Pengguna {
public:
    Pengguna(std::mt19937& acak, const Halaman& h) : acak_(acak), h_(h) {}
    int antara(int a, int b) { return std::uniform_int_distribution<int>(a, b)(acak_); }
    bool peluang(int dari) { return antara(1, dari) == 1; }

    QVector<BarisModel> baris;

    // A new line typed by its code, then edited.
    void barisBaru()
    {
        BarisModel m;
        m.barang = antara(0, kJumlahBarang - 1);
        m.awal = m.harga = h_.hargaDaftar(m.b(), false);
        // The first empty row, clicked: the editors walk down from a line edited above.
        const int r = int(baris.size()) + 1;
        h_.grid->setCurrentCell(r - 1, 1);
        emit h_.grid->cellClicked(r - 1, 1);
        ketik(h_.kode, QString::fromLatin1(m.b().kode));
        baris.append(m);
        ubah(int(baris.size()), true);
    }

    // Line `r` (1-based) clicked, then edited and taken with Enter in its price; `batasKecil`:
    // the small units an order still allows it.
    void klik(int r, std::optional<double> batasKecil = std::nullopt)
    {
        catat(QStringLiteral("klik %1").arg(r));
        h_.grid->setCurrentCell(r - 1, 1);
        emit h_.grid->cellClicked(r - 1, 1);
        ubah(r, false, batasKecil);
    }

    // A quantity of `maks` small units at most, in the line's unit (at least 1).
    double jumlahAcak(const BarisModel& m, double maks)
    {
        const int per = m.besar ? m.b().konversi : 1;
        const int batas = std::max(1, int(maks) / per);
        return antara(1, std::min(batas, 40));
    }

    // The edits of the current line: quantities retyped, the unit changed, a price typed over,
    // "d"; Enter in the price takes the line. `batasKecil`: what an order still allows.
    void ubah(int r, bool baru, std::optional<double> batasKecil = std::nullopt)
    {
        BarisModel& m = baris[r - 1];
        const double maks = batasKecil.value_or(480);
        for (int n = antara(baru ? 1 : 0, 4); n > 0; --n) {
            switch (antara(0, 1)) {
            case 0: {  // the quantity retyped, Enter, then the unit confirmed
                m.jumlah = std::min(jumlahAcak(m, maks), std::floor(maks / (m.besar ? m.b().konversi : 1)));
                if (m.jumlah < 1)
                    m.jumlah = 1;
                // In the number style in use: a thousand and more with its separator ("1.150" in
                // the Indonesian style), a weight in halves ("2,5").
                QString teks = QString::number(m.jumlah);
                if (!batasKecil && peluang(6)) {
                    m.jumlah = antara(1000, 1200);
                    teks = angka::keGaya(QStringLiteral("1,%1").arg(int(m.jumlah) - 1000, 3, 10, QLatin1Char('0')));
                } else if (!batasKecil && m.barang == 2 && peluang(3)) {
                    m.jumlah = antara(1, 40) / 2.0;
                    teks = angka::keGaya(QString::number(m.jumlah, 'f', 1));
                }
                ketik(h_.jumlah, teks);
                satuanDitegaskan(m, m.besar);
                ketik(h_.satuan, m.satuan());
                break;
            }
            default: {  // the unit changed (within what an order allows), by Enter or left by a click
                const bool besar = peluang(2);
                if (besar && m.jumlah * m.b().konversi > maks)
                    break;
                if (peluang(3)) {
                    // Left as it was, the unit box takes nothing.
                    if (besar != m.besar)
                        satuanDitegaskan(m, besar);
                    const QString satuan = QString::fromLatin1(besar ? m.b().besar : m.b().kecil);
                    catat(h_.satuan->objectName() + QStringLiteral(" <- ") + satuan + QStringLiteral(", klik"));
                    h_.satuan->setFocus();
                    h_.satuan->setText(satuan);
                    h_.harga->setFocus(Qt::MouseFocusReason);
                } else if (h_.daftarSatuan && peluang(3)) {
                    // From the list: Down opens it, an arrow key moves to the unit, Enter takes it.
                    satuanDitegaskan(m, besar);
                    catat(h_.satuan->objectName() + QStringLiteral(" <- ") + m.satuan() + QStringLiteral(", daftar"));
                    h_.satuan->setFocus();
                    QTest::keyClick(h_.satuan, Qt::Key_Down);
                    EXPECT_TRUE(h_.daftarSatuan->isVisible());
                    QTest::keyClick(h_.daftarSatuan, besar ? Qt::Key_Down : Qt::Key_Up);
                    catat(QStringLiteral("daftar %1 %2 baris %3, kotak %4")
                              .arg(h_.daftarSatuan->count() > 0 ? h_.daftarSatuan->item(0)->text() : QString(),
                                   h_.daftarSatuan->count() > 1 ? h_.daftarSatuan->item(1)->text() : QString())
                              .arg(h_.daftarSatuan->currentRow())
                              .arg(h_.satuan->text()));
                    enter(h_.daftarSatuan);
                } else {
                    satuanDitegaskan(m, besar);
                    ketik(h_.satuan, m.satuan());
                }
                break;
            }
            }
        }
        // The price: left, typed over, or "d" with one or two percentages (from the price typed,
        // or the line's own in its unit).
        h_.harga->setFocus();
        bool setengahSen = false;
        const int pilihan = antara(0, 3);
        if (pilihan >= 1) {
            const QString polos =
                QString::number(bulat(m.harga > 0 ? m.harga * antara(60, 160) / 100.0 : antara(100, 90000)) +
                                    (peluang(3) ? antara(1, 99) / 100.0 : 0),
                                'f', 2);
            const double ketikan = polos.toDouble();  // as typed
            const QString teks = angka::keGaya(polos);
            const bool denganD = h_.diskon && !m.diskon && pilihan >= 2;
            // Typed exactly as the box shows it, the price is left as it is.
            const bool diketik = pilihan != 2 && teks != h_.harga->text();
            double dasar = m.harga;
            if (diketik) {
                h_.harga->setText(teks);
                catat(QStringLiteral("harga ~ ") + teks);
                dasar = ketikan;
                m.awal = m.harga = ketikan;
                m.diskon = false;
            }
            if (denganD) {
                catat(QStringLiteral("d dari ") + h_.harga->text());
                QTest::keyClick(h_.harga, Qt::Key_D);
                EXPECT_TRUE(h_.diskon->isVisible());
                double harga = dasar;
                for (int k = antara(1, 2); k > 0; --k) {
                    const int persen = antara(1, 40);
                    h_.diskon->setText(QString::number(persen));
                    catat(QStringLiteral("diskon %1 %").arg(persen));
                    enter(h_.diskon);
                    harga = harga - harga * persen / 100.0;
                    if (h_.diskonSen) {
                        setengahSen = setengahSen || std::abs(harga * 100 - std::floor(harga * 100) - 0.5) < 1e-6;
                        harga = bulat(harga);
                    }
                }
                QTest::keyClick(h_.diskon, Qt::Key_D);
                m.awal = dasar;
                m.harga = harga;
                m.diskon = true;
            }
        }
        enter(h_.harga);
        // A discount step that lay on a half cent may have gone either way (binary fractions put
        // it a hair to either side): the line goes on from the cent the page took.
        const double ada = angka::baca(h_.sel(r, KHarga));
        if (setengahSen && std::abs(sen(ada) - sen(m.harga)) <= 1)
            m.harga = ada;
    }

    // The unit box's Enter: a typed line is priced afresh from the list for the unit (its
    // discount gone); a line at an agreed price keeps it, converted when the unit changes.
    void satuanDitegaskan(BarisModel& m, bool besar)
    {
        if (!m.tetap) {
            m.awal = m.harga = h_.hargaDaftar(m.b(), besar);
            m.diskon = false;
        } else if (besar != m.besar) {
            const double k = m.b().konversi;
            m.awal = besar ? m.awal * k : m.awal / k;
            m.harga = besar ? m.harga * k : m.harga / k;
        }
        m.besar = besar;
    }

    void ketik(QLineEdit* kotak, const QString& teks)
    {
        catat(kotak->objectName() + QStringLiteral(" <- ") + teks);
        kotak->setFocus();
        kotak->setText(teks);
        enter(kotak);
    }

    // Every line's unit, price and total and the page's goods total as the model says.
    void periksaLayar(const char* langkah)
    {
        double jumlah = 0;
        for (int r = 1; r <= baris.size(); ++r) {
            const BarisModel& m = baris[r - 1];
            SCOPED_TRACE(testing::Message() << langkah << ", baris " << r << " " << m.b().kode);
            EXPECT_EQ(h_.sel(r, KSatuan), m.satuan());
            EXPECT_EQ(angka::baca(h_.sel(r, KJumlah)), m.jumlah);
            EXPECT_TRUE(samaSen(angka::baca(h_.sel(r, KHarga)), m.harga))
                << h_.sel(r, KHarga).toStdString() << " " << QString::number(m.harga, 'g', 17).toStdString();
            const double total = angka::baca(h_.sel(r, KTotal));
            EXPECT_TRUE(samaSen(total, m.jumlah * m.harga)) << h_.sel(r, KTotal).toStdString() << " " << m.total();
            jumlah += total;
        }
        EXPECT_EQ(sen(angka::baca(h_.totalBarang->text())), sen(jumlah)) << langkah;
    }

private:
    std::mt19937& acak_;
    Halaman h_;
};

// ---- the company: items in both windows, a customer and a supplier -----------------------------

class AcakBaris : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override
    {
        mulaiHariUji(sesi);
        sesi.hak = QString(59, QLatin1Char('1'));
        for (const Barang& b : kBarang)
            sql::jalankan(d.db(),
                          QStringLiteral("INSERT INTO barang (kode, nama, nunit, bunit, konversi, hpp, harga_jual, "
                                         "harga_jualBig, harga_beli, jumlah_akhir, Status, perkiraan_pendapatan, "
                                         "deskripsi_pendapatan, perkiraan_hpp, deskripsi_hpp, perkiraan_barang, "
                                         "deskripsi_barang) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 10000000, 'Aktif', "
                                         "'04.111', 'Penjualan', '05.111', 'HPP', '01.131', 'Persediaan')"),
                          {QString::fromLatin1(b.kode), QString::fromLatin1(b.nama), QString::fromLatin1(b.kecil),
                           QString::fromLatin1(b.besar), b.konversi, b.hpp, b.jual, b.jualBesar, b.beli});
        d.jalankan(QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi) VALUES ('C01', 'Toko Sinar', '01.121', "
            "'Piutang Dagang');"
            "INSERT INTO pemasok (kode, nama, perkiraan, deskripsi) VALUES ('S01', 'PT Sumber', '02.111', "
            "'Hutang Dagang')"));
        // The opening inventory is the stock's value.
        sql::jalankan(d.db(),
                      QStringLiteral("UPDATE coa SET saldo1 = (SELECT SUM(ROUND(jumlah_akhir * hpp, 2)) FROM barang) "
                                     "WHERE perkiraan = '01.131'"));
        ASSERT_TRUE(persediaanSamaNilaiStok(d.db()));
        benih = GetParam();
        acak.seed(benih);
        // Either number style, as the seed says.
        gaya.emplace(antara(0, 1) == 0 ? angka::GayaAngka::Indonesia : angka::GayaAngka::Inggris);
    }
    void TearDown() override
    {
        jual.reset();
        beli.reset();
        hapusTertunda();
        jam::setel({});
    }

    int antara(int a, int b) { return std::uniform_int_distribution<int>(a, b)(acak); }

    Tpenjualan& bukaJual()
    {
        jual = std::make_unique<Tpenjualan>(d.db(), sesi);
        jual->show();
        QApplication::setActiveWindow(jual.get());
        return *jual;
    }
    TPembelian& bukaBeli()
    {
        beli = std::make_unique<TPembelian>(d.db(), sesi);
        beli->show();
        QApplication::setActiveWindow(beli.get());
        return *beli;
    }

    Halaman halamanJual(Tpenjualan& t, H h)
    {
        Halaman p;
        const ui::EditorBaris* e = t.editor(h);
        p.sel = [e](int r, int k) { return e->teks(r, k); };
        p.hargaDaftar = [](const Barang& b, bool besar) { return besar ? b.jualBesar : b.jual; };
        if (h == H::Faktur) {
            p = {t.FlexGrid, t.tkode, t.txtjumlah, t.Text1, t.jual, t.diskon, t.txttotal, p.sel, p.hargaDaftar,
                 false, t.List1};
        } else {
            p = {t.flexgridR, t.tkodeR, t.txtjumlahR, t.Text1R, t.jualR, nullptr, t.txttotalR, p.sel, p.hargaDaftar};
        }
        return p;
    }

    Halaman halamanBeli(TPembelian& t, TPembelian::Halaman h)
    {
        Halaman p;
        p.sel = [&t, h](int r, int k) { return t.sel(h, r, k); };
        // The last purchase price, which each purchase saved moves, read to its last bit.
        p.hargaDaftar = [db = d.db()](const Barang& b, bool besar) {
            return sql::satuNilai(db, QStringLiteral("SELECT harga_beli FROM barang WHERE kode = ?"),
                                  {QString::fromLatin1(b.kode)})
                       ->toDouble() *
                   (besar ? b.konversi : 1);
        };
        if (h == TPembelian::HBeli)
            p = {t.FlexGrid, t.tkode, t.txtjumlah, t.Text1, t.beli, t.diskon, t.txttotal, p.sel, p.hargaDaftar,
                 true, t.List1};
        else
            p = {t.FlexGrid1, t.tkode1, t.txtjumlah1, t.Text11, t.beli1, nullptr, t.txttotal1, p.sel, p.hargaDaftar,
                 true};
        return p;
    }

    // The stored lines of document `nomor` of `tabel` against the model: unit, quantity, total in
    // whole cents equal to the model's, the header's total their sum.
    void periksaSimpanan(const QString& tabel, const QString& kepala, const QString& nomor,
                         const QVector<BarisModel>& model)
    {
        QSqlQuery q = sql::jalankan(
            d.db(),
            QStringLiteral("SELECT kode, satuan, jumlah, total, harga FROM %1 WHERE nomor = ? ORDER BY rowid")
                .arg(tabel),
            {nomor});
        int r = 0;
        double jumlah = 0;
        while (q.next()) {
            ASSERT_LT(r, model.size()) << tabel.toStdString();
            const BarisModel& m = model[r++];
            SCOPED_TRACE(testing::Message() << tabel.toStdString() << " " << nomor.toStdString() << " baris " << r);
            EXPECT_EQ(q.value(0).toString(), QString::fromLatin1(m.b().kode));
            EXPECT_EQ(q.value(1).toString(), m.satuan());
            EXPECT_DOUBLE_EQ(q.value(2).toDouble(), m.jumlah);
            EXPECT_TRUE(samaSen(q.value(4).toDouble(), m.harga)) << q.value(4).toDouble() << " " << m.harga;
            EXPECT_TRUE(utuhSen(q.value(3).toDouble())) << q.value(3).toDouble();
            EXPECT_TRUE(samaSen(q.value(3).toDouble(), m.jumlah * m.harga))
                << q.value(3).toDouble() << " " << m.total();
            jumlah += q.value(3).toDouble();
        }
        EXPECT_EQ(r, model.size());
        const double kepalaTotal =
            nilai(d.db(), QStringLiteral("SELECT total FROM %1 WHERE nomor = ?").arg(kepala), {nomor}).toDouble();
        EXPECT_TRUE(utuhSen(kepalaTotal)) << kepalaTotal;
        EXPECT_EQ(sen(kepalaTotal), sen(jumlah));
    }

    // A document page: its line editor, the price an order starts from, an order of the model's
    // lines stored and taken "Dari Order", the partner of a document typed, its save (the number
    // saved) with the whole amount paid, "Transaksi Baru", and its tables.
    struct HalamanDokumen {
        Halaman h;
        std::function<double(const Barang&, bool besar)> hargaOrder;
        std::function<void(const QString& nomor, const QVector<BarisModel>&)> dariOrder;
        std::function<void()> isiMitra;
        std::function<QString()> simpan;
        std::function<void()> baru;
        QString awalanOrder, kepala, baris;
    };

    // Random documents typed line by line, or taken from a random order "Dari Order" and edited
    // within what the order still allows; each saved and checked against the model.
    void dokumenAcak(const HalamanDokumen& hd)
    {
        QElapsedTimer waktu;
        waktu.start();
        // Two journals a document: a month's journal numbers last for some 4,000 of them.
        for (int n = 1; lanjut(n, waktu) && n <= 4000; ++n) {
            SCOPED_TRACE(testing::Message() << "dokumen " << n);
            Pengguna u(acak, hd.h);
            QVector<double> sisaOrder;
            if (antara(0, 2) == 0) {
                QVector<int> dipakai;
                for (int k = antara(1, 3); k > 0; --k) {
                    BarisModel m;
                    m.barang = antara(0, kJumlahBarang - 1);
                    if (dipakai.contains(m.barang))
                        continue;
                    dipakai.append(m.barang);
                    m.besar = antara(0, 1) == 1;
                    m.jumlah = antara(1, 20);
                    m.awal = m.harga = bulat(hd.hargaOrder(m.b(), m.besar) * antara(70, 130) / 100.0);
                    m.tetap = true;
                    u.baris.append(m);
                    sisaOrder.append(m.kecil());
                }
                hd.dariOrder(hd.awalanOrder + QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')), u.baris);
                u.periksaLayar("dari order");
            } else {
                hd.isiMitra();
            }
            for (int k = antara(1, 4); k > 0; --k) {
                if (!sisaOrder.isEmpty()) {
                    const int r = antara(1, int(u.baris.size()));
                    u.klik(r, sisaOrder[r - 1]);
                } else if (!u.baris.isEmpty() && u.peluang(3)) {
                    u.klik(u.antara(1, int(u.baris.size())));
                } else {
                    u.barisBaru();
                }
                u.periksaLayar("baris diubah");
            }
            if (HasFailure())
                return;
            rekam.bersihkan();
            const QString nomor = hd.simpan();
            ASSERT_TRUE(disimpan());
            periksaSimpanan(hd.baris, hd.kepala, nomor, u.baris);
            ASSERT_TRUE(persediaanSamaNilaiStok(d.db()));
            if (HasFailure())
                return;
            hd.baru();
        }
    }

    // A return page: its line editor, the pick of a whole stored document, the save with the
    // whole amount refunded, and its tables (the document's lines, the return's header and lines).
    struct HalamanRetur {
        Halaman h;
        std::function<void(const QString& nomor)> pilih;
        std::function<void()> simpan;
        QString kepala, baris, kepalaRetur, barisRetur;
        QString kodeMitra, namaMitra, kolomKodeMitra, kolomNamaMitra;
    };

    // A stored document of 1 to 3 lines of different items, in either unit, at net prices of
    // every kind; a cashier's sale (`kasir`) sells small units and shares a discount on the
    // whole sale over its lines, as the cashier import stores it.
    QVector<BarisTerjual> simpanDokumen(const HalamanRetur& hr, const QString& nomor, bool kasir)
    {
        QVector<BarisTerjual> baris;
        QVector<int> dipakai;
        for (int k = antara(1, 3); k > 0; --k) {
            BarisTerjual b;
            b.barang = antara(0, kJumlahBarang - 1);
            if (dipakai.contains(b.barang))
                continue;
            dipakai.append(b.barang);
            b.besar = !kasir && antara(0, 1) == 1;
            b.jumlah = antara(1, kasir ? 30 : 4);
            b.bersih = antara(300000, 30000000) / (b.besar ? 300.0 : 3000.0);
            baris.append(b);
        }
        const double bagian = kasir ? 1 - antara(1, 150) / 1000.0 : 1;
        for (const BarisTerjual& b : baris) {
            const double harga = bulat(b.bersih);
            sql::jalankan(d.db(),
                          QStringLiteral("INSERT INTO %1 (ID, nomor, kode, nama, jumlah, harga, jml_kembali, sisa, "
                                         "satuan, satuan2, satuan3, total, harga_bersih, konversi, bkp) VALUES ((SELECT "
                                         "COALESCE(MAX(ID), 0) + 1 FROM %1), ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, 'n')")
                              .arg(hr.baris),
                          {nomor, QString::fromLatin1(b.b().kode), QString::fromLatin1(b.b().nama), b.jumlah,
                           kasir ? harga : b.bersih, b.jumlah, b.besar ? b.b().besar : b.b().kecil,
                           b.besar ? b.b().besar : b.b().kecil, b.besar ? b.b().besar : b.b().kecil,
                           (kasir ? harga : b.bersih) * b.jumlah, kasir ? harga * bagian : b.bersih, b.b().konversi});
        }
        double total = 0;
        for (BarisTerjual& b : baris) {
            if (kasir)
                b.bersih = bulat(b.bersih) * bagian;
            total += b.nilai();
        }
        // Freight and VAT at times, which the parts give back in shares.
        total = bulat(total);
        const double biaya = antara(0, 1) == 0 ? antara(1, 5000000) / 100.0 : 0;
        const double ppn = antara(0, 1) == 0 ? bulat(total * 0.11) : 0;
        sql::jalankan(d.db(),
                      QStringLiteral("INSERT INTO %1 (nomor, tanggal, %2, %3, total, biaya_kirim, ppn, totals) VALUES "
                                     "(?, '2026-02-20', ?, ?, ?, ?, ?, ?)")
                          .arg(hr.kepala, hr.kolomKodeMitra, hr.kolomNamaMitra),
                      {nomor, hr.kodeMitra, hr.namaMitra, total, biaya, ppn, bulat(total + biaya + ppn)});
        return baris;
    }

    // The sum of column `kolom` of the returns of document `nomor` (header table `tabel`).
    double dijumlah(const QString& tabel, const QString& kolom, const QString& nomor) const
    {
        return nilai(d.db(), QStringLiteral("SELECT COALESCE(ROUND(SUM(%1), 2), 0) FROM %2 WHERE no_trans = ?")
                                 .arg(kolom, tabel),
                     {nomor})
            .toDouble();
    }

    // Random stored documents returned through the page in random parts, each line in pieces or
    // boxes, left as offered or at 0, its quantity retyped on the way, until nothing is left.
    void returAcak(const HalamanRetur& hr, const char* awalan)
    {
        Pengguna u(acak, hr.h);
        QElapsedTimer waktu;
        waktu.start();
        for (int n = 1; lanjut(n, waktu); ++n) {
            const bool kasir = antara(0, 2) == 0 && hr.kepala == QLatin1String("hpenjualan");
            const QString nomor = kasir ? QStringLiteral("K1-260220-%1").arg(n, 4, 10, QLatin1Char('0'))
                                        : QLatin1String(awalan) + QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
            SCOPED_TRACE(testing::Message() << nomor.toStdString());
            QVector<BarisTerjual> jualan = simpanDokumen(hr, nomor, kasir);
            double dibebankan = 0;
            for (const BarisTerjual& b : jualan)
                dibebankan += b.nilai();
            const double seluruhnya =
                nilai(d.db(), QStringLiteral("SELECT totals FROM %1 WHERE nomor = ?").arg(hr.kepala), {nomor}).toDouble();
            const auto tersisa = [&] {
                for (const BarisTerjual& b : jualan)
                    if (b.pergi < b.semua())
                        return true;
                return false;
            };
            while (tersisa()) {
                hr.pilih(nomor);
                // Every line of the document is offered, one wholly returned at 0.
                QVector<double> bagian(jualan.size(), 0);
                QVector<std::pair<QString, int>> diketik(jualan.size());  // unit and quantity typed
                for (int r = 1; r <= jualan.size(); ++r) {
                    BarisTerjual& b = jualan[r - 1];
                    ASSERT_EQ(hr.h.sel(r, 1), QString::fromLatin1(b.b().kode));
                    const int sisa = int(b.semua() - b.pergi);
                    if (sisa == 0)
                        continue;
                    const int ambil = antara(0, 3) == 0 ? sisa : antara(0, sisa);
                    const bool dibiarkan = ambil == sisa && antara(0, 1) == 0;
                    if (!dibiarkan) {
                        hr.h.grid->setCurrentCell(r - 1, 1);
                        emit hr.h.grid->cellClicked(r - 1, 1);
                        for (int ulang = antara(0, 2); ulang > 0; --ulang) {
                            u.ketik(hr.h.jumlah, QString::number(antara(1, sisa)));
                            enter(hr.h.satuan);
                        }
                        const bool besar = ambil > 0 && ambil % b.b().konversi == 0 && antara(0, 1) == 1;
                        diketik[r - 1] = {QString::fromLatin1(besar ? b.b().besar : b.b().kecil),
                                          besar ? ambil / b.b().konversi : ambil};
                        hr.h.jumlah->setFocus();
                        hr.h.jumlah->setText(QString::number(diketik[r - 1].second));
                        enter(hr.h.jumlah);
                        hr.h.satuan->setFocus();
                        hr.h.satuan->setText(diketik[r - 1].first);
                        enter(hr.h.satuan);
                    }
                    bagian[r - 1] = ambil;
                }
                // Each line in the unit and quantity typed, at its share; the page their sum.
                const auto dalamBesar = [&](int i) {
                    return diketik[i].first == QString::fromLatin1(jualan[i].b().besar);
                };
                double harap = 0;
                for (int r = 1; r <= jualan.size(); ++r) {
                    const double nilaiBagian = jualan[r - 1].bagian(bagian[r - 1], dalamBesar(r - 1));
                    if (!diketik[r - 1].first.isEmpty()) {
                        EXPECT_EQ(hr.h.sel(r, KSatuan), diketik[r - 1].first) << r;
                        EXPECT_EQ(angka::baca(hr.h.sel(r, KJumlah)), diketik[r - 1].second) << r;
                    }
                    EXPECT_EQ(sen(angka::baca(hr.h.sel(r, KTotal))), sen(nilaiBagian)) << r;
                    harap += nilaiBagian;
                }
                ASSERT_EQ(sen(angka::baca(hr.h.totalBarang->text())), sen(harap))
                    << hr.h.totalBarang->text().toStdString();
                if (sen(harap) == 0)
                    continue;  // nothing to give back: picked again
                rekam.bersihkan();
                hr.simpan();
                ASSERT_TRUE(disimpan());
                double semua = 0;
                for (int i = 0; i < jualan.size(); ++i) {
                    BarisTerjual& b = jualan[i];
                    b.kembali = bulat(b.kembali + b.bagian(bagian[i], dalamBesar(i)));
                    b.pergi += bagian[i];
                    const double tersimpan =
                        nilai(d.db(), QStringLiteral("SELECT COALESCE(ROUND(SUM(r.total), 2), 0) FROM %1 r JOIN %2 h "
                                                     "ON h.nomor = r.nomor WHERE h.no_trans = ? AND r.kode = ?")
                                          .arg(hr.barisRetur, hr.kepalaRetur),
                                      {nomor, QString::fromLatin1(b.b().kode)})
                            .toDouble();
                    EXPECT_EQ(sen(tersimpan), sen(b.kembali)) << b.b().kode;
                    EXPECT_LE(sen(tersimpan), sen(b.nilai())) << b.b().kode;
                    semua += tersimpan;
                }
                EXPECT_LE(sen(semua), sen(dibebankan));
                // The returns' headers: their goods the sum of their lines, with freight and VAT never
                // more than the document charged; whole cents everywhere.
                EXPECT_EQ(sen(dijumlah(hr.kepalaRetur, QStringLiteral("total"), nomor)), sen(semua));
                EXPECT_LE(sen(dijumlah(hr.kepalaRetur, QStringLiteral("totals"), nomor)), sen(seluruhnya));
                for (const QString& tabel : {hr.barisRetur, hr.kepalaRetur})
                    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ABS(total * 100 - "
                                                           "ROUND(total * 100)) > 0.000001")
                                                .arg(tabel)),
                              QStringLiteral("0"))
                        << tabel.toStdString();
                ASSERT_TRUE(persediaanSamaNilaiStok(d.db()));
                if (HasFailure())
                    return;
            }
            for (const BarisTerjual& b : jualan)
                EXPECT_EQ(sen(b.kembali), sen(b.nilai())) << b.b().kode;
            // Wholly returned: exactly what the document charged, freight and VAT included.
            EXPECT_EQ(sen(dijumlah(hr.kepalaRetur, QStringLiteral("totals"), nomor)), sen(seluruhnya));
            if (HasFailure())
                return;
        }
    }

    // A save's last message says it was saved; else every message it said.
    ::testing::AssertionResult disimpan()
    {
        if (rekam.terakhir() == QStringLiteral("Data sudah disimpan !"))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << rekam.teks().join(QStringLiteral(" / ")).toStdString();
    }

    DatabaseUji d;
    Sesi sesi;
    std::unique_ptr<Tpenjualan> jual;
    std::unique_ptr<TPembelian> beli;
    ui::PerekamPesan rekam;
    unsigned benih = 0;
    std::mt19937 acak;
    std::optional<GayaUji> gaya;
};

TEST_P(AcakBaris, FakturPenjualan)
{
    SCOPED_TRACE(testing::Message() << "ACAK_BARIS_BENIH=" << benih);
    Tpenjualan& t = bukaJual();
    HalamanDokumen hd{
        halamanJual(t, H::Faktur),
        [](const Barang& b, bool besar) { return besar ? b.jualBesar : b.jual; },
        [&](const QString& nomor, const QVector<BarisModel>& baris) {
            order_jual::Order o;
            o.nomor = nomor;
            o.tanggal = o.tglKirim = jam::hariIni();
            o.kodePelanggan = QStringLiteral("C01");
            o.namaPelanggan = QStringLiteral("Toko Sinar");
            o.masa = QStringLiteral("30");
            for (const BarisModel& m : baris) {
                o.baris.append({QString::fromLatin1(m.b().kode), QString::fromLatin1(m.b().nama), m.jumlah,
                                m.satuan(), m.harga, m.total()});
                o.total += m.total();
            }
            o.totals = o.total;
            const QString noSo = order_jual::simpan(d.db(), sesi.userId, o).nomor;
            t.pilihOrderFaktur(noSo);
            EXPECT_EQ(t.Text5->text(), noSo);
        },
        [&] {
            t.txtkode->setText(QStringLiteral("C01"));
            t.txtnama->setText(QStringLiteral("Toko Sinar"));
        },
        [&] {
            t.tjumlah->setFocus();
            t.tjumlah->setText(t.totals->text());
            enter(t.tjumlah);
            if (t.cekjumlah->isVisible())
                t.cekjumlah->click();
            t.cmdSimpanPenj->click();
            return t.txtnomor->text();
        },
        [&] {
            t.cmdbaru->click();
            t.Optjual->click();
        },
        QStringLiteral("SO0326"), QStringLiteral("hpenjualan"), QStringLiteral("dpenjualan")};
    dokumenAcak(hd);
}

TEST_P(AcakBaris, Pembelian)
{
    SCOPED_TRACE(testing::Message() << "ACAK_BARIS_BENIH=" << benih);
    TPembelian& t = bukaBeli();
    HalamanDokumen hd{
        halamanBeli(t, TPembelian::HBeli),
        [](const Barang& b, bool besar) { return b.beli * (besar ? b.konversi : 1); },
        [&](const QString& noPo, const QVector<BarisModel>& baris) {
            double total = 0;
            for (const BarisModel& m : baris) {
                sql::jalankan(d.db(),
                              QStringLiteral("INSERT INTO dorbeli (ID, no_po, kode_barang, nama_barang, jumlah_order, "
                                             "jumlah_terima, sisa, satuan1, satuan2, satuan3, harga, total) VALUES "
                                             "((SELECT COALESCE(MAX(ID), 0) + 1 FROM dorbeli), ?, ?, ?, ?, 0, ?, ?, ?, "
                                             "?, ?, ?)"),
                              {noPo, QString::fromLatin1(m.b().kode), QString::fromLatin1(m.b().nama), m.jumlah,
                               m.jumlah, m.satuan(), m.satuan(), m.satuan(), m.harga, m.total()});
                total += m.total();
            }
            sql::jalankan(d.db(),
                          QStringLiteral("INSERT INTO horbeli (no_po, tanggal, tgl_kirim, kadaluwarsa, status, "
                                         "kode_pemasok, nama_pemasok, no_ref, keterangan, total, biaya_kirim, totals, "
                                         "masa, uang_muka, uang_muka2, sisa2) VALUES (?, ?, ?, ?, 'b', 'S01', "
                                         "'PT Sumber', '-', 'Order', ?, 0, ?, 30, 0, 0, ?)"),
                          {noPo, jam::hariIni(), jam::hariIni(), jam::hariIni().addDays(30), total, total, total});
            EXPECT_TRUE(t.terimaOrder(noPo));
        },
        [&] {
            t.txtkode->setText(QStringLiteral("S01"));
            t.txtnama->setText(QStringLiteral("PT Sumber"));
        },
        [&] {
            t.tjumlah->setFocus();
            t.tjumlah->setText(t.totals->text());
            enter(t.tjumlah);
            t.cmdsimpan->click();
            return t.txtnomor->text();
        },
        [&] {
            t.cmdbaru->click();
            t.Optbeli->click();
        },
        QStringLiteral("PO0326"), QStringLiteral("hpembelian"), QStringLiteral("dpembelian")};
    dokumenAcak(hd);
}

TEST_P(AcakBaris, ReturPenjualan)
{
    SCOPED_TRACE(testing::Message() << "ACAK_BARIS_BENIH=" << benih);
    Tpenjualan& t = bukaJual();
    t.Combo1->setCurrentIndex(int(H::Retur));
    Q_EMIT t.Combo1->activated(int(H::Retur));
    HalamanRetur hr{halamanJual(t, H::Retur),
                    [&t](const QString& nomor) {
                        t.Check1->setChecked(true);
                        t.pilihPenjualanRetur(nomor);
                    },
                    [&t] {
                        t.tjumlahR->setText(t.totalsR->text());
                        enter(t.tjumlahR);
                        t.Command7->click();
                        t.cmdsimpanR->click();
                        t.cmdbaruR->click();
                    },
                    QStringLiteral("hpenjualan"), QStringLiteral("dpenjualan"), QStringLiteral("hrjual"),
                    QStringLiteral("drjual"), QStringLiteral("C01"), QStringLiteral("Toko Sinar"),
                    QStringLiteral("kode_pelanggan"), QStringLiteral("pelanggan")};
    returAcak(hr, "ST0226");
}

TEST_P(AcakBaris, ReturPembelian)
{
    SCOPED_TRACE(testing::Message() << "ACAK_BARIS_BENIH=" << benih);
    TPembelian& t = bukaBeli();
    t.Combo1->setCurrentIndex(TPembelian::HRetur);
    Q_EMIT t.Combo1->activated(TPembelian::HRetur);
    HalamanRetur hr{halamanBeli(t, TPembelian::HRetur),
                    [&t](const QString& nomor) {
                        t.txtkode1->setText(QStringLiteral("S01"));
                        t.txtnama1->setText(QStringLiteral("PT Sumber"));
                        ASSERT_TRUE(t.terimaReturPembelian(nomor));
                    },
                    [&t] {
                        t.tjumlahR->setText(t.totals1->text());
                        enter(t.tjumlahR);
                        t.Cekjumlah2->click();
                        t.cmdsimpan1->click();
                        t.cmdbaru1->click();
                    },
                    QStringLiteral("hpembelian"), QStringLiteral("dpembelian"), QStringLiteral("hrbeli"),
                    QStringLiteral("drbeli"), QStringLiteral("S01"), QStringLiteral("PT Sumber"),
                    QStringLiteral("kode_pemasok"), QStringLiteral("pemasok")};
    returAcak(hr, "PT0226");
}

INSTANTIATE_TEST_SUITE_P(Benih, AcakBaris, ::testing::ValuesIn(uji::daftarBenih("ACAK_BARIS_BENIH", {1, 2, 20261217})),
                         uji::namaBenih);

}  // namespace
