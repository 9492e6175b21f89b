// The instalment posting against a company file from the template chart: the instalment each
// listing stores, the plan editor, the filters of the ticks, the receipts, the journal and the
// accounts it moves, and the refusals that leave nothing behind. Every posting test ends with
// a full recompute that must change no account total.
#include <gtest/gtest.h>

#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "receivables/posting_lunas.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
using posting_lunas::Saring;
using posting_lunas::Saringan;
using posting_lunas::Varian;

namespace {

// rekap() spells this id out as '01' in its query, so the two must change together.
const QString kUser = QStringLiteral("01");

// Fixture of the instalment tests. Each test gets its own database and two customers on the same
// receivable account, 01.121, so postings for both meet in one credit line of the journal.
class PostingAngsuran : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock stands on the day posting() passes as its posting date, so no expected number
        // or date depends on when the tests run.
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        d.jalankan(QStringLiteral("INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi, nama_sales) VALUES "
                                  "('C01', 'Toko Sinar', '01.121', 'Piutang Dagang', 'Budi'),"
                                  "('C02', 'Toko Bulan', '01.121', 'Piutang Dagang', 'Ani')"));
    }
    // The clock is set through a free function and outlives the fixture, so the pinned time is
    // cleared here or it would carry over into the next test.
    void TearDown() override { jam::setel({}); }

    // Inserts an open receivable (status 'b') with no instalment paid yet. The credit is derived
    // as debet minus sisa: piutang("RN2", 1200, 12, 40) stores a credit of 1160. nilaiPot is the
    // instalment already stored before any listing, which lets a test see whether a listing
    // overwrote it.
    void piutang(const QString& nomor, double debet, int angs, double sisa, const QString& kode = "C01",
                 const QString& tanggal = "2026-03-01", const QString& sales = "Budi", double nilaiPot = 0)
    {
        sql::jalankan(d.db(),
                      QStringLiteral("INSERT INTO piutang (nomor, tanggal, jatuh_tempo, kode_pelanggan, "
                                     "nama_pelanggan, keterangan, no_ref, debet, kredit, sisa, angs, angs_ke, "
                                     "nilai_pot, status, sales) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 'b', ?)"),
                      {nomor, tanggal, tanggal, kode, QStringLiteral("Nama ") + kode, QStringLiteral("Jual ") + nomor,
                       QStringLiteral("ST-") + nomor, debet, debet - sisa, sisa, angs, nilaiPot, sales});
    }

    // Lists with the filter and prints the recap of every listed row.
    QVector<posting_lunas::Piutang> rekap(const Saringan& f = {})
    {
        // Listing is not read-only in this variant: it also writes the computed instalment to
        // nilai_pot, and posting later compares the recap with that stored value.
        posting_lunas::isiDaftar(d.db(), kUser, f, Varian::Angsuran);
        const QStringList ya = uji::kolom(d.db(), QStringLiteral("SELECT t2 FROM temp_report WHERE user_id = '01'"));
        return posting_lunas::tandai_posting(d.db(), kUser, ya, {});
    }

    posting_lunas::HasilPosting posting(const QVector<posting_lunas::Piutang>& r)
    {
        // The empty receipt number leaves the numbering to the posting; on a fresh database the
        // first receipt is RY0326010001.
        return posting_lunas::posting(d.db(), kUser,
                                      {r, uji::kKas, QStringLiteral("Kas"), QDate(2026, 3, 5), QString(),
                                       Varian::Angsuran});
    }

    QStringList baris(const QString& perintah) const { return uji::baris(d.db(), perintah); }

    uji::DatabaseUji d;
};

