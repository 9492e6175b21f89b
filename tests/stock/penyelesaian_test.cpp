// The job finish with its history, journal, stock and average cost; its refusals; the moving-
// average rule; the material estimate's save; and the job prints' rows and page models.
#include <gtest/gtest.h>

#include <functional>

#include "cashbank/transaksi.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "ledger/perawatan.h"
#include "masterdata/barang.h"
#include "masterdata/job.h"
#include "platform/report/halaman.h"
#include "stock/cetak_job.h"
#include "stock/estimasi.h"
#include "stock/penyelesaian.h"
#include "tests/ledger/akun_uji.h"
#include "tests/stock/costing_uji.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

// Exercises the finish of a running job at service level: the job and its cost lines move to
// history, a journal carries the booked value from work in progress to inventory, and the finished
// item gains stock and a new average cost. The fixture seeds job J-01 and item F; selesai() builds
// a request, periksa() tests it without saving, and selesaikan() writes it inside a Simpanan whose
// own selesai() must follow for the work to stay. Tests read results back with SQL, so expected
// rows depend on the seeded amounts and on today being 5 March 2026. The remaining tests cover the
// average-cost rule, the material estimate and the printed job reports.
class JobSelesai : public CostingUji {
protected:
    void SetUp() override
    {
        CostingUji::SetUp();
        // The seed separates values that could be mistaken for each other. Realbiaya is 50, but
        // its BL cost line has no payment behind it on the work-in-progress account, so a plain
        // finish books the 100 of materials only. Tgltrans starts at 27 February so that its
        // replacement by the finish date shows, and item F has masuk 4 with no stock so that a
        // change to that counter would be noticed.
        d.jalankan(QStringLiteral(
            "UPDATE job SET realbahan = 100, realbiaya = 50, kdpelanggan = 'P01', nmpelanggan = 'Toko Maju',"
            " tjawab = 'Budi', tanggalmulai = '2026-03-01', tanggalsampai = '2026-03-31', tgltrans = '2026-02-27',"
            " catatan = 'Cat ulang', estbahan = 120 WHERE kode = 'J-01';"
            "INSERT INTO jobcosting (tanggal, nomor, jenis, kode, grup, noreff, keterangan, total) VALUES"
            " ('2026-03-02', 'JC0326010001', 'CT', 'J-01', 'SIPIL', 'CT0326010001', 'Bahan', 100),"
            " ('2026-03-04', 'JC0326010002', 'BL', 'J-01', 'SIPIL', 'KK0326010001', 'Upah', 50);"
            "INSERT INTO jobbahan (nomor, kode, nama, jumlah, satuan, harga) VALUES"
            " ('J-01', 'B', 'Tinta', 2, 'PCS', 500), ('J-01', 'A', 'Kertas', 1, 'DUS', 10000);"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, perkiraan_barang, deskripsi_barang, jumlah_akhir,"
            " jumlah_etalase, masuk, hpp, Status) VALUES"
            " ('F', 'Meja', 'PCS', 'PCS', 1, '01.131', 'Persediaan Barang Dagang', 0, 0, 4, 0, 'Aktif')"));
    }

    // The material cost is read at the moment of this call, so a test that changes realbahan
    // afterwards holds a request with the old value. It leaves labour out: a test with payments on
    // the work-in-progress account must overwrite nilai with the full total, or the finish is
    // refused.
    penyelesaian::Selesai selesai(const QString& barang, double q) const
    {
        // The material cost as the finish window shows it.
        return {QStringLiteral("J-01"), barang, q, QStringLiteral("10:00:00"),
                angka(QStringLiteral("SELECT realbahan FROM job WHERE kode = 'J-01'")), jam::hariIni()};
    }

    // A payment of labour from cash or the bank, charged to a job.
    void bayar(const QString& kodeJob, kasbank::Buku buku, QList<kasbank::BarisBuku> baris) const
    {
        kasbank::Transaksi t;
        t.buku = buku;
        t.arah = kasbank::Arah::Keluar;
        t.tanggal = QDate(2026, 3, 5);
        t.keterangan = QStringLiteral("Upah");
        t.kodeBank = QStringLiteral("BCA");
        t.baris = std::move(baris);
        t.kodeJob = kodeJob;
        // Each payment gets its own Simpanan and is completed here, so later reads in the test,
        // and the finish itself, see it as already stored.
        Simpanan s(d.db(), QStringLiteral("01"));
        kasbank::simpanTransaksi(s, t);
        s.selesai();
    }

