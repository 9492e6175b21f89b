// The purchase return save against a company file from the template chart: the journal and the
// accounts it moves, the cash voucher, the giro, the rest set off against a payable or left as a
// negative payable, the purchase lines of a whole return, the stock log and the average cost
// taken back, consignment returns, the frame's checks, and a failure that leaves nothing behind.
// Every posting test ends with a full recompute that must change no account total.
#include <functional>

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/pengaturan.h"
#include "core/skema.h"
#include "core/sql.h"
#include "purchases/pembelian.h"
#include "purchases/retur_beli.h"
#include "tests/ledger/akun_uji.h"
#include "tests/purchases/uji_beli.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;
using pembelian::BarisRetur;
using pembelian::PotongHutang;

namespace {

const QString& kUser = uji::kUserBeli;
using uji::kOngkir;
using uji::kPersediaan;
using uji::kPpnMasukan;

class ReturBeli : public uji::UjiBeli {
protected:
    void SetUp() override
    {
        UjiBeli::SetUp();
        d.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, hpp, jumlah_beli, total_beli, "
            "harga_beli, perkiraan_barang, deskripsi_barang) VALUES ('A1', 'Gula', 'PCS', 'DUS', 12, 100, 100, 100, "
            "10000, 100, '01.131', 'Persediaan Barang Dagang');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, hpp, jumlah_beli, total_beli, "
            "harga_beli, perkiraan_barang, deskripsi_barang) VALUES ('B1', 'Kopi', 'PCS', 'PCS', 1, 50, 10, 50, 500, "
            "10, '01.131', 'Persediaan Barang Dagang')"));
    }
    // Goods 900.00 on two lines of one inventory account, freight 50.00, VAT 100.00, all
    // refunded in cash.
    static pembelian::ReturPembelian tunai()
    {
        pembelian::ReturPembelian r;
        r.nomor = QStringLiteral("PR0224010001");
        r.tanggal = QDate(2024, 2, 1);
        r.keterangan = QStringLiteral("Gula basah");
        r.kodePemasok = QStringLiteral("S01");
        r.namaPemasok = QStringLiteral("PT Sumber");
        r.baris = {{"A1", "Gula", 5, "PCS", 100, 500}, {"B1", "Kopi", 40, "PCS", 10, 400}};
        r.total = 900;
        r.biayaKirim = 50;
        r.ppn = 100;
        r.totals = r.refund = 1050;
        return r;
    }

    // The header of purchase PT0224010001 from S01, paid in cash; its lines are the test's.
    static pembelian::Pembelian beli()
    {
        pembelian::Pembelian p;
        p.nomor = QStringLiteral("PT0224010001");
        p.tanggal = QDate(2024, 2, 1);
        p.keterangan = QStringLiteral("Beli");
        p.kodePemasok = QStringLiteral("S01");
        p.namaPemasok = QStringLiteral("PT Sumber");
        p.referensi = QStringLiteral("INV-1");
        return p;
    }

    // One line of 900,000.00 with VAT 100,000.00: 300,000.00 refunded in cash, the rest set off.
    pembelian::ReturPembelian sebagian(PotongHutang potong) const
    {
        pembelian::ReturPembelian r = tunai();
        r.baris = {{"A1", "Gula", 90, "PCS", 10000, 900000}};
        r.total = 900000;
        r.biayaKirim = 0;
        r.ppn = 100000;
        r.totals = 1000000;
        r.refund = 300000;
        r.sisa = 700000;
        r.potong = potong;
        if (potong == PotongHutang::Pilihan) {
            r.nomorHutang = QStringLiteral("PN0124010001");
            r.noRefHutang = QStringLiteral("INV-9");
        }
        return r;
    }

    void hutangTerbuka(double sisa) const
    {
        sql::jalankan(d.db(),
                      QStringLiteral("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, kredit, "
                                     "debet, sisa, status) VALUES ('PN0124010001', '2024-01-10', 'S01', 'PT Sumber', "
                                     "'INV-9', ?, 0, ?, 'b')"),
                      {sisa, sisa});
    }

    pembelian::ReturTersimpan simpan(const pembelian::ReturPembelian& r) const
    {
        return pembelian::simpanRetur(d.db(), kUser, r);
    }
    QStringList jurnal() const
    {
        return uji::kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM djurnal "
                                                 "ORDER BY rowid"));
    }
};

