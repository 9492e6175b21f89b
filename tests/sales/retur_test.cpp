// The sales return save against a company file from the template chart: both journals and the
// accounts they move, the refund's book entry or giro, the receivable set off or the credit left,
// the stock, the sale's returned quantities, the refusals and failures that leave nothing; the
// pick of a whole sale and the print. Every posting test ends with a full recompute.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/dokumen.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/pengaturan.h"
#include "core/sql.h"
#include "receivables/pos_terbuka.h"
#include "sales/cetak_jual.h"
#include "sales/retur.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;
using penjualan::BarisRetur;
using penjualan::CaraBayar;

namespace {

const QString kUser = QStringLiteral("01");
const QString kPersediaan = QStringLiteral("01.131");
const QString kOngkir = QStringLiteral("04.114");       // 'bkj'
const QString kPpnKeluaran = QStringLiteral("02.121");  // 'pj'
const QDateTime kJam(QDate(2024, 2, 3), QTime(10, 5, 0));

class ReturJual : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(kJam);
        d.jalankan(QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi, alamat, telepon) VALUES ('C01', 'Toko Abadi', "
            "'01.121', 'Piutang Dagang', 'Jl. Mawar 1', '0274-1');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, jumlah_etalase, masuk, hpp, "
            "perkiraan_pendapatan, deskripsi_pendapatan, perkiraan_hpp, deskripsi_hpp, perkiraan_barang, "
            "deskripsi_barang) VALUES "
            "('A1', 'Gula', 'PCS', 'DUS', 12, 10, 3, 0, 1000, '04.111', 'Penjualan Barang Dagang', '05.111', "
            "'Harga Pokok Penjualan', '01.131', 'Persediaan Barang Dagang'),"
            "('B1', 'Kopi', 'PCS', 'PAK', 10, 50, 0, 0, 500, '04.111', 'Penjualan Barang Dagang', '05.111', "
            "'Harga Pokok Penjualan', '01.131', 'Persediaan Barang Dagang')"));
    }
    void TearDown() override { jam::setel({}); }

    // 2 PCS of A1 at 1,500.00 back, freight 100.00, VAT 300.00: 3,400.00, all refunded in cash.
    static penjualan::Retur tunai()
    {
        penjualan::Retur r;
        r.nomor = QStringLiteral("SR0224010001");
        r.tanggal = QDate(2024, 2, 3);
        r.kodePelanggan = QStringLiteral("C01");
        r.namaPelanggan = QStringLiteral("Toko Abadi");
        r.keterangan = QStringLiteral("Gula basah");
        r.baris = {{"A1", "Gula", 2, "PCS", 1500, 3000}};
        r.total = 3000;
        r.biayaKirim = 100;
        r.ppn = 300;
        r.totals = r.bayar = 3400;
        return r;
    }

    // The same goods only, `bayar` refunded in cash, the rest going to `piutang`.
    static penjualan::Retur sisa(double total, double bayar, const QString& piutang)
    {
        penjualan::Retur r = tunai();
        r.baris = {{"B1", "Kopi", total / 100, "PCS", 100, total}};
        r.total = r.totals = total;
        r.biayaKirim = r.ppn = 0;
        r.bayar = bayar;
        r.sisa = total - bayar;
        r.nomorPiutang = piutang;
        return r;
    }

    penjualan::ReturTersimpan simpan(const penjualan::Retur& r) const
    {
        return penjualan::simpanRetur(d.db(), kUser, r, kJam);
    }

    void tambahPiutang(const QString& nomor, double sisa) const
    {
        sql::jalankan(d.db(),
                      QStringLiteral("INSERT INTO piutang (nomor, kode_pelanggan, nama_pelanggan, no_ref, tanggal, "
                                     "debet, kredit, sisa, status) VALUES (?, 'C01', 'Toko Abadi', 'ST-9', "
                                     "'2024-01-10', ?, 0, ?, 'b')"),
                      {nomor, sisa, sisa});
    }

    QStringList baris(const QString& perintah, const QVariantList& p = {}) const { return uji::baris(d.db(), perintah, p); }
    QStringList jurnal(const QString& nomor) const
    {
        return baris(QStringLiteral("SELECT perkiraan, debet, kredit FROM djurnal WHERE nomor = ? ORDER BY rowid"),
                     {nomor});
    }
    int penghitung(nomor::Penghitung p) const { return nomor::baca(d.db(), kUser, p); }
    // Everything a return can touch, as one text.
    QString keadaan() const
    {
        return baris(QStringLiteral(
                         "SELECT (SELECT group_concat(SR || GL || RN || RY || GM || KM || BM) FROM hitung), "
                         "(SELECT Status FROM status), (SELECT group_concat(Status) FROM pelanggan), "
                         "(SELECT group_concat(jumlah_akhir || masuk) FROM barang), (SELECT COUNT(*) FROM hrjual), "
                         "(SELECT COUNT(*) FROM drjual), (SELECT group_concat(jml_kembali || sisa) FROM dpenjualan), "
                         "(SELECT COUNT(*) FROM hjurnal), (SELECT COUNT(*) FROM djurnal), "
                         "(SELECT group_concat(sisa || status) FROM piutang), (SELECT COUNT(*) FROM bpiutang), "
                         "(SELECT COUNT(*) FROM dbpiutang), (SELECT COUNT(*) FROM bg), "
                         "(SELECT COUNT(*) FROM keluar_masuk2), (SELECT COUNT(*) FROM hkasbank), "
                         "(SELECT COUNT(*) FROM hbank), (SELECT COUNT(*) FROM dkasbank), "
                         "(SELECT SUM(ABS(debet1) + ABS(kredit1) + ABS(saldo1)) FROM coa)"))
            .join(QString());
    }

    uji::DatabaseUji d;
};

