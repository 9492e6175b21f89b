// The printouts of the receivable and payable windows against a real company database: the
// receipt and payment slips, the slips of documents entered by hand, the partners' ledgers, their
// page models (captions, formats, group sums, the signature block) and documents without lines.
#include <gtest/gtest.h>

#include "cashbank/windows/tanda_tangan.h"
#include "core/galat.h"
#include "receivables/cetak_pos.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
using namespace selvantar::uji;
using pos_terbuka::Sisi;
namespace lp = selvantar::platform::laporan;

namespace {

// Each test inserts documents with plain SQL, has a cetak_pos function build a report from them,
// and passes the report to susun(), which adds the signature fields and lays out the pages. The
// expectations then read the printed text back by element name. The company row inserted in
// SetUp() feeds both the slip headers and the signature block, so changing its values changes what
// several tests expect. The last test skips cetak_pos and loads the layouts by name, to check
// their fixed captions on their own.
class CetakPos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Existing company rows go first, so the row inserted here is the only one the headers and
        // signatures can come from. The columns bendahara, no_bendahara, ct and cb hold "-" on
        // purpose: the last test checks that such a value is printed as it stands.
        d.jalankan(QStringLiteral(
            "DELETE FROM perusahaan;"
            "INSERT INTO perusahaan (kode, nama, alamat, telepon, fax, ketua, no_ketua, bendahara, no_bendahara, "
            "manajer, no_manajer, lt, lb, ct, cb, rt, rb) VALUES ('01', 'PT Maju Jaya', 'Jl. Kenanga 5', '022-1', "
            "'022-2', 'Ani', 'NIP 1', '-', '-', 'Budi', 'NIP 3', 'Dibuat,', 'Kasir', '-', '-', 'Disetujui,', "
            "'Manajer')"));
    }

    // The report laid out and signed, as the window shows it.
    static lp::Dokumen susun(lp::Laporan r, const QSqlDatabase& db)
    {
        // The signature fields must be filled before the layout, because the document is built
        // from the report as it is at that moment. The report is taken by value, so a test's own
        // const report stays unsigned.
        isiTandaTangan(r, db);
        return r.susun();
    }

    // GoogleTest builds a new fixture object for each test, so a new DatabaseUji is constructed
    // each time and a test inserts all the documents it needs itself.
    DatabaseUji d;
};

