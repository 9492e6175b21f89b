// The sales invoice save against a company file from the template chart: both journals and the
// accounts they move, the receivable, the header and lines, the stock log, the giro, the numbers,
// the refusals and failures that leave nothing behind; and the giro and refund records the order
// and return saves share. Every posting test ends with a full recompute that must change no total.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/dokumen.h"
#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/panjang.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "core/skema.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "receivables/pelunasan.h"
#include "sales/faktur.h"
#include "sales/order_jual.h"
#include "tests/ledger/akun_uji.h"
#include "tests/sales/order_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;
using penjualan::BarisFaktur;
using penjualan::CaraBayar;
using penjualan::Jenis;

namespace {

const QString kUser = QStringLiteral("01");
const QString kPersediaan = QStringLiteral("01.131");
const QString kOngkir = QStringLiteral("04.114");       // 'bkj'
const QString kPpnKeluaran = QStringLiteral("02.121");  // 'pj'
const QString kPotongan = QStringLiteral("04.113");     // the second revenue account
const QString kSelisih = QStringLiteral("05.112");      // the second cost account
const QDateTime kJam(QDate(2024, 2, 1), QTime(9, 30, 15));

class Penjualan : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(kJam);
        d.jalankan(QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi) VALUES ('C01', 'Toko Abadi', '01.121', "
            "'Piutang Dagang');"
            "INSERT INTO bank (kode, nama, perkiraan, deskripsi) VALUES ('BCA', 'Bank BCA', '01.112', 'Bank BCA');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, jumlah_etalase, keluar, hpp, "
            "perkiraan_pendapatan, deskripsi_pendapatan, perkiraan_hpp, deskripsi_hpp, perkiraan_barang, "
            "deskripsi_barang) VALUES "
            "('A1', 'Gula', 'PCS', 'DUS', 12, 100, 5, 3, 60000, '04.111', 'Penjualan Barang Dagang', '05.111', "
            "'Harga Pokok Penjualan', '01.131', 'Persediaan Barang Dagang'),"
            "('B1', 'Kopi', 'PCS', 'PAK', 10, 50, 0, 0, 5000, '04.111', 'Penjualan Barang Dagang', '05.111', "
            "'Harga Pokok Penjualan', '01.131', 'Persediaan Barang Dagang'),"
            "('T1', 'Teh', 'PCS', 'PCS', 1, 20, 0, 0, 1000, '04.113', 'Potongan Penjualan', '05.112', "
            "'Selisih Persediaan', '01.131', 'Persediaan Barang Dagang')"));
    }
    void TearDown() override { jam::setel({}); }

    // Cash, paid in full: 10 × 100,000.00, freight 50,000.00, VAT 110,000.00.
    static penjualan::Faktur tunai()
    {
        penjualan::Faktur f;
        f.nomor = QStringLiteral("ST0224010001");
        f.tanggal = QDate(2024, 2, 1);
        f.jatuhTempo = QDate(2024, 3, 2);
        f.kodePelanggan = QStringLiteral("C01");
        f.namaPelanggan = QStringLiteral("Toko Abadi");
        f.sales = QStringLiteral("Budi");
        f.keterangan = QStringLiteral("Jual gula");
        f.baris = {{"A1", "Gula", 10, "PCS", 100000, 1000000, "10", 111111.11}};
        f.total = 1000000;
        f.biayaKirim = 50000;
        f.ppn = 110000;
        f.totals = f.bayar = 1160000;
        return f;
    }

    // These lines only, no freight or VAT, paid in cash.
    static penjualan::Faktur denganBaris(const QVector<BarisFaktur>& baris)
    {
        penjualan::Faktur f = tunai();
        f.baris = baris;
        f.total = 0;
        for (const BarisFaktur& b : baris)
            f.total += b.total;
        f.biayaKirim = f.ppn = 0;
        f.totals = f.bayar = f.total;
        return f;
    }

    static giro::BayarGiro giroDiterima(double nilai, double jumlahBayar)
    {
        giro::BayarGiro g;
        g.noBg = QStringLiteral("BG-77");
        g.bank = QStringLiteral("BCA");
        g.namaBank = QStringLiteral("Bank BCA");
        g.tglCair = QDate(2024, 3, 15);
        g.nilai = nilai;
        g.jumlahBayar = jumlahBayar;
        if (nilai < jumlahBayar) {
            g.akunSisa = uji::kKas;
            g.namaAkunSisa = QStringLiteral("Kas");
        }
        return g;
    }

    penjualan::Tersimpan simpan(const penjualan::Faktur& f) const { return penjualan::simpan(d.db(), kUser, f, kJam); }

    QVariant nilai(const QString& perintah, const QVariantList& p = {}) const
    {
        return sql::satuNilai(d.db(), perintah, p).value_or(QVariant());
    }
    int hitung(const QString& tabel) const
    {
        return nilai(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).toInt();
    }
    int penghitung(nomor::Penghitung p) const { return nomor::baca(d.db(), kUser, p); }
    QSqlQuery baris(const QString& perintah, const QVariantList& p = {}) const
    {
        QSqlQuery q = sql::jalankan(d.db(), perintah, p);
        EXPECT_TRUE(q.next()) << perintah.toStdString();
        return q;
    }
    // A journal's lines in order, "account debet kredit" each.
    // Rows of these columns joined by "|", each value as SQLite writes it as text ("1000000.0").
    QStringList teks(const QString& kolom, const QString& dari, const QVariantList& p = {}) const
    {
        QStringList k = kolom.split(QStringLiteral(", "));
        for (QString& x : k)
            x = QStringLiteral("ifnull(%1, '')").arg(x);
        return uji::baris(d.db(), QStringLiteral("SELECT %1 FROM %2").arg(k.join(QStringLiteral(" || '|' || ")), dari),
                          p);
    }
    QStringList jurnal(const QString& nomor) const
    {
        return uji::kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM djurnal "
                                                 "WHERE nomor = '%1' ORDER BY rowid")
                                      .arg(nomor));
    }
    // Everything a save can touch, as one text.
    QString keadaan() const
    {
        return nilai(QStringLiteral("SELECT (SELECT group_concat(ST || GL || RN || GM || KM || BM) FROM hitung) || "
                                    "(SELECT Status FROM status) || (SELECT group_concat(Status) FROM pelanggan) || "
                                    "(SELECT group_concat(jumlah_akhir || keluar) FROM barang) || "
                                    "(SELECT COUNT(*) FROM hpenjualan) || (SELECT COUNT(*) FROM dpenjualan) || "
                                    "(SELECT COUNT(*) FROM hjurnal) || (SELECT COUNT(*) FROM djurnal) || "
                                    "(SELECT COUNT(*) FROM piutang) || (SELECT COUNT(*) FROM dtrpiutang) || "
                                    "(SELECT COUNT(*) FROM bg) || (SELECT group_concat(Status) FROM bg) || "
                                    "(SELECT COUNT(*) FROM keluar_masuk2) || (SELECT COUNT(*) FROM hkasbank) || "
                                    "(SELECT COUNT(*) FROM hbank) || (SELECT COUNT(*) FROM dkasbank) || "
                                    "(SELECT SUM(ABS(debet1) + ABS(kredit1) + ABS(saldo1)) FROM coa)"))
            .toString();
    }

    uji::DatabaseUji d;
};

