// Right 59 "Boleh Merubah Harga Jual" at every save that books or pays out a selling price, asked
// from the file under the lock: a user refused it sells, orders and refunds only at a price the
// program offered (the price basis and the unit, the order line, the sale returned), and cannot
// change the item's own prices; a return tied to a sale gives back at most what the sale charged,
// whoever typed the price. The item edits also ask right 26 for a quantity, which moves the
// inventory account with it. After each case 01.131 equals the stock value.
#include <gtest/gtest.h>

#include <functional>

#include "core/dokumen.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/barang_ubah.h"
#include "sales/faktur.h"
#include "sales/hak_harga.h"
#include "sales/order_jual.h"
#include "sales/retur.h"
#include "tests/scenario/uji_perusahaan.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;
using namespace uji::akun;

namespace {

const QString kBudi = QStringLiteral("09");  // refused 12, 26 and 59 unless a case says otherwise

class HakHarga : public uji::UjiPerusahaan {
public:
    HakHarga() : UjiPerusahaan(QStringLiteral("hak_harga")) {}

    void SetUp() override
    {
        UjiPerusahaan::SetUp();
        // A's prices: list 15,000.00 a KG and 700,000.00 a SAK; levels 2 and 3 14,000.00 and 13,000.00.
        sql::jalankan(db, QStringLiteral("UPDATE barang SET harga_jual = 15000, harga_jualBig = 700000, "
                                         "harga_jual1 = 14000, harga_jual2 = 13000, harga_jualBig2 = 690000, "
                                         "harga_jualBig3 = 680000 WHERE kode = 'A'"));
        sql::jalankan(db, QStringLiteral("INSERT INTO user1 (\"User\", user_id, \"Password\", Flag, kelompok) "
                                         "SELECT 'BUDI', ?, \"Password\", ?, 'a' FROM user1 WHERE user_id = ?"),
                      {kBudi, QString(hak::jumlahPosisi, QLatin1Char('1')), kAdmin});
        sql::jalankan(db, QStringLiteral("INSERT INTO hitung (user_id) VALUES (?)"), {kBudi});
        tolak({hak::editHpp, hak::stockOpname, hak::ubahHargaJual});
    }

    // BUDI's rights: every position but those.
    void tolak(const QList<int>& posisi) const
    {
        QString flag(hak::jumlahPosisi, QLatin1Char('1'));
        for (int p : posisi)
            flag[p - 1] = QLatin1Char('0');
        sql::jalankan(db, QStringLiteral("UPDATE user1 SET Flag = ? WHERE user_id = ?"), {flag, kBudi});
    }

    // The books' inventory against the stock at its average cost.
    void harapPersediaanSamaStok() const
    {
        const double stok = uji::satu(db, QStringLiteral("SELECT SUM((jumlah_akhir + IFNULL(jumlah_etalase, 0)) * hpp) "
                                                         "FROM barang WHERE konsinyasi <> 'y'"))
                                .toDouble();
        EXPECT_TRUE(uji::samaSen(saldo(kPersediaan), stok)) << saldo(kPersediaan) << " against " << stok;
    }

    penjualan::Faktur faktur(double harga, double kg = 1) const
    {
        penjualan::Faktur f;
        f.nomor = nomor::berikut(db, QStringLiteral("ST"), kBudi, uji::kHariUsaha);
        f.tanggal = f.jatuhTempo = uji::kHariUsaha;
        f.kodePelanggan = QStringLiteral("C1");
        f.namaPelanggan = QStringLiteral("Toko Sumber");
        f.keterangan = QStringLiteral("Jual gula");
        f.baris = {{QStringLiteral("A"), QStringLiteral("Gula"), kg, QStringLiteral("KG"), harga, kg * harga, {}, harga}};
        f.total = f.totals = f.bayar = kg * harga;
        return f;
    }