TEST_F(ReturBeli, RefundTunaiPenuhMembalikPembelianDenganVoucherKas)
{
    const pembelian::ReturTersimpan t = simpan(tunai());
    EXPECT_EQ(t.nomor, QStringLiteral("PR0224010001"));
    EXPECT_TRUE(t.nomorHutang.isEmpty());

    QSqlQuery h = baris(QStringLiteral("SELECT * FROM hjurnal WHERE nomor = ?"), {t.nomorJurnal});
    EXPECT_EQ(h.value("kode").toString(), QStringLiteral("pb"));
    EXPECT_EQ(h.value("no_ref").toString(), t.nomor);
    EXPECT_DOUBLE_EQ(h.value("jumlah").toDouble(), 1050);
    // No rest line; both items' goods on one credit line.
    EXPECT_EQ(jurnal(), (QStringList{"01.111 1050.0 0.0", "01.131 0.0 900.0", "05.113 0.0 50.0", "01.141 0.0 100.0"}));
    uji::harapTotal(d.db(), uji::kKas, {1050, 0, 1050});
    uji::harapTotal(d.db(), kPersediaan, {0, 900, -900});
    uji::harapTotal(d.db(), kOngkir, {0, 50, -50});
    uji::harapTotal(d.db(), uji::kLaba, {0, 50, 50});  // freight only: the VAT account is an asset
    uji::harapTotal(d.db(), kPpnMasukan, {0, 100, -100});

    QSqlQuery kas = baris(QStringLiteral("SELECT * FROM hkasbank"));
    EXPECT_EQ(kas.value("nomor").toString(), t.nomorKas);
    EXPECT_TRUE(t.nomorKas.startsWith(QStringLiteral("KM0224")));
    EXPECT_EQ(kas.value("tipe").toString(), QStringLiteral("i"));
    EXPECT_EQ(kas.value("no_ref").toString(), t.nomor);
    EXPECT_EQ(kas.value("keterangan").toString(), QStringLiteral("Gula basah"));
    EXPECT_DOUBLE_EQ(kas.value("debet").toDouble(), 1050);
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT perkiraan, printf('%.2f', kredit) FROM dkasbank")),
              QStringList{"02.111|1050.00"});
    EXPECT_EQ(penghitung(nomor::Penghitung::KM), 1);
    EXPECT_EQ(penghitung(nomor::Penghitung::PR), 1);
    EXPECT_EQ(hitung(QStringLiteral("hutang")) + hitung(QStringLiteral("bhutang")) + hitung(QStringLiteral("dbhutang")),
              0);

    QSqlQuery k = baris(QStringLiteral("SELECT * FROM hrbeli"));
    EXPECT_EQ(k.value("no_trans").toString(), QStringLiteral("-"));
    EXPECT_EQ(k.value("cara_bayar").toString(), QStringLiteral("Kas"));
    EXPECT_EQ(k.value("konsinyasi").toString(), QStringLiteral("n"));
    EXPECT_DOUBLE_EQ(k.value("totals").toDouble(), 1050);
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT ID, kode, jumlah || '', satuan, harga || '', total || '' FROM drbeli ORDER BY ID")),
              (QStringList{"1|A1|5.0|PCS|100.0|500.0", "2|B1|40.0|PCS|10.0|400.0"}));
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM pemasok WHERE kode = 'S01'")).toString(), QStringLiteral("p"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'")).toString(),
              QStringLiteral("y"));
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(ReturBeli, SisaMemotongHutangPilihan)
{
    hutangTerbuka(700000);
    const pembelian::ReturTersimpan t = simpan(sebagian(PotongHutang::Pilihan));
    EXPECT_EQ(jurnal(), (QStringList{"01.111 300000.0 0.0", "02.111 700000.0 0.0", "01.131 0.0 900000.0",
                                     "01.141 0.0 100000.0"}));
    uji::harapTotal(d.db(), uji::kHutang, {700000, 0, -700000});
    // Refunds are booked at what was refunded, the set-off at the rest.
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT debet FROM hkasbank")).toDouble(), 300000);
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT kredit FROM dkasbank")).toDouble(), 300000);

    EXPECT_EQ(t.nomorHutang, QStringLiteral("PY0224010001"));
    EXPECT_EQ(penghitung(nomor::Penghitung::PY), 1);
    EXPECT_EQ(penghitung(nomor::Penghitung::PN), 0);
    const QString ket = QStringLiteral("retur- ") + t.nomor;
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT nomor, tanggal, kode_pemasok, pemasok, jumlah || '', cara_bayar, "
                                                "keterangan FROM bhutang")),
              QStringList{t.nomorHutang + "|2024-02-01|S01|PT Sumber|700000.0|Kas|" + ket});
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT nomor, no_ref, keterangan, jumlah || '' FROM dbhutang")),
              QStringList{t.nomorHutang + "|INV-9|" + ket + "|700000.0"});
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT debet || '|' || sisa || '|' || status FROM hutang")),
              QStringList{"700000.0|0.0|l"});
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(ReturBeli, SisaMenjadiHutangNegatif)
{
    pembelian::ReturPembelian r = sebagian(PotongHutang::Belum);
    EXPECT_TRUE(pembelian::perluTanyaSisa(r));
    // Unanswered, the save refuses before writing anything.
    EXPECT_THROW(simpan(r), GalatData);
    EXPECT_EQ(hitung(QStringLiteral("hrbeli")), 0);

    r.potong = PotongHutang::Negatif;
    EXPECT_FALSE(pembelian::perluTanyaSisa(r));
    const pembelian::ReturTersimpan t = simpan(r);
    EXPECT_EQ(t.nomorHutang, QStringLiteral("PN0224010001"));
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT nomor, tanggal, kode_pemasok, no_ref, keterangan, kredit || '', "
                                                "debet || '', sisa || '', status, jatuh_tempo IS NULL FROM hutang")),
              QStringList{t.nomorHutang + "|2024-02-01|S01|" + t.nomor + "|Gula basah|-700000.0|0.0|-700000.0|b|1"});
    EXPECT_EQ(hitung(QStringLiteral("dtrhutang")) + hitung(QStringLiteral("bhutang")), 0);
    uji::harapTotal(d.db(), uji::kHutang, {700000, 0, -700000});
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(ReturBeli, RefundGiroMenjadiGiroMasuk)
{
    pembelian::ReturPembelian r = tunai();
    r.caraBayar = uang::CaraBayar::BG;
    giro::BayarGiro g;
    g.noBg = QStringLiteral("AB-123");
    g.bank = QStringLiteral("BCA");
    g.tglCair = QDate(2024, 3, 1);
    g.nilai = 1050;
    g.jumlahBayar = 1050;
    r.giro = g;
    const pembelian::ReturTersimpan t = simpan(r);
    EXPECT_EQ(jurnal().first(), uji::kGiroMasuk + QStringLiteral(" 1050.0 0.0"));
    EXPECT_TRUE(t.nomorGiro.startsWith(QStringLiteral("GM")));
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT no_bg, Bank, jumlah || '', status, kode_pelanggan, pelanggan, "
                                                "kode_pemasok, pemasok, no_ref, tgl_terima FROM bg")),
              QStringList{"AB-123|BCA|1050.0|mb|S01|PT Sumber|S01|PT Sumber|" + t.nomor + "|2024-02-01"});
    EXPECT_EQ(hitung(QStringLiteral("hkasbank")), 0);
    EXPECT_EQ(nilai(QStringLiteral("SELECT cara_bayar FROM hrbeli")).toString(), QStringLiteral("BG"));
    uji::harapHitungUlangTetap(d.db());
}

