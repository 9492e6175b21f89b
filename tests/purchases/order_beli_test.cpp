// Purchase orders and the giro payments of purchase documents against a company file from the
// template chart ('umb' 01.123, 'kas' 01.111, 'bg' 01.122, 'hg' 02.112): the order save with and
// without a down payment, its refusals, the rewrite of an order, and the giros given with a
// purchase or a down payment and received as a return's refund. Every posting test ends with a
// full recompute that must change no account total.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include "core/dokumen.h"
#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "purchases/order_beli.h"
#include "purchases/pembelian.h"
#include "receivables/pelunasan.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
using order_beli::OrderBeli;
using pembelian::CaraBayar;

namespace {

const QString kUser = QStringLiteral("01");
const QString kUangMuka = QStringLiteral("01.123");  // 'umb'

class OrderPembelian : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2025, 1, 31), QTime(9, 0)));
        d.jalankan(QStringLiteral(
            "INSERT INTO pemasok (kode, nama, perkiraan, deskripsi) VALUES ('S01', 'PT Sumber', '02.111', "
            "'Hutang Dagang');"
            "INSERT INTO bank (kode, nama, perkiraan, deskripsi) VALUES ('BCA', 'Bank BCA', '01.112', 'Bank BCA');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, perkiraan_barang, deskripsi_barang) VALUES "
            "('A1', 'Gula', 'PCS', 'DUS', 12, '01.131', 'Persediaan Barang Dagang');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, perkiraan_barang, deskripsi_barang) VALUES "
            "('B1', 'Kopi', 'PCS', 'PCS', 1, '01.131', 'Persediaan Barang Dagang')"));
    }
    void TearDown() override { jam::setel({}); }

    // 2,000,000.00 of goods, valid 30 days from 31 January 2025, no down payment.
    static OrderBeli order()
    {
        OrderBeli o;
        o.nomor = QStringLiteral("PO0125010001");
        o.tanggal = QDate(2025, 1, 31);
        o.kodePemasok = QStringLiteral("S01");
        o.namaPemasok = QStringLiteral("PT Sumber");
        o.referensi = QStringLiteral("-");
        o.keterangan = QStringLiteral("Order gula");
        o.tglKirim = QDate(2025, 2, 10);
        o.masa = QStringLiteral("30");
        o.baris = {{"A1", "Gula", 10, "DUS", 150000, 1500000}, {"B1", "Kopi", 50, "PCS", 10000, 500000}};
        o.total = o.totals = 2000000;
        return o;
    }

    // A giro confirmed in the dialog for `jumlah`, worth `nilai`; the rest, if any, to cash.
    static giro::BayarGiro giroBaru(double nilai, double jumlah)
    {
        giro::BayarGiro g;
        g.noBg = QStringLiteral("CK-01");
        g.bank = QStringLiteral("BCA");
        g.namaBank = QStringLiteral("Bank BCA");
        g.perkiraan = uji::kBank;
        g.deskripsi = QStringLiteral("Bank BCA");
        g.tglCair = QDate(2025, 3, 1);
        g.nilai = nilai;
        g.jumlahBayar = jumlah;
        if (nilai < jumlah) {
            g.akunSisa = uji::kKas;
            g.namaAkunSisa = QStringLiteral("Kas");
        }
        return g;
    }

    // A received giro 'mb' in the register, worth `nilai`, taken from the list to pay `jumlah`.
    giro::BayarGiro giroDaftar(double nilai, double jumlah) const
    {
        d.jalankan(QStringLiteral("INSERT INTO bg (nomor, no_bg, Bank, jumlah, kode_pelanggan, pelanggan, Status) "
                                  "VALUES ('GM1224010007', 'X-7', 'BNI', %1, 'C09', 'Toko Lain', 'mb')")
                       .arg(nilai));
        giro::BayarGiro g = giroBaru(nilai, jumlah);
        g.nomorDiteruskan = QStringLiteral("GM1224010007");
        return g;
    }

    order_beli::Tersimpan simpan(const OrderBeli& o) const { return order_beli::simpan(d.db(), kUser, o); }

    // Every row of a query, its columns joined by "|", amounts with two decimals, rows by "\n".
    std::string baris(const QString& perintah, const QVariantList& p = {}) const
    {
        QSqlQuery q = sql::jalankan(d.db(), perintah, p);
        QStringList semua;
        while (q.next()) {
            QStringList kolom;
            for (int i = 0; i < q.record().count(); ++i) {
                const QVariant v = q.value(i);
                kolom << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2) : v.toString());
            }
            semua << kolom.join(QLatin1Char('|'));
        }
        return semua.join(QLatin1Char('\n')).toStdString();
    }
    int hitung(const QString& tabel) const
    {
        return sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).value_or(0).toInt();
    }
    int penghitung(nomor::Penghitung p) const { return nomor::baca(d.db(), kUser, p); }

    // Rows, counters and account totals, to see that nothing was written.
    QString keadaan() const
    {
        return sql::satuNilai(
                   d.db(),
                   QStringLiteral(
                       "SELECT (SELECT COUNT(*) FROM horbeli) || '/' || (SELECT COUNT(*) FROM dorbeli) || '/' || "
                       "(SELECT COUNT(*) FROM jhutang) || '/' || (SELECT COUNT(*) FROM hjurnal) || '/' || "
                       "(SELECT COUNT(*) FROM djurnal) || '/' || (SELECT COUNT(*) FROM bg) || '/' || "
                       "(SELECT group_concat(Status) FROM bg) || '/' || (SELECT group_concat(PO || GL || GM) FROM "
                       "hitung) || '/' || (SELECT SUM(ABS(debet1) + ABS(kredit1) + ABS(saldo1)) FROM coa) || '/' || "
                       "(SELECT Status FROM status WHERE transaksi = 'simpan')"))
            .value_or(QVariant())
            .toString();
    }

    uji::DatabaseUji d;
};