TEST_F(ReturJual, TunaiPenuhDuaJurnalStokDanBukuKas)
{
    const penjualan::ReturTersimpan t = simpan(tunai());
    EXPECT_EQ(t.nomor, QStringLiteral("SR0224010001"));
    EXPECT_EQ(t.nomorBuku, QStringLiteral("KK0224010001"));
    EXPECT_TRUE(t.nomorBayar.isEmpty());
    EXPECT_TRUE(t.nomorPiutang.isEmpty());

    EXPECT_EQ(baris(QStringLiteral("SELECT kode, no_ref, keterangan, jumlah FROM hjurnal ORDER BY rowid")),
              (QStringList{"pj|SR0224010001|Gula basah|3400", "hpp|SR0224010001|Gula basah|2000"}));
    EXPECT_EQ(jurnal(t.nomorJurnal), (QStringList{"04.111|3000|0", "04.114|100|0", "02.121|300|0", "01.111|0|3400"}));
    EXPECT_EQ(jurnal(t.nomorJurnalHpp), (QStringList{"01.131|2000|0", "05.111|0|2000"}));
    uji::harapTotal(d.db(), uji::kPenjualan, {3000, 0, -3000});
    uji::harapTotal(d.db(), kOngkir, {100, 0, -100});
    uji::harapTotal(d.db(), kPpnKeluaran, {300, 0, -300});
    uji::harapTotal(d.db(), uji::kKas, {0, 3400, -3400});
    uji::harapTotal(d.db(), kPersediaan, {2000, 0, 2000});
    uji::harapTotal(d.db(), uji::kHpp, {0, 2000, -2000});
    uji::harapTotal(d.db(), uji::kLaba, {0, -1100, -1100});  // −3,000 − 100 back, +2,000 cost back

    // The cash-out book carries the refund, its line on the customer's account.
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor, tanggal, no_ref, kredit, tipe, perkiraan FROM hkasbank")),
              QStringList{"KK0224010001|2024-02-03|SR0224010001|3400|o|01.111"});
    EXPECT_EQ(baris(QStringLiteral("SELECT perkiraan, debet FROM dkasbank")), QStringList{"01.121|3400"});
    EXPECT_EQ(baris(QStringLiteral("SELECT COUNT(*) FROM piutang")), QStringList{"0"});
    EXPECT_EQ(baris(QStringLiteral("SELECT COUNT(*) FROM bpiutang")), QStringList{"0"});

    EXPECT_EQ(baris(QStringLiteral("SELECT nomor, tanggal, no_trans, keterangan, kode_pelanggan, pelanggan, "
                                   "cara_bayar, total, biaya_kirim, totals, ppn FROM hrjual")),
              QStringList{"SR0224010001|2024-02-03|-|Gula basah|C01|Toko Abadi|Kas|3000|100|3400|300"});
    EXPECT_EQ(baris(QStringLiteral("SELECT ID, nomor, kode, nama, jumlah, satuan, harga, total FROM drjual")),
              QStringList{"1|SR0224010001|A1|Gula|2|PCS|1500|3000"});
    // Two back into a warehouse of 10: 12, the log's balance with the 3 on display; cost unchanged.
    EXPECT_EQ(baris(QStringLiteral("SELECT jumlah_akhir, masuk, hpp FROM barang WHERE kode = 'A1'")),
              QStringList{"12|2|1000"});
    EXPECT_EQ(baris(QStringLiteral("SELECT inv_code, no_ref, namaP, satuan, masuk, harga, sisa, waktu FROM keluar_masuk2")),
              QStringList{"A1|SR0224010001|Toko Abadi|PCS|2|1500|15|10:05:00"});
    EXPECT_EQ(baris(QStringLiteral("SELECT Status FROM pelanggan")), QStringList{"p"});
    EXPECT_EQ(penghitung(nomor::Penghitung::SR), 1);
    EXPECT_EQ(penghitung(nomor::Penghitung::GL), 2);
    EXPECT_EQ(penghitung(nomor::Penghitung::KM), 1);
    EXPECT_EQ(penghitung(nomor::Penghitung::RY), 0);
    EXPECT_EQ(penghitung(nomor::Penghitung::RN), 0);
    uji::harapHitungUlangTetap(d.db());
}

