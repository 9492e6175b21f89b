// Saves of the job and stock documents that rely on what a window read: user A reads, user B
// saves first, A's save is refused under the lock with the job or item named and nothing written.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "core/simpan.h"
#include "masterdata/job.h"
#include "stock/assembling.h"
#include "stock/costing.h"
#include "stock/estimasi.h"
#include "stock/penyelesaian.h"
#include "tests/masterdata/gerak_uji.h"
#include "tests/stock/assembling_uji.h"
#include "tests/stock/costing_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;

namespace {

// What the finish window holds once it showed job J-01: finishing 2 of item A.
penyelesaian::Selesai bacaSelesai(const QSqlDatabase& db)
{
    const auto j = job::baca(db, QStringLiteral("J-01"));
    EXPECT_TRUE(j.has_value());
    return {QStringLiteral("J-01"), QStringLiteral("A"), 2, QStringLiteral("10:00:00"), j ? j->realbahan : 0,
            jam::hariIni()};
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

void simpanEstimasi(const QSqlDatabase& db, const QVector<estimasi::Baris>& dibaca)
{
    Simpanan s(db, QStringLiteral("01"));
    estimasi::simpan(s, QStringLiteral("J-01"), dibaca, kBahan);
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
         return std::function<void()>([=] { simpanEstimasi(a, dibaca); });
     },
     [](DuaPengguna&, const QSqlDatabase& b) { simpanEstimasi(b, estimasi::baca(b, QStringLiteral("J-01"))); }},
    {"an estimate updated by another window since it was loaded",
     [](DuaPengguna& t, const QSqlDatabase& a) {
         t.isiEstimasi();
         const auto dibaca = estimasi::baca(a, QStringLiteral("J-01"));
         return std::function<void()>([=] { simpanEstimasi(a, dibaca); });
     },
     [](DuaPengguna&, const QSqlDatabase& b) { simpanEstimasi(b, estimasi::baca(b, QStringLiteral("J-01"))); }},
};

INSTANTIATE_TEST_SUITE_P(Stok, DuaPengguna, ::testing::ValuesIn(kKasus),
                         [](const ::testing::TestParamInfo<Kasus>& info) { return "Kasus" + std::to_string(info.index); });

// ---- a material's average cost moved by a purchase saved meanwhile ----

struct KasusHpp {
    const char* nama;
    bool assembling;   // the assembling, else the costing
    double hargaBeli;  // B's purchase of 5 of item B (A's lines read B at 500, 5 on hand)
    bool ditolak;
};

void PrintTo(const KasusHpp& k, std::ostream* os) { *os << k.nama; }

class HppBerubah : public uji::AssemblingUji, public ::testing::WithParamInterface<KasusHpp> {
protected:
    // The lines as the window priced them on `db`: each with its item's average cost as read.
    QVector<costing::Baris> dibaca(const QSqlDatabase& db, QVector<costing::Baris> baris) const
    {
        for (costing::Baris& b : baris)
            b.hppDibaca = barang::bacaWajib(db, b.kode).hpp;
        return baris;
    }
};

TEST_P(HppBerubah, SimpanMembandingkanHppSaatBarisDiisi)
{
    const KasusHpp& k = GetParam();
    uji::DuaPengguna dua(d);
    std::function<void()> simpanA;
    if (k.assembling) {
        assembling::Produksi p = uji::AssemblingUji::contoh();
        p.baris = dibaca(dua.a, p.baris);
        simpanA = [&, p] {
            Simpanan s(dua.a, QStringLiteral("01"));
            assembling::simpan(s, p);
            s.selesai();
        };
    } else {
        costing::Costing c = uji::CostingUji::contoh();
        c.baris = dibaca(dua.a, c.baris);
        simpanA = [&, c] { simpanCosting(dua.a, c); };
    }
    uji::beliBarang(dua.b, QStringLiteral("B"), 5, k.hargaBeli, QDate(2026, 3, 5));
    if (k.ditolak) {
        uji::harusDitolak(dua.a, simpanA, costing::pesanHppBerubah(QStringLiteral("B")));
        return;
    }
    simpanA();
    // The cost posted is the one on the line to the cent, which is still the item's.
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT printf('%.2f', harga) FROM keluar_masuk2 WHERE inv_code = 'B' "
                                                "AND keluar > 0")),
              QStringList{QStringLiteral("500.00")});
}

INSTANTIATE_TEST_SUITE_P(Stok, HppBerubah,
                         ::testing::Values(KasusHpp{"costing, B dearer", false, 700, true},
                                           KasusHpp{"costing, B cheaper", false, 300, true},
                                           KasusHpp{"costing, B at the same cost", false, 500, false},
                                           KasusHpp{"assembling, B dearer", true, 700, true},
                                           KasusHpp{"assembling, B less than half a cent dearer", true, 500.008, false}),
                         [](const ::testing::TestParamInfo<KasusHpp>& info) { return "Kasus" + std::to_string(info.index); });

}  // namespace