TEST_F(OrderPembelian, TanpaUangMukaHanyaOrderDanPemasok)
{
    const order_beli::Tersimpan t = simpan(order());
    EXPECT_EQ(t.nomor, QStringLiteral("PO0125010001"));
    EXPECT_TRUE(t.nomorJurnal.isEmpty());
    EXPECT_EQ(penghitung(nomor::Penghitung::PO), 1);
    EXPECT_EQ(penghitung(nomor::Penghitung::GL), 0);
    EXPECT_EQ(baris(QStringLiteral("SELECT no_po, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, total, "
                                   "biaya_kirim, totals, tgl_kirim, masa, kadaluwarsa, Status, uang_muka, uang_muka2, "
                                   "sisa2 FROM horbeli")),
              "PO0125010001|2025-01-31|S01|PT Sumber|-|Order gula|2000000.00|0.00|2000000.00|2025-02-10|30|2025-03-02|b|0.00|0.00|2000000.00");
    EXPECT_EQ(baris(QStringLiteral("SELECT ID, no_po, kode_barang, nama_barang, jumlah_order, jumlah_terima, sisa, "
                                   "satuan1, satuan2, satuan3, harga, total FROM dorbeli ORDER BY ID")),
              "1|PO0125010001|A1|Gula|10.00|0.00|10.00|DUS|DUS|DUS|150000.00|1500000.00\n2|PO0125010001|B1|Kopi|50.00|0.00|50.00|PCS|PCS|PCS|10000.00|500000.00");
    EXPECT_EQ(baris(QStringLiteral("SELECT Status FROM pemasok WHERE kode = 'S01'")), "p");
    for (const QString& tabel : {"hjurnal", "djurnal", "jhutang", "bg"})
        EXPECT_EQ(hitung(tabel), 0) << tabel.toStdString();

    // Another order without a payment way chosen: none is asked for without a down payment.
    OrderBeli lain = order();
    lain.nomor = QStringLiteral("PO0125010002");
    lain.caraBayar = CaraBayar::BelumDipilih;
    EXPECT_NO_THROW(simpan(lain));
    EXPECT_EQ(baris(QStringLiteral("SELECT MAX(ID) FROM dorbeli")), "4");
}

TEST_F(OrderPembelian, UangMukaTunaiMembukukanUmbLawanKas)
{
    const uji::Total laba = uji::total(d.db(), uji::kLaba);
    OrderBeli o = order();
    o.uangMuka = 500000;
    const order_beli::Tersimpan t = simpan(o);
    EXPECT_EQ(t.nomorJurnal, QStringLiteral("GL0125010001"));
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor, tanggal, no_ref, keterangan, jumlah, IFNULL(kode, '') FROM hjurnal")),
              "GL0125010001|2025-01-31|PO0125010001|Order gula|2000000.00|");
    EXPECT_EQ(baris(QStringLiteral("SELECT perkiraan, debet, kredit, valid FROM djurnal ORDER BY rowid")),
              "01.123|500000.00|0.00|Belum\n01.111|0.00|500000.00|Belum");
    uji::harapTotal(d.db(), kUangMuka, {500000, 0, 500000});
    uji::harapTotal(d.db(), uji::kKas, {0, 500000, -500000});
    uji::harapTotal(d.db(), uji::kLaba, laba);
    EXPECT_EQ(baris(QStringLiteral("SELECT no_ref, kode_pemasok, debet, kredit, sisa FROM jhutang")),
              "PO0125010001|S01|500000.00|0.00|500000.00");
    EXPECT_EQ(baris(QStringLiteral("SELECT uang_muka, uang_muka2, sisa2 FROM horbeli")),
              "500000.00|500000.00|1500000.00");
    EXPECT_EQ(hitung(QStringLiteral("hkasbank")), 0);  // no voucher
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(OrderPembelian, UangMukaLewatBank)
{
    OrderBeli o = order();
    o.uangMuka = 250000;
    o.caraBayar = CaraBayar::Bank;
    o.bank = bank::Databank{QStringLiteral("BCA"), QStringLiteral("Bank BCA"), QStringLiteral("1"), uji::kBank,
                            QStringLiteral("Bank BCA")};
    simpan(o);
    uji::harapTotal(d.db(), uji::kBank, {0, 250000, -250000});
    EXPECT_EQ(hitung(QStringLiteral("hbank")), 0);
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(OrderPembelian, KadaluwarsaHariKalender)
{
    EXPECT_EQ(order_beli::kadaluwarsa(QDate(2025, 1, 31), 30), QDate(2025, 3, 2));
    EXPECT_EQ(order_beli::kadaluwarsa(QDate(2024, 1, 31), 30), QDate(2024, 3, 1));  // leap year
    EXPECT_EQ(order_beli::bacaMasa(QStringLiteral(" 7 ")), 7);
    EXPECT_FALSE(order_beli::bacaMasa(QStringLiteral("")));
    EXPECT_FALSE(order_beli::bacaMasa(QStringLiteral("1.5")));
}

// Refused before the lock, nothing written.
TEST_F(OrderPembelian, PenolakanSebelumKunci)
{
    struct Kasus {
        const char* nama;
        std::function<void(OrderBeli&)> ubah;
        QString pesan;
    };
    const QString kurang = QStringLiteral("Masih ada data yang belum diisi!");
    const QString cara = QStringLiteral("Pilih Cara Pembayaran");
    const Kasus kasus[] = {
        {"kode", [](OrderBeli& o) { o.kodePemasok.clear(); }, kurang},
        {"nama", [](OrderBeli& o) { o.namaPemasok = QStringLiteral(" "); }, kurang},
        {"referensi", [](OrderBeli& o) { o.referensi.clear(); }, kurang},
        {"keterangan", [](OrderBeli& o) { o.keterangan.clear(); }, kurang},
        {"masa", [](OrderBeli& o) { o.masa.clear(); }, kurang},
        {"masa bukan angka", [](OrderBeli& o) { o.masa = QStringLiteral("-"); }, kurang},
        {"total", [](OrderBeli& o) { o.total = 0; }, kurang},
        {"uang muka tanpa cara",
         [](OrderBeli& o) {
             o.uangMuka = 100;
             o.caraBayar = CaraBayar::BelumDipilih;
         },
         cara},
        {"bank tanpa bank",
         [](OrderBeli& o) {
             o.uangMuka = 100;
             o.caraBayar = CaraBayar::Bank;
         },
         cara},
        {"giro tanpa giro",
         [](OrderBeli& o) {
             o.uangMuka = 100;
             o.caraBayar = CaraBayar::BG;
         },
         giro::pesanDataKurang()},
        {"giro untuk jumlah lain",
         [](OrderBeli& o) {
             o.uangMuka = 100;
             o.caraBayar = CaraBayar::BG;
             o.giro = giroBaru(80, 80);
         },
         giro::pesanDataKurang()},
        {"satuan asing", [](OrderBeli& o) { o.baris[0].satuan = QStringLiteral("KG"); }, {}},
        {"harga minus", [](OrderBeli& o) { o.baris[1].harga = -1; }, "Harga barang B1 - Kopi tidak boleh kurang dari 0 !"},
    };
    const QString awal = keadaan();
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        OrderBeli o = order();
        k.ubah(o);
        try {
            simpan(o);
            ADD_FAILURE() << "saved";
        } catch (const GalatData& g) {
            if (!k.pesan.isEmpty())
                EXPECT_EQ(g.pesan(), k.pesan);
        }
        EXPECT_EQ(keadaan(), awal);
    }
}

