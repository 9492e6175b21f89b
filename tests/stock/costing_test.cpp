// The costing service: the save in expense and job mode with its journal, stock and job cost
// line, the refusals before the lock, the stock check and the purchase copy, the list's reads,
// and the two prints' page models.
#include <gtest/gtest.h>

#include <cstdio>

#include <QElapsedTimer>
#include <QSqlQuery>

#include "core/dokumen.h"
#include "core/galat.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "masterdata/barang.h"
#include "masterdata/job.h"
#include "platform/report/halaman.h"
#include "masterdata/mutasi.h"
#include "stock/costing.h"
#include "tests/ledger/akun_uji.h"
#include "tests/stock/costing_uji.h"
#include "tests/support/waktu_uji.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

// Runs a costing through the whole save against the test database and reads back what it stored as
// text rows, with the columns joined by "|". A test takes the sample costing from contoh(),
// changes what it needs, saves it through simpan and compares the journal, the stock and the other
// tables with literal rows. The order is fixed: the check comes first, then the save inside a
// Simpanan, then its closing, so a refusal in either step reaches the test as a GalatData.
class CostingSimpan : public CostingUji {
protected:
    costing::Hasil simpan(const costing::Costing& c) const
    {
        // The check runs before the Simpanan is opened, so a costing refused here never starts a
        // save. The same order has to be kept by a test that calls the two steps itself.
        costing::periksa(d.db(), c);
        Simpanan s(d.db(), QStringLiteral("01"));
        const costing::Hasil h = costing::simpan(s, c);
        // Reached only when costing::simpan returned. When it throws, the Simpanan goes out of
        // scope without this call, and the tests of refused costings then expect to find no rows.
        s.selesai();
        return h;
    }

    QStringList jurnal(const QString& nomor) const
    {
        // Rows come back in the order they were inserted, because the tests also check which
        // account is posted first. Amounts are formatted to two decimals in SQL, so 5900 compares
        // as "5900.00" whatever way the column stores it.
        return baris(d.db(),
                     QStringLiteral("SELECT perkiraan, deskripsi, printf('%.2f', debet), printf('%.2f', kredit), valid "
                                    "FROM djurnal WHERE nomor = ? ORDER BY rowid"),
                     {nomor});
    }

    QString stok(const char* kode) const
    {
        // The four parts are warehouse, shelf, quantity gone out and average cost, in that order.
        // An unknown code gives an empty string instead of an index out of range, since value(0)
        // falls back to a default.
        return baris(d.db(), QStringLiteral("SELECT jumlah_akhir, jumlah_etalase, keluar, hpp FROM barang WHERE kode = ?"),
                     {QString::fromLatin1(kode)})
            .value(0);
    }
};

}  // namespace