TEST_F(Penjualan, TunaiLunasDuaJurnalStokDanKepala)
{
    const penjualan::Tersimpan t = simpan(tunai());
    EXPECT_EQ(t.nomor, QStringLiteral("ST0224010001"));
    EXPECT_TRUE(t.nomorPiutang.isEmpty());
    EXPECT_EQ(penghitung(nomor::Penghitung::ST), 1);
    EXPECT_EQ(penghitung(nomor::Penghitung::GL), 2);

    QSqlQuery h = baris(QStringLiteral("SELECT * FROM hjurnal WHERE nomor = ?"), {t.nomorJurnal});
    EXPECT_EQ(h.value("kode").toString(), QStringLiteral("pj"));
    EXPECT_EQ(h.value("no_ref").toString(), t.nomor);
    EXPECT_EQ(h.value("keterangan").toString(), QStringLiteral("Jual gula"));
    EXPECT_DOUBLE_EQ(h.value("jumlah").toDouble(), 1160000);
    EXPECT_EQ(jurnal(t.nomorJurnal), (QStringList{"01.111 1160000.0 0.0", "04.114 0.0 50000.0", "02.121 0.0 110000.0",
                                                  "04.111 0.0 1000000.0"}));
    QSqlQuery c = baris(QStringLiteral("SELECT * FROM hjurnal WHERE nomor = ?"), {t.nomorJurnalHpp});
    EXPECT_EQ(c.value("kode").toString(), QStringLiteral("hpp"));
    EXPECT_EQ(c.value("no_ref").toString(), t.nomor);
    EXPECT_DOUBLE_EQ(c.value("jumlah").toDouble(), 600000);
    EXPECT_EQ(jurnal(t.nomorJurnalHpp), (QStringList{"05.111 600000.0 0.0", "01.131 0.0 600000.0"}));
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE valid <> 'Belum'")).toInt(), 0);

    uji::harapTotal(d.db(), uji::kKas, {1160000, 0, 1160000});
    uji::harapTotal(d.db(), kOngkir, {0, 50000, 50000});
    uji::harapTotal(d.db(), kPpnKeluaran, {0, 110000, 110000});
    uji::harapTotal(d.db(), uji::kPenjualan, {0, 1000000, 1000000});
    uji::harapTotal(d.db(), uji::kHpp, {600000, 0, 600000});
    uji::harapTotal(d.db(), kPersediaan, {0, 600000, -600000});
    uji::harapTotal(d.db(), uji::kLaba, {0, 450000, 450000});  // +1,050,000 sold, −600,000 cost

    QSqlQuery k = baris(QStringLiteral("SELECT * FROM hpenjualan"));
    EXPECT_EQ(k.value("ID").toInt(), 1);
    EXPECT_EQ(k.value("nomor").toString(), t.nomor);
    EXPECT_EQ(k.value("tanggal").toString(), QStringLiteral("2024-02-01"));
    EXPECT_EQ(k.value("kode_pelanggan").toString() + k.value("pelanggan").toString() + k.value("sales").toString(),
              QStringLiteral("C01Toko AbadiBudi"));
    EXPECT_EQ(k.value("cara_bayar").toString(), QStringLiteral("Kas"));
    EXPECT_EQ(k.value("tipe").toString(), QStringLiteral("jl"));
    EXPECT_EQ(k.value("no_ref").toString(), QStringLiteral("-"));
    EXPECT_TRUE(k.value("no_so").isNull());
    EXPECT_DOUBLE_EQ(k.value("uang_muka").toDouble(), 1160000);
    EXPECT_DOUBLE_EQ(k.value("uang_muka2").toDouble(), 0);
    EXPECT_DOUBLE_EQ(k.value("piutang").toDouble(), 0);
    EXPECT_DOUBLE_EQ(k.value("hpp").toDouble(), 600000);
    EXPECT_DOUBLE_EQ(k.value("total").toDouble() + k.value("biaya_kirim").toDouble() + k.value("ppn").toDouble(),
                     k.value("totals").toDouble());
    EXPECT_EQ(
        teks(QStringLiteral(
                 "ID, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, Disc, hargaasli, jml_kembali, sisa"),
             QStringLiteral("dpenjualan")),
        QStringList{"1|A1|Gula|10.0|PCS|PCS|PCS|100000.0|1000000.0|10|111111.11|0.0|10.0"});
    EXPECT_EQ(teks(QStringLiteral("inv_code, tanggal, no_ref, nama, satuan, namaP, waktu, masuk, keluar, harga, sisa"),
                   QStringLiteral("keluar_masuk2")),
              QStringList{"A1|2024-02-01|" + t.nomor + "|Gula|PCS|Toko Abadi|09:30:15|0.0|10.0|100000.0|95.0"});
    EXPECT_EQ(teks(QStringLiteral("jumlah_akhir, jumlah_etalase, keluar"), QStringLiteral("barang WHERE kode = 'A1'")),
              QStringList{"90.0|5.0|13.0"});
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM pelanggan")).toString(), QStringLiteral("p"));
    EXPECT_EQ(hitung(QStringLiteral("piutang")) + hitung(QStringLiteral("hkasbank")) + hitung(QStringLiteral("hbank")) +
                  hitung(QStringLiteral("dkasbank")) + hitung(QStringLiteral("bg")),
              0);
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'")).toString(),
              QStringLiteral("y"));
    uji::harapHitungUlangTetap(d.db());
}

// What is left on credit becomes an open receivable and a debit on the customer's account: nothing
// paid, paid in part through the bank, paid above the total, and an adjustment.
// An item without one of the accounts its sale posts to is named with the box to fill, and nothing
// is written; no restart is asked for.
TEST_F(Penjualan, BarangTanpaAkunDisebut)
{
    const struct {
        const char* kolom;
        const char* kotak;
    } kasus[] = {{"perkiraan_pendapatan", "Pendapatan"}, {"perkiraan_barang", "Persediaan"}, {"perkiraan_hpp", "HPP"}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.kolom);
        d.jalankan(QStringLiteral("UPDATE barang SET %1 = '' WHERE kode = 'A1'").arg(QLatin1String(k.kolom)));
        try {
            simpan(tunai());
            ADD_FAILURE() << "saved";
        } catch (const dokumen::Ditolak& g) {
            EXPECT_EQ(g.pesan(), QStringLiteral("Barang A1 Gula belum mempunyai perkiraan %1.\nIsi perkiraan %1 di "
                                                "Koreksi Data Barang (Persediaan Barang, Edit), lalu simpan transaksi "
                                                "ini lagi. Data belum disimpan.")
                                     .arg(QLatin1String(k.kotak)));
        }
        EXPECT_EQ(hitung(QStringLiteral("hpenjualan")), 0);
        EXPECT_EQ(hitung(QStringLiteral("djurnal")), 0);
        d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_pendapatan = '04.111', perkiraan_barang = '01.131', "
                                  "perkiraan_hpp = '05.111' WHERE kode = 'A1'"));
    }
}

TEST_F(Penjualan, SisaMenjadiPiutangPelanggan)
{
    bank::Databank bca{QStringLiteral("BCA"), QStringLiteral("Bank BCA"), QStringLiteral("123"), uji::kBank,
                       QStringLiteral("Bank BCA")};
    const struct {
        const char* nama;
        double bayar;
        CaraBayar cara;
        Jenis jenis;
        QString caraBayar;
        QString noRef;  // of the receivable's line
    } kasus[] = {
        {"belum dibayar", 0, CaraBayar::Kas, Jenis::JualLangsung, "Hutang", "-"},
        {"sebagian lewat bank", 160000, CaraBayar::Bank, Jenis::JualLangsung, "Bank", "-"},
        {"lebih bayar", 1200000, CaraBayar::Kas, Jenis::JualLangsung, "Kas", "-"},
        {"penyesuaian", 0, CaraBayar::Kas, Jenis::Penyesuaian, "Hutang", "ST0124010009"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        penjualan::Faktur f = tunai();
        f.bayar = k.bayar;
        f.sisa = f.totals - k.bayar;
        f.caraBayar = k.cara;
        f.bank = bca;
        f.jenis = k.jenis;
        f.dariNomor = QStringLiteral("ST0124010009");
        if (k.jenis == Jenis::Penyesuaian)
            f.nomor = QStringLiteral("SA0224010001");
        const int rn = penghitung(nomor::Penghitung::RN);
        const auto kas = uji::total(d.db(), uji::kKas);
        const auto bank = uji::total(d.db(), uji::kBank);
        const auto piutang = uji::total(d.db(), uji::kPiutang);
        const penjualan::Tersimpan t = simpan(f);
        EXPECT_EQ(penghitung(nomor::Penghitung::RN), rn + 1);
        EXPECT_TRUE(t.nomorPiutang.startsWith(QStringLiteral("RN022401"))) << t.nomorPiutang.toStdString();

        EXPECT_EQ(teks(QStringLiteral("kode_pelanggan, nama_pelanggan, no_ref, sales, tanggal, jatuh_tempo, "
                                      "keterangan, debet, kredit, sisa, status"),
                       QStringLiteral("piutang WHERE nomor = ?"), {t.nomorPiutang}),
                  QStringList{QStringLiteral("C01|Toko Abadi|%1|Budi|2024-02-01|2024-03-02|Jual gula|%2|0.0|%2|b")
                                  .arg(t.nomor)
                                  .arg(f.sisa, 0, 'f', 1)});
        EXPECT_EQ(teks(QStringLiteral("no_ref, keterangan, debet"), QStringLiteral("dtrpiutang WHERE nomor = ?"),
                       {t.nomorPiutang}),
                  QStringList{QStringLiteral("%1|%2|%3").arg(k.noRef, t.nomor).arg(f.sisa, 0, 'f', 1)});
        uji::harapGeser(d.db(), uji::kPiutang, piutang, {f.sisa, 0, f.sisa});
        const bool lewatBank = k.cara == CaraBayar::Bank;
        uji::harapGeser(d.db(), uji::kKas, kas, {lewatBank ? 0 : k.bayar, 0, lewatBank ? 0 : k.bayar});
        uji::harapGeser(d.db(), uji::kBank, bank, {lewatBank ? k.bayar : 0, 0, lewatBank ? k.bayar : 0});
        EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE nomor = ? AND perkiraan IN (?, ?)"),
                        {t.nomorJurnal, uji::kKas, uji::kBank})
                      .toInt(),
                  k.bayar == 0 ? 0 : 1);
        QSqlQuery h = baris(QStringLiteral("SELECT * FROM hpenjualan WHERE nomor = ?"), {t.nomor});
        EXPECT_EQ(h.value("cara_bayar").toString(), k.caraBayar);
        EXPECT_EQ(h.value("tipe").toString(), QLatin1String(k.jenis == Jenis::Penyesuaian ? "p" : "jl"));
        EXPECT_EQ(h.value("no_ref").toString(), k.noRef);
        EXPECT_DOUBLE_EQ(h.value("piutang").toDouble(), f.sisa);
    }
    EXPECT_EQ(penghitung(nomor::Penghitung::ST), 4);  // "SA" draws on the ST counter too
    EXPECT_EQ(hitung(QStringLiteral("hkasbank")) + hitung(QStringLiteral("hbank")), 0);
    uji::harapHitungUlangTetap(d.db());
}