// The item after one return line: stock, purchase figures, average cost and the log row.
TEST_F(ReturBeli, StokDanHppRataRataDibalik)
{
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 10, hpp = 1000, jumlah_beli = 10, total_beli = 10000, "
                              "keluar = 0 WHERE kode = 'A1'"));
    const struct {
        const char* nama;
        BarisRetur baris;
        double stok, hpp, keluar, harga;
    } kasus[] = {
        {"sebagian", {"A1", "Gula", 2, "PCS", 1200, 2400}, 8, 950, 2, 1200},
        {"semua", {"A1", "Gula", 10, "PCS", 1200, 12000}, 0, 1000, 10, 1200},
        {"satuan besar", {"A1", "Gula", 0.5, "DUS", 12000, 6000}, 4, 1000, 6, 1000},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 10, hpp = 1000, jumlah_beli = 10, total_beli = "
                                  "10000, masuk = 10, keluar = 0 WHERE kode = 'A1'"));
        pembelian::ReturPembelian r = tunai();
        r.baris = {k.baris};
        r.biayaKirim = r.ppn = 0;
        r.total = r.totals = r.refund = k.baris.total;
        const pembelian::ReturTersimpan t = simpan(r);
        QSqlQuery b = baris(QStringLiteral("SELECT jumlah_akhir, hpp, keluar, jumlah_beli, total_beli, harga_beli, "
                                           "masuk FROM barang WHERE kode = 'A1'"));
        EXPECT_DOUBLE_EQ(b.value(0).toDouble(), k.stok);
        EXPECT_DOUBLE_EQ(b.value(1).toDouble(), k.hpp);
        // Counted once, as a smaller purchase: received and bought both fall, nothing issued.
        EXPECT_DOUBLE_EQ(b.value(2).toDouble(), 0);
        EXPECT_DOUBLE_EQ(b.value(6).toDouble(), 10 - k.keluar);
        EXPECT_DOUBLE_EQ(b.value(3).toDouble(), 10 - k.keluar);
        EXPECT_DOUBLE_EQ(b.value(4).toDouble(), 10000 - k.baris.total);
        EXPECT_DOUBLE_EQ(b.value(5).toDouble(), 100);  // the last purchase price stays
        QSqlQuery g = baris(QStringLiteral("SELECT keluar, harga, sisa, satuan, no_ref, namaP, waktu FROM keluar_masuk2 "
                                           "WHERE no_ref = ?"),
                            {t.nomor});
        EXPECT_DOUBLE_EQ(g.value(0).toDouble(), k.keluar);
        EXPECT_DOUBLE_EQ(g.value(1).toDouble(), k.harga);
        EXPECT_DOUBLE_EQ(g.value(2).toDouble(), k.stok);
        EXPECT_EQ(g.value(3).toString(), k.baris.satuan);
        EXPECT_EQ(g.value(5).toString(), QStringLiteral("PT Sumber"));
        EXPECT_EQ(g.value(6).toString(), QStringLiteral("09:30:15"));
    }
}

// A whole return: each return line updates the purchase line it came from, one to one, also
// when the purchase holds one item twice; a line of 0 writes no return row but a log row.
TEST_F(ReturBeli, ReturSemuaMengubahBarisPembelianSatuPerSatu)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO dpembelian (id, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, jml_kembali, "
        "sisa) VALUES (1, 'PT0124010001', 'A1', 'Gula', 2, 'DUS', 'DUS', 'DUS', 1200, 2400, 0, 2);"
        "INSERT INTO dpembelian (id, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, jml_kembali, "
        "sisa) VALUES (2, 'PT0124010001', 'B1', 'Kopi', 5, 'PCS', 'PCS', 'PCS', 10, 50, 5, 0);"
        "INSERT INTO dpembelian (id, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, jml_kembali, "
        "sisa) VALUES (3, 'PT0124010001', 'A1', 'Gula', 5, 'PCS', 'PCS', 'PCS', 100, 500, 0, 5);"
        "UPDATE dpembelian SET bkp = 'y', ppn = 0, ppn_terpisah = 'y'"));
    pembelian::ReturPembelian r = tunai();
    r.dariPembelian = QStringLiteral("PT0124010001");
    r.baris = {{"A1", "Gula", 6, "PCS", 100, 600}, {"B1", "Kopi", 0, "PCS", 10, 0}, {"A1", "Gula", 3, "PCS", 100, 300}};
    r.biayaKirim = r.ppn = 0;
    r.total = r.totals = r.refund = 900;
    const pembelian::ReturTersimpan t = simpan(r);

    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT id, jml_kembali || '', sisa || '', satuan, satuan2, satuan3, harga || '' FROM "
                                                "dpembelian ORDER BY id")),
              (QStringList{"1|6.0|18.0|DUS|PCS|PCS|1200.0", "2|5.0|0.0|PCS|PCS|PCS|10.0", "3|3.0|2.0|PCS|PCS|PCS|100.0"}));
    EXPECT_EQ(nilai(QStringLiteral("SELECT no_trans FROM hrbeli")).toString(), QStringLiteral("PT0124010001"));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT kode || ' ' || jumlah FROM drbeli ORDER BY ID")),
              (QStringList{"A1 6.0", "A1 3.0"}));
    // The line set to 0 keeps its place (the A1 after it meets line 3) and writes nothing: no
    // stock-card row, and its purchase line is left as it was.
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT inv_code, keluar || '', sisa || '' FROM keluar_masuk2 ORDER BY id")),
              (QStringList{"A1|6.0|94.0", "A1|3.0|91.0"}));
    EXPECT_EQ(nilai(QStringLiteral("SELECT nilai_kembali IS NULL FROM dpembelian WHERE id = 2")).toInt(), 1);
    EXPECT_EQ(t.nomor, QStringLiteral("PR0224010001"));
}

TEST_F(ReturBeli, KonsinyasiHanyaMenggerakkanStok)
{
    pembelian::ReturPembelian r = sebagian(PotongHutang::Belum);
    r.konsinyasi = true;
    EXPECT_FALSE(pembelian::perluTanyaSisa(r));
    const pembelian::ReturTersimpan t = simpan(r);
    EXPECT_TRUE(t.nomorJurnal.isEmpty());
    for (const char* tabel : {"hjurnal", "djurnal", "hkasbank", "dkasbank", "hutang", "bhutang", "dbhutang"})
        EXPECT_EQ(hitung(QString::fromLatin1(tabel)), 0) << tabel;
    EXPECT_EQ(nilai(QStringLiteral("SELECT konsinyasi FROM hrbeli")).toString(), QStringLiteral("y"));
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'A1'")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT total_beli FROM barang WHERE kode = 'A1'")).toDouble(), -890000);
}

