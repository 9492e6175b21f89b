#include <gtest/gtest.h>

#include "core/dokumen.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/kelola_akun.h"
#include "purchases/order_beli.h"
#include "purchases/retur_beli.h"
#include "receivables/pos_terbuka.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

// Faults two users and a first day at the shop found, replayed through the saves that let them
// in. Where a save does not (yet) check what it should, the file's own rule alone stands between
// the save and broken books: it is refused with the rule's text, writing nothing. Where the save
// now checks it itself, it is refused with the save's own message first.

using namespace selvantar;

namespace {

class AturanFileLayanan : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2026, 2, 2), QTime(9, 30)));
        // Supplier S1; item B2 (PCS) bought as 24 on PT0226010001, 12 left after a sale.
        d.jalankan(QStringLiteral(
            "UPDATE jumlahakhir SET Status = 'n';"
            "INSERT INTO pemasok (kode, nama, perkiraan, deskripsi) VALUES ('S1', 'CV Sumber', '02.111', 'Hutang Dagang');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, hpp, perkiraan_barang, "
            "  deskripsi_barang) VALUES ('B2', 'Minyak', 'PCS', 'PCS', 1, 12, 30000, '01.131', 'Persediaan');"
            "INSERT INTO hpembelian (nomor, tanggal, kode_pemasok, pemasok, tipe, total, totals) "
            "  VALUES ('PT0226010001', '2026-02-01', 'S1', 'CV Sumber', 'bl', 720000, 720000);"
            "INSERT INTO dpembelian (id, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, sisa) "
            "  VALUES (1, 'PT0226010001', 'B2', 'Minyak', 24, 'PCS', 'PCS', 'PCS', 30000, 720000, 24);"
            "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, kredit, debet, sisa, status) "
            "  VALUES ('PN0226010001', '2026-02-01', 'S1', 'CV Sumber', 'PT0226010001', 140000, 0, 140000, 'b')"));
    }
    void TearDown() override { jam::setel({}); }

    // A return of B2 refunded in cash.
    static pembelian::ReturPembelian retur(double jumlah, const QString& dariPembelian = {})
    {
        pembelian::ReturPembelian r;
        r.nomor = QStringLiteral("PR0226010001");
        r.tanggal = QDate(2026, 2, 2);
        r.keterangan = QStringLiteral("Rusak");
        r.kodePemasok = QStringLiteral("S1");
        r.namaPemasok = QStringLiteral("CV Sumber");
        r.dariPembelian = dariPembelian;
        r.baris = {{"B2", "Minyak", jumlah, "PCS", 30000, jumlah * 30000}};
        r.total = r.totals = r.refund = jumlah * 30000;
        return r;
    }

    // A payment of the payable by a save that forgot to compare it with the balance its page
    // loaded: the settlement writer alone, without the payment page's check.
    static void bayarTanpaPeriksa(const QSqlDatabase& db, double jumlah)
    {
        Simpanan s(db, QStringLiteral("01"));
        s.tentang(QStringLiteral("Hutang PN0226010001"));
        pos_terbuka::lunasi(s, pos_terbuka::Sisi::Hutang, QStringLiteral("PN0226010001"), jumlah);
        s.selesai();
    }

    uji::DatabaseUji d;
};

}  // namespace

// A purchase return whose stock check passed, saved after another user sold the goods. The save
// now reads the warehouse again itself, naming the item; the file refuses a save that forgets to.
TEST_F(AturanFileLayanan, PurchaseReturnAfterTheGoodsWereSold)
{
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 0"));  // the other user's sale of 12
    uji::harusDitolak(d.db(), [&] { pembelian::simpanRetur(d.db(), QStringLiteral("01"), retur(12)); },
                      QStringLiteral("Jumlah stok Minyak di gudang tidak mencukupi, tinggal 0 PCS !"));
}