// Lines: revenue, cost and inventory merged per account in the order the accounts first appear,
// the same item twice, and a big-unit line counted in small units for stock and cost.
TEST_F(Penjualan, BarisDigabungPerAkunDanSatuanBesar)
{
    const penjualan::Tersimpan t = simpan(denganBaris({{"A1", "Gula", 2, "DUS", 120000, 240000, "", 120000},
                                                       {"T1", "Teh", 3, "PCS", 2000, 6000, "", 2000},
                                                       {"B1", "Kopi", 4, "PCS", 7000, 28000, "", 7000},
                                                       {"A1", "Gula", 5, "PCS", 11000, 55000, "", 11000}}));
    const double hppA = (24 + 5) * 60000.0;
    const double hppB = 4 * 5000.0;
    const double hppT = 3 * 1000.0;
    EXPECT_EQ(jurnal(t.nomorJurnal), (QStringList{"01.111 329000.0 0.0", "04.111 0.0 323000.0", "04.113 0.0 6000.0"}));
    EXPECT_EQ(jurnal(t.nomorJurnalHpp),
              (QStringList{QStringLiteral("05.111 %1 0.0").arg(hppA + hppB, 0, 'f', 1),
                           QStringLiteral("05.112 %1 0.0").arg(hppT, 0, 'f', 1),
                           QStringLiteral("01.131 0.0 %1").arg(hppA + hppB + hppT, 0, 'f', 1)}));
    EXPECT_DOUBLE_EQ(t.hpp, hppA + hppB + hppT);
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT hpp FROM hpenjualan")).toDouble(), t.hpp);
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT jumlah FROM hjurnal WHERE kode = 'hpp'")).toDouble(), t.hpp);

    // The big-unit line keeps its unit and price; the stock moves 24 small units at 10,000.00.
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT ID || ' ' || kode || ' ' || jumlah || ' ' || satuan || satuan2 "
                                                "|| satuan3 || ' ' || harga FROM dpenjualan ORDER BY ID")),
              (QStringList{"1 A1 2.0 DUSDUSDUS 120000.0", "2 T1 3.0 PCSPCSPCS 2000.0", "3 B1 4.0 PCSPCSPCS 7000.0",
                           "4 A1 5.0 PCSPCSPCS 11000.0"}));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT inv_code || ' ' || satuan || ' ' || keluar || ' ' || harga || "
                                                "' ' || sisa FROM keluar_masuk2 ORDER BY id")),
              (QStringList{"A1 DUS 24.0 10000.0 81.0", "T1 PCS 3.0 2000.0 17.0", "B1 PCS 4.0 7000.0 46.0",
                           "A1 PCS 5.0 11000.0 76.0"}));
    EXPECT_EQ(teks(QStringLiteral("jumlah_akhir, jumlah_etalase, keluar"), QStringLiteral("barang WHERE kode = 'A1'")),
              QStringList{"71.0|5.0|32.0"});
    uji::harapHitungUlangTetap(d.db());
}

// Each line keeps its share of the invoice's VAT (by its total, the last line the rest) and the
// cost it took out of stock, so that reports summing lines agree with the invoice.
TEST_F(Penjualan, BarisMenyimpanPpnDanBiayaPokoknya)
{
    penjualan::Faktur f = denganBaris({{"A1", "Gula", 2, "DUS", 120000, 240000, "", 120000},
                                       {"B1", "Kopi", 4, "PCS", 7000, 28000, "", 7000},
                                       {"A1", "Gula", 5, "PCS", 11000, 55000, "", 11000}});
    f.ppn = 35530.01;
    f.totals = f.bayar = f.total + f.ppn;
    const penjualan::Tersimpan t = simpan(f);
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT kode, printf('%.2f', ppn), printf('%.2f', hpp), ppn_terpisah "
                                                "FROM dpenjualan ORDER BY ID")),
              (QStringList{"A1|26400.01|1440000.00|y", "B1|3080.00|20000.00|y", "A1|6050.00|300000.00|y"}));
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT SUM(hpp) FROM dpenjualan")).toDouble(), t.hpp);
    EXPECT_NEAR(nilai(QStringLiteral("SELECT SUM(ppn) FROM dpenjualan")).toDouble(), f.ppn, 1e-6);
}

// Invoice lines of an older file take their invoice's VAT and cost once it is opened: each line
// its share by total, the last line the rest. The cashier import's lines, which carry their own,
// stay as they are.
TEST(SkemaPenjualan, BarisLamaMengambilPpnDanBiayaPokokFaktur)
{
    uji::DatabaseUji d;
    d.jalankan(QStringLiteral(
        "INSERT INTO hpenjualan (nomor, total, ppn, hpp) VALUES ('ST1', 300, 33, 200), ('KS1', 110, 10, 70);"
        "INSERT INTO dpenjualan (nomor, kode, total, ppn, hpp, ppn_terpisah) VALUES"
        " ('ST1', 'A', 100, 0, 0, 'n'), ('ST1', 'B', 100, 0, 0, 'n'), ('ST1', 'C', 100, 0, 0, 'n'),"
        " ('KS1', 'A', 110, 10, 70, 'n');"
        "DELETE FROM migrasi_terpasang WHERE nama = '20261217-ppn-hpp-baris-jual.sql'"));
    skema::terapkan(d.db());
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT nomor, kode, printf('%.2f', ppn), printf('%.2f', hpp), "
                                                "ppn_terpisah FROM dpenjualan ORDER BY rowid")),
              (QStringList{"ST1|A|11.00|66.67|y", "ST1|B|11.00|66.67|y", "ST1|C|11.00|66.66|y",
                           "KS1|A|10.00|70.00|n"}));
}

// An average cost with more decimals than money: each invoice's cost is booked to the cent, as
// the change of the item's stock value (50 at 3,333.33… is 166,666.67, 49 of them 163,333.33, 48
// of them 160,000.00), so two invoices leave the running totals where a recompute from the
// journal puts them and the inventory account at the stock value.
TEST_F(Penjualan, BiayaPokokDibukukanKeSen)
{
    d.jalankan(QStringLiteral("UPDATE barang SET hpp = 10000.0 / 3 WHERE kode = 'B1'"));
    penjualan::Faktur f = denganBaris({{"B1", "Kopi", 1, "PCS", 5000, 5000, "", 5000}});
    const penjualan::Tersimpan pertama = simpan(f);
    f.nomor = pertama.nomor;
    const penjualan::Tersimpan kedua = simpan(f);
    for (const auto& [t, c] : {std::pair{pertama, QStringLiteral("3333.34")}, std::pair{kedua, QStringLiteral("3333.33")}}) {
        EXPECT_EQ(jurnal(t.nomorJurnalHpp), (QStringList{"05.111 " + c + " 0.0", "01.131 0.0 " + c}));
        EXPECT_DOUBLE_EQ(t.hpp, c.toDouble());
    }
    uji::harapHitungUlangTetap(d.db());
}

