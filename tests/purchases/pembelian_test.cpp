// The purchase save against a company file from the template chart: the journal and the accounts
// it moves, the payable, the lines, the stock log and the moving-average cost, consignment and
// adjustment purchases, the numbers, and the refusals and failures that leave nothing behind.
// Every posting test ends with a full recompute that must change no account total.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/dokumen.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/panjang.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "core/skema.h"
#include "core/sql.h"
#include "ledger/saldo.h"
#include "purchases/pembelian.h"
#include "tests/ledger/akun_uji.h"
#include "tests/purchases/uji_beli.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
using pembelian::BarisPembelian;
using pembelian::CaraBayar;
using pembelian::Jenis;

namespace {

const QString& kUser = uji::kUserBeli;
using uji::kOngkir;
using uji::kPersediaan;
using uji::kPpnMasukan;

class Pembelian : public uji::UjiBeli {
protected:
    void SetUp() override
    {
        UjiBeli::SetUp();
        d.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, hpp, perkiraan_barang, "
            "deskripsi_barang) VALUES ('A1', 'Gula', 'PCS', 'DUS', 12, 10, 100, '01.131', 'Persediaan Barang Dagang');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, hpp, perkiraan_barang, "
            "deskripsi_barang) VALUES ('B1', 'Kopi', 'PCS', 'PCS', 1, 0, 0, '01.131', 'Persediaan Barang Dagang')"));
    }

    // Cash, paid in full: 1,000.00 and 500.00 of goods, freight 100.00, VAT 150.00.
    static pembelian::Pembelian tunai()
    {
        pembelian::Pembelian p;
        p.nomor = QStringLiteral("PT0224010001");
        p.tanggal = QDate(2024, 2, 1);
        p.keterangan = QStringLiteral("Beli gula dan kopi");
        p.kodePemasok = QStringLiteral("S01");
        p.namaPemasok = QStringLiteral("PT Sumber");
        p.referensi = QStringLiteral("INV-77");
        p.jatuhTempo = QDate(2024, 3, 2);
        p.baris = {{"A1", "Gula", 10, "PCS", 100, 1000, {}, {}}, {"B1", "Kopi", 5, "PCS", 100, 500, {}, {}}};
        p.total = 1500;
        p.biayaKirim = 100;
        p.ppn = 150;
        p.totals = 1750;
        p.bayar = 1750;
        return p;
    }

    // One line of an item and nothing else, paid in cash.
    static pembelian::Pembelian satuBaris(const BarisPembelian& b)
    {
        pembelian::Pembelian p = tunai();
        p.baris = {b};
        p.biayaKirim = p.ppn = 0;
        p.total = p.totals = p.bayar = b.total;
        return p;
    }

    // VAT-inclusive lines, paid in cash: 1,110.00 and 555.00, their DPP 1,500.00 and VAT 165.00;
    // then `ubah` applied.
    template <typename Ubah>
    static pembelian::Pembelian termasukPpn(Ubah ubah)
    {
        pembelian::Pembelian p = tunai();
        p.baris = {{"A1", "Gula", 10, "PCS", 111, 1110, 1000, 110}, {"B1", "Kopi", 5, "PCS", 111, 555, 500, 55}};
        p.total = 1500;
        p.biayaKirim = 0;
        p.ppn = 165;
        p.totals = p.bayar = 1665;
        ubah(p);
        return p;
    }

    pembelian::Tersimpan simpan(const pembelian::Pembelian& p) const { return pembelian::simpan(d.db(), kUser, p); }

    // A full recompute changes no account total.
    void harapHitungUlangSama() const { uji::harapHitungUlangTetap(d.db()); }
};

