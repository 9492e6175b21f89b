// The assembling service: the save with its journal merged per inventory account, the stock log
// and the finished item's new average cost, the refusals before the lock, the note's page model,
// the groups and the recurring templates taken at today's cost.
#include <gtest/gtest.h>

#include <functional>

#include "core/galat.h"
#include "core/simpan.h"
#include "masterdata/barang.h"
#include "platform/report/halaman.h"
#include "stock/assembling.h"
#include "tests/ledger/akun_uji.h"
#include "tests/stock/assembling_uji.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

class AssemblingSimpan : public AssemblingUji {
protected:
    assembling::Hasil simpan(const assembling::Produksi& p) const
    {
        assembling::periksa(d.db(), p);
        Simpanan s(d.db(), QStringLiteral("01"));
        const assembling::Hasil h = assembling::simpan(s, p);
        s.selesai();
        return h;
    }

    QStringList jurnal(const QString& nomor) const
    {
        return baris(d.db(),
                     QStringLiteral("SELECT perkiraan, printf('%.2f', debet), printf('%.2f', kredit) FROM djurnal "
                                    "WHERE nomor = ? ORDER BY rowid"),
                     {nomor});
    }
};

}  // namespace

TEST_F(AssemblingSimpan, DokumenJurnalKartuDanHpp)
{
    const int gl0 = penghitung(nomor::Penghitung::GL);
    const Total laba0 = total(d.db(), kLaba);
    const assembling::Hasil h = simpan(contoh());

    EXPECT_EQ(h.nomor, QStringLiteral("PP0326010001"));
    EXPECT_DOUBLE_EQ(h.total, 5900);
    EXPECT_EQ(penghitung(nomor::Penghitung::PP), 1);
    EXPECT_EQ(penghitung(nomor::Penghitung::GL), gl0 + 1);
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT nomor, tanggal, no_ref, kode, nama, jumlah, satuan, hpp, \"Group\" "
                                           "FROM hproduksi")),
              QStringList{QStringLiteral("PP0326010001|2026-03-05|-|P|Parsel|4|PCS|1475|Lebaran")});
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT kode, jumlah, satuan, harga, total, barcode FROM dproduksi ORDER BY ID")),
              (QStringList{QStringLiteral("A|2|PCS|1000|2000|8991234567890"), QStringLiteral("C|1|BOX|2400|2400|-"),
                           QStringLiteral("B|3|PCS|500|1500|-")}));

    // Materials on B, B, C: one credit on B with both totals, one on C.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT kode, no_ref, printf('%.2f', jumlah) FROM hjurnal WHERE nomor = ?"),
                    {h.nomorJurnal}),
              QStringList{QStringLiteral("hpp|PP0326010001|5900.00")});
    EXPECT_EQ(jurnal(h.nomorJurnal), (QStringList{QStringLiteral("01.133|5900.00|0.00"), QStringLiteral("01.131|0.00|3500.00"),
                                                  QStringLiteral("01.132|0.00|2400.00")}));
    harapTotal(d.db(), kBarangProses, {5900, 0, 5900});
    harapTotal(d.db(), kPersediaanA, {0, 3500, -3500});
    harapTotal(d.db(), kPersediaanB, {0, 2400, -2400});
    harapTotal(d.db(), kLaba, {laba0.debet1, laba0.kredit1, laba0.saldo1});

    // The finished item first: in q at c, the balance S + q, the description cut to 40; then
    // the materials out in small units (the BOX of 12 takes 12).
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT inv_code, no_ref, namaP, satuan, harga, masuk, keluar, sisa, waktu "
                                           "FROM keluar_masuk2 ORDER BY rowid")),
              (QStringList{QStringLiteral("P|PP0326010001|%1|PCS|1475|4|0|24|10:00:00").arg(kPanjang.left(40)),
                           QStringLiteral("A|PP0326010001|P(Produksi)|PCS|1000|0|2|11|10:00:00"),
                           QStringLiteral("C|PP0326010001|P(Produksi)|BOX|200|0|12|20|10:00:00"),
                           QStringLiteral("B|PP0326010001|P(Produksi)|PCS|500|0|3|2|10:00:00")}));
    EXPECT_EQ(kPanjang.left(40).size(), 40);
    // The receipt lands in the warehouse; the shelf counts in the average: (20 × 10 + 4 × 1475) ÷ 24.
    EXPECT_EQ(stok("P").section(QLatin1Char('|'), 0, 3), QStringLiteral("19|5|4|0"));
    EXPECT_NEAR(hpp("P"), (20 * 10 + 4 * 1475) / 24.0, 1e-9);
    EXPECT_NEAR(h.hppBaru, (20 * 10 + 4 * 1475) / 24.0, 1e-9);
    EXPECT_EQ(stok("C"), QStringLiteral("18|2|0|12|200"));
    harapHitungUlangTetap(d.db());
}