    // What the check before the save says of `s`; empty when it passes.
    QString pesanPeriksa(const penyelesaian::Selesai& s) const
    {
        // Only GalatData is turned into text. Any other exception escapes and fails the test
        // instead of passing for a refusal.
        try {
            penyelesaian::periksa(d.db(), s);
        } catch (const GalatData& e) {
            return e.pesan();
        }
        return {};
    }

    penyelesaian::Hasil simpan(const penyelesaian::Selesai& s) const
    {
        // The check runs before the Simpanan exists, so a request refused here has opened no save
        // at all. Tests that need a failure inside the save call selesaikan() directly.
        penyelesaian::periksa(d.db(), s);
        Simpanan simpanan(d.db(), QStringLiteral("01"));
        const penyelesaian::Hasil h = penyelesaian::selesaikan(simpanan, s);
        simpanan.selesai();
        return h;
    }
};

}  // namespace

TEST_F(JobSelesai, PindahKeRiwayatDenganJurnalStokDanHpp)
{
    // Profit and the GL counter are taken before the finish because both are compared as
    // differences: profit must not move at all, and the counter must move by exactly one.
    const Total laba0 = total(d.db(), kLaba);
    const int gl0 = penghitung(nomor::Penghitung::GL);
    const penyelesaian::Hasil h = simpan(selesai(QStringLiteral("F"), 3));
    // 100 / 3 is rounded to 33.33 for the unit price, while the average cost keeps the full
    // quotient. Storing 33.33 as the cost would make the 3 pieces worth 99.99 against 100.00 in
    // the journal.
    EXPECT_DOUBLE_EQ(h.harga, 33.33);
    // The average cost takes the 100.00 booked, so the 3 on hand are worth what the inventory
    // account holds; the unit cost shown stays at the cent.
    EXPECT_DOUBLE_EQ(h.hppBaru, 100.0 / 3);

    // The history row copies the job, with one difference: tgltrans was 2026-02-27 on the running
    // job and becomes 2026-03-05, the day of the finish.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT kode, realbahan, realbiaya, tanggalmulai, tanggalsampai, tgltrans,"
                                           " catatan, estbahan, nmpelanggan FROM jobhis")),
              QStringList{QStringLiteral("J-01|100|50|2026-03-01|2026-03-31|2026-03-05|Cat ulang|120|Toko Maju")});
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT nomor, jenis, total FROM jobcostinghis ORDER BY rowid")),
              (QStringList{QStringLiteral("JC0326010001|CT|100"), QStringLiteral("JC0326010002|BL|50")}));
    // The job and its cost lines leave the active tables, but the two estimate lines in jobbahan
    // stay, which lets the work order still be printed for a finished job. The code J-01 no longer
    // counts as used.
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM job")), 0);
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM jobcosting")), 0);
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM jobbahan")), 2);
    EXPECT_FALSE(job::kodeDipakai(d.db(), QStringLiteral("J-01")));

    EXPECT_EQ(penghitung(nomor::Penghitung::GL), gl0 + 1);
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT tanggal, kode, no_ref, keterangan, printf('%.2f', jumlah) FROM hjurnal"
                                           " WHERE nomor = ?"),
                    {h.nomorJurnal}),
              QStringList{QStringLiteral("2026-03-05|hpp|Job|Penyelesaian Job Renovasi Toko|100.00")});
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT perkiraan, printf('%.2f', debet), printf('%.2f', kredit) FROM djurnal"
                                           " WHERE nomor = ? ORDER BY rowid"),
                    {h.nomorJurnal}),
              (QStringList{QStringLiteral("01.131|100.00|0.00"), QStringLiteral("01.133|0.00|100.00")}));
    // The triples are debit, credit and balance. Inventory rises by 100 and work in progress falls
    // by 100; the latter goes negative here because the fixture writes realbahan straight into the
    // job row without a journal for the materials. Profit stays put since the finish only moves
    // value between two asset accounts.
    harapTotal(d.db(), kPersediaanA, {100, 0, 100});
    harapTotal(d.db(), kBarangProses, {0, 100, -100});
    harapTotal(d.db(), kLaba, {laba0.debet1, laba0.kredit1, laba0.saldo1});

    // The stock-log row carries the rounded unit price 33.33 and the customer's name, and its
    // remaining quantity equals the 3 received.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT nomor, inv_code, tanggal, no_ref, satuan, harga, namaP, masuk, sisa"
                                           " FROM keluar_masuk2")),
              QStringList{QStringLiteral("J-01|F|2026-03-05|Job|PCS|33.33|Toko Maju|3|3")});
    // Only the warehouse and the cost move; the period counter stays.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT jumlah_akhir, jumlah_etalase, masuk, round(hpp * 3, 2) FROM barang "
                                           "WHERE kode = 'F'")),
              QStringList{QStringLiteral("3|0|4|100")});
    harapHitungUlangTetap(d.db());
}

