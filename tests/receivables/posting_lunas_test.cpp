// The batch settlement of receivables against a company file from the template chart: the
// user's list, the ticks and the recap set under every filter, the receipts, the journal and
// the accounts it moves, and the refusals that leave nothing behind. Every posting test ends
// with a full recompute that must change no account total.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/saldo.h"
#include "receivables/posting_lunas.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;
using posting_lunas::Saring;
using posting_lunas::Saringan;

namespace {

// The queries in rekap() write this id out as '01', so a change here must be made there too.
const QString kUser = QStringLiteral("01");
// Second receivable account, used by customer C03 alone, for the case where one posting credits
// two accounts.
const QString kPiutangLain = QStringLiteral("01.125");

// Fixture of the settlement tests: a database per test, a fixed clock and three customers, of whom
// C01 and C02 share account 01.121 and C03 uses 01.125.
class PostingLunas : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        d.jalankan(QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi, nama_sales) VALUES "
            "('C01', 'Toko Sinar', '01.121', 'Piutang Dagang', 'Budi'),"
            "('C02', 'Toko Bulan', '01.121', 'Piutang Dagang', 'Ani'),"
            "('C03', 'CV Lain', '01.125', 'Piutang Lain-lain', 'Ani')"));
    }
    // The pinned time is not part of the fixture object and would otherwise still apply to the
    // next test.
    void TearDown() override { jam::setel({}); }

    // Inserts an open receivable whose balance is debet minus kredit. The customer name is stored
    // as "Nama C01" and not as the "Toko Sinar" of the customer table, so a receipt shows which of
    // the two it was filled from.
    void piutang(const QString& nomor, const QString& kode, const QString& tanggal, double debet, double kredit = 0,
                 const QString& sales = QStringLiteral("Budi"))
    {
        sql::jalankan(d.db(),
                      QStringLiteral("INSERT INTO piutang (nomor, tanggal, jatuh_tempo, kode_pelanggan, "
                                     "nama_pelanggan, keterangan, no_ref, debet, kredit, sisa, status, sales) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'b', ?)"),
                      {nomor, tanggal, tanggal, kode, QStringLiteral("Nama ") + kode,
                       QStringLiteral("Jual ") + nomor, QStringLiteral("ST-") + nomor, debet, kredit, debet - kredit,
                       sales});
    }

    // The recap of the listed rows, `tidak` unticked.
    QVector<posting_lunas::Piutang> rekap(const Saringan& f, const QStringList& tidak = {})
    {
        posting_lunas::isiDaftar(d.db(), kUser, f);
        QStringList ya = uji::kolom(d.db(), QStringLiteral("SELECT t2 FROM temp_report WHERE user_id = '01'"));
        QStringList no;
        // Only numbers that are really in the list move from ticked to unticked. A test can thus
        // pass the same `tidak` under each filter, even where a filter does not list one of them.
        for (const QString& n : tidak)
            if (ya.removeAll(n))
                no << n;
        return posting_lunas::tandai_posting(d.db(), kUser, ya, no);
    }

    posting_lunas::HasilPosting posting(const QVector<posting_lunas::Piutang>& r)
    {
        // The variant is left at its default, full settlement. The number given is the one for the
        // first receipt; further receipts count on from it.
        return posting_lunas::posting(d.db(), kUser,
                                      {r, uji::kKas, QStringLiteral("Kas"), QDate(2026, 3, 5),
                                       QStringLiteral("RY0326010001")});
    }

    // kolom returns a single column, so queries for several values join them with ||. SQLite then
    // prints a real as 100.0, whereas a plain numeric column comes back as 100; expected texts
    // must follow the form of the query.
    QStringList baris(const QString& perintah) const { return uji::kolom(d.db(), perintah); }

    void harapHitungUlangSama() const { uji::harapHitungUlangTetap(d.db()); }

    uji::DatabaseUji d;
};