TEST_F(Pembelian, TunaiLunasMembukukanBarangOngkirPpnLawanKas)
{
    const pembelian::Tersimpan t = simpan(tunai());
    EXPECT_EQ(t.nomor, QStringLiteral("PT0224010001"));
    EXPECT_TRUE(t.nomorHutang.isEmpty());

    QSqlQuery h = baris(QStringLiteral("SELECT * FROM hjurnal WHERE nomor = ?"), {t.nomorJurnal});
    EXPECT_EQ(h.value("kode").toString(), QStringLiteral("pb"));
    EXPECT_EQ(h.value("no_ref").toString(), t.nomor);
    EXPECT_EQ(h.value("tanggal").toString(), QStringLiteral("2024-02-01"));
    EXPECT_DOUBLE_EQ(h.value("jumlah").toDouble(), 1750);
    // Both items share one inventory account: one line of their sum.
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM djurnal "
                                                "ORDER BY rowid")),
              (QStringList{"01.131 1500.0 0.0", "05.113 100.0 0.0", "01.141 150.0 0.0", "01.111 0.0 1750.0"}));
    uji::harapTotal(d.db(), kPersediaan, {1500, 0, 1500});
    uji::harapTotal(d.db(), kOngkir, {100, 0, 100});
    uji::harapTotal(d.db(), uji::kLaba, {0, -100, -100});  // freight only: the VAT account is an asset
    uji::harapTotal(d.db(), kPpnMasukan, {150, 0, 150});
    uji::harapTotal(d.db(), uji::kKas, {0, 1750, -1750});
    EXPECT_EQ(hitung(QStringLiteral("hutang")), 0);

    QSqlQuery k = baris(QStringLiteral("SELECT * FROM hpembelian"));
    EXPECT_EQ(k.value("nomor").toString(), t.nomor);
    EXPECT_EQ(k.value("cara_bayar").toString(), QStringLiteral("Kas"));
    EXPECT_EQ(k.value("tipe").toString(), QStringLiteral("bl"));
    EXPECT_EQ(k.value("no_ref").toString(), QStringLiteral("INV-77"));
    EXPECT_TRUE(k.value("no_po").isNull());
    EXPECT_EQ(k.value("konsinyasi").toString(), QStringLiteral("n"));
    EXPECT_EQ(k.value("Status").toString(), QStringLiteral("g"));
    EXPECT_DOUBLE_EQ(k.value("hutang").toDouble(), 0);
    EXPECT_DOUBLE_EQ(k.value("uang_muka").toDouble(), 1750);
    EXPECT_DOUBLE_EQ(k.value("totals").toDouble(), 1750);
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM pemasok WHERE kode = 'S01'")).toString(), QStringLiteral("p"));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT id || ' ' || kode || ' ' || satuan || satuan2 || satuan3 || ' ' "
                                                "|| jumlah || ' ' || sisa || ' ' || jml_kembali FROM dpembelian "
                                                "ORDER BY id")),
              (QStringList{"1 A1 PCSPCSPCS 10.0 10.0 0.0", "2 B1 PCSPCSPCS 5.0 5.0 0.0"}));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT inv_code || ' ' || no_ref || ' ' || namaP || ' ' || waktu FROM "
                                                "keluar_masuk2 ORDER BY id")),
              (QStringList{"A1 " + t.nomor + " PT Sumber 09:30:15", "B1 " + t.nomor + " PT Sumber 09:30:15"}));
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'")).toString(),
              QStringLiteral("y"));
    harapHitungUlangSama();
}

// What is left owed becomes an open payable and a credit on the supplier's account; paying more
// than the grand total leaves a negative rest on all three.
struct KasusSisa {
    double bayar;
    double sisa;
};
class PembelianSisa : public Pembelian, public ::testing::WithParamInterface<KasusSisa> {};

