/*
 * Exercises the job costing functions against a test database: looking up, adding, updating,
 * listing and searching jobs, and charging costs to them. Writes go through a Simpanan, which
 * takes effect only once selesai() is called; a save that goes out of scope before that leaves
 * rows, actual costs and the number counter as they were. Results are then read back through
 * job::baca, plain SQL and the counter. Active jobs sit in the job table and finished ones in
 * jobhis, and several tests depend on that split.
 */
#include <gtest/gtest.h>

#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/job.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;

namespace {

// Gives each test its own database with two active jobs, a counter for user 01 and a fixed clock,
// so expected numbers and totals can be written out as constants.
class JobBiaya : public ::testing::Test {
protected:
    void SetUp() override
    {
        // March on the clock lets a test tell a month kept from a February number apart from the
        // current month.
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
        // J-02 goes in before J-01 so that a sorted list differs from insertion order. The
        // starting cost of 100 shows whether a charge is added or overwrites, and a counter at 6
        // makes the next number 7.
        d.jalankan(QStringLiteral("INSERT INTO job (kode, nama, grup, realbiaya) VALUES ('J-02', 'Pagar', 'SIPIL', 0);"
                                  "INSERT INTO job (kode, nama, grup, realbiaya) VALUES ('J-01', 'Atap', 'BANGUNAN', 100);"
                                  "UPDATE hitung SET JC = 6 WHERE user_id = '01'"));
    }
    // The clock setting lives outside the fixture, so it has to be undone here or it would carry
    // over into later tests.
    void TearDown() override { jam::setel({}); }

    // Last number used by user 01, not the next one to hand out.
    int jc() const { return nomor::baca(d.db(), QStringLiteral("01"), nomor::Penghitung::JC); }

    uji::DatabaseUji d;
};

}  // namespace

TEST_F(JobBiaya, DaftarDanBaca)
{
    EXPECT_EQ(job::daftarKode(d.db()), (QStringList{"J-01", "J-02"}));
    // Lookup ignores surrounding spaces and letter case.
    const auto j = job::baca(d.db(), QStringLiteral(" j-01 "));
    ASSERT_TRUE(j);
    EXPECT_EQ(j->nama, QStringLiteral("Atap"));
    EXPECT_EQ(j->grup, QStringLiteral("BANGUNAN"));
    // An unknown code gives an empty result, whereas job::periksa throws for it.
    EXPECT_FALSE(job::baca(d.db(), QStringLiteral("J-09")));
}

TEST_F(JobBiaya, CatatBiayaMenulisBarisMenaikkanBiayaDanNomor)
{
    Simpanan s(d.db(), QStringLiteral("01"));
    // Shown last month: the stored number keeps that month and takes its sequence from the counter.
    const QString nomor = job::catatBiaya(s, {QStringLiteral("JC0226010005"), QDate(2026, 3, 4), QStringLiteral("j-01"),
                                              QStringLiteral("KK0326010003"), QStringLiteral("Semen"), 250.5});
    s.selesai();
    // The part JC022601 is kept from the number passed in, while its 0005 gives way to counter 6 +
    // 1 = 0007, even though the clock says March.
    EXPECT_EQ(nomor, QStringLiteral("JC0226010007"));
    EXPECT_EQ(jc(), 7);
    QSqlQuery q = sql::jalankan(
        d.db(), QStringLiteral("SELECT tanggal, nomor, jenis, kode, grup, noreff, keterangan, total FROM jobcosting"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("2026-03-04"));
    EXPECT_EQ(q.value(1).toString(), nomor);
    // No kind was passed to catatBiaya, so this is the default one.
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("BL"));
    // Charged as "j-01"; the row carries the code as the job table spells it.
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("J-01"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("BANGUNAN"));  // the job's group at the save
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("KK0326010003"));
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("Semen"));
    EXPECT_DOUBLE_EQ(q.value(7).toDouble(), 250.5);
    EXPECT_FALSE(q.next());
    // 100 from SetUp plus the 250.5 charged.
    EXPECT_DOUBLE_EQ(job::baca(d.db(), QStringLiteral("J-01"))->realbiaya, 350.5);
    EXPECT_DOUBLE_EQ(job::baca(d.db(), QStringLiteral("J-02"))->realbiaya, 0);
}