TEST_F(PostingLunas, TigaPiutangTigaKuitansiSatuJurnal)
{
    piutang("RN1", "C01", "2026-03-01", 100);
    piutang("RN2", "C01", "2026-03-02", 250);
    piutang("RN3", "C02", "2026-03-03", 650);
    piutang("RN4", "C02", "2026-03-04", 999);
    const auto r = rekap({}, {"RN4"});
    ASSERT_EQ(r.size(), 3);
    const auto kas = uji::total(d.db(), uji::kKas);
    const auto piu = uji::total(d.db(), uji::kPiutang);

    const auto h = posting(r);
    // Each receivable gets a receipt of its own, even RN1 and RN2, which belong to the same
    // customer.
    EXPECT_EQ(h.nomorBayar, (QStringList{"RY0326010001", "RY0326010002", "RY0326010003"}));
    // The name is the one stored on the receivable, "Nama C01", not the current name in the
    // customer table.
    EXPECT_EQ(baris("SELECT nomor||'|'||tanggal||'|'||kode_pelanggan||'|'||pelanggan||'|'||jumlah||'|'||cara_bayar"
                    "||'|'||keterangan FROM bpiutang ORDER BY nomor"),
              (QStringList{"RY0326010001|2026-03-05|C01|Nama C01|100.0|Kas|Auto Posting",
                           "RY0326010002|2026-03-05|C01|Nama C01|250.0|Kas|Auto Posting",
                           "RY0326010003|2026-03-05|C02|Nama C02|650.0|Kas|Auto Posting"}));
    EXPECT_EQ(baris("SELECT nomor||'|'||no_ref||'|'||jumlah||'|'||sebelumnya||'|'||sisa||'|'||tanggal_st||'|'||"
                    "tanggal_ry FROM dbpiutang ORDER BY nomor"),
              (QStringList{"RY0326010001|ST-RN1|100.0|100.0|0.0|2026-03-01|2026-03-05",
                           "RY0326010002|ST-RN2|250.0|250.0|0.0|2026-03-02|2026-03-05",
                           "RY0326010003|ST-RN3|650.0|650.0|0.0|2026-03-03|2026-03-05"}));
    // status2 keeps the tick: 'y' for the rows in the recap, 'n' for the unticked RN4, which
    // otherwise stays as it was.
    EXPECT_EQ(baris("SELECT nomor||'|'||status||'|'||kredit||'|'||sisa||'|'||status2 FROM piutang ORDER BY nomor"),
              (QStringList{"RN1|l|100.0|0.0|y", "RN2|l|250.0|0.0|y", "RN3|l|650.0|0.0|y", "RN4|b|0.0|999.0|n"}));
    // The three receipts share one journal of 100 + 250 + 650 = 1000.
    EXPECT_EQ(baris("SELECT nomor||'|'||kode||'|'||no_ref||'|'||keterangan||'|'||jumlah FROM hjurnal"),
              (QStringList{h.nomorJurnal + "|pt|Auto|Posting Pelunasan Piutang|1000.0"}));
    EXPECT_EQ(baris("SELECT perkiraan||'|'||deskripsi||'|'||debet||'|'||kredit FROM djurnal ORDER BY rowid"),
              (QStringList{"01.111|Kas|1000.0|0.0", "01.121|Piutang Dagang|0.0|1000.0"}));
    // The expected movement is debit, credit and balance. Cash rises by 1000, and the receivable
    // account falls by the same amount through its credit side.
    uji::harapGeser(d.db(), uji::kKas, kas, {1000, 0, 1000});
    uji::harapGeser(d.db(), uji::kPiutang, piu, {0, 1000, -1000});
    harapHitungUlangSama();
}

TEST_F(PostingLunas, PiutangSebagianDibayarDilunasiSisanya)
{
    // A debit of 1000 with 300 already paid leaves 700 to settle.
    piutang("RN1", "C01", "2026-03-01", 1000, 300);
    const auto r = rekap({});
    posting(r);
    // The amount before payment is the open balance of 700, not the original debit of 1000.
    EXPECT_EQ(baris("SELECT jumlah||'|'||sebelumnya||'|'||sisa FROM dbpiutang"), QStringList{"700.0|700.0|0.0"});
    EXPECT_EQ(baris("SELECT jumlah FROM bpiutang"), QStringList{"700"});
    // The credit adds the new payment to the earlier one, 300 + 700 = 1000, and so meets the debit
    // exactly.
    EXPECT_EQ(baris("SELECT kredit||'|'||sisa||'|'||status FROM piutang"), QStringList{"1000.0|0.0|l"});
    harapHitungUlangSama();
}

