#include <gtest/gtest.h>

#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/job.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

namespace {

class JobBiaya : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
        d.jalankan(QStringLiteral("INSERT INTO job (kode, nama, grup, realbiaya) VALUES ('J-02', 'Pagar', 'SIPIL', 0);"
                                  "INSERT INTO job (kode, nama, grup, realbiaya) VALUES ('J-01', 'Atap', 'BANGUNAN', 100);"
                                  "UPDATE hitung SET JC = 6 WHERE user_id = '01'"));
    }
    void TearDown() override { jam::setel({}); }

    int jc() const { return nomor::baca(d.db(), QStringLiteral("01"), nomor::Penghitung::JC); }

    uji::DatabaseUji d;
};

}  // namespace

TEST_F(JobBiaya, DaftarDanBaca)
{
    EXPECT_EQ(job::daftarKode(d.db()), (QStringList{"J-01", "J-02"}));
    const auto j = job::baca(d.db(), QStringLiteral(" j-01 "));
    ASSERT_TRUE(j);
    EXPECT_EQ(j->nama, QStringLiteral("Atap"));
    EXPECT_EQ(j->grup, QStringLiteral("BANGUNAN"));
    EXPECT_FALSE(job::baca(d.db(), QStringLiteral("J-09")));
}

TEST_F(JobBiaya, CatatBiayaMenulisBarisMenaikkanBiayaDanNomor)
{
    Simpanan s(d.db(), QStringLiteral("01"));
    // Shown last month: the stored number keeps that month and takes its sequence from the counter.
    const QString nomor = job::catatBiaya(s, {QStringLiteral("JC0226010005"), QDate(2026, 3, 4), QStringLiteral("j-01"),
                                              QStringLiteral("KK0326010003"), QStringLiteral("Semen"), 250.5});
    s.selesai();
    EXPECT_EQ(nomor, QStringLiteral("JC0226010007"));
    EXPECT_EQ(jc(), 7);
    QSqlQuery q = sql::jalankan(
        d.db(), QStringLiteral("SELECT tanggal, nomor, jenis, kode, grup, noreff, keterangan, total FROM jobcosting"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("2026-03-04"));
    EXPECT_EQ(q.value(1).toString(), nomor);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("BL"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("J-01"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("BANGUNAN"));  // the job's group at the save
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("KK0326010003"));
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("Semen"));
    EXPECT_DOUBLE_EQ(q.value(7).toDouble(), 250.5);
    EXPECT_FALSE(q.next());
    EXPECT_DOUBLE_EQ(job::baca(d.db(), QStringLiteral("J-01"))->realbiaya, 350.5);
    EXPECT_DOUBLE_EQ(job::baca(d.db(), QStringLiteral("J-02"))->realbiaya, 0);
}

TEST_F(JobBiaya, JobTidakAdaTidakMenulisApaPun)
{
    for (const QString kode : {QStringLiteral("J-09"), QString()}) {
        EXPECT_THROW(job::periksa(d.db(), kode), GalatData);
        {
            Simpanan s(d.db(), QStringLiteral("01"));
            EXPECT_THROW(job::catatBiaya(s, {{}, QDate(2026, 3, 4), kode, QStringLiteral("KK1"), {}, 10}), GalatData);
        }
        EXPECT_EQ(jc(), 6);
        EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM jobcosting"))->toInt(), 0);
    }
}