TEST_P(PembelianSisa, SisaMenjadiHutangPemasok)
{
    const KasusSisa k = GetParam();
    pembelian::Pembelian p = tunai();
    p.bayar = k.bayar;
    p.sisa = k.sisa;
    const pembelian::Tersimpan t = simpan(p);
    EXPECT_EQ(penghitung(nomor::Penghitung::PN), 1);
    EXPECT_EQ(t.nomorHutang, QStringLiteral("PN0224010001"));

    QSqlQuery h = baris(QStringLiteral("SELECT * FROM hutang WHERE nomor = ?"), {t.nomorHutang});
    EXPECT_DOUBLE_EQ(h.value("kredit").toDouble(), k.sisa);
    EXPECT_DOUBLE_EQ(h.value("sisa").toDouble(), k.sisa);
    EXPECT_DOUBLE_EQ(h.value("debet").toDouble(), 0);
    EXPECT_EQ(h.value("status").toString(), QStringLiteral("b"));
    EXPECT_EQ(h.value("jatuh_tempo").toString(), QStringLiteral("2024-03-02"));
    EXPECT_EQ(h.value("tanggal").toString(), QStringLiteral("2024-02-01"));
    EXPECT_EQ(h.value("no_ref").toString(), t.nomor);
    EXPECT_EQ(h.value("keterangan").toString(), p.keterangan);
    EXPECT_EQ(h.value("kode_pemasok").toString(), QStringLiteral("S01"));
    QSqlQuery l = baris(QStringLiteral("SELECT * FROM dtrhutang WHERE nomor = ?"), {t.nomorHutang});
    EXPECT_EQ(l.value("no_ref").toString(), QStringLiteral("INV-77"));
    EXPECT_EQ(l.value("keterangan").toString(), t.nomor);
    EXPECT_DOUBLE_EQ(l.value("kredit").toDouble(), k.sisa);

    uji::harapTotal(d.db(), uji::kHutang, {0, k.sisa, k.sisa});
    uji::harapTotal(d.db(), uji::kKas, {0, k.bayar, -k.bayar});
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE perkiraan = ?"), {uji::kKas}).toInt(),
              k.bayar == 0 ? 0 : 1);
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT hutang FROM hpembelian WHERE nomor = ?"), {t.nomor}).toDouble(),
                     k.sisa);
    harapHitungUlangSama();
}

INSTANTIATE_TEST_SUITE_P(BelumDibayarDanLebihBayar, PembelianSisa,
                         ::testing::Values(KasusSisa{0, 1750}, KasusSisa{2000, -250}));

// The item after one line received: its average cost, its stock, its purchase figures, and the
// stock-log row, all in small units.
TEST_F(Pembelian, RataRataHppDanKartuStok)
{
    const struct {
        const char* nama;
        double gudang, etalase;  // before
        BarisPembelian baris;
        double hpp, gudangSetelah;
        double masuk, harga, sisa;  // the log row
    } kasus[] = {
        {"gudang saja", 10, 0, {"A1", "Gula", 10, "PCS", 120, 1200, {}, {}}, 110, 20, 10, 120, 20},
        {"gudang dan etalase", 6, 4, {"A1", "Gula", 10, "PCS", 120, 1200, {}, {}}, 110, 16, 10, 120, 20},
        {"stok minus menjadi nol", -5, 0, {"A1", "Gula", 5, "PCS", 120, 600, {}, {}}, 100, 0, 5, 120, 0},
        {"satuan besar", 10, 0, {"A1", "Gula", 2, "DUS", 60000, 120000, {}, {}}, (10 * 100 + 120000) / 34.0, 34, 24,
         5000, 34},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        sql::jalankan(d.db(),
                      QStringLiteral("UPDATE barang SET jumlah_akhir = ?, jumlah_etalase = ?, hpp = 100, "
                                     "jumlah_beli = 7, total_beli = 700, harga_beli = 1 WHERE kode = 'A1'"),
                      {k.gudang, k.etalase});
        simpan(satuBaris(k.baris));
        QSqlQuery b = baris(QStringLiteral("SELECT * FROM barang WHERE kode = 'A1'"));
        EXPECT_NEAR(b.value("hpp").toDouble(), k.hpp, 1e-9);
        EXPECT_DOUBLE_EQ(b.value("jumlah_akhir").toDouble(), k.gudangSetelah);
        EXPECT_DOUBLE_EQ(b.value("jumlah_etalase").toDouble(), k.etalase);
        EXPECT_DOUBLE_EQ(b.value("jumlah_beli").toDouble(), 7 + k.masuk);
        EXPECT_DOUBLE_EQ(b.value("total_beli").toDouble(), 700 + k.baris.total);
        EXPECT_DOUBLE_EQ(b.value("harga_beli").toDouble(), k.harga);
        EXPECT_EQ(b.value("tgl_beli").toString(), QStringLiteral("2024-02-01"));
        QSqlQuery g = baris(QStringLiteral("SELECT * FROM keluar_masuk2 ORDER BY id DESC LIMIT 1"));
        EXPECT_DOUBLE_EQ(g.value("masuk").toDouble(), k.masuk);
        EXPECT_DOUBLE_EQ(g.value("harga").toDouble(), k.harga);
        EXPECT_DOUBLE_EQ(g.value("sisa").toDouble(), k.sisa);
        EXPECT_EQ(g.value("satuan").toString(), k.baris.satuan);
        EXPECT_EQ(g.value("tanggal").toString(), QStringLiteral("2024-02-01"));
    }
    harapHitungUlangSama();
}

