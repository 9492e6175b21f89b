// Customer vouchers: the top-up, the collective grant and the reset, each one save with its
// journal, balances and movement rows; the refusals that write nothing; the card and the lists.
#include <gtest/gtest.h>

#include "cashbank/voucher.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "tests/cashbank/voucher_uji.h"
#include "tests/ledger/akun_uji.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;

namespace {

const QString user = QStringLiteral("01");
// One fixed day for the clock, the saves and the expected texts, so that dates and journal numbers
// can be written out in full.
const QDate hari(2026, 3, 5);

// Calls the voucher functions directly, without windows. Three customers are active and C04, with
// status 'ta', is not; the tests change balances by SQL where they need a value that differs from
// the one a caller has seen.
class Voucher : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(hari, QTime(9, 0)));
        uji::tambahPelangganVoucher(d.db(), QStringLiteral("C01"), QStringLiteral("Toko Sinar"), 200000);
        uji::tambahPelangganVoucher(d.db(), QStringLiteral("C02"), QStringLiteral("Warung Yati"), 0);
        uji::tambahPelangganVoucher(d.db(), QStringLiteral("C03"), QStringLiteral("Toko Lama"), 10000,
                                    QStringLiteral("Budi"));
        uji::tambahPelangganVoucher(d.db(), QStringLiteral("C04"), QStringLiteral("Toko Tutup"), 500,
                                    QStringLiteral("Budi"), QStringLiteral("ta"));
    }
    void TearDown() override { jam::setel({}); }

    QString nilai(const QString& perintah, const QVariantList& v = {}) const { return uji::nilai(d.db(), perintah, v); }
    int gl() const { return nilai(QStringLiteral("SELECT GL FROM hitung WHERE user_id = ?"), {user}).toInt(); }
    // Header and lines of a journal, one text each.
    QStringList jurnal(const QString& nomor) const
    {
        // The header comes first, followed by the lines in the order they were stored, so index 1
        // is the first line and a complete two-line journal gives three texts. Amounts are
        // formatted to two decimals to make the comparison exact.
        return uji::baris(d.db(), QStringLiteral("SELECT tanggal, no_ref, keterangan, printf('%.2f', jumlah), kode FROM hjurnal WHERE nomor = ?"),
                          {nomor}) +
               uji::baris(d.db(), QStringLiteral("SELECT perkiraan, printf('%.2f', debet), printf('%.2f', kredit), valid FROM djurnal WHERE nomor = ? "
                                                 "ORDER BY rowid"),
                          {nomor});
    }

    // Each helper is one complete save. If the voucher function throws, selesai() is not reached
    // and the save is dropped as s goes out of scope; the refusal tests rely on this. The name
    // "Nama Layar" differs from the stored one, which shows whose name ends up in the movement
    // row.
    voucher::HasilTambah tambah(const QString& kode, double jumlah) const
    {
        Simpanan s(d.db(), user);
        const auto h = voucher::tambah(s, {kode, QStringLiteral("Nama Layar"), jumlah, hari});
        s.selesai();
        return h;
    }
    // The number passed in is the one a window would have shown. Tests read the number from the
    // result instead of assuming that this one was used.
    voucher::HasilPosting posting(const QList<voucher::Penerima>& p, double nominal) const
    {
        Simpanan s(d.db(), user);
        const auto h = voucher::posting(s, p, nominal, hari, QStringLiteral("GL0326010001"));
        s.selesai();
        return h;
    }
    // Takes no amount: what is removed is each customer's own stored balance.
    voucher::HasilPosting reset(const QList<voucher::Penerima>& p) const
    {
        Simpanan s(d.db(), user);
        const auto h = voucher::reset(s, p, hari, QStringLiteral("GL0326010001"));
        s.selesai();
        return h;
    }

    uji::DatabaseUji d;
};

