// Two users on one company file: user A reads or picks what a sales window reads, user B saves
// first, and A's save must be refused with the document named, nothing written and the lock free.
// Orders (edit, invoice from an order, delete), returns of a sale and the receivable a return's
// rest goes to.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "core/dokumen.h"
#include "core/jam.h"
#include "core/pengaturan.h"
#include "core/sql.h"
#include "sales/faktur.h"
#include "sales/order_jual.h"
#include "sales/retur.h"
#include "tests/sales/order_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;
using penjualan::Jenis;

namespace {

const QString kUserA = QStringLiteral("01");
const QString kUserB = QStringLiteral("02");
const QDateTime kJam(QDate(2024, 2, 1), QTime(9, 30, 0));
const QString kNoSo = QStringLiteral("SO0224010001");

// Customer C01, item A1 (PCS, DUS of 12) in stock, and user 02.
void isiBerkas(const uji::DatabaseUji& d)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi) VALUES ('C01', 'Toko Abadi', '01.121', "
        "'Piutang Dagang');"
        "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, hpp, perkiraan_pendapatan, "
        "deskripsi_pendapatan, perkiraan_hpp, deskripsi_hpp, perkiraan_barang, deskripsi_barang) VALUES "
        "('A1', 'Gula', 'PCS', 'DUS', 12, 100, 50, '04.111', 'Penjualan Barang Dagang', '05.111', "
        "'Harga Pokok Penjualan', '01.131', 'Persediaan Barang Dagang');"
        "INSERT INTO hitung (user_id) VALUES ('02');"
        "INSERT INTO bank (kode, nama, perkiraan, deskripsi) VALUES ('BCA', 'Bank BCA', '01.112', 'Bank BCA');"
        // The second user, with every right the saves ask, as ADMIN.
        "INSERT INTO user1 (\"User\", user_id, \"Password\", Flag, kelompok) "
        "SELECT 'KASIR2', '02', \"Password\", Flag, 'a' FROM user1 WHERE user_id = '01'"));
}

class DuaPenggunaJual : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(kJam);
        isiBerkas(d);
    }
    void TearDown() override { jam::setel({}); }

    // An open order of 3 PCS of A1 at 100.00 with a down payment of `uangMuka` in cash.
    static void order(const QSqlDatabase& db, double uangMuka = 0)
    {
        order_jual::simpan(db, kUserA,
                           uji::contohOrder(kNoSo, QDate(2024, 1, 20), QDate(2024, 2, 1),
                                            {{"A1", "Gula", 3, "PCS", 100, 300}}, uangMuka));
    }

    // The order page as "Edit" loads it.
    // The order page after the list's "Edit", and what "Edit" loaded.
    struct Diedit {
        order_jual::Order o;
        order_jual::OrderDibaca dibaca;
        void ubah(const QSqlDatabase& db, const QString& userId) const { order_jual::ubah(db, userId, o, dibaca); }
    };
    static Diedit edit(const QSqlDatabase& db)
    {
        const order_jual::OrderDibaca d = *order_jual::bacaOrder(db, kNoSo);
        return {uji::contohOrder(d.kepala.noSo, d.kepala.tanggal, d.kepala.tglKirim, d.baris), d};
    }

    // The invoice page as the pick of order row `noSo` fills it: the rest of each line (or
    // `hanya` of it) delivered, the chain's unused advance, what it leaves paid in cash.
    static penjualan::Faktur pilihOrder(const QSqlDatabase& db, const QString& noSo, double hanya = 0)
    {
        penjualan::Faktur f;
        f.nomor = QStringLiteral("ST0224010001");
        f.tanggal = kJam.date();
        f.jatuhTempo = kJam.date();
        f.kodePelanggan = QStringLiteral("C01");
        f.namaPelanggan = QStringLiteral("Toko Abadi");
        f.keterangan = QStringLiteral("Kirim gula");
        f.jenis = Jenis::DariOrder;
        f.nomorOrder = noSo;
        for (const order_jual::BarisOrder& b : order_jual::bacaBarisSisa(db, noSo)) {
            const double jumlah = hanya > 0 ? hanya : b.jumlah;
            f.baris.push_back({b.kode, b.nama, jumlah, b.satuan, b.harga, jumlah * b.harga, QString(), b.harga});
            f.total += jumlah * b.harga;
        }
        f.totals = f.total;
        f.uangMukaOrder = order_jual::sisaUangMuka(db, order_jual::bacaKepala(db, noSo)->kdOrder);
        f.bayar = std::max(0.0, f.totals - f.uangMukaOrder);
        f.sisa = dokumen::sisaSetelahUangMuka(f.totals, f.bayar, f.uangMukaOrder);
        return f;
    }

    static void faktur(const QSqlDatabase& db, const QString& user, const penjualan::Faktur& f)
    {
        penjualan::simpan(db, user, f, kJam);
    }

    // A further down payment of 50.00 on row kNoSo.
    static void uangMukaLagi(const QSqlDatabase& db)
    {
        const order_jual::Order o =
            uji::contohUangMukaLagi(QStringLiteral("SO0224020001"), kJam.date(), kNoSo, 300, 50);
        order_jual::simpanUangMuka(db, kUserB, o);
    }

    // A sale of 5 PCS of A1 at 100.00, neither paid nor left on credit yet.
    static penjualan::Faktur jualGula(const QString& nomor)
    {
        penjualan::Faktur f;
        f.nomor = nomor;
        f.tanggal = f.jatuhTempo = kJam.date();
        f.kodePelanggan = QStringLiteral("C01");
        f.namaPelanggan = QStringLiteral("Toko Abadi");
        f.keterangan = QStringLiteral("Jual gula");
        f.baris = {{"A1", "Gula", 5, "PCS", 100, 500, QString(), 100}};
        f.total = f.totals = 500;
        return f;
    }

    // A return to C01 with nothing on it yet.
    static penjualan::Retur returGula(const QString& nomor)
    {
        penjualan::Retur r;
        r.nomor = nomor;
        r.tanggal = kJam.date();
        r.kodePelanggan = QStringLiteral("C01");
        r.namaPelanggan = QStringLiteral("Toko Abadi");
        r.keterangan = QStringLiteral("Pengembalian barang");
        return r;
    }

    uji::DatabaseUji d;
};

