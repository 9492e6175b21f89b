// The voucher slips: the amount in words, and the validation print and receipt as laid-out pages
// over entries stored in the books.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFontMetricsF>
#include <QImage>

#include "cashbank/slip.h"
#include "core/angka.h"
#include "core/galat.h"
#include "platform/report/lukis.h"
#include "tests/support/database_uji.h"
#include "tests/support/gaya_uji.h"

using namespace selvantar;
using namespace selvantar::uji;
using kasbank::Arah;
using kasbank::Buku;
namespace lp = selvantar::platform::laporan;

// Checks the text that cash and bank vouchers print, from the spelled-out rupiah amount to the
// finished page. The table here calls the wording function directly. The fixture tests further
// down store vouchers in a test database, build a report for one voucher number, lay it out with
// susun() and read the page back by label name. The validation slip takes just a number and gets
// its head from the books, whereas the receipt takes its head from the caller and reads the stored
// lines. The last test also measures the wrapped words against the box they are printed in.
TEST(Terbilang, TabelKasus)
{
    // The largest amount that still gets words, 999,999,999,999. One more rupiah makes thirteen
    // digits and yields the text in lebih.
    const QString semuaSembilan = QStringLiteral(
        "SEMBILAN RATUS SEMBILAN PULUH SEMBILAN MILYAR SEMBILAN RATUS SEMBILAN PULUH SEMBILAN JUTA "
        "SEMBILAN RATUS SEMBILAN PULUH SEMBILAN RIBU SEMBILAN RATUS SEMBILAN PULUH SEMBILAN RUPIAH");
    // The cases fit a limit of twelve characters on the amount as written, not on its value:
    // 10000000000.25 has only eleven whole digits but takes fourteen characters, and -999999999999
    // takes thirteen because of its sign. 1250000.75 takes ten, so it is worded, rounded up to
    // 1250001.
    const QString lebih = QStringLiteral("Melebihi batas maksimum !RUPIAH");
    const struct {
        double jumlah;
        QString kata;
    } kasus[] = {
        {0, "RUPIAH"},
        {1, "SATU RUPIAH"},
        {1000, "SERIBU RUPIAH"},
        {1001000, "SATU JUTA SERIBU RUPIAH"},
        {101000, "SERATUS SATU RIBU RUPIAH"},
        {11000, "SEBELAS RIBU RUPIAH"},
        {10, "SEPULUH RUPIAH"},
        {215, "DUA RATUS LIMA BELAS RUPIAH"},
        {2500000000, "DUA MILYAR LIMA RATUS JUTA RUPIAH"},
        {1250000.75, "SATU JUTA DUA RATUS LIMA PULUH RIBU SATU RUPIAH"},
        {999999999999, semuaSembilan},
        {1000000000000, lebih},
        {10000000000.25, lebih},
        {-1000, "MINUS SERIBU RUPIAH"},
        // Beyond the list: a lone 1 outside the thousands, a thousand and one, the rounding of
        // the fraction (half away from zero, after four decimals), and the sign in the length.
        {21000, "DUA PULUH SATU RIBU RUPIAH"},
        {1001, "SERIBU SATU RUPIAH"},
        {1000001, "SATU JUTA SATU RUPIAH"},
        {0.5, "SATU RUPIAH"},
        {2.49999, "TIGA RUPIAH"},
        {2.4999, "DUA RUPIAH"},
        {-2.5, "MINUS TIGA RUPIAH"},
        {-0.4, "RUPIAH"},
        {-999999999999, lebih},
    };
    // The words do not depend on how numbers are shown.
    for (const angka::GayaAngka g : {angka::GayaAngka::Indonesia, angka::GayaAngka::Inggris}) {
        GayaUji gaya(g);
        for (const auto& k : kasus)
            EXPECT_EQ(kasbank::terbilang(k.jumlah), k.kata) << qPrintable(QString::number(k.jumlah, 'f', 5));
    }
}