// Follows a negative top-up through journal, account totals and movement row, then checks a large
// amount and a balance changed behind the caller's back.
TEST_F(Voucher, TambahMulaiDariSaldoTersimpanDanMembukukan)
{
    const uji::Total bvc = uji::total(d.db(), uji::kBvc), vch = uji::total(d.db(), uji::kVch),
                     rl = uji::total(d.db(), uji::kLaba);
    const int glAwal = gl();
    // The blanks around the code are deliberate: the customer must still be found, and the stored
    // row and journal text carry the trimmed "C01".
    const auto h = tambah(QStringLiteral(" C01 "), -50000);
    EXPECT_DOUBLE_EQ(h.saldo, 150000);
    EXPECT_DOUBLE_EQ(uji::saldoVoucher(d.db(), QStringLiteral("C01")), 150000);
    EXPECT_EQ(gl(), glAwal + 1);
    EXPECT_EQ(uji::semuaVoucher(d.db()),
              QStringList{h.nomor + QStringLiteral("|2026-03-05|C01|Nama Layar|Topup Voucher|-50000.00|150000.00")});
    // A negative top-up keeps its accounts on the usual sides with negative amounts; debit and
    // credit are not swapped.
    EXPECT_EQ(jurnal(h.nomor), (QStringList{QStringLiteral("2026-03-05|VC|Tambah Voucher: C01|-50000.00|um"),
                                            uji::kBvc + QStringLiteral("|-50000.00|0.00|Belum"),
                                            uji::kVch + QStringLiteral("|0.00|-50000.00|Belum")}));
    // Both accounts fall by 50,000, the first through its debit side and the second through its
    // credit side.
    uji::harapGeser(d.db(), uji::kBvc, bvc, {-50000, 0, -50000});
    uji::harapGeser(d.db(), uji::kVch, vch, {0, -50000, -50000});
    const uji::Total rlBaru = uji::total(d.db(), uji::kLaba);
    // Taking back 50,000 of vouchers raises the profit by the same amount.
    EXPECT_DOUBLE_EQ(rlBaru.saldo1, rl.saldo1 + 50000);
    EXPECT_DOUBLE_EQ(rlBaru.kredit1, rlBaru.saldo1);

    // Exact sums, and a balance changed elsewhere meanwhile: all from what is stored.
    const auto besar = tambah(QStringLiteral("C02"), 123456789);
    EXPECT_DOUBLE_EQ(uji::saldoVoucher(d.db(), QStringLiteral("C02")), 123456789);
    EXPECT_EQ(jurnal(besar.nomor).value(1), uji::kBvc + QStringLiteral("|123456789.00|0.00|Belum"));
    // The fixture stored 10,000. With 7,000 now in place, the top-up of 2,500 must give 9,500;
    // 12,500 would mean that an older balance was used.
    d.jalankan(QStringLiteral("UPDATE pelanggan SET voucher = 7000 WHERE kode = 'C03'"));
    const auto lagi = tambah(QStringLiteral("C03"), 2500);
    EXPECT_DOUBLE_EQ(lagi.saldo, 9500);
    EXPECT_EQ(uji::semuaVoucher(d.db()).value(2),
              lagi.nomor + QStringLiteral("|2026-03-05|C03|Nama Layar|Topup Voucher|2500.00|9500.00"));
    EXPECT_EQ(jurnal(lagi.nomor).size(), 3);
    // Three top-ups, three journal numbers.
    EXPECT_EQ(gl(), glAwal + 3);
    uji::harapHitungUlangTetap(d.db());
}

// A top-up of nothing, or a correction larger than the balance, is refused against the balance
// stored at the save, naming it; a correction down to exactly 0 stays allowed.
TEST_F(Voucher, TambahMenolakNolDanSaldoDibawahNol)
{
    // Collects what a top-up can change: account totals, movement rows, the number of journals,
    // the journal counter and customer balances. Equal lists before and after mean that nothing
    // was kept.
    const auto tertulis = [&] {
        return uji::semuaTotalTeks(d.db()) + uji::semuaVoucher(d.db()) +
               QStringList{nilai(QStringLiteral("SELECT COUNT(*) FROM hjurnal")), QString::number(gl()),
                           nilai(QStringLiteral("SELECT group_concat(voucher) FROM pelanggan"))};
    };
    // Stored since the window read 200,000: the save goes by this one.
    d.jalankan(QStringLiteral("UPDATE pelanggan SET voucher = 150000 WHERE kode = 'C01'"));
    const QStringList awal = tertulis();
    // 0.004 counts as nothing because it is 0.00 at two decimals. -200000 would fit the balance
    // the window once read but not the 150,000 stored now, and -150000.01 misses it by a single
    // cent.
    const struct {
        const char* kode;
        double jumlah;
        QString pesan;
    } kasus[] = {
        {"C02", 0, voucher::pesanTambahNol()},
        {"C01", 0.004, voucher::pesanTambahNol()},
        {"C01", -200000, voucher::pesanSaldoMinus(QStringLiteral("C01"), 150000)},
        {"C01", -150000.01, voucher::pesanSaldoMinus(QStringLiteral("C01"), 150000)},
        {"C02", -1, voucher::pesanSaldoMinus(QStringLiteral("C02"), 0)},
    };
    for (const auto& k : kasus) {
        try {
            tambah(QString::fromLatin1(k.kode), k.jumlah);
            // Reached when no exception came. It records the failure and lets the remaining cases
            // run.
            ADD_FAILURE() << k.kode << " " << k.jumlah << ": not refused";
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), k.pesan) << k.kode << " " << k.jumlah;
        }
        EXPECT_EQ(tertulis(), awal) << k.kode << " " << k.jumlah;
        // A refused save must also release the write lock, or other users would be kept waiting.
        EXPECT_TRUE(kunciBebas(d.db()));
    }
    EXPECT_TRUE(voucher::pesanSaldoMinus(QStringLiteral("C01"), 150000).contains(QStringLiteral("150,000.00")));

    // The boundary itself: 150,000 - 150,000 = 0 is accepted, one cent more was refused above.
    const auto habis = tambah(QStringLiteral("C01"), -150000);
    EXPECT_DOUBLE_EQ(habis.saldo, 0);
    EXPECT_DOUBLE_EQ(uji::saldoVoucher(d.db(), QStringLiteral("C01")), 0);
    uji::harapHitungUlangTetap(d.db());
}