TEST_F(ReturBeli, PeriksaRefundDanPotongHutang)
{
    const pembelian::Refund lebih = pembelian::hitungRefund(1000, 1000.01);
    EXPECT_TRUE(lebih.ditolak);
    EXPECT_FALSE(pembelian::hitungRefund(1000, 1000).potongHutang);
    EXPECT_TRUE(pembelian::hitungRefund(1000, 300).potongHutang);
    EXPECT_DOUBLE_EQ(pembelian::hitungRefund(1000, 300).sisa, 700);

    EXPECT_EQ(pembelian::periksaPotongHutang(d.db(), QString(), 100), QStringLiteral("Pilih pemasok terlebih dahulu !"));
    EXPECT_EQ(pembelian::periksaPotongHutang(d.db(), QStringLiteral("S01"), 0),
              QStringLiteral("Lakukan transaksi terlebih dahulu !"));
    EXPECT_EQ(pembelian::periksaPotongHutang(d.db(), QStringLiteral("S01"), 100),
              QStringLiteral("Tidak ada hutang pada pemasok tersebut !"));
    hutangTerbuka(500);
    EXPECT_EQ(pembelian::periksaPotongHutang(d.db(), QStringLiteral("S01"), 100), QString());

    // A rest above the refunded grand total, and a payable settled by someone else meanwhile.
    pembelian::ReturPembelian r = sebagian(PotongHutang::Pilihan);
    r.sisa = -1;
    EXPECT_THROW(simpan(r), GalatData);
    r = sebagian(PotongHutang::Pilihan);  // the payable holds 500 only
    EXPECT_THROW(simpan(r), dokumen::Ditolak);
    r = sebagian(PotongHutang::Pilihan);
    r.baris[0].harga = -10;
    try {
        simpan(r);
        ADD_FAILURE() << "not refused";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral("Harga barang A1 - Gula tidak boleh kurang dari 0 !"));
    }
    EXPECT_EQ(hitung(QStringLiteral("hrbeli")), 0);
}

// Figures that do not add up to the lines are refused before anything is written: a stale goods
// total, a grand total that is not goods + freight + VAT (a consignment has no journal to catch
// it), a refund and rest that do not make the grand total.
TEST_F(ReturBeli, TotalTidakSesuaiBarisDitolak)
{
    const std::pair<const char*, std::function<void(pembelian::ReturPembelian&)>> kasus[] = {
        {"total barang", [](auto& r) { r.total = 1000, r.totals = r.refund = 1150; }},
        {"total seluruhnya konsinyasi", [](auto& r) { r.konsinyasi = true, r.totals = r.refund = 1250; }},
        {"refund dan sisa", [](auto& r) { r.refund = 1000; }},
    };
    for (const auto& [nama, ubah] : kasus) {
        SCOPED_TRACE(nama);
        pembelian::ReturPembelian r = tunai();
        ubah(r);
        uji::harusDitolak(d.db(), [&] { simpan(r); }, pembelian::pesanTotalBerubah());
    }
}

// Freight and VAT go back in proportion to the goods at the purchase's prices: all of them for
// everything bought, part for a part; never more than earlier returns of the purchase left, and
// all of that with the last goods.
TEST_F(ReturBeli, BebanReturSebandingBarang)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO hpembelian (nomor, total, biaya_kirim, ppn, totals) VALUES ('PT0124010001', 3000, 90, 300, 3390);"
        "INSERT INTO dpembelian (id, nomor, kode, jumlah, harga, total, sisa) VALUES (1, 'PT0124010001', 'A1', 2, 1000, "
        "2000, 2);"
        "INSERT INTO dpembelian (id, nomor, kode, jumlah, harga, total, sisa) VALUES (2, 'PT0124010001', 'B1', 1, 1000, "
        "1000, 1)"));
    const struct {
        const char* nama;
        const char* sebelumnya;  // the purchase's lines and earlier returns before this one
        double barang, biaya, ppn;
    } kasus[] = {
        {"semua", "", 3000, 90, 300},
        {"sepertiga", "", 1000, 30, 100},
        {"tanpa barang", "", 0, 0, 0},
        {"sesen", "", 1, 0.03, 0.1},
        // An earlier return of A1 carried 60 and 200 back: the B1 left takes the rest, 30 and 100.
        {"sisa terakhir",
         "UPDATE dpembelian SET sisa = 0 WHERE id = 1;"
         "INSERT INTO hrbeli (nomor, no_trans, biaya_kirim, ppn) VALUES ('PR1', 'PT0124010001', 60, 200)",
         1000, 30, 100},
        // An earlier return kept the whole freight and VAT: nothing is left to carry back.
        {"sudah diambil semua",
         "UPDATE dpembelian SET sisa = 1 WHERE id = 1;"
         "INSERT INTO hrbeli (nomor, no_trans, biaya_kirim, ppn) VALUES ('PR1', 'PT0124010001', 90, 300)",
         1000, 0, 0},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        d.jalankan(QStringLiteral("DELETE FROM hrbeli; UPDATE dpembelian SET sisa = jumlah, nilai_kembali = NULL"));
        if (*k.sebelumnya)
            d.jalankan(QString::fromUtf8(k.sebelumnya));
        const pembelian::BebanRetur b = pembelian::bebanRetur(d.db(), QStringLiteral("PT0124010001"), k.barang);
        EXPECT_DOUBLE_EQ(b.biayaKirim, k.biaya);
        EXPECT_DOUBLE_EQ(b.ppn, k.ppn);
    }
    EXPECT_DOUBLE_EQ(pembelian::bebanRetur(d.db(), QStringLiteral("TIDAKADA"), 100).biayaKirim, 0);
}