TEST_F(CostingSimpan, BiayaKantorMengurangiPersediaanDanLaba)
{
    // Profit and the journal counter are read before the save: the fixture may already have moved
    // the counter, so it is checked as one step up. The CT and JC counters are checked as plain
    // numbers, which relies on them starting at 0.
    const Total laba0 = total(d.db(), kLaba);
    const int gl0 = penghitung(nomor::Penghitung::GL);
    const costing::Hasil h = simpan(contoh());

    EXPECT_EQ(h.nomor, QStringLiteral("CT0326010001"));
    // 2 PCS of A at 1,000, 1 BOX of C at 2,400 and 3 PCS of B at 500: 2,000 + 2,400 + 1,500 =
    // 5,900.
    EXPECT_DOUBLE_EQ(h.total, 5900);
    EXPECT_TRUE(h.nomorJc.isEmpty());
    EXPECT_EQ(penghitung(nomor::Penghitung::CT), 1);
    EXPECT_EQ(penghitung(nomor::Penghitung::GL), gl0 + 1);
    EXPECT_EQ(penghitung(nomor::Penghitung::JC), 0);

    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT nomor, tanggal, no_ref, keterangan, KodePerkiraan, perkiraan, totals "
                                           "FROM hcosting")),
              QStringList{QStringLiteral("CT0326010001|2026-03-05|-|Pemakaian kantor|06.124|Biaya Perlengkapan Kantor|5900")});
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT kode, jumlah, satuan, harga, total, barcode FROM dcosting ORDER BY ID")),
              (QStringList{QStringLiteral("A|2|PCS|1000|2000|8991234567890"), QStringLiteral("C|1|BOX|2400|2400|-"),
                           QStringLiteral("B|3|PCS|500|1500|-")}));

    // One journal: Dr the expense, Cr each inventory account in the order it first occurs.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT kode, no_ref, keterangan, printf('%.2f', jumlah) FROM hjurnal "
                                           "WHERE nomor = ?"),
                    {h.nomorJurnal}),
              QStringList{QStringLiteral("hpp|CT0326010001|Pemakaian kantor|5900.00")});
    // A and B share account 01.131, so their 2,000 and 1,500 are joined in one credit of 3,500. C
    // has its own account with 2,400. The two credits together equal the debit of 5,900.
    EXPECT_EQ(jurnal(h.nomorJurnal),
              (QStringList{QStringLiteral("06.124|Biaya Perlengkapan Kantor|5900.00|0.00|Belum"),
                           QStringLiteral("01.131|Persediaan Barang Dagang|0.00|3500.00|Belum"),
                           QStringLiteral("01.132|Persediaan Bahan|0.00|2400.00|Belum")}));
    harapTotal(d.db(), kBiayaPerlengkapan, {5900, 0, 5900});
    harapTotal(d.db(), kPersediaanA, {0, 3500, -3500});
    harapTotal(d.db(), kPersediaanB, {0, 2400, -2400});
    // The three figures are debit, credit and balance. The expense lowers profit as a negative
    // amount on the credit side, not as a debit, so the debit must stay as it was before the save.
    harapTotal(d.db(), kLaba, {laba0.debet1, -5900, -5900});

    // Stock leaves the warehouse in small units; the shelf and the average cost stay.
    EXPECT_EQ(stok("A"), QStringLiteral("8|3|3|1000"));
    // One BOX of C is 12 small units: the warehouse goes from 30 to 18 and the outgoing quantity
    // rises by 12, while the 2 on the shelf are not touched.
    EXPECT_EQ(stok("C"), QStringLiteral("18|2|12|200"));
    EXPECT_EQ(stok("B"), QStringLiteral("2|0|3|500"));
    // The remaining quantity on a stock card counts warehouse and shelf together: 8 + 3 = 11 for A
    // and 18 + 2 = 20 for C. C's row keeps the unit BOX as typed, but its price of 200 and its
    // quantity of 12 are in small units.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT inv_code, tanggal, no_ref, namaP, satuan, harga, keluar, sisa, waktu "
                                           "FROM keluar_masuk2 ORDER BY rowid")),
              (QStringList{QStringLiteral("A|2026-03-05|CT0326010001|Biaya Perlengkapan Kantor|PCS|1000|2|11|10:00:00"),
                           QStringLiteral("C|2026-03-05|CT0326010001|Biaya Perlengkapan Kantor|BOX|200|12|20|10:00:00"),
                           QStringLiteral("B|2026-03-05|CT0326010001|Biaya Perlengkapan Kantor|PCS|500|3|2|10:00:00")}));
    harapHitungUlangTetap(d.db());
}

TEST_F(CostingSimpan, JobMenanggungBahanTanpaMenyentuhLaba)
{
    // The sample already carries job J-01, so switching the mode is enough. The account to debit
    // then comes from the job, which is why the two expense fields can be emptied without a
    // refusal.
    costing::Costing c = contoh();
    c.modeJob = true;
    c.perkiraan.clear();  // job mode ignores the expense account
    c.namaPerkiraan.clear();
    const Total laba0 = total(d.db(), kLaba);
    const costing::Hasil h = simpan(c);

    EXPECT_EQ(h.nomorJc, QStringLiteral("JC0326010001"));
    EXPECT_EQ(penghitung(nomor::Penghitung::JC), 1);
    EXPECT_EQ(jurnal(h.nomorJurnal).value(0), QStringLiteral("01.133|Barang Dalam Proses|5900.00|0.00|Belum"));
    harapTotal(d.db(), kBarangProses, {5900, 0, 5900});
    // All three profit figures must equal those read before the save: the cost moves from
    // inventory into work in process, and no expense arises yet.
    harapTotal(d.db(), kLaba, {laba0.debet1, laba0.kredit1, laba0.saldo1});
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT KodePerkiraan, perkiraan FROM hcosting")),
              QStringList{QStringLiteral("01.133|Barang Dalam Proses")});
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT DISTINCT namaP FROM keluar_masuk2")),
              QStringList{QStringLiteral("Barang Dalam Proses")});
    // The job cost line has a JC number of its own and points back to the costing through noreff.
    // Its total is the whole costing in one row, not one row for each item.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT tanggal, nomor, jenis, kode, grup, noreff, keterangan, total "
                                           "FROM jobcosting")),
              QStringList{QStringLiteral(
                  "2026-03-05|JC0326010001|CT|J-01|SIPIL|CT0326010001|Pemakaian kantor|5900")});
    // The job's own running material cost has to grow by the same 5,900 as the job cost line,
    // otherwise the job and its lines would disagree.
    EXPECT_DOUBLE_EQ(job::baca(d.db(), QStringLiteral("J-01"))->realbahan, 5900);
    harapHitungUlangTetap(d.db());
}