// Labour paid in cash or from the bank and charged to the job waits on the job's
// work-in-progress account with its materials; the finish takes all of it into the finished
// good. A charged line debited to an expense, and another job's payment on the same account,
// stay where they are.
TEST_F(JobSelesai, BiayaDiPerkiraanProsesIkutKeBarangJadi)
{
    // J-02 shares account 01.133 with J-01, so the test can show that payments are told apart by
    // job and not by account alone. The counters are set to 5, above the numbers 1 and 2 that the
    // hand-written cost lines already carry.
    d.jalankan(QStringLiteral(
        "INSERT INTO job (kode, nama, grup, kdperkiraan, nmperkiraan) VALUES"
        " ('J-02', 'Etalase', 'SIPIL', '01.133', 'Barang Dalam Proses');"
        "INSERT INTO bank (kode, nama, perkiraan, deskripsi) VALUES ('BCA', 'Bank BCA', '01.112', 'Bank BCA');"
        "UPDATE hitung SET KM = 5, JC = 5 WHERE user_id = '01'"));
    const kasbank::BarisBuku upah{kBarangProses, QStringLiteral("Barang Dalam Proses"), 750};
    bayar(QStringLiteral("J-01"), kasbank::Buku::Kas,
          {upah, {kBiayaPerlengkapan, QStringLiteral("Biaya Perlengkapan Kantor"), 200}});
    bayar(QStringLiteral("J-01"), kasbank::Buku::Bank, {{kBarangProses, QStringLiteral("Barang Dalam Proses"), 120.5}});
    bayar(QStringLiteral("J-02"), kasbank::Buku::Kas, {{kBarangProses, QStringLiteral("Barang Dalam Proses"), 300}});
    const auto j = job::baca(d.db(), QStringLiteral("J-01"));
    ASSERT_TRUE(j);
    const penyelesaian::NilaiPekerjaan n = penyelesaian::nilaiPekerjaan(d.db(), *j);
    EXPECT_DOUBLE_EQ(n.bahan, 100);
    // Labour counts only where it was debited to the job's own process account: 750 + 120.5 =
    // 870.5. The 200 debited to the expense account is left out, and so are J-02's 300 and the
    // seeded realbiaya of 50.
    EXPECT_DOUBLE_EQ(n.biaya, 870.5);
    // Taken after the three payments and before the finish, so the later difference is the finish
    // alone.
    const Total proses = total(d.db(), kBarangProses);

    penyelesaian::Selesai s = selesai(QStringLiteral("F"), 2);
    // The request built by selesai() holds materials only, 100. The finish compares nilai with the
    // job's current value, so it has to be raised to 100 + 870.5 = 970.5 before saving; over 2
    // pieces that gives 485.25 each.
    s.nilai = n.total();
    const penyelesaian::Hasil h = simpan(s);
    EXPECT_DOUBLE_EQ(h.total, 970.5);
    EXPECT_DOUBLE_EQ(h.harga, 485.25);
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT perkiraan, printf('%.2f', debet), printf('%.2f', kredit) FROM djurnal"
                                           " WHERE nomor = ? ORDER BY rowid"),
                    {h.nomorJurnal}),
              (QStringList{QStringLiteral("01.131|970.50|0.00"), QStringLiteral("01.133|0.00|970.50")}));
    // J-02's 300 is what the work-in-progress account still holds of the payments.
    EXPECT_NEAR(total(d.db(), kBarangProses).saldo1, proses.saldo1 - 970.5, 1e-6);
    EXPECT_DOUBLE_EQ(angka(QStringLiteral("SELECT round(hpp * 2, 2) FROM barang WHERE kode = 'F'")), 970.5);
    // The history keeps all labour charged to the job, 50 + 750 + 200 + 120.5 = 1120.5, including
    // the parts that did not enter the finished good's cost.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT realbahan, realbiaya FROM jobhis")),
              QStringList{QStringLiteral("100|1120.5")});
    harapHitungUlangTetap(d.db());

    // The window's value taken before a payment since: refused, nothing written.
    bayar(QStringLiteral("J-02"), kasbank::Buku::Kas, {upah});
    // The request claims 300, the value of J-02 after its first payment, while the second payment
    // has raised it to 1,050. The mismatch must be refused, otherwise 750 would stay behind on the
    // process account after the job is gone.
    penyelesaian::Selesai lama{QStringLiteral("J-02"), QStringLiteral("F"), 1, QStringLiteral("10:00:00"), 300,
                               jam::hariIni()};
    EXPECT_THROW(simpan(lama), dokumen::Ditolak);
    EXPECT_TRUE(job::baca(d.db(), QStringLiteral("J-02")));
}

