// Sales orders against a company file from the template chart: a new order with and without a
// down payment, further down payments continuing the chain, the rewrite, the chain's advance,
// the failures that leave nothing, and the order print.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include "core/dokumen.h"
#include "core/panjang.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "sales/order_jual.h"
#include "sales/windows/cetak_order.h"
#include "tests/ledger/akun_uji.h"
#include "tests/sales/order_uji.h"
#include "tests/support/database_uji.h"


using namespace selvantar;
using penjualan::CaraBayar;

namespace {

const QString kUser = QStringLiteral("01");
// The account a cash or giro down payment is credited to, until the order is invoiced; the tests
// read its totals before a save and compare the shift afterwards.
const QString kUmj = QStringLiteral("02.113");

// Googletest builds a new fixture object for each test, so each one starts with its own database,
// the same customer and the same clock, and no test sees the orders or counters of another.
class OrderJual : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock stands on the order's own date, so that the dates expected in the rows do not
        // depend on the day the tests run.
        jam::setel(QDateTime(QDate(2025, 1, 31), QTime(9, 0)));
        // Status is left out of the row on purpose of contrast: the "p" that a test later finds
        // there can only come from the save. The address is the one the order print shows.
        d.jalankan(QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, alamat, telepon, fax, perkiraan, deskripsi) VALUES "
            "('C01', 'Toko Abadi', 'Jl. Mawar 1', '021-1', '021-2', '01.121', 'Piutang Dagang')"));
    }
    // The clock is set through a free function and not held by the fixture, so it must be released
    // here or the fixed time would carry over into later tests.
    void TearDown() override { jam::setel({}); }

    // 2,000,000.00: 20 DUS at 100,000.00; no freight.
    static order_jual::Order order(double uangMuka = 0)
    {
        // The way of paying stays at the default of the struct, which the cash test relies on when
        // it expects 01.111 to be debited.
        return uji::contohOrder(QStringLiteral("SO0125010001"), QDate(2025, 1, 31), QDate(2025, 2, 10),
                                {{"A1", "Gula", 20, "DUS", 100000, 2000000}}, uangMuka);
    }

    // Every row, its columns joined by "|", amounts with two decimals.
    QStringList baris(const QString& perintah, const QVariantList& p = {}) const
    {
        QSqlQuery q = sql::jalankan(d.db(), perintah, p);
        QStringList hasil;
        while (q.next()) {
            QStringList kolom;
            for (int i = 0; i < q.record().count(); ++i) {
                const QVariant v = q.value(i);
                // Only values that come back as doubles get two decimals, so a quantity of 20
                // reads "20.00" while a COUNT(*) stays "2". A NULL reads as an empty string, the
                // same as an empty text.
                kolom << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2) : v.toString());
            }
            hasil << kolom.join(QLatin1Char('|'));
        }
        return hasil;
    }
    int penghitung(nomor::Penghitung p) const { return nomor::baca(d.db(), kUser, p); }
    QStringList jurnal(const QString& nomor) const
    {
        // Ordering by rowid gives the lines in the order they were inserted, so the expected lists
        // also fix that the debit comes before the credit.
        return baris(QStringLiteral("SELECT perkiraan, debet, kredit FROM djurnal WHERE nomor = ? ORDER BY rowid"),
                     {nomor});
    }

    uji::DatabaseUji d;
};