// A line's item stored without its inventory account is named with the box to fill; nothing is
// written.
TEST_F(CostingSimpan, BarangTanpaAkunPersediaanDisebut)
{
    // B is the last line of the sample, so A and C come before it. The counts at the end show that
    // neither leaves a costing or a journal row behind when B is refused.
    d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_barang = '' WHERE kode = 'B'"));
    const costing::Costing c = contoh();
    try {
        simpan(c);
        ADD_FAILURE() << "saved";
    } catch (const GalatData& g) {
        EXPECT_TRUE(g.pesan().startsWith(QStringLiteral("Barang B Tinta belum mempunyai perkiraan Persediaan.")))
            << g.pesan().toStdString();
    }
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT COUNT(*) FROM hcosting")), QStringList{"0"});
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal")), QStringList{"0"});
}

TEST_F(CostingSimpan, IsianKurangDitolakSebelumKunci)
{
    const QString belum = costing::pesanBelumLengkap();
    // One case is a name for the failure output, a change to a fresh sample and the exact message
    // expected. Add a new rule of the check as a further case here.
    struct Kasus {
        const char* nama;
        std::function<void(costing::Costing&)> ubah;
        QString pesan;  // empty: accepted
    };
    const QList<Kasus> kasus = {
        {"nama akun kosong", [](auto& c) { c.namaPerkiraan = QStringLiteral(" "); }, belum},
        {"nomor akun kosong", [](auto& c) { c.perkiraan.clear(); }, belum},
        {"keterangan kosong", [](auto& c) { c.keterangan.clear(); }, belum},
        {"referensi kosong", [](auto& c) { c.noRef.clear(); }, belum},
        {"referensi strip", [](auto& c) { c.noRef = QStringLiteral("-"); }, {}},
        {"total nol", [](auto& c) { c.baris = {{QStringLiteral("A"), {}, 0, QStringLiteral("PCS"), 1000, 0, {}}}; }, belum},
        {"tanpa baris", [](auto& c) { c.baris.clear(); }, belum},
        {"job tanpa akun",
         [](auto& c) {
             // Accepted, because job mode takes the account to debit from the job. The remark, by
             // contrast, is still required in this mode, as a later case shows.
             c.modeJob = true;
             c.perkiraan.clear();
             c.namaPerkiraan.clear();
         },
         {}},
        {"job tidak ada",
         [](auto& c) {
             c.modeJob = true;
             c.kodeJob = QStringLiteral("J-99");
         },
         dokumen::sudahBerubah(QStringLiteral("Job J-99 sudah diselesaikan atau dihapus")).pesan()},
        {"job tanpa perkiraan barang dalam proses",
         [](auto& c) {
             c.modeJob = true;
             c.kodeJob = QStringLiteral("J-02");
         },
         costing::pesanJobTanpaPerkiraan(QStringLiteral("J-02"), QStringLiteral("Pagar"))},
        {"job kosong",
         [](auto& c) {
             // An empty job code counts as a field not filled in and gives the general message.
             // Only a code that was given but cannot be found, such as J-99, is answered with the
             // job's name.
             c.modeJob = true;
             c.kodeJob.clear();
         },
         belum},
        {"job tanpa keterangan",
         [](auto& c) {
             c.modeJob = true;
             c.keterangan.clear();
         },
         belum},
        {"satuan asing", [](auto& c) { c.baris[1].satuan = QStringLiteral("LUSIN"); },
         barang::pesanSatuanAsing(*barang::baca(d.db(), QStringLiteral("C")), QStringLiteral("LUSIN"))},
        {"barang hilang", [](auto& c) { c.baris[0].kode = QStringLiteral("Q"); }, barang::pesanTidakAda(QStringLiteral("Q"))},
        // Goods leave at their average cost (1,000 a PCS, 2,400 a BOX of C): another is refused.
        {"harga satuan negatif", [](auto& c) { c.baris[0].harga = -1000; }, costing::pesanHargaBukanHpp(QStringLiteral("A"))},
        {"harga diketik di atas HPP", [](auto& c) { c.baris[0].harga = 1200; }, costing::pesanHargaBukanHpp(QStringLiteral("A"))},
        {"harga satuan kecil pada satuan besar", [](auto& c) { c.baris[1].harga = 200; },
         costing::pesanHargaBukanHpp(QStringLiteral("C"))},
    };
    // J-02 is stored without its work in process account on purpose: the job is found, and the
    // refusal must be about the missing account. J-99 is not inserted, so it stays the unknown
    // job.
    d.jalankan(QStringLiteral("INSERT INTO job (kode, nama, grup) VALUES ('J-02', 'Pagar', 'SIPIL')"));
    for (const Kasus& k : kasus) {
        // Each case starts from a new sample, so one change cannot hide or cause the refusal of
        // the next.
        costing::Costing c = contoh();
        k.ubah(c);
        // Stays empty when the check does not throw, which is what the accepted cases expect. One
        // comparison therefore covers both outcomes, and a wrong refusal shows its message.
        QString pesan;
        try {
            costing::periksa(d.db(), c);
        } catch (const GalatData& e) {
            pesan = e.pesan();
        }
        EXPECT_EQ(pesan, k.pesan) << k.nama;
    }
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM hcosting")), 0);
    EXPECT_TRUE(kunciBebas(d.db()));
}