namespace {

// GoogleTest constructs a new fixture object for each test, so d is constructed and SetUp runs
// again before each one, and no test depends on rows another has added.
class Slip : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The existing company rows are deleted first, so the receipt's name, address and phone
        // can only come from the one inserted here. Receipts keep their total in the header's
        // debet and their lines in kredit, payments the other way round: KM0326010001 has 1500 in
        // debet against lines of 1000 and 500 in kredit. Bank vouchers have their header in hbank
        // but share dkasbank for their lines. KM0326010003 has a header and no lines, which
        // TanpaBarisTetapTercetak needs. Changing an amount or text here means changing the
        // expected strings below.
        d.jalankan(QStringLiteral(
            "DELETE FROM perusahaan;"
            "INSERT INTO perusahaan (kode, nama, alamat, telepon, fax) "
            "VALUES ('01', 'PT Maju Jaya', 'Jl. Kenanga 5', '022-123', '022-124');"
            "INSERT INTO hkasbank (nomor, tanggal, no_ref, keterangan, debet, kredit, tipe) VALUES "
            "('KM0326010001', '2026-03-05', 'REF-1', 'Setoran toko', 1500, 0, 'i'),"
            "('KK0326010002', '2026-03-06', '-', 'Bayar listrik', 0, 250.5, 'o'),"
            "('KM0326010003', '2026-03-07', '-', 'Tanpa baris', 0, 0, 'i');"
            "INSERT INTO hbank (nomor, tanggal, no_ref, keterangan, debet, kredit, tipe, kode_bank, nama_bank) VALUES "
            "('BM0326010001', '2026-03-08', 'INV-9', 'Transfer masuk', 2000000, 0, 'i', 'BCA', 'Bank BCA'),"
            "('BK0326010002', '2026-03-09', 'PO-4', 'Bayar pemasok', 0, 750, 'o', 'BCA', 'Bank BCA');"
            "INSERT INTO dkasbank (nomor, tanggal, perkiraan, deskripsi, debet, kredit) VALUES "
            "('KM0326010001', '2026-03-05', '04.111', 'Penjualan', 0, 1000),"
            "('KM0326010001', '2026-03-05', '01.121', 'Piutang', 0, 500),"
            "('KK0326010002', '2026-03-06', '06.121', 'Listrik', 250.5, 0),"
            "('BM0326010001', '2026-03-08', '01.121', 'Piutang', 0, 2000000),"
            "('BK0326010002', '2026-03-09', '02.111', 'Hutang', 750, 0)"));
    }

    DatabaseUji d;
};

}  // namespace

TEST_F(Slip, ValidasiDariBuku)
{
    // Each pairing of book and direction has its own layout. The head is in Label3 for cash and in
    // Label2 for bank, where the bank's name is added between the number and the reference.
    const struct {
        Buku buku;
        Arah arah;
        QString nomor;
        QString layout;
        QString labelKepala;
        QString kepala;
        QString total;
        QStringList jumlah;
    } kasus[] = {
        {Buku::Kas, Arah::Masuk, "KM0326010001", "DataReport10", "Label3",
         "05/03/2026 / KM0326010001 / REF-1 / Setoran toko", "1,500.00", {"1,000.00", "500.00"}},
        {Buku::Kas, Arah::Keluar, "KK0326010002", "DataReport11", "Label3",
         "06/03/2026 / KK0326010002 / - / Bayar listrik", "250.50", {"250.50"}},
        {Buku::Bank, Arah::Masuk, "BM0326010001", "DataReport12", "Label2",
         "08/03/2026 / BM0326010001 / Bank BCA / INV-9 / Transfer masuk", "2,000,000.00", {"2,000,000.00"}},
        {Buku::Bank, Arah::Keluar, "BK0326010002", "DataReport13", "Label2",
         "09/03/2026 / BK0326010002 / Bank BCA / PO-4 / Bayar pemasok", "750.00", {"750.00"}},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.layout.toStdString());
        const lp::Laporan r = kasbank::slipValidasi(d.db(), k.buku, k.arah, k.nomor);
        EXPECT_EQ(r.nama(), k.layout);
        const lp::Dokumen dok = r.susun();
        // ASSERT rather than EXPECT, because halaman[0] is indexed below. A failure leaves the
        // whole test, so the remaining cases do not run.
        ASSERT_EQ(dok.jumlahHalaman(), 1);
        EXPECT_EQ(dok.teksDari(k.labelKepala), QStringList{k.kepala});
        EXPECT_EQ(dok.teksDari(QStringLiteral("Label17")), QStringList{k.total});
        EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Total    :")));
        // The amount comes from whichever side the line was stored on: 1000 in kredit prints as
        // "1,000.00" for a receipt, 250.5 in debet as "250.50" for a payment.
        EXPECT_EQ(dok.teksDari(QStringLiteral("txtJumlah")), k.jumlah);
    }
    const lp::Dokumen dok = kasbank::slipValidasi(d.db(), Buku::Kas, Arah::Masuk, "KM0326010001").susun();
    // The lines must come out in the order they were stored. Sorting by account number would put
    // 01.121 before 04.111 and fail here.
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtPerkiraan")), (QStringList{"04.111", "01.121"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtDeskripsi")), (QStringList{"Penjualan", "Piutang"}));
}