TEST_F(Pembelian, BarangSamaDuaBarisBerurutan)
{
    // The second line of one item moves the stock and cost the first line left: 10 on hand at
    // 100, then 12 PCS for 1,440, then 1 DUS (12 PCS) for 1,800, its code in another case.
    pembelian::Pembelian p = tunai();
    p.baris = {{"A1", "Gula", 12, "PCS", 120, 1440, {}, {}}, {"a1", "Gula", 1, "DUS", 1800, 1800, {}, {}}};
    p.total = p.totals = p.bayar = 3240;
    p.biayaKirim = p.ppn = 0;
    simpan(p);
    const double hppPertama = (10 * 100 + 1440) / 22.0;
    const double hppKedua = (22 * hppPertama + 1800) / 34.0;
    QSqlQuery b = baris(QStringLiteral("SELECT * FROM barang WHERE kode = 'A1'"));
    EXPECT_DOUBLE_EQ(b.value("hpp").toDouble(), hppKedua);
    EXPECT_DOUBLE_EQ(b.value("jumlah_akhir").toDouble(), 34);
    EXPECT_DOUBLE_EQ(b.value("jumlah_beli").toDouble(), 24);
    EXPECT_DOUBLE_EQ(b.value("total_beli").toDouble(), 3240);
    EXPECT_DOUBLE_EQ(b.value("harga_beli").toDouble(), 150);
    QSqlQuery g = sql::jalankan(d.db(), QStringLiteral("SELECT masuk, sisa FROM keluar_masuk2 ORDER BY id"));
    const double harap[][2] = {{12, 22}, {12, 34}};
    for (const auto& h : harap) {
        ASSERT_TRUE(g.next());
        EXPECT_DOUBLE_EQ(g.value(0).toDouble(), h[0]);
        EXPECT_DOUBLE_EQ(g.value(1).toDouble(), h[1]);
    }
    EXPECT_FALSE(g.next());
    harapHitungUlangSama();
}

TEST_F(Pembelian, KonsinyasiTanpaJurnalDanHutang)
{
    pembelian::Pembelian p = tunai();
    p.konsinyasi = true;
    p.bayar = 0;
    p.sisa = 1750;
    const int gl = penghitung(nomor::Penghitung::GL);
    const int pn = penghitung(nomor::Penghitung::PN);
    const int pt = penghitung(nomor::Penghitung::PT);
    const pembelian::Tersimpan t = simpan(p);
    EXPECT_TRUE(t.nomorJurnal.isEmpty());
    EXPECT_EQ(penghitung(nomor::Penghitung::PT), pt + 1);
    EXPECT_EQ(penghitung(nomor::Penghitung::GL), gl);
    EXPECT_EQ(penghitung(nomor::Penghitung::PN), pn);
    EXPECT_EQ(hitung(QStringLiteral("hjurnal")) + hitung(QStringLiteral("djurnal")) + hitung(QStringLiteral("hutang")) +
                  hitung(QStringLiteral("dtrhutang")),
              0);
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM coa WHERE debet1 <> 0 OR kredit1 <> 0 OR saldo1 <> 0")).toInt(),
              0);
    QSqlQuery k = baris(QStringLiteral("SELECT * FROM hpembelian"));
    EXPECT_EQ(k.value("konsinyasi").toString(), QStringLiteral("y"));
    EXPECT_DOUBLE_EQ(k.value("hutang").toDouble(), 1750);
    EXPECT_EQ(hitung(QStringLiteral("dpembelian")), 2);
    EXPECT_EQ(hitung(QStringLiteral("keluar_masuk2")), 2);
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'A1'")).toDouble(), 20);
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM pemasok WHERE kode = 'S01'")).toString(), QStringLiteral("p"));
}