// An average cost with more decimals than money: each return's cost is booked to the cent, so two
// returns leave the running totals where a recompute from the journal puts them.
TEST_F(ReturJual, BiayaPokokDibukukanKeSen)
{
    d.jalankan(QStringLiteral("UPDATE barang SET hpp = 10000.0 / 3 WHERE kode = 'B1'"));
    penjualan::Retur r = sisa(100, 100, {});
    const penjualan::ReturTersimpan pertama = simpan(r);
    r.nomor = pertama.nomor;
    const penjualan::ReturTersimpan kedua = simpan(r);
    for (const penjualan::ReturTersimpan& t : {pertama, kedua})
        EXPECT_EQ(jurnal(t.nomorJurnalHpp), (QStringList{"01.131|3333.33|0", "05.111|0|3333.33"}));
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(ReturJual, RefundLewatBankAtauGiroSendiri)
{
    d.jalankan(QStringLiteral("INSERT INTO bank (kode, nama, perkiraan, deskripsi) VALUES ('BCA', 'Bank BCA', '01.112', "
                              "'Bank BCA')"));
    penjualan::Retur bank = tunai();
    bank.caraBayar = CaraBayar::Bank;
    bank.bank = bank::Databank{QStringLiteral("BCA"), QStringLiteral("Bank BCA"), QStringLiteral("123"), uji::kBank,
                               QStringLiteral("Bank BCA")};
    const penjualan::ReturTersimpan b = simpan(bank);
    EXPECT_EQ(b.nomorBuku, QStringLiteral("BK0224010001"));
    EXPECT_EQ(jurnal(b.nomorJurnal).last(), QStringLiteral("01.112|0|3400"));
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor, kredit, tipe, kode_bank, nama_bank FROM hbank")),
              QStringList{"BK0224010001|3400|o|BCA|Bank BCA"});
    EXPECT_EQ(baris(QStringLiteral("SELECT cara_bayar FROM hrjual")), QStringList{"Bank"});

    penjualan::Retur bg = tunai();
    bg.nomor = QStringLiteral("SR0224010002");
    bg.caraBayar = CaraBayar::BG;
    giro::BayarGiro g;
    g.noBg = QStringLiteral("CK-1");
    g.bank = QStringLiteral("BCA");
    g.namaBank = QStringLiteral("Bank BCA");
    g.perkiraan = uji::kBank;
    g.deskripsi = QStringLiteral("Bank BCA");
    g.tglCair = QDate(2024, 3, 1);
    g.nilai = g.jumlahBayar = 3400;
    bg.giro = g;
    const penjualan::ReturTersimpan t = simpan(bg);
    EXPECT_EQ(t.nomorGiro, QStringLiteral("GK0224010001"));
    EXPECT_EQ(jurnal(t.nomorJurnal).last(), QStringLiteral("02.112|0|3400"));
    uji::harapTotal(d.db(), uji::kGiroKeluar, {0, 3400, 3400});
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor, Status, no_ref FROM bg")),
              QStringList{"GK0224010001|kb|SR0224010002"});
    EXPECT_EQ(baris(QStringLiteral("SELECT cara_bayar FROM hrjual WHERE nomor = 'SR0224010002'")), QStringList{"BG"});
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(ReturJual, PotongPiutangPenuhDenganPenerimaan)
{
    tambahPiutang(QStringLiteral("RN0124010001"), 3400);
    penjualan::Retur r = tunai();
    r.bayar = 0;
    r.sisa = 3400;
    r.nomorPiutang = QStringLiteral("RN0124010001");
    const penjualan::ReturTersimpan t = simpan(r);
    EXPECT_EQ(t.nomorBayar, QStringLiteral("RY0224010001"));
    EXPECT_TRUE(t.nomorBuku.isEmpty());
    EXPECT_EQ(jurnal(t.nomorJurnal).last(), QStringLiteral("01.121|0|3400"));
    uji::harapTotal(d.db(), uji::kPiutang, {0, 3400, -3400});
    EXPECT_EQ(baris(QStringLiteral("SELECT kredit, sisa, status FROM piutang")), QStringList{"3400|0|l"});
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor, tanggal, kode_pelanggan, pelanggan, jumlah, cara_bayar, keterangan "
                                   "FROM bpiutang")),
              QStringList{"RY0224010001|2024-02-03|C01|Toko Abadi|3400|Kas|retur- SR0224010001"});
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor, no_ref, keterangan, jumlah, sebelumnya, sisa, tanggal_st, tanggal_ry "
                                   "FROM dbpiutang")),
              QStringList{"RY0224010001|ST-9|retur- SR0224010001|3400|3400|0|2024-01-10|2024-02-03"});
    EXPECT_EQ(baris(QStringLiteral("SELECT cara_bayar FROM hrjual")), QStringList{"Potong Piutang"});
    EXPECT_EQ(penghitung(nomor::Penghitung::RY), 1);
    EXPECT_EQ(baris(QStringLiteral("SELECT COUNT(*) FROM hkasbank")), QStringList{"0"});
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(ReturJual, SebagianTunaiSisanyaPotongPiutang)
{
    tambahPiutang(QStringLiteral("RN0124010001"), 1000);
    const penjualan::ReturTersimpan t = simpan(sisa(1000, 400, QStringLiteral("RN0124010001")));
    EXPECT_EQ(jurnal(t.nomorJurnal), (QStringList{"04.111|1000|0", "01.111|0|400", "01.121|0|600"}));
    EXPECT_EQ(baris(QStringLiteral("SELECT kredit FROM hkasbank")), QStringList{"400"});
    EXPECT_EQ(baris(QStringLiteral("SELECT jumlah FROM bpiutang")), QStringList{"600"});
    EXPECT_EQ(baris(QStringLiteral("SELECT jumlah, sebelumnya, sisa FROM dbpiutang")), QStringList{"600|1000|400"});
    EXPECT_EQ(baris(QStringLiteral("SELECT kredit, sisa, status FROM piutang")), QStringList{"600|400|b"});
    EXPECT_EQ(baris(QStringLiteral("SELECT cara_bayar FROM hrjual")), QStringList{"Kas"});
    uji::harapHitungUlangTetap(d.db());

    // Chosen when it covered the rest, it no longer does: refused naming the receivable.
    tambahPiutang(QStringLiteral("RN0124010002"), 500);
    const QString awal = keadaan();
    penjualan::Retur r = sisa(1000, 300, QStringLiteral("RN0124010002"));
    r.nomor = QStringLiteral("SR0224010002");
    try {
        simpan(r);
        ADD_FAILURE() << "not refused";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral("Sisa piutang RN0124010002 tinggal 500.00, lebih kecil dari sisa retur "
                                            "700.00 !"));
    }
    // A settled or unknown receivable is no choice either.
    r.nomorPiutang = QStringLiteral("RN0124010001x");
    try {
        simpan(r);
        ADD_FAILURE() << "not refused";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral("Piutang RN0124010001x tidak ada atau sudah lunas !"));
    }
    EXPECT_EQ(keadaan(), awal);
}