// A compression up to today while the job runs: its cash and bank payments stay (named), the
// journals are folded into the opening journal, and the finish afterwards still takes the labour
// with the materials, leaving nothing of the job on the work-in-progress account.
TEST_F(JobSelesai, SelesaiSesudahKompresiTetapMengambilBiaya)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO bank (kode, nama, perkiraan, deskripsi) VALUES ('BCA', 'Bank BCA', '01.112', 'Bank BCA');"
        "UPDATE hitung SET KM = 5, JC = 5 WHERE user_id = '01'"));
    const kasbank::BarisBuku upah{kBarangProses, QStringLiteral("Barang Dalam Proses"), 750};
    bayar(QStringLiteral("J-01"), kasbank::Buku::Kas, {upah});
    bayar(QStringLiteral("J-01"), kasbank::Buku::Bank, {{kBarangProses, QStringLiteral("Barang Dalam Proses"), 120.5}});
    // This balance is read before the compression and compared after the finish, so the test also
    // requires that folding the journals leaves the account's balance as it was.
    const Total proses = total(d.db(), kBarangProses);

    QStringList dilewati;
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        // The cash and bank step runs before the journals are folded, both in one save. It reports
        // what it keeps through dilewati: the two vouchers charged to the running job J-01.
        // Without them the labour could no longer be found once the journals are merged.
        ledger::hapusLangkah(s, ledger::LangkahKompresi::KasBank, QDate(2026, 3, 5), {}, &dilewati);
        ledger::rekapJurnal(s, QDate(2026, 3, 5), QStringLiteral("GL0326010099"));
        s.selesai();
    }
    EXPECT_EQ(dilewati.size(), 2);

    penyelesaian::Selesai s = selesai(QStringLiteral("F"), 2);
    const auto j = job::baca(d.db(), QStringLiteral("J-01"));
    ASSERT_TRUE(j);
    // The value is computed again after the compression. It still comes to 970.5, which shows that
    // the labour is found without the payments' original journals.
    s.nilai = penyelesaian::nilaiPekerjaan(d.db(), *j).total();
    const penyelesaian::Hasil h = simpan(s);
    EXPECT_DOUBLE_EQ(h.total, 970.5);
    EXPECT_NEAR(total(d.db(), kBarangProses).saldo1, proses.saldo1 - 970.5, 1e-6);
    EXPECT_DOUBLE_EQ(angka(QStringLiteral("SELECT round(hpp * 2, 2) FROM barang WHERE kode = 'F'")), 970.5);
    harapHitungUlangTetap(d.db());

    // Finished, its vouchers go with the next compression.
    Simpanan lagi(d.db(), QStringLiteral("01"));
    // The same list is passed in again with two entries left from the first run. It must come back
    // empty, because no running job holds the vouchers any more.
    EXPECT_EQ(ledger::hapusLangkah(lagi, ledger::LangkahKompresi::KasBank, QDate(2026, 3, 5), {}, &dilewati), 4);
    lagi.selesai();
    EXPECT_TRUE(dilewati.isEmpty());
}