    order_jual::Order order(double harga, const QString& satuan = QStringLiteral("KG")) const
    {
        order_jual::Order o;
        o.nomor = nomor::berikut(db, QStringLiteral("SO"), kAdmin, uji::kHariUsaha);
        o.tanggal = o.tglKirim = uji::kHariUsaha;
        o.kodePelanggan = QStringLiteral("C1");
        o.namaPelanggan = QStringLiteral("Toko Sumber");
        o.keterangan = QStringLiteral("Pesan gula");
        o.masa = QStringLiteral("30");
        o.baris = {{QStringLiteral("A"), QStringLiteral("Gula"), 2, satuan, harga, 2 * harga}};
        o.total = o.totals = 2 * harga;
        return o;
    }

    // The invoice of the order `noSo`, its two KG at `harga`, paid in cash.
    penjualan::Faktur dariOrder(const QString& noSo, double harga) const
    {
        penjualan::Faktur f = faktur(harga, 2);
        f.jenis = penjualan::Jenis::DariOrder;
        f.nomorOrder = noSo;
        return f;
    }

    // A return of 1 KG of A at `harga`, refunded in cash; tied to the sale `nomorJual` when given.
    penjualan::Retur retur(double harga, const QString& nomorJual = {}) const
    {
        penjualan::Retur r;
        r.nomor = nomor::berikut(db, QStringLiteral("SR"), kBudi, uji::kHariUsaha);
        r.tanggal = uji::kHariUsaha;
        r.kodePelanggan = QStringLiteral("C1");
        r.namaPelanggan = QStringLiteral("Toko Sumber");
        r.nomorJual = nomorJual;
        r.baris = {{QStringLiteral("A"), QStringLiteral("Gula"), 1, QStringLiteral("KG"), harga, harga}};
        r.total = r.totals = r.bayar = harga;
        return r;
    }

    // The item edit of A as "Koreksi Data Barang" loads it, `ubah` applied.
    void koreksi(const QString& userId, const std::function<void(barang::Koreksi&)>& ubah) const
    {
        const barang::DataBarang b = *barang::bacaData(db, QStringLiteral("A"));
        barang::Koreksi k;
        k.kode = b.kode;
        k.nama = b.nama;
        k.hargaJual = b.hargaJual;
        k.hargaJualBig = b.hargaJualBig;
        k.perkiraanBarang = b.perkiraanBarang;
        k.deskripsiBarang = b.deskripsiBarang;
        k.perkiraanPendapatan = b.perkiraanPendapatan;
        k.deskripsiPendapatan = b.deskripsiPendapatan;
        k.perkiraanHpp = b.perkiraanHpp;
        k.deskripsiHpp = b.deskripsiHpp;
        k.kdPemasok = b.kdPemasok;
        k.nunit = b.nunit;
        k.bunit = b.bunit;
        k.konversi = b.konversi;
        k.stokMin = b.stokMin;
        k.jumlah = b.jumlahAkhir;
        k.konsinyasi = b.konsinyasi;
        k.bkp = b.bkp();
        ubah(k);
        Simpanan s(db, userId);
        barang::koreksi(s, k, barang::Dimuat(b), QStringLiteral("USER"), QTime(10, 0));
        s.selesai();
    }