// "Update" after "Edit" must not reopen an order delivered or continued meanwhile.
TEST_F(DuaPenggunaJual, UbahOrderYangSudahDikirimAtauDilanjutkan)
{
    const struct {
        const char* nama;
        std::function<void(const QSqlDatabase&)> simpanB;
        QString keadaan;
    } kasus[] = {
        {"dikirim seluruhnya", [](const QSqlDatabase& b) { faktur(b, kUserB, pilihOrder(b, kNoSo)); },
         QStringLiteral("sudah dikirim seluruhnya")},
        {"sebagian dikirim", [](const QSqlDatabase& b) { faktur(b, kUserB, pilihOrder(b, kNoSo, 1)); },
         QStringLiteral("sudah mulai dikirim")},
        // B's "Update" (5 PCS instead of 3) would be lost under A's, which only changes the remark.
        {"diubah pengguna lain",
         [](const QSqlDatabase& b) {
             Diedit e = edit(b);
             e.o.baris[0].jumlah = 5;
             e.o.baris[0].total = e.o.total = e.o.totals = 5 * e.o.baris[0].harga;
             e.ubah(b, kUserB);
         },
         QStringLiteral("sudah diubah oleh pengguna lain")},
        {"uang muka lagi", uangMukaLagi, QStringLiteral("sudah dilanjutkan")},
    };
    uji::DuaPengguna dua(d);
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        d.jalankan(QStringLiteral("DELETE FROM horjual; DELETE FROM dorjual; UPDATE hitung SET SO = 0"));
        order(d.db());
        Diedit dilihat = edit(dua.a);
        dilihat.o.keterangan = QStringLiteral("Kirim pagi");
        k.simpanB(dua.b);
        uji::harusDitolak(dua.a, [&] { dilihat.ubah(dua.a, kUserA); }, {kNoSo, k.keadaan});
    }
}