// A job finished on a day before today is booked on that day: its journal, its stock-log row and
// its history row. A day before the job's own work (its start, its last cost line) is refused,
// before the save and inside it, when a cost line dated later was charged in between.
TEST_F(JobSelesai, TanggalTransaksiDipakaiDanTidakSebelumPekerjaan)
{
    struct Kasus {
        const char* nama;
        QDate tanggal;
        QString pesan;
    };
    // 3 March lies after the job's start on the 1st but before its last cost line on the 4th, so
    // only the cost line can cause this refusal. The missing date has its own message.
    const QList<Kasus> ditolak = {
        {"tanpa tanggal", QDate(), QStringLiteral("Tanggal transaksi belum diisi !")},
        {"sebelum biaya terakhir", QDate(2026, 3, 3),
         QStringLiteral("Tanggal transaksi tidak boleh sebelum 04/03/2026, tanggal pekerjaan job J-01 !")},
    };
    for (const Kasus& k : ditolak) {
        penyelesaian::Selesai s = selesai(QStringLiteral("F"), 1);
        s.tanggal = k.tanggal;
        EXPECT_EQ(pesanPeriksa(s), k.pesan) << k.nama;
    }
    // Without cost lines the job's start bounds it.
    d.jalankan(QStringLiteral("UPDATE jobcosting SET tanggal = '2026-02-20'"));
    const auto j = job::baca(d.db(), QStringLiteral("J-01"));
    ASSERT_TRUE(j);
    // Both cost lines now stand at 20 February, before the job's start, so the start on 1 March is
    // the later date and sets the limit.
    EXPECT_EQ(penyelesaian::tanggalPalingAwal(d.db(), *j), QDate(2026, 3, 1));

    // A cost dated the 4th charged after the check of a finish dated the 3rd: the save refuses.
    penyelesaian::Selesai s = selesai(QStringLiteral("F"), 2);
    s.tanggal = QDate(2026, 3, 3);
    // This must pass without throwing: with the limit at 1 March, a finish on the 3rd is allowed
    // until the next statement moves a cost line to the 4th.
    penyelesaian::periksa(d.db(), s);
    d.jalankan(QStringLiteral("UPDATE jobcosting SET tanggal = '2026-03-04' WHERE nomor = 'JC0326010002'"));
    EXPECT_THROW(simpan(s), GalatData);
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM hjurnal")), 0);
    EXPECT_TRUE(kunciBebas(d.db()));

    // The limit is inclusive: a finish on the very day of the last cost line is accepted.
    s.tanggal = QDate(2026, 3, 4);
    const penyelesaian::Hasil h = simpan(s);
    // Four rows are expected because the journal lines are read with DISTINCT. If the two lines
    // carried different dates, a fifth row would appear.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT tanggal FROM hjurnal WHERE nomor = ? UNION ALL"
                                           " SELECT DISTINCT tanggal FROM djurnal WHERE nomor = ? UNION ALL"
                                           " SELECT tanggal FROM keluar_masuk2 UNION ALL SELECT tgltrans FROM jobhis"),
                    {h.nomorJurnal, h.nomorJurnal}),
              QStringList(4, QStringLiteral("2026-03-04")));
    harapHitungUlangTetap(d.db());
}