    // The display shelf's edit of A as "Edit Barang untuk Etalase" loads it, `ubah` applied.
    void etalase(const QString& userId, const std::function<void(barang::Etalase&)>& ubah) const
    {
        const barang::DataBarang b = *barang::bacaData(db, QStringLiteral("A"));
        barang::Etalase e;
        e.kode = b.kode;
        e.barcode = b.barcode;
        e.kdGroup = b.kdGroup;
        e.kdDept = b.kdDept;
        e.hargaJual1 = b.hargaJual1;
        e.hargaJual2 = b.hargaJual2;
        e.hargaJualBig2 = b.hargaJualBig2;
        e.hargaJualBig3 = b.hargaJualBig3;
        e.jumlah = b.jumlahEtalase;
        e.discount = b.discount;
        e.keterangan1 = b.keterangan1;
        e.keterangan2 = b.keterangan2;
        e.keterangan3 = b.keterangan3;
        e.ppn = b.bkp();
        ubah(e);
        Simpanan s(db, userId);
        barang::perbaruiEtalase(s, e, barang::Dimuat(b), QStringLiteral("USER"), QTime(10, 0));
        s.selesai();
    }

};

struct Kasus {
    const char* nama;
    std::function<void(HakHarga&)> simpan;
    QString pesan;  // empty: saved
};

TEST_F(HakHarga, HargaJualDiketikDitolakDiSetiapSimpanan)
{
    const QString ditolak = hak::pesanSimpanDitolak(hak::ubahHargaJual);
    const QString hargaOrder = hak_harga::pesanHargaDiubah(QStringLiteral("A"), QStringLiteral("KG"), 18000, 15000);
    // An order of 2 KG at 18,000.00 saved by the administrator, who may type a price.
    const QString soAdmin = order_jual::simpan(db, kAdmin, order(18000)).nomor;
    const Kasus kasus[] = {
        // The order page: the list price of its unit, nothing else.
        {"order diketik", [](HakHarga& t) { order_jual::simpan(t.db, kBudi, t.order(18000)); }, hargaOrder},
        {"order harga daftar", [](HakHarga& t) { order_jual::simpan(t.db, kBudi, t.order(15000)); }, {}},
        {"order harga SAK", [](HakHarga& t) { order_jual::simpan(t.db, kBudi, t.order(700000, QStringLiteral("SAK"))); },
         {}},
        // "Dari Order": the order line's price, not one typed over it.
        {"dari order diketik",
         [&](HakHarga& t) { penjualan::simpan(t.db, kBudi, t.dariOrder(soAdmin, 20000), uji::kJamUsaha); },
         hak_harga::pesanHargaDiubah(QStringLiteral("A"), QStringLiteral("KG"), 20000, 18000)},
        {"dari order harga order",
         [&](HakHarga& t) { penjualan::simpan(t.db, kBudi, t.dariOrder(soAdmin, 18000), uji::kJamUsaha); }, {}},
        // The invoice page: a price of the price basis in the unit.
        {"faktur diketik", [](HakHarga& t) { penjualan::simpan(t.db, kBudi, t.faktur(18000), uji::kJamUsaha); },
         hak_harga::pesanHargaDiubah(QStringLiteral("A"), QStringLiteral("KG"), 18000, 15000)},
        {"faktur harga 2", [](HakHarga& t) { penjualan::simpan(t.db, kBudi, t.faktur(14000), uji::kJamUsaha); }, {}},
        // The return page typed by hand: the list price.
        {"retur diketik", [](HakHarga& t) { penjualan::simpanRetur(t.db, kBudi, t.retur(50000), uji::kJamUsaha); },
         hak_harga::pesanHargaDiubah(QStringLiteral("A"), QStringLiteral("KG"), 50000, 15000)},
        {"retur harga daftar",
         [](HakHarga& t) { penjualan::simpanRetur(t.db, kBudi, t.retur(15000), uji::kJamUsaha); }, {}},
    };
    // Revenue and cash, by hand: BUDI's three sales at 15,000.00 a KG bring 2 × 18,000.00 +
    // 14,000.00 in; the return pays 15,000.00 out. Each KG leaves at 10,000.00 and one comes back.
    const double kas = saldo(kKas);
    const double penjualan = saldo(kPenjualan);
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        if (k.pesan.isEmpty()) {
            k.simpan(*this);
        } else {
            EXPECT_TRUE(k.pesan.endsWith(ditolak));
            uji::harusDitolak(db, [&] { k.simpan(*this); }, k.pesan);
        }
        harapPersediaanSamaStok();
    }
    EXPECT_TRUE(uji::samaSen(saldo(kKas) - kas, 36000 + 14000 - 15000)) << saldo(kKas) - kas;
    EXPECT_TRUE(uji::samaSen(saldo(kPenjualan) - penjualan, 36000 + 14000 - 15000));
    EXPECT_TRUE(uji::samaSen(saldo(kPersediaan), 1000000 - 3 * 10000 + 10000));