// An invoice line carries what its price was worked out from: the box size of a line in the big
// unit, and with 'cekharga' on the cost its price was held against (or approved below). Another
// user changing them before the save would have the line issue another number of pieces at that
// price, or sell below a cost nobody approved: refused naming the item. What still holds is saved.
TEST_F(DuaPenggunaJual, FakturMemeriksaDasarHargaBaris)
{
    // 1 DUS of A1 (12 PCS at a cost of 50.00: 600.00 a DUS) at `harga`.
    const auto dus = [](std::optional<double> konversi, std::optional<double> hpp, double harga) {
        penjualan::Faktur f = jualGula(QStringLiteral("ST0224010001"));
        f.baris = {{"A1", "Gula", 1, "DUS", harga, harga, QString(), harga, konversi, hpp}};
        f.total = f.totals = f.bayar = harga;
        return f;
    };
    const struct {
        const char* nama;
        const char* olehB;
        penjualan::Faktur f;
        QStringList ditolak;  // empty: saved
    } kasus[] = {
        {"isi dus berubah", "UPDATE barang SET konversi = 24", dus(12, 600, 1000),
         {"Isi satuan DUS barang A1 sudah berubah dari 12 menjadi 24 PCS"}},
        {"harga pokok naik di atas harga", "UPDATE barang SET hpp = 90", dus(12, 600, 1000),
         {"Harga pokok barang A1 sudah naik menjadi 1,080.00 per DUS, harga jual 1,000.00"}},
        {"disetujui di bawah pokok, lalu naik", "UPDATE barang SET hpp = 60", dus(12, 600, 500),
         {"Harga pokok barang A1 sudah naik menjadi 720.00 per DUS"}},
        {"disetujui di bawah pokok, tetap", "UPDATE barang SET hpp = 50", dus(12, 600, 500), {}},
        {"harga pokok naik, harga masih di atasnya", "UPDATE barang SET hpp = 80", dus(12, 600, 1000), {}},
        {"di bawah pokok tanpa persetujuan", "UPDATE barang SET hpp = 50", dus(12, std::nullopt, 500),
         {"Harga jual 500.00 per DUS untuk barang A1 dibawah harga rata-rata 600.00"}},
        {"tanpa pokok diperiksa, di atasnya", "UPDATE barang SET hpp = 50", dus(12, std::nullopt, 600), {}},
        {"isi dus satuan kecil tidak berpengaruh", "UPDATE barang SET konversi = 24", [] {
             penjualan::Faktur f = jualGula(QStringLiteral("ST0224010001"));
             f.baris[0].konversi = 12;
             f.bayar = f.totals;
             return f;
         }(), {}},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        uji::DatabaseUji db;
        isiBerkas(db);
        pengaturan::tulis(db.db(), pengaturan::Bentuk::Saklar, QStringLiteral("cekharga"), QStringLiteral("y"));
        uji::DuaPengguna dua(db);
        db.jalankan(QString::fromLatin1(k.olehB));
        if (k.ditolak.isEmpty()) {
            faktur(dua.a, kUserA, k.f);
            EXPECT_EQ(sql::satuNilai(db.db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan"))->toInt(), 1);
        } else {
            uji::harusDitolak(dua.a, [&] { faktur(dua.a, kUserA, k.f); }, k.ditolak);
        }
    }
}

// An invoice of an order row continued meanwhile by a further down payment.
TEST_F(DuaPenggunaJual, FakturOrderYangSudahDilanjutkan)
{
    order(d.db());
    uji::DuaPengguna dua(d);
    const penjualan::Faktur dilihat = pilihOrder(dua.a, kNoSo);
    uangMukaLagi(dua.b);
    uji::harusDitolak(dua.a, [&] { faktur(dua.a, kUserA, dilihat); },
                      {kNoSo, QStringLiteral("sudah dilanjutkan dengan uang muka berikutnya")});
}

// Two returns of one credit sale set their rest off against its receivable at once: the second
// may take only what the first left, and the refusal names the receivable.
TEST_F(DuaPenggunaJual, ReturMemotongPiutangYangSudahBerkurang)
{
    penjualan::Faktur f = jualGula(QStringLiteral("ST0224010001"));
    f.sisa = 500;
    const QString piutang = penjualan::simpan(d.db(), kUserA, f, kJam).nomorPiutang;
    ASSERT_FALSE(piutang.isEmpty());
    const auto retur = [&](const QString& nomor) {
        penjualan::Retur r = returGula(nomor);
        r.baris = {{"A1", "Gula", 3, "PCS", 100, 300}};
        r.total = r.totals = r.sisa = 300;
        r.nomorPiutang = piutang;
        return r;
    };
    uji::DuaPengguna dua(d);
    const penjualan::Retur dilihat = retur(QStringLiteral("SR0224010001"));
    penjualan::simpanRetur(dua.b, kUserB, retur(QStringLiteral("SR0224020001")), kJam);
    uji::harusDitolak(dua.a, [&] { penjualan::simpanRetur(dua.a, kUserA, dilihat, kJam); },
                      {piutang, QStringLiteral("tinggal 200.00"), QStringLiteral("sisa retur 300.00")});
}

// Two invoices of one order picked at once: the second may deliver only what the first left.
TEST_F(DuaPenggunaJual, FakturOrderYangSudahDikirim)
{
    const struct {
        const char* nama;
        double kirimB;  // 0: all
        QStringList potongan;
    } kasus[] = {
        {"seluruhnya", 0, {kNoSo, QStringLiteral("sudah dikirim seluruhnya")}},
        {"sebagian", 2, {kNoSo, QStringLiteral("Barang A1"), QStringLiteral("tinggal 1 PCS")}},
    };
    uji::DuaPengguna dua(d);
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        d.jalankan(QStringLiteral("DELETE FROM horjual; DELETE FROM dorjual; UPDATE hitung SET SO = 0"));
        order(d.db());
        const penjualan::Faktur dilihat = pilihOrder(dua.a, kNoSo);
        faktur(dua.b, kUserB, pilihOrder(dua.b, kNoSo, k.kirimB));
        uji::harusDitolak(dua.a, [&] { faktur(dua.a, kUserA, dilihat); }, k.potongan);
    }
}

// Two users invoice parts of one order at once, each offered the freight not yet charged: the
// second save finds it charged by the first and is refused, so the order's freight is charged once.
TEST_F(DuaPenggunaJual, BiayaKirimOrderDitagihSekali)
{
    order(d.db());
    d.jalankan(QStringLiteral("UPDATE horjual SET biaya_kirim = 10000, totals = total + 10000"));
    uji::DuaPengguna dua(d);
    const auto denganBiayaKirim = [](const QSqlDatabase& db) {
        penjualan::Faktur f = pilihOrder(db, kNoSo, 1);
        f.biayaKirim = order_jual::sisaBiayaKirim(db, *order_jual::bacaKepala(db, kNoSo));
        f.totals = f.total + f.biayaKirim;
        f.bayar = std::max(0.0, f.totals - f.uangMukaOrder);
        f.sisa = dokumen::sisaSetelahUangMuka(f.totals, f.bayar, f.uangMukaOrder);
        return f;
    };
    const penjualan::Faktur dilihat = denganBiayaKirim(dua.a);
    ASSERT_DOUBLE_EQ(dilihat.biayaKirim, 10000);
    faktur(dua.b, kUserB, denganBiayaKirim(dua.b));
    uji::harusDitolak(dua.a, [&] { faktur(dua.a, kUserA, dilihat); }, {kNoSo, QStringLiteral("Biaya kirim")});
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT SUM(biaya_kirim) FROM hpenjualan")), QStringList{"10000"});
}

// An order holding one item on two lines is invoiced line by line, each on its own order line.
TEST_F(DuaPenggunaJual, DuaBarisSatuBarangDikirimMasingMasing)
{
    order_jual::simpan(d.db(), kUserA,
                       uji::contohOrder(kNoSo, QDate(2024, 1, 20), QDate(2024, 2, 1),
                                        {{"A1", "Gula", 3, "PCS", 100, 300}, {"A1", "Gula", 2, "PCS", 100, 200}}));
    faktur(d.db(), kUserA, pilihOrder(d.db(), kNoSo));
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT jumlah_kirim, sisa FROM dorjual ORDER BY ID")),
              (QStringList{"3|0", "2|0"}));
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT status FROM horjual")), QStringList{"s"});
}