TEST_F(JobSelesai, TanpaBahanMenurunkanHppDanSatuJurnalNol)
{
    // Realbiaya stays 50, yet the finish is worth 0, since that amount is not on the process
    // account.
    d.jalankan(QStringLiteral("UPDATE job SET realbahan = 0"));
    const penyelesaian::Hasil h = simpan(selesai(QStringLiteral("A"), 2));  // 13 on hand at 1,000
    EXPECT_DOUBLE_EQ(h.total, 0);
    // Two pieces arrive at no cost, so 13,000 is spread over 15 pieces, about 866.67. The narrow
    // tolerance requires the average to be stored unrounded. The average counts all 13 pieces on
    // hand, while only the warehouse quantity grows, to 12.
    EXPECT_NEAR(angka(QStringLiteral("SELECT hpp FROM barang WHERE kode = 'A'")), 13.0 * 1000 / 15, 1e-9);
    EXPECT_EQ(angka(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'A'")), 12);
    // A finish worth nothing still writes its journal header, with 0.00.
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT printf('%.2f', jumlah) FROM hjurnal WHERE nomor = ?"), {h.nomorJurnal}),
              QStringList{QStringLiteral("0.00")});
}

TEST_F(JobSelesai, DitolakSebelumMenulisDanGagalDiTengahTidakMeninggalkanApaPun)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO barang (kode, nama, nunit, perkiraan_barang, jumlah_akhir, Status) VALUES"
        " ('N', 'Minus', 'PCS', '01.131', -2, 'Aktif'), ('T', 'Tanpa Akun', 'PCS', '', 0, 'Aktif')"));
    struct Kasus {
        const char* nama;
        penyelesaian::Selesai s;
        std::function<void()> siapkan;
        QString pesan;
    };
    // The requests are built while this list is filled, before any siapkan runs. Item N has -2 on
    // hand, so receiving 2 ends at exactly 0, where no average cost can be computed. The case with
    // the missing process account comes last because its change to the job persists and would
    // reach any case placed after it.
    const QList<Kasus> kasus = {
        {"tanpa barang", selesai({}, 1), {}, penyelesaian::pesanPilihBarang()},
        {"jumlah nol", selesai(QStringLiteral("F"), 0), {}, penyelesaian::pesanJumlahSalah()},
        {"jumlah negatif", selesai(QStringLiteral("F"), -1), {}, penyelesaian::pesanJumlahSalah()},
        {"barang hilang", selesai(QStringLiteral("Q"), 1), {}, barang::pesanTidakAda(QStringLiteral("Q"))},
        {"stok akhir nol", selesai(QStringLiteral("N"), 2), {},
         QStringLiteral(" Penyelesaian menghasilkan barang jadi dengan jumlah akhir = 0, silahkan ulangi... ")},
        {"akun persediaan kosong", selesai(QStringLiteral("T"), 1), {},
         QStringLiteral("Barang T Tanpa Akun belum mempunyai perkiraan Persediaan.\nIsi perkiraan Persediaan di "
                        "Koreksi Data Barang (Persediaan Barang, Edit), lalu simpan transaksi ini lagi. Data belum "
                        "disimpan.")},
        {"akun proses hilang", selesai(QStringLiteral("F"), 1),
         [&] { d.jalankan(QStringLiteral("UPDATE job SET kdperkiraan = '09.999'")); },
         QStringLiteral("Perkiraan barang dalam proses \"09.999\" tidak ada dalam daftar perkiraan.")},
    };
    for (const Kasus& k : kasus) {
        if (k.siapkan)
            k.siapkan();
        EXPECT_EQ(pesanPeriksa(k.s), k.pesan) << k.nama;
    }

    // The item gone between the check and the save: nothing of the finish stays.
    d.jalankan(QStringLiteral("UPDATE job SET kdperkiraan = '01.133'"));
    penyelesaian::periksa(d.db(), selesai(QStringLiteral("F"), 1));
    d.jalankan(QStringLiteral("DELETE FROM barang WHERE kode = 'F'"));
    // The save is spelled out here because the simpan() helper would run the check again and stop
    // before writing. The exception leaves the block before s.selesai(), so the Simpanan ends
    // uncompleted and the job, history and journal must look untouched.
    EXPECT_THROW(
        {
            Simpanan s(d.db(), QStringLiteral("01"));
            penyelesaian::selesaikan(s, selesai(QStringLiteral("F"), 1));
            s.selesai();
        },
        GalatData);
    EXPECT_TRUE(job::kodeDipakai(d.db(), QStringLiteral("J-01")));
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM jobhis")), 0);
    EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM hjurnal")), 0);
    EXPECT_TRUE(kunciBebas(d.db()));
}

TEST(HitungHpp, RataRataBergerak)
{
    // The fields are the current cost, stock on hand, quantity received, its unit cost and the
    // expected average.
    struct Kasus {
        double hpp, stok, q, c, harap;
    };
    // The last: stock on hand after the receipt below 0 keeps the cost, as for purchases.
    for (const Kasus& k : {Kasus{7, 0, 3, 33.33, 33.33}, Kasus{10, 20, 5, 12, 10.40}, Kasus{10, 20, 0, 99, 10},
                           Kasus{5, -10, 15, 6, 8}, Kasus{10, -20, 5, 12, 10}})
        EXPECT_NEAR(barang::hitungHpp(k.hpp, k.stok, k.q, k.c), k.harap, 1e-9) << k.stok << " " << k.q;
}

TEST_F(JobSelesai, EstimasiDisimpanDanDiganti)
{
    // A line with a quantity but a price of 0 is refused as incomplete.
    const QVector<estimasi::Baris> nol = {{QStringLiteral("B"), QStringLiteral("Tinta"), 2, QStringLiteral("PCS"), 0}};
    EXPECT_THROW(estimasi::periksa(nol), GalatData);
    const QVector<estimasi::Baris> baru = {{QStringLiteral("C"), QStringLiteral("Map"), 1.5, QStringLiteral("BOX"), 2400},
                                           {QStringLiteral("B"), QStringLiteral("Tinta"), 3, QStringLiteral("PCS"), 500}};
    // 1.5 x 2,400 + 3 x 500 = 5,100.
    EXPECT_DOUBLE_EQ(estimasi::total(baru), 5100);
    const auto simpan = [&](const QVector<estimasi::Baris>& baris) {
        Simpanan s(d.db(), QStringLiteral("01"));
        // The call hands over the lines stored at that moment together with the new ones. The job
        // code is given with spaces around it, and the lines must still be found under plain J-01
        // afterwards. The first save already replaces the two lines seeded by the fixture.
        const double total = estimasi::simpan(s, QStringLiteral(" J-01 "), estimasi::baca(d.db(), QStringLiteral("J-01")), baris);
        s.selesai();
        return total;
    };
    EXPECT_DOUBLE_EQ(simpan(baru), 5100);
    const auto tersimpan = estimasi::baca(d.db(), QStringLiteral("J-01"));
    ASSERT_EQ(tersimpan.size(), 2);
    EXPECT_EQ(tersimpan[0].kode, QStringLiteral("C"));
    EXPECT_DOUBLE_EQ(tersimpan[0].jumlah, 1.5);
    // A second save (after "Reset Daftar") stores its own list in place of the first: the job's
    // estimate is the total of the lines stored, never of some of them.
    EXPECT_DOUBLE_EQ(simpan({baru[1]}), 1500);
    const auto kedua = estimasi::baca(d.db(), QStringLiteral("J-01"));
    ASSERT_EQ(kedua.size(), 1);
    EXPECT_EQ(kedua[0].kode, QStringLiteral("B"));
}