TEST_F(JobBiaya, JobTidakAdaTidakMenulisApaPun)
{
    // An empty code is refused just like an unknown one.
    for (const QString kode : {QStringLiteral("J-09"), QString()}) {
        EXPECT_THROW(job::periksa(d.db(), kode), GalatData);
        {
            // The inner scope ends the save before the counter and the table are read below.
            Simpanan s(d.db(), QStringLiteral("01"));
            EXPECT_THROW(job::catatBiaya(s, {{}, QDate(2026, 3, 4), kode, QStringLiteral("KK1"), {}, 10}), GalatData);
        }
        EXPECT_EQ(jc(), 6);
        EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM jobcosting"))->toInt(), 0);
    }
}

namespace {

// A job with the four required fields filled in. The apostrophe in the name has to survive the
// SQL, and the empty note is there to show what gets stored in its place.
job::Job jobBaru(const QString& kode)
{
    job::Job j;
    j.kode = kode;
    j.nama = QStringLiteral("Rumah O'Neil");
    j.grup = QStringLiteral("SIPIL");
    j.kdpelanggan = QStringLiteral("P01");
    j.nmpelanggan = QStringLiteral("Toko Maju");
    j.tanggalmulai = QDate(2026, 3, 1);
    j.tanggalsampai = QDate(2026, 4, 1);
    j.tgltrans = QDate(2026, 3, 5);
    j.estbiaya = 1500;
    j.catatan.clear();
    return j;
}

}  // namespace

TEST_F(JobBiaya, TambahMenolakYangBelumLengkapDanKodeAktifYangSama)
{
    using Kosongkan = void (*)(job::Job&);
    // Each entry blanks one required field; a code of only a space counts as blank.
    const Kosongkan kosong[] = {[](job::Job& j) { j.kode = QStringLiteral(" "); },
                                [](job::Job& j) { j.nama.clear(); }, [](job::Job& j) { j.grup.clear(); },
                                [](job::Job& j) { j.kdpelanggan.clear(); }};
    for (const Kosongkan k : kosong) {
        // Built anew on each pass, so exactly one field is missing at a time.
        job::Job j = jobBaru(QStringLiteral("J-10"));
        k(j);
        Simpanan s(d.db(), QStringLiteral("01"));
        try {
            job::tambah(s, j);
            ADD_FAILURE() << "accepted";
        } catch (const GalatData& e) {
            EXPECT_EQ(e.pesan(), QStringLiteral(" Data belum lengkap ... "));
        }
    }
    // An active job's code in another letter case is taken; the database refuses it too.
    EXPECT_TRUE(job::kodeDipakai(d.db(), QStringLiteral(" j-01")));
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        EXPECT_THROW(job::tambah(s, jobBaru(QStringLiteral("j-01"))), GalatData);
    }
    EXPECT_ANY_THROW(d.jalankan(QStringLiteral("INSERT INTO job (kode) VALUES ('j-02')")));
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM job"))->toInt(), 2);
}

TEST_F(JobBiaya, TambahMenulisJobBaruTanpaNomor)
{
    // A code used only by a finished job is free again.
    d.jalankan(QStringLiteral("INSERT INTO jobhis (kode, nama) VALUES ('J-10', 'Lama')"));
    EXPECT_FALSE(job::kodeDipakai(d.db(), QStringLiteral("j-10")));
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        // The padded code is stored trimmed, as the check on "J-10" below shows.
        job::tambah(s, jobBaru(QStringLiteral(" J-10 ")));
        s.selesai();
    }
    const auto j = job::baca(d.db(), QStringLiteral("j-10"));
    ASSERT_TRUE(j);
    EXPECT_EQ(j->kode, QStringLiteral("J-10"));
    EXPECT_EQ(j->nama, QStringLiteral("Rumah O'Neil"));
    EXPECT_EQ(j->kdpelanggan, QStringLiteral("P01"));
    EXPECT_EQ(j->tanggalsampai, QDate(2026, 4, 1));
    // An empty note is stored as a dash.
    EXPECT_EQ(j->catatan, QStringLiteral("-"));
    EXPECT_DOUBLE_EQ(j->estbiaya, 1500);
    EXPECT_DOUBLE_EQ(j->realbahan, 0);
    EXPECT_DOUBLE_EQ(j->realbiaya, 0);
    EXPECT_TRUE(j->kdperkiraan.isEmpty());
    // Read as raw text because the column holds the date in ISO form, which job::baca would hide.
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT tanggalmulai FROM job WHERE kode = 'J-10'"))->toString(),
              QStringLiteral("2026-03-01"));
    // Adding a job draws no number; only charging a cost does.
    EXPECT_EQ(jc(), 6);
}