// A receipt of 1,000 over two receivables: 600 of a balance of 1,000 and 400 of 400.
TEST_F(CetakPos, SlipPenerimaanDariBarisTersimpan)
{
    // The line for 0002 is inserted before the one for 0001 and also has the later date, so
    // sorting by reference or by date would turn the expected order around. Each remaining balance
    // is the earlier balance less the amount: 1000 - 600 = 400 and 400 - 400 = 0.
    d.jalankan(QStringLiteral(
        "INSERT INTO bpiutang (nomor, tanggal, kode_pelanggan, pelanggan, jumlah, cara_bayar, keterangan) VALUES "
        "('RY0326010005', '2026-03-05', 'C01', 'Toko Sinar', 1000, 'Kas', 'Terima Maret');"
        "INSERT INTO dbpiutang (nomor, no_ref, keterangan, jumlah, sebelumnya, sisa, tanggal_st, tanggal_ry) VALUES "
        "('RY0326010005', 'RN0326010002', 'Faktur B', 600, 1000, 400, '2026-03-02', '2026-03-05'),"
        "('RY0326010005', 'RN0326010001', 'Faktur A', 400, 400, 0, '2026-03-01', '2026-03-05')"));
    const lp::Laporan r = cetak_pos::slipPelunasan(d.db(), Sisi::Piutang, QStringLiteral("RY0326010005"));
    EXPECT_EQ(r.nama(), QStringLiteral("DataReport9"));
    EXPECT_EQ(r.judul(), QStringLiteral("Slip Pembayaran Piutang"));
    // Counts the rows of the report's data before any layout, so a failure here points at the
    // query and not at the printing.
    EXPECT_EQ(r.data().jumlahBaris(), 2);
    const lp::Dokumen dok = susun(r, d.db());
    // A second page could print the header elements again, and the one-entry lists expected below
    // would then fail in a confusing way. The test therefore stops here if the slip does not fit
    // one page.
    ASSERT_EQ(dok.jumlahHalaman(), 1);
    // Pairs of header element and expected text. The stored date 2026-03-05 prints day first as
    // 05/03/2026, and the amount 1000 prints with a thousands separator and two decimals.
    const std::pair<const char*, const char*> kepala[] = {
        {"Label2", "RY0326010005"}, {"Label4", "05/03/2026"}, {"Label6", "Toko Sinar"},
        {"Label19", "Terima Maret"}, {"Label23", "Kas"},        {"Label20", "PT Maju Jaya"},
        {"Label21", "Jl. Kenanga 5"}, {"Label17", "1,000.00"},  {"Label9", "Pembayaran Piutang"}};
    // teksDari() returns one text for each time an element was printed, so comparing with a
    // one-entry list also proves that the label came out once. The streamed label tells which pair
    // failed.
    for (const auto& [label, teks] : kepala)
        EXPECT_EQ(dok.teksDari(QString::fromLatin1(label)), QStringList{QString::fromLatin1(teks)}) << label;
    // Lines in the order stored, the reference as text.
    EXPECT_EQ(dok.teksDari(QStringLiteral("dtanggal_st")), (QStringList{"02/03/2026", "01/03/2026"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("dno_ref")), (QStringList{"RN0326010002", "RN0326010001"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("dketerangan")), (QStringList{"Faktur B", "Faktur A"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("dsebelumnya")), (QStringList{"1,000.00", "400.00"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("djumlah")), (QStringList{"600.00", "400.00"}));
    // A receivable paid in full prints its balance as "0.00" and is not left blank.
    EXPECT_EQ(dok.teksDari(QStringLiteral("dsisa")), (QStringList{"400.00", "0.00"}));
}

// Three payables settled by one payment: the lines add up to the total, 500 + 300 + 200 = 1000,
// and that total must appear once for the slip and not once per line.
TEST_F(CetakPos, SlipPembayaranTigaHutangTotalSekali)
{
    // In these lines keterangan holds the payable's number, while no_ref holds another reference.
    // The third line is a partial payment: 250 - 200 leaves 50.
    d.jalankan(QStringLiteral(
        "INSERT INTO bhutang (nomor, tanggal, kode_pemasok, pemasok, jumlah, cara_bayar, keterangan) VALUES "
        "('PY0326010004', '2026-03-06', 'S01', 'CV Maju', 1000, 'Bank', 'Bayar Maret');"
        "INSERT INTO dbhutang (nomor, no_ref, keterangan, jumlah, sebelumnya, sisa) VALUES "
        "('PY0326010004', 'PB-1', 'PN0326010001', 500, 500, 0),"
        "('PY0326010004', 'PB-2', 'PN0326010002', 300, 300, 0),"
        "('PY0326010004', 'PB-3', 'PN0326010003', 200, 250, 50)"));
    const lp::Laporan r = cetak_pos::slipPelunasan(d.db(), Sisi::Hutang, QStringLiteral("PY0326010004"));
    EXPECT_EQ(r.nama(), QStringLiteral("DataReport5"));
    EXPECT_EQ(r.judul(), QStringLiteral("Slip Transaksi Pembayaran Hutang"));
    const lp::Dokumen dok = susun(r, d.db());
    // This slip identifies a line by its keterangan, here the payable's number, whereas the
    // receipt slip is checked for the document number in dno_ref.
    EXPECT_EQ(dok.teksDari(QStringLiteral("dketerangan")),
              (QStringList{"PN0326010001", "PN0326010002", "PN0326010003"}));
    EXPECT_EQ(dok.teksDari(QStringLiteral("djumlah")), (QStringList{"500.00", "300.00", "200.00"}));
    // One entry although there are three detail rows, so the total is not repeated with the lines.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label17")), QStringList{"1,000.00"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"CV Maju"});
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label23")), QStringList{"Bank"});
    // The kind of transaction is in Label8 on this layout but in Label9 on the receipt slip.
    // Element names can't be carried over from one layout to the other.
    EXPECT_EQ(dok.teksDari(QStringLiteral("Label8")), QStringList{"Pembayaran Hutang"});
}

// A receivable and a payable entered by hand: the typed lines in stored order, the document's
// amount as the total, the due date in Label23.
TEST_F(CetakPos, SlipManualKeduaSisi)
{
    // The two sides keep their amount in opposite columns, debet for a receivable and kredit for a
    // payable. The typed lines add up to the header amounts: 1000 + 500 = 1500 and 700 + 50.5 =
    // 750.5.
    d.jalankan(QStringLiteral(
        "INSERT INTO piutang (nomor, tanggal, jatuh_tempo, kode_pelanggan, nama_pelanggan, keterangan, debet, sisa) "
        "VALUES ('RN0326010007', '2026-03-05', '2026-04-04', 'C01', 'Toko Sinar', 'Sewa gudang', 1500, 1500);"
        "INSERT INTO dtrpiutang (nomor, keterangan, debet) VALUES ('RN0326010007', 'Sewa Maret', 1000),"
        "('RN0326010007', 'Listrik', 500);"
        "INSERT INTO hutang (nomor, tanggal, jatuh_tempo, kode_pemasok, nama_pemasok, keterangan, kredit, sisa) "
        "VALUES ('PN0326010007', '2026-03-06', '2026-05-01', 'S01', 'CV Maju', 'Jasa angkut', 750.5, 750.5);"
        "INSERT INTO dtrhutang (nomor, keterangan, kredit) VALUES ('PN0326010007', 'Truk', 700),"
        "('PN0326010007', 'Bongkar', 50.5)"));
    // What differs between the two sides of a slip entered by hand. kolom is the name of the
    // amount element in the layout, which matches the database column of that side.
    struct Kasus {
        Sisi sisi;
        const char* nomor;
        const char* layout;
        const char* judul;
        const char* jenis;
        const char* kolom;
        QStringList ket, jumlah;
        const char* mitra, *jatuhTempo, *total;
    };
    // Layout names and titles are compared letter by letter, so a change of case or spelling in a
    // layout has to be repeated here.
    const Kasus kasus[] = {
        {Sisi::Piutang, "RN0326010007", "DataReport4", "Slip Transaski Piutang", "Transaksi Piutang", "debet",
         {"Sewa Maret", "Listrik"}, {"1,000.00", "500.00"}, "Toko Sinar", "04/04/2026", "1,500.00"},
        {Sisi::Hutang, "PN0326010007", "Datareport2", "Slip Transaksi Hutang", "Transaksi Hutang", "kredit",
         {"Truk", "Bongkar"}, {"700.00", "50.50"}, "CV Maju", "01/05/2026", "750.50"},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nomor);
        const lp::Laporan r = cetak_pos::slipManual(d.db(), k.sisi, QString::fromLatin1(k.nomor));
        EXPECT_EQ(r.nama(), QString::fromLatin1(k.layout));
        EXPECT_EQ(r.judul(), QString::fromLatin1(k.judul));
        const lp::Dokumen dok = susun(r, d.db());
        EXPECT_EQ(dok.teksDari(QStringLiteral("Label8")), QStringList{QString::fromLatin1(k.jenis)});
        EXPECT_EQ(dok.teksDari(QStringLiteral("keterangan")), k.ket);
        EXPECT_EQ(dok.teksDari(QString::fromLatin1(k.kolom)), k.jumlah);
        EXPECT_EQ(dok.teksDari(QStringLiteral("Label2")), QStringList{QString::fromLatin1(k.nomor)});
        EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{QString::fromLatin1(k.mitra)});
        // The payable's date settles the format: 2026-05-01 must print as 01/05/2026, day first.
        // The receivable's 04/04/2026 would look the same with day and month swapped.
        EXPECT_EQ(dok.teksDari(QStringLiteral("Label23")), QStringList{QString::fromLatin1(k.jatuhTempo)});
        EXPECT_EQ(dok.teksDari(QStringLiteral("Label17")), QStringList{QString::fromLatin1(k.total)});
    }
}

// A receipt of 0 and a receivable or payable typed without lines print their header and no
// row; a number that is not stored is said.
TEST_F(CetakPos, DokumenTanpaBarisCetakKepala)
{
    // Only the four header tables get a row. The detail tables have nothing for these numbers,
    // which is the case under test.
    d.jalankan(QStringLiteral(
        "INSERT INTO bpiutang (nomor, tanggal, pelanggan, jumlah, cara_bayar, keterangan) VALUES "
        "('RY0326010009', '2026-03-05', 'Toko Sinar', 0, 'Kas', 'Nol');"
        "INSERT INTO bhutang (nomor, tanggal, pemasok, jumlah, cara_bayar, keterangan) VALUES "
        "('PY0326010009', '2026-03-05', 'CV Maju', 0, 'Kas', 'Nol');"
        "INSERT INTO piutang (nomor, tanggal, jatuh_tempo, nama_pelanggan, keterangan, debet) VALUES "
        "('RN0326010009', '2026-03-05', '2026-03-05', 'Toko Sinar', 'Kosong', 0);"
        "INSERT INTO hutang (nomor, tanggal, jatuh_tempo, nama_pemasok, keterangan, kredit) VALUES "
        "('PN0326010009', '2026-03-05', '2026-03-05', 'CV Maju', 'Kosong', 0)"));
    // One slip for each pairing of document kind and side. All four headers share the same date
    // and a zero amount, so a single set of expectations fits them all.
    const lp::Laporan slip[] = {
        cetak_pos::slipPelunasan(d.db(), Sisi::Piutang, QStringLiteral("RY0326010009")),
        cetak_pos::slipPelunasan(d.db(), Sisi::Hutang, QStringLiteral("PY0326010009")),
        cetak_pos::slipManual(d.db(), Sisi::Piutang, QStringLiteral("RN0326010009")),
        cetak_pos::slipManual(d.db(), Sisi::Hutang, QStringLiteral("PN0326010009")),
    };
    for (const lp::Laporan& r : slip) {
        SCOPED_TRACE(r.nama().toStdString());
        EXPECT_EQ(r.data().jumlahBaris(), 0);
        // Declared outside the macro because ASSERT_NO_THROW runs its statement in a scope of its
        // own, and the document is still needed by the checks that follow.
        lp::Dokumen dok;
        ASSERT_NO_THROW(dok = susun(r, d.db()));
        ASSERT_EQ(dok.jumlahHalaman(), 1);
        EXPECT_EQ(dok.teksDari(QStringLiteral("Label4")), QStringList{"05/03/2026"});
        EXPECT_EQ(dok.teksDari(QStringLiteral("Label17")), QStringList{"0.00"});
        // The total's caption is printed even when no detail row comes before it. The spaces
        // inside the text are part of the caption.
        EXPECT_TRUE(dok.halaman[0].ada(QStringLiteral("Total    :")));
    }
    // An unknown number raises GalatData instead of giving an empty slip, which keeps it apart
    // from a stored document that merely has no lines.
    EXPECT_THROW(cetak_pos::slipPelunasan(d.db(), Sisi::Piutang, QStringLiteral("RY0326019999")), GalatData);
    EXPECT_THROW(cetak_pos::slipManual(d.db(), Sisi::Hutang, QStringLiteral("PN0326019999")), GalatData);
}

// The ledger lists only the partner's open items by date, with group sums: items of 1,000
// (400 paid) and -300 (a return's credit) give 700, 400 and 300.
TEST_F(CetakPos, BukuBantuHanyaPosTerbukaMitra)
{
    // Table and column names for each side, so one INSERT template serves both. jumlah and bayar
    // swap debet and kredit between the sides, and jumlah is also the name of the element that
    // prints the amount.
    struct Kasus {
        Sisi sisi;
        const char* tabel;
        const char* kode;
        const char* nama;
        const char* jumlah;  // the item's amount column
        const char* bayar;   // what was settled
        const char* layout;
        const char* judul;
    };
    const Kasus kasus[] = {
        {Sisi::Piutang, "piutang", "kode_pelanggan", "nama_pelanggan", "debet", "kredit", "tPiutangR3",
         "Laporan Buku Bantu Piutang"},
        {Sisi::Hutang, "hutang", "kode_pemasok", "nama_pemasok", "kredit", "debet", "tHutangR3",
         "Laporan Buku Bantu Hutang"},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.tabel);
        // Each row tests one rule. N3 is inserted first but has the latest date, so the order must
        // come from the date. N1 is stored under "m01", so the code must match without regard to
        // case. N2 is settled and N4 belongs to another partner, so both must stay out.
        const QString perintah =
            QStringLiteral("INSERT INTO %1 (nomor, tanggal, %2, %3, no_ref, keterangan, %4, %5, sisa, status) "
                           "VALUES ('N3', '2026-03-09', 'M01', 'Mitra Satu', 'R3', 'Retur', -300, 0, -300, 'b'),"
                           "('N1', '2026-03-01', 'm01', 'Mitra Satu', 'R1', 'Faktur', 1000, 400, 600, 'b'),"
                           "('N2', '2026-03-05', 'M01', 'Mitra Satu', 'R2', 'Lunas', 500, 500, 0, 'l'),"
                           "('N4', '2026-03-02', 'M02', 'Mitra Dua', 'R4', 'Lain', 900, 0, 900, 'b')")
                .arg(QString::fromLatin1(k.tabel), QString::fromLatin1(k.kode), QString::fromLatin1(k.nama),
                     QString::fromLatin1(k.jumlah), QString::fromLatin1(k.bayar));
        d.jalankan(perintah);
        // The code is passed with spaces around it and must still find the partner's items. The
        // name differs from the stored one on purpose, so that the checks below can tell which of
        // the two was printed.
        const lp::Laporan r =
            cetak_pos::bukuBantu(d.db(), k.sisi, QStringLiteral(" M01 "), QStringLiteral("Nama Di Layar"));
        EXPECT_EQ(r.nama(), QString::fromLatin1(k.layout));
        EXPECT_EQ(r.judul(), QString::fromLatin1(k.judul));
        const lp::Dokumen dok = susun(r, d.db());
        EXPECT_EQ(dok.teksDari(QStringLiteral("nomor")), (QStringList{"N1", "N3"}));
        EXPECT_EQ(dok.teksDari(QStringLiteral("tanggal")), (QStringList{"01/03/2026", "09/03/2026"}));
        EXPECT_EQ(dok.teksDari(QStringLiteral("No_ref")), (QStringList{"R1", "R3"}));
        // The ledger prints amounts without decimals, unlike the slips, and keeps the minus sign
        // of the return.
        EXPECT_EQ(dok.teksDari(QString::fromLatin1(k.jumlah)), (QStringList{"1,000", "-300"}));
        EXPECT_EQ(dok.teksDari(QStringLiteral("sisa")), (QStringList{"600", "-300"}));
        // The sums cover the two listed items: amounts 1000 - 300 = 700, settled 400 + 0 = 400 and
        // balances 600 - 300 = 300. Including the settled N2 would give 1,200 and 900 in the first
        // two.
        EXPECT_EQ(dok.teksDari(QStringLiteral("Function1")), QStringList{"700"});
        EXPECT_EQ(dok.teksDari(QStringLiteral("Function2")), QStringList{"400"});
        EXPECT_EQ(dok.teksDari(QStringLiteral("Function3")), QStringList{"300"});
        EXPECT_EQ(dok.teksDari(QStringLiteral("Label2")), QStringList{"PT Maju Jaya"});
        EXPECT_EQ(dok.teksDari(QStringLiteral("Label8")), QStringList{"1"});
        EXPECT_EQ(dok.teksDari(QStringLiteral("Label10")), QStringList{"1"});
        if (k.sisi == Sisi::Piutang) {
            // The customer as the items name it.
            EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"Mitra Satu"});
            // Label1 is a fixed caption on the receivable ledger but holds the partner's code on
            // the payable one, hence the separate branches.
            EXPECT_EQ(dok.teksDari(QStringLiteral("Label1")), QStringList{"INVOICE"});
        } else {
            // The payable ledger prints the code without the spaces it was passed with, and the
            // name handed in by the caller instead of the one stored on the items.
            EXPECT_EQ(dok.teksDari(QStringLiteral("Label1")), QStringList{"M01"});
            EXPECT_EQ(dok.teksDari(QStringLiteral("Label6")), QStringList{"Nama Di Layar"});
        }

        // Every state within a period, as the reports window asks for it.
        const lp::DataLaporan semua = cetak_pos::barisBukuBantu(
            d.db(), k.sisi, QStringLiteral("M01"), {false, QDate(2026, 3, 1), QDate(2026, 3, 5)});
        ASSERT_EQ(semua.jumlahBaris(), 2);
        EXPECT_EQ(semua.nilai(0, QStringLiteral("nomor")).toString(), QStringLiteral("N1"));
        EXPECT_EQ(semua.nilai(1, QStringLiteral("nomor")).toString(), QStringLiteral("N2"));

        // A partner with nothing open: the page header and the signatures, no group.
        const lp::Dokumen kosong =
            susun(cetak_pos::bukuBantu(d.db(), k.sisi, QStringLiteral("M09"), QStringLiteral("Mitra")), d.db());
        // An element in the detail rows that was not printed gives an empty list, not a list
        // holding an empty text.
        EXPECT_TRUE(kosong.teksDari(QStringLiteral("nomor")).isEmpty());
        EXPECT_EQ(kosong.teksDari(QStringLiteral("lblManajer")), QStringList{"Budi"});
    }
    // The leading space belongs to the message and is compared too.
    EXPECT_EQ(cetak_pos::pesanMitraBelumDipilih(Sisi::Piutang), QStringLiteral(" Nama Pelanggan Belum dipilih..."));
    EXPECT_EQ(cetak_pos::pesanMitraBelumDipilih(Sisi::Hutang), QStringLiteral(" Nama Pemasok Belum dipilih..."));
}