TEST_F(JobSelesai, BahanTerpakaiDanCetakanJob)
{
    namespace lp = platform::laporan;
    // CT0326010001 and CT0326010002 get material lines, one of them with quantity 0 and one with
    // the code in lower case. CT0326010009 gets none, so that it is reported as empty.
    d.jalankan(QStringLiteral(
        "DELETE FROM perusahaan; INSERT INTO perusahaan (nama, alamat, telepon) VALUES ('Toko Maju', 'Jl. A', '021');"
        "INSERT INTO jobcosting (tanggal, nomor, jenis, kode, noreff, total) VALUES"
        " ('2026-03-03', 'JC0326010003', 'CT', 'J-01', 'CT0326010002', 0),"
        " ('2026-03-05', 'JC0326010004', 'CT', 'J-01', 'CT0326010009', 0);"
        "INSERT INTO dcosting (nomor, kode, nama, jumlah, satuan, harga, total) VALUES"
        " ('CT0326010001', 'B', 'Tinta', 2, 'PCS', 500, 1000), ('CT0326010001', 'A', 'Kertas', 1, 'PCS', 1000, 1000),"
        " ('CT0326010002', 'B', 'Tinta', 0, 'PCS', 500, 0), ('CT0326010002', 'b', 'Tinta', 5, 'PCS', 600, 3000)"));
    const auto h = cetak_job::bahanTerpakai(d.db(), job::Status::Aktif, QStringLiteral("J-01"), std::nullopt);
    ASSERT_EQ(h.bahan.size(), 2);
    // Tinta: lines of 2, 0 and 5 count 2 and use 7 worth 4,000.
    EXPECT_EQ(h.bahan[0].kode, QStringLiteral("B"));
    // Codes B and b are one item. The line with quantity 0 adds nothing to the count, and the
    // worth is 2 x 500 + 5 x 600 = 4,000, which makes the average price 4,000 / 7.
    EXPECT_EQ((std::array{h.bahan[0].sisa, h.bahan[0].jual, h.bahan[0].nilai}), (std::array{2.0, 7.0, 4000.0}));
    EXPECT_NEAR(h.bahan[0].total1, 4000.0 / 7, 1e-9);
    EXPECT_EQ(h.kosong, QStringList{QStringLiteral(" Nomor : CT0326010009 Belum ada data !")});
    const lp::Dokumen terpakai = cetak_job::laporanTerpakai(d.db(), h, QStringLiteral(" Renovasi Toko ")).susun();
    EXPECT_EQ(terpakai.teksDari(QStringLiteral("txtsisa")), (QStringList{QStringLiteral("2X"), QStringLiteral("1X")}));
    // The report total is 4,000 for Tinta plus 1,000 for Kertas.
    EXPECT_EQ(terpakai.teksDari(QStringLiteral("Function1")), QStringList{QStringLiteral("5,000")});
    EXPECT_EQ(terpakai.teksDari(QStringLiteral("Label11")), QStringList{QStringLiteral("Renovasi Toko")});

    // The period counts both ends; a period without material lines says so.
    EXPECT_EQ(cetak_job::bahanTerpakai(d.db(), job::Status::Aktif, QStringLiteral("J-01"),
                                       cetak_job::Periode{QDate(2026, 3, 3), QDate(2026, 3, 3)})
                  .bahan.size(),
              1);
    try {
        cetak_job::bahanTerpakai(d.db(), job::Status::Aktif, QStringLiteral("J-01"),
                                 cetak_job::Periode{QDate(2026, 3, 6), QDate(2026, 3, 9)});
        // Reached only if the call above does not throw; without it, a missing exception would let
        // the test pass.
        ADD_FAILURE() << "no material lines";
    } catch (const GalatData& e) {
        EXPECT_EQ(e.pesan(), QStringLiteral("nomor : J-01 Belum ada data"));
    }

    // Cost lines: the active table, a range with both ends, then the history after the finish.
    cetak_job::KepalaJob kepala{QStringLiteral("J-01"), QStringLiteral("Renovasi Toko")};
    const lp::Dokumen biaya = cetak_job::biayaJob(d.db(), job::Status::Aktif, kepala,
                                                  cetak_job::Periode{QDate(2026, 3, 2), QDate(2026, 3, 4)})
                                  .susun();
    // The lines come in date order, not in the order they were inserted: number 3, dated the 3rd,
    // stands before number 2, dated the 4th. The line of 5 March is outside the period, and the
    // total is 100 + 0 + 50 = 150.
    EXPECT_EQ(biaya.teksDari(QStringLiteral("txtnomor")),
              (QStringList{QStringLiteral("JC0326010001"), QStringLiteral("JC0326010003"), QStringLiteral("JC0326010002")}));
    EXPECT_EQ(biaya.teksDari(QStringLiteral("Function1")), QStringList{QStringLiteral("150")});
    EXPECT_EQ(biaya.teksDari(QStringLiteral("Label59")), QStringList{QStringLiteral("02/03/2026")});
    const lp::Dokumen semua = cetak_job::biayaJob(d.db(), job::Status::Aktif, kepala, std::nullopt).susun();
    EXPECT_TRUE(semua.teksDari(QStringLiteral("Label58")).isEmpty());
    // The last cost line is dated 5 March, the same day as this finish, so the date is accepted.
    // All four cost lines must then be found in the history.
    simpan(selesai(QStringLiteral("F"), 1));
    EXPECT_EQ(cetak_job::biayaJob(d.db(), job::Status::Selesai, kepala, std::nullopt)
                  .susun()
                  .teksDari(QStringLiteral("txtnomor"))
                  .size(),
              4);

    // The work order: the estimate lines as stored.
    job::Job j = *job::baca(d.db(), QStringLiteral("J-01"), job::Status::Selesai);
    const lp::Dokumen spk = cetak_job::perintahKerja(d.db(), j).susun();
    EXPECT_EQ(spk.teksDari(QStringLiteral("txtkode")), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_EQ(spk.teksDari(QStringLiteral("Label12")), QStringList{QStringLiteral("J-01")});
    EXPECT_EQ(spk.teksDari(QStringLiteral("lblAlamat")), QStringList{QStringLiteral("Jl. A")});
    EXPECT_EQ(spk.teksDari(QStringLiteral("lblCatatan")), QStringList{QStringLiteral("Cat ulang")});

    // The job list: exactly the rows given, in the user's scratch rows only.
    d.jalankan(QStringLiteral("INSERT INTO temp_report (user_id, t1) VALUES ('02', 'milik lain')"));
    // J-09 is not in the job table: the report prints the texts it is handed, totals included, and
    // does not look the job up. The row of user 02 must survive because the scratch table is
    // shared between users.
    const lp::Dokumen daftar =
        cetak_job::daftarPekerjaan(d.db(), QStringLiteral("01"),
                                   {{QStringLiteral("J-09"), QStringLiteral("Pagar"), QStringLiteral("SIPIL"),
                                     QStringLiteral("P01"), QStringLiteral("01/03/2026"), QStringLiteral("31/03/2026"),
                                     QStringLiteral("1,000.00"), QStringLiteral("50.00")}},
                                   QStringLiteral("Group"), QStringLiteral("SIPIL"), QStringLiteral("1,000.00"),
                                   QStringLiteral("50.00"))
            .susun();
    EXPECT_EQ(daftar.teksDari(QStringLiteral("txtt1")), QStringList{QStringLiteral("J-09")});
    EXPECT_EQ(daftar.teksDari(QStringLiteral("txtt7")), QStringList{QStringLiteral("1,000.00")});
    EXPECT_EQ(daftar.teksDari(QStringLiteral("Label12")), QStringList{QStringLiteral("SIPIL")});
    EXPECT_EQ(daftar.teksDari(QStringLiteral("Label24")), QStringList{QStringLiteral("1,000.00")});
    EXPECT_EQ(baris(d.db(), QStringLiteral("SELECT t1 FROM temp_report WHERE user_id = '02'")),
              QStringList{QStringLiteral("milik lain")});
}