TEST_F(PostingAngsuran, SatuAngsuranDariDuaBelasLaluSisaTerakhirMelunasi)
{
    piutang("RN1", 1200, 12, 1200);
    piutang("RN2", 1200, 12, 40, "C02");
    const auto r = rekap();
    ASSERT_EQ(r.size(), 2);
    // The instalment is debit over term, capped by the balance: RN1 gives 1200 / 12 = 100, while
    // RN2 has only 40 left and so lists 40.
    EXPECT_EQ(baris("SELECT nomor, nilai_pot FROM piutang ORDER BY nomor"), (QStringList{"RN1|100", "RN2|40"}));
    // Totals are read before the posting because harapGeser checks the movement against them, not
    // an absolute balance.
    const auto kas = uji::total(d.db(), uji::kKas);
    const auto piu = uji::total(d.db(), uji::kPiutang);

    const auto h = posting(r);
    EXPECT_EQ(h.nomorBayar, (QStringList{"RY0326010001", "RY0326010002"}));
    // RN2 goes from a credit of 1160 to 1200 and turns 'l' because its balance reaches 0, although
    // only instalment 1 of 12 is counted. RN1 stays open at 1100.
    EXPECT_EQ(baris("SELECT nomor, kredit, sisa, angs_ke, status FROM piutang ORDER BY nomor"),
              (QStringList{"RN1|100|1100|1|b", "RN2|1200|0|1|l"}));
    EXPECT_EQ(baris("SELECT b.nomor, b.jumlah, b.cara_bayar, b.keterangan, d.jumlah, d.sebelumnya, d.sisa "
                    "FROM bpiutang b JOIN dbpiutang d ON d.nomor = b.nomor ORDER BY b.nomor"),
              (QStringList{"RY0326010001|100|Kas|Auto Posting|100|1200|1100",
                           "RY0326010002|40|Kas|Auto Posting|40|40|0"}));
    EXPECT_EQ(baris("SELECT kode, keterangan, jumlah FROM hjurnal"),
              QStringList{"pt|Posting Angsuran Piutang|140"});
    // One journal covers both receipts: cash is debited once with 100 + 40 = 140, and the shared
    // receivable account is credited once with the same sum.
    EXPECT_EQ(baris("SELECT perkiraan, debet, kredit FROM djurnal ORDER BY rowid"),
              (QStringList{"01.111|140|0", "01.121|0|140"}));
    uji::harapGeser(d.db(), uji::kKas, kas, {140, 0, 140});
    uji::harapGeser(d.db(), uji::kPiutang, piu, {0, 140, -140});
    uji::harapHitungUlangTetap(d.db());
}