TEST_F(CostingSimpan, AkunYangDibebaniJugaAkunPersediaanDanTotalTepatSampaiSen)
{
    costing::Costing c = contoh();
    // The charged account is also the one that A and B are credited to. Debit and credit then
    // share one journal row without being netted: 5,900 against 3,500, leaving a balance of 2,400,
    // which matches the credit for C.
    c.perkiraan = kPersediaanA;
    c.namaPerkiraan = QStringLiteral("Persediaan Barang Dagang");
    const costing::Hasil h = simpan(c);
    // The credit of A and B lands on the debit line itself.
    EXPECT_EQ(jurnal(h.nomorJurnal),
              (QStringList{QStringLiteral("01.131|Persediaan Barang Dagang|5900.00|3500.00|Belum"),
                           QStringLiteral("01.132|Persediaan Bahan|0.00|2400.00|Belum")}));
    harapTotal(d.db(), kPersediaanA, {5900, 3500, 2400});

    // Above single precision's reach the amount stays to the cent on every row.
    d.jalankan(QStringLiteral("UPDATE barang SET hpp = 131072.01 WHERE kode = 'B'"));
    // At this size a single precision number moves in steps of 1/64, so 131072.01 would turn into
    // 131072.015625. The six decimals in the queries below make such a loss visible. The item's
    // average cost is set to the same figure first, because a line at another price is refused.
    costing::Costing besar = contoh();
    // With the number cleared, the save gives out the next one. Job mode is chosen so that the
    // amount also passes through the job cost table.
    besar.nomor.clear();
    besar.baris = {{QStringLiteral("B"), QStringLiteral("Tinta"), 1, QStringLiteral("PCS"), 131072.01, 131072.01, {}}};
    besar.modeJob = true;
    const costing::Hasil hb = simpan(besar);
    EXPECT_EQ(hb.nomor, QStringLiteral("CT0326010002"));
    const QString sen = QStringLiteral("131072.01");
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT printf('%.6f', totals) FROM hcosting WHERE nomor = ?"), {hb.nomor}),
              QStringList{QStringLiteral("131072.010000")});
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT printf('%.6f', jumlah) FROM hjurnal WHERE nomor = ?"), {hb.nomorJurnal}),
              QStringList{QStringLiteral("131072.010000")});
    EXPECT_EQ(jurnal(hb.nomorJurnal),
              (QStringList{QStringLiteral("01.133|Barang Dalam Proses|%1|0.00|Belum").arg(sen),
                           QStringLiteral("01.131|Persediaan Barang Dagang|0.00|%1|Belum").arg(sen)}));
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT printf('%.6f', total) FROM jobcosting")),
              QStringList{QStringLiteral("131072.010000")});
    harapHitungUlangTetap(d.db());
}