TEST_F(ReturJual, SisaTanpaPilihanMenjadiPiutangNegatif)
{
    penjualan::Retur r = sisa(1000, 0, QString());
    EXPECT_TRUE(penjualan::perluTanyaSisa(r));
    EXPECT_EQ(penjualan::pesanSisaNegatif(),
              QStringLiteral("       Jika sisa pembayaran tidak digabungkan dengan\n"
                             " piutang yang lain, maka akan disimpan dalam jumlah negatif ! "));
    r.nomorPiutang = QStringLiteral("t");
    EXPECT_FALSE(penjualan::perluTanyaSisa(r));
    const penjualan::ReturTersimpan t = simpan(r);
    EXPECT_EQ(t.nomorPiutang, QStringLiteral("RN0224010001"));
    EXPECT_TRUE(t.nomorBayar.isEmpty());
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor, kode_pelanggan, nama_pelanggan, no_ref, tanggal, jatuh_tempo, "
                                   "keterangan, debet, kredit, sisa, status FROM piutang")),
              QStringList{"RN0224010001|C01|Toko Abadi|SR0224010001|2024-02-03|2024-02-03|Gula basah|-1000|0|-1000|b"});
    EXPECT_EQ(baris(QStringLiteral("SELECT COUNT(*) FROM dtrpiutang")), QStringList{"0"});
    EXPECT_EQ(baris(QStringLiteral("SELECT COUNT(*) FROM bpiutang")), QStringList{"0"});
    EXPECT_EQ(penghitung(nomor::Penghitung::RN), 1);
    EXPECT_EQ(penghitung(nomor::Penghitung::RY), 0);
    EXPECT_EQ(baris(QStringLiteral("SELECT cara_bayar FROM hrjual")), QStringList{"Potong Piutang"});
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(ReturJual, ReturSeluruhPenjualanMemperbaruiBarisnya)
{
    // Two lines of A1 sold in DUS at 12,000.00; the first already partly returned in PCS.
    d.jalankan(QStringLiteral(
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, biaya_kirim, ppn, totals) "
        "VALUES (1, 'ST0124010007', '2024-01-20', 'C01', 'Toko Abadi', 500, 1000, 37500);"
        "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, jml_kembali, "
        "sisa) VALUES (1, 'ST0124010007', 'A1', 'Gula', 2, 'DUS', 'PCS', 'PCS', 12000, 24000, 3, 21),"
        "(2, 'ST0124010007', 'A1', 'Gula', 1, 'DUS', 'DUS', 'DUS', 12000, 12000, 0, 1);"
        "UPDATE dpenjualan SET bkp = CASE WHEN IFNULL(ppn, 0) <> 0 THEN 'y' ELSE 'n' END WHERE bkp IS NULL"));
    const std::optional<penjualan::PenjualanRetur> p = penjualan::bacaPenjualanRetur(d.db(), QStringLiteral("ST0124010007"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->kodePelanggan + p->pelanggan, QStringLiteral("C01Toko Abadi"));
    EXPECT_DOUBLE_EQ(p->biayaKirim, 500);
    EXPECT_DOUBLE_EQ(p->ppn, 1000);
    ASSERT_EQ(p->baris.size(), 2);
    EXPECT_EQ(p->baris[0].satuan, QStringLiteral("PCS"));
    EXPECT_DOUBLE_EQ(p->baris[0].jumlah, 21);
    EXPECT_DOUBLE_EQ(p->baris[0].total, 21000);
    EXPECT_EQ(p->baris[0].idJual, 1);
    EXPECT_EQ(p->baris[1].satuan, QStringLiteral("DUS"));
    EXPECT_DOUBLE_EQ(p->baris[1].total, 12000);
    EXPECT_EQ(p->baris[1].idJual, 2);
    EXPECT_FALSE(penjualan::bacaPenjualanRetur(d.db(), QStringLiteral("ST9999")));

    // Everything left, valued from the lines: G = T + F + V balances the journal.
    penjualan::Retur r = tunai();
    r.nomorJual = p->nomor;
    r.baris = p->baris;
    r.total = 33000;
    r.biayaKirim = 500;
    r.ppn = 1000;
    r.totals = r.bayar = 34500;
    const penjualan::ReturTersimpan t = simpan(r);
    EXPECT_EQ(baris(QStringLiteral("SELECT ID, jml_kembali, sisa, satuan2, satuan3, harga FROM dpenjualan ORDER BY ID")),
              (QStringList{"1|24|0|PCS|PCS|12000", "2|1|0|DUS|DUS|12000"}));
    EXPECT_EQ(baris(QStringLiteral("SELECT no_trans FROM hrjual")), QStringList{"ST0124010007"});
    // 21 + 12 small units back at 1,000.00.
    EXPECT_EQ(jurnal(t.nomorJurnalHpp), (QStringList{"01.131|33000|0", "05.111|0|33000"}));
    EXPECT_EQ(baris(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'A1'")), QStringList{"43"});
    EXPECT_EQ(baris(QStringLiteral("SELECT satuan, masuk, harga FROM keluar_masuk2 ORDER BY rowid")),
              (QStringList{"PCS|21|1000", "DUS|12|1000"}));

    // A line typed in: the sale's first line of that item, refused once nothing is left on it;
    // an item the sale lacks fails whole.
    penjualan::Retur ketik = tunai();
    ketik.nomor = QStringLiteral("SR0224010002");
    ketik.nomorJual = p->nomor;
    ketik.baris = {{"A1", "Gula", 1, "PCS", 1000, 1000}};
    ketik.total = ketik.totals = ketik.bayar = 1000;
    ketik.biayaKirim = ketik.ppn = 0;
    const QString awal = keadaan();
    try {
        simpan(ketik);
        ADD_FAILURE() << "returned more than is left";
    } catch (const dokumen::Ditolak& g) {
        EXPECT_TRUE(g.pesan().startsWith(
            QStringLiteral("Barang A1 pada penjualan ST0124010007 tinggal 0 PCS yang belum diretur.")))
            << g.pesan().toStdString();
    }
    EXPECT_EQ(keadaan(), awal);
    ketik.baris = {{"B1", "Kopi", 1, "PCS", 1000, 1000}};
    EXPECT_THROW(simpan(ketik), penjualan::GagalRetur);
    EXPECT_EQ(keadaan(), awal);
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(ReturJual, ReturTerkaitDihitungDalamSatuanBarisJualnya)
{
    // 2 DUS sold, 3 PCS back already: 21 PCS left. 2 DUS (24 PCS) is too much; 1 DUS and 9 PCS
    // on two rows of the same line take exactly what is left.
    d.jalankan(QStringLiteral(
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, totals) "
        "VALUES (1, 'ST0124010007', '2024-01-20', 'C01', 'Toko Abadi', 24000);"
        "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, jml_kembali, "
        "sisa) VALUES (1, 'ST0124010007', 'A1', 'Gula', 2, 'DUS', 'PCS', 'PCS', 12000, 24000, 3, 21);"
        "UPDATE dpenjualan SET bkp = CASE WHEN IFNULL(ppn, 0) <> 0 THEN 'y' ELSE 'n' END WHERE bkp IS NULL"));
    const auto retur = [&](const QVector<BarisRetur>& baris) {
        penjualan::Retur r = tunai();
        r.nomorJual = QStringLiteral("ST0124010007");
        r.baris = baris;
        r.total = 0;
        for (const BarisRetur& b : baris)
            r.total += b.total;
        r.biayaKirim = r.ppn = 0;
        r.totals = r.bayar = r.total;
        return r;
    };
    uji::harusDitolak(d.db(), [&] { simpan(retur({{"A1", "Gula", 2, "DUS", 12000, 24000}})); },
                      {QStringLiteral("Barang A1 pada penjualan ST0124010007 tinggal 21 PCS")});
    simpan(retur({{"A1", "Gula", 1, "DUS", 12000, 12000}, {"A1", "Gula", 9, "PCS", 1000, 9000}}));
    EXPECT_EQ(baris(QStringLiteral("SELECT jml_kembali, sisa FROM dpenjualan")), QStringList{"24|0"});
}

// The page was filled from a sale that another user's compression purged before the save: the
// refusal says the sale is gone, not that the item was never on it.
TEST_F(ReturJual, PenjualanYangSudahDihapusDisebut)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, totals) "
        "VALUES (1, 'ST0124010007', '2024-01-05', 'C01', 'Toko Abadi', 12000);"
        "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, jml_kembali, "
        "sisa) VALUES (1, 'ST0124010007', 'A1', 'Gula', 5, 'PCS', 'PCS', 'PCS', 1000, 5000, 0, 5);"
        "UPDATE dpenjualan SET bkp = CASE WHEN IFNULL(ppn, 0) <> 0 THEN 'y' ELSE 'n' END WHERE bkp IS NULL"));
    const std::optional<penjualan::PenjualanRetur> p = penjualan::bacaPenjualanRetur(d.db(), QStringLiteral("ST0124010007"));
    ASSERT_TRUE(p);
    penjualan::Retur r = tunai();
    r.nomorJual = p->nomor;
    r.baris = p->baris;
    r.baris[0].jumlah = 2;
    r.baris[0].total = 2000;
    r.total = r.totals = r.bayar = 2000;
    r.biayaKirim = r.ppn = 0;
    d.jalankan(QStringLiteral("DELETE FROM dpenjualan; DELETE FROM hpenjualan"));
    uji::harusDitolak(d.db(), [&] { simpan(r); },
                      {QStringLiteral("Penjualan ST0124010007 sudah tidak ada lagi: sudah dihapus, misalnya oleh "
                                      "kompresi data")});
}