TEST_F(AssemblingSimpan, SatuAkunSatuBarisDebetDanKredit)
{
    d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_barang = '01.131' WHERE kode IN ('P', 'C')"));
    const Total a0 = total(d.db(), kPersediaanA);
    const assembling::Hasil h = simpan(contoh());
    EXPECT_EQ(jurnal(h.nomorJurnal), QStringList{QStringLiteral("01.131|5900.00|5900.00")});
    harapGeser(d.db(), kPersediaanA, a0, {5900, 5900, 0});
    harapHitungUlangTetap(d.db());
}

TEST_F(AssemblingSimpan, HargaSatuanDanRataRata)
{
    // The unit cost shown: total ÷ quantity to the cent, 0 where the quantity is not above 0.
    struct Kasus {
        double total, jumlah, harap;
    };
    for (const Kasus& k : {Kasus{100, 3, 33.33}, Kasus{100, 4, 25}, Kasus{60, 5, 12}, Kasus{60, 0, 0}, Kasus{60, -2, 0}})
        EXPECT_DOUBLE_EQ(assembling::hargaSatuan(k.total, k.jumlah), k.harap) << k.total << " " << k.jumlah;

    // 10.00 on 20 (warehouse 15, shelf 5) + 5 at 12.00 → 10.40, warehouse 20, shelf 5.
    d.jalankan(QStringLiteral("UPDATE barang SET hpp = 12 WHERE kode = 'B'"));
    assembling::Produksi p = contoh();
    p.jumlah = 5;
    p.baris = {{QStringLiteral("B"), QStringLiteral("Tinta"), 5, QStringLiteral("PCS"), 12, 60, QStringLiteral("-")}};
    p.teksHarga = angka::standar(assembling::hargaSatuan(assembling::total(d.db(), p), p.jumlah));
    simpan(p);
    EXPECT_NEAR(hpp("P"), 10.40, 1e-9);
    EXPECT_EQ(stok("P").section(QLatin1Char('|'), 0, 1), QStringLiteral("20|5"));

    // No stock: 100.00 for 3 is shown as 33.33 a unit, but the average takes the 100.00 the
    // inventory account was debited, so the 3 on hand are worth exactly that.
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 0, jumlah_etalase = 0 WHERE kode = 'P';"
                              "UPDATE barang SET hpp = 100 WHERE kode = 'B'"));
    p.nomor.clear();
    p.jumlah = 3;
    p.baris = {{QStringLiteral("B"), QStringLiteral("Tinta"), 1, QStringLiteral("PCS"), 100, 100, QStringLiteral("-")}};
    p.teksHarga = angka::standar(assembling::hargaSatuan(assembling::total(d.db(), p), p.jumlah));
    EXPECT_EQ(p.teksHarga, QStringLiteral("33.33"));
    simpan(p);
    EXPECT_DOUBLE_EQ(hpp("P"), 100.0 / 3);
}