TEST_F(Slip, TandaTerimaMenurutBukuDanArah)
{
    // Both directions of a book share one layout, so the direction shows only in the texts.
    // Label32 changes between "Penyetor" and "Penerima" for cash, but stays "Penerima," with its
    // comma for both bank directions.
    const struct {
        Buku buku;
        Arah arah;
        QString nomor;
        QString layout;
        QString jenis;
        QString penerima;
        QStringList nilai;
    } kasus[] = {
        {Buku::Kas, Arah::Masuk, "KM0326010001", "SlipTransKas", "KAS MASUK", "Penyetor", {"1,000.00", "500.00"}},
        {Buku::Kas, Arah::Keluar, "KK0326010002", "SlipTransKas", "KAS KELUAR", "Penerima", {"250.50"}},
        {Buku::Bank, Arah::Masuk, "BM0326010001", "SlipTransBank", "BANK MASUK", "Penerima,", {"2,000,000.00"}},
        {Buku::Bank, Arah::Keluar, "BK0326010002", "SlipTransBank", "BANK KELUAR", "Penerima,", {"750.00"}},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.layout.toStdString() + " " + k.jenis.toStdString());
        // Apart from the number, these values differ from the stored header: KM0326010001 holds
        // REF-1 and 1500, while the slip must show REF-X and 1,001,000.00. That proves the head is
        // printed as passed in. The bank code and name are filled in for cash too, so the Label37
        // check below can show that a cash slip leaves them out.
        kasbank::KepalaSlip kepala{k.nomor, "05/03/2026", "REF-X", "Dari layar", "1,001,000.00", "BCA", "Bank BCA", "ADMIN"};
        const lp::Laporan r = kasbank::slipTandaTerima(d.db(), k.buku, k.arah, kepala);
        EXPECT_EQ(r.nama(), k.layout);
        const lp::Dokumen dok = r.susun();
        ASSERT_EQ(dok.jumlahHalaman(), 1);
        // Returns the label's text when it occurs exactly once, otherwise a marker such as "<0
        // kali>", so a missing or repeated label fails the comparison with its count in the
        // message.
        const auto satu = [&](const char* label) {
            const QStringList t = dok.teksDari(QLatin1String(label));
            return t.size() == 1 ? t.first() : QStringLiteral("<%1 kali>").arg(t.size());
        };
        EXPECT_EQ(satu("Label2"), QStringLiteral("PT Maju Jaya"));
        EXPECT_EQ(satu("Label3"), QStringLiteral("Jl. Kenanga 5"));
        EXPECT_EQ(satu("Label4"), QStringLiteral("022-123 / 022-124"));
        EXPECT_EQ(satu("Label17"), k.jenis);
        EXPECT_EQ(satu("Label32"), k.penerima);
        EXPECT_EQ(satu("Label15"), k.nomor);
        EXPECT_EQ(satu("Label16"), QStringLiteral("05/03/2026"));
        EXPECT_EQ(satu("Label25"), QStringLiteral("REF-X"));
        EXPECT_EQ(satu("Label18"), QStringLiteral("Dari layar"));
        EXPECT_EQ(satu("Label22"), QStringLiteral("1,001,000.00"));
        // The words follow the total passed in, 1,001,000.00, not the sum of the printed lines,
        // which is 1,500.00 in the first case.
        EXPECT_EQ(satu("Label29"), QStringLiteral("# SATU JUTA SERIBU RUPIAH #"));
        EXPECT_EQ(satu("Label34"), QStringLiteral("ADMIN"));
        EXPECT_EQ(dok.teksDari(QStringLiteral("txtNilai")), k.nilai);
        EXPECT_EQ(dok.teksDari(QStringLiteral("Label20")).size(), k.nilai.size());  // "Rp." on each line
        const QStringList bank = dok.teksDari(QStringLiteral("Label37"));
        if (k.buku == Buku::Bank)
            EXPECT_EQ(bank, QStringList{QStringLiteral("BCA / Bank BCA")});
        else
            EXPECT_TRUE(bank.isEmpty());
        // These captions are looked up by their text anywhere on the page, not by label name, so
        // blanks count: "Terbilang " ends in one.
        for (const char* tetap : {"Mengetahui,", "Kasir,", "Terbilang ", "Total", "Phone / Fax :"})
            EXPECT_TRUE(dok.halaman[0].ada(QLatin1String(tetap))) << tetap;
    }
}