// After the lock: the lock held by another save, and a failure that rolls everything back.
TEST_F(OrderPembelian, KunciDanKegagalanTidakMeninggalkanApaPun)
{
    OrderBeli o = order();
    o.uangMuka = 500000;
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n'"));
    const QString terkunci = keadaan();
    EXPECT_THROW(simpan(o), KunciTerpakai);
    EXPECT_EQ(keadaan(), terkunci);
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'y'"));

    const QString awal = keadaan();
    o.kodePemasok = QStringLiteral("S99");
    try {
        simpan(o);
        ADD_FAILURE() << "saved";
    } catch (const dokumen::Ditolak& g) {
        // A supplier gone by the save is named, as another user may have deleted it.
        EXPECT_TRUE(g.pesan().contains(QStringLiteral("Pemasok dengan kode : S99 tidak ditemukan"))) << g.pesan().toStdString();
    }
    EXPECT_EQ(keadaan(), awal);
}

// "Update" of an order opened again: its lines from the frame with nothing received, the dates
// the frame holds; no counter, journal or advance row.
TEST_F(OrderPembelian, UpdateMenulisUlangOrder)
{
    OrderBeli o = order();
    o.uangMuka = 500000;
    simpan(o);
    const auto dibaca = order_beli::bacaOrder(d.db(), o.nomor);
    ASSERT_TRUE(dibaca);
    const QString bukuSql = QStringLiteral("SELECT (SELECT COUNT(*) FROM hjurnal) || (SELECT COUNT(*) FROM djurnal) || "
                                           "(SELECT group_concat(debet || kredit || sisa) FROM jhutang) || "
                                           "(SELECT group_concat(PO || GL) FROM hitung)");
    const std::string buku = baris(bukuSql);

    OrderBeli ubah = order();
    ubah.keterangan = QStringLiteral("Order gula diubah");
    ubah.masa = QStringLiteral("10");
    ubah.baris = {{"A1", "Gula", 6, "DUS", 150000, 900000}};
    ubah.total = ubah.totals = 900000;
    ubah.uangMuka = 500000;
    order_beli::perbarui(d.db(), kUser, ubah, *dibaca);
    EXPECT_EQ(baris(QStringLiteral("SELECT tanggal, tgl_kirim, keterangan, totals, masa, kadaluwarsa, Status, "
                                   "uang_muka, uang_muka2, sisa2 FROM horbeli")),
              "2025-01-31|2025-02-10|Order gula diubah|900000.00|10|2025-02-10|b|500000.00|500000.00|400000.00");
    EXPECT_EQ(baris(QStringLiteral("SELECT kode_barang, jumlah_order, jumlah_terima, sisa, satuan1 || satuan2 || "
                                   "satuan3 FROM dorbeli")),
              "A1|6.00|0.00|6.00|DUSDUSDUS");
    EXPECT_EQ(baris(bukuSql), buku);

    // The lock taken: the lock's refusal, nothing written.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n'"));
    const QString terkunci = keadaan();
    ubah.keterangan = QStringLiteral("lagi");
    EXPECT_THROW(order_beli::perbarui(d.db(), kUser, ubah, *order_beli::bacaOrder(d.db(), o.nomor)), KunciTerpakai);
    EXPECT_EQ(keadaan(), terkunci);
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'y'"));

    // An order deleted meanwhile.
    ubah.nomor = QStringLiteral("PO0125019999");
    const QString awal = keadaan();
    try {
        order_beli::perbarui(d.db(), kUser, ubah, *dibaca);
        ADD_FAILURE() << "updated";
    } catch (const dokumen::Ditolak& g) {
        EXPECT_TRUE(g.pesan().contains(QStringLiteral("PO0125019999 sudah dihapus"))) << g.pesan().toStdString();
    }
    EXPECT_EQ(keadaan(), awal);
}

// ---- giros ----

class GiroPembelian : public OrderPembelian {
protected:
    // A purchase of 1,000,000.00 paid in full.
    static pembelian::Pembelian beli(const giro::BayarGiro& g)
    {
        pembelian::Pembelian p;
        p.nomor = QStringLiteral("PT0125010001");
        p.tanggal = QDate(2025, 1, 31);
        p.keterangan = QStringLiteral("Beli gula");
        p.kodePemasok = QStringLiteral("S01");
        p.namaPemasok = QStringLiteral("PT Sumber");
        p.referensi = QStringLiteral("INV-1");
        p.jatuhTempo = QDate(2025, 2, 28);
        p.baris = {{"B1", "Kopi", 100, "PCS", 10000, 1000000, {}, {}}};
        p.total = p.totals = p.bayar = 1000000;
        p.caraBayar = CaraBayar::BG;
        p.giro = g;
        return p;
    }
    pembelian::Tersimpan simpanBeli(const pembelian::Pembelian& p) const { return pembelian::simpan(d.db(), kUser, p); }
    std::string kredit() const
    {
        return baris(QStringLiteral("SELECT perkiraan, kredit FROM djurnal WHERE kredit <> 0 ORDER BY rowid"));
    }
};