// A negative quantity on a return of a whole purchase would give the goods and the money back the
// wrong way, and leave the purchase line more to return than was bought. The save now refuses it
// itself, naming the item; the file refuses a save that forgets to.
TEST_F(AturanFileLayanan, NegativeQuantityOnAReturnOfAPurchase)
{
    pembelian::ReturPembelian r = retur(-5, QStringLiteral("PT0226010001"));
    uji::harusDitolak(d.db(), [&] { pembelian::simpanRetur(d.db(), QStringLiteral("01"), r); },
                      QStringLiteral("Jumlah retur barang B2 - Minyak tidak boleh kurang dari 0 !"));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT sisa FROM dpembelian")), QStringList{"24"});
}

// An account deleted right after another user posted to it: its expense would leave the profit
// and loss, and the journal could no longer be deleted. The delete now says so itself, naming the
// journal; the file refuses a delete that forgets to.
TEST_F(AturanFileLayanan, AnAccountAnotherUserPostedTo)
{
    d.jalankan(QStringLiteral("INSERT INTO hjurnal (nomor, tanggal) VALUES ('GL0226020001', '2026-02-02');"
                              "INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) VALUES "
                              "('GL0226020001', '2026-02-02', '06.124', 100000, 0), "
                              "('GL0226020001', '2026-02-02', '01.111', 0, 100000)"));
    uji::harusDitolak(
        d.db(),
        [&] {
            Simpanan s(d.db(), QStringLiteral("01"));
            ledger::hapusAkun(s, QStringLiteral("06.124"));
            s.selesai();
        },
        QStringLiteral("Perkiraan 06.124 tidak dapat dihapus, sudah dipakai di jurnal GL0226020001 !"));
    uji::harusDitolak(
        d.db(),
        [&] {
            Simpanan s(d.db(), QStringLiteral("01"));
            sql::jalankan(d.db(), QStringLiteral("DELETE FROM coa WHERE perkiraan = '06.124'"));
            s.selesai();
        },
        QStringLiteral("Perkiraan ini sudah dipakai di jurnal, tidak dapat dihapus !"));
}

// An expired purchase order still holding its down payment: deleting it would strand the advance.
// The delete now says so itself, naming the amount; the file refuses a delete that forgets to.
TEST_F(AturanFileLayanan, AnExpiredPurchaseOrderWithItsDownPayment)
{
    d.jalankan(QStringLiteral("INSERT INTO horbeli (no_po, tanggal, kode_pemasok, status, uang_muka, uang_muka2) "
                              "VALUES ('PO0226010001', '2026-01-02', 'S1', 'k', 50000, 50000)"));
    uji::harusDitolak(
        d.db(),
        [&] {
            order_beli::hapus(d.db(), QStringLiteral("01"), QStringLiteral("PO0226010001"), order_beli::Tab::Kadaluwarsa);
        },
        QStringLiteral("Order PO0226010001 masih memiliki uang muka yang belum terpakai sebesar 50,000.00"));
    uji::harusDitolak(
        d.db(),
        [&] {
            Simpanan s(d.db(), QStringLiteral("01"));
            sql::jalankan(d.db(), QStringLiteral("DELETE FROM horbeli WHERE no_po = 'PO0226010001'"));
            s.selesai();
        },
        QStringLiteral("Order ini masih memiliki uang muka yang belum terpakai, tidak dapat dihapus !"));
}

// One payable paid from two windows that both loaded it at 140,000.00: the second payment would
// take it past zero, and the file refuses it, naming it.
TEST_F(AturanFileLayanan, APayablePaidTwice)
{
    uji::DuaPengguna dua(d);
    bayarTanpaPeriksa(dua.b, 80000);
    uji::harusDitolak(dua.a, [&] { bayarTanpaPeriksa(dua.a, 80000); },
                      {QStringLiteral("Hutang PN0226010001"), QStringLiteral("Sisa hutang tidak boleh melewati 0 !")});
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT sisa FROM hutang")), QStringList{"60000"});
}