// Each layout prints its captions and the signature block from the company row; a column
// holding "-" prints "-".
TEST_F(CetakPos, KeteranganTataLetakDanTandaTangan)
{
    // Texts expected in the signature block of each layout. One "-" is enough here, because the
    // search only tells whether a text is on the page and not how often.
    const QStringList ttd{"Dibuat,", "Kasir", "Ani", "NIP 1", "-", "Disetujui,", "Manajer", "Budi", "NIP 3"};
    const QStringList slip{"Nomor Trans.      :", "Tanggal                 :", "Keterangan         :", "Total    :"};
    // For each layout, the captions it must print besides the signatures. The first four layouts
    // share the list above. The padding spaces before the colons must match the layout exactly.
    const std::pair<const char*, QStringList> kasus[] = {
        {"DataReport9",
         slip + QStringList{"Pembayaran Piutang", "Nama Pelanggan  :", "Cara Bayar           :", "Tanggal", "Nomor",
                            "Keterangan", "Piutang", "Jumlah Bayar", "Sisa"}},
        {"DataReport4", slip + QStringList{"Jenis Transaksi   :", "Transaksi Piutang", "Nama Pelanggan   :",
                                           "Jatuh Tempo         :", "Detail Transaksi", "Jumlah"}},
        {"DataReport5", slip + QStringList{"Jenis Transaksi   :", "Pembayaran Hutang", "Nama Pemasok     :",
                                           "Cara Bayar           :", "Nomor Transaksi", "Jumlah Bayar"}},
        {"Datareport2", slip + QStringList{"Jenis Transaksi   :", "Transaksi Hutang", "Nama Pemasok     :",
                                           "Jatuh Tempo         :", "Detail Transaksi", "Jumlah"}},
        {"tPiutangR3", {"INVOICE", "Buku Bantu Piutang ", "Pelanggan :", "Halaman :", "dari", "Nomor",
                        "Tanggal      :", "No. Ref.", "Keterangan", "Jumlah", "Terbayar", "Sisa"}},
        {"tHutangR3", {"Buku Bantu Hutang ", "Nama Pemasok   :", "Halaman :", "dari", "Nomor", "Tanggal      :",
                       "No. Ref.", "Keterangan", "Jumlah", "Bayar", "Sisa"}},
    };
    for (const auto& [layout, teks] : kasus) {
        SCOPED_TRACE(layout);
        // No rows, only the columns the layout's fields read.
        lp::Laporan r = lp::Laporan::muat(QString::fromLatin1(layout));
        // Collects the column names the layout refers to, so that an empty data set with the right
        // columns can be made without any query. A column added to a layout is picked up here by
        // itself.
        QStringList kolom;
        for (const lp::Bagian& b : r.tataLetak().bagian)
            for (const lp::Elemen& e : b.isi)
                if (!e.kolom.isEmpty())
                    kolom << e.kolom;
        // Grouping columns are added separately, since a group may break on a column that no
        // element prints.
        for (const QStringList& g : r.tataLetak().grup)
            kolom << g;
        // A column may be used by several elements or by a group as well, and the data set should
        // get each name once.
        kolom.removeDuplicates();
        // With no rows in the data, the texts found below can come only from the layout itself and
        // the company row.
        r.setData(lp::DataLaporan(kolom));
        const lp::Dokumen dok = susun(r, d.db());
        ASSERT_EQ(dok.jumlahHalaman(), 1);
        for (const QString& t : teks + ttd)
            EXPECT_TRUE(dok.halaman[0].ada(t)) << t.toStdString();
        // The page search can't tell which field printed a "-", so two of the fields whose column
        // holds it are read by name.
        EXPECT_EQ(dok.teksDari(QStringLiteral("lblBendahara")), QStringList{"-"});
        EXPECT_EQ(dok.teksDari(QStringLiteral("lblct")), QStringList{"-"});
    }
}

}  // namespace