TEST_F(AssemblingSimpan, BahanDuaBarisSisaBerurutanDanSatuanBesar)
{
    assembling::Produksi p = contoh();
    p.baris = {{QStringLiteral("C"), QStringLiteral("Map"), 2, QStringLiteral("BOX"), 2400, 4800, QStringLiteral("-")},
               {QStringLiteral("C"), QStringLiteral("Map"), 3, QStringLiteral("PCS"), 200, 600, QStringLiteral("-")}};
    p.teksHarga = angka::standar(assembling::hargaSatuan(assembling::total(d.db(), p), p.jumlah));
    simpan(p);
    // 2 BOX of 12 take 24, then 3 more: the second row's balance follows the first.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT keluar, sisa FROM keluar_masuk2 WHERE inv_code = 'C' ORDER BY rowid")),
              (QStringList{QStringLiteral("24|8"), QStringLiteral("3|5")}));
    EXPECT_EQ(stok("C"), QStringLiteral("3|2|0|27|200"));

    // Nothing stops the warehouse going below 0: 2 BOX of an empty warehouse leave −24.
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = 0 WHERE kode = 'C'"));
    p.nomor.clear();
    p.baris.removeLast();
    p.teksHarga = angka::standar(assembling::hargaSatuan(assembling::total(d.db(), p), p.jumlah));
    simpan(p);
    EXPECT_DOUBLE_EQ(angka(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'C'")), -24);
}

TEST_F(AssemblingSimpan, PenolakanSebelumKunci)
{
    const QString belum = assembling::pesanBelumLengkap();
    struct Kasus {
        const char* nama;
        std::function<void(assembling::Produksi&)> ubah;
        QString pesan;
    };
    const QList<Kasus> kasus = {
        {"tanpa baris", [](auto& p) { p.baris.clear(); }, belum},
        {"total nol", [](auto& p) { p.baris = {{QStringLiteral("B"), {}, 0, QStringLiteral("PCS"), 500, 0, {}}}; }, belum},
        // The total is what the line leaves at (500.00), whatever unit cost it carries.
        {"harga nol", [](auto& p) { p.baris = {{QStringLiteral("B"), {}, 1, QStringLiteral("PCS"), 0, 0, {}}}; },
         costing::pesanHargaBukanHpp(QStringLiteral("B"))},
        {"keterangan kosong", [](auto& p) { p.keterangan = QStringLiteral(" "); }, belum},
        {"referensi kosong", [](auto& p) { p.noRef.clear(); }, belum},
        {"barang jadi kosong", [](auto& p) { p.kode.clear(); }, belum},
        {"harga satuan kosong", [](auto& p) { p.teksHarga.clear(); }, belum},
        {"jumlah nol", [](auto& p) { p.jumlah = 0; }, assembling::pesanJumlahSalah()},
        {"jumlah negatif", [](auto& p) { p.jumlah = -1; }, assembling::pesanJumlahSalah()},
        {"satuan asing", [](auto& p) { p.baris[0].satuan = QStringLiteral("RIM"); }, {}},
        {"bahan hilang", [](auto& p) { p.baris[0].kode = QStringLiteral("X"); }, barang::pesanTidakAda(QStringLiteral("X"))},
        {"harga satuan bahan negatif", [](auto& p) { p.baris[0].harga = -500; },
         costing::pesanHargaBukanHpp(QStringLiteral("A"))},
        {"harga bahan diketik di atas HPP", [](auto& p) { p.baris[0].harga += 1; },
         costing::pesanHargaBukanHpp(QStringLiteral("A"))},
    };
    for (const Kasus& k : kasus) {
        assembling::Produksi p = contoh();
        k.ubah(p);
        try {
            assembling::periksa(d.db(), p);
            ADD_FAILURE() << k.nama << " diterima";
        } catch (const GalatData& g) {
            if (!k.pesan.isEmpty())
                EXPECT_EQ(g.pesan(), k.pesan) << k.nama;
        }
    }

    // Stock on hand −3 and 3 made: refused, and inside the save too; nothing written.
    d.jalankan(QStringLiteral("UPDATE barang SET jumlah_akhir = -3, jumlah_etalase = 0 WHERE kode = 'P'"));
    assembling::Produksi p = contoh();
    p.jumlah = 3;
    EXPECT_TRUE(assembling::stokAkhirNol(d.db(), p));
    try {
        Simpanan s(d.db(), QStringLiteral("01"));
        assembling::simpan(s, p);
        ADD_FAILURE() << "disimpan";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), assembling::pesanStokAkhirNol());
    }
    // −5 and 5 the same; −3 and 4 is not 0.
    p.jumlah = 4;
    EXPECT_FALSE(assembling::stokAkhirNol(d.db(), p));
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM hproduksi")), 0);
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2")), 0);
    EXPECT_EQ(penghitung(nomor::Penghitung::PP), 0);
    EXPECT_TRUE(kunciBebas(d.db()));
}