TEST_F(JobBiaya, UbahMenulisSemuaKecualiKodeDanRealisasi)
{
    job::Job j = jobBaru(QStringLiteral("j-01"));
    // Decoy costs: the update must leave the stored 0 and 100 alone, since only catatBiaya moves
    // them.
    j.realbahan = 999;
    j.realbiaya = 999;
    j.kdperkiraan = QStringLiteral("1-1500");
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        job::ubah(s, j, *job::baca(d.db(), QStringLiteral("J-01")));
        s.selesai();
    }
    const auto b = job::baca(d.db(), QStringLiteral("J-01"));
    EXPECT_EQ(b->kode, QStringLiteral("J-01"));
    EXPECT_EQ(b->nama, j.nama);
    EXPECT_EQ(b->grup, QStringLiteral("SIPIL"));
    EXPECT_EQ(b->kdperkiraan, QStringLiteral("1-1500"));
    EXPECT_EQ(b->tgltrans, QDate(2026, 3, 5));
    EXPECT_DOUBLE_EQ(b->realbahan, 0);
    EXPECT_DOUBLE_EQ(b->realbiaya, 100);

    Simpanan s(d.db(), QStringLiteral("01"));
    try {
        // The same job serves as new and as loaded state, so the refusal can only come from there
        // being no J-77 row to update.
        job::ubah(s, jobBaru(QStringLiteral("J-77")), jobBaru(QStringLiteral("J-77")));
        ADD_FAILURE() << "updated a missing job";
    } catch (const GalatData& e) {
        EXPECT_EQ(e.pesan(), QStringLiteral("Proses update data tidak berhasil!"));
    }
}

// Two users edit one job: the second "Update" would overwrite the first unseen, so it is refused.
// A cost charged meanwhile moves only the actual costs, which the update does not write.
TEST_F(JobBiaya, UbahDitolakBilaJobDiubahPenggunaLain)
{
    uji::DuaPengguna dua(d);
    // Both users load before either saves, so A's copy is out of date once B has saved.
    const job::Job dimuatA = *job::baca(dua.a, QStringLiteral("J-01"));
    const job::Job dimuatB = *job::baca(dua.b, QStringLiteral("J-01"));
    const auto ubahOleh = [](const QSqlDatabase& db, const job::Job& dimuat, const QString& catatan) {
        job::Job j = dimuat;
        j.catatan = catatan;
        Simpanan s(db, QStringLiteral("01"));
        job::ubah(s, j, dimuat);
        s.selesai();
    };
    // Falls between loading and B's save. B is still accepted, so actual costs play no part in
    // deciding whether the job has changed.
    d.jalankan(QStringLiteral("UPDATE job SET realbiaya = realbiaya + 50 WHERE kode = 'J-01'"));
    ubahOleh(dua.b, dimuatB, QStringLiteral("oleh B"));
    uji::harusDitolak(dua.a, [&] { ubahOleh(dua.a, dimuatA, QStringLiteral("oleh A")); },
                      {QStringLiteral("Job J-01"), QStringLiteral("diubah")});
    EXPECT_EQ(job::baca(d.db(), QStringLiteral("J-01"))->catatan, QStringLiteral("oleh B"));
}

