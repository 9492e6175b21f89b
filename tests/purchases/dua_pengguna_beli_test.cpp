// Two users on one company file, each through the services the purchase windows use: A reads
// (picks an order, opens it for editing, picks a purchase or a payable, lists the orders), B saves
// first, and A's save is refused with a message naming the document, nothing written and the
// save lock free. First the purchase order received twice, then one case per save of the
// purchase windows that relies on something read before the lock.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/dokumen.h"
#include "core/menu_utama.h"
#include "purchases/daftar_beli.h"
#include "purchases/order_beli.h"
#include "purchases/pembelian.h"
#include "purchases/retur_beli.h"
#include "receivables/pelunasan.h"
#include "tests/purchases/uji_beli.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;

namespace {

const QString& kUser = uji::kUserBeli;
const QString kOrder = QStringLiteral("PO0224010001");
const QString kBeli = QStringLiteral("PT0224010001");
const QString kHutang = QStringLiteral("PN0124010001");

class DuaPenggunaBeli : public uji::UjiBeli {
public:
    using UjiBeli::d;  // the cases of the table below make the file ready through it

    void SetUp() override
    {
        UjiBeli::SetUp();
        d.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, hpp, perkiraan_barang, "
            "deskripsi_barang) VALUES ('B001', 'Kopi', 'PCS', 'DUS', 12, 100, 1000, '01.131', "
            "'Persediaan Barang Dagang')"));
    }

    // A purchase order of B001 × 10 PCS at 1,000.00, valid 30 days, with `uangMuka` paid in cash.
    void buatOrder(double uangMuka = 0) const
    {
        order_beli::OrderBeli o;
        o.nomor = kOrder;
        o.tanggal = QDate(2024, 2, 1);
        o.kodePemasok = QStringLiteral("S01");
        o.namaPemasok = QStringLiteral("PT Sumber");
        o.referensi = QStringLiteral("-");
        o.keterangan = QStringLiteral("Order kopi");
        o.tglKirim = QDate(2024, 2, 10);
        o.masa = QStringLiteral("30");
        o.baris = {{"B001", "Kopi", 10, "PCS", 1000, 10000}};
        o.total = o.totals = 10000;
        o.uangMuka = uangMuka;
        ASSERT_EQ(order_beli::simpan(d.db(), kUser, o).nomor, kOrder);
    }

    // The purchase frame's header: kBeli from S01, nothing paid.
    static pembelian::Pembelian beliKopi()
    {
        pembelian::Pembelian p;
        p.nomor = kBeli;
        p.tanggal = QDate(2024, 2, 1);
        p.jatuhTempo = QDate(2024, 3, 2);
        p.keterangan = QStringLiteral("Beli kopi");
        p.kodePemasok = QStringLiteral("S01");
        p.namaPemasok = QStringLiteral("PT Sumber");
        p.referensi = QStringLiteral("INV-1");
        return p;
    }

    // What "Dari Order" → "Pilih" puts into the purchase frame: every line's rest at the order's
    // price, the down payment not yet used, nothing paid; `ambil` cuts the first line's quantity.
    static pembelian::Pembelian pilihOrder(const QSqlDatabase& db, std::optional<double> ambil = {})
    {
        const auto k = order_beli::bacaKepala(db, kOrder);
        EXPECT_TRUE(k);
        pembelian::Pembelian p = beliKopi();
        p.keterangan = k->keterangan;
        p.referensi = QStringLiteral("-");
        p.jenis = pembelian::Jenis::DariOrder;
        p.nomorOrder = kOrder;
        p.uangMukaOrder = k->uangMuka;
        for (const order_beli::BarisTersimpan& b : order_beli::bacaBaris(db, kOrder)) {
            const double jumlah = p.baris.isEmpty() && ambil ? *ambil : b.sisa;
            p.baris.append({b.kode, b.nama, jumlah, b.satuan3, b.harga, b.harga * jumlah, {}, {}});
            p.total += b.harga * jumlah;
        }
        p.totals = p.total;
        p.sisa = dokumen::sisaSetelahUangMuka(p.totals, 0, p.uangMukaOrder);
        return p;
    }

    // An adjustment lowering B001 by `jumlah`, paid back in cash.
    static pembelian::Pembelian penyesuaian(double jumlah)
    {
        pembelian::Pembelian p = beliKopi();
        p.nomor = QStringLiteral("PA0224010001");
        p.jenis = pembelian::Jenis::Penyesuaian;
        p.dariNomor = kBeli;
        p.baris = {{"B001", "Kopi", -jumlah, "PCS", 1000, -1000 * jumlah, {}, {}}};
        p.total = p.totals = p.bayar = -1000 * jumlah;
        return p;
    }

    static void terima(const QSqlDatabase& db, const pembelian::Pembelian& p) { pembelian::simpan(db, kUser, p); }

    // A cash purchase kBeli of B001 × 10 PCS at 1,000.00.
    void buatPembelian() const
    {
        pembelian::Pembelian p = beliKopi();
        p.baris = {{"B001", "Kopi", 10, "PCS", 1000, 10000, {}, {}}};
        p.total = p.totals = p.bayar = 10000;
        ASSERT_EQ(pembelian::simpan(d.db(), kUser, p).nomor, kBeli);
    }

    // A return of B001 refunded in cash; `dariPembelian` set: a whole return of kBeli as its pick
    // fills the frame, the first line cut to `jumlah`.
    static pembelian::ReturPembelian retur(const QSqlDatabase& db, double jumlah, bool dariPembelian)
    {
        pembelian::ReturPembelian r;
        r.nomor = QStringLiteral("PR0224010001");
        r.tanggal = QDate(2024, 2, 1);
        r.keterangan = QStringLiteral("Kopi basah");
        r.kodePemasok = QStringLiteral("S01");
        r.namaPemasok = QStringLiteral("PT Sumber");
        r.baris = {{"B001", "Kopi", jumlah, "PCS", 1000, 1000 * jumlah, {}, {}}};
        if (dariPembelian) {
            r.dariPembelian = kBeli;
            const auto sisa = daftar_beli::barisSisa(db, kBeli);
            EXPECT_EQ(sisa.size(), 1);
            r.baris = {{sisa[0].kode, sisa[0].nama, jumlah, sisa[0].satuan3, sisa[0].harga, sisa[0].harga * jumlah,
                        {}, {}}};
        }
        r.total = r.totals = r.refund = r.baris[0].total;
        return r;
    }

    // The same return with 2,000.00 refunded and the rest set off against the payable kHutang,
    // picked from the supplier's open payables.
    static pembelian::ReturPembelian returPotongHutang(const QSqlDatabase& db, double jumlah)
    {
        pembelian::ReturPembelian r = retur(db, jumlah, false);
        r.refund = 2000;
        r.sisa = r.totals - r.refund;
        r.potong = pembelian::PotongHutang::Pilihan;
        for (const auto& h : pelunasan::bacaTerbuka(db, pos_terbuka::Sisi::Hutang, r.kodePemasok))
            if (h.nomor == kHutang && h.sisa >= r.sisa) {
                r.nomorHutang = h.nomor;
                r.noRefHutang = h.noRef;
            }
        EXPECT_EQ(r.nomorHutang, kHutang);
        return r;
    }

    static void simpanRetur(const QSqlDatabase& db, const pembelian::ReturPembelian& r)
    {
        pembelian::simpanRetur(db, kUser, r);
    }

    // The order lists' expiry run of a later start-up.
    static void kadaluwarsa(const QSqlDatabase& db)
    {
        utama::tandaiKadaluwarsa(db, utama::Order::Beli, QDate(2025, 1, 1));
    }

    // "Edit" of the order, then "Update" with a new remark.
    static order_beli::OrderBeli ubahOrder(const order_beli::OrderDibaca& dibaca, const QString& keterangan)
    {
        const order_beli::KepalaOrder& k = dibaca.kepala;
        order_beli::OrderBeli o;
        o.nomor = k.noPo;
        o.tanggal = k.tanggal;
        o.kodePemasok = k.kodePemasok;
        o.namaPemasok = k.namaPemasok;
        o.referensi = k.noRef;
        o.keterangan = keterangan;
        o.tglKirim = k.tglKirim;
        o.masa = QString::number(k.masa);
        o.total = k.total;
        o.biayaKirim = k.biayaKirim;
        o.totals = k.totals;
        o.uangMuka = k.uangMuka;
        for (const order_beli::BarisTersimpan& b : dibaca.baris)
            o.baris.append({b.kode, b.nama, b.sisa, b.satuan3, b.harga, b.total});
        return o;
    }
    static order_beli::OrderDibaca edit(const QSqlDatabase& db)
    {
        const auto dibaca = order_beli::bacaOrder(db, kOrder);
        EXPECT_TRUE(dibaca);
        return dibaca.value_or(order_beli::OrderDibaca{});
    }
    static void update(const QSqlDatabase& db, const order_beli::OrderDibaca& dibaca, const QString& keterangan)
    {
        order_beli::perbarui(db, kUser, ubahOrder(dibaca, keterangan), dibaca);
    }

    QString satu(const QString& perintah) const { return nilai(perintah).toString(); }
};