TEST_F(AssemblingSimpan, NotaAssembling)
{
    const assembling::Hasil h = simpan(contoh());
    d.jalankan(QStringLiteral("DELETE FROM perusahaan; INSERT INTO perusahaan (nama, alamat, telepon, ketua) VALUES "
                              "('Toko Maju', 'Jl. Pasar 1', '021-555', 'Budi')"));
    namespace lp = platform::laporan;
    const lp::Dokumen nota = assembling::nota(d.db(), h.nomor).susun();
    EXPECT_EQ(nota.judul, QStringLiteral("Nota Assembling"));
    EXPECT_EQ(nota.teksDari(QStringLiteral("lblNama")), QStringList{QStringLiteral("Toko Maju")});
    EXPECT_EQ(nota.teksDari(QStringLiteral("lblNomor")), QStringList{h.nomor});
    EXPECT_EQ(nota.teksDari(QStringLiteral("lblKodeH")), QStringList{QStringLiteral("P")});
    EXPECT_EQ(nota.teksDari(QStringLiteral("lblHpp")), QStringList{QStringLiteral("1475")});
    EXPECT_EQ(nota.teksDari(QStringLiteral("txtKode")), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(nota.teksDari(QStringLiteral("txtTotals")), QStringList{QStringLiteral("5,900.00")});
    for (const char* teks : {"Hasil Produksi", "Bahan Baku", "Penanggung Jawab ,", "Diproduksi Oleh,",
                             "Harga Perolehan per satuan"})
        EXPECT_TRUE(nota.halaman.value(0).ada(QString::fromLatin1(teks))) << teks;
    // The number is bound: a quote in it finds nothing rather than changing the query.
    EXPECT_TRUE(assembling::nota(d.db(), QStringLiteral("x' OR '1'='1")).susun().teksDari(QStringLiteral("txtKode")).isEmpty());
}

TEST_F(AssemblingSimpan, GrupAktifDanTidakAktif)
{
    EXPECT_TRUE(assembling::namaGrupAktif(d.db()).isEmpty());
    try {
        assembling::tambahGrup(d.db(), QStringLiteral("01"), QStringLiteral("  "));
        ADD_FAILURE() << "nama kosong disimpan";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), assembling::pesanGrupKosong());
    }
    const qint64 roti = assembling::tambahGrup(d.db(), QStringLiteral("01"), QStringLiteral("Roti"));
    const qint64 kue = assembling::tambahGrup(d.db(), QStringLiteral("01"), QStringLiteral("Kue"));
    assembling::tambahGrup(d.db(), QStringLiteral("01"), QStringLiteral("Kue"));  // names may repeat
    EXPECT_EQ(assembling::namaGrupAktif(d.db()), (QStringList{"Roti", "Kue", "Kue"}));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT DISTINCT Status FROM gassembling")), QStringList{"a"});

    assembling::ubahGrup(d.db(), QStringLiteral("01"), roti, QStringLiteral("Roti Manis"), true);
    EXPECT_EQ(assembling::namaGrupAktif(d.db()), (QStringList{"Kue", "Kue"}));
    const auto ta = assembling::daftarGrup(d.db(), false);
    ASSERT_EQ(ta.size(), 1);
    EXPECT_EQ(ta[0].nama, QStringLiteral("Roti Manis"));
    assembling::aktifkanGrup(d.db(), QStringLiteral("01"), roti);
    // Back in its place by `ID`.
    EXPECT_EQ(assembling::namaGrupAktif(d.db()), (QStringList{"Roti Manis", "Kue", "Kue"}));
    EXPECT_EQ(assembling::bacaGrup(d.db(), kue)->nama, QStringLiteral("Kue"));
    EXPECT_THROW(assembling::aktifkanGrup(d.db(), QStringLiteral("01"), 999), GalatData);
    EXPECT_THROW(assembling::ubahGrup(d.db(), QStringLiteral("01"), 999, QStringLiteral("x"), false), GalatData);
}