TEST_F(JobBiaya, BiayaBahanDanLainMenjagaJumlahRealisasi)
{
    // SetUp's 100 has no jobcosting row behind it; from zero, the actual costs must equal the sum
    // of the rows.
    d.jalankan(QStringLiteral("UPDATE job SET realbiaya = 0"));
    auto catat = [&](const QString& jenis, double total, bool gagal) {
        Simpanan s(d.db(), QStringLiteral("01"));
        job::catatBiaya(s, {{}, QDate(2026, 3, 4), QStringLiteral("J-01"), QStringLiteral("KK0326010001"), {}, total,
                            jenis});
        if (gagal)
            return;  // the caller's save fails before it commits
        s.selesai();
    };
    catat(job::kJenisBiaya, 250000, false);
    catat(job::kJenisBahan, 5900, false);
    catat(job::kJenisBahan, 0.1, false);  // kept to the cent, as the costing's journal is
    catat(job::kJenisBiaya, 777, true);
    const auto j = job::baca(d.db(), QStringLiteral("J-01"));
    EXPECT_DOUBLE_EQ(j->realbiaya, 250000);
    EXPECT_DOUBLE_EQ(j->realbahan, 5900 + 0.1);
    // Kind by kind, the job's running total matches its rows: material 5900 + 0.1, other costs
    // 250000.
    for (const QString jenis : {job::kJenisBahan, job::kJenisBiaya})
        EXPECT_DOUBLE_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT SUM(total) FROM jobcosting WHERE jenis = ?"),
                                        {jenis})
                             ->toDouble(),
                         jenis == job::kJenisBahan ? j->realbahan : j->realbiaya);
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM jobcosting"))->toInt(), 3);
    // Three completed charges take the counter from 6 to 9; the abandoned one gave its number back
    // along with its row and its 777.
    EXPECT_EQ(jc(), 9);
}

TEST_F(JobBiaya, DaftarPilihanDanCari)
{
    // K_1 has an underscore for the wildcard check and shares the group SIPIL with J-02; H-1
    // exists only among the finished jobs.
    d.jalankan(QStringLiteral("UPDATE job SET kdpelanggan = 'P01' WHERE kode = 'J-01';"
                              "INSERT INTO job (kode, nama, grup, kdpelanggan) VALUES ('K_1', 'Gudang O''Neil', 'SIPIL', 'P02');"
                              "INSERT INTO jobhis (kode, nama, grup, kdpelanggan) VALUES ('H-1', 'Selesai', 'LAIN', 'P09')"));
    auto kode = [](const QVector<job::Job>& js) {
        QStringList k;
        for (const auto& j : js)
            k << j.kode;
        return k;
    };
    using job::Saring;
    using job::Status;
    EXPECT_EQ(kode(job::daftar(d.db(), Status::Aktif)), (QStringList{"J-01", "J-02", "K_1"}));
    EXPECT_EQ(kode(job::daftar(d.db(), Status::Aktif, Saring::Grup, QStringLiteral("sipil"))),
              (QStringList{"J-02", "K_1"}));
    // The quotes are matched as plain text, so no customer fits and the condition does not widen
    // to all jobs.
    EXPECT_EQ(kode(job::daftar(d.db(), Status::Aktif, Saring::Pelanggan, QStringLiteral("P01' OR '1'='1"))),
              QStringList{});
    EXPECT_EQ(kode(job::daftar(d.db(), Status::Selesai)), QStringList{"H-1"});
    EXPECT_EQ(job::pilihan(d.db(), Status::Selesai).grup, QStringList{"LAIN"});
    // Two of the three active jobs are in SIPIL, yet the group is offered once, in sorted order.
    EXPECT_EQ(job::pilihan(d.db(), Status::Aktif).grup, (QStringList{"BANGUNAN", "SIPIL"}));

    EXPECT_EQ(kode(job::cari(d.db(), job::Cari::Nama, QStringLiteral("o'neil"))), QStringList{"K_1"});
    // Trimmed and matched anywhere in the name regardless of case: "GAR" finds "Pagar".
    EXPECT_EQ(kode(job::cari(d.db(), job::Cari::Nama, QStringLiteral(" GAR "))), QStringList{"J-02"});
    // In SQL LIKE a bare underscore matches any single character, which would return all three
    // jobs; it has to be taken literally.
    EXPECT_EQ(kode(job::cari(d.db(), job::Cari::Kode, QStringLiteral("_"))), QStringList{"K_1"});
    // An empty search text returns all active jobs.
    EXPECT_EQ(job::cari(d.db(), job::Cari::Nama, {}).size(), 3);
    EXPECT_TRUE(job::cari(d.db(), job::Cari::Nama, QStringLiteral("Selesai")).isEmpty());
}