TEST_F(ReturJual, PenolakanDanKegagalanTidakMeninggalkanApaPun)
{
    const QString awal = keadaan();
    penjualan::Retur kosong = tunai();
    kosong.keterangan.clear();
    try {
        simpan(kosong);
        ADD_FAILURE() << "not refused";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral("Masih ada data yang belum diisi!"));
    }
    penjualan::Retur asing = tunai();
    asing.baris[0].satuan = QStringLiteral("KG");
    EXPECT_THROW(simpan(asing), GalatData);
    penjualan::Retur minus = tunai();
    minus.baris[0].harga = -1;
    try {
        simpan(minus);
        ADD_FAILURE() << "not refused";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral("Harga barang A1 - Gula tidak boleh kurang dari 0 !"));
    }
    penjualan::Retur tanpaBank = tunai();
    tanpaBank.caraBayar = CaraBayar::Bank;
    EXPECT_THROW(simpan(tanpaBank), GalatData);
    EXPECT_EQ(keadaan(), awal);

    // No revenue account: failed after the lock, nothing kept, no number used, the lock free.
    d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_pendapatan = '09.999' WHERE kode = 'A1'"));
    EXPECT_THROW(simpan(tunai()), penjualan::GagalRetur);
    EXPECT_EQ(keadaan(), awal);
    EXPECT_EQ(penjualan::pesanGagalRetur(),
              QStringLiteral("Ada masalah dalam proses , coba periksa transaksi Anda dan Anda restart program Anda!!"));

    // A row of quantity 0 typed in takes nothing back: refused.
    d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_pendapatan = '04.111'"));
    penjualan::Retur nol = tunai();
    nol.baris << BarisRetur{"B1", "Kopi", 0, "PCS", 500, 0};
    uji::harusDitolak(d.db(), [&] { simpan(nol); }, QStringLiteral("Jumlah retur barang B1 - Kopi harus lebih dari 0 !"));
}