// Paid by giro: the giro's value on 'bg' and the shortfall on the dialog's account, checked again
// against the amount paid at the save; its register row; exact values.
TEST_F(Penjualan, BayarDenganGiro)
{
    penjualan::Faktur f = denganBaris({{"A1", "Gula", 10, "PCS", 100000, 1000000, "", 100000}});
    f.caraBayar = CaraBayar::BG;
    f.giro = giroDiterima(800000, 1000000);
    const penjualan::Tersimpan t = simpan(f);
    EXPECT_EQ(jurnal(t.nomorJurnal),
              (QStringList{"01.122 800000.0 0.0", "01.111 200000.0 0.0", "04.111 0.0 1000000.0"}));
    EXPECT_EQ(t.nomorGiro, QStringLiteral("GM0224010001"));
    EXPECT_EQ(penghitung(nomor::Penghitung::GM), 1);
    EXPECT_EQ(teks(QStringLiteral("nomor, no_bg, Bank, nama_bank, kode_pelanggan, pelanggan, kode_pemasok, pemasok, "
                                  "tgl_terima, tgl_cair, jumlah, no_ref, Status"),
                   QStringLiteral("bg")),
              QStringList{"GM0224010001|BG-77|BCA|Bank BCA|C01|Toko Abadi|||2024-02-01|2024-03-15|800000.0|" + t.nomor +
                          "|mb"});
    EXPECT_EQ(nilai(QStringLiteral("SELECT cara_bayar FROM hpenjualan")).toString(), QStringLiteral("BG"));

    // Raised after "OK": the shortfall is what is paid now less the giro.
    f.bayar = f.totals = f.total = 1300000;
    f.baris[0].total = 1300000;
    const penjualan::Tersimpan naik = simpan(f);
    EXPECT_EQ(jurnal(naik.nomorJurnal),
              (QStringList{"01.122 800000.0 0.0", "01.111 500000.0 0.0", "04.111 0.0 1300000.0"}));

    // A large value is stored and posted as given.
    f.bayar = f.totals = f.total = f.baris[0].total = 123456789;
    f.giro = giroDiterima(123456789, 123456789);
    const penjualan::Tersimpan besar = simpan(f);
    EXPECT_EQ(jurnal(besar.nomorJurnal), (QStringList{"01.122 123456789.0 0.0", "04.111 0.0 123456789.0"}));
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT jumlah FROM bg WHERE nomor = ?"), {besar.nomorGiro}).toDouble(),
                     123456789);
    uji::harapHitungUlangTetap(d.db());
}

// Refusals before the lock: the message, and nothing written, no number used.
TEST_F(Penjualan, DitolakSebelumKunciTanpaMenulis)
{
    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("jatuhtempo"), QStringLiteral("y"));
    d.jalankan(
        QStringLiteral("INSERT INTO piutang (nomor, kode_pelanggan, jatuh_tempo, debet, sisa, status) "
                       "VALUES ('RN0124019999', 'C01', '2024-02-01', 500, 500, 'b')"));
    const auto ubah = [](auto f) {
        penjualan::Faktur p = tunai();
        f(p);
        return p;
    };
    const auto bg = [](penjualan::Faktur& p) { p.caraBayar = CaraBayar::BG; };
    const struct {
        const char* nama;
        penjualan::Faktur f;
        QString pesan;
    } kasus[] = {
        {"kode pelanggan", ubah([](auto& p) { p.kodePelanggan = " "; }), dokumen::pesanBelumLengkap()},
        {"nama pelanggan", ubah([](auto& p) { p.namaPelanggan.clear(); }), dokumen::pesanBelumLengkap()},
        {"keterangan", ubah([](auto& p) { p.keterangan.clear(); }), dokumen::pesanBelumLengkap()},
        {"referensi", ubah([](auto& p) { p.referensi.clear(); }), dokumen::pesanBelumLengkap()},
        {"total nol", ubah([](auto& p) { p.total = 0; }), dokumen::pesanBelumLengkap()},
        {"cara bayar", ubah([](auto& p) { p.caraBayar = CaraBayar::BelumDipilih; }), dokumen::pesanPilihCaraBayar()},
        {"bank tanpa bank", ubah([](auto& p) { p.caraBayar = CaraBayar::Bank; }), dokumen::pesanPilihCaraBayar()},
        {"uang muka", ubah([](auto& p) { p.uangMukaOrder = 100; }), penjualan::pesanUangMukaTanpaOrder()},
        {"satuan asing", ubah([](auto& p) { p.baris[0].satuan = "KG"; }),
         "Satuan \"KG\" bukan satuan barang A1 - Gula (PCS atau DUS) !"},
        {"harga minus", ubah([](auto& p) { p.baris[0].harga = -8000, p.baris[0].total = p.total = -80000; }),
         "Harga barang A1 - Gula tidak boleh kurang dari 0 !"},
        {"jatuh tempo", ubah([](auto& p) { p.bayar = 160000, p.sisa = 1000000; }), penjualan::pesanJatuhTempo()},
        {"keterangan panjang", ubah([](auto& p) { p.keterangan = QString(10000, QLatin1Char('k')); }),
         panjang::pesanTerlaluPanjang(panjang::lain)},
        {"referensi panjang", ubah([](auto& p) { p.referensi = QString(31, QLatin1Char('r')); }),
         panjang::pesanTerlaluPanjang(panjang::pendek)},
        {"sales panjang", ubah([](auto& p) { p.sales = QString(51, QLatin1Char('s')); }),
         panjang::pesanTerlaluPanjang(panjang::nama)},
        {"giro batal", ubah(bg), giro::pesanDataKurang()},
        {"giro melebihi", ubah([&](auto& p) { bg(p), p.giro = giroDiterima(1200000, 1200000); }),
         giro::pesanMelebihi()},
        {"giro tanpa akun sisa",
         ubah([&](auto& p) { bg(p), p.giro = giroDiterima(800000, 1160000), p.giro->akunSisa.clear(); }),
         giro::pesanPerkiraanKosong()},
        // The header is stored as given: each of its figures must be what the lines make.
        {"total bukan baris", ubah([](auto& p) { p.total = 990000, p.totals = p.bayar = 1150000; }),
         "Total barang 990,000.00 tidak sama dengan jumlah baris-barisnya 1,000,000.00, hitung ulang transaksi Anda !"},
        {"total seluruhnya", ubah([](auto& p) { p.totals = p.bayar = 1150000; }),
         "Total seluruhnya 1,150,000.00 tidak sama dengan total barang + biaya kirim + PPN 1,160,000.00, hitung "
         "ulang transaksi Anda !"},
        {"sisa", ubah([](auto& p) { p.bayar = 1000000; }),
         "Sisa 0.00 tidak sama dengan total seluruhnya - uang muka - bayar 160,000.00, hitung ulang transaksi Anda !"},
    };
    const QString awal = keadaan();
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        try {
            simpan(k.f);
            ADD_FAILURE() << "saved";
        }
        catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), k.pesan);
        }
        EXPECT_EQ(keadaan(), awal);
    }
    // A customer with overdue receivables may still buy when nothing is left on credit.
    EXPECT_NO_THROW(simpan(tunai()));
}

