// Typed texts of the stock documents: the entry boxes take no more than their column's length,
// and the services refuse longer text whatever a window let through, writing nothing.
#include <gtest/gtest.h>

#include <functional>

#include <QLineEdit>

#include "core/galat.h"
#include "core/panjang.h"
#include "core/sesi.h"
#include "core/simpan.h"
#include "masterdata/job.h"
#include "masterdata/mutasi.h"
#include "stock/assembling.h"
#include "stock/costing.h"
#include "stock/restock.h"
#include "stock/windows/Costing.h"
#include "stock/windows/Mutasi.h"
#include "stock/windows/PenyesuaianB.h"
#include "stock/windows/Produksi.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/stock/assembling_uji.h"
#include "ui/pesan.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

// The base fixture's SetUp runs first, then mulaiHariUji gets the session. Both tests pass sesi
// on, the services its user id and the windows the whole object, so it has to be prepared before a
// test body starts.
class PanjangTeksStok : public AssemblingUji {
protected:
    void SetUp() override
    {
        AssemblingUji::SetUp();
        mulaiHariUji(sesi);
    }

    // The table name is spliced into the statement because SQL takes no bound parameter in that
    // place. Pass only literal names, as the case table does.
    int jumlah(const char* tabel) const
    {
        return int(angka(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabel))));
    }

    // A fixture member, so it is destroyed after the windows a test body builds on it.
    Sesi sesi;
    ui::PerekamPesan perekam;  // the windows' own messages, answered without a person
};

// Plain ASCII, so teks(31) is exactly 31 characters however the length is measured.
QString teks(int n) { return QString(n, QLatin1Char('x')); }

}  // namespace

TEST_F(PanjangTeksStok, LayananMenolakTeksMelebihiKolomnya)
{
    // selesai() is reached only when tulis returns. When a service throws, the Simpanan is
    // destroyed during unwinding without that call, and the row count in the loop below then shows
    // whether anything stayed behind.
    const auto simpan = [&](const std::function<void(Simpanan&)>& tulis) {
        Simpanan s(d.db(), sesi.userId);
        tulis(s);
        s.selesai();
    };
    const struct {
        const char* nama;
        // The lambdas capture by reference and run in the loop below, while simpan and the fixture
        // are still alive. The text each one builds must be longer than its batas: if a limit is
        // raised to that length, the case reports "accepted".
        std::function<void()> tulis;
        int batas;
        const char* tabel;  // stays empty
    } kasus[] = {
        {"costing reference",
         [&] {
             auto c = CostingUji::contoh();
             c.noRef = teks(31);
             simpan([&](Simpanan& s) { costing::simpan(s, c); });
         },
         panjang::pendek, "hcosting"},
        {"costing description",
         [&] {
             auto c = CostingUji::contoh();
             c.keterangan = teks(101);
             simpan([&](Simpanan& s) { costing::simpan(s, c); });
         },
         panjang::lain, "hcosting"},
        {"assembling description",
         [&] {
             auto p = AssemblingUji::contoh();
             p.keterangan = teks(101);
             simpan([&](Simpanan& s) { assembling::simpan(s, p); });
         },
         panjang::lain, "hproduksi"},
        {"recurring template",
         [&] {
             auto p = AssemblingUji::contoh();
             p.keterangan = teks(101);
             // Takes the connection and the user id instead of a Simpanan, so it is called without
             // the simpan helper.
             assembling::simpanRecurring(d.db(), sesi.userId, p);
         },
         panjang::lain, "hrassembling"},
        {"assembling group", [&] { assembling::tambahGrup(d.db(), sesi.userId, teks(51)); }, panjang::nama, "gassembling"},
        {"transfer",
         [&] {
             // Only the number, the reference and the description are filled in. The loop expects
             // the length message, so that refusal has to win over any complaint about the fields
             // left at their defaults.
             mutasi::Mutasi m;
             m.nomor = QStringLiteral("GE0326010001");
             m.noRef = QStringLiteral("-");
             m.ket = teks(101);
             simpan([&](Simpanan& s) { mutasi::tulis(s, m); });
         },
         panjang::lain, "hmutasi"},
        {"re-stock",
         [&] {
             restock::ReStock r;
             r.keterangan = teks(101);
             simpan([&](Simpanan& s) { restock::posting(s, r); });
         },
         panjang::lain, "hstock"},
        {"job",
         [&] {
             // The other fields get short values, which leaves the name as the one text over its
             // limit.
             job::Job j;
             j.kode = QStringLiteral("J-02");
             j.nama = teks(101);
             j.grup = QStringLiteral("SIPIL");
             j.kdpelanggan = QStringLiteral("C01");
             simpan([&](Simpanan& s) { job::tambah(s, j); });
         },
         job::panjangNama, "job"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        // Counted before the call and not taken as 0, so rows the fixture may already have put in
        // the table do not disturb the check.
        const int sebelum = jumlah(k.tabel);
        // A try block and not EXPECT_THROW, because the message has to be compared too: it must
        // name this column's own limit. ADD_FAILURE does not leave the block by itself, so the row
        // count is still checked after a text was accepted.
        try {
            k.tulis();
            ADD_FAILURE() << "accepted";
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), panjang::pesanTerlaluPanjang(k.batas));
        }
        EXPECT_EQ(jumlah(k.tabel), sebelum);
    }
}

TEST_F(PanjangTeksStok, KotakDokumenMenerimaSepanjangKolomnya)
{
    // The windows are built but not shown, as maxLength can be read from a hidden box.
    Costing costing(d.db(), sesi);
    Produksi produksi(d.db(), sesi);
    Mutasi mutasi(d.db(), sesi);
    PenyesuaianB restok(d.db(), sesi);
    const struct {
        QWidget* jendela;
        const char* kotak;
        int batas;
    } kasus[] = {
        {&costing, "txtref", panjang::pendek},  {&costing, "txtket", panjang::lain},
        {&produksi, "txtref", panjang::pendek}, {&produksi, "txtket", panjang::lain},
        {&mutasi, "txtref", panjang::pendek},   {&mutasi, "txtket", panjang::lain},
        {&restok, "txtket", panjang::lain},
    };
    for (const auto& k : kasus) {
        // Several windows use the same box names, so the trace needs the window's name as well.
        SCOPED_TRACE(k.jendela->objectName().toStdString() + " " + k.kotak);
        auto* kotak = k.jendela->findChild<QLineEdit*>(QString::fromLatin1(k.kotak));
        // Ends the test here when a box was renamed or is not a QLineEdit, before the null pointer
        // is used.
        ASSERT_TRUE(kotak);
        // An exact match: a box that takes fewer characters than the limit fails just like one
        // that takes more.
        EXPECT_EQ(kotak->maxLength(), k.batas);
    }
}