// A return takes goods back from the customer: a negative quantity (stock out, money in, the
// sale line returnable beyond what was sold) is refused, and 0 on a line typed in; the line of a
// whole-sale return may stay at 0, which leaves its sale line as it is and stores no return line.
TEST_F(ReturJual, JumlahReturHarusDiAtasNol)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, totals) "
        "VALUES (1, 'ST0124010007', '2024-01-20', 'C01', 'Toko Abadi', 6000);"
        "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, jml_kembali, "
        "sisa) VALUES (1, 'ST0124010007', 'A1', 'Gula', 4, 'PCS', 'PCS', 'PCS', 1500, 6000, 0, 4),"
        "(2, 'ST0124010007', 'B1', 'Kopi', 2, 'PCS', 'PCS', 'PCS', 500, 1000, 0, 2);"
        "UPDATE dpenjualan SET bkp = CASE WHEN IFNULL(ppn, 0) <> 0 THEN 'y' ELSE 'n' END WHERE bkp IS NULL"));
    const auto retur = [](bool semua, double jumlah) {
        penjualan::Retur r = tunai();
        if (semua)
            r.nomorJual = QStringLiteral("ST0124010007");
        r.baris = {{"A1", "Gula", jumlah, "PCS", 1500, 1500 * jumlah, semua ? 1 : 0},
                   {"B1", "Kopi", 2, "PCS", 500, 1000, semua ? 2 : 0}};
        r.total = 1000 + 1500 * jumlah;
        r.biayaKirim = r.ppn = 0;
        r.totals = r.bayar = r.total;
        return r;
    };
    uji::harusDitolak(d.db(), [&] { simpan(retur(true, -5)); },
                      QStringLiteral("Jumlah retur barang A1 - Gula tidak boleh kurang dari 0 !"));
    uji::harusDitolak(d.db(), [&] { simpan(retur(false, -5)); },
                      QStringLiteral("Jumlah retur barang A1 - Gula harus lebih dari 0 !"));
    simpan(retur(true, 0));
    EXPECT_EQ(baris(QStringLiteral("SELECT ID, jml_kembali, sisa FROM dpenjualan ORDER BY ID")),
              (QStringList{"1|0|4", "2|2|0"}));
    EXPECT_EQ(baris(QStringLiteral("SELECT kode FROM drjual")), QStringList{"B1"});
    // The line of 0 leaves no row on its item's stock card either.
    EXPECT_EQ(baris(QStringLiteral("SELECT inv_code FROM keluar_masuk2")), QStringList{"B1"});
}