// A failure after the lock leaves nothing at all: counters, lock, rows and totals as they were.
TEST_F(Penjualan, StokDiperiksaLagiDiBawahKunciBilaDiatur)
{
    // The warehouse holds 100 PCS of A1; 5 DUS (60) and 50 PCS on two lines take 110 together.
    d.jalankan(QStringLiteral("DELETE FROM jumlahakhir; INSERT INTO jumlahakhir (Status) VALUES ('n')"));
    const penjualan::Faktur lebih = denganBaris(
        {{"A1", "Gula", 5, "DUS", 1200000, 6000000, QString(), 1200000}, {"A1", "Gula", 50, "PCS", 100000, 5000000}});
    uji::harusDitolak(d.db(), [&] { simpan(lebih); },
                      {QStringLiteral("Jumlah stok Gula di gudang tidak mencukupi, tinggal 100 PCS !")});
    // Exactly what is there goes through, and leaves nothing.
    simpan(denganBaris(
        {{"A1", "Gula", 4, "DUS", 1200000, 4800000, QString(), 1200000}, {"A1", "Gula", 52, "PCS", 100000, 5200000}}));
    EXPECT_EQ(nilai(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'A1'")).toDouble(), 0);
    // Without the setting the save does not look.
    d.jalankan(QStringLiteral("UPDATE jumlahakhir SET Status = 'y'"));
    penjualan::Faktur lagi = denganBaris({{"A1", "Gula", 1, "PCS", 100000, 100000}});
    lagi.nomor = QStringLiteral("ST0224010002");
    EXPECT_NO_THROW(simpan(lagi));
}

TEST_F(Penjualan, GagalTidakMeninggalkanApaPun)
{
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n'"));
    const QString terkunci = keadaan();
    EXPECT_THROW(simpan(tunai()), KunciTerpakai);
    EXPECT_EQ(keadaan(), terkunci);
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'y'"));

    penjualan::Faktur f = tunai();
    f.bayar = 0;
    f.sisa = f.totals;
    f.caraBayar = CaraBayar::BG;  // a receivable and a giro are written before the revenue fails
    f.bayar = 800000;
    f.sisa = f.totals - f.bayar;
    f.giro = giroDiterima(800000, 800000);
    d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_pendapatan = '04.999' WHERE kode = 'A1'"));
    const QString awal = keadaan();
    try {
        simpan(f);
        ADD_FAILURE() << "saved";
    }
    catch (const penjualan::GagalSimpan& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral("Nomor perkiraan \"04.999\" tidak ada di daftar perkiraan !"));
    }
    EXPECT_EQ(keadaan(), awal);

    // An invoice of an order that does not exist: refused, nothing kept.
    d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_pendapatan = '04.111'"));
    penjualan::Faktur order = tunai();
    order.jenis = Jenis::DariOrder;
    order.nomorOrder = QStringLiteral("SO0224010001");
    EXPECT_THROW(simpan(order), GalatData);
    EXPECT_EQ(keadaan(), awal);
}

// An invoice counter that went round within the month would give the number of an invoice already
// stored: the save is refused as it stands, naming the kind and the user, and writes nothing.
TEST_F(Penjualan, PenghitungBerputarDitolakTanpaMenulis)
{
    EXPECT_EQ(simpan(tunai()).nomor, QStringLiteral("ST0224010001"));
    d.jalankan(QStringLiteral("UPDATE hitung SET ST = 9999"));
    uji::harusDitolak(d.db(), [&] { simpan(tunai()); },
                      {QStringLiteral("Nomor ST bulan 02/2024 untuk User ID 01 sudah habis"),
                       QStringLiteral("ST0224010001 sudah dipakai")});
    EXPECT_EQ(hitung(QStringLiteral("hpenjualan")), 1);
}

// The payment records the return save uses: refunds in cash or through a bank, and a giro given.
class Refund : public Penjualan {
protected:
    const penjualan::DokumenJual retur{QStringLiteral("SR0224010001"), QDate(2024, 2, 3), QStringLiteral("C01"),
                                       QStringLiteral("Toko Abadi"), QStringLiteral("Retur gula")};

    // Writes the refund's records and a journal of the giro's lines against the return account.
    penjualan::GiroTercatat beriGiro(const giro::BayarGiro& g, double jumlah)
    {
        Simpanan s(d.db(), kUser);
        const penjualan::GiroTercatat hasil = penjualan::bayarbg3(s, g, jumlah, retur);
        ledger::Jurnal j;
        j.tanggal = retur.tanggal;
        j.kode = QStringLiteral("pj");
        j.baris = hasil.baris;
        j.baris.prepend({QStringLiteral("04.112"), QStringLiteral("Retur Penjualan"), jumlah, 0});
        ledger::tulisJurnal(s, j);
        s.selesai();
        return hasil;
    }
};

TEST_F(Refund, KasDanBankMembawaJumlahRefund)
{
    {
        Simpanan s(d.db(), kUser);
        EXPECT_EQ(penjualan::tulis_kas_keluar(s, retur, 400), QStringLiteral("KK0224010001"));
        const bank::Databank bca{QStringLiteral("BCA"), QStringLiteral("Bank BCA"), QStringLiteral("123"), uji::kBank,
                                 QStringLiteral("Bank BCA")};
        EXPECT_EQ(penjualan::tulis_bank_keluar(s, retur, bca, 250), QStringLiteral("BK0224010001"));
        s.selesai();
    }
    EXPECT_EQ(teks(QStringLiteral("nomor, tanggal, no_ref, keterangan, debet, kredit, tipe, perkiraan"),
                   QStringLiteral("hkasbank")),
              QStringList{"KK0224010001|2024-02-03|SR0224010001|Retur gula|0.0|400.0|o|01.111"});
    EXPECT_EQ(teks(QStringLiteral("nomor, kredit, tipe, perkiraan, kode_bank, nama_bank"), QStringLiteral("hbank")),
              QStringList{"BK0224010001|250.0|o|01.112|BCA|Bank BCA"});
    EXPECT_EQ(
        uji::kolom(d.db(), QStringLiteral("SELECT nomor || ' ' || perkiraan || ' ' || deskripsi || ' ' || debet "
                                          "|| ' ' || kredit FROM dkasbank ORDER BY rowid")),
        (QStringList{"KK0224010001 01.121 Piutang Dagang 400.0 0.0", "BK0224010001 01.121 Piutang Dagang 250.0 0.0"}));
}

TEST_F(Refund, GiroDiteruskanAtauGiroSendiri)
{
    // Passed on: only 'mb' → 'mp', no number, 'bg' credited.
    d.jalankan(
        QStringLiteral("INSERT INTO bg (nomor, no_bg, Bank, jumlah, kode_pelanggan, Status) "
                       "VALUES ('GM0124010005', 'X-1', 'BNI', 1000, 'C09', 'mb')"));
    giro::BayarGiro terus = giroDiterima(1000, 1000);
    terus.nomorDiteruskan = QStringLiteral("GM0124010005");
    const int gm = penghitung(nomor::Penghitung::GM);
    EXPECT_EQ(beriGiro(terus, 1000).nomor, QStringLiteral("GM0124010005"));
    EXPECT_EQ(penghitung(nomor::Penghitung::GM), gm);
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT nomor || ' ' || Status || ' ' || kode_pelanggan FROM bg")),
              QStringList{"GM0124010005 mp C09"});
    uji::harapTotal(d.db(), uji::kGiroMasuk, {0, 1000, -1000});

    // No longer 'mb' (passed on already): refused, nothing written.
    const QString sebelum = keadaan();
    EXPECT_THROW(beriGiro(terus, 1000), GalatData);
    EXPECT_EQ(keadaan(), sebelum);

    // A new giro of the company's bank: "GK", 'kb', the customer in both pairs, 'hg' credited.
    giro::BayarGiro baru = giroDiterima(600, 1000);
    baru.perkiraan = uji::kBank;
    baru.deskripsi = QStringLiteral("Bank BCA");
    const penjualan::GiroTercatat g = beriGiro(baru, 1000);
    EXPECT_EQ(g.nomor, QStringLiteral("GK0224010001"));
    EXPECT_EQ(penghitung(nomor::Penghitung::GM), gm + 1);
    EXPECT_EQ(
        teks(QStringLiteral(
                 "kode_pelanggan, pelanggan, kode_pemasok, pemasok, tgl_terima, jumlah, perkiraan, no_ref, Status"),
             QStringLiteral("bg WHERE nomor = ?"), {g.nomor}),
        QStringList{"C01|Toko Abadi|C01|Toko Abadi|2024-02-03|600.0|01.112|SR0224010001|kb"});
    uji::harapTotal(d.db(), uji::kGiroKeluar, {0, 600, 600});
    uji::harapTotal(d.db(), uji::kKas, {0, 400, -400});  // the shortfall on the giro's rest account
    uji::harapHitungUlangTetap(d.db());
}

// A company file from before the invoice columns existed opens with them added.
TEST(SkemaPenjualan, FileLamaMendapatKolomBaru)
{
    uji::DatabaseUji d;
    d.jalankan(
        QStringLiteral("DROP TABLE hpenjualan; DROP TABLE dpenjualan;"
                       "CREATE TABLE hpenjualan (nomor TEXT, tanggal TEXT, kode_pelanggan TEXT, sales TEXT);"
                       "CREATE TABLE dpenjualan (nomor TEXT, kode TEXT, jumlah REAL, satuan TEXT, satuan3 TEXT, "
                       "harga REAL, total REAL);"
                       "INSERT INTO hpenjualan VALUES ('ST0124010001', '2024-01-05', 'C01', 'Budi');"
                       "INSERT INTO barang (kode, nama, nunit, bunit, konversi) VALUES ('A1', 'Gula', 'PCS', 'DUS', 12);"
                       // 2 DUS whose price an earlier small-unit return divided by the box size.
                       "INSERT INTO dpenjualan VALUES ('ST0124010001', 'A1', 2, 'DUS', 'PCS', 15500, 372000);"
                       "DROP TABLE migrasi_terpasang; PRAGMA user_version = 0"));
    skema::terapkan(d.db());
    // The line takes the item's box size once and gets back the price it was sold at.
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT CAST(konversi AS INTEGER), CAST(harga AS INTEGER), "
                                                "CAST(harga_bersih AS INTEGER) FROM dpenjualan")),
              QStringList{"12|186000|186000"});
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT nomor, ID, totals, piutang, hpp FROM hpenjualan")),
              QStringList{"ST0124010001|1|0|0|0"});
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT name FROM pragma_table_info('dpenjualan')")),
              (QStringList{"nomor", "kode", "jumlah", "satuan", "satuan3", "harga", "total", "ID", "nama", "satuan2",
                           "Disc", "hargaasli", "jml_kembali", "sisa", "ppn", "konsinyasi", "hpp", "konversi",
                           "harga_bersih", "nilai_kembali", "kd_pemasok", "ppn_terpisah", "bkp"}));
}

