// Every layout of the program against the largest figures and the longest names it accepts: an
// amount prints every digit, its sign and its cents, and a partner's or an item's name prints
// whole or beside its code, as the PDF and the printer fit a text to its box; a seven-digit count
// or stock prints whole, every caption prints whole, and nothing reaches into the right margin.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRegularExpression>

#include "core/angka.h"
#include "core/panjang.h"
#include "platform/report/lukis.h"
#include "platform/report/tata_letak.h"
#include "platform/report/ukur_teks.h"

using namespace selvantar;
namespace lp = platform::laporan;

namespace {

// One device pixel a twip, as the layouts measure.
QImage perangkatTwip()
{
    QImage twip(1, 1, QImage::Format_RGB32);
    twip.setDotsPerMeterX(int(1440 / 0.0254 + 0.5));
    twip.setDotsPerMeterY(int(1440 / 0.0254 + 0.5));
    return twip;
}

// About the narrowest box that prints `isi` whole at the smallest size the fitting rule shrinks
// it to (its shrinking leaves a little room).
int lebarPerlu(const lp::Elemen& e, const QString& isi, const QImage& twip)
{
    QFont f(e.huruf.nama);
    f.setBold(e.huruf.tebal);
    f.setPointSizeF(e.huruf.ukuran);
    const double lebar = QFontMetricsF(f, &twip).horizontalAdvance(isi);
    return int(lebar * lp::ukuranTerkecil(e.huruf.ukuran) / (e.huruf.ukuran * 0.98)) + 1;
}

// What the fitting rule prints of `isi` in the element's box, on its lines where it is drawn for
// more than one (their breaks taken as spaces); a growing box as tall as the page layout makes it
// for `isi`.
QString tercetak(const lp::Elemen& e, const QString& isi, const QImage& twip)
{
    lp::TeksHalaman t;
    t.isi = isi;
    t.huruf = e.huruf;
    const double tinggi = e.kotak.height() + (e.tumbuh ? lp::tambahanTumbuh(isi, e.huruf, e.kotak.width()) : 0.0);
    QString c = lp::teksDalamKotak(t, e.kotak.width(), &twip, tinggi).isi;
    c.replace(lp::pemisahBaris, QLatin1Char(' '));
    return c;
}

// `isi` in the element's box, when the fitting rule does not print it whole: "layout element
// (width, needed): what prints"; nothing when it prints whole.
std::optional<QString> tidakUtuh(const QString& layout, const lp::Elemen& e, const QString& isi, const QImage& twip)
{
    const QString c = tercetak(e, isi, twip);
    if (c == isi)
        return std::nullopt;
    return QStringLiteral("%1 %2 (%3 twip, perlu %4): \"%5\"")
        .arg(layout, e.nama)
        .arg(e.kotak.width())
        .arg(lebarPerlu(e, isi, twip))
        .arg(c);
}

bool sebaris(const lp::Elemen& a, const lp::Elemen& b)
{
    return a.kotak.top() < b.kotak.bottom() && b.kotak.top() < a.kotak.bottom();
}

// Columns of a number format with cents that hold quantities, not rupiah: the items of a line,
// a stock, an order. Their ceiling is not the amounts'.
const QHash<QString, QStringList>& kolomJumlahBarang()
{
    static const QHash<QString, QStringList> kolom{
        {QStringLiteral("barang"), {QStringLiteral("n2"), QStringLiteral("n3")}},
        {QStringLiteral("kmbarangbkp"), {QStringLiteral("jumlah")}},
        {QStringLiteral("perbandinganharga"), {QStringLiteral("jumlah_total")}},
        {QStringLiteral("belilr"), {QStringLiteral("jumlah")}},
        {QStringLiteral("belior"), {QStringLiteral("jumlah")}},
        {QStringLiteral("rbelir"), {QStringLiteral("jumlah")}},
        {QStringLiteral("juallr2"), {QStringLiteral("jumlah")}},
        {QStringLiteral("juallr"), {QStringLiteral("jumlah")}},
        {QStringLiteral("jualor"), {QStringLiteral("jumlah")}},
        {QStringLiteral("jualpr"), {QStringLiteral("jumlah")}},
        {QStringLiteral("rjualr"), {QStringLiteral("jumlah")}},
        {QStringLiteral("dbarangrg"), {QStringLiteral("jumlah")}},
        {QStringLiteral("laprestock"), {QStringLiteral("jumlah")}},
        {QStringLiteral("kmbarang"), {QStringLiteral("masuk"), QStringLiteral("keluar"), QStringLiteral("sisa")}},
        {QStringLiteral("obelir"), {QStringLiteral("jumlah_order")}},
        {QStringLiteral("obelirk"), {QStringLiteral("jumlah_order")}},
        {QStringLiteral("obelirs"), {QStringLiteral("jumlah_order")}},
        {QStringLiteral("ojualr"), {QStringLiteral("jumlah_order")}},
        {QStringLiteral("ojualrk"), {QStringLiteral("jumlah_order")}},
        {QStringLiteral("ojualrs"), {QStringLiteral("jumlah_order")}},
        {QStringLiteral("pbarangopt"), {QStringLiteral("jumlah_akhir"), QStringLiteral("jumlah_etalase")}},
        {QStringLiteral("pbarangkonsi"), {QStringLiteral("jumlah_total")}},
        {QStringLiteral("pbarangr"), {QStringLiteral("jumlah_total")}},
        {QStringLiteral("pbarangr2"), {QStringLiteral("jumlah_total")}},
    };
    return kolom;
}

// Labels a window fills with an amount when it prints the layout.
const QHash<QString, QStringList>& labelJumlah()
{
    static const QHash<QString, QStringList> label{
        {QStringLiteral("rdbbantu"), {QStringLiteral("lblSaldoAwal"), QStringLiteral("lblSaldoAkhir")}},
        {QStringLiteral("datareport1"), {QStringLiteral("Label30")}},
        {QStringLiteral("datareport3"), {QStringLiteral("Label30")}},
        {QStringLiteral("ojualreport"), {QStringLiteral("Label23"), QStringLiteral("Label44")}},
        {QStringLiteral("sliptransbank"), {QStringLiteral("Label17")}},
        {QStringLiteral("sliptranskas"), {QStringLiteral("Label17")}},
        {QStringLiteral("datareport51"), {QStringLiteral("Label10")}},
        {QStringLiteral("gruprugilaba"), {QStringLiteral("Label10")}},
        {QStringLiteral("datareport15"), {QStringLiteral("Label10")}},
        {QStringLiteral("datareport6"), {QStringLiteral("label30"), QStringLiteral("label19"), QStringLiteral("label31")}},
    };
    return label;
}

bool kolomUang(const lp::TataLetak& t, const lp::Elemen& e)
{
    if (e.jenis == lp::JenisElemen::Label)
        return labelJumlah().value(t.nama.toLower()).contains(e.nama, Qt::CaseInsensitive);
    if (e.jenis != lp::JenisElemen::Field && e.jenis != lp::JenisElemen::Jumlah)
        return false;
    return e.format.pola().contains(QLatin1String("0.00")) &&
           !kolomJumlahBarang().value(t.nama.toLower()).contains(e.kolom.toLower());
}

}  // namespace

