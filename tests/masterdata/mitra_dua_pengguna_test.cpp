// Two users on one customer or supplier: A opens it for editing, B changes or deletes it, then
// A's "Update" of what it loaded is refused, naming the partner, with nothing written. A deletion
// is judged by the partner's use under the lock: one a document used meanwhile stays.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "core/galat.h"
#include "core/simpan.h"
#include "masterdata/mitra.h"
#include "masterdata/pelanggan.h"
#include "masterdata/pemasok.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;

namespace {

mitra::Mitra isian(const QString& kode)
{
    mitra::Mitra m;
    m.kode = kode;
    m.nama = QStringLiteral("Mitra ") + kode;
    m.tglRegistrasi = QDate(2026, 3, 1);
    m.perkiraan = QStringLiteral("01.121");
    m.deskripsi = QStringLiteral("Piutang Dagang");
    return m;
}

void simpan(const QSqlDatabase& db, const std::function<void(Simpanan&)>& tulis)
{
    Simpanan s(db, QStringLiteral("01"));
    tulis(s);
    s.selesai();
}

class MitraDuaPengguna : public ::testing::Test {
protected:
    void SetUp() override
    {
        simpan(d.db(), [](Simpanan& s) {
            pelanggan::Pelanggan p;
            static_cast<mitra::Mitra&>(p) = isian(QStringLiteral("C01"));
            p.kodeSales = QStringLiteral("SL01");
            p.namaSales = QStringLiteral("Rudi");
            pelanggan::tambah(s, p);
            pemasok::tambah(s, isian(QStringLiteral("P01")));
        });
    }
    uji::DatabaseUji d;
};

// An update of the partner as it was loaded (`dimuat`), with `isi` applied to what is typed.
template <typename M>
void ubahMitra(Simpanan& s, const M& dimuat, const std::function<void(M&)>& isi)
{
    M m = dimuat;
    isi(m);
    if constexpr (std::is_same_v<M, pelanggan::Pelanggan>)
        pelanggan::ubah(s, m, dimuat);
    else
        pemasok::ubah(s, m, dimuat);
}

template <typename M>
M bacaMitra(const QSqlDatabase& db, const QString& kode)
{
    if constexpr (std::is_same_v<M, pelanggan::Pelanggan>)
        return *pelanggan::baca(db, kode);
    else
        return *pemasok::baca(db, kode);
}

// B's update: loaded and saved in one go.
template <typename M>
std::function<void(Simpanan&)> olehB(const QString& kode, std::function<void(M&)> isi)
{
    return [kode, isi](Simpanan& s) { ubahMitra<M>(s, bacaMitra<M>(s.db(), kode), isi); };
}

// A's own change: a new telephone number.
template <typename M>
void teleponBaru(M& m)
{
    m.telepon = QStringLiteral("021-1");
}

TEST_F(MitraDuaPengguna, UpdateOfAPartnerChangedOrDeletedMeanwhileIsRefused)
{
    using pelanggan::Pelanggan;
    using pemasok::Pemasok;
    struct Kasus {
        const char* nama;
        QString kode;
        std::function<void(Simpanan&)> olehB;
    };
    const QString c = QStringLiteral("C01");
    const QString p = QStringLiteral("P01");
    const Kasus kasus[] = {
        {"customer's address changed", c, olehB<Pelanggan>(c, [](Pelanggan& m) { m.alamat = QStringLiteral("Jl. Baru"); })},
        {"customer's salesman changed", c, olehB<Pelanggan>(c, [](Pelanggan& m) { m.namaSales = QStringLiteral("Siti"); })},
        {"customer deactivated", c, olehB<Pelanggan>(c, [](Pelanggan& m) { m.status2 = QStringLiteral("ta"); })},
        {"customer deleted", c, [c](Simpanan& s) { pelanggan::hapus(s, c); }},
        {"supplier's name changed", p, olehB<Pemasok>(p, [](Pemasok& m) { m.nama = QStringLiteral("PT Lain"); })},
        {"supplier deleted", p, [p](Simpanan& s) { pemasok::hapus(s, p); }},
    };
    uji::DuaPengguna dua(d);
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        d.jalankan(QStringLiteral("DELETE FROM pelanggan; DELETE FROM pemasok"));
        SetUp();
        const bool pelanggan = k.kode == c;
        const Pelanggan dimuatC = bacaMitra<Pelanggan>(dua.a, c);
        const Pemasok dimuatP = bacaMitra<Pemasok>(dua.a, p);
        simpan(dua.b, k.olehB);
        uji::harusDitolak(
            dua.a,
            [&] {
                simpan(dua.a, [&](Simpanan& s) {
                    if (pelanggan)
                        ubahMitra<Pelanggan>(s, dimuatC, teleponBaru<Pelanggan>);
                    else
                        ubahMitra<Pemasok>(s, dimuatP, teleponBaru<Pemasok>);
                });
            },
            k.kode);
    }
}

// What was not changed by anyone saves, and a second update from the same load is refused: the
// first one changed the partner since it was loaded.
TEST_F(MitraDuaPengguna, AnUnchangedPartnerSavesOnce)
{
    const pelanggan::Pelanggan dimuat = *pelanggan::baca(d.db(), QStringLiteral("C01"));
    simpan(d.db(), [&](Simpanan& s) { ubahMitra<pelanggan::Pelanggan>(s, dimuat, teleponBaru<pelanggan::Pelanggan>); });
    EXPECT_EQ(pelanggan::baca(d.db(), QStringLiteral("C01"))->telepon, QStringLiteral("021-1"));
    pelanggan::Pelanggan lagi = dimuat;
    lagi.fax = QStringLiteral("021-2");
    uji::harusDitolak(d.db(), [&] { simpan(d.db(), [&](Simpanan& s) { pelanggan::ubah(s, lagi, dimuat); }); },
                      QStringLiteral("C01"));
}

// A deletion looks at the partner's use under the lock: a document that used the customer after
// the list was read keeps it.
TEST_F(MitraDuaPengguna, ACustomerUsedMeanwhileIsNotDeleted)
{
    uji::DuaPengguna dua(d);
    ASSERT_FALSE(pelanggan::baca(dua.a, QStringLiteral("C01"))->dipakai());
    simpan(dua.b, [](Simpanan& s) { mitra::tandaiDipakai(s, mitra::Jenis::Pelanggan, QStringLiteral("C01")); });
    uji::harusDitolak(dua.a, [&] { simpan(dua.a, [](Simpanan& s) { pelanggan::hapus(s, QStringLiteral("C01")); }); },
                      mitra::pesanTidakBolehDihapus());
}

}  // namespace