// A bank sale debits the account its bank names at the save: B moved BCA to 01.113 after A's
// invoice picked it.
TEST_F(DuaPenggunaJual, FakturBankKePerkiraanBankSaatIni)
{
    uji::DuaPengguna dua(d);
    penjualan::Faktur f = jualGula(QStringLiteral("ST0224010001"));
    f.bayar = 500;
    f.caraBayar = penjualan::CaraBayar::Bank;
    f.bank = bank::Databank{QStringLiteral("BCA"), QStringLiteral("Bank BCA"), {}, QStringLiteral("01.112"),
                            QStringLiteral("Bank BCA")};
    sql::jalankan(dua.b, QStringLiteral("UPDATE bank SET perkiraan = '01.113', deskripsi = 'Bank Mandiri'"));
    faktur(dua.a, kUserA, f);
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT perkiraan, debet FROM djurnal WHERE perkiraan LIKE '01.11_'")),
              QStringList{QStringLiteral("01.113|500")});
}

// A refund by bank credits the account its bank names at the save, as the sale's payment does.
TEST_F(DuaPenggunaJual, ReturBankKePerkiraanBankSaatIni)
{
    penjualan::Faktur f = jualGula(QStringLiteral("ST0224010001"));
    f.bayar = 500;
    penjualan::simpan(d.db(), kUserA, f, kJam);
    uji::DuaPengguna dua(d);
    penjualan::Retur r = returGula(QStringLiteral("SR0224010001"));
    r.baris = {{"A1", "Gula", 3, "PCS", 100, 300}};
    r.total = r.totals = r.bayar = 300;
    r.caraBayar = penjualan::CaraBayar::Bank;
    r.bank = bank::Databank{QStringLiteral("BCA"), QStringLiteral("Bank BCA"), {}, QStringLiteral("01.112"),
                            QStringLiteral("Bank BCA")};
    sql::jalankan(dua.b, QStringLiteral("UPDATE bank SET perkiraan = '01.113', deskripsi = 'Bank Mandiri'"));
    penjualan::simpanRetur(dua.a, kUserA, r, kJam);
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT perkiraan, kredit FROM djurnal WHERE perkiraan LIKE '01.11_' "
                                                "AND kredit > 0")),
              QStringList{QStringLiteral("01.113|300")});
}