// Each case breaks one more condition and must end with the same general message, no change and a
// free lock. The cases run in order and the link changes are not undone between them.
TEST_F(Voucher, GagalTidakMenyimpanApaPun)
{
    const auto tertulis = [&] {
        return uji::semuaTotalTeks(d.db()) + uji::semuaVoucher(d.db()) +
               QStringList{nilai(QStringLiteral("SELECT COUNT(*) FROM hjurnal")), QString::number(gl()),
                           nilai(QStringLiteral("SELECT group_concat(voucher) FROM pelanggan"))};
    };
    // Stays valid for all cases, because the edits to penghubung1 made between them are not part
    // of what is collected.
    const QStringList awal = tertulis();
    // Expects GalatData from f; checking the stored state after the catch covers the outcome
    // whether f threw or not.
    const auto tolak = [&](const char* kasus, const std::function<void()>& f) {
        try {
            f();
            ADD_FAILURE() << kasus << ": not refused";
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), voucher::pesanGagal()) << kasus;
        }
        EXPECT_EQ(tertulis(), awal) << kasus;
        EXPECT_TRUE(kunciBebas(d.db())) << kasus;
    };
    tolak("unknown customer", [&] { tambah(QStringLiteral("X99"), 1000); });
    d.jalankan(QStringLiteral("UPDATE penghubung1 SET nomor = '09.999' WHERE kode = 'vch'"));
    // The link is present here but leads to an account that does not exist, which must be refused
    // just like a missing link.
    tolak("account not in the chart", [&] { tambah(QStringLiteral("C01"), 1000); });
    d.jalankan(QStringLiteral("DELETE FROM penghubung1 WHERE kode = 'bvc'"));
    tolak("no bvc link: top-up", [&] { tambah(QStringLiteral("C01"), 1000); });
    tolak("no bvc link: grant", [&] { posting({{QStringLiteral("C01"), {}}}, 1000); });
    tolak("no bvc link: reset", [&] { reset({{QStringLiteral("C01"), {}}}); });
}