// Under every filter the unticked row is neither in the recap nor posted, and rows outside the
// filter stay untouched.
TEST_F(PostingLunas, YangTidakDicentangTidakMasukRekapDiSemuaSaringan)
{
    struct Kasus {
        Saringan f;
        QStringList rekap;
    };
    // The customer code is given in lower case on purpose. The range ends on 3 March and must
    // still include RN3, which was entered at 08:00 that day. Of Ani's two rows RN5 is unticked,
    // so RN4 remains.
    const QVector<Kasus> kasus{
        {{Saring::Semua, {}, {}, {}}, {"RN1", "RN3", "RN4"}},
        {{Saring::Pelanggan, "c01", {}, {}}, {"RN1"}},
        {{Saring::Salesman, "Ani", {}, {}}, {"RN4"}},
        {{Saring::Dari, {}, QDate(2026, 3, 1), QDate(2026, 3, 3)}, {"RN1", "RN3"}},
    };
    for (const Kasus& k : kasus) {
        // The rows are rebuilt for each filter because tandai_posting stores the ticks on the
        // receivables, and ticks from one case must not reach the next.
        d.jalankan(QStringLiteral("DELETE FROM piutang; DELETE FROM temp_report"));
        piutang("RN1", "C01", "2026-03-01", 100);
        piutang("RN2", "C01", "2026-03-02", 200);
        piutang("RN3", "C02", "2026-03-03 08:00:00", 300);
        piutang("RN4", "C02", "2026-03-04", 400, 0, "Ani");
        piutang("RN5", "C02", "2026-03-04", 500, 0, "Ani");
        QStringList nomor;
        // The order is part of the check: the recap is compared as returned, without sorting.
        for (const auto& p : rekap(k.f, {"RN2", "RN5"}))
            nomor << p.nomor;
        EXPECT_EQ(nomor, k.rekap) << posting_lunas::teksSaringan(k.f).toStdString();
    }
}

TEST_F(PostingLunas, DuaAkunPiutangDuaBarisKredit)
{
    piutang("RN1", "C01", "2026-03-01", 100);
    piutang("RN2", "C03", "2026-03-02", 250);
    piutang("RN3", "C02", "2026-03-03", 650);
    // Read before the posting, so that the 250 can be checked as a movement of this account alone.
    const auto lain = uji::total(d.db(), kPiutangLain);
    posting(rekap({}));
    // C01 and C02 together make 100 + 650 = 750 on 01.121, and C03 adds 250 on 01.125. The credit
    // lines sum to the single cash debit of 1000.
    EXPECT_EQ(baris("SELECT perkiraan||'|'||debet||'|'||kredit FROM djurnal ORDER BY rowid"),
              (QStringList{"01.111|1000.0|0.0", "01.121|0.0|750.0", "01.125|0.0|250.0"}));
    uji::harapGeser(d.db(), kPiutangLain, lain, {0, 250, -250});
    harapHitungUlangSama();
}

TEST_F(PostingLunas, PiutangBerubahSetelahRekapTidakAdaYangDitulis)
{
    piutang("RN1", "C01", "2026-03-01", 100);
    piutang("RN2", "C01", "2026-03-02", 250);
    const auto r = rekap({});
    // Paid elsewhere after the recap.
    d.jalankan(QStringLiteral("UPDATE piutang SET kredit = 50, sisa = 200 WHERE nomor = 'RN2'"));
    // A plain EXPECT_THROW would not check the text; the message has to name RN2, the receivable
    // that changed.
    try {
        posting(r);
        // Records the failure without leaving the test, so the checks below still show what was
        // written.
        ADD_FAILURE() << "posted a changed recap";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), posting_lunas::pesanRekapBerubah(QStringLiteral("RN2")));
    }
    EXPECT_EQ(baris("SELECT COUNT(*) FROM bpiutang"), QStringList{"0"});
    EXPECT_EQ(baris("SELECT COUNT(*) FROM hjurnal"), QStringList{"0"});
    // RN1 was unchanged and could have been settled, but it must stay open because the run is
    // refused as a whole.
    EXPECT_EQ(baris("SELECT status FROM piutang ORDER BY nomor"), (QStringList{"b", "b"}));
    EXPECT_TRUE(kunciBebas(d.db()));
}

