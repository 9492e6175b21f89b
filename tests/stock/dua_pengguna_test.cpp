// Saves of the job documents that rely on what a window read: user A reads, user B saves first,
// A's save is refused under the lock with the job named and nothing written.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "core/simpan.h"
#include "masterdata/job.h"
#include "stock/costing.h"
#include "stock/estimasi.h"
#include "stock/penyelesaian.h"
#include "tests/stock/costing_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;

namespace {

// What the finish window holds once it showed job J-01: finishing 2 of item A.
penyelesaian::Selesai bacaSelesai(const QSqlDatabase& db)
{
    const auto j = job::baca(db, QStringLiteral("J-01"));
    EXPECT_TRUE(j.has_value());
    return {QStringLiteral("J-01"), QStringLiteral("A"), 2, QStringLiteral("10:00:00"), j ? j->realbahan : 0};
}

void selesaikan(const QSqlDatabase& db, const penyelesaian::Selesai& s)
{
    Simpanan simpanan(db, QStringLiteral("01"));
    penyelesaian::selesaikan(simpanan, s);
    simpanan.selesai();
}

void simpanCosting(const QSqlDatabase& db, const costing::Costing& c)
{
    Simpanan s(db, QStringLiteral("01"));
    costing::simpan(s, c);
    s.selesai();
}

const QVector<estimasi::Baris> kBahan = {{QStringLiteral("B"), QStringLiteral("Tinta"), 2, QStringLiteral("PCS"), 500}};

void simpanEstimasi(const QSqlDatabase& db, const QVector<estimasi::Baris>& dibaca, bool ganti)
{
    Simpanan s(db, QStringLiteral("01"));
    estimasi::simpan(s, QStringLiteral("J-01"), dibaca, kBahan, ganti);
    s.selesai();
}

class DuaPengguna;

struct Kasus {
    const char* nama;
    // A reads what its window shows and returns its save.
    std::function<std::function<void()>(DuaPengguna&, const QSqlDatabase& a)> bacaA;
    std::function<void(DuaPengguna&, const QSqlDatabase& b)> simpanB;
};

void PrintTo(const Kasus& k, std::ostream* os) { *os << k.nama; }

class DuaPengguna : public uji::CostingUji, public ::testing::WithParamInterface<Kasus> {
public:
    costing::Costing costingJob() const
    {
        costing::Costing c = contoh();
        c.modeJob = true;
        return c;
    }
    // J-01 with an estimate of one line.
    void isiEstimasi() const
    {
        d.jalankan(QStringLiteral("INSERT INTO jobbahan (nomor, kode, nama, jumlah, satuan, harga) VALUES"
                                  " ('J-01', 'A', 'Kertas', 1, 'DUS', 10000)"));
    }
};

TEST_P(DuaPengguna, SimpananKeduaDitolak)
{
    uji::DuaPengguna dua(d);
    const std::function<void()> simpanA = GetParam().bacaA(*this, dua.a);
    GetParam().simpanB(*this, dua.b);
    uji::harusDitolak(dua.a, simpanA, QStringList{QStringLiteral("J-01"), QStringLiteral("sudah")});
}

const Kasus kKasus[] = {
    {"finishing a job twice",
     [](DuaPengguna&, const QSqlDatabase& a) {
         const auto s = bacaSelesai(a);
         return std::function<void()>([=] { selesaikan(a, s); });
     },
     [](DuaPengguna&, const QSqlDatabase& b) { selesaikan(b, bacaSelesai(b)); }},
    {"finishing a job whose material cost a costing raised since",
     [](DuaPengguna&, const QSqlDatabase& a) {
         const auto s = bacaSelesai(a);
         return std::function<void()>([=] { selesaikan(a, s); });
     },
     [](DuaPengguna& t, const QSqlDatabase& b) { simpanCosting(b, t.costingJob()); }},
    {"a costing charged to a job finished since it was picked",
     [](DuaPengguna& t, const QSqlDatabase& a) {
         const costing::Costing c = t.costingJob();
         return std::function<void()>([=] { simpanCosting(a, c); });
     },
     [](DuaPengguna&, const QSqlDatabase& b) { selesaikan(b, bacaSelesai(b)); }},
    {"an estimate saved from two windows that both found none",
     [](DuaPengguna&, const QSqlDatabase& a) {
         const auto dibaca = estimasi::baca(a, QStringLiteral("J-01"));
         return std::function<void()>([=] { simpanEstimasi(a, dibaca, false); });
     },
     [](DuaPengguna&, const QSqlDatabase& b) { simpanEstimasi(b, estimasi::baca(b, QStringLiteral("J-01")), false); }},
    {"an estimate updated by another window since it was loaded",
     [](DuaPengguna& t, const QSqlDatabase& a) {
         t.isiEstimasi();
         const auto dibaca = estimasi::baca(a, QStringLiteral("J-01"));
         return std::function<void()>([=] { simpanEstimasi(a, dibaca, true); });
     },
     [](DuaPengguna&, const QSqlDatabase& b) { simpanEstimasi(b, estimasi::baca(b, QStringLiteral("J-01")), true); }},
};

INSTANTIATE_TEST_SUITE_P(Stok, DuaPengguna, ::testing::ValuesIn(kKasus),
                         [](const ::testing::TestParamInfo<Kasus>& info) { return "Kasus" + std::to_string(info.index); });

}  // namespace