// The largest amount the program accepts, negative (its longest text: sign and cents), in every
// amount field, sum and amount label of every layout: printed whole, shrunk no further than the
// legible floor.
TEST(TataLetakCetak, JumlahTerbesarTercetakUtuh)
{
    const QImage twip = perangkatTwip();
    QStringList terpotong;
    int diperiksa = 0;
    int labelDiperiksa = 0;
    for (const QString& n : lp::TataLetak::semuaNama()) {
        const lp::TataLetak t = lp::TataLetak::muat(n);
        for (const lp::Bagian& b : t.bagian)
            for (const lp::Elemen& e : b.isi) {
                if (!kolomUang(t, e))
                    continue;
                ++diperiksa;
                labelDiperiksa += e.jenis == lp::JenisElemen::Label;
                const lp::Format format = e.jenis == lp::JenisElemen::Label
                                              ? lp::Format(QStringLiteral("#,##0.00"))
                                              : e.format;
                const QString isi = format.terapkan(-angka::batasJumlah);
                if (const auto uraian = tidakUtuh(n, e, isi, twip))
                    terpotong << *uraian;
            }
    }
    EXPECT_GT(diperiksa, 400);
    // Every label listed is one of its layout.
    int label = 0;
    for (const QStringList& l : labelJumlah())
        label += int(l.size());
    EXPECT_EQ(labelDiperiksa, label);
    EXPECT_TRUE(terpotong.isEmpty()) << terpotong.join(QLatin1Char('\n')).toStdString();
}