// Two users print a recap of the same receivable; B posts first; A's posting of its recap is
// refused naming the receivable, nothing written.
TEST_F(PostingLunas, DuaPenggunaRekapSamaHanyaSatuYangMemposting)
{
    piutang("RN1", "C01", "2026-03-01", 100);
    piutang("RN2", "C01", "2026-03-02", 250);
    // Gives two connections, a and b, to the database of the fixture, so the postings come from
    // different sessions.
    uji::DuaPengguna dua(d);
    // Both recaps are taken before either posting. The second listing replaces the scratch rows of
    // the first, but rekapA is already held in memory and keeps its old values.
    const auto rekapA = rekap({});
    const auto rekapB = rekap({});
    posting_lunas::posting(dua.b, kUser, {rekapB, uji::kKas, QStringLiteral("Kas"), QDate(2026, 3, 5), {}});
    // The refusal must come on connection a, and its message must contain both the receivable's
    // number and the words for already settled.
    uji::harusDitolak(
        dua.a,
        [&] {
            posting_lunas::posting(dua.a, kUser,
                                   {rekapA, uji::kKas, QStringLiteral("Kas"), QDate(2026, 3, 5), {}});
        },
        QStringList{QStringLiteral("RN1"), QStringLiteral("sudah lunas")});
}

TEST_F(PostingLunas, RekapKosongTidakMenulisApaPun)
{
    piutang("RN1", "C01", "2026-03-01", 100);
    const auto r = rekap({}, {"RN1"});
    EXPECT_TRUE(r.isEmpty());
    // An empty recap is not an error: the posting returns a result without a journal number.
    const auto h = posting(r);
    EXPECT_TRUE(h.nomorJurnal.isEmpty());
    EXPECT_EQ(baris("SELECT COUNT(*) FROM hjurnal"), QStringList{"0"});
}

TEST_F(PostingLunas, DaftarHanyaMenyentuhBarisPenggunaSendiriDanSalesDisegarkan)
{
    d.jalankan(QStringLiteral("INSERT INTO temp_report (user_id, t1) VALUES ('02', 'milik orang lain')"));
    // "Lama" matches no salesman in the customer table, so any row the refresh misses stands out.
    piutang("RN1", "C01", "2026-03-02", 100, 0, "Lama");
    piutang("RN2", "C02", "2026-03-01", 200, 200, "Lama");  // settled: refreshed too
    d.jalankan(QStringLiteral("UPDATE piutang SET status = 'l' WHERE nomor = 'RN2'"));
    // Takes the salesman from the customer of each receivable: C01 gives Budi, C02 gives Ani.
    posting_lunas::isi_sales_piutang(d.db(), kUser);
    EXPECT_EQ(baris("SELECT sales FROM piutang ORDER BY nomor"), (QStringList{"Budi", "Ani"}));
    EXPECT_TRUE(kunciBebas(d.db()));

    EXPECT_EQ(posting_lunas::isiDaftar(d.db(), kUser, {}), 1);
    // The second call must replace the user's rows, not add to them. The count stays 1 because RN2
    // is settled, and the other user's row survives both calls.
    EXPECT_EQ(posting_lunas::isiDaftar(d.db(), kUser, {}), 1);
    EXPECT_EQ(baris("SELECT user_id||'|'||t1 FROM temp_report ORDER BY id"),
              (QStringList{"02|milik orang lain", "01|2026-03-02"}));
    QSqlQuery q = sql::jalankan(d.db(), posting_lunas::perintahDaftar(), {kUser});
    ASSERT_TRUE(q.next());
    QStringList kolom;
    // Starts at 1, so the first column of the query is not checked. The positions match the
    // columns the window tests read: 9 is the receivable's number, and 11 to 13 are instalment,
    // term and instalments paid.
    for (int i = 1; i < 15; ++i)
        kolom << q.value(i).toString();
    EXPECT_EQ(kolom, (QStringList{"2026-03-02", "ST-RN1", "Nama C01", "Jual RN1", "100", "0", "100", "2026-03-02",
                                  "RN1", "C01", "0", "0", "0", "Budi"}));
}

}  // namespace