// A purchase of taxable goods (10,000.00) and VAT-free ones ("NON-BKP", 5,000.00) with VAT of
// 1,100.00 on the taxable: a return gives back the VAT its lines carried, none with VAT-free
// goods, and the last taxable goods the rest.
TEST_F(ReturBeli, PpnKembaliHanyaDariBarangKenaPpn)
{
    d.jalankan(QStringLiteral("UPDATE barang SET ppn = 'n' WHERE kode = 'B1'"));
    pembelian::Pembelian p = beli();
    p.baris = {{"A1", "Gula", 10, "PCS", 1000, 10000, {}, {}}, {"B1", "Kopi", 10, "PCS", 500, 5000, {}, {}}};
    p.total = 15000;
    p.ppn = 1100;
    p.totals = p.bayar = 16100;
    pembelian::simpan(d.db(), kUser, p);
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT kode, bkp FROM dpembelian ORDER BY id")),
              (QStringList{"A1|y", "B1|n"}));

    const QString nomor = QStringLiteral("PT0224010001");
    const auto retur = [&](const QString& nomorRetur, QVector<BarisRetur> baris) {
        pembelian::ReturPembelian r = tunai();
        r.nomor = nomorRetur;
        r.dariPembelian = nomor;
        r.baris = baris;
        r.total = pembelian::nilaiBarangRetur(baris);
        r.biayaKirim = 0;
        r.ppn = pembelian::bebanRetur(d.db(), nomor, pembelian::kembaliRetur(d.db(), nomor, baris)).ppn;
        r.totals = r.refund = r.total + r.ppn;
        return r;
    };
    const pembelian::ReturPembelian pertama =
        retur(QStringLiteral("PR0224010001"), {{"A1", "Gula", 4, "PCS", 1000, 4000}, {"B1", "Kopi", 10, "PCS", 500, 5000}});
    EXPECT_DOUBLE_EQ(pertama.ppn, 440);
    simpan(pertama);
    const pembelian::ReturPembelian kedua = retur(QStringLiteral("PR0224010002"), {{"A1", "Gula", 6, "PCS", 1000, 6000}});
    EXPECT_DOUBLE_EQ(kedua.ppn, 660);
    simpan(kedua);
    uji::harapTotal(d.db(), kPpnMasukan, {1100, 1100, 0});
    uji::harapHitungUlangTetap(d.db());
}

// A purchase at VAT-inclusive prices of the previous release split Gula (its flag 'y') and not Kopi;
// the flags changed before the upgrade, one way or the other. Its lines' VAT comes from the purchase:
// 19,800.00 is what Gula's price holds at its rate of 11 %, so Gula alone carried it, and its whole
// return gives back 19,800.00 and takes 180,000.00 off stock.
TEST_F(ReturBeli, TermasukPpnLamaDariBarisYangCocokBukanTandaBarang)
{
    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("includeppnbeli"), QStringLiteral("y"));
    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("ppnbeli"), QStringLiteral("11"));
    for (const char* tanda : {"y", "n"}) {
        SCOPED_TRACE(tanda);
        d.jalankan(QStringLiteral("DELETE FROM hpembelian; DELETE FROM dpembelian;"
                                  "UPDATE barang SET ppn = CASE kode WHEN 'A1' THEN 'y' ELSE 'n' END"));
        pembelian::Pembelian p = beli();
        p.baris = {{"A1", "Gula", 6, "PCS", 33300, 199800, 180000, 19800}, {"B1", "Kopi", 1, "PCS", 77700, 77700, 77700, 0}};
        p.total = 257700;
        p.ppn = 19800;
        p.totals = p.bayar = 277500;
        const QString nomor = pembelian::simpan(d.db(), kUser, p).nomor;
        uji::tulisBarisLama(d.db(), QStringLiteral("UPDATE dpembelian SET bkp = NULL, ppn = NULL, ppn_terpisah = NULL;"
                                                   "UPDATE barang SET ppn = '%1'")
                                        .arg(QLatin1String(tanda)));
        EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT kode, bkp, printf('%.2f', ppn), ppn_terpisah FROM dpembelian "
                                                    "ORDER BY id")),
                  (QStringList{"A1|y|19800.00|n", "B1|n|0.00|n"}));
        QVector<BarisRetur> gula = {{"A1", "Gula", 6, "PCS", 33300, 199800}};
        const pembelian::JumlahRetur j = pembelian::jumlahRetur(d.db(), gula, nomor);
        EXPECT_DOUBLE_EQ(j.total, 180000);
        ASSERT_TRUE(j.ppn);
        EXPECT_DOUBLE_EQ(*j.ppn, 19800);
    }
}

// Purchases an older program writes after the upgrade are decided at the next opening: VAT 1,100.00
// is 11 % of Gula's 10,000.00 alone, so Kopi gives none back; beside Kopi of 11,000.00 it is 10 % of
// that too, so that purchase is named by its return and nothing is booked.
TEST_F(ReturBeli, PembelianLamaSetelahDibukaDiputuskanAtauDisebut)
{
    const auto beliLama = [&](double ppn, double hargaKopi) {
        pembelian::Pembelian p = beli();
        p.baris = {{"A1", "Gula", 10, "PCS", 1000, 10000, {}, {}},
                   {"B1", "Kopi", 10, "PCS", hargaKopi, 10 * hargaKopi, {}, {}}};
        p.total = 10000 + 10 * hargaKopi;
        p.ppn = ppn;
        p.totals = p.bayar = p.total + ppn;
        const QString nomor = pembelian::simpan(d.db(), kUser, p).nomor;
        sql::jalankan(d.db(), QStringLiteral("UPDATE dpembelian SET bkp = NULL, ppn = NULL, ppn_terpisah = NULL "
                                             "WHERE nomor = ?"),
                      {nomor});
        return nomor;
    };
    const QString pasti = beliLama(1100, 500);
    const QString ganda = beliLama(1100, 1100);
    skema::putuskanSaatDibuka(d.db());
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT kode, bkp, printf('%.2f', ppn), ppn_terpisah FROM dpembelian "
                                                "WHERE nomor = '%1' ORDER BY id").arg(pasti)),
              (QStringList{"A1|y|1100.00|y", "B1|n|0.00|y"}));
    const auto ppnKembali = [&](const QString& nomor, const QVector<BarisRetur>& baris) {
        return pembelian::bebanRetur(d.db(), nomor, pembelian::kembaliRetur(d.db(), nomor, baris)).ppn;
    };
    EXPECT_DOUBLE_EQ(ppnKembali(pasti, {{"B1", "Kopi", 10, "PCS", 500, 5000}}), 0);
    EXPECT_DOUBLE_EQ(ppnKembali(pasti, {{"A1", "Gula", 10, "PCS", 1000, 10000}}), 1100);
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT jenis, nomor, fakta FROM fakta_belum_pasti")),
              QStringList{QStringLiteral("pembelian|%1|ppn").arg(ganda)});
    try {
        ppnKembali(ganda, {{"A1", "Gula", 10, "PCS", 1000, 10000}});
        ADD_FAILURE() << "a return took an undecided line's VAT";
    } catch (const dokumen::Ditolak& g) {
        EXPECT_TRUE(g.pesan().contains(QStringLiteral("PPN baris Pembelian %1 belum pasti").arg(ganda))) << qPrintable(g.pesan());
    }
}