// Without a down payment an order is only a header and its lines: no journal and no receivable
// row, and of the two counters only SO moves.
TEST_F(OrderJual, TanpaUangMuka)
{
    const auto t = order_jual::simpan(d.db(), kUser, order());
    EXPECT_EQ(t.nomor, QStringLiteral("SO0125010001"));
    EXPECT_TRUE(t.nomorJurnal.isEmpty());
    // A new order is the start of its own chain, so kd_order equals its number. The expiry is the
    // date plus masa: 31 January plus 30 days is 2 March, as February 2025 has 28 days.
    EXPECT_EQ(baris(QStringLiteral("SELECT status, kd_order, tgl_order, tanggal, tgl_kirim, kadaluwarsa, masa, totals, "
                                   "uang_muka, uang_muka2, sisa2 FROM horjual")),
              QStringList{"b|SO0125010001|2025-01-31|2025-01-31|2025-02-10|2025-03-02|30|2000000.00|0.00|0.00|2000000.00"});
    // Nothing is delivered yet, so sisa equals the ordered 20, and the one unit given on the line
    // fills all three unit columns.
    EXPECT_EQ(baris(QStringLiteral("SELECT ID, kode_barang, jumlah_order, jumlah_kirim, sisa, satuan1, satuan2, "
                                   "satuan3, harga, total FROM dorjual")),
              QStringList{"1|A1|20.00|0.00|20.00|DUS|DUS|DUS|100000.00|2000000.00"});
    EXPECT_TRUE(baris(QStringLiteral("SELECT * FROM hjurnal")).isEmpty());
    EXPECT_TRUE(baris(QStringLiteral("SELECT * FROM jpiutang")).isEmpty());
    EXPECT_EQ(penghitung(nomor::Penghitung::GL), 0);
    EXPECT_EQ(penghitung(nomor::Penghitung::SO), 1);
    EXPECT_EQ(baris(QStringLiteral("SELECT Status FROM pelanggan")), QStringList{"p"});
    // Without a down payment no way of paying is asked for.
    order_jual::Order tanpaCara = order();
    // This order also carries the number saved above, which the save does not refuse.
    tanpaCara.caraBayar = CaraBayar::BelumDipilih;
    EXPECT_NO_THROW(order_jual::simpan(d.db(), kUser, tanpaCara));
}

TEST_F(OrderJual, UangMukaTunaiDanLanjutan)
{
    // Totals are read before the save because the checks below look at how far the accounts move,
    // not at absolute balances.
    const uji::Total kas = uji::total(d.db(), uji::kKas);
    const uji::Total umj = uji::total(d.db(), kUmj);
    const auto t = order_jual::simpan(d.db(), kUser, order(500000));
    // The journal header carries the order's grand total of 2,000,000.00, while its lines below
    // carry only the 500,000.00 paid.
    EXPECT_EQ(baris(QStringLiteral("SELECT no_ref, jumlah, COALESCE(kode, '') FROM hjurnal WHERE nomor = ?"),
                    {t.nomorJurnal}),
              QStringList{"SO0125010001|2000000.00|"});
    EXPECT_EQ(jurnal(t.nomorJurnal), (QStringList{"01.111|500000.00|0.00", "02.113|0.00|500000.00"}));
    uji::harapGeser(d.db(), uji::kKas, kas, {500000, 0, 500000});
    uji::harapGeser(d.db(), kUmj, umj, {0, 500000, 500000});
    // The down payment stands as a negative receivable of the customer: credit 500,000.00, sisa
    // −500,000.00.
    EXPECT_EQ(baris(QStringLiteral("SELECT no_ref, kode_pelanggan, debet, kredit, sisa, piutang FROM jpiutang")),
              QStringList{"SO0125010001|C01|0.00|500000.00|-500000.00|0.00"});
    EXPECT_EQ(baris(QStringLiteral("SELECT sisa2 FROM horjual")), QStringList{"1500000.00"});
    EXPECT_DOUBLE_EQ(order_jual::sisaUangMuka(d.db(), t.nomor), 500000);

    // A further down payment a week later, made right after the save with the same number on
    // screen: a number of its own, the chain's code, order date and expiry, the open lines.
    jam::setel(QDateTime(QDate(2025, 2, 7), QTime(9, 0)));
    order_jual::Order lagi = order(300000);
    lagi.tanggal = QDate(2025, 2, 7);
    lagi.lanjutan = t.nomor;
    // What the chain had received before this payment.
    lagi.terbayar = 500000;
    // The caller sends no goods; the lines expected under the new number further down are taken
    // from the order being continued.
    lagi.baris.clear();
    // This order names no row to continue and pays nothing, so it cannot be a further down
    // payment.
    EXPECT_THROW(order_jual::simpanUangMuka(d.db(), kUser, order(0)), GalatData);
    const auto t2 = order_jual::simpanUangMuka(d.db(), kUser, lagi);
    EXPECT_EQ(t2.nomor, QStringLiteral("SO0125010002"));
    // The old row turns from "b" to "p" and the new one is "b". The remainder runs on from the old
    // row, 1,500,000 − 300,000 = 1,200,000, and the expiry stays 2 March although the payment is
    // dated 7 February.
    EXPECT_EQ(baris(QStringLiteral("SELECT no_so, status, kd_order, tgl_order, tanggal, kadaluwarsa, uang_muka2, sisa2 "
                                   "FROM horjual ORDER BY rowid")),
              (QStringList{"SO0125010001|p|SO0125010001|2025-01-31|2025-01-31|2025-03-02|500000.00|1500000.00",
                           "SO0125010002|b|SO0125010001|2025-01-31|2025-02-07|2025-03-02|300000.00|1200000.00"}));
    EXPECT_EQ(baris(QStringLiteral("SELECT kode_barang, jumlah_order, sisa, satuan3 FROM dorjual WHERE no_so = ?"),
                    {t2.nomor}),
              QStringList{"A1|20.00|20.00|DUS"});
    // Asked with the first number, the result covers the whole chain: 500,000 + 300,000.
    EXPECT_DOUBLE_EQ(order_jual::sisaUangMuka(d.db(), t.nomor), 800000);
    uji::harapGeser(d.db(), kUmj, umj, {0, 800000, 800000});

    // A superseded row takes no further down payment.
    lagi.nomor = QStringLiteral("SO0225010003");
    // The number was changed first, but lanjutan still names the first row, which is no longer the
    // open one.
    EXPECT_THROW(order_jual::simpanUangMuka(d.db(), kUser, lagi), GalatData);
    uji::harapHitungUlangTetap(d.db());

    // The print of the further down payment, and the reprint of its row.
    cetak_order::Pilihan p;
    p.lanjutan = true;
    p.terbayar = 500000;
    auto r = cetak_order::laporan(d.db(), t2.nomor, p);
    EXPECT_EQ(r.teks(QStringLiteral("Label38")), QStringLiteral("Pembayaran Uang Muka"));
    // Label44 is the total paid so far, 500,000 before plus 300,000 now; Label23 is this payment
    // alone.
    EXPECT_EQ(r.teks(QStringLiteral("Label44")), QStringLiteral("800,000.00"));
    EXPECT_EQ(r.teks(QStringLiteral("Label23")), QStringLiteral("300,000.00"));
    EXPECT_EQ(r.teks(QStringLiteral("Label40")), QStringLiteral("Jl. Mawar 1"));
    cetak_order::Pilihan ulang;
    // A reprint is given no terbayar, yet shows the full 800,000.00 as already paid and 0.00 as
    // paid now.
    ulang.ulang = true;
    r = cetak_order::laporan(d.db(), t2.nomor, ulang);
    EXPECT_EQ(r.teks(QStringLiteral("Label38")), QStringLiteral("Order Penjualan"));
    EXPECT_EQ(r.teks(QStringLiteral("Label23")), QStringLiteral("0.00"));
    EXPECT_EQ(r.teks(QStringLiteral("Label44")), QStringLiteral("800,000.00"));
}