// Two programs pick the same order of B001 × 10 "Dari Order"; A saves, then B: B is refused and
// the order stays received once, closed.
TEST_F(DuaPenggunaBeli, OrderDiterimaDuaKaliDitolak)
{
    buatOrder();
    uji::DuaPengguna dua(d);
    const pembelian::Pembelian dipilihA = pilihOrder(dua.a);
    const pembelian::Pembelian dipilihB = pilihOrder(dua.b);
    terima(dua.a, dipilihA);
    uji::harusDitolak(dua.b, [&] { terima(dua.b, dipilihB); }, {kOrder, QStringLiteral("diterima seluruhnya")});
    EXPECT_EQ(satu(QStringLiteral("SELECT status || ' ' || sisa FROM horbeli")), QStringLiteral("s 0.0"));
    EXPECT_EQ(satu(QStringLiteral("SELECT jumlah_terima || ' ' || sisa FROM dorbeli")), QStringLiteral("10.0 0.0"));
    EXPECT_EQ(hitung(QStringLiteral("hpembelian")), 1);
    EXPECT_EQ(hitung(QStringLiteral("hutang")), 1);
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT jumlah_akhir FROM barang")).toDouble(), 110);
}

// A picked bank BCA (then on 01.112) to pay its purchase; B moves BCA to 01.113 first. The
// payment leaves the account BCA names now; a bank deleted meanwhile is refused, naming it.
TEST_F(DuaPenggunaBeli, BayarBankDariPerkiraanBankSaatIni)
{
    d.jalankan(QStringLiteral("INSERT INTO bank (kode, nama, perkiraan, deskripsi) VALUES "
                              "('BCA', 'Bank BCA', '01.112', 'Bank BCA')"));
    uji::DuaPengguna dua(d);
    pembelian::Pembelian p = beliKopi();
    p.baris = {{"B001", "Kopi", 10, "PCS", 1000, 10000, {}, {}}};
    p.total = p.totals = p.bayar = 10000;
    p.caraBayar = pembelian::CaraBayar::Bank;
    p.bank = bank::Databank{QStringLiteral("BCA"), {}, {}, QStringLiteral("01.112"), QStringLiteral("Bank BCA")};
    sql::jalankan(dua.b, QStringLiteral("UPDATE bank SET perkiraan = '01.113', deskripsi = 'Bank Mandiri'"));
    terima(dua.a, p);
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT perkiraan, kredit FROM djurnal WHERE kredit > 0")),
              QStringList{QStringLiteral("01.113|10000")});

    p.nomor = QStringLiteral("PT0224010002");
    sql::jalankan(dua.b, QStringLiteral("DELETE FROM bank"));
    uji::harusDitolak(dua.a, [&] { terima(dua.a, p); }, QStringLiteral("Bank BCA sudah dihapus"));
}