// A purchase of 15,000.00 with freight and VAT of 1,500.00 each, returned in two parts: each part
// carries back its share, the last one the rest, so both accounts end at 0 and the supplier
// refunds what was paid. A return whose figures still hold the whole purchase's freight and VAT
// (the pick's, before a line was lowered) is refused under the lock with what it may carry.
TEST_F(ReturBeli, ReturSebagianMembawaBagianOngkirDanPpn)
{
    pembelian::Pembelian p = beli();
    p.baris = {{"A1", "Gula", 10, "PCS", 1000, 10000, {}, {}}, {"B1", "Kopi", 10, "PCS", 500, 5000, {}, {}}};
    p.total = 15000;
    p.biayaKirim = p.ppn = 1500;
    p.totals = p.bayar = 18000;
    pembelian::simpan(d.db(), kUser, p);

    const auto retur = [](QVector<BarisRetur> baris, double ongkir, double ppn) {
        pembelian::ReturPembelian r = tunai();
        r.dariPembelian = QStringLiteral("PT0224010001");
        r.baris = baris;
        r.total = pembelian::nilaiBarangRetur(baris);
        r.biayaKirim = ongkir;
        r.ppn = ppn;
        r.totals = r.refund = r.total + ongkir + ppn;
        return r;
    };
    const QVector<BarisRetur> pertama = {{"A1", "Gula", 4, "PCS", 1000, 4000}, {"B1", "Kopi", 10, "PCS", 500, 5000}};
    uji::harusDitolak(d.db(), [&] { simpan(retur(pertama, 1500, 1500)); },
                      {QStringLiteral("PT0224010001"), QStringLiteral("900.00 dan 900.00")});
    const pembelian::BebanRetur beban = pembelian::bebanRetur(d.db(), QStringLiteral("PT0224010001"), 9000);
    EXPECT_DOUBLE_EQ(beban.biayaKirim, 900);
    EXPECT_DOUBLE_EQ(beban.ppn, 900);
    simpan(retur(pertama, 900, 900));

    const QVector<BarisRetur> kedua = {{"A1", "Gula", 6, "PCS", 1000, 6000}, {"B1", "Kopi", 0, "PCS", 500, 0}};
    const pembelian::BebanRetur sisa = pembelian::bebanRetur(d.db(), QStringLiteral("PT0224010001"), 6000);
    EXPECT_DOUBLE_EQ(sisa.biayaKirim, 600);
    EXPECT_DOUBLE_EQ(sisa.ppn, 600);
    uji::harusDitolak(d.db(), [&] { simpan(retur(kedua, 900, 900)); }, QStringLiteral("600.00 dan 600.00"));
    simpan(retur(kedua, 600, 600));

    uji::harapTotal(d.db(), kOngkir, {1500, 1500, 0});
    uji::harapTotal(d.db(), kPpnMasukan, {1500, 1500, 0});
    uji::harapTotal(d.db(), uji::kKas, {18000, 18000, 0});
    uji::harapHitungUlangTetap(d.db());
}

// With VAT in the purchase prices a return splits its lines as the purchase did: inventory and
// the average cost lose the DPP, the VAT goes back to its own account.
TEST_F(ReturBeli, TermasukPpnMengkreditDpp)
{
    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("includeppnbeli"), QStringLiteral("y"));
    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("ppnbeli"), QStringLiteral("10"));
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 10, hpp = 1000, jumlah_beli = 10, total_beli = 10000, "
                              "ppn = 'y' WHERE kode = 'A1'; UPDATE barang SET ppn = 'n' WHERE kode = 'B1'"));
    pembelian::ReturPembelian r = tunai();
    r.baris = {{"A1", "Gula", 2, "PCS", 1100, 2200}, {"B1", "Kopi", 1, "PCS", 10, 10}};  // Kopi carries no VAT
    QVector<BarisRetur> dipisah = r.baris;
    const pembelian::JumlahRetur j = pembelian::jumlahRetur(d.db(), dipisah);
    EXPECT_DOUBLE_EQ(j.total, 2010);
    ASSERT_TRUE(j.ppn);
    EXPECT_DOUBLE_EQ(*j.ppn, 200);
    r.total = 2010;
    r.ppn = 200;
    r.biayaKirim = 0;
    r.totals = r.refund = 2210;
    simpan(r);
    EXPECT_EQ(jurnal(), (QStringList{"01.111 2210.0 0.0", "01.131 0.0 2010.0", "01.141 0.0 200.0"}));
    QSqlQuery b = baris(QStringLiteral("SELECT hpp, total_beli FROM barang WHERE kode = 'A1'"));
    EXPECT_DOUBLE_EQ(b.value(0).toDouble(), (10000 - 2000) / 8.0);
    EXPECT_DOUBLE_EQ(b.value(1).toDouble(), 8000);
    uji::harapHitungUlangTetap(d.db());
}