TEST_F(GiroPembelian, GiroBaruMengkreditHgDanMencatatGk)
{
    const int gm = penghitung(nomor::Penghitung::GM);
    const pembelian::Tersimpan t = simpanBeli(beli(giroBaru(1000000, 1000000)));
    EXPECT_EQ(t.nomorGiro, QStringLiteral("GK0125010001"));
    EXPECT_EQ(kredit(), "02.112|1000000.00");
    uji::harapTotal(d.db(), uji::kGiroKeluar, {0, 1000000, 1000000});  // a liability rises
    EXPECT_EQ(penghitung(nomor::Penghitung::GM), gm + 1);
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor, no_bg, Bank, nama_bank, perkiraan, deskripsi, jumlah, tgl_terima, "
                                   "tgl_cair, no_ref, kode_pelanggan, pelanggan, kode_pemasok, pemasok, Status FROM bg")),
              "GK0125010001|CK-01|BCA|Bank BCA|01.112|Bank BCA|1000000.00|2025-01-31|2025-03-01|PT0125010001|S01|PT Sumber|S01|PT Sumber|kb");
    EXPECT_EQ(baris(QStringLiteral("SELECT cara_bayar FROM hpembelian")), "BG");
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(GiroPembelian, GiroDaftarDanSisaKeAkunPilihan)
{
    const int gm = penghitung(nomor::Penghitung::GM);
    const pembelian::Tersimpan t = simpanBeli(beli(giroDaftar(800000, 1000000)));
    EXPECT_EQ(t.nomorGiro, QStringLiteral("GM1224010007"));
    EXPECT_EQ(kredit(), "01.122|800000.00\n01.111|200000.00");
    uji::harapTotal(d.db(), uji::kGiroMasuk, {0, 800000, -800000});
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor, Status, kode_pelanggan, IFNULL(kode_pemasok, '') FROM bg")),
              "GM1224010007|mp|C09|");
    EXPECT_EQ(penghitung(nomor::Penghitung::GM), gm);
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(GiroPembelian, UangMukaOrderDenganGiroDaftar)
{
    OrderBeli o = order();
    o.uangMuka = 500000;
    o.caraBayar = CaraBayar::BG;
    o.giro = giroDaftar(500000, 500000);
    const order_beli::Tersimpan t = simpan(o);
    EXPECT_EQ(t.nomorGiro, QStringLiteral("GM1224010007"));
    EXPECT_EQ(kredit(), "01.122|500000.00");
    uji::harapTotal(d.db(), kUangMuka, {500000, 0, 500000});
    EXPECT_EQ(baris(QStringLiteral("SELECT Status FROM bg")), "mp");
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(GiroPembelian, UangMukaOrderDenganGiroBaru)
{
    OrderBeli o = order();
    o.uangMuka = 500000;
    o.caraBayar = CaraBayar::BG;
    o.giro = giroBaru(500000, 500000);
    simpan(o);
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor, tgl_terima, no_ref, kode_pemasok, kode_pelanggan, Status FROM bg")),
              "GK0125010001|2025-01-31|PO0125010001|S01|S01|kb");
    EXPECT_EQ(kredit(), "02.112|500000.00");
}

TEST_F(GiroPembelian, RefundReturDenganGiroMasuk)
{
    {
        Simpanan s(d.db(), kUser);
        const giro::GiroTercatat g = pembelian::bayarbg(s, giroBaru(500000, 500000), 500000,
                                                        {QStringLiteral("PR0125010001"), QDate(2025, 1, 31),
                                                         QStringLiteral("S01"), QStringLiteral("PT Sumber")});
        EXPECT_EQ(g.nomor, QStringLiteral("GM0125010001"));
        ledger::Jurnal j;
        j.tanggal = QDate(2025, 1, 31);
        j.baris = g.baris;
        j.baris.append({uji::kHutang, QStringLiteral("Hutang Dagang"), 0, 500000});
        ledger::tulisJurnal(s, j);
        s.selesai();
    }
    uji::harapTotal(d.db(), uji::kGiroMasuk, {500000, 0, 500000});
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor, Bank, IFNULL(nama_bank, ''), IFNULL(perkiraan, ''), "
                                   "IFNULL(deskripsi, ''), jumlah, no_ref, kode_pelanggan, kode_pemasok, Status FROM bg")),
              "GM0125010001|BCA||||500000.00|PR0125010001|S01|S01|mb");
    EXPECT_EQ(hitung(QStringLiteral("hkasbank")), 0);
    uji::harapHitungUlangTetap(d.db());
}

// The value as entered; a giro not confirmed for this amount, or passed on meanwhile, is refused.
TEST_F(GiroPembelian, NilaiUtuhDanPenolakan)
{
    pembelian::Pembelian p = beli(giroBaru(20000001, 20000001));
    p.baris[0].total = p.total = p.totals = p.bayar = 20000001;
    simpanBeli(p);
    EXPECT_EQ(baris(QStringLiteral("SELECT jumlah FROM bg")), "20000001.00");
    EXPECT_EQ(kredit(), "02.112|20000001.00");

    const QString awal = keadaan();
    pembelian::Pembelian tanpa = beli(giroBaru(1000000, 1000000));
    tanpa.nomor = QStringLiteral("PT0125010002");
    tanpa.giro.reset();
    try {
        simpanBeli(tanpa);
        ADD_FAILURE() << "saved";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), giro::pesanDataKurang());
    }
    tanpa.giro = giroBaru(900000, 900000);  // confirmed for another amount
    EXPECT_THROW(simpanBeli(tanpa), GalatData);
    EXPECT_EQ(keadaan(), awal);

    pembelian::Pembelian terus = beli(giroDaftar(1000000, 1000000));
    d.jalankan(QStringLiteral("UPDATE bg SET Status = 'mp' WHERE nomor = 'GM1224010007'"));
    const QString sebelum = keadaan();
    try {
        simpanBeli(terus);
        ADD_FAILURE() << "saved";
    } catch (const dokumen::Ditolak& g) {  // the giro's own reason, not the purchase's failure
        EXPECT_TRUE(g.pesan().contains(QStringLiteral("X-7"))) << g.pesan().toStdString();
    }
    EXPECT_EQ(keadaan(), sebelum);
}

// ---- receipts of an order ----