TEST_F(Slip, TanpaBarisTetapTercetak)
{
    // A stored header without lines is still a valid voucher: the slip prints its head and a zero
    // total, and only the line fields are absent.
    const lp::Dokumen validasi =
        kasbank::slipValidasi(d.db(), Buku::Kas, Arah::Masuk, QStringLiteral("KM0326010003")).susun();
    EXPECT_EQ(validasi.teksDari(QStringLiteral("Label3")),
              QStringList{QStringLiteral("07/03/2026 / KM0326010003 / - / Tanpa baris")});
    EXPECT_EQ(validasi.teksDari(QStringLiteral("Label17")), QStringList{QStringLiteral("0.00")});
    EXPECT_TRUE(validasi.teksDari(QStringLiteral("txtPerkiraan")).isEmpty());

    kasbank::KepalaSlip k;
    k.nomor = QStringLiteral("KM0326010003");
    k.total = QStringLiteral("0.00");
    const lp::Dokumen terima = kasbank::slipTandaTerima(d.db(), Buku::Kas, Arah::Masuk, k).susun();
    // Zero has no number words, so terbilang gives just "RUPIAH" and the slip puts it between the
    // # marks.
    EXPECT_EQ(terima.teksDari(QStringLiteral("Label29")), QStringList{QStringLiteral("# RUPIAH #")});
    EXPECT_TRUE(terima.teksDari(QStringLiteral("txtNilai")).isEmpty());
}

TEST_F(Slip, NomorTidakTersimpanDitolak)
{
    kasbank::KepalaSlip k;
    k.nomor = QStringLiteral("KM0326019999");
    // The refusal must come from the call that builds the report. susun() is not called here, so
    // an error raised only during layout would not satisfy this.
    EXPECT_THROW(kasbank::slipValidasi(d.db(), Buku::Kas, Arah::Masuk, k.nomor), GalatData);
    EXPECT_THROW(kasbank::slipTandaTerima(d.db(), Buku::Kas, Arah::Masuk, k), GalatData);
    // A cash number is not looked up in the bank book.
    EXPECT_THROW(kasbank::slipValidasi(d.db(), Buku::Bank, Arah::Masuk, QStringLiteral("KM0326010001")), GalatData);
}

// The amount in words is what a receipt is signed for: a ten- or twelve-digit amount's words wrap
// into the second line of their box and print whole, down to "RUPIAH", never cut with "…".
TEST_F(Slip, TerbilangPanjangTercetakUtuhDalamDuaBaris)
{
    // One device pixel a twip, as the layouts measure.
    QImage twip(1, 1, QImage::Format_RGB32);
    // An inch is 1440 twips or 0.0254 m, so this is 56692.9 dots per metre. Adding 0.5 before the
    // cast rounds it to 56693 instead of cutting it to 56692.
    twip.setDotsPerMeterX(int(1440 / 0.0254 + 0.5));
    twip.setDotsPerMeterY(int(1440 / 0.0254 + 0.5));
    for (const Buku buku : {Buku::Kas, Buku::Bank})
        for (const char* total : {"7,777,777,777.00", "999,999,999,999.00"}) {
            SCOPED_TRACE(total);
            kasbank::KepalaSlip k;
            // The number has to exist in the book being tested, or slipTandaTerima throws
            // GalatData. The total need not match the stored lines, so the long amounts can be
            // tried on a small voucher.
            k.nomor = buku == Buku::Kas ? QStringLiteral("KM0326010001") : QStringLiteral("BM0326010001");
            k.total = QLatin1String(total);
            const lp::Dokumen dok = kasbank::slipTandaTerima(d.db(), buku, Arah::Masuk, k).susun();
            const QString kata = QStringLiteral("# ") + kasbank::terbilang(angka::baca(k.total)) + QStringLiteral(" #");
            ASSERT_TRUE(kata.endsWith(QStringLiteral("RUPIAH #")));
            // teksDari returns only strings. The text item itself is needed here for its box,
            // which the wrapping and the measurements below use.
            const auto t = std::find_if(dok.halaman[0].teks.begin(), dok.halaman[0].teks.end(),
                                        [](const lp::TeksHalaman& x) { return x.nama == QStringLiteral("Label29"); });
            ASSERT_NE(t, dok.halaman[0].teks.end());
            // Wraps the words for the box using the twip device. The metrics below must use the
            // same device, or widths and heights would be compared in different units.
            const lp::TeksTercetak c = lp::teksDalamKotak(*t, t->kotak.width(), &twip, t->kotak.height());
            const QStringList baris = c.isi.split(QLatin1Char('\n'));
            // Joining the lines with a blank must give back the full wording, so a dropped word, a
            // break inside a word or an added "…" fails.
            EXPECT_EQ(baris.join(QLatin1Char(' ')), kata);
            EXPECT_GE(c.huruf.pointSizeF(), 7);
            const QFontMetricsF m(c.huruf, &twip);
            // The number of lines is not tested directly. It is bounded by the height: the lines
            // at the returned font's spacing must fit the box, while the check above keeps that
            // font from going below 7 points.
            EXPECT_LE(double(baris.size()) * m.lineSpacing(), t->kotak.height());
            for (const QString& b : baris)
                EXPECT_LE(m.horizontalAdvance(b), t->kotak.width()) << b.toStdString();
        }
}