// A receipt that still fits what another receipt left is saved and closes the order.
TEST_F(DuaPenggunaBeli, TerimaYangMasihCukupDisimpan)
{
    buatOrder();
    uji::DuaPengguna dua(d);
    const pembelian::Pembelian dipilihA = pilihOrder(dua.a, 6);
    terima(dua.b, pilihOrder(dua.b, 4));
    terima(dua.a, dipilihA);
    EXPECT_EQ(satu(QStringLiteral("SELECT status || ' ' || sisa FROM horbeli")), QStringLiteral("s 0.0"));
}

// Two users receive parts of one order at once, each offered the freight not yet charged: the
// second save finds it charged by the first and is refused, so the order's freight is charged once.
TEST_F(DuaPenggunaBeli, BiayaKirimOrderDitagihSekali)
{
    buatOrder();
    d.jalankan(QStringLiteral("UPDATE horbeli SET biaya_kirim = 6000, totals = total + 6000"));
    uji::DuaPengguna dua(d);
    const auto denganBiayaKirim = [](const QSqlDatabase& db, double ambil) {
        pembelian::Pembelian p = pilihOrder(db, ambil);
        p.biayaKirim = order_beli::sisaBiayaKirim(db, *order_beli::bacaKepala(db, kOrder));
        p.totals = p.total + p.biayaKirim;
        p.sisa = dokumen::sisaSetelahUangMuka(p.totals, 0, p.uangMukaOrder);
        return p;
    };
    const pembelian::Pembelian dipilihA = denganBiayaKirim(dua.a, 6);
    ASSERT_DOUBLE_EQ(dipilihA.biayaKirim, 6000);
    terima(dua.b, denganBiayaKirim(dua.b, 4));
    uji::harusDitolak(dua.a, [&] { terima(dua.a, dipilihA); }, {kOrder, QStringLiteral("Biaya kirim")});
    EXPECT_EQ(satu(QStringLiteral("SELECT SUM(biaya_kirim) FROM hpembelian")), QStringLiteral("6000"));
}