class PenerimaanOrder : public OrderPembelian {
protected:
    // An order of 20 PCS of Kopi at 10.00 with the down payment `uangMuka` in cash.
    void buatOrder(double uangMuka)
    {
        OrderBeli o = order();
        o.baris = {{"B1", "Kopi", 20, "PCS", 10, 200}};
        o.total = o.totals = 200;
        o.uangMuka = uangMuka;
        simpan(o);
    }
    // A receipt of `jumlah` PCS of Kopi (worth 10.00 each) with `bayar` paid in cash, the down
    // payment as the order list offers it now.
    pembelian::Tersimpan terima(double jumlah, double bayar, bool konsinyasi = false)
    {
        return terimaBaris({{"B1", "Kopi", jumlah, "PCS", 10, jumlah * 10, {}, {}}}, bayar, konsinyasi);
    }
    // The same with the receipt's lines as given.
    pembelian::Tersimpan terimaBaris(const QVector<pembelian::BarisPembelian>& baris, double bayar,
                                     bool konsinyasi = false, double biayaKirim = 0)
    {
        pembelian::Pembelian p;
        p.nomor = QStringLiteral("PT0125010001");
        p.tanggal = QDate(2025, 2, 5);
        p.keterangan = QStringLiteral("Terima order");
        p.kodePemasok = QStringLiteral("S01");
        p.namaPemasok = QStringLiteral("PT Sumber");
        p.referensi = QStringLiteral("-");
        p.jatuhTempo = QDate(2025, 3, 5);
        p.jenis = pembelian::Jenis::DariOrder;
        p.nomorOrder = QStringLiteral("PO0125010001");
        p.konsinyasi = konsinyasi;
        p.baris = baris;
        for (const pembelian::BarisPembelian& b : baris)
            p.total += b.total;
        p.biayaKirim = biayaKirim;
        p.totals = p.total + biayaKirim;
        p.bayar = bayar;
        p.uangMukaOrder = uangMukaOrder();
        p.sisa = dokumen::sisaSetelahUangMuka(p.totals, bayar, p.uangMukaOrder);
        return pembelian::simpan(d.db(), kUser, p);
    }
    double uangMukaOrder() const
    {
        return sql::satuNilai(d.db(), QStringLiteral("SELECT uang_muka FROM horbeli")).value_or(0).toDouble();
    }
    // Every rupiah on 'umb' belongs to an order that can still use it, and the suppliers' account
    // equals their open items, the credits from orders among them.
    void harapUangMukaTercatat() const
    {
        EXPECT_NEAR(uji::total(d.db(), kUangMuka).saldo1,
                    sql::satuNilai(d.db(), QStringLiteral("SELECT TOTAL(uang_muka) FROM horbeli"))->toDouble(), 0.005);
        EXPECT_NEAR(uji::total(d.db(), QStringLiteral("02.111")).saldo1,
                    sql::satuNilai(d.db(), QStringLiteral("SELECT TOTAL(sisa) FROM hutang"))->toDouble(), 0.005);
    }
    std::string hutangOrder() const
    {
        return baris(QStringLiteral("SELECT h.kredit, h.no_ref, h.keterangan, t.no_ref, t.keterangan FROM hutang h "
                                    "JOIN dtrhutang t ON t.nomor = h.nomor WHERE h.keterangan = 'Dari Order' "
                                    "ORDER BY h.rowid"));
    }
};

TEST_F(PenerimaanOrder, UangMukaLebihKecilMenjadiHutangDariOrder)
{
    buatOrder(100);
    const pembelian::Tersimpan t = terima(15, 0);
    EXPECT_EQ(baris(QStringLiteral("SELECT perkiraan, debet, kredit FROM djurnal WHERE nomor = ? AND kredit <> 0"),
                    {t.nomorJurnal}),
              "01.123|0.00|150.00");
    EXPECT_EQ(baris(QStringLiteral("SELECT debet, kredit, sisa FROM jhutang")), "100.00|150.00|50.00");
    EXPECT_EQ(hutangOrder(), "50.00|PT0125010001|Dari Order|PO0125010001|PT0125010001");
    EXPECT_EQ(baris(QStringLiteral("SELECT keterangan, jumlah, no_ref, IFNULL(kode, '') FROM hjurnal WHERE nomor = ?"),
                    {t.nomorJurnalOrder}),
              "Hutang dari Order|50.00|PO0125010001|");
    EXPECT_EQ(baris(QStringLiteral("SELECT perkiraan, debet, kredit FROM djurnal WHERE nomor = ?"), {t.nomorJurnalOrder}),
              "01.123|50.00|0.00\n02.111|0.00|50.00");
    EXPECT_EQ(baris(QStringLiteral("SELECT uang_muka, sisa, status FROM horbeli")), "0.00|5.00|b");
    EXPECT_EQ(baris(QStringLiteral("SELECT hutang, uang_muka2, tipe, no_po FROM hpembelian")),
              "50.00|100.00|do|PO0125010001");
    EXPECT_EQ(baris(QStringLiteral("SELECT jumlah_terima, sisa FROM dorbeli")), "15.00|5.00");
    uji::harapTotal(d.db(), kUangMuka, {150, 150, 0});
    uji::harapHitungUlangTetap(d.db());
}