    // A holder of the right types any price; the save takes it.
    tolak({hak::editHpp, hak::stockOpname});
    penjualan::simpan(db, kBudi, faktur(18000), uji::kJamUsaha);
    harapPersediaanSamaStok();
}

// An order holding the item on two lines at two prices offers both: "Dari Order" at the second
// line's price is no typed price, and one on neither line still is.
TEST_F(HakHarga, DariOrderMenawarkanSetiapBarisBarangnya)
{
    order_jual::Order o = order(18000);
    o.baris.push_back({QStringLiteral("A"), QStringLiteral("Gula"), 2, QStringLiteral("KG"), 17000, 2 * 17000});
    o.total = o.totals = 2 * 18000 + 2 * 17000;
    const QString so = order_jual::simpan(db, kAdmin, o).nomor;
    uji::harusDitolak(db, [&] { penjualan::simpan(db, kBudi, dariOrder(so, 16000), uji::kJamUsaha); },
                      hak_harga::pesanHargaDiubah(QStringLiteral("A"), QStringLiteral("KG"), 16000, 18000));
    const double kas = saldo(kKas);
    penjualan::simpan(db, kBudi, dariOrder(so, 17000), uji::kJamUsaha);
    EXPECT_TRUE(uji::samaSen(saldo(kKas) - kas, 2 * 17000)) << saldo(kKas) - kas;
    harapPersediaanSamaStok();
}

// A return tied to a sale: without 59 at the price sold, and for anyone no more than the sale
// charged (1 KG sold at 15,000.00 gives back at most 15,000.00).
TEST_F(HakHarga, ReturDariPenjualanPalingBanyakHargaJual)
{
    const QString jual = uji::hari::jualKeC1(db, kAdmin, 1, 15000, 15000).nomor;
    penjualan::BarisRetur melebihi{QStringLiteral("A"), QStringLiteral("Gula"), 1, QStringLiteral("KG"), 50000, 50000};
    const double kas = saldo(kKas);
    const struct {
        const char* nama;
        QString userId;
        double harga;
        QString pesan;
    } kasus[] = {
        {"tanpa hak, diketik", kBudi, 50000,
         hak_harga::pesanHargaDiubah(QStringLiteral("A"), QStringLiteral("KG"), 50000, 15000)},
        {"tanpa hak, lebih murah", kBudi, 10000,
         hak_harga::pesanHargaDiubah(QStringLiteral("A"), QStringLiteral("KG"), 10000, 15000)},
        {"dengan hak, melebihi", kAdmin, 50000, penjualan::pesanMelebihiJual(melebihi, jual, 15000)},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        uji::harusDitolak(db, [&] { penjualan::simpanRetur(db, k.userId, retur(k.harga, jual), uji::kJamUsaha); },
                          k.pesan);
    }
    EXPECT_TRUE(uji::samaSen(saldo(kKas), kas));
    penjualan::simpanRetur(db, kBudi, retur(15000, jual), uji::kJamUsaha);
    EXPECT_TRUE(uji::samaSen(kas - saldo(kKas), 15000));
    harapPersediaanSamaStok();
}