// With "no negative stock" a return and an adjustment that the warehouse still covers after
// another user took part of it are saved: the save counts what is there now.
TEST_F(DuaPenggunaBeli, StokYangMasihCukupDisimpan)
{
    d.jalankan(QStringLiteral("DELETE FROM jumlahakhir; INSERT INTO jumlahakhir (Status) VALUES ('n');"
                              "UPDATE barang SET jumlah_akhir = 12"));
    uji::DuaPengguna dua(d);
    simpanRetur(dua.b, retur(dua.b, 4, false));
    simpanRetur(dua.a, retur(dua.a, 5, false));
    terima(dua.a, penyesuaian(3));
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT jumlah_akhir FROM barang")).toDouble(), 0);
}

// An order that only expired while it was edited is dated again and reopened by its "Update".
TEST_F(DuaPenggunaBeli, UpdateOrderYangKadaluwarsaDisimpan)
{
    buatOrder();
    uji::DuaPengguna dua(d);
    const order_beli::OrderDibaca dibaca = edit(dua.a);
    kadaluwarsa(dua.b);
    update(dua.a, dibaca, QStringLiteral("Diubah"));
    EXPECT_EQ(satu(QStringLiteral("SELECT status || ' ' || keterangan FROM horbeli")), QStringLiteral("b Diubah"));
}