// A grant and then a reset on the same customers, so the reset starts from balances the grant
// left. Both write one journal for the whole list and one movement row per customer found.
TEST_F(Voucher, PostingMenambahNominalDanResetMengosongkan)
{
    d.jalankan(QStringLiteral("UPDATE pelanggan SET voucher = 25000 WHERE kode = 'C01'"));
    const uji::Total rl = uji::total(d.db(), uji::kLaba);
    // The receivers carry code and name but no listed balance, and the grant goes by the stored
    // one. X99 does not exist: a grant passes over it, while a single top-up for an unknown
    // customer is refused.
    const QList<voucher::Penerima> tiga{{QStringLiteral("C02"), QStringLiteral("Warung Yati")},
                                        {QStringLiteral("C03"), QStringLiteral("Toko Lama")},
                                        {QStringLiteral("C01"), QStringLiteral("Toko Sinar")},
                                        {QStringLiteral("X99"), QStringLiteral("Hilang")}};
    // A balance raised since the list was built: the grant adds to the stored one.
    const int glAwal = gl();
    const auto p = posting(tiga, 50000);
    // Four receivers were given and three found, so the amount is 3 x 50,000 = 150,000.
    EXPECT_EQ(p.pelanggan, 3);
    EXPECT_DOUBLE_EQ(p.jumlah, 150000);
    EXPECT_EQ(gl(), glAwal + 1);
    EXPECT_TRUE(p.nomor.startsWith(QStringLiteral("GL032601")));
    EXPECT_EQ(jurnal(p.nomor), (QStringList{QStringLiteral("2026-03-05|VC|Posting Voucher|150000.00|um"),
                                            uji::kBvc + QStringLiteral("|150000.00|0.00|Belum"),
                                            uji::kVch + QStringLiteral("|0.00|150000.00|Belum")}));
    // Rows follow the order of the list, not of the codes. The remainders are 0, 10,000 and 25,000
    // plus 50,000 each.
    EXPECT_EQ(uji::semuaVoucher(d.db()),
              (QStringList{p.nomor + QStringLiteral("|2026-03-05|C02|Warung Yati|Posting Voucher|50000.00|50000.00"),
                           p.nomor + QStringLiteral("|2026-03-05|C03|Toko Lama|Posting Voucher|50000.00|60000.00"),
                           p.nomor + QStringLiteral("|2026-03-05|C01|Toko Sinar|Posting Voucher|50000.00|75000.00")}));
    EXPECT_DOUBLE_EQ(uji::total(d.db(), uji::kLaba).saldo1, rl.saldo1 - 150000);

    // Reset of two: 50,000 and a balance of 0; the third keeps its balance.
    d.jalankan(QStringLiteral("UPDATE pelanggan SET voucher = 0 WHERE kode = 'C03'"));
    const auto r = reset({{QStringLiteral("C02"), QStringLiteral("Warung Yati")},
                          {QStringLiteral("C03"), QStringLiteral("Toko Lama")}});
    EXPECT_DOUBLE_EQ(r.jumlah, 50000);
    // The reset mirrors the grant: the accounts change sides and the amount stays positive.
    EXPECT_EQ(jurnal(r.nomor), (QStringList{QStringLiteral("2026-03-05|VC|Reset Saldo Voucher|50000.00|um"),
                                            uji::kVch + QStringLiteral("|50000.00|0.00|Belum"),
                                            uji::kBvc + QStringLiteral("|0.00|50000.00|Belum")}));
    // The first three rows belong to the grant. C03 had nothing left to take away and still gets a
    // row, with a movement of 0.00.
    EXPECT_EQ(uji::semuaVoucher(d.db()).mid(3),
              (QStringList{r.nomor + QStringLiteral("|2026-03-05|C02|Warung Yati|Reset Voucher|-50000.00|0.00"),
                           r.nomor + QStringLiteral("|2026-03-05|C03|Toko Lama|Reset Voucher|0.00|0.00")}));
    EXPECT_DOUBLE_EQ(uji::saldoVoucher(d.db(), QStringLiteral("C02")), 0);
    EXPECT_DOUBLE_EQ(uji::saldoVoucher(d.db(), QStringLiteral("C01")), 75000);
    // The grant lowered the profit by 150,000 and the reset gave 50,000 back.
    EXPECT_DOUBLE_EQ(uji::total(d.db(), uji::kLaba).saldo1, rl.saldo1 - 100000);
    uji::harapHitungUlangTetap(d.db());
}

// Two users list the same customers; B grants or resets first; A's save from its own list is
// refused naming the first customer whose balance is no longer the listed one, nothing written.
TEST_F(Voucher, DuaPenggunaDaftarSamaHanyaSatuYangMenyimpan)
{
    // Builds the list and copies it into memory, as a window would, including the balance shown in
    // column 4. The copy matters: both sides work as user 01, so the second call may replace the
    // stored list rows while A still holds the first list.
    const auto dibaca = [](const QSqlDatabase& db) {
        voucher::isiDaftar(db, user, std::nullopt, 1000);
        QList<voucher::Penerima> daftar;
        QSqlQuery q = sql::jalankan(db, voucher::perintahDaftar(), {user});
        while (q.next())
            daftar.append({q.value(1).toString(), q.value(2).toString(), q.value(4).toDouble()});
        return daftar;
    };
    // One complete save of either kind. Here the receivers carry their listed balances, which is
    // what lets the save notice a change made in between.
    const auto simpan = [](const QSqlDatabase& db, bool hibah, const QList<voucher::Penerima>& daftar) {
        Simpanan s(db, user);
        if (hibah)
            voucher::posting(s, daftar, 1000, hari, {});
        else
            voucher::reset(s, daftar, hari, {});
        s.selesai();
    };
    // The pairs differ in what B does first and what A then tries; in all three B's save alters
    // the balance of C01 that A has listed.
    const struct {
        const char* nama;
        bool hibahB, hibahA;
    } kasus[] = {{"grant twice", true, true}, {"reset after a grant", true, false}, {"grant after a reset", false, true}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        uji::DuaPengguna dua(d);
        // A's list must be read before B saves, while B reads its own just before saving. With the
        // balance at 200,000, for instance, a grant by B leaves 201,000 and A's list is out of
        // date.
        const auto daftarA = dibaca(dua.a);
        simpan(dua.b, k.hibahB, dibaca(dua.b));
        // C01 is first in the list and its balance has moved, so the message must name it and not
        // a later customer.
        uji::harusDitolak(dua.a, [&] { simpan(dua.a, k.hibahA, daftarA); },
                          QStringLiteral("Saldo voucher pelanggan C01"));
    }
}