// Paid through the bank: the credit goes to the chosen bank's account; without a chosen bank the
// save is refused before the lock, as the order's is, and keeps nothing.
TEST_F(Pembelian, BayarLewatBank)
{
    pembelian::Pembelian p = tunai();
    p.caraBayar = CaraBayar::Bank;
    try {
        simpan(p);
        ADD_FAILURE() << "saved";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), pembelian::pesanPilihCaraBayar());
    }
    EXPECT_EQ(hitung(QStringLiteral("hpembelian")), 0);
    EXPECT_EQ(penghitung(nomor::Penghitung::PT), 0);

    // The save pays from the account the bank names at the save.
    d.jalankan(QStringLiteral("INSERT INTO bank (kode, nama, perkiraan, deskripsi) VALUES ('BCA', 'Bank BCA', '%1', "
                              "'Bank BCA')").arg(uji::kBank));
    p.bank = bank::Databank{QStringLiteral("BCA"), QStringLiteral("Bank BCA"), {}, uji::kBank, QStringLiteral("Bank BCA")};
    simpan(p);
    uji::harapTotal(d.db(), uji::kBank, {0, 1750, -1750});
    uji::harapTotal(d.db(), uji::kKas, {0, 0, 0});
    EXPECT_EQ(nilai(QStringLiteral("SELECT deskripsi FROM djurnal WHERE perkiraan = ?"), {uji::kBank}).toString(),
              QStringLiteral("Bank BCA"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT cara_bayar FROM hpembelian")).toString(), QStringLiteral("Bank"));
    harapHitungUlangSama();
}

// An adjustment is saved like a direct purchase; a line of −5 takes stock and value back.
TEST_F(Pembelian, PenyesuaianDenganBarisNegatif)
{
    pembelian::Pembelian p = satuBaris({"A1", "Gula", -5, "PCS", 100, -500, {}, {}});
    p.nomor = QStringLiteral("PA0224010001");
    p.jenis = Jenis::Penyesuaian;
    p.dariNomor = QStringLiteral("PT0124010007");
    p.keterangan = QStringLiteral("Penyesuaian");
    const int pt = penghitung(nomor::Penghitung::PT);
    const pembelian::Tersimpan t = simpan(p);
    EXPECT_EQ(t.nomor, QStringLiteral("PA0224010001"));
    EXPECT_EQ(penghitung(nomor::Penghitung::PT), pt + 1);
    QSqlQuery k = baris(QStringLiteral("SELECT * FROM hpembelian"));
    EXPECT_EQ(k.value("tipe").toString(), QStringLiteral("p"));
    EXPECT_EQ(k.value("no_ref").toString(), QStringLiteral("PT0124010007"));
    QSqlQuery b = baris(QStringLiteral("SELECT * FROM barang WHERE kode = 'A1'"));
    EXPECT_DOUBLE_EQ(b.value("jumlah_akhir").toDouble(), 5);
    EXPECT_DOUBLE_EQ(b.value("jumlah_beli").toDouble(), -5);
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT debet FROM djurnal WHERE perkiraan = ?"), {kPersediaan}).toDouble(),
                     -500);
    uji::harapTotal(d.db(), kPersediaan, {-500, 0, -500});
    uji::harapTotal(d.db(), uji::kLaba, {0, 0, 0});
    harapHitungUlangSama();
}