// The cetakharga switch at "N" drops price fields from the first print of an order, but a reprint
// still shows them.
TEST_F(OrderJual, CetakHargaTersembunyi)
{
    const auto t = order_jual::simpan(d.db(), kUser, order());
    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("cetakharga"), QStringLiteral("N"));
    // Collects the names of the texts actually laid out on the pages, so a field that is left out
    // is missing from the list and not merely blank.
    const auto namaDiHalaman = [](const platform::laporan::Laporan& r) {
        QStringList nama;
        for (const auto& h : r.susun().halaman)
            for (const auto& t : h.teks)
                nama << t.nama;
        return nama;
    };
    const QStringList cetak = namaDiHalaman(cetak_order::laporan(d.db(), t.nomor, {}));
    EXPECT_FALSE(cetak.contains(QStringLiteral("Text5")));
    EXPECT_FALSE(cetak.contains(QStringLiteral("Label16")));
    EXPECT_TRUE(cetak.contains(QStringLiteral("Label20")));
    cetak_order::Pilihan ulang;
    ulang.ulang = true;
    EXPECT_TRUE(namaDiHalaman(cetak_order::laporan(d.db(), t.nomor, ulang)).contains(QStringLiteral("Text5")));
}

// Paying by giro debits 01.122 in place of cash and adds a row to bg; the credit to 02.113 is the
// same as for cash.
TEST_F(OrderJual, UangMukaGiro)
{
    order_jual::Order o = order(500000);
    o.caraBayar = CaraBayar::BG;
    giro::BayarGiro g;
    g.noBg = QStringLiteral("BG-9");
    g.bank = QStringLiteral("BCA");
    g.namaBank = QStringLiteral("Bank BCA");
    g.tglCair = QDate(2025, 3, 1);
    // Both amounts equal the order's down payment of 500,000.
    g.nilai = g.jumlahBayar = 500000;
    o.giro = g;
    const auto t = order_jual::simpan(d.db(), kUser, o);
    EXPECT_EQ(jurnal(t.nomorJurnal), (QStringList{"01.122|500000.00|0.00", "02.113|0.00|500000.00"}));
    // The giro row gets a generated number beginning with GM, not the BG-9 typed in, and is
    // received on the order's date, not on its clearing date of 1 March.
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor, tgl_terima, no_ref, kode_pelanggan, Status FROM bg")),
              QStringList{t.nomorGiro + "|2025-01-31|SO0125010001|C01|mb"});
    EXPECT_TRUE(t.nomorGiro.startsWith(QStringLiteral("GM")));
}