// One save of the purchase windows that relies on what was read before the lock: the file made
// ready, A's read and B's save done, it returns A's save, which must be refused.
struct Kasus {
    const char* nama;
    std::function<std::function<void()>(DuaPenggunaBeli&, const uji::DuaPengguna&)> jalankan;
    QStringList potongan;
};

void PrintTo(const Kasus& k, std::ostream* os) { *os << k.nama; }

class SimpanUlang : public DuaPenggunaBeli, public ::testing::WithParamInterface<Kasus> {};

TEST_P(SimpanUlang, DitolakTanpaMenulis)
{
    uji::DuaPengguna dua(d);
    const std::function<void()> simpanA = GetParam().jalankan(*this, dua);
    uji::harusDitolak(dua.a, simpanA, GetParam().potongan);
}

using F = DuaPenggunaBeli;
using D = uji::DuaPengguna;

// A picked the whole order for its receipt; B receives, or the order expires or goes.
std::function<void()> terimaSetelah(F& f, const D& dua, double uangMuka, std::optional<double> ambilA,
                                    const std::function<void(const QSqlDatabase&)>& olehB)
{
    f.buatOrder(uangMuka);
    const pembelian::Pembelian dipilihA = F::pilihOrder(dua.a, ambilA);
    olehB(dua.b);
    return [a = dua.a, dipilihA] { F::terima(a, dipilihA); };
}

// A opened the order with "Edit"; B changes it before A's "Update".
std::function<void()> updateSetelah(F& f, const D& dua, const std::function<void(const QSqlDatabase&)>& olehB)
{
    f.buatOrder();
    const order_beli::OrderDibaca dibaca = F::edit(dua.a);
    olehB(dua.b);
    return [a = dua.a, dibaca] { F::update(a, dibaca, QStringLiteral("Diubah A")); };
}

// A filled its return frame (`isiA`, reading what it picks); B saved `isiB` first.
using IsiRetur = std::function<pembelian::ReturPembelian(const QSqlDatabase&)>;
std::function<void()> returSetelah(const D& dua, const IsiRetur& isiA, const IsiRetur& isiB)
{
    const pembelian::ReturPembelian dibacaA = isiA(dua.a);
    F::simpanRetur(dua.b, isiB(dua.b));
    return [a = dua.a, dibacaA] { F::simpanRetur(a, dibacaA); };
}

// A picked the whole purchase of 10 for its return; B returned `jumlahB` of it first.
std::function<void()> returSemuaSetelah(F& f, const D& dua, double jumlahB)
{
    f.buatPembelian();
    return returSetelah(dua, [](const QSqlDatabase& db) { return F::retur(db, 10, true); },
                        [jumlahB](const QSqlDatabase& db) { return F::retur(db, jumlahB, true); });
}

// "No negative stock" and 12 of B001 in the warehouse: A's window checked its lines against
// them (`isiA`), then B took all 12 out with a return of its own.
std::function<void()> setelahStokDiambil(F& f, const D& dua, const std::function<std::function<void()>(const QSqlDatabase&)>& isiA)
{
    f.d.jalankan(QStringLiteral("DELETE FROM jumlahakhir; INSERT INTO jumlahakhir (Status) VALUES ('n');"
                                "UPDATE barang SET jumlah_akhir = 12"));
    const std::function<void()> simpanA = isiA(dua.a);
    F::simpanRetur(dua.b, F::retur(dua.b, 12, false));
    return simpanA;
}

// A's cash purchase of B001 × 10; B runs `olehB` before A saves.
std::function<void()> beliSetelah(const D& dua, const char* olehB)
{
    pembelian::Pembelian p = F::beliKopi();
    p.baris = {{"B001", "Kopi", 10, "PCS", 1000, 10000, {}, {}}};
    p.total = p.totals = p.bayar = 10000;
    sql::jalankan(dua.b, QString::fromLatin1(olehB));
    return [a = dua.a, p] { F::terima(a, p); };
}