// A VAT-inclusive purchase at 10 %, returned after the rate became 12 %: the return reverses the
// VAT the purchase booked (5 × 1,111.00 = 5,050.00 + 505.00), so the VAT account and the average
// cost end where the half left should. A return typed by hand, tied to no purchase, splits at the
// rate now.
TEST_F(ReturBeli, TermasukPpnDibalikPadaTarifPembelian)
{
    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("includeppnbeli"), QStringLiteral("y"));
    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("ppnbeli"), QStringLiteral("10"));
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 10, hpp = 1000, jumlah_beli = 10, total_beli = 10000, "
                              "ppn = 'y' WHERE kode = 'A1'"));
    pembelian::Pembelian p = beli();
    p.baris = {{"A1", "Gula", 10, "PCS", 1111, 11110, 10100, 1010}};
    p.total = 10100;
    p.ppn = 1010;
    p.totals = p.bayar = 11110;
    pembelian::simpan(d.db(), kUser, p);
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT persen_ppn FROM hpembelian")).toDouble(), 10);

    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("ppnbeli"), QStringLiteral("12"));
    QVector<BarisRetur> tangan = {{"A1", "Gula", 5, "PCS", 1111, 5555}};
    EXPECT_DOUBLE_EQ(*pembelian::jumlahRetur(d.db(), tangan).ppn, 595.18);

    pembelian::ReturPembelian r = tunai();
    r.dariPembelian = QStringLiteral("PT0224010001");
    r.baris = {{"A1", "Gula", 5, "PCS", 1111, 5555}};
    QVector<BarisRetur> dipisah = r.baris;
    const pembelian::JumlahRetur j = pembelian::jumlahRetur(d.db(), dipisah, r.dariPembelian);
    EXPECT_DOUBLE_EQ(j.total, 5050);
    ASSERT_TRUE(j.ppn);
    EXPECT_DOUBLE_EQ(*j.ppn, 505);
    r.total = j.total;
    r.ppn = *j.ppn;
    r.biayaKirim = 0;
    r.totals = r.refund = 5555;
    simpan(r);
    uji::harapTotal(d.db(), kPpnMasukan, {1010, 505, 505});
    EXPECT_NEAR(nilai(QStringLiteral("SELECT hpp FROM barang WHERE kode = 'A1'")).toDouble(), (20100 - 5050) / 15.0,
                1e-9);
    uji::harapHitungUlangTetap(d.db());
}

// A VAT-inclusive purchase at 11 % returned in three parts: A1 7 × 1,000.00 (DPP 6,306.31, VAT
// 693.69) as 1, 1 and 5, B1 3 × 1,000.00 (2,702.70 and 297.30) whole with the last. Each part of 1
// alone would split 900.90 and 99.10, seven of them 6,306.30: the part that empties A1's line
// takes the 4,504.51 its line has left, not B1 (the last line carrying VAT). Both items end at
// their cost before the purchase, the VAT account at 0, and the lines set to 0 write nothing.
TEST_F(ReturBeli, TermasukPpnReturBertahapMengembalikanDppTiapBaris)
{
    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("includeppnbeli"), QStringLiteral("y"));
    pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("ppnbeli"), QStringLiteral("11"));
    d.jalankan(QStringLiteral("UPDATE barang SET ppn = 'y'"));
    pembelian::Pembelian p = beli();
    p.baris = {{"A1", "Gula", 7, "PCS", 1000, 7000, 6306.31, 693.69}, {"B1", "Kopi", 3, "PCS", 1000, 3000, 2702.70, 297.30}};
    p.total = 9009.01;
    p.ppn = 990.99;
    p.totals = p.bayar = 10000;
    pembelian::simpan(d.db(), kUser, p);

    const auto retur = [&](int bagian, double gula, double kopi) {
        pembelian::ReturPembelian r = tunai();
        r.nomor = QStringLiteral("PR022401000%1").arg(bagian);
        r.dariPembelian = QStringLiteral("PT0224010001");
        r.baris = {{"A1", "Gula", gula, "PCS", 1000, 1000 * gula}, {"B1", "Kopi", kopi, "PCS", 1000, 1000 * kopi}};
        const pembelian::JumlahRetur j = pembelian::jumlahRetur(d.db(), r.baris, r.dariPembelian);
        r.total = j.total;
        r.ppn = j.ppn.value_or(0);
        r.biayaKirim = 0;
        r.totals = r.refund = angka::bulat2(r.total + r.ppn);
        simpan(r);
        return r.baris;
    };
    EXPECT_DOUBLE_EQ(*retur(1, 1, 0)[0].dpp, 900.90);
    EXPECT_DOUBLE_EQ(*retur(2, 1, 0)[0].dpp, 900.90);
    const QVector<BarisRetur> akhir = retur(3, 5, 3);
    EXPECT_DOUBLE_EQ(*akhir[0].dpp, 4504.51);
    EXPECT_DOUBLE_EQ(*akhir[0].ppn, 495.49);
    EXPECT_DOUBLE_EQ(*akhir[1].dpp, 2702.70);
    EXPECT_DOUBLE_EQ(*akhir[1].ppn, 297.30);

    EXPECT_NEAR(nilai(QStringLiteral("SELECT hpp FROM barang WHERE kode = 'A1'")).toDouble(), 100, 1e-9);
    EXPECT_NEAR(nilai(QStringLiteral("SELECT hpp FROM barang WHERE kode = 'B1'")).toDouble(), 10, 1e-9);
    uji::harapTotal(d.db(), kPpnMasukan, {990.99, 990.99, 0});
    uji::harapTotal(d.db(), kPersediaan, {9009.01, 9009.01, 0});
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT no_ref || ' ' || inv_code FROM keluar_masuk2 WHERE no_ref LIKE 'PR%' "
                                                "ORDER BY id")),
              (QStringList{"PR0224010001 A1", "PR0224010002 A1", "PR0224010003 A1", "PR0224010003 B1"}));
    uji::harapHitungUlangTetap(d.db());
}

// With "no negative stock" the save reads the warehouse again under the lock: the lines of one
// item count together in small units, and a return taking more than is there is refused naming
// the item and what is left, before anything is written. With negative stock allowed it is saved.
TEST_F(ReturBeli, StokGudangDiperiksaSaatSimpan)
{
    d.jalankan(QStringLiteral("DELETE FROM jumlahakhir; INSERT INTO jumlahakhir (Status) VALUES ('n')"));
    const auto retur = [](QVector<BarisRetur> baris) {
        pembelian::ReturPembelian r = tunai();
        r.baris = baris;
        r.total = 0;
        for (const BarisRetur& b : baris)
            r.total += b.total;
        r.totals = r.refund = r.total;
        r.biayaKirim = r.ppn = 0;
        return r;
    };
    // 4 DUS (48) and 60 PCS of the 100 there.
    uji::harusDitolak(d.db(), [&] { simpan(retur({{"A1", "Gula", 4, "DUS", 1200, 4800}, {"A1", "Gula", 60, "PCS", 100, 6000}})); },
                      QStringLiteral("Jumlah stok Gula di gudang tidak mencukupi, tinggal 100 PCS !"));
    simpan(retur({{"A1", "Gula", 4, "DUS", 1200, 4800}, {"A1", "Gula", 52, "PCS", 100, 5200}}));
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'A1'")).toDouble(), 0);
    d.jalankan(QStringLiteral("UPDATE jumlahakhir SET Status = 'y'"));
    simpan(retur({{"A1", "Gula", 10, "PCS", 100, 1000}}));
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'A1'")).toDouble(), -10);
}