// 80, 50, then 40 with 10 paid on a down payment of 100: payables 0, 30, 30 = 170 − 100 − 10,
// and 'umb' back at 0 after the second and the third receipt.
TEST_F(PenerimaanOrder, TigaPenerimaanHutangSesuaiSisaSendiri)
{
    buatOrder(100);
    terima(8, 0);
    EXPECT_EQ(hutangOrder(), "");
    EXPECT_DOUBLE_EQ(uangMukaOrder(), 20);
    // Paid in full from the down payment: it owes nothing; the 20 it did not use stays on the order.
    EXPECT_EQ(baris(QStringLiteral("SELECT hutang FROM hpembelian")), "0.00");
    terima(5, 0);
    EXPECT_EQ(hutangOrder(), "30.00|PT0125010002|Dari Order|PO0125010001|PT0125010002");
    EXPECT_DOUBLE_EQ(uangMukaOrder(), 0);
    EXPECT_DOUBLE_EQ(uji::total(d.db(), kUangMuka).saldo1, 0);
    terima(4, 10);
    EXPECT_EQ(baris(QStringLiteral("SELECT SUM(kredit) FROM hutang WHERE keterangan = 'Dari Order'")), "60.00");
    EXPECT_DOUBLE_EQ(uji::total(d.db(), kUangMuka).saldo1, 0);
    EXPECT_EQ(baris(QStringLiteral("SELECT jumlah_terima, sisa FROM dorbeli")), "17.00|3.00");
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(PenerimaanOrder, TanpaUangMuka)
{
    // 150 received with 100 in cash: Cr kas 100, Cr umb 50, a new advance row, a payable of 50.
    buatOrder(0);
    const pembelian::Tersimpan t = terima(15, 100);
    EXPECT_EQ(baris(QStringLiteral("SELECT perkiraan, kredit FROM djurnal WHERE nomor = ? AND kredit <> 0"),
                    {t.nomorJurnal}),
              "01.111|100.00\n01.123|50.00");
    EXPECT_EQ(baris(QStringLiteral("SELECT debet, kredit, sisa FROM jhutang")), "0.00|50.00|50.00");
    EXPECT_EQ(hutangOrder(), "50.00|PT0125010001|Dari Order|PO0125010001|PT0125010001");
    EXPECT_DOUBLE_EQ(uji::total(d.db(), kUangMuka).saldo1, 0);

    // Nothing paid: payable through the purchase's own rest; the row settles it (debet += T).
    d.jalankan(QStringLiteral("DELETE FROM jhutang"));
    const pembelian::Tersimpan u = terima(3, 0);
    EXPECT_FALSE(u.nomorHutang.isEmpty());
    EXPECT_TRUE(u.nomorHutangOrder.isEmpty());
    EXPECT_EQ(baris(QStringLiteral("SELECT kredit, keterangan FROM hutang WHERE nomor = ?"), {u.nomorHutang}),
              "30.00|Terima order");
    EXPECT_EQ(baris(QStringLiteral("SELECT debet, kredit, sisa FROM jhutang")), "30.00|0.00|-30.00");

    // Paid in full: no 'umb' line, no advance row change, no payable; the order is received.
    const int hutang = hitung(QStringLiteral("hutang"));
    const pembelian::Tersimpan v = terima(2, 20);
    EXPECT_EQ(baris(QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE nomor = ? AND perkiraan = '01.123'"),
                    {v.nomorJurnal}),
              "0");
    EXPECT_EQ(hitung(QStringLiteral("hutang")), hutang);
    EXPECT_EQ(baris(QStringLiteral("SELECT debet, kredit, sisa FROM jhutang")), "30.00|0.00|-30.00");
    EXPECT_EQ(baris(QStringLiteral("SELECT sisa, status FROM horbeli")), "0.00|s");
    uji::harapHitungUlangTetap(d.db());
}

// An order holding one item on two lines is received line by line: each receipt line takes the
// item's first order line that still has a rest.
TEST_F(PenerimaanOrder, SatuBarangDuaBaris)
{
    OrderBeli o = order();
    o.baris = {{"B1", "Kopi", 5, "PCS", 10, 50}, {"B1", "Kopi", 5, "PCS", 10, 50}};
    o.total = o.totals = 100;
    simpan(o);
    terimaBaris({{"B1", "Kopi", 5, "PCS", 10, 50, {}, {}}, {"B1", "Kopi", 5, "PCS", 10, 50, {}, {}}}, 100);
    EXPECT_EQ(baris(QStringLiteral("SELECT jumlah_terima, sisa FROM dorbeli ORDER BY ID")), "5.00|0.00\n5.00|0.00");
    EXPECT_EQ(baris(QStringLiteral("SELECT sisa, status FROM horbeli")), "0.00|s");
}

// A receipt of one of the order's two lines leaves it open with the other line's rest and the
// down payment the receipt did not use; receiving that rest closes it.
TEST_F(PenerimaanOrder, TerbukaSampaiSemuaBarisDiterima)
{
    OrderBeli o = order();
    o.baris = {{"B1", "Kopi", 20, "PCS", 10, 200}, {"A1", "Gula", 1, "DUS", 120, 120}};
    o.total = o.totals = 320;
    o.uangMuka = 250;
    simpan(o);
    terima(20, 0);
    EXPECT_EQ(baris(QStringLiteral("SELECT uang_muka, sisa, status FROM horbeli")), "50.00|1.00|b");
    EXPECT_EQ(hutangOrder(), "");
    terimaBaris({{"A1", "Gula", 1, "DUS", 120, 120, {}, {}}}, 70);
    EXPECT_EQ(baris(QStringLiteral("SELECT uang_muka, sisa, status FROM horbeli")), "0.00|0.00|s");
    EXPECT_DOUBLE_EQ(uji::total(d.db(), kUangMuka).saldo1, 0);
    uji::harapHitungUlangTetap(d.db());
}

// The freight of a receipt from an order: within what the order's freight leaves (refused
// beyond it with what it allows and what was typed, nothing written), free for an order saved
// without freight (the supplier's charge on its bill).
TEST_F(PenerimaanOrder, BiayaKirimPenerimaanDariOrder)
{
    OrderBeli o = order();
    o.baris = {{"B1", "Kopi", 20, "PCS", 10, 200}};
    o.total = 200;
    o.biayaKirim = 60;
    o.totals = 260;
    simpan(o);
    const pembelian::BarisPembelian kopi{"B1", "Kopi", 5, "PCS", 10, 50, {}, {}};
    terimaBaris({kopi}, 110, false, 60);
    const QString awal = keadaan();
    try {
        terimaBaris({kopi}, 80, false, 30);
        ADD_FAILURE() << "saved";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral("Biaya kirim order PO0125010001 sebesar %1 dan yang belum ditagih tinggal "
                                            "%2, sedangkan biaya kirim yang diisi %3. Isi biaya kirim paling banyak %2 !")
                                 .arg(angka::standar(60), angka::standar(0), angka::standar(30)));
    }
    EXPECT_EQ(keadaan(), awal);

    d.jalankan(QStringLiteral("UPDATE horbeli SET biaya_kirim = 0, totals = total"));
    terimaBaris({kopi}, 80, false, 30);
    EXPECT_EQ(baris(QStringLiteral("SELECT biaya_kirim FROM hpembelian ORDER BY rowid")), "60.00\n30.00");
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(PenerimaanOrder, SatuanOrderDanPenerimaan)
{
    barang::Barang b;
    b.kode = QStringLiteral("A1");
    b.nunit = QStringLiteral("PCS");
    b.bunit = QStringLiteral("DUS");
    b.konversi = 12;
    const auto baris = [](double jo, const char* s1, double jt, const char* s2, double harga) {
        order_beli::BarisTersimpan o;
        o.jumlahOrder = jo;
        o.satuan1 = QString::fromLatin1(s1);
        o.jumlahTerima = jt;
        o.satuan2 = o.satuan3 = QString::fromLatin1(s2);
        o.sisa = jo - jt;
        o.harga = harga;
        return o;
    };
    struct Kasus {
        const char* nama;
        order_beli::BarisTersimpan order;
        const char* satuan;
        double jumlah;
        double jt, sisa;
        const char* satuanBaru;
        double harga;
    };
    const Kasus kasus[] = {
        {"kecil/kecil", baris(30, "PCS", 5, "PCS", 10), "pcs", 6, 11, 19, "PCS", 10},
        {"kecil/besar, belum diterima", baris(2, "DUS", 0, "DUS", 120), "PCS", 6, 6, 18, "PCS", 10},
        {"kecil/besar, diterima besar", baris(2, "DUS", 1, "DUS", 120), "PCS", 6, 18, 6, "PCS", 10},
        {"kecil/besar, diterima kecil", baris(2, "DUS", 6, "PCS", 10), "PCS", 6, 12, 12, "PCS", 10},
        {"besar/besar", baris(3, "DUS", 1, "DUS", 120), "DUS", 1, 2, 1, "DUS", 120},
        {"besar/besar, diterima kecil", baris(3, "DUS", 6, "PCS", 10), "DUS", 1, 18, 18, "PCS", 10},
        {"besar/kecil", baris(30, "PCS", 0, "PCS", 10), "DUS", 2, 24, 6, "PCS", 10},
        {"satuan asing", baris(30, "PCS", 0, "PCS", 10), "KG", 2, 0, 30, "PCS", 10},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        const order_beli::TerimaBaris t = order_beli::terimaSatuan(b, k.order, QString::fromLatin1(k.satuan), k.jumlah);
        EXPECT_DOUBLE_EQ(t.jumlahTerima, k.jt);
        EXPECT_DOUBLE_EQ(t.sisa, k.sisa);
        EXPECT_EQ(t.satuan3, QString::fromLatin1(k.satuanBaru));
        EXPECT_DOUBLE_EQ(t.harga, k.harga);
    }
}

// Two users picked the same order: the second save finds its down payment changed and keeps
// nothing; a receipt of an item the order lacks rolls back with a message naming it.
TEST_F(PenerimaanOrder, OrderBerubahDanBarisHilang)
{
    buatOrder(100);
    terima(5, 0);
    const QString awal = keadaan();
    pembelian::Pembelian p;
    try {
        pembelian::Pembelian kedua;
        kedua.nomor = QStringLiteral("PT0125010002");
        kedua.tanggal = QDate(2025, 2, 5);
        kedua.keterangan = QStringLiteral("Terima order");
        kedua.kodePemasok = QStringLiteral("S01");
        kedua.namaPemasok = QStringLiteral("PT Sumber");
        kedua.referensi = QStringLiteral("-");
        kedua.jenis = pembelian::Jenis::DariOrder;
        kedua.nomorOrder = QStringLiteral("PO0125010001");
        kedua.baris = {{"B1", "Kopi", 5, "PCS", 10, 50, {}, {}}};
        kedua.total = kedua.totals = 50;
        kedua.uangMukaOrder = 100;  // as picked before the first receipt
        kedua.sisa = 0;
        p = kedua;
        pembelian::simpan(d.db(), kUser, kedua);
        ADD_FAILURE() << "saved";
    } catch (const dokumen::Ditolak& g) {
        EXPECT_TRUE(g.pesan().contains(QStringLiteral("Uang muka order PO0125010001 sudah berubah")))
            << g.pesan().toStdString();
    }
    EXPECT_EQ(keadaan(), awal);

    p.uangMukaOrder = uangMukaOrder();
    p.sisa = dokumen::sisaSetelahUangMuka(p.totals, 0, p.uangMukaOrder);
    p.baris = {{"A1", "Gula", 5, "PCS", 10, 50, {}, {}}};
    try {
        pembelian::simpan(d.db(), kUser, p);
        ADD_FAILURE() << "saved";
    } catch (const pembelian::GagalProses& g) {
        EXPECT_TRUE(g.pesan().contains(QStringLiteral("A1"))) << g.pesan().toStdString();
    }
    EXPECT_EQ(keadaan(), awal);

    // An order with a down payment left whose advance row is gone.
    p.baris = {{"B1", "Kopi", 5, "PCS", 10, 50, {}, {}}};
    d.jalankan(QStringLiteral("DELETE FROM jhutang"));
    const QString tanpaBaris = keadaan();
    try {
        pembelian::simpan(d.db(), kUser, p);
        ADD_FAILURE() << "saved";
    } catch (const pembelian::GagalProses& g) {
        EXPECT_TRUE(g.pesan().contains(QStringLiteral("PO0125010001"))) << g.pesan().toStdString();
    }
    EXPECT_EQ(keadaan(), tanpaBaris);
}

// A consignment receipt: the order's lines and status, no journal, no payable, the down
// payment left for the next receipt.
TEST_F(PenerimaanOrder, KonsinyasiHanyaOrder)
{
    buatOrder(100);
    const pembelian::Tersimpan t = terima(20, 0, true);
    EXPECT_TRUE(t.nomorJurnal.isEmpty());
    EXPECT_TRUE(t.nomorHutangOrder.isEmpty());
    // Received in full, none of it by a receipt that used the down payment: all of it is the
    // supplier's credit.
    EXPECT_EQ(baris(QStringLiteral("SELECT uang_muka, sisa, status FROM horbeli")), "0.00|0.00|s");
    EXPECT_EQ(baris(QStringLiteral("SELECT debet, kredit, sisa FROM jhutang")), "100.00|100.00|0.00");
    EXPECT_EQ(baris(QStringLiteral("SELECT kredit, sisa FROM hutang WHERE nomor = ?"), {t.nomorKreditOrder}),
              "-100.00|-100.00");
    harapUangMukaTercatat();
    uji::harapHitungUlangTetap(d.db());
}

// An order received in full for less than its down payment (the bill lower than the order) gives
// the rest to the supplier, as a sales order delivered in full gives it to the customer: a
// negative payable the payments window offers, Dr the supplier / Cr 'umb', and 'umb' back at 0.
TEST_F(PenerimaanOrder, DiterimaPenuhSisaUangMukaJadiKreditPemasok)
{
    buatOrder(100);
    const pembelian::Tersimpan t = terimaBaris({{"B1", "Kopi", 20, "PCS", 4, 80, {}, {}}}, 0);
    EXPECT_EQ(baris(QStringLiteral("SELECT uang_muka, status FROM horbeli")), "0.00|s");
    EXPECT_EQ(baris(QStringLiteral("SELECT tanggal, no_ref, keterangan, kredit, sisa, Status FROM hutang WHERE nomor = ?"),
                    {t.nomorKreditOrder}),
              "2025-02-05|PT0125010001|Sisa uang muka order PO0125010001|-20.00|-20.00|b");
    EXPECT_EQ(baris(QStringLiteral("SELECT d.perkiraan, d.debet, d.kredit FROM djurnal d JOIN hjurnal h ON "
                                   "h.nomor = d.nomor WHERE h.keterangan LIKE 'Sisa uang muka%' ORDER BY d.rowid")),
              "02.111|20.00|0.00\n01.123|0.00|20.00");
    EXPECT_DOUBLE_EQ(uji::total(d.db(), kUangMuka).saldo1, 0);
    harapUangMukaTercatat();
    uji::harapHitungUlangTetap(d.db());
}

// An order whose rest will not come (part received, or expired with nothing received) is closed:
// its unused down payment becomes the supplier's credit and the order is received, with nothing
// left on it; it can then be deleted. Closed, it has nothing more to close; shown on another tab
// than it is on, it is refused, writing nothing.
TEST_F(PenerimaanOrder, TutupOrderUangMukaJadiKreditPemasok)
{
    using order_beli::Tab;
    const struct {
        Tab tab;
        double diterima;
        double kredit;
    } kasus[] = {{Tab::BelumDikirim, 5, 50}, {Tab::Kadaluwarsa, 0, 100}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(int(k.tab));
        // The order takes its number from the counter: the same one each time.
        d.jalankan(QStringLiteral("DELETE FROM horbeli; DELETE FROM dorbeli; DELETE FROM jhutang; UPDATE hitung SET PO = 0"));
        buatOrder(100);
        const QString noPo = QStringLiteral("PO0125010001");
        if (k.diterima > 0)
            terima(k.diterima, 0);
        if (k.tab == Tab::Kadaluwarsa)
            d.jalankan(QStringLiteral("UPDATE horbeli SET Status = 'k'"));
        harapUangMukaTercatat();
        const QString semula = keadaan();
        EXPECT_THROW(order_beli::tutup(d.db(), kUser, noPo, Tab::SudahDikirim, k.kredit, QDate(2025, 2, 7)),
                     dokumen::Ditolak);
        // Asked with the whole down payment before a colleague's receipt used part of it: refused,
        // naming both amounts, nothing written.
        if (k.diterima > 0) {
            try {
                order_beli::tutup(d.db(), kUser, noPo, k.tab, 100, QDate(2025, 2, 7));
                ADD_FAILURE() << "closed with another credit than asked";
            } catch (const dokumen::Ditolak& g) {
                EXPECT_TRUE(g.pesan().startsWith(QStringLiteral(
                    "Uang muka order PO0125010001 yang belum terpakai sekarang 50.00, bukan 100.00 seperti yang "
                    "ditanyakan")))
                    << g.pesan().toStdString();
            }
        }
        EXPECT_EQ(keadaan(), semula);

        const order_beli::Ditutup t = order_beli::tutup(d.db(), kUser, noPo, k.tab, k.kredit, QDate(2025, 2, 7));
        EXPECT_DOUBLE_EQ(t.kredit, k.kredit);
        EXPECT_EQ(baris(QStringLiteral("SELECT tanggal, no_ref, kredit, sisa FROM hutang WHERE nomor = ?"), {t.nomorItem}),
                  QStringLiteral("2025-02-07|%1|-%2.00|-%2.00").arg(noPo).arg(k.kredit).toStdString());
        EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM dtrhutang WHERE nomor = ?"), {t.nomorItem})
                      .value_or(0)
                      .toInt(),
                  0);
        EXPECT_EQ(baris(QStringLiteral("SELECT perkiraan, debet, kredit FROM djurnal WHERE nomor = ?"), {t.nomorJurnal}),
                  QStringLiteral("02.111|%1.00|0.00\n01.123|0.00|%1.00").arg(k.kredit).toStdString());
        EXPECT_EQ(baris(QStringLiteral("SELECT uang_muka, Status FROM horbeli")), "0.00|s");
        EXPECT_DOUBLE_EQ(uji::total(d.db(), kUangMuka).saldo1, 0);
        harapUangMukaTercatat();
        try {
            order_beli::tutup(d.db(), kUser, noPo, Tab::SudahDikirim, 0, QDate(2025, 2, 7));
            ADD_FAILURE() << "closed twice";
        } catch (const dokumen::Ditolak& g) {
            EXPECT_EQ(g.pesan(), dokumen::pesanTidakPerluDitutup(noPo));
        }
        order_beli::hapus(d.db(), kUser, noPo, Tab::SudahDikirim);
        EXPECT_EQ(hitung(QStringLiteral("horbeli")), 0);
    }
    // The payments window offers both credits to set off.
    QStringList kredit;
    for (const pelanggan::PiutangTerbuka& p : pelunasan::bacaTerbuka(d.db(), pelunasan::Sisi::Hutang, "S01"))
        kredit << QStringLiteral("%1 %2").arg(p.noRef).arg(p.sisa);
    EXPECT_EQ(kredit, (QStringList{"PO0125010001 -50", "PO0125010001 -100"}));
    uji::harapHitungUlangTetap(d.db());
}