TEST_F(ReturJual, CetakReturDanSembunyikanHarga)
{
    namespace lp = platform::laporan;
    simpan(tunai());
    lp::Dokumen dok = cetak_jual::cetakRetur(d.db(), QStringLiteral("SR0224010001"), QStringLiteral("Ongkos"),
                                            QStringLiteral("PPN 11%"))
                          .susun();
    ASSERT_EQ(dok.jumlahHalaman(), 1);
    EXPECT_EQ(dok.judul, QStringLiteral("Retur Penjualan"));
    const lp::Halaman& h = dok.halaman[0];
    EXPECT_EQ(h.teksDari(QStringLiteral("Label2")), QStringList{"SR0224010001"});
    EXPECT_EQ(h.teksDari(QStringLiteral("Label6")), QStringList{"-"});
    EXPECT_EQ(h.teksDari(QStringLiteral("Label31")), QStringList{"Jl. Mawar 1"});
    EXPECT_EQ(h.teksDari(QStringLiteral("Text5")), QStringList{"1,500.00"});
    EXPECT_EQ(h.teksDari(QStringLiteral("Text6")), QStringList{"3,000.00"});
    EXPECT_EQ(h.teksDari(QStringLiteral("Label17")), QStringList{"3,000.00"});
    EXPECT_EQ(h.teksDari(QStringLiteral("Label13")), QStringList{"100.00"});
    EXPECT_EQ(h.teksDari(QStringLiteral("Label32")), QStringList{"300.00"});
    EXPECT_EQ(h.teksDari(QStringLiteral("Label14")), QStringList{"3,400.00"});
    EXPECT_EQ(h.teksDari(QStringLiteral("Label12")), QStringList{"Ongkos"});
    EXPECT_EQ(h.teksDari(QStringLiteral("Label16")), QStringList{"PPN 11%"});
    for (const char* ttd : {"Disiapkan,", "Diperiksa,", "Disetujui,"})
        EXPECT_TRUE(h.ada(QString::fromLatin1(ttd))) << ttd;

    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("cetakharga"), QStringLiteral("N"));
    const lp::Halaman tanpa = cetak_jual::cetakRetur(d.db(), QStringLiteral("SR0224010001"), {}, {}).susun().halaman[0];
    for (const char* nama : {"Label22", "Label23", "Text5", "Text6"})
        EXPECT_TRUE(tanpa.teksDari(QString::fromLatin1(nama)).isEmpty()) << nama;
    EXPECT_EQ(tanpa.teksDari(QStringLiteral("Label14")), QStringList{"3,400.00"});
    EXPECT_THROW(cetak_jual::cetakRetur(d.db(), QStringLiteral("SR0000"), {}, {}), GalatData);
}

}  // namespace