// A 50-character name, as long as the master windows take (panjang::nama), in every name field of
// every layout: printed whole (on the lines of a growing box, or of a box drawn for two), or cut
// only where the name's code is printed on the same line. A list read by its names prints them
// whole even so.
TEST(TataLetakCetak, NamaUtuhAtauBersamaKodenya)
{
    const QImage twip = perangkatTwip();
    const QString nama = QStringLiteral("CV Sumber Rejeki Abadi Jaya Makmur Sentosa B S0925");
    ASSERT_EQ(nama.size(), panjang::nama);
    // Layouts whose lines are read by name: the price comparison.
    const QStringList dibacaPerNama{QStringLiteral("perbandinganharga")};
    static const QRegularExpression kolomNama(QStringLiteral("^(nama|nama_pelanggan|nama_pemasok|nama_barang|namap|"
                                                             "pelanggan|pemasok|mitra)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kolomKode(QStringLiteral("^(kode|kode_.*|inv_code)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    // Layouts of generic columns: the one that holds a partner's name, and its code's ("" none).
    struct Generik {
        QString nama, kode;
    };
    const QHash<QString, Generik> generik{
        {QStringLiteral("cetakapage"), {QStringLiteral("t2"), {}}},
        {QStringLiteral("cetakarage"), {QStringLiteral("t2"), {}}},
        {QStringLiteral("postvoucher"), {QStringLiteral("t2"), QStringLiteral("t1")}},
    };
    QStringList terpotong;
    for (const QString& n : lp::TataLetak::semuaNama()) {
        const lp::TataLetak t = lp::TataLetak::muat(n);
        const auto g = generik.constFind(n.toLower());
        const auto namaDi = [&](const lp::Elemen& e) {
            return g != generik.cend() ? e.kolom == g->nama : kolomNama.match(e.kolom).hasMatch();
        };
        const auto kodeDi = [&](const lp::Elemen& e) {
            return g != generik.cend() ? !g->kode.isEmpty() && e.kolom == g->kode : kolomKode.match(e.kolom).hasMatch();
        };
        for (const lp::Bagian& b : t.bagian)
            for (const lp::Elemen& e : b.isi) {
                if (e.jenis != lp::JenisElemen::Field || !namaDi(e))
                    continue;
                const auto uraian = tidakUtuh(n, e, nama, twip);
                if (!uraian)
                    continue;
                const bool adaKode = std::any_of(b.isi.begin(), b.isi.end(), [&](const lp::Elemen& k) {
                    return k.jenis == lp::JenisElemen::Field && k.tampil && sebaris(k, e) && kodeDi(k);
                });
                if (!adaKode || dibacaPerNama.contains(n.toLower()))
                    terpotong << *uraian;
            }
    }
    EXPECT_TRUE(terpotong.isEmpty()) << terpotong.join(QLatin1Char('\n')).toStdString();
}

// A count or a stock of seven digits, negative as an oversold stock is, in every number box the
// amounts' test leaves out (quantities with cents, "#,##0" counts, plain numbers): printed whole,
// as the item card and the stock list print it, never as a row of "#".
TEST(TataLetakCetak, HitunganTujuhDigitTercetakUtuh)
{
    const QImage twip = perangkatTwip();
    QStringList terpotong;
    int diperiksa = 0;
    for (const QString& n : lp::TataLetak::semuaNama()) {
        const lp::TataLetak t = lp::TataLetak::muat(n);
        for (const lp::Bagian& b : t.bagian)
            for (const lp::Elemen& e : b.isi) {
                const bool angka = e.jenis == lp::JenisElemen::Hitung ||
                                   ((e.jenis == lp::JenisElemen::Field || e.jenis == lp::JenisElemen::Jumlah) &&
                                    (e.format.pola().contains(QLatin1Char('0')) ||
                                     e.format.pola() == QLatin1String("General Number")));
                if (!angka || kolomUang(t, e))
                    continue;
                ++diperiksa;
                const QString isi = e.format.terapkan(-9999999.0);
                if (const auto uraian = tidakUtuh(n, e, isi, twip))
                    terpotong << *uraian;
            }
    }
    EXPECT_GT(diperiksa, 100);
    EXPECT_TRUE(terpotong.isEmpty()) << terpotong.join(QLatin1Char('\n')).toStdString();
}

// Every caption a layout prints as it stands prints whole (shrunk at most), and no box or line
// reaches past the page's printable width into its right margin.
TEST(TataLetakCetak, KeteranganUtuhDanDalamMargin)
{
    const QImage twip = perangkatTwip();
    // Page numbers, the print date and time: filled in as the page is printed.
    static const QRegularExpression isian(QStringLiteral("%[pPdt]"));
    QStringList salah;
    for (const QString& n : lp::TataLetak::semuaNama()) {
        const lp::TataLetak t = lp::TataLetak::muat(n);
        const double lebarCetak = t.ukuranHalaman().width() - t.margin.left() - t.margin.right();
        for (const lp::Bagian& b : t.bagian)
            for (const lp::Elemen& e : b.isi) {
                const double kanan = e.jenis == lp::JenisElemen::Garis ? std::max(e.garis.x1(), e.garis.x2())
                                                                       : e.kotak.right();
                if (kanan > lebarCetak)
                    salah << QStringLiteral("%1 %2 sampai %3 twip, lebar cetak %4").arg(n, e.nama).arg(kanan).arg(lebarCetak);
                if (e.jenis != lp::JenisElemen::Label || e.teks.trimmed().isEmpty() || e.teks.contains(isian))
                    continue;
                if (const auto uraian = tidakUtuh(n, e, e.teks, twip))
                    salah << *uraian;
            }
    }
    EXPECT_TRUE(salah.isEmpty()) << salah.join(QLatin1Char('\n')).toStdString();
}