// A purchase dated in January and saved in February: its own number keeps January, the journal
// and payable take February's, the journal keeps the purchase's date.
TEST_F(Pembelian, NomorJurnalBulanSimpanTanggalBulanPembelian)
{
    pembelian::Pembelian p = tunai();
    p.nomor = QStringLiteral("PT0124010001");
    p.tanggal = QDate(2024, 1, 31);
    p.bayar = 750;
    p.sisa = 1000;
    const pembelian::Tersimpan t = simpan(p);
    EXPECT_EQ(t.nomor, QStringLiteral("PT0124010001"));
    EXPECT_TRUE(t.nomorJurnal.startsWith(QStringLiteral("GL022401"))) << t.nomorJurnal.toStdString();
    EXPECT_TRUE(t.nomorHutang.startsWith(QStringLiteral("PN022401"))) << t.nomorHutang.toStdString();
    EXPECT_EQ(nilai(QStringLiteral("SELECT tanggal FROM hjurnal")).toString(), QStringLiteral("2024-01-31"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT MIN(tanggal) || MAX(tanggal) FROM djurnal")).toString(),
              QStringLiteral("2024-01-312024-01-31"));

    // The number shown was taken meanwhile: the next one is stored, in the shown month.
    const pembelian::Tersimpan dua = simpan(p);
    EXPECT_EQ(dua.nomor, QStringLiteral("PT0124010002"));
}

// With VAT in the purchase prices the items debit their DPP, which adds up to the goods total;
// the average cost takes the same DPP, so the inventory account keeps the stock's value.
TEST_F(Pembelian, TermasukPpnMendebetDpp)
{
    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("includeppnbeli"), QStringLiteral("y"));
    simpan(termasukPpn([](auto&) {}));
    uji::harapTotal(d.db(), kPersediaan, {1500, 0, 1500});
    uji::harapTotal(d.db(), kPpnMasukan, {165, 0, 165});
    EXPECT_NEAR(nilai(QStringLiteral("SELECT hpp FROM barang WHERE kode = 'A1'")).toDouble(), (1000 + 1000) / 20.0,
                1e-9);
    harapHitungUlangSama();
}

// Refusals before the lock: the message, and nothing written.
TEST_F(Pembelian, DitolakSebelumKunciTanpaMenulis)
{
    const auto ubah = [](auto f) {
        pembelian::Pembelian p = tunai();
        f(p);
        return p;
    };
    const struct {
        const char* nama;
        pembelian::Pembelian p;
        QString pesan;
        bool termasukPpn = false;
    } kasus[] = {
        {"kode pemasok", ubah([](auto& p) { p.kodePemasok = " "; }), pembelian::pesanBelumLengkap()},
        {"nama pemasok", ubah([](auto& p) { p.namaPemasok.clear(); }), pembelian::pesanBelumLengkap()},
        {"keterangan", ubah([](auto& p) { p.keterangan.clear(); }), pembelian::pesanBelumLengkap()},
        {"referensi", ubah([](auto& p) { p.referensi.clear(); }), pembelian::pesanBelumLengkap()},
        {"total nol", ubah([](auto& p) { p.total = 0; }), pembelian::pesanBelumLengkap()},
        {"cara bayar", ubah([](auto& p) { p.caraBayar = CaraBayar::BelumDipilih; }), pembelian::pesanPilihCaraBayar()},
        {"bank tanpa bank", ubah([](auto& p) { p.caraBayar = CaraBayar::Bank; }), pembelian::pesanPilihCaraBayar()},
        {"satuan asing", ubah([](auto& p) { p.baris[0].satuan = "KG"; }),
         "Satuan \"KG\" bukan satuan barang A1 - Gula (PCS atau DUS) !"},
        {"harga minus", ubah([](auto& p) { p.baris[0].harga = -7500, p.baris[0].total = p.total = -15000; }),
         "Harga barang A1 - Gula tidak boleh kurang dari 0 !"},
        {"keterangan panjang", ubah([](auto& p) { p.keterangan = QString(10000, QLatin1Char('k')); }),
         panjang::pesanTerlaluPanjang(panjang::lain)},
        {"referensi panjang", ubah([](auto& p) { p.referensi = QString(31, QLatin1Char('r')); }),
         panjang::pesanTerlaluPanjang(panjang::pendek)},
        {"tanpa DPP", tunai(), "DPP dan PPN barang A1 - Gula belum dihitung, isi ulang barisnya !", true},
        // The header is stored as given: each of its figures must be what the lines make.
        {"total bukan baris", ubah([](auto& p) { p.total = 1400, p.totals = p.bayar = 1650; }),
         "Total barang 1,400.00 tidak sama dengan jumlah baris-barisnya 1,500.00, hitung ulang transaksi Anda !"},
        {"total seluruhnya", ubah([](auto& p) { p.totals = p.bayar = 1700; }),
         "Total seluruhnya 1,700.00 tidak sama dengan total barang + biaya kirim + PPN 1,750.00, hitung ulang "
         "transaksi Anda !"},
        {"sisa", ubah([](auto& p) { p.bayar = 1000; }),
         "Sisa 0.00 tidak sama dengan total seluruhnya - uang muka - bayar 750.00, hitung ulang transaksi Anda !"},
        // VAT-inclusive lines: the goods total is their DPP, the VAT theirs.
        {"total termasuk PPN", termasukPpn([](auto& p) { p.total = 1665, p.totals = p.bayar = 1830; }),
         "Total barang 1,665.00 tidak sama dengan jumlah baris-barisnya 1,500.00, hitung ulang transaksi Anda !", true},
        {"PPN bukan baris", termasukPpn([](auto& p) { p.ppn = 160, p.totals = p.bayar = 1660; }),
         "PPN 160.00 tidak sama dengan PPN baris-barisnya 165.00, hitung ulang transaksi Anda !", true},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("includeppnbeli"),
                          pengaturan::yaTidak(k.termasukPpn));
        try {
            simpan(k.p);
            ADD_FAILURE() << "saved";
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), k.pesan);
        }
    }
    EXPECT_EQ(penghitung(nomor::Penghitung::PT), 0);
    EXPECT_EQ(hitung(QStringLiteral("hpembelian")), 0);
}