// The item's own prices and quantities: "Koreksi Data Barang", "Edit Barang untuk Etalase" and
// the price window ask the rights the price window and the stock adjustment ask; a quantity
// changed moves 01.131 by its value at the average cost (10,000.00 a KG) against 05.111.
TEST_F(HakHarga, EditBarangMenanyakanHakDanMembukukanJumlah)
{
    const QString harga = hak::pesanSimpanDitolak(hak::ubahHargaJual);
    const QString harga12 = hak::pesanSimpanDitolak(hak::editHpp);
    const QString jumlah = hak::pesanSimpanDitolak(hak::stockOpname);
    const auto hargaJual = [](double h) {
        return [h](HakHarga& t) {
            const barang::Barang b = *barang::baca(t.db, QStringLiteral("A"));
            barang::HargaJual baru{h, b.hargaJual1, b.hargaJual2, b.hargaJualBig, b.hargaJualBig2, b.hargaJualBig3};
            Simpanan s(t.db, kBudi);
            barang::ubahHargaJual(s, b, baru);
            s.selesai();
        };
    };
    const struct {
        const char* nama;
        QList<int> ditolak;  // BUDI's refused positions
        std::function<void(HakHarga&)> simpan;
        QString pesan;
    } kasus[] = {
        {"koreksi harga tanpa 12", {hak::editHpp, hak::stockOpname, hak::ubahHargaJual},
         [](HakHarga& t) { t.koreksi(kBudi, [](barang::Koreksi& k) { k.hargaJual = 9000; }); }, harga12},
        {"koreksi harga tanpa 59", {hak::stockOpname, hak::ubahHargaJual},
         [](HakHarga& t) { t.koreksi(kBudi, [](barang::Koreksi& k) { k.hargaJualBig = 900000; }); }, harga},
        {"koreksi jumlah tanpa 26", {hak::stockOpname},
         [](HakHarga& t) { t.koreksi(kBudi, [](barang::Koreksi& k) { k.jumlah = 90; }); }, jumlah},
        {"etalase harga tanpa 59", {hak::ubahHargaJual},
         [](HakHarga& t) { t.etalase(kBudi, [](barang::Etalase& e) { e.hargaJual2 = 20000; }); }, harga},
        {"etalase jumlah tanpa 26", {hak::stockOpname},
         [](HakHarga& t) { t.etalase(kBudi, [](barang::Etalase& e) { e.jumlah = 5; }); }, jumlah},
        {"jendela harga tanpa 59", {hak::ubahHargaJual}, hargaJual(9000), harga},
        {"koreksi nama saja", {hak::editHpp, hak::stockOpname, hak::ubahHargaJual},
         [](HakHarga& t) { t.koreksi(kBudi, [](barang::Koreksi& k) { k.nama = QStringLiteral("Gula Pasir"); }); }, {}},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        tolak(k.ditolak);
        if (k.pesan.isEmpty())
            k.simpan(*this);
        else
            uji::harusDitolak(db, [&] { k.simpan(*this); }, k.pesan);
        harapPersediaanSamaStok();
    }
    EXPECT_TRUE(uji::samaSen(saldo(kPersediaan), 1000000));

    // With the rights: 100 → 90 KG in the warehouse is 100,000.00 off 01.131 onto 05.111; 3 KG put
    // on the shelf by hand is 30,000.00 back on it.
    tolak({});
    const double hpp = saldo(kHpp);
    koreksi(kBudi, [](barang::Koreksi& k) {
        k.jumlah = 90;
        k.hargaJual = 16000;
    });
    EXPECT_TRUE(uji::samaSen(saldo(kPersediaan), 900000)) << saldo(kPersediaan);
    EXPECT_TRUE(uji::samaSen(saldo(kHpp) - hpp, 100000));
    etalase(kBudi, [](barang::Etalase& e) { e.jumlah = 3; });
    EXPECT_TRUE(uji::samaSen(saldo(kPersediaan), 930000)) << saldo(kPersediaan);
    EXPECT_TRUE(uji::samaSen(saldo(kHpp) - hpp, 70000));
    EXPECT_EQ(uji::satu(db, QStringLiteral("SELECT harga_jual FROM barang WHERE kode = 'A'")).toDouble(), 16000.0);
    harapPersediaanSamaStok();
    uji::harapUtuh(db);
    uji::harapTotalDariJurnal(db);
}

}  // namespace