// Rows stored without their number (sales the cashier import wrote, rows of files from before
// the column) take the next numbers in the order they were written once the file is opened, so
// that a return's pick follows each line; numbered rows keep theirs. An imported line with no box
// size takes its item's.
TEST(SkemaPenjualan, BarisTanpaNomorMendapatNomorBerikut)
{
    uji::DatabaseUji d;
    const struct {
        const char* tabel;
        const char* kunci;
    } tabel[] = {{"hpenjualan", "nomor"}, {"dpenjualan", "nomor"}, {"drjual", "nomor"}, {"dorjual", "no_so"}};
    for (const auto& t : tabel)
        d.jalankan(QStringLiteral("INSERT INTO %1 (%2, ID) VALUES ('A', 5), ('B', NULL), ('C', 2), ('D', 0), ('E', NULL)")
                       .arg(QLatin1String(t.tabel), QLatin1String(t.kunci)));
    d.jalankan(QStringLiteral("INSERT INTO barang (kode, nama, nunit, bunit, konversi) VALUES ('A1', 'Gula', 'PCS', 'DUS', 12);"
                              "UPDATE dpenjualan SET kode = 'A1', konversi = CASE WHEN nomor = 'A' THEN 10 ELSE 0 END"));
    d.jalankan(QStringLiteral("DELETE FROM migrasi_terpasang WHERE nama = '20261216-nomor-baris-jual.sql'"));
    skema::terapkan(d.db());
    for (const auto& t : tabel)
        EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT %1 || ID FROM %2 ORDER BY rowid")
                                         .arg(QLatin1String(t.kunci), QLatin1String(t.tabel))),
                  (QStringList{"A5", "B6", "C2", "D7", "E8"}))
            << t.tabel;
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT CAST(konversi AS INTEGER) FROM dpenjualan ORDER BY rowid")),
              (QStringList{"10", "12", "12", "12", "12"}));
}

// Invoicing a sales order: the chain's down payments used as one advance, the order's lines
// delivered, only the excess over every down payment left as a receivable.
class FakturOrder : public Penjualan {
protected:
    // An order of `jumlah` A1 in `satuan` at `harga`, with down payment `dp` in cash; its number.
    QString order(double dp, double jumlah = 3, const QString& satuan = QStringLiteral("PCS"), double harga = 100,
                  const QString& nomor = QStringLiteral("SO0224010001"))
    {
        const order_jual::Order o = uji::contohOrder(nomor, QDate(2024, 1, 20), QDate(2024, 2, 1),
                                                     {{"A1", "Gula", jumlah, satuan, harga, jumlah * harga}}, dp);
        return order_jual::simpan(d.db(), kUser, o).nomor;
    }
    // An unpaid-or-paid invoice of the order: its lines as given, T their sum, J paid in cash.
    static penjualan::Faktur faktur(const QString& noSo, const QVector<BarisFaktur>& baris, double bayar,
                                    double uangMuka = 0)
    {
        penjualan::Faktur f = denganBaris(baris);
        f.jenis = Jenis::DariOrder;
        f.nomorOrder = noSo;
        f.bayar = bayar;
        f.uangMukaOrder = uangMuka;
        f.sisa = dokumen::sisaSetelahUangMuka(f.totals, bayar, uangMuka);
        return f;
    }
    QStringList barisUmj(const QString& nomor) const
    {
        QStringList hasil;
        for (const QString& b : jurnal(nomor))
            if (b.startsWith(QStringLiteral("02.113")))
                hasil << b;
        return hasil;
    }
};