// Checks the list, the recap rows and the card queries without any save; the movement rows are
// inserted by hand with remainders that fit together.
TEST_F(Voucher, DaftarRekapDanKartu)
{
    d.jalankan(QStringLiteral("INSERT INTO temp_report (user_id, t1) VALUES ('02', 'milik user lain')"));
    EXPECT_EQ(voucher::salesmanAktif(d.db()), (QStringList{QStringLiteral("Andi"), QStringLiteral("Budi")}));
    // No salesman given means all of them; of the four customers the inactive C04 is left out.
    EXPECT_EQ(voucher::isiDaftar(d.db(), user, std::nullopt, 50000), 3);
    // The three amounts are stored balance, nominal and their sum, such as 10,000 + 50,000 =
    // 60,000 for C03.
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT t1, t2, t3, printf('%.2f|%.2f|%.2f', n1, n2, n3) "
                                                "FROM temp_report WHERE user_id = ? ORDER BY id"),
                         {user}),
              (QStringList{QStringLiteral("C01|Toko Sinar|Andi|200000.00|50000.00|250000.00"),
                           QStringLiteral("C02|Warung Yati|Andi|0.00|50000.00|50000.00"),
                           QStringLiteral("C03|Toko Lama|Budi|10000.00|50000.00|60000.00")}));
    EXPECT_EQ(uji::baris(d.db(), voucher::perintahDaftar(), {user}).size(), 3);
    EXPECT_EQ(voucher::isiDaftar(d.db(), user, QStringLiteral("Budi"), 1), 1);  // the inactive one stays off
    EXPECT_EQ(voucher::isiDaftar(d.db(), user, QStringLiteral("Tidak Ada"), 1), 0);
    voucher::isiRekap(d.db(), user, {{QStringLiteral("C03"), QStringLiteral("Toko Lama"), QStringLiteral("Budi"), 1, 2, 3}});
    // The recap replaced the list rows of user 01 with its single row, and the row of user 02 is
    // still there, its unset amount reading as 0.
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT user_id, t1, n3 FROM temp_report ORDER BY id")),
              (QStringList{QStringLiteral("02|milik user lain|0"), QStringLiteral("01|C03|3")}));

    // Stored out of date order on purpose. C carries a time on the last day of the period, D falls
    // after it and E belongs to another customer.
    d.jalankan(QStringLiteral(
        "INSERT INTO voucher (nomor, tanggal, kode_pelanggan, ket, Mutasi, sisa) VALUES "
        "('B', '2026-03-04', 'C01', 'Topup Voucher', 20000, 170000), "
        "('A', '2026-03-03', 'C01', 'Topup Voucher', 50000, 150000), "
        "('C', '2026-03-04 10:00:00', 'C01', 'Reset Voucher', -170000, 0), "
        "('D', '2026-03-06', 'C01', 'Topup Voucher', 1, 1), ('E', '2026-03-04', 'C02', 'Topup Voucher', 9, 9)"));
    const auto nomor = [](const QVector<voucher::Gerak>& g) {
        QStringList n;
        for (const auto& x : g)
            n << x.nomor;
        return n;
    };
    const auto layar = voucher::kartu(d.db(), QStringLiteral("C01"), QDate(2026, 3, 3), QDate(2026, 3, 4));
    // Both end dates count, and a time of 10:00 on the last day does not push C out of the period.
    EXPECT_EQ(nomor(layar), (QStringList{"A", "B", "C"}));
    // Worked back from the first row, 150,000 - 50,000. This depends on date order: with B first
    // it would be 170,000 - 20,000 = 150,000.
    EXPECT_DOUBLE_EQ(voucher::saldoAwal(layar), 100000);
    // The order used for the printout goes by id, so B, stored first, comes before the older A.
    EXPECT_EQ(nomor(voucher::kartu(d.db(), QStringLiteral("C01"), QDate(2026, 3, 3), QDate(2026, 3, 4),
                                   voucher::Urutan::IdTanggal)),
              (QStringList{"B", "A", "C"}));
    EXPECT_TRUE(voucher::kartu(d.db(), QStringLiteral("C01"), QDate(2026, 3, 7), QDate(2026, 3, 9)).isEmpty());
}

}  // namespace