// The other sales saves that act on what a window read: one row per save, each on a fresh file.
TEST_F(DuaPenggunaJual, SimpananLainMemeriksaUlang)
{
    // A sale of 5 PCS of A1 and the return page as the pick of the whole sale fills it.
    const QString kJual = QStringLiteral("ST0224010001");
    const auto jual = [&](const QSqlDatabase& db) {
        penjualan::Faktur f = jualGula(kJual);
        f.bayar = 500;
        penjualan::simpan(db, kUserA, f, kJam);
    };
    const auto retur = [&](const QSqlDatabase& db, const QString& nomor, double jumlah = 0) {
        const penjualan::PenjualanRetur p = *penjualan::bacaPenjualanRetur(db, kJual);
        penjualan::Retur r = returGula(nomor);
        r.nomorJual = p.nomor;
        r.baris = p.baris;
        if (jumlah > 0) {
            r.baris[0].jumlah = jumlah;
            r.baris[0].total = jumlah * r.baris[0].harga;
        }
        r.total = r.totals = r.bayar = r.baris[0].total;
        return r;
    };

    using SimpanA = std::function<void()>;
    const struct {
        const char* nama;
        // Prepares the file, lets A read and B save; returns A's save.
        std::function<SimpanA(const uji::DuaPengguna&)> jalankan;
        QStringList potongan;
    } kasus[] = {
        {"hapus order yang sudah dikirim",
         [&](const uji::DuaPengguna& dua) -> SimpanA {
             // A's list shows the order in the open tab; B invoices all of it.
             order(dua.b);
             faktur(dua.b, kUserB, pilihOrder(dua.b, kNoSo));
             return [&dua] { order_jual::hapus(dua.a, kUserA, kNoSo, QStringLiteral("b")); };
         },
         {kNoSo, QStringLiteral("sudah dikirim seluruhnya")}},
        {"hapus order yang sudah dilanjutkan",
         [&](const uji::DuaPengguna& dua) -> SimpanA {
             order(dua.b);
             uangMukaLagi(dua.b);
             return [&dua] { order_jual::hapus(dua.a, kUserA, kNoSo, QStringLiteral("b")); };
         },
         {kNoSo, QStringLiteral("sudah dilanjutkan")}},
        {"hapus order yang uang mukanya belum terpakai",
         [&](const uji::DuaPengguna& dua) -> SimpanA {
             // Nothing invoiced yet: deleting the row would strand the 100.00 paid down.
             order(dua.b, 100);
             return [&dua] { order_jual::hapus(dua.a, kUserA, kNoSo, QStringLiteral("b")); };
         },
         {kNoSo, QStringLiteral("uang muka yang belum terpakai sebesar 100.00")}},
        {"faktur order yang uang mukanya sudah terpakai",
         [&](const uji::DuaPengguna& dua) -> SimpanA {
             // A picks the order and bills 2 of it; B bills 1 against the whole down payment.
             order(dua.b, 100);
             const penjualan::Faktur dilihat = pilihOrder(dua.a, kNoSo, 2);
             faktur(dua.b, kUserB, pilihOrder(dua.b, kNoSo, 1));
             return [=, &dua] { faktur(dua.a, kUserA, dilihat); };
         },
         {kNoSo, QStringLiteral("Uang muka order"), QStringLiteral("tinggal 0.00")}},
        {"uang muka lagi pada order yang sudah diubah",
         [&](const uji::DuaPengguna& dua) -> SimpanA {
             order(dua.b);
             const order_jual::Order dilihat =
                 uji::contohUangMukaLagi(QStringLiteral("SO0224010002"), kJam.date(), kNoSo, 300, 50);
             Diedit diubah = edit(dua.b);
             diubah.o.baris[0].jumlah = 2;
             diubah.o.baris[0].total = diubah.o.total = diubah.o.totals = 200;
             diubah.ubah(dua.b, kUserB);
             return [=, &dua] { order_jual::simpanUangMuka(dua.a, kUserA, dilihat); };
         },
         {kNoSo, QStringLiteral("sudah diubah"), QStringLiteral("200.00")}},
        {"retur baris yang sudah diretur",
         [&](const uji::DuaPengguna& dua) -> SimpanA {
             jual(dua.b);
             const penjualan::Retur dilihat = retur(dua.a, QStringLiteral("SR0224010001"));
             penjualan::simpanRetur(dua.b, kUserB, retur(dua.b, QStringLiteral("SR0224020001"), 3), kJam);
             return [=, &dua] { penjualan::simpanRetur(dua.a, kUserA, dilihat, kJam); };
         },
         {kJual, QStringLiteral("tinggal 2 PCS")}},
        {"faktur kredit untuk pelanggan yang dinonaktifkan",
         [&](const uji::DuaPengguna& dua) -> SimpanA {
             // A's credit sale to C01 is open; B deactivates C01, which has nothing open yet.
             penjualan::Faktur f = jualGula(kJual);
             f.sisa = 500;
             sql::jalankan(dua.b, QStringLiteral("UPDATE pelanggan SET status2 = 'ta' WHERE kode = 'C01'"));
             return [=, &dua] { faktur(dua.a, kUserA, f); };
         },
         {QStringLiteral("Pelanggan C01 - Toko Abadi sudah tidak aktif")}},
        {"order untuk pelanggan yang dihapus",
         [&](const uji::DuaPengguna& dua) -> SimpanA {
             // A's order with a down payment for C01; B deletes C01, which has no documents yet.
             sql::jalankan(dua.b, QStringLiteral("DELETE FROM pelanggan WHERE kode = 'C01'"));
             return [&dua] { order(dua.a, 100); };
         },
         {QStringLiteral("Pelanggan dengan kode : C01 tidak ditemukan")}},
        {"faktur lewat bank yang dihapus",
         [&](const uji::DuaPengguna& dua) -> SimpanA {
             penjualan::Faktur f = jualGula(kJual);
             f.bayar = 500;
             f.caraBayar = penjualan::CaraBayar::Bank;
             f.bank = bank::Databank{QStringLiteral("BCA"), QStringLiteral("Bank BCA"), {}, QStringLiteral("01.112"),
                                     QStringLiteral("Bank BCA")};
             sql::jalankan(dua.b, QStringLiteral("DELETE FROM bank WHERE kode = 'BCA'"));
             return [=, &dua] { faktur(dua.a, kUserA, f); };
         },
         {QStringLiteral("Bank BCA sudah dihapus")}},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        uji::DatabaseUji db;
        isiBerkas(db);
        uji::DuaPengguna dua(db);
        const SimpanA simpanA = k.jalankan(dua);
        uji::harusDitolak(dua.a, simpanA, k.potongan);
    }
}

}  // namespace