// Goods leave at the change of their item's stock value, which q × the unit cost shown can miss
// by a cent (barisPembulatan): the costing's one total is what it posts, and each stock-card row
// prices its small units at the average cost, not at the big unit's cost.
TEST_F(CostingSimpan, TotalDanKartuMengikutiNilaiYangDibukukan)
{
    costing::Costing c = contoh();
    c.baris = barisPembulatan();
    // The total needs the database because it follows the stored value of the items, not only the
    // lines. It is taken before the save, while the stock is unchanged, and must agree with what
    // the save then returns.
    EXPECT_DOUBLE_EQ(costing::total(d.db(), c.baris), 34308.10);
    const costing::Hasil h = simpan(c);
    EXPECT_DOUBLE_EQ(h.total, 34308.10);
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT printf('%.2f', totals) FROM hcosting")), QStringList{"34308.10"});
    EXPECT_EQ(jurnal(h.nomorJurnal).value(0), QStringLiteral("06.124|Biaya Perlengkapan Kantor|34308.10|0.00|Belum"));
    // The card's two-decimal prices cannot rebuild the total: 3 × 1.33 + 12 × 2858.67 = 3.99 +
    // 34,304.04 = 34,308.03, seven cents under the 34,308.10 posted. Compare totals with the
    // posted amount, not with a sum over the cards.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT inv_code, satuan, printf('%.2f', harga), keluar FROM keluar_masuk2 "
                                           "ORDER BY rowid")),
              (QStringList{"D|PCS|1.33|3", "E|LSN|2858.67|12"}));
    harapHitungUlangTetap(d.db());
}

TEST_F(CostingUji, CekStokDanSalinanPembelian)
{
    const barang::Barang a = *barang::baca(d.db(), QStringLiteral("A"));  // 10 in the warehouse, 3 on the shelf
    struct Kasus {
        QString satuan;
        double jumlah;
        bool kurang;
    };
    // Exactly the 10 in the warehouse is enough, and 13 is short although the shelf would cover
    // it. The lower-case "dus" must still be read as the big unit, since 1.1 PCS would not be
    // short. An unknown unit is not reported as short here; costing::periksa refuses it with a
    // message of its own.
    for (const Kasus& k : {Kasus{QStringLiteral("PCS"), 10, false}, Kasus{QStringLiteral("PCS"), 10.5, true},
                           Kasus{QStringLiteral("PCS"), 13, true}, Kasus{QStringLiteral("DUS"), 1, false},
                           Kasus{QStringLiteral("dus"), 1.1, true}, Kasus{QStringLiteral("LUSIN"), 99, false}})
        EXPECT_EQ(mutasi::kurangDiGudang(a, k.satuan, k.jumlah), k.kurang) << k.satuan.toStdString() << " " << k.jumlah;

    // Purchase lines are handed over without a price, so the copy must take the cost the item has
    // now: 3 × 1,500 = 4,500 for A, and 2 BOX at 12 × 200 = 4,800 for C. The unknown Q is kept as
    // a line at price 0 instead of being dropped, and the check refuses it by name at the save.
    d.jalankan(QStringLiteral("UPDATE barang SET hpp = 1500 WHERE kode = 'A'"));
    const QVector<costing::Baris> b = costing::dariPembelian(
        d.db(), {{QStringLiteral("A"), QStringLiteral("Kertas"), 3, QStringLiteral("PCS")},
                 {QStringLiteral("C"), QStringLiteral("Map"), 2, QStringLiteral("BOX")},
                 {QStringLiteral("Q"), QStringLiteral("Hilang"), 1, QStringLiteral("PCS")}});
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ((std::array{b[0].harga, b[0].total, b[1].harga, b[1].total, b[2].harga}),
              (std::array{1500.0, 4500.0, 2400.0, 4800.0, 0.0}));
    EXPECT_TRUE(b[0].barcode.isEmpty());

    try {
        costing::dariPembelian(d.db(), QVector<costing::BarisPembelian>(200, {QStringLiteral("A"), {}, 1, {}}));
        ADD_FAILURE() << "copied 200 lines";
    } catch (const GalatData& e) {
        EXPECT_EQ(e.pesan(), QStringLiteral("Ada kesalahan proses, silahkan ulangi .. "));
    }
    // 199 lines is the most a copy takes. One more refuses the whole purchase and does not cut it
    // short, so a user never gets part of a purchase without being told.
    EXPECT_EQ(costing::dariPembelian(d.db(), QVector<costing::BarisPembelian>(199, {QStringLiteral("A"), {}, 1, {}}))
                  .size(),
              199);
}