TEST_F(AssemblingSimpan, TemplateDiambilDenganHppHariIni)
{
    assembling::Produksi p = contoh();
    p.jumlah = 5;
    p.keterangan = QStringLiteral("Parsel abc");
    p.baris = {{QStringLiteral("B"), QStringLiteral("Tinta"), 4, QStringLiteral("PCS"), 10, 40, QStringLiteral("-")},
               {QStringLiteral("A"), QStringLiteral("Kertas"), 2, QStringLiteral("DUS"), 10, 20, QStringLiteral("899")}};
    assembling::simpanRecurring(d.db(), QStringLiteral("01"), p);
    assembling::Produksi q = contoh();
    q.nomor = QStringLiteral("PP0326010000");
    q.keterangan = QStringLiteral("Lain");
    assembling::simpanRecurring(d.db(), QStringLiteral("01"), q);

    const auto semua = assembling::daftarRecurring(d.db());
    ASSERT_EQ(semua.size(), 2);
    EXPECT_EQ(semua[0].keterangan, QStringLiteral("Parsel abc"));
    // Kept at what the lines would leave at, as the window shows them: 4 of B at 500.00 and 2 DUS of
    // A (20 at 1,000.00), whatever unit cost the lines carry.
    EXPECT_DOUBLE_EQ(semua[0].total, 22000);
    // The search: description containing the text, by number; its own "%" is plain text.
    const auto cari = assembling::daftarRecurring(d.db(), QStringLiteral("ABC"));
    ASSERT_EQ(cari.size(), 1);
    EXPECT_EQ(cari[0].nomor, p.nomor);
    EXPECT_TRUE(assembling::daftarRecurring(d.db(), QStringLiteral("%")).isEmpty());
    EXPECT_EQ(assembling::rincianRecurring(d.db(), p.nomor).value(1).barcode, QStringLiteral("899"));

    // Stored at 10.00; B's cost is now 12.00 and A's 1.50 in a DUS of 6: 12.00 × 4 and 9.00 × 2.
    d.jalankan(QStringLiteral("UPDATE barang SET hpp = 12 WHERE kode = 'B';"
                              "UPDATE barang SET hpp = 1.5, konversi = 6 WHERE kode = 'A'"));
    const assembling::Ambilan a = assembling::ambilRecurring(d.db(), p.nomor);
    EXPECT_FALSE(a.bahanHilang);
    ASSERT_EQ(a.baris.size(), 2);
    EXPECT_DOUBLE_EQ(a.baris[0].harga, 12);
    EXPECT_DOUBLE_EQ(a.baris[0].total, 48);
    EXPECT_DOUBLE_EQ(a.baris[1].harga, 9);
    EXPECT_DOUBLE_EQ(a.baris[1].total, 18);
    EXPECT_DOUBLE_EQ(a.total, 66);
    EXPECT_DOUBLE_EQ(a.hargaSatuan, 13.2);
    EXPECT_DOUBLE_EQ(assembling::rincianRecurring(d.db(), p.nomor).value(0).harga, 10);  // the template keeps its price

    // A material deleted since: the take stops and counts no line.
    d.jalankan(QStringLiteral("DELETE FROM barang WHERE kode = 'A'"));
    const assembling::Ambilan hilang = assembling::ambilRecurring(d.db(), p.nomor);
    EXPECT_EQ(hilang.bahanHilang, std::optional<QString>(QStringLiteral("A")));
    EXPECT_TRUE(hilang.baris.isEmpty());
    EXPECT_EQ(assembling::pesanBahanTidakAda(QStringLiteral("A")),
              QStringLiteral(" Barang dengan kode :A TIDAK ADA, ulangi proses dari awal.."));

    assembling::hapusRecurring(d.db(), QStringLiteral("01"), p.nomor);
    EXPECT_EQ(assembling::daftarRecurring(d.db()).size(), 1);
    EXPECT_TRUE(assembling::rincianRecurring(d.db(), p.nomor).isEmpty());
    EXPECT_THROW(assembling::ambilRecurring(d.db(), p.nomor), GalatData);
}