TEST_F(OrderJual, PenolakanDanKegagalanTidakMenulis)
{
    // Each case spoils a valid order through ubah and names the exact message the save must give.
    struct Kasus {
        const char* nama;
        std::function<void(order_jual::Order&)> ubah;
        QString pesan;
    } kasus[] = {
        {"keterangan", [](order_jual::Order& o) { o.keterangan.clear(); }, dokumen::pesanBelumLengkap()},
        {"masa", [](order_jual::Order& o) { o.masa = QStringLiteral("x"); }, dokumen::pesanBelumLengkap()},
        {"total", [](order_jual::Order& o) { o.total = 0; }, dokumen::pesanBelumLengkap()},
        {"cara", [](order_jual::Order& o) { o.caraBayar = CaraBayar::BelumDipilih; }, dokumen::pesanPilihCaraBayar()},
        {"bank", [](order_jual::Order& o) { o.caraBayar = CaraBayar::Bank; }, dokumen::pesanPilihCaraBayar()},
        {"harga minus", [](order_jual::Order& o) { o.baris[0].harga = -1; },
         "Harga barang A1 - Gula tidak boleh kurang dari 0 !"},
        {"keterangan panjang", [](order_jual::Order& o) { o.keterangan = QString(10000, QLatin1Char('k')); },
         panjang::pesanTerlaluPanjang(panjang::lain)},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        // The down payment of 100 matters: without one, an order with no way of paying chosen is
        // accepted.
        order_jual::Order o = order(100);
        k.ubah(o);
        try {
            order_jual::simpan(d.db(), kUser, o);
            ADD_FAILURE();
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), k.pesan);
        }
    }
    // A failure after the lock (the down-payment link is gone): the fixed message, nothing kept.
    d.jalankan(QStringLiteral("DELETE FROM penghubung WHERE kode = 'umj'"));
    try {
        // The order itself is valid, so it passes the checks above and fails only when the down
        // payment's account is needed.
        order_jual::simpan(d.db(), kUser, order(100));
        ADD_FAILURE();
    } catch (const order_jual::GagalSimpan& g) {
        EXPECT_EQ(g.pesan(), order_jual::pesanGagal());
    }
    // Checked once at the end, this covers the refused orders and the failed save together.
    for (const char* tabel : {"horjual", "dorjual", "hjurnal", "djurnal", "jpiutang"})
        EXPECT_TRUE(baris(QStringLiteral("SELECT * FROM %1").arg(QString::fromLatin1(tabel))).isEmpty()) << tabel;
    // Both counters are still 0, so a failed save uses up no number.
    EXPECT_EQ(penghitung(nomor::Penghitung::SO), 0);
    EXPECT_EQ(penghitung(nomor::Penghitung::GL), 0);
    EXPECT_TRUE(kunciBebas(d.db()));
}