TEST_F(CostingSimpan, DaftarRincianDanCetakan)
{
    costing::Costing c = contoh();
    simpan(c);
    c.nomor.clear();
    c.tanggal = QDate(2026, 3, 7);
    c.noRef = QStringLiteral("R-2");
    // Only the line of A stays, so the second costing totals 2,000 and adds a single detail line
    // to the lists below.
    c.baris.resize(1);
    simpan(c);

    const auto daftar = costing::daftar(d.db(), QDate(2026, 3, 5), QDate(2026, 3, 7));
    ASSERT_EQ(daftar.size(), 2);
    EXPECT_EQ(daftar[1].nomor, QStringLiteral("CT0326010002"));
    EXPECT_DOUBLE_EQ(daftar[1].totals, 2000);
    // Both ends of the range count: the 5th and the 7th each bring their costing above, while
    // starting on the 6th leaves only the second. A start after the end gives an empty list, not
    // an error.
    EXPECT_EQ(costing::daftar(d.db(), QDate(2026, 3, 6), QDate(2026, 3, 7)).size(), 1);
    EXPECT_TRUE(costing::daftar(d.db(), QDate(2026, 3, 8), QDate(2026, 3, 7)).isEmpty());
    EXPECT_EQ(costing::bacaKepala(d.db(), QStringLiteral("CT0326010001"))->perkiraan,
              QStringLiteral("Biaya Perlengkapan Kantor"));
    const auto rinci = costing::rincian(d.db(), QStringLiteral("CT0326010001"));
    ASSERT_EQ(rinci.size(), 3);
    EXPECT_EQ(rinci[1].kode, QStringLiteral("C"));

    // The note: lines in the order entered; prices hidden only for 'hidehpp' "y".
    d.jalankan(QStringLiteral("DELETE FROM perusahaan; INSERT INTO perusahaan (nama, ketua) VALUES ('Toko Maju', 'Budi')"));
    namespace lp = platform::laporan;
    // Whether prices are hidden is decided by the caller and passed in; the note does not get it
    // from the setting by itself. Without a user name it is a first print, and the reprint caption
    // and the name stay off the page.
    const lp::Dokumen nota = costing::nota(d.db(), QStringLiteral("CT0326010001"), false).susun();
    EXPECT_EQ(nota.judul, QStringLiteral("Cetak Transaksi Costing"));
    EXPECT_EQ(nota.teksDari(QStringLiteral("txtKode")),
              (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
    EXPECT_EQ(nota.teksDari(QStringLiteral("txtHarga")).value(1), QStringLiteral("2,400.00"));
    EXPECT_EQ(nota.teksDari(QStringLiteral("txtTotals")), QStringList{QStringLiteral("5,900.00")});
    EXPECT_EQ(nota.teksDari(QStringLiteral("Label26")), QStringList{QStringLiteral("Biaya Perlengkapan Kantor")});
    EXPECT_EQ(nota.teksDari(QStringLiteral("Label20")), QStringList{QStringLiteral("Toko Maju")});
    EXPECT_EQ(nota.teksDari(QStringLiteral("lblKetua")), QStringList{QStringLiteral("Budi")});
    EXPECT_TRUE(nota.teksDari(QStringLiteral("lblUser")).isEmpty());
    EXPECT_TRUE(nota.teksDari(QStringLiteral("Label50")).isEmpty());

    EXPECT_FALSE(costing::notaTanpaHarga(d.db()));
    pengaturan::ubah(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("hidehpp"), QStringLiteral("y"));
    ASSERT_TRUE(costing::notaTanpaHarga(d.db()));
    const lp::Dokumen ulang =
        costing::nota(d.db(), QStringLiteral("CT0326010001"), true, QStringLiteral("ADMIN")).susun();
    // The column headings and the total have to vanish together with the prices, since the total
    // alone would still reveal the cost.
    for (const char* tersembunyi : {"Label16", "Label17", "txtHarga", "txtTotal", "Label60", "txtTotals"})
        EXPECT_TRUE(ulang.teksDari(QString::fromLatin1(tersembunyi)).isEmpty()) << tersembunyi;
    EXPECT_EQ(ulang.teksDari(QStringLiteral("Label50")), QStringList{QStringLiteral("Cetak Ulang Oleh")});
    EXPECT_EQ(ulang.teksDari(QStringLiteral("lblUser")), QStringList{QStringLiteral("ADMIN")});

    // The daily list: one group per costing with its total, the range's total, prices shown.
    const lp::Dokumen harian =
        costing::laporanHarian(d.db(), QDate(2026, 3, 5), QDate(2026, 3, 7), QStringLiteral("05/03/2026"),
                               QStringLiteral("07/03/2026"))
            .susun();
    EXPECT_EQ(harian.judul, QStringLiteral("Laporan Harian Costing"));
    EXPECT_EQ(harian.teksDari(QStringLiteral("txtNomor")),
              (QStringList{QStringLiteral("CT0326010001"), QStringLiteral("CT0326010002")}));
    EXPECT_EQ(harian.teksDari(QStringLiteral("txtTotals")),
              (QStringList{QStringLiteral("5,900.00"), QStringLiteral("2,000.00")}));
    EXPECT_EQ(harian.teksDari(QStringLiteral("Function1")), QStringList{QStringLiteral("7,900.00")});
    // Three lines of the first costing and one of the second. The setting that hides costs on the
    // note is still on at this point, yet the daily list shows its prices.
    EXPECT_EQ(harian.teksDari(QStringLiteral("txtHarga")).size(), 4);
    // "Periode :" from the start to the end; "Halaman :" keeps its caption.
    EXPECT_EQ(harian.teksDari(QStringLiteral("Label6")), QStringList{QStringLiteral("05/03/2026")});
    EXPECT_EQ(harian.teksDari(QStringLiteral("Label8")), QStringList{QStringLiteral("07/03/2026")});
    EXPECT_EQ(harian.teksDari(QStringLiteral("Label26")), QStringList{QStringLiteral("Halaman :")});
    EXPECT_EQ(harian.teksDari(QStringLiteral("Label2")), QStringList{QStringLiteral("Toko Maju")});
}

TEST_F(CostingUji, SeratusRibuCostingDanSepuluhRibuBarisCepat)
{
    // The rows are written directly, because 100,000 real saves would take far too long. The day
    // is 1 + i % 28, so number 4 + 28k falls on the 5th and 5 + 28k on the 6th. Both days get five
    // lines for each costing used, which keeps the two reports alike except in size.
    sql::jalankan(d.db(),
                  QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)"
                                 " INSERT INTO hcosting (nomor, tanggal, no_ref, keterangan, KodePerkiraan, perkiraan,"
                                 " totals) SELECT printf('CT0326%06d', i), printf('2026-03-%02d', 1 + i % 28), '-',"
                                 " 'banyak', '06.124', 'Biaya', i FROM n"));
    // 10,000 lines over 2,000 of the costings of one day (those numbered 4 + 28k).
    sql::jalankan(d.db(),
                  QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)"
                                 " INSERT INTO dcosting (nomor, kode, nama, jumlah, satuan, harga, total)"
                                 " SELECT printf('CT0326%06d', 4 + 28 * (i % 2000)),"
                                 " 'A', 'Kertas', 1, 'PCS', 1000, 1000 FROM n"));
    // A tenth of that on the next day: 1,000 lines over 200 costings (those numbered 5 + 28k).
    sql::jalankan(d.db(),
                  QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)"
                                 " INSERT INTO dcosting (nomor, kode, nama, jumlah, satuan, harga, total)"
                                 " SELECT printf('CT0326%06d', 5 + 28 * (i % 200)),"
                                 " 'A', 'Kertas', 1, 'PCS', 1000, 1000 FROM n"));
    // The baseline: the bare query over the same rows, every column read.
    QElapsedTimer t;
    t.start();
    // The end is exclusive here and inclusive in costing::daftar, so "before 1 April" and "up to
    // 31 March" select the same rows.
    QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT nomor, tanggal, KodePerkiraan, perkiraan, no_ref, keterangan,"
                                                       " totals FROM hcosting WHERE tanggal >= ? AND tanggal < ?"
                                                       " ORDER BY tanggal, nomor"),
                                {QStringLiteral("2026-03-01"), QStringLiteral("2026-04-01")});
    while (q.next())
        for (int k = 0; k < 7; ++k)
            q.value(k);
    // restart() returns the time passed and begins the next measurement at once, so the order of
    // these calls decides what each figure covers. Work put between two of them is counted in the
    // later one.
    const qint64 msBaku = t.restart();
    const auto daftar = costing::daftar(d.db(), QDate(2026, 3, 1), QDate(2026, 3, 31));
    const qint64 msDaftar = t.restart();
    EXPECT_EQ(daftar.size(), 100000);
    const auto sepersepuluh = costing::laporanHarian(d.db(), QDate(2026, 3, 6), QDate(2026, 3, 6), {}, {}).susun();
    const qint64 msSepersepuluh = t.restart();
    EXPECT_EQ(sepersepuluh.teksDari(QStringLiteral("txtKode")).size(), 1000);
    const auto dok = costing::laporanHarian(d.db(), QDate(2026, 3, 5), QDate(2026, 3, 5), {}, {}).susun();
    const qint64 msHarian = t.elapsed();
    EXPECT_EQ(dok.teksDari(QStringLiteral("txtKode")).size(), 10000);
    std::printf("100,000 costings read in %lld ms (bare query %lld ms), 10,000 daily lines laid out in %lld ms "
                "(1,000 in %lld ms)\n",
                static_cast<long long>(msDaftar), static_cast<long long>(msBaku), static_cast<long long>(msHarian),
                static_cast<long long>(msSepersepuluh));
    // Limits are relative to times taken in the same run, so a slow machine raises both sides. If
    // the bare query takes 200 ms, the list may take 3 × 200 + 1,000 = 1,600 ms; the constant
    // keeps very short baselines from failing on noise.
    uji::catatWaktu("CostingUji: 100.000 costing dibaca (ms)", msDaftar, 3 * msBaku + 1000, "3 x query polos + 1 s");
    // Laid out in one pass: ten times the lines cost about ten times the tenth measured in this
    // run, far from the hundred times of a pass per line.
    uji::catatWaktu("CostingUji: 10.000 baris harian disusun (ms)", msHarian, 20 * msSepersepuluh + 200,
                    "20 x 1.000 baris + 0,2 s");
}