TEST_F(FakturOrder, EnamKasusUangMuka)
{
    struct Kasus {
        double dp, t, j;
        QStringList umj;
        const char* muka;  // the advance row's debet|sisa after, "" for none
        double piutang;
        double kredit;  // the down payment left unused, now the customer's credit
        int gl;
    } kasus[] = {
        {100, 300, 0, {"02.113 300.0 0.0"}, "300.0|200.0", 200, 0, 3},
        {100, 300, 200, {"02.113 100.0 0.0"}, "100.0|0.0", 0, 0, 2},
        {100, 80, 0, {"02.113 80.0 0.0"}, "80.0|-20.0", 0, 20, 3},
        {100, 300, 350, {"02.113 0.0 50.0"}, "-50.0|-150.0", 0, 150, 3},
        {0, 300, 0, {"02.113 300.0 0.0"}, "300.0|300.0", 300, 0, 3},
        {0, 300, 300, {}, "", 0, 0, 2},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(QStringLiteral("DP %1 T %2 J %3").arg(k.dp).arg(k.t).arg(k.j).toStdString());
        d.jalankan(QStringLiteral("DELETE FROM jpiutang; DELETE FROM horjual; DELETE FROM dorjual; DELETE FROM piutang"));
        const QString noSo = order(k.dp);
        const int gl = penghitung(nomor::Penghitung::GL);
        const uji::Total umj = uji::total(d.db(), QStringLiteral("02.113"));
        const double harga = k.t / 3;
        const penjualan::Tersimpan t = simpan(faktur(noSo, {{"A1", "Gula", 3, "PCS", harga, k.t, "", harga}}, k.j, k.dp));
        EXPECT_EQ(barisUmj(t.nomorJurnal), k.umj);
        if (k.j > 0)
            EXPECT_TRUE(jurnal(t.nomorJurnal).contains(QStringLiteral("01.111 %1.0 0.0").arg(k.j)));
        EXPECT_EQ(teks(QStringLiteral("debet, sisa"), QStringLiteral("jpiutang WHERE no_ref = ?"), {noSo}).join(';'),
                  QString::fromLatin1(k.muka));
        if (k.piutang > 0) {
            EXPECT_EQ(teks(QStringLiteral("no_ref, debet, sisa, Status"), QStringLiteral("piutang")),
                      QStringList{QStringLiteral("%1|%2.0|%2.0|b").arg(t.nomor).arg(k.piutang)});
            EXPECT_EQ(teks(QStringLiteral("no_ref, keterangan, debet"), QStringLiteral("dtrpiutang WHERE nomor = ?"),
                           {t.nomorPiutang}),
                      QStringList{QStringLiteral("%1|%2|%3.0").arg(noSo, t.nomor).arg(k.piutang)});
            EXPECT_EQ(jurnal(t.nomorJurnalOrder), (QStringList{QStringLiteral("01.121 %1.0 0.0").arg(k.piutang),
                                                                QStringLiteral("02.113 0.0 %1.0").arg(k.piutang)}));
            EXPECT_EQ(teks(QStringLiteral("no_ref, kode, jumlah"), QStringLiteral("hjurnal WHERE nomor = ?"),
                           {t.nomorJurnalOrder}),
                      QStringList{QStringLiteral("%1||%2.0").arg(noSo).arg(k.piutang)});
        } else if (k.kredit > 0) {
            // The order is delivered: what it still held is the customer's, a negative item.
            EXPECT_EQ(teks(QStringLiteral("no_ref, debet, sisa, Status"), QStringLiteral("piutang")),
                      QStringList{QStringLiteral("%1|-%2.0|-%2.0|b").arg(t.nomor).arg(k.kredit)});
            EXPECT_EQ(jurnal(t.nomorJurnalOrder), (QStringList{QStringLiteral("02.113 %1.0 0.0").arg(k.kredit),
                                                                QStringLiteral("01.121 0.0 %1.0").arg(k.kredit)}));
            EXPECT_DOUBLE_EQ(order_jual::sisaUangMuka(d.db(), noSo), 0);
        } else {
            EXPECT_TRUE(t.nomorPiutang.isEmpty());
            EXPECT_EQ(hitung(QStringLiteral("piutang")), 0);
        }
        EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT uang_muka FROM horjual WHERE no_so = ?"), {noSo}).toDouble(), 0);
        EXPECT_EQ(penghitung(nomor::Penghitung::GL) - gl, k.gl);
        // 'umj' is a HUTANG account: what the invoice uses of the advance lowers it, and so does
        // what moves to the customer's credit.
        const double dipakai = std::min(k.dp, k.t - k.j);
        uji::harapGeser(d.db(), QStringLiteral("02.113"), umj,
                        {std::max(0.0, k.t - k.j) + k.kredit, std::max(0.0, k.j - k.t) + k.piutang,
                         -(dipakai + k.kredit)});
    }
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(FakturOrder, SatuanBesarDikirimKecil)
{
    barang::Barang apel;
    apel.kode = QStringLiteral("A1");
    apel.nunit = QStringLiteral("PCS");
    apel.bunit = QStringLiteral("DUS");
    apel.konversi = 12;
    // grid unit, ordered unit, delivered unit, delivered before, quantity → delivered, rest, units, price
    struct Kasus {
        const char *grid, *s1, *s2;
        double kirim, q;
        double kirimSesudah, sisa;
        const char *s2Sesudah, *s3Sesudah;
        double harga;
    } kasus[] = {
        {"PCS", "PCS", "PCS", 5, 3, 8, 16, "PCS", "PCS", 120000},
        {"PCS", "DUS", "PCS", 6, 3, 9, 15, "PCS", "PCS", 120000},
        {"PCS", "DUS", "DUS", 1, 3, 15, 9, "PCS", "PCS", 10000},
        {"PCS", "DUS", "DUS", 0, 6, 6, 18, "PCS", "PCS", 10000},
        {"DUS", "DUS", "DUS", 1, 1, 2, 0, "DUS", "DUS", 120000},
        {"DUS", "DUS", "PCS", 6, 1, 18, 6, "PCS", "DUS", 120000},
        {"DUS", "DUS", "DUS", 0, 1, 1, 1, "DUS", "DUS", 120000},
        {"DUS", "PCS", "PCS", 0, 1, 12, 12, "PCS", "PCS", 120000},
        {"BOX", "DUS", "DUS", 0, 1, 0, 2, "DUS", "DUS", 120000},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(std::string(k.grid) + " " + k.s1 + " " + k.s2);
        const double order = QString::fromLatin1(k.s1) == QLatin1String("PCS") ? 24 : 2;
        order_jual::BarisKirim b{order, k.kirim, 0, k.s1, k.s2, k.s2, 120000};
        order_jual::kirim(b, apel, QString::fromLatin1(k.grid), k.q);
        if (QString::fromLatin1(k.grid) == QLatin1String("BOX")) {
            EXPECT_DOUBLE_EQ(b.jumlahKirim, 0);
            continue;
        }
        EXPECT_DOUBLE_EQ(b.jumlahKirim, k.kirimSesudah);
        EXPECT_DOUBLE_EQ(b.sisa, k.sisa);
        EXPECT_EQ(b.satuan2, QString::fromLatin1(k.s2Sesudah));
        EXPECT_DOUBLE_EQ(b.harga, k.harga);
    }

    // Through the save: 2 DUS at 120,000.00, 6 PCS, then 1 DUS.
    const QString noSo = order(0, 2, QStringLiteral("DUS"), 120000);
    simpan(faktur(noSo, {{"A1", "Gula", 6, "PCS", 10000, 60000, "", 10000}}, 60000));
    EXPECT_EQ(teks(QStringLiteral("jumlah_kirim, satuan2, sisa, satuan3, harga"), QStringLiteral("dorjual")),
              QStringList{"6.0|PCS|18.0|PCS|10000.0"});
    penjualan::Faktur lagi = faktur(noSo, {{"A1", "Gula", 1, "DUS", 120000, 120000, "", 120000}}, 120000);
    lagi.nomor = QStringLiteral("ST0224010002");
    simpan(lagi);
    EXPECT_EQ(teks(QStringLiteral("jumlah_kirim, sisa"), QStringLiteral("dorjual")), QStringList{"18.0|6.0"});
    EXPECT_EQ(teks(QStringLiteral("status, sisa"), QStringLiteral("horjual")), QStringList{"b|6.0"});
}

// Kopi taken out of the grid: Gula delivered whole leaves the order open with Kopi's rest and the
// part of the down payment Gula did not use; the invoice of Kopi then closes it, using that part.
TEST_F(FakturOrder, OrderTerbukaSampaiSemuaBarisTerkirim)
{
    const order_jual::Order o =
        uji::contohOrder(QStringLiteral("SO0224010001"), QDate(2024, 1, 20), QDate(2024, 2, 1),
                         {{"A1", "Gula", 3, "PCS", 100, 300}, {"B1", "Kopi", 2, "PCS", 50, 100}}, 350);
    const QString noSo = order_jual::simpan(d.db(), kUser, o).nomor;
    simpan(faktur(noSo, {{"A1", "Gula", 3, "PCS", 100, 300, "", 100}}, 0, 350));
    EXPECT_EQ(teks(QStringLiteral("status, sisa, uang_muka"), QStringLiteral("horjual")), QStringList{"b|2.0|50.0"});
    EXPECT_DOUBLE_EQ(order_jual::sisaUangMuka(d.db(), noSo), 50);
    EXPECT_EQ(hitung(QStringLiteral("piutang")), 0);
    EXPECT_EQ(teks(QStringLiteral("tipe, no_so, no_ref"), QStringLiteral("hpenjualan")),
              QStringList{"do|" + noSo + "|"});
    const auto kepala = order_jual::bacaKepala(d.db(), noSo);
    ASSERT_TRUE(kepala);
    EXPECT_EQ(order_jual::bacaBarisBelumDikirim(d.db(), noSo).size(), 1);

    penjualan::Faktur kopi = faktur(noSo, {{"B1", "Kopi", 2, "PCS", 50, 100, "", 50}}, 50, 50);
    kopi.nomor = QStringLiteral("ST0224010002");
    simpan(kopi);
    EXPECT_EQ(teks(QStringLiteral("status, sisa, uang_muka"), QStringLiteral("horjual")), QStringList{"s|0.0|0.0"});
    EXPECT_DOUBLE_EQ(order_jual::sisaUangMuka(d.db(), noSo), 0);
    EXPECT_EQ(hitung(QStringLiteral("piutang")), 0);
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(FakturOrder, RantaiUangMukaSatuUangMuka)
{
    const uji::Total umj = uji::total(d.db(), QStringLiteral("02.113"));
    const QString pertama = order(500000, 20, QStringLiteral("PCS"), 100000);
    const order_jual::Order lagi =
        uji::contohUangMukaLagi(QStringLiteral("SO0224010002"), QDate(2024, 1, 25), pertama, 2000000, 300000);
    const QString terbuka = order_jual::simpanUangMuka(d.db(), kUser, lagi).nomor;
    const penjualan::Tersimpan t =
        simpan(faktur(terbuka, {{"A1", "Gula", 20, "PCS", 100000, 2000000, "", 100000}}, 0, 800000));
    EXPECT_EQ(teks(QStringLiteral("debet, sisa"), QStringLiteral("piutang")), QStringList{"1200000.0|1200000.0"});
    EXPECT_EQ(jurnal(t.nomorJurnalOrder), (QStringList{"01.121 1200000.0 0.0", "02.113 0.0 1200000.0"}));
    EXPECT_NEAR(uji::total(d.db(), QStringLiteral("02.113")).saldo1, umj.saldo1, 0.005);
    EXPECT_DOUBLE_EQ(order_jual::sisaUangMuka(d.db(), pertama), 0);
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(FakturOrder, DuaFakturSatuOrder)
{
    const QString noSo = order(100, 2, QStringLiteral("PCS"), 150);
    const penjualan::Tersimpan a = simpan(faktur(noSo, {{"A1", "Gula", 1, "PCS", 150, 150, "", 150}}, 0, 100));
    EXPECT_DOUBLE_EQ(order_jual::sisaUangMuka(d.db(), noSo), 0);
    penjualan::Faktur kedua = faktur(noSo, {{"A1", "Gula", 1, "PCS", 150, 150, "", 150}}, 0, 0);
    kedua.nomor = QStringLiteral("ST0224010002");
    const penjualan::Tersimpan b = simpan(kedua);
    EXPECT_EQ(teks(QStringLiteral("nomor, debet"), QStringLiteral("piutang ORDER BY rowid")),
              (QStringList{a.nomorPiutang + "|50.0", b.nomorPiutang + "|150.0"}));
    EXPECT_EQ(teks(QStringLiteral("status"), QStringLiteral("horjual")), QStringList{"s"});
    uji::harapHitungUlangTetap(d.db());
}

// Every rupiah on 'umj' belongs to an order that can still use it, and the customers' account
// equals their open items, the credits from closed orders among them.
static void harapUangMukaTercatat(const QSqlDatabase& db)
{
    double belumTerpakai = 0;
    for (const QString& rantai : uji::kolom(db, QStringLiteral("SELECT DISTINCT COALESCE(NULLIF(kd_order, ''), no_so) "
                                                               "FROM horjual")))
        belumTerpakai += order_jual::sisaUangMuka(db, rantai);
    EXPECT_NEAR(uji::total(db, QStringLiteral("02.113")).saldo1, belumTerpakai, 0.005);
    EXPECT_NEAR(uji::total(db, QStringLiteral("01.121")).saldo1,
                sql::satuNilai(db, QStringLiteral("SELECT TOTAL(sisa) FROM piutang"))->toDouble(), 0.005);
}

// An order whose rest the customer cancelled (open, part delivered) and one that expired with
// nothing delivered are closed: what they hold unused becomes the customer's credit, a negative
// item the receipts window offers, booked Dr 'umj' / Cr the customer; the order is delivered with
// nothing left on it and can then be deleted. A closed order has nothing more to close, and one
// the list showed in another state is refused, writing nothing.
TEST_F(FakturOrder, OrderDitutupUangMukaJadiKreditPelanggan)
{
    const order_jual::Order o =
        uji::contohOrder(QStringLiteral("SO0224010001"), QDate(2024, 1, 20), QDate(2024, 2, 1),
                         {{"A1", "Gula", 3, "PCS", 100, 300}, {"B1", "Kopi", 2, "PCS", 50, 100}}, 350);
    const QString batal = order_jual::simpan(d.db(), kUser, o).nomor;
    simpan(faktur(batal, {{"A1", "Gula", 3, "PCS", 100, 300, "", 100}}, 0, 350));
    const QString lewat = order(100, 3, QStringLiteral("PCS"), 100, QStringLiteral("SO0224010002"));
    sql::jalankan(d.db(), QStringLiteral("UPDATE horjual SET status = 'k' WHERE no_so = ?"), {lewat});
    harapUangMukaTercatat(d.db());
    EXPECT_EQ(uji::total(d.db(), QStringLiteral("02.113")).saldo1, 150);

    const struct {
        QString noSo;
        const char* status;
        double kredit;
    } kasus[] = {{batal, "b", 50}, {lewat, "k", 100}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.noSo.toStdString());
        // Shown on another tab than it is on: refused, nothing written.
        const QString semula = keadaan();
        EXPECT_THROW(order_jual::tutup(d.db(), kUser, k.noSo, QStringLiteral("s"), k.kredit, QDate(2024, 2, 3)),
                     dokumen::Ditolak);
        // Asked with the down payment as it was before a colleague's invoice used part of it:
        // refused, naming both amounts, nothing written.
        try {
            order_jual::tutup(d.db(), kUser, k.noSo, QString::fromLatin1(k.status), k.kredit + 300, QDate(2024, 2, 3));
            ADD_FAILURE() << "closed with another credit than asked";
        } catch (const dokumen::Ditolak& g) {
            EXPECT_TRUE(g.pesan().startsWith(
                QStringLiteral("Uang muka order %1 yang belum terpakai sekarang %2, bukan %3 seperti yang ditanyakan")
                    .arg(k.noSo, angka::standar(k.kredit), angka::standar(k.kredit + 300))))
                << g.pesan().toStdString();
        }
        EXPECT_EQ(keadaan(), semula);
        const order_jual::Ditutup t =
            order_jual::tutup(d.db(), kUser, k.noSo, QString::fromLatin1(k.status), k.kredit, QDate(2024, 2, 3));
        EXPECT_DOUBLE_EQ(t.kredit, k.kredit);
        EXPECT_EQ(teks(QStringLiteral("tanggal, no_ref, keterangan, debet, sisa, Status"),
                       QStringLiteral("piutang WHERE nomor = ?"), {t.nomorItem}),
                  QStringList{QStringLiteral("2024-02-03|%1|Sisa uang muka order %1|-%2.0|-%2.0|b")
                                  .arg(k.noSo)
                                  .arg(k.kredit)});
        EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM dtrpiutang WHERE nomor = ?"), {t.nomorItem}).toInt(), 0);
        EXPECT_EQ(jurnal(t.nomorJurnal), (QStringList{QStringLiteral("02.113 %1.0 0.0").arg(k.kredit),
                                                      QStringLiteral("01.121 0.0 %1.0").arg(k.kredit)}));
        EXPECT_EQ(teks(QStringLiteral("status, uang_muka"), QStringLiteral("horjual WHERE no_so = ?"), {k.noSo}),
                  QStringList{"s|0.0"});
        EXPECT_DOUBLE_EQ(order_jual::sisaUangMuka(d.db(), k.noSo), 0);
        harapUangMukaTercatat(d.db());
        try {
            order_jual::tutup(d.db(), kUser, k.noSo, QStringLiteral("s"), 0, QDate(2024, 2, 3));
            ADD_FAILURE() << "closed twice";
        } catch (const dokumen::Ditolak& g) {
            EXPECT_EQ(g.pesan(), dokumen::pesanTidakPerluDitutup(k.noSo));
        }
        order_jual::hapus(d.db(), kUser, k.noSo, QStringLiteral("s"));
    }
    EXPECT_EQ(uji::total(d.db(), QStringLiteral("02.113")).saldo1, 0);
    // The receipts window offers both credits to set off.
    QStringList kredit;
    for (const pelanggan::PiutangTerbuka& p : pelunasan::bacaTerbuka(d.db(), pelunasan::Sisi::Piutang, "C01"))
        kredit << QStringLiteral("%1 %2").arg(p.noRef).arg(p.sisa);
    EXPECT_EQ(kredit, (QStringList{batal + " -50", lewat + " -100"}));
    uji::harapHitungUlangTetap(d.db());
}

// A chain (an order continued by a further down payment) invoiced in part, closed, then deleted
// from its list goes whole: no superseded row is left whose advance row would read as a down
// payment never used.
TEST_F(FakturOrder, RantaiDitutupDihapusUtuh)
{
    const QString pertama = order(100, 3, QStringLiteral("PCS"), 100);
    const QString akhir = order_jual::simpanUangMuka(d.db(), kUser,
                                                     uji::contohUangMukaLagi(QStringLiteral("SO0224010002"),
                                                                             QDate(2024, 1, 21), pertama, 300, 50))
                              .nomor;
    simpan(faktur(akhir, {{"A1", "Gula", 1, "PCS", 100, 100, "", 100}}, 0, 150));
    EXPECT_EQ(teks(QStringLiteral("piutang"), QStringLiteral("hpenjualan")), QStringList{"0"});
    order_jual::tutup(d.db(), kUser, akhir, QStringLiteral("b"), 50, QDate(2024, 2, 3));
    harapUangMukaTercatat(d.db());
    order_jual::hapus(d.db(), kUser, akhir, QStringLiteral("s"));
    EXPECT_EQ(hitung(QStringLiteral("horjual")), 0);
    EXPECT_EQ(hitung(QStringLiteral("dorjual")), 0);
    EXPECT_DOUBLE_EQ(order_jual::sisaUangMuka(d.db(), pertama), 0);
    harapUangMukaTercatat(d.db());
    uji::harapHitungUlangTetap(d.db());
}

// An order's freight is charged once over its deliveries: a later delivery typing more is refused
// with what the order allows and what was typed, naming the order by the number its customer was
// given, and nothing is written. An order saved without freight leaves each delivery's own.
TEST_F(FakturOrder, BiayaKirimPengirimanDariOrder)
{
    const auto denganBiaya = [](penjualan::Faktur f, const QString& nomor, double biaya) {
        f.nomor = nomor;
        f.biayaKirim = biaya;
        f.totals += biaya;
        f.bayar += biaya;
        return f;
    };
    order_jual::Order o = uji::contohOrder(QStringLiteral("SO0224010001"), QDate(2024, 1, 20), QDate(2024, 2, 1),
                                           {{"A1", "Gula", 3, "PCS", 100, 300}});
    o.biayaKirim = 10000;
    o.totals += 10000;
    const QString dengan = order_jual::simpan(d.db(), kUser, o).nomor;
    const QVector<BarisFaktur> satu = {{"A1", "Gula", 1, "PCS", 100, 100, "", 100}};
    simpan(denganBiaya(faktur(dengan, satu, 100), QStringLiteral("ST0224010001"), 10000));

    const QString awal = keadaan();
    try {
        simpan(denganBiaya(faktur(dengan, satu, 100), QStringLiteral("ST0224010002"), 5000));
        ADD_FAILURE() << "saved";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral("Biaya kirim order %1 sebesar %2 dan yang belum ditagih tinggal %3, "
                                            "sedangkan biaya kirim yang diisi %4. Isi biaya kirim paling banyak %3 !")
                                 .arg(dengan, angka::standar(10000), angka::standar(0), angka::standar(5000)));
    }
    EXPECT_EQ(keadaan(), awal);
    EXPECT_TRUE(kunciBebas(d.db()));
    simpan(denganBiaya(faktur(dengan, satu, 100), QStringLiteral("ST0224010002"), 0));

    const QString tanpa = order(0, 3, QStringLiteral("PCS"), 100, QStringLiteral("SO0224010002"));
    simpan(denganBiaya(faktur(tanpa, satu, 100), QStringLiteral("ST0224010003"), 5000));
    simpan(denganBiaya(faktur(tanpa, satu, 100), QStringLiteral("ST0224010004"), 2500));
    EXPECT_EQ(teks(QStringLiteral("biaya_kirim"), QStringLiteral("hpenjualan WHERE no_so = ? ORDER BY rowid"), {tanpa}),
              (QStringList{"5000", "2500"}));
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(FakturOrder, BarangDiLuarOrderDitolak)
{
    const QString noSo = order(100);
    const QString awal = keadaan();
    const QString jpiutang = teks(QStringLiteral("debet, sisa"), QStringLiteral("jpiutang")).join(';');
    try {
        simpan(faktur(noSo, {{"B1", "Kopi", 1, "PCS", 100, 100, "", 100}}, 0, 100));
        ADD_FAILURE() << "saved";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral("Barang B1 tidak ada di order %1 !").arg(noSo));
    }
    EXPECT_EQ(keadaan(), awal);
    EXPECT_EQ(teks(QStringLiteral("debet, sisa"), QStringLiteral("jpiutang")).join(';'), jpiutang);
    EXPECT_TRUE(kunciBebas(d.db()));
}

}  // namespace