// A return line takes goods back to the supplier: a negative quantity (which would raise the
// stock, pay the supplier a "refund" and make the purchase line returnable beyond what was
// bought) is refused, and so is 0 on a line typed by hand; a whole return's line may stay at 0.
TEST_F(ReturBeli, JumlahReturHarusDiAtasNol)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO dpembelian (id, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, jml_kembali, "
        "sisa) VALUES (1, 'PT0124010001', 'A1', 'Gula', 24, 'PCS', 'PCS', 'PCS', 100, 2400, 0, 24)"));
    const struct {
        const char* nama;
        bool semua;
        double jumlah;
        QString pesan;
    } kasus[] = {
        {"negatif dari pembelian", true, -5, QStringLiteral("Jumlah retur barang A1 - Gula tidak boleh kurang dari 0 !")},
        {"negatif", false, -5, QStringLiteral("Jumlah retur barang A1 - Gula harus lebih dari 0 !")},
        {"nol", false, 0, QStringLiteral("Jumlah retur barang A1 - Gula harus lebih dari 0 !")},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        pembelian::ReturPembelian r = tunai();
        if (k.semua)
            r.dariPembelian = QStringLiteral("PT0124010001");
        r.baris = {{"A1", "Gula", k.jumlah, "PCS", 100, 100 * k.jumlah}, {"B1", "Kopi", 40, "PCS", 10, 400}};
        r.total = 400 + 100 * k.jumlah;
        r.biayaKirim = r.ppn = 0;
        r.totals = r.refund = r.total;
        uji::harusDitolak(d.db(), [&] { simpan(r); }, k.pesan);
    }
    // A whole return picked from an adjustment holds only lines below 0 and so a rest below 0:
    // the line is named, before the rest is asked about or refused.
    pembelian::ReturPembelian r = tunai();
    r.dariPembelian = QStringLiteral("PT0124010001");
    r.baris = {{"A1", "Gula", -4, "PCS", 100, -400}};
    r.total = r.totals = r.sisa = -400;
    r.biayaKirim = r.ppn = r.refund = 0;
    EXPECT_THROW(pembelian::periksaIsiRetur(r), GalatData);  // what the window checks before its question
    uji::harusDitolak(d.db(), [&] { simpan(r); },
                      QStringLiteral("Jumlah retur barang A1 - Gula tidak boleh kurang dari 0 !"));
}

// A whole return cannot bring back an item the purchase has no line of, nor more than a line
// has left in its unit; either refusal names the purchase and the item and writes nothing.
TEST_F(ReturBeli, ReturSemuaMelebihiPembelianDitolak)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO dpembelian (id, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, jml_kembali, "
        "sisa, bkp, ppn, ppn_terpisah) VALUES (1, 'PT0124010001', 'A1', 'Gula', 1, 'DUS', 'DUS', 'DUS', 1200, 1200, 0, 1, "
        "'y', 0, 'y')"));
    pembelian::ReturPembelian r = tunai();
    r.dariPembelian = QStringLiteral("PT0124010001");
    r.baris = {{"A1", "Gula", 5, "PCS", 100, 500}, {"B1", "Kopi", 40, "PCS", 10, 400}};
    uji::harusDitolak(d.db(), [&] { simpan(r); }, {QStringLiteral("PT0124010001"), QStringLiteral("B1")});
    // The purchase purged meanwhile (another user's compression): said so, not that the item is missing.
    {
        pembelian::ReturPembelian hilang = r;
        hilang.dariPembelian = QStringLiteral("PT0124019999");
        uji::harusDitolak(d.db(), [&] { simpan(hilang); },
                          {QStringLiteral("Pembelian PT0124019999 sudah tidak ada lagi: sudah dihapus, misalnya oleh "
                                          "kompresi data")});
    }
    r.baris = {{"A1", "Gula", 13, "PCS", 100, 1300}};
    r.total = 1300;
    r.totals = r.refund = 1450;
    // The quantity is the user's own: the refusal says to lower it, not that the purchase changed.
    uji::harusDitolak(d.db(), [&] { simpan(r); },
                      {QStringLiteral("PT0124010001"), QStringLiteral("A1"), QStringLiteral("1 DUS"),
                       QStringLiteral("yang bisa diretur.\nData tidak disimpan: kurangi jumlah returnya !")});
}

// An item deleted after it was entered: nothing of the return remains, counters and lock as
// they were, and the failure's message with its reason.
TEST_F(ReturBeli, GagalSetelahKunciTidakMeninggalkanApaPun)
{
    hutangTerbuka(700000);
    pembelian::ReturPembelian r = sebagian(PotongHutang::Pilihan);
    r.baris.append({"X9", "Hilang", 1, "PCS", 0, 0});
    try {
        simpan(r);
        FAIL() << "saved";
    } catch (const pembelian::GagalRetur& g) {
        EXPECT_TRUE(g.pesan().startsWith(pembelian::pesanGagalRetur()));
        EXPECT_TRUE(g.pesan().contains(QStringLiteral("X9")));
    }
    for (const char* tabel : {"hrbeli", "drbeli", "hjurnal", "djurnal", "hkasbank", "bhutang", "dbhutang",
                              "keluar_masuk2"})
        EXPECT_EQ(hitung(QString::fromLatin1(tabel)), 0) << tabel;
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT debet || '|' || sisa || '|' || status FROM hutang")),
              QStringList{"0.0|700000.0|b"});
    for (nomor::Penghitung p : {nomor::Penghitung::PR, nomor::Penghitung::GL, nomor::Penghitung::KM,
                                nomor::Penghitung::PY})
        EXPECT_EQ(penghitung(p), 0);
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'")).toString(),
              QStringLiteral("y"));
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'A1'")).toDouble(), 100);
}

}  // namespace