// Each case posts instalment after instalment until the receivable is settled; the cents the
// rounding leaves go with the last planned one. A receivable without a plan lists 0, keeps its
// stored instalment and is never posted.
TEST_F(PostingAngsuran, PembulatanAngsuranSampaiLunas)
{
    struct Kasus {
        double debet;
        int angs;
        QStringList angsuran;
    };
    // Rounding can miss either way. 1000 / 3 gives 333.33, two of them leave 333.34, so the last
    // instalment must grow. 100 / 7 gives 14.29, six of them make 85.74, so the last must shrink
    // to 14.26. The third case divides evenly and takes twelve equal instalments.
    const QVector<Kasus> kasus{
        {1000, 3, {"333.33", "333.33", "333.34"}},
        {100, 7, {"14.29", "14.29", "14.29", "14.29", "14.29", "14.29", "14.26"}},
        {1200, 12, QStringList(12, "100.00")},
    };
    for (const Kasus& k : kasus) {
        // Only the receivables are reset between cases. Receipts and journals of earlier cases
        // stay, so the checks use the total of each posting and not table counts.
        d.jalankan(QStringLiteral("DELETE FROM piutang"));
        piutang("RN1", k.debet, k.angs, k.debet);
        piutang("RN0", 500, 0, 500, "C02", "2026-03-01", "Budi", 77);
        QStringList terbayar;
        // One round more than the plan: a receivable still open after its last instalment would
        // add an extra entry to terbayar and fail the comparison, and the loop still ends.
        for (int i = 0; i < k.angs + 1; ++i) {
            const auto r = rekap();
            // RN0 has no plan and is never settled, so it is listed in each round. Fewer than two
            // rows therefore means RN1 has been paid off.
            if (r.size() < 2)
                break;
            EXPECT_EQ(uji::baris(d.db(), "SELECT n4 FROM temp_report WHERE t2 = 'RN0'"), QStringList{"0"});
            const auto h = posting(r);
            terbayar << angka::standar(h.total);
        }
        EXPECT_EQ(terbayar, k.angsuran) << k.debet << " in " << k.angs;
        // nilai_pot keeps the last instalment posted, 333.34 in the first case. baca turns the
        // text back into a number, so "100.00" is compared as 100.
        EXPECT_EQ(baris("SELECT nomor, sisa, status, angs_ke, nilai_pot FROM piutang ORDER BY nomor"),
                  (QStringList{"RN0|500|b|0|77", QStringLiteral("RN1|0|l|%1|%2").arg(k.angs).arg(angka::baca(k.angsuran.last()))}));
    }
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(PostingAngsuran, TanpaRencanaTidakDiposting)
{
    piutang("RN0", 500, 0, 500, "C01", "2026-03-01", "Budi", 77);
    const auto r = rekap();
    ASSERT_EQ(r.size(), 1);
    // The row does reach the recap, with an instalment of 0 in place of the stored 77; it is the
    // posting that skips it, leaving neither receipt nor journal.
    EXPECT_EQ(r[0].angsuran(), 0.0);
    const auto h = posting(r);
    EXPECT_TRUE(h.nomorBayar.isEmpty());
    EXPECT_TRUE(h.nomorJurnal.isEmpty());
    EXPECT_EQ(baris("SELECT COUNT(*) FROM bpiutang"), QStringList{"0"});
    EXPECT_EQ(baris("SELECT sisa, angs_ke, nilai_pot FROM piutang"), QStringList{"500|0|77"});
}

TEST_F(PostingAngsuran, UbahJangkaMenyimpanRencanaDanAngsurannya)
{
    piutang("RN1", 1200, 12, 1200);
    // The new term gives 1200 / 6 = 200, returned and stored together with the plan.
    EXPECT_DOUBLE_EQ(posting_lunas::ubahJangka(d.db(), kUser, "RN1", 6, 2), 200.0);
    EXPECT_EQ(baris("SELECT angs, angs_ke, nilai_pot FROM piutang"), QStringList{"6|2|200"});
    d.jalankan(QStringLiteral("UPDATE piutang SET sisa = 150"));
    // With 150 left, the computed 200 is capped at the balance.
    EXPECT_DOUBLE_EQ(posting_lunas::ubahJangka(d.db(), kUser, "RN1", 6, 3), 150.0);

    // Refused are a term of 0, an instalment number of 0 and an unknown receivable. The row must
    // keep the plan saved just before, and the save lock must be free again.
    for (const auto& [angs, ke, nomor] : {std::tuple{0, 1, "RN1"}, {6, 0, "RN1"}, {6, 1, "RN9"}})
        EXPECT_THROW(posting_lunas::ubahJangka(d.db(), kUser, nomor, angs, ke), GalatData);
    EXPECT_EQ(baris("SELECT angs, angs_ke, nilai_pot FROM piutang"), QStringList{"6|3|150"});
    EXPECT_TRUE(kunciBebas(d.db()));
}

// The selections of the ticks; a combination not among them lists nothing.
TEST_F(PostingAngsuran, SaringanCentang)
{
    piutang("RN1", 100, 1, 100, "C01", "2026-03-01", "Budi");
    piutang("RN2", 200, 1, 200, "C01", "2026-03-03", "Ani");
    // The time part must not push a receivable out of a date range. RN1 lies before the range used
    // below and RN4 after it, while RN5 is settled and must appear in no selection.
    piutang("RN3", 300, 1, 300, "C02", "2026-03-03 09:00:00", "Budi");
    piutang("RN4", 400, 1, 400, "C02", "2026-03-06", "Budi");
    piutang("RN5", 500, 1, 0, "C02", "2026-03-03", "Budi");
    d.jalankan(QStringLiteral("UPDATE piutang SET status = 'l' WHERE nomor = 'RN5'"));
    const QDate dari(2026, 3, 2), sampai(2026, 3, 5);
    struct Kasus {
        Saringan f;
        QStringList nomor;
    };
    // The customer code matches regardless of case. In the combined case Budi's RN1 and RN4 fall
    // outside the dates and RN2 belongs to Ani, which leaves RN3.
    const QVector<Kasus> kasus{
        {{Saring::Semua, {}, {}, {}}, {"RN1", "RN2", "RN3", "RN4"}},
        {{Saring::Pelanggan, "c02", {}, {}}, {"RN3", "RN4"}},
        {{Saring::Salesman, "Budi", {}, {}}, {"RN1", "RN3", "RN4"}},
        {{Saring::Dari, {}, dari, sampai}, {"RN2", "RN3"}},
        {{Saring::SalesmanDari, "Budi", dari, sampai}, {"RN3"}},
        {{Saring::Tidak, {}, {}, {}}, {}},
    };
    for (const Kasus& k : kasus) {
        // Nothing clears the list between cases, so each listing must replace the rows of the one
        // before; the last case expects it empty.
        posting_lunas::isiDaftar(d.db(), kUser, k.f, Varian::Angsuran);
        EXPECT_EQ(uji::kolom(d.db(), "SELECT t2 FROM temp_report ORDER BY t2"), k.nomor) << int(k.f.jenis);
    }
}

// Listing stores the instalment of the listed receivables only, leaves another user's scratch
// rows alone and waits for no one: under another save's lock it writes nothing.
TEST_F(PostingAngsuran, DaftarMenulisAngsuranYangTerdaftarSaja)
{
    d.jalankan(QStringLiteral("INSERT INTO temp_report (user_id, t1) VALUES ('02', 'milik orang lain')"));
    piutang("RN1", 1200, 12, 1200, "C01");
    piutang("RN2", 1200, 12, 1200, "C02", "2026-03-01", "Budi", 5);
    posting_lunas::isiDaftar(d.db(), kUser, {Saring::Pelanggan, "C01", {}, {}}, Varian::Angsuran);
    EXPECT_EQ(baris("SELECT nomor, nilai_pot FROM piutang ORDER BY nomor"), (QStringList{"RN1|100", "RN2|5"}));
    EXPECT_EQ(baris("SELECT user_id, t1 FROM temp_report ORDER BY id"),
              (QStringList{"02|milik orang lain", "01|2026-03-01"}));

    // Puts the save lock in its taken state. An unfiltered listing would otherwise raise RN2 from
    // 5 to 100, so the unchanged 5 shows that nothing was written.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    EXPECT_THROW(posting_lunas::isiDaftar(d.db(), kUser, {}, Varian::Angsuran), KunciTerpakai);
    EXPECT_EQ(baris("SELECT nilai_pot FROM piutang WHERE nomor = 'RN2'"), QStringList{"5"});
}

// A receivable whose plan or balance changed after the recap refuses the whole run.
TEST_F(PostingAngsuran, RencanaBerubahSetelahRekapTidakAdaYangDitulis)
{
    for (const QString ubah : {"UPDATE piutang SET angs_ke = 1 WHERE nomor = 'RN2'",
                               "UPDATE piutang SET nilai_pot = 50 WHERE nomor = 'RN2'",
                               "UPDATE piutang SET sisa = 900 WHERE nomor = 'RN2'",
                               "UPDATE piutang SET status = 'l' WHERE nomor = 'RN2'"}) {
        d.jalankan(QStringLiteral("DELETE FROM piutang"));
        // RN1 is left unchanged and comes first, so finding it untouched shows that the run is all
        // or nothing and does not merely stop at RN2.
        piutang("RN1", 1200, 12, 1200);
        piutang("RN2", 1200, 12, 1200);
        const auto r = rekap();
        // Each statement changes a single value, so each of the four has to be detected without
        // help from the others.
        d.jalankan(ubah);
        EXPECT_THROW(posting(r), GalatData) << ubah.toStdString();
        EXPECT_EQ(baris("SELECT COUNT(*) FROM bpiutang"), QStringList{"0"});
        EXPECT_EQ(baris("SELECT COUNT(*) FROM hjurnal"), QStringList{"0"});
        EXPECT_EQ(baris("SELECT sisa, angs_ke FROM piutang WHERE nomor = 'RN1'"), QStringList{"1200|0"});
        EXPECT_TRUE(kunciBebas(d.db()));
    }
}

}  // namespace