// The materials leave at the change of their items' stock value (barisPembulatan): the document
// and its template carry that one total, and each material's stock-card row prices its small
// units at the average cost.
TEST_F(AssemblingSimpan, TotalDanKartuMengikutiNilaiYangDibukukan)
{
    assembling::Produksi p = contoh();
    p.baris = barisPembulatan();
    EXPECT_DOUBLE_EQ(assembling::total(d.db(), p), 34308.10);

    assembling::Produksi templat = p;
    templat.nomor = QStringLiteral("PP0326019999");
    assembling::simpanRecurring(d.db(), QStringLiteral("01"), templat);
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT printf('%.2f', total) FROM hrassembling")), QStringList{"34308.10"});
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT printf('%.2f', total) FROM drassembling ORDER BY ID")),
              (QStringList{"4.00", "34304.10"}));

    p.teksHarga = angka::standar(assembling::hargaSatuan(assembling::total(d.db(), p), p.jumlah));
    const assembling::Hasil h = simpan(p);
    EXPECT_DOUBLE_EQ(h.total, 34308.10);
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT inv_code, satuan, printf('%.2f', harga), keluar FROM keluar_masuk2 "
                                           "WHERE keluar > 0 ORDER BY rowid")),
              (QStringList{"D|PCS|1.33|3", "E|LSN|2858.67|12"}));
    harapHitungUlangTetap(d.db());
}

TEST_F(AssemblingSimpan, TotalBarisBasiDihitungUlangSaatSimpan)
{
    // Line A shows 5 PCS at 1,000.00 but still carries the total of 1 PCS (a quantity typed
    // without Enter): every document of the stock line grid stores and posts 5 × 1,000.00.
    const auto basi = [](QVector<costing::Baris> b) {
        b[0].jumlah = 5;
        b[0].total = 1000;
        return b;
    };
    struct Kasus {
        const char* dokumen;
        std::function<QString()> simpan;  // the document's number (the journal's reference)
        QString tabelBaris;
        QString totalKepala;  // the header's stored total
        bool berjurnal;
    };
    const QVector<Kasus> kasus = {
        {"costing",
         [&] {
             costing::Costing c = CostingUji::contoh();
             c.baris = basi(c.baris);
             costing::periksa(d.db(), c);
             Simpanan s(d.db(), QStringLiteral("01"));
             const QString nomor = costing::simpan(s, c).nomor;
             s.selesai();
             return nomor;
         },
         QStringLiteral("dcosting"), QStringLiteral("SELECT totals FROM hcosting WHERE nomor = ?"), true},
        {"assembling",
         [&] {
             assembling::Produksi p = contoh();
             p.baris = basi(p.baris);  // the unit cost shown stays at the stale 1,475.00
             return simpan(p).nomor;
         },
         QStringLiteral("dproduksi"), QStringLiteral("SELECT hpp * jumlah FROM hproduksi WHERE nomor = ?"), true},
        {"template assembling",
         [&] {
             assembling::Produksi p = contoh();
             p.nomor = QStringLiteral("PP0326019999");
             p.baris = basi(p.baris);
             assembling::simpanRecurring(d.db(), QStringLiteral("01"), p);
             return p.nomor;
         },
         QStringLiteral("drassembling"), QStringLiteral("SELECT total FROM hrassembling WHERE nomor = ?"), false},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.dokumen);
        const QString nomor = k.simpan();
        EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT kode, jumlah, total FROM %1 WHERE nomor = ? ORDER BY ID").arg(k.tabelBaris),
                        {nomor})
                      .value(0),
                  QStringLiteral("A|5|5000"));
        // 5,000 + 2,400 + 1,500.
        EXPECT_NEAR(angka(k.totalKepala, {nomor}), 8900, 0.005);
        if (!k.berjurnal)
            continue;
        EXPECT_EQ(baris(d.db(),
                        QStringLiteral("SELECT printf('%.2f', h.jumlah), printf('%.2f', d.kredit) FROM hjurnal h "
                                       "JOIN djurnal d ON d.nomor = h.nomor WHERE h.no_ref = ? AND d.perkiraan = ?"),
                        {nomor, kPersediaanA}),
                  QStringList{QStringLiteral("8900.00|6500.00")});
    }
    // The receipt at 8,900.00 ÷ 4 = 2,225.00: (20 × 10 + 8,900) ÷ 24.
    EXPECT_NEAR(hpp("P"), 9100.0 / 24, 0.005);
}