// A lock held elsewhere, a step not yet available, an item deleted before the save: the
// purchase leaves nothing at all, counters and lock as they were.
TEST_F(Pembelian, GagalTidakMeninggalkanApaPun)
{
    const QString keadaan = QStringLiteral(
        "SELECT (SELECT group_concat(PT || GL || PN) FROM hitung) || (SELECT Status FROM status) || "
        "(SELECT group_concat(Status) FROM pemasok) || (SELECT group_concat(jumlah_akhir || hpp) FROM barang) || "
        "(SELECT COUNT(*) FROM hpembelian) || (SELECT COUNT(*) FROM dpembelian) || (SELECT COUNT(*) FROM hjurnal) || "
        "(SELECT COUNT(*) FROM djurnal) || (SELECT COUNT(*) FROM hutang) || (SELECT COUNT(*) FROM dtrhutang) || "
        "(SELECT COUNT(*) FROM keluar_masuk2) || (SELECT SUM(ABS(debet1) + ABS(kredit1) + ABS(saldo1)) FROM coa)");

    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n'"));
    const QString terkunci = nilai(keadaan).toString();
    EXPECT_THROW(simpan(tunai()), KunciTerpakai);
    EXPECT_EQ(nilai(keadaan).toString(), terkunci);
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'y'"));

    const QString awal = nilai(keadaan).toString();
    pembelian::Pembelian bg = tunai();
    bg.caraBayar = CaraBayar::BG;
    EXPECT_THROW(simpan(bg), GalatData);
    pembelian::Pembelian order = tunai();
    order.jenis = Jenis::DariOrder;
    order.nomorOrder = QStringLiteral("PO0224010009");  // no such order
    EXPECT_THROW(simpan(order), dokumen::Ditolak);
    EXPECT_EQ(nilai(keadaan).toString(), awal);

    for (const bool konsinyasi : {false, true}) {
        SCOPED_TRACE(konsinyasi);
        d.jalankan(QStringLiteral("DELETE FROM barang WHERE kode = 'B1'"));
        pembelian::Pembelian p = tunai();
        p.konsinyasi = konsinyasi;  // without a journal the failure comes after the first line's rows
        const QString sebelum = nilai(keadaan).toString();
        try {
            simpan(p);
            ADD_FAILURE() << "saved";
        } catch (const pembelian::GagalProses& g) {
            EXPECT_EQ(g.pesan(), pembelian::pesanGagalProses() + "\nBarang dengan kode : B1 tidak ditemukan!");
        }
        EXPECT_EQ(nilai(keadaan).toString(), sebelum);
    }
}