// A line below 0 would put goods back and credit the expense; a line of 0 is a stray row. Both
// are refused by the check and by the save itself, naming the item, with nothing written.
TEST_F(CostingSimpan, JumlahBarisNolAtauMinusDitolakMenyebutBarang)
{
    // The last value is above 0 but too small to count as a quantity, so a plain comparison with 0
    // would let it through. The other lines keep the total away from 0, so the answer names the
    // item instead of being the general message for an incomplete costing.
    for (const double jumlah : {-3.0, 0.0, 0.0000001}) {
        SCOPED_TRACE(jumlah);
        costing::Costing c = contoh();
        c.baris[1].jumlah = jumlah;
        c.baris[1].total = jumlah * c.baris[1].harga;
        try {
            costing::periksa(d.db(), c);
            ADD_FAILURE() << "periksa took the line";
        } catch (const GalatData& e) {
            EXPECT_EQ(e.pesan(), QStringLiteral("Jumlah barang C - Map harus lebih dari 0 !"));
        }
        // The save is called without the check before it, to show that it refuses the line on its
        // own. The Simpanan is left unfinished and ends with each pass, before the next pass opens
        // another.
        Simpanan s(d.db(), QStringLiteral("01"));
        EXPECT_THROW(costing::simpan(s, c), GalatData);
    }
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT COUNT(*) FROM dcosting")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'C'")),
              QStringList{QStringLiteral("30")});
    // A positive quantity of a thousandth is a line.
    costing::Costing c = contoh();
    // Together with the refused 0.0000001 this brackets the smallest quantity accepted: the limit
    // lies somewhere above that and no higher than 0.001.
    c.baris[1].jumlah = 0.001;
    EXPECT_NO_THROW(costing::periksa(d.db(), c));
}