// The list by delivery date, both ends included; delete is refused while part of the down payment
// is unused (the money would be stranded), and once it is used removes the order and its lines only.
TEST_F(PenerimaanOrder, DaftarDanHapus)
{
    buatOrder(100);
    d.jalankan(QStringLiteral("UPDATE horbeli SET tanggal = '2020-01-01'"));
    const auto nomor = [&](order_beli::Tab tab, QDate a, QDate b) {
        QStringList n;
        for (const order_beli::RingkasOrder& r : order_beli::daftar(d.db(), tab, a, b))
            n << r.noPo;
        return n.join(QLatin1Char(','));
    };
    EXPECT_EQ(nomor(order_beli::Tab::BelumDikirim, QDate(2025, 2, 10), QDate(2025, 2, 10)), "PO0125010001");
    EXPECT_EQ(nomor(order_beli::Tab::BelumDikirim, QDate(2025, 2, 11), QDate(2025, 3, 1)), "");
    EXPECT_EQ(nomor(order_beli::Tab::SudahDikirim, QDate(2025, 1, 1), QDate(2025, 3, 1)), "");
    EXPECT_TRUE(order_beli::bolehEdit(order_beli::bacaBaris(d.db(), "PO0125010001")));
    terima(5, 0);
    EXPECT_FALSE(order_beli::bolehEdit(order_beli::bacaBaris(d.db(), "PO0125010001")));
    try {
        order_beli::hapus(d.db(), kUser, QStringLiteral("PO0125010001"), order_beli::Tab::BelumDikirim);
        ADD_FAILURE() << "deleted with 50.00 of its down payment unused";
    } catch (const dokumen::Ditolak& g) {
        EXPECT_EQ(g.pesan(), dokumen::pesanUangMukaTersisa(QStringLiteral("PO0125010001"), 50));
        EXPECT_TRUE(g.pesan().startsWith(QStringLiteral("Order PO0125010001 masih memiliki uang muka yang belum "
                                                        "terpakai sebesar 50.00, tidak dapat dihapus !\nKlik \"Tutup "
                                                        "Order\"")));
    }
    EXPECT_EQ(hitung(QStringLiteral("horbeli")), 1);
    EXPECT_EQ(hitung(QStringLiteral("dorbeli")), 1);

    terima(5, 0);
    ASSERT_DOUBLE_EQ(uangMukaOrder(), 0);
    const int jurnal = hitung(QStringLiteral("hjurnal"));
    order_beli::hapus(d.db(), kUser, QStringLiteral("PO0125010001"), order_beli::Tab::BelumDikirim);
    EXPECT_EQ(hitung(QStringLiteral("horbeli")) + hitung(QStringLiteral("dorbeli")), 0);
    EXPECT_EQ(hitung(QStringLiteral("hjurnal")), jurnal);
    EXPECT_EQ(hitung(QStringLiteral("jhutang")), 1);
}

}  // namespace