TEST_F(OrderJual, UbahMenulisUlangTanpaNomorAtauJurnal)
{
    const auto t = order_jual::simpan(d.db(), kUser, order());
    order_jual::Order o = order();
    // 5 × 100,000 plus 2 × 50,000 makes the new total of 600,000.
    o.baris = {{"A1", "Gula", 5, "DUS", 100000, 500000}, {"B1", "Kopi", 2, "PAK", 50000, 100000}};
    o.total = o.totals = 600000;
    // The rewrite takes the order as it was read along with the changed one. The dereference
    // relies on the save above having stored it.
    const order_jual::OrderDibaca dibaca = *order_jual::bacaOrder(d.db(), t.nomor);
    order_jual::ubah(d.db(), kUser, o, dibaca);
    EXPECT_EQ(baris(QStringLiteral("SELECT no_so, kd_order, tgl_order, tanggal, tgl_kirim, totals, sisa2 FROM horjual")),
              QStringList{"SO0125010001|SO0125010001|2025-01-31|2025-01-31|2025-02-10|600000.00|600000.00"});
    // The old line of 20 is replaced, not added to.
    EXPECT_EQ(baris(QStringLiteral("SELECT kode_barang, sisa FROM dorjual ORDER BY ID")),
              (QStringList{"A1|5.00", "B1|2.00"}));
    EXPECT_EQ(penghitung(nomor::Penghitung::SO), 1);
    EXPECT_TRUE(baris(QStringLiteral("SELECT * FROM hjurnal")).isEmpty());

    // A number that differs from the order read is refused, and the two lines written before stay.
    o.nomor = QStringLiteral("SO0125019999");
    EXPECT_THROW(order_jual::ubah(d.db(), kUser, o, dibaca), GalatData);
    EXPECT_EQ(baris(QStringLiteral("SELECT COUNT(*) FROM dorjual")), QStringList{"2"});
    EXPECT_TRUE(kunciBebas(d.db()));
}

}  // namespace

// A down payment above what it pays for could never be used by the order's invoices: refused at
// the save, naming the limit, with nothing written; up to the limit it is taken.
TEST_F(OrderJual, UangMukaTidakMelebihiTotal)
{
    // The limit is inclusive: 2,000,000.00 passes and one cent more is refused. For a further
    // payment it is what remains, so after 500,000 a payment of 1,500,000 passes and 1,500,001
    // does not.
    struct Kasus {
        const char* nama;
        double pertama;                // the new order's down payment (grand total 2,000,000.00)
        std::optional<double> lanjut;  // a further one on it
        std::optional<QString> pesan;  // the refusal, none when saved
    } kasus[] = {
        {"sama dengan total", 2000000, {}, {}},
        {"di atas total", 2000000.01, {}, order_jual::pesanUangMukaLebih(2000000)},
        {"lanjutan sampai sisa", 500000, 1500000, {}},
        {"lanjutan di atas sisa", 500000, 1500001, order_jual::pesanUangMukaLebihSisa(1500000, 2000000)},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        // Orders and receivables are cleared between cases but journals are not, hence the count
        // taken next as a baseline.
        d.jalankan(QStringLiteral("DELETE FROM jpiutang; DELETE FROM dorjual; DELETE FROM horjual"));
        const int jurnalAwal = static_cast<int>(baris(QStringLiteral("SELECT nomor FROM hjurnal")).size());
        order_jual::Order o = order(k.pertama);
        // Asks for the next number for each case, since the cases share one database and its
        // counters.
        o.nomor = nomor::berikut(d.db(), QStringLiteral("SO"), kUser, QDate(2025, 1, 31));
        std::optional<QString> pesan;
        try {
            const auto t = order_jual::simpan(d.db(), kUser, o);
            if (k.lanjut) {
                order_jual::Order lagi = order(*k.lanjut);
                lagi.nomor = nomor::berikut(d.db(), QStringLiteral("SO"), kUser, QDate(2025, 1, 31));
                lagi.lanjutan = t.nomor;
                lagi.baris.clear();
                order_jual::simpanUangMuka(d.db(), kUser, lagi);
            }
        } catch (const Galat& g) {
            // Catching the base type lets any refusal be compared by its message; pesan stays
            // empty when everything was saved.
            pesan = g.pesan();
        }
        EXPECT_EQ(pesan, k.pesan);
        const int jurnal = static_cast<int>(baris(QStringLiteral("SELECT nomor FROM hjurnal")).size()) - jurnalAwal;
        // One journal per accepted down payment. A further payment that is taken gives 1 + 1 = 2;
        // one that is refused gives 1 + 0, as the first payment stands; a refused new order gives
        // 0.
        EXPECT_EQ(jurnal, (k.lanjut ? 1 : 0) + (k.pesan ? 0 : 1));
    }
    uji::harapHitungUlangTetap(d.db());
}