void kadaluwarsaLaluDihapus(const QSqlDatabase& b)
{
    F::kadaluwarsa(b);
    order_beli::hapus(b, QStringLiteral("01"), kOrder, order_beli::Tab::Kadaluwarsa);
}

const Kasus kKasus[] = {
    {"TerimaSetelahTerimaSebagian",
     [](F& f, const D& dua) {
         return terimaSetelah(f, dua, 0, {}, [](const QSqlDatabase& b) { F::terima(b, F::pilihOrder(b, 4)); });
     },
     {kOrder, "tinggal 6"}},
    {"TerimaSetelahUangMukaDipakai",
     [](F& f, const D& dua) {
         return terimaSetelah(f, dua, 5000, 2, [](const QSqlDatabase& b) { F::terima(b, F::pilihOrder(b, 2)); });
     },
     {kOrder, "Uang muka"}},
    {"TerimaSetelahKadaluwarsa", [](F& f, const D& dua) { return terimaSetelah(f, dua, 0, {}, F::kadaluwarsa); },
     {kOrder, "kadaluwarsa"}},
    {"TerimaSetelahDihapus", [](F& f, const D& dua) { return terimaSetelah(f, dua, 0, {}, kadaluwarsaLaluDihapus); },
     {kOrder, "dihapus"}},
    {"ReturSemuaDuaKali", [](F& f, const D& dua) { return returSemuaSetelah(f, dua, 10); }, {kBeli, "tinggal 0"}},
    {"ReturSemuaMelebihiSisa", [](F& f, const D& dua) { return returSemuaSetelah(f, dua, 6); }, {kBeli, "tinggal 4"}},
    {"ReturSetelahStokDiambil",
     [](F& f, const D& dua) {
         return setelahStokDiambil(f, dua, [](const QSqlDatabase& a) {
             const pembelian::ReturPembelian r = F::retur(a, 12, false);
             return std::function<void()>([a, r] { F::simpanRetur(a, r); });
         });
     },
     {"Jumlah stok Kopi di gudang tidak mencukupi, tinggal 0 PCS !"}},
    {"PenyesuaianSetelahStokDiambil",
     [](F& f, const D& dua) {
         return setelahStokDiambil(f, dua, [](const QSqlDatabase& a) {
             return std::function<void()>([a] { F::terima(a, F::penyesuaian(12)); });
         });
     },
     {"Jumlah stok Kopi di gudang tidak mencukupi, tinggal 0 PCS !"}},
    {"ReturPotongHutangYangSudahDibayar",
     [](F& f, const D& dua) {
         f.d.jalankan(QStringLiteral("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, kredit, "
                                     "debet, sisa, status) VALUES ('PN0124010001', '2024-01-10', 'S01', 'PT Sumber', "
                                     "'INV-9', 10000, 0, 10000, 'b')"));
         const auto isi = [](const QSqlDatabase& db) { return F::returPotongHutang(db, 8); };
         return returSetelah(dua, isi, isi);
     },
     {kHutang}},
    {"UpdateSetelahDiterima",
     [](F& f, const D& dua) {
         return updateSetelah(f, dua, [](const QSqlDatabase& b) { F::terima(b, F::pilihOrder(b, 4)); });
     },
     {kOrder, "sudah diterima"}},
    {"UpdateSetelahDiubahB",
     [](F& f, const D& dua) {
         return updateSetelah(f, dua,
                              [](const QSqlDatabase& b) { F::update(b, F::edit(b), QStringLiteral("Diubah B")); });
     },
     {kOrder, "diubah oleh pengguna lain"}},
    {"UpdateSetelahDihapus", [](F& f, const D& dua) { return updateSetelah(f, dua, kadaluwarsaLaluDihapus); },
     {kOrder, "dihapus"}},
    {"BeliDusSetelahIsiDusDiubah",
     [](F&, const D& dua) {
         // A priced 2 DUS of B001 when a DUS held 12; B makes it 24 before A saves.
         pembelian::Pembelian p = F::beliKopi();
         p.baris = {{"B001", "Kopi", 2, "DUS", 12000, 24000, {}, {}, 12}};
         p.total = p.totals = p.bayar = 24000;
         sql::jalankan(dua.b, QStringLiteral("UPDATE barang SET konversi = 24 WHERE kode = 'B001'"));
         return std::function<void()>([a = dua.a, p] { pembelian::simpan(a, kUser, p); });
     },
     {"B001", "Isi satuan DUS barang B001 sudah berubah dari 12 menjadi 24 PCS"}},
    {"HapusDuaKali",
     [](F& f, const D& dua) {
         f.buatOrder();
         F::terima(f.d.db(), F::pilihOrder(f.d.db()));
         order_beli::hapus(dua.b, QStringLiteral("01"), kOrder, order_beli::Tab::SudahDikirim);
         return std::function<void()>([&dua] { order_beli::hapus(dua.a, QStringLiteral("01"), kOrder, order_beli::Tab::SudahDikirim); });
     },
     {kOrder, "dihapus"}},
    {"HapusOrderYangDibukaLagi",
     [](F& f, const D& dua) {
         // B opened it for editing while it was open; it expired; A lists the expired orders; B's
         // "Update" opens it again.
         f.buatOrder();
         const order_beli::OrderDibaca dibacaB = F::edit(dua.b);
         F::kadaluwarsa(f.d.db());
         const auto dilihatA =
             order_beli::daftar(dua.a, order_beli::Tab::Kadaluwarsa, QDate(2024, 1, 1), QDate(2024, 12, 31));
         EXPECT_EQ(dilihatA.size(), 1);
         F::update(dua.b, dibacaB, QStringLiteral("Dibuka lagi"));
         return std::function<void()>([&dua] { order_beli::hapus(dua.a, QStringLiteral("01"), kOrder, order_beli::Tab::Kadaluwarsa); });
     },
     {kOrder, "Status order"}},
    // A's purchase of B001 from S01 is open; B deactivates the item or the supplier first.
    {"BeliBarangYangDinonaktifkan",
     [](F&, const D& dua) { return beliSetelah(dua, "UPDATE barang SET Status = 'Tidak Aktif' WHERE kode = 'B001'"); },
     {"Barang B001 - Kopi sudah tidak aktif"}},
    {"BeliDariPemasokYangDinonaktifkan",
     [](F&, const D& dua) { return beliSetelah(dua, "UPDATE pemasok SET status2 = 'ta' WHERE kode = 'S01'"); },
     {"Pemasok S01 - PT Sumber sudah tidak aktif"}},
    {"BeliDariPemasokYangDihapus",
     [](F&, const D& dua) { return beliSetelah(dua, "DELETE FROM pemasok WHERE kode = 'S01'"); },
     {"Pemasok dengan kode : S01 tidak ditemukan"}},
    {"PindahEtalaseDuaKali",
     [](F& f, const D& dua) {
         f.buatPembelian();
         QVector<mutasi::Baris> pindahA;
         for (const daftar_beli::BarisEtalase& b : daftar_beli::rencanaEtalase(dua.a, kBeli))
             pindahA.append(b.baris);
         QVector<mutasi::Baris> pindahB;
         for (const daftar_beli::BarisEtalase& b : daftar_beli::rencanaEtalase(dua.b, kBeli))
             pindahB.append(b.baris);
         daftar_beli::pindahKeEtalase(dua.b, kUser, kBeli, pindahB);
         return std::function<void()>([&dua, pindahA] { daftar_beli::pindahKeEtalase(dua.a, kUser, kBeli, pindahA); });
     },
     {kBeli, "etalase"}},
};

INSTANTIATE_TEST_SUITE_P(Pembelian, SimpanUlang, ::testing::ValuesIn(kKasus),
                         [](const ::testing::TestParamInfo<Kasus>& i) { return std::string(i.param.nama); });

}  // namespace