// An item stored without its inventory account (by an earlier version, or by hand) is named with
// the box to fill, and nothing is written: no restart is asked for.
TEST_F(Pembelian, BarangTanpaAkunPersediaanDisebut)
{
    d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_barang = '', deskripsi_barang = '' WHERE kode = 'B1'"));
    try {
        simpan(tunai());
        ADD_FAILURE() << "saved";
    } catch (const dokumen::Ditolak& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral("Barang B1 Kopi belum mempunyai perkiraan Persediaan.\nIsi perkiraan "
                                            "Persediaan di Koreksi Data Barang (Persediaan Barang, Edit), lalu simpan "
                                            "transaksi ini lagi. Data belum disimpan."));
    }
    EXPECT_EQ(hitung(QStringLiteral("hpembelian")), 0);
    EXPECT_EQ(hitung(QStringLiteral("djurnal")), 0);
    EXPECT_EQ(penghitung(nomor::Penghitung::PT), 0);
}

// Lines stored without their number (rows of files from before the column) take the next
// numbers in the order they were written once the file is opened; numbered lines keep theirs.
TEST(SkemaPembelian, BarisTanpaNomorMendapatNomorBerikut)
{
    uji::DatabaseUji d;
    const struct {
        const char* tabel;
        const char* kunci;
    } tabel[] = {{"dpembelian", "nomor"}, {"drbeli", "nomor"}, {"dorbeli", "no_po"}};
    for (const auto& t : tabel)
        d.jalankan(QStringLiteral("INSERT INTO %1 (%2, ID) VALUES ('A', 5), ('B', NULL), ('C', 2), ('D', 0), ('E', NULL)")
                       .arg(QLatin1String(t.tabel), QLatin1String(t.kunci)));
    d.jalankan(QStringLiteral("DELETE FROM migrasi_terpasang WHERE nama = '20261216-nomor-baris-beli.sql'"));
    skema::terapkan(d.db());
    for (const auto& t : tabel)
        EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT %1 || ID FROM %2 ORDER BY rowid")
                                         .arg(QLatin1String(t.kunci), QLatin1String(t.tabel))),
                  (QStringList{"A5", "B6", "C2", "D7", "E8"}))
            << t.tabel;
}

// A company file from before the purchase columns existed opens with them added.
TEST(SkemaPembelian, FileLamaMendapatKolomBaru)
{
    uji::DatabaseUji d;
    d.jalankan(QStringLiteral(
        "DROP TABLE hpembelian; DROP TABLE dpembelian;"
        "CREATE TABLE hpembelian (nomor TEXT, tanggal TEXT);"
        "CREATE TABLE dpembelian (nomor TEXT, kode TEXT);"
        "INSERT INTO hpembelian VALUES ('PT0124010001', '2024-01-05');"
        "DROP TABLE migrasi_terpasang; PRAGMA user_version = 0"));
    skema::terapkan(d.db());
    QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT nomor, Status, konsinyasi, hutang FROM hpembelian"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("PT0124010001"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("g"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("n"));
    EXPECT_EQ(q.value(3).toDouble(), 0);
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT name FROM pragma_table_info('dpembelian')")),
              (QStringList{"nomor", "kode", "id", "nama", "jumlah", "satuan", "satuan2", "satuan3", "harga", "total",
                           "jml_kembali", "sisa", "konversi", "harga_bersih", "nilai_kembali", "bkp", "ppn",
                           "ppn_terpisah"}));
}

}  // namespace
