// The save of a receivable or payable entered by hand against a real company database: the
// open item and its lines, the partner marked in use, the journal and its postings, the cash
// book, bank book or giro register, the job cost, what a refused save leaves; and the
// instalment-term edit.
#include <gtest/gtest.h>

#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "receivables/transaksi_manual.h"
#include "tests/cashbank/giro_uji.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
using namespace selvantar::uji;
using uang::CaraBayar;
using pos_terbuka::Sisi;

namespace {

// This user's row in hitung supplies the counters, and the expected numbers carry the same 01.
// RN0326010007 is RN, month 03, year 26, user 01 and running number 0007.
const QString kUser = QStringLiteral("01");

// GoogleTest builds a new fixture for each test, so each starts from its own database d and the
// rows seeded in SetUp. A test that saves twice sees the counters and statuses its first save left
// behind.
class TransaksiManual : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock stands at 5 March while the page is dated 4 March. The expected rows show
        // 2026-03-04, so a save that took the clock's date instead of the page's would fail.
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        // The counters hold the last number used: RN = 6 makes the next receivable 0007, GL = 10
        // the next journal 0011. Both partners start with Status 'b' so that the change to 'p' can
        // be seen, and the job starts at a cost of 100 so that an addition can be told from an
        // overwrite.
        d.jalankan(QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi, Status) VALUES ('C01', 'Toko Sinar', '01.121', "
            "'Piutang Dagang', 'b');"
            "INSERT INTO bank (kode, nama, perkiraan, deskripsi) VALUES ('BCA', 'Bank BCA', '01.112', 'Bank BCA');"
            "INSERT INTO pemasok (kode, nama, perkiraan, deskripsi, Status) VALUES ('S01', 'CV Maju', '02.111', "
            "'Hutang Dagang', 'b');"
            "INSERT INTO job (kode, nama, grup, realbiaya) VALUES ('J1', 'Gedung A', 'PROYEK', 100);"
            "UPDATE hitung SET RN = 6, PN = 2, GL = 10, KM = 2, BM = 1, GM = 0, JC = 4 WHERE user_id = '01'"));
    }
    // The clock setting outlives the fixture, so without this reset the fixed time would carry
    // over into other tests of the same program.
    void TearDown() override { jam::setel({}); }

    // The page with lines of these amounts, paid out or in by cash.
    static transaksi_manual::Transaksi halaman(Sisi sisi, QVector<double> jumlah)
    {
        // The payment method is left at its default, and the cash tests rely on that default
        // meaning cash. Tests for a giro or a bank set caraBayar themselves.
        transaksi_manual::Transaksi t;
        const bool piutang = sisi == Sisi::Piutang;
        // These are the seeded counters plus one, as a page opened just before the save would show
        // them. A second page built in the same test shows the same number again, although the
        // first save has used it.
        t.nomorDiLayar = piutang ? QStringLiteral("RN0326010007") : QStringLiteral("PN0326010003");
        t.tanggal = QDate(2026, 3, 4);
        t.jatuhTempo = QDate(2026, 4, 4);
        t.kodeMitra = piutang ? QStringLiteral("C01") : QStringLiteral("S01");
        t.namaMitra = piutang ? QStringLiteral("Toko Sinar") : QStringLiteral("CV Maju");
        t.keterangan = QStringLiteral("Pinjaman");
        // An empty list of amounts gives a page without lines, which is a case of its own below.
        for (int i = 0; i < jumlah.size(); ++i)
            t.baris.append({QStringLiteral("Baris %1").arg(i + 1), jumlah[i]});
        return t;
    }

    transaksi_manual::Hasil simpan(Sisi sisi, const transaksi_manual::Transaksi& t)
    {
        // A refusal leaves by exception before selesai() is reached, so the save is never
        // completed and s is destroyed on the way out. The tests that expect GalatData depend on
        // this order.
        Simpanan s(d.db(), kUser);
        const auto h = transaksi_manual::simpan(s, sisi, t);
        s.selesai();
        return h;
    }

    // A giro as its dialog hands it over: worth `nilai` against `jumlah`, the rest to the bank.
    static giro::BayarGiro giro(double nilai, double jumlah, const QString& diteruskan = {})
    {
        giro::BayarGiro g;
        g.noBg = QStringLiteral("BG-9");
        g.bank = QStringLiteral("BCA");
        g.namaBank = QStringLiteral("Bank BCA");
        g.perkiraan = kBank;
        g.deskripsi = QStringLiteral("Bank BCA");
        g.tglCair = QDate(2026, 5, 1);
        g.nilai = nilai;
        g.jumlahBayar = jumlah;
        g.nomorDiteruskan = diteruskan;
        // Only a giro that falls short needs an account for the rest: 600 against 1000 leaves 400
        // for the bank, while 1000 against 1000 or 600 against 600 leaves both fields unset.
        if (nilai < jumlah) {
            g.akunSisa = kBank;
            g.namaAkunSisa = QStringLiteral("Bank BCA");
        }
        return g;
    }

    // The uji:: prefix is needed: the member's own name hides the helper of the same name inside
    // the class.
    QStringList baris(const QString& perintah) const { return uji::baris(d.db(), perintah); }
    QString satu(const QString& perintah) const
    {
        // No row comes back as an empty string, so a missing record fails a comparison with the
        // expected text instead of reading past the end of the list. Further rows are ignored.
        const QStringList b = baris(perintah);
        return b.isEmpty() ? QString() : b.first();
    }
    QStringList jurnal(const QString& nomor) const
    {
        // Ordering by rowid gives the postings in the order they were inserted, so the tests pin
        // down the sequence of the journal lines as well as their amounts.
        return baris(QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM djurnal WHERE nomor = '%1' "
                                    "ORDER BY rowid")
                         .arg(nomor));
    }
    // The number of rows of every table a save writes, and the user's counters.
    QString semuaHitungan() const
    {
        return satu(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM piutang) || ' ' || (SELECT COUNT(*) FROM dtrpiutang) || ' ' || "
            "(SELECT COUNT(*) FROM hutang) || ' ' || (SELECT COUNT(*) FROM dtrhutang) || ' ' || (SELECT COUNT(*) "
            "FROM hjurnal) || ' ' || (SELECT COUNT(*) FROM djurnal) || ' ' || (SELECT COUNT(*) FROM hkasbank) || ' ' "
            "|| (SELECT COUNT(*) FROM dkasbank) || ' ' || (SELECT COUNT(*) FROM jobcosting) || ' ' || (SELECT "
            "group_concat(Status) FROM bg) || ' ' || (SELECT RN || PN || GL || KM || BM || GM || JC FROM hitung WHERE "
            "user_id = '01') || ' ' || (SELECT Status FROM pelanggan) || (SELECT Status FROM pemasok) || ' ' || "
            "(SELECT realbiaya FROM job)"));
    }

    DatabaseUji d;
};

}  // namespace

TEST_F(TransaksiManual, PiutangKas)
{
    // The totals are taken before the save because harapGeser compares against them. The shifts
    // are given as debit, credit and balance, so paying out 1000 in cash is {0, 1000, -1000}.
    const Total kas = total(d.db(), kKas), piut = total(d.db(), kPiutang);
    const auto h = simpan(Sisi::Piutang, halaman(Sisi::Piutang, {600, 400}));
    EXPECT_EQ(h.nomor, QStringLiteral("RN0326010007"));
    // The item opens with its whole amount outstanding: debit 1000, credit 0, rest 1000. With a
    // term of 1 the instalment is the full 1000 too.
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || tanggal || '|' || jatuh_tempo || '|' || kode_pelanggan || '|' "
                                  "|| nama_pelanggan || '|' || no_ref || '|' || keterangan || '|' || debet || '|' || "
                                  "kredit || '|' || sisa || '|' || angs || '|' || angs_ke || '|' || nilai_pot || '|' "
                                  "|| status FROM piutang")),
              QStringLiteral("RN0326010007|2026-03-04|2026-04-04|C01|Toko Sinar|-|Pinjaman|1000.0|0.0|1000.0|1|1|"
                             "1000.0|b"));
    // The page has one due date, and both lines take it as their tgl_tagih.
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor || '|' || keterangan || '|' || debet || '|' || tgl_tagih || '|' || "
                                   "no_ref || '|' || tanggal FROM dtrpiutang ORDER BY rowid")),
              (QStringList{"RN0326010007|Baris 1|600.0|2026-04-04|-|2026-03-04",
                           "RN0326010007|Baris 2|400.0|2026-04-04|-|2026-03-04"}));
    EXPECT_EQ(satu(QStringLiteral("SELECT Status FROM pelanggan")), QStringLiteral("p"));

    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || kode || '|' || no_ref || '|' || keterangan || '|' || jumlah "
                                  "FROM hjurnal")),
              QStringLiteral("GL0326010011|pt|-|Pinjaman|1000.0"));
    // The receivable is debited once per page line, 600 and 400, while the cash side is a single
    // credit of their sum.
    EXPECT_EQ(jurnal(h.nomorJurnal), (QStringList{"01.121 600.0 0.0", "01.121 400.0 0.0", "01.111 0.0 1000.0"}));
    harapGeser(d.db(), kPiutang, piut, {1000, 0, 1000});
    harapGeser(d.db(), kKas, kas, {0, 1000, -1000});

    // The seed sets no KK counter. The 0003 follows from KM = 2, and the cash receipt in the
    // payable test gets 0003 from the same starting value, so both directions draw on KM.
    EXPECT_EQ(h.nomorBuku, QStringLiteral("KK0326010003"));
    // The book entry's no_ref holds the item's number, which links the two; the item and the
    // journal have '-' there.
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || tipe || '|' || no_ref || '|' || keterangan || '|' || kredit "
                                  "|| '|' || perkiraan FROM hkasbank")),
              QStringLiteral("KK0326010003|o|RN0326010007|Pinjaman|1000.0|01.111"));
    // Unlike the journal, the cash book's detail does not split by page line: 600 and 400 appear
    // as one amount of 1000.
    EXPECT_EQ(baris(QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM dkasbank")),
              QStringList{"01.121 1000.0 0.0"});
    harapHitungUlangTetap(d.db());
}

TEST_F(TransaksiManual, JumlahPersisDanTanpaBaris)
{
    // The credit and the book entry carry exactly what the debit lines add up to.
    const auto h = simpan(Sisi::Piutang, halaman(Sisi::Piutang, {1000000.30, 500000.25}));
    // The amounts are floating point, so they are compared as text with two decimals: 1000000.30 +
    // 500000.25 = 1500000.55 on both sides.
    EXPECT_EQ(satu(QStringLiteral("SELECT printf('%.2f', SUM(debet)) || ' ' || printf('%.2f', SUM(kredit)) FROM "
                                  "djurnal")),
              QStringLiteral("1500000.55 1500000.55"));
    EXPECT_EQ(satu(QStringLiteral("SELECT printf('%.2f', kredit) FROM hkasbank")), QStringLiteral("1500000.55"));
    EXPECT_EQ(satu(QStringLiteral("SELECT printf('%.2f', debet) FROM dkasbank")), QStringLiteral("1500000.55"));

    // No lines: an item of 0 without lines, a journal of 0 with one credit line of 0, a cash
    // entry of 0; the customer marked all the same.
    d.jalankan(QStringLiteral("UPDATE pelanggan SET Status = 'b'"));
    const auto kosong = simpan(Sisi::Piutang, halaman(Sisi::Piutang, {}));
    EXPECT_EQ(satu(QStringLiteral("SELECT debet || ' ' || sisa || ' ' || nilai_pot FROM piutang WHERE nomor = '%1'")
                       .arg(kosong.nomor)),
              QStringLiteral("0.0 0.0 0.0"));
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM dtrpiutang WHERE nomor = '%1'").arg(kosong.nomor)),
              QStringLiteral("0"));
    // There is no debit line because debits come from page lines; the credit line is written even
    // at 0.
    EXPECT_EQ(jurnal(kosong.nomorJurnal), QStringList{"01.111 0.0 0.0"});
    EXPECT_EQ(satu(QStringLiteral("SELECT printf('%.2f', kredit) FROM hkasbank WHERE nomor = '%1'").arg(kosong.nomorBuku)),
              QStringLiteral("0.00"));
    EXPECT_EQ(satu(QStringLiteral("SELECT Status FROM pelanggan")), QStringLiteral("p"));
    // Both pages showed RN0326010007. The first save took it, so the second has to be given
    // another number: the one on screen is a proposal, and the number that counts is the one
    // returned in Hasil.
    EXPECT_NE(h.nomor, kosong.nomor);
    harapHitungUlangTetap(d.db());
}

TEST_F(TransaksiManual, PiutangGiroBaruDanDiteruskan)
{
    const Total hg = total(d.db(), kGiroKeluar), bank = total(d.db(), kBank);
    auto t = halaman(Sisi::Piutang, {1000});
    t.caraBayar = CaraBayar::BG;
    t.giro = giro(600, 1000);
    const auto h = simpan(Sisi::Piutang, t);
    // The giro covers 600 and the bank account the remaining 400, so two credits together balance
    // the debit of 1000.
    EXPECT_EQ(jurnal(h.nomorJurnal),
              (QStringList{"01.121 1000.0 0.0", kGiroKeluar + " 0.0 600.0", kBank + " 0.0 400.0"}));
    // The issued-giro link is a liability: its credit raises its balance.
    harapGeser(d.db(), kGiroKeluar, hg, {0, 600, 600});
    harapGeser(d.db(), kBank, bank, {0, 400, -400});
    // GM = 0 gives 0001 for an issued giro, and the received giro in the payable test also gets
    // 0001 from it under the prefix GM.
    EXPECT_EQ(h.nomorGiro, QStringLiteral("GK0326010001"));
    EXPECT_EQ(barisGiro(d.db(), h.nomorGiro),
              QStringLiteral("BG-9|BCA|Bank BCA|C01|Toko Sinar|C01|Toko Sinar|2026-03-04|2026-05-01||600.0|01.112|"
                             "Bank BCA||RN0326010007|kb"));
    // A giro payment makes no cash book entry and returns no book number, even though 400 of it
    // was credited to the bank account.
    EXPECT_TRUE(h.nomorBuku.isEmpty());
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM hkasbank")), QStringLiteral("0"));

    // A received giro passed on: no new row, that row 'mp', the credit on the received-giro link.
    tambahGiro(d.db(), QStringLiteral("GM0326019999"), QStringLiteral("X-1"), QStringLiteral("mb"), 1000);
    auto terus = halaman(Sisi::Piutang, {1000});
    terus.caraBayar = CaraBayar::BG;
    // Naming an existing giro is what turns the payment into passing one on. Its value equals the
    // lines' total, so no rest account is involved.
    terus.giro = giro(1000, 1000, QStringLiteral("GM0326019999"));
    const auto ht = simpan(Sisi::Piutang, terus);
    EXPECT_EQ(jurnal(ht.nomorJurnal), (QStringList{"01.121 1000.0 0.0", kGiroMasuk + " 0.0 1000.0"}));
    // Two rows remain: the giro issued by the first save, untouched at 'kb', and the seeded one,
    // moved from 'mb' to 'mp'.
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor || ' ' || Status FROM bg ORDER BY rowid")),
              (QStringList{"GK0326010001 kb", "GM0326019999 mp"}));

    // Out of a bank: the bank's account credited, a bank-out entry.
    auto b = halaman(Sisi::Piutang, {250});
    b.caraBayar = CaraBayar::Bank;
    b.bank = {QStringLiteral("BCA"), QStringLiteral("Bank BCA"), QStringLiteral("0123"), kBank,
              QStringLiteral("Bank BCA")};
    const auto hb = simpan(Sisi::Piutang, b);
    EXPECT_EQ(jurnal(hb.nomorJurnal), (QStringList{"01.121 250.0 0.0", kBank + " 0.0 250.0"}));
    // A bank payment goes to hbank rather than hkasbank, and its 0002 follows from BM = 1.
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || tipe || '|' || no_ref || '|' || kode_bank || '|' || kredit "
                                  "FROM hbank")),
              QStringLiteral("BK0326010002|o|") + hb.nomor + QStringLiteral("|BCA|250.0"));
    harapHitungUlangTetap(d.db());

    // Passed on meanwhile by another user: refused, nothing written.
    const QString sebelum = semuaHitungan();
    // The same page is saved again, but its giro now stands at 'mp' from the earlier save, so it
    // can no longer be passed on.
    EXPECT_THROW(simpan(Sisi::Piutang, terus), GalatData);
    // The snapshot includes the counters, so a refused save must not use up a number either.
    EXPECT_EQ(semuaHitungan(), sebelum);
}

TEST_F(TransaksiManual, DitolakTanpaTulisan)
{
    const QString sebelum = semuaHitungan();
    const struct Kasus {
        const char* nama;
        Sisi sisi;
        QString kode;
        bool pesanGagal;
    } kasus[] = {
        {"customer code empty", Sisi::Piutang, QString(), true},
        {"customer unknown", Sisi::Piutang, QStringLiteral("C99"), true},
        {"supplier code empty", Sisi::Hutang, QString(), true},
        {"supplier unknown", Sisi::Hutang, QStringLiteral("S99"), true},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        auto t = halaman(k.sisi, {100});
        // Only the code is replaced. The partner's name stays filled in, so the refusal hangs on
        // the code alone.
        t.kodeMitra = k.kode;
        try {
            simpan(k.sisi, t);
            // Reaching this line means the save was accepted. A try block is used instead of
            // EXPECT_THROW because the message is checked too, and ADD_FAILURE lets the remaining
            // cases still run.
            ADD_FAILURE() << "saved";
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), transaksi_manual::pesanGagal());
        }
        EXPECT_EQ(semuaHitungan(), sebelum);
        EXPECT_TRUE(kunciBebas(d.db()));
    }
    // A giro worth more than the lines as they stand now, a bank not chosen, a job that is gone.
    auto g = halaman(Sisi::Piutang, {500});
    g.caraBayar = CaraBayar::BG;
    // The giro was made out for 600 against 600, but the page's lines now come to 500, so the
    // amount the dialog worked with no longer holds.
    g.giro = giro(600, 600);
    EXPECT_THROW(simpan(Sisi::Piutang, g), GalatData);
    auto b = halaman(Sisi::Hutang, {500});
    b.caraBayar = CaraBayar::Bank;
    EXPECT_THROW(simpan(Sisi::Hutang, b), GalatData);
    auto j = halaman(Sisi::Hutang, {500});
    // J1 is the one job the fixture seeds, so J9 stands for a job deleted after it was chosen.
    j.kodeJob = QStringLiteral("J9");
    EXPECT_THROW(simpan(Sisi::Hutang, j), GalatData);
    EXPECT_EQ(semuaHitungan(), sebelum);
}

TEST_F(TransaksiManual, JangkaAngsuran)
{
    // The item is partly paid, 300 of 1000 with 700 left, so that an instalment worked out from
    // the full amount differs from one worked out from the rest.
    d.jalankan(QStringLiteral(
        "INSERT INTO piutang (nomor, kode_pelanggan, debet, kredit, sisa, angs, angs_ke, nilai_pot, status) VALUES "
        "('RN0326010001', 'C01', 1000, 300, 700, 1, 2, 1000, 'b')"));
    Simpanan s(d.db(), kUser);
    // The instalment is the original debit divided by the term: 1000 / 4 = 250. Dividing the
    // outstanding 700 would give 175.
    EXPECT_DOUBLE_EQ(transaksi_manual::ubahJangka(s, QStringLiteral("RN0326010001"), 4), 250);
    // An unknown number is refused within the same Simpanan, and the earlier edit must still be
    // there once selesai() has run.
    EXPECT_THROW(transaksi_manual::ubahJangka(s, QStringLiteral("RN9999"), 4), GalatData);
    s.selesai();
    // The term and the instalment only: nothing settled, counted or owed changes.
    EXPECT_EQ(satu(QStringLiteral("SELECT angs || ' ' || nilai_pot || ' ' || angs_ke || ' ' || kredit || ' ' || sisa "
                                  "FROM piutang")),
              QStringLiteral("4 250.0 2 300.0 700.0"));

    // Blank and zero share one message, and "0.0" shows that zero is judged by value, not by
    // spelling. Fractions, negatives and words get the other message, while spaces around a valid
    // number are accepted.
    const struct {
        const char* teks;
        int angs;  // 0: refused
        QString pesan;
    } kasus[] = {{"4", 4, {}},
                 {" 12 ", 12, {}},
                 {"", 0, transaksi_manual::pesanBelumDiisi()},
                 {"0", 0, transaksi_manual::pesanBelumDiisi()},
                 {"0.0", 0, transaksi_manual::pesanBelumDiisi()},
                 {"2.5", 0, transaksi_manual::pesanDataSalah()},
                 {"-3", 0, transaksi_manual::pesanDataSalah()},
                 {"empat", 0, transaksi_manual::pesanDataSalah()}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.teks);
        // A term of 0 is never valid, so the field can double as the mark for an expected refusal.
        if (k.angs) {
            EXPECT_EQ(transaksi_manual::bacaJangka(QString::fromUtf8(k.teks)), k.angs);
            continue;
        }
        try {
            transaksi_manual::bacaJangka(QString::fromUtf8(k.teks));
            ADD_FAILURE() << "accepted";
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), k.pesan);
        }
    }
}

TEST_F(TransaksiManual, HutangKasDanGiroDiterima)
{
    const Total kas = total(d.db(), kKas), hut = total(d.db(), kHutang);
    const auto h = simpan(Sisi::Hutang, halaman(Sisi::Hutang, {600, 400}));
    EXPECT_EQ(h.nomor, QStringLiteral("PN0326010003"));
    // The payable mirrors the receivable: the amount stands in kredit, debet is 0 and the rest is
    // again the full 1000.
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || jatuh_tempo || '|' || kode_pemasok || '|' || nama_pemasok || "
                                  "'|' || no_ref || '|' || kredit || '|' || debet || '|' || sisa || '|' || status FROM "
                                  "hutang")),
              QStringLiteral("PN0326010003|2026-04-04|S01|CV Maju|-|1000.0|0.0|1000.0|b"));
    EXPECT_EQ(baris(QStringLiteral("SELECT keterangan || '|' || kredit || '|' || tgl_tagih || '|' || no_ref FROM "
                                   "dtrhutang ORDER BY rowid")),
              (QStringList{"Baris 1|600.0|2026-04-04|-", "Baris 2|400.0|2026-04-04|-"}));
    EXPECT_EQ(satu(QStringLiteral("SELECT Status FROM pemasok")), QStringLiteral("p"));
    EXPECT_EQ(satu(QStringLiteral("SELECT kode || '|' || no_ref || '|' || jumlah FROM hjurnal")),
              QStringLiteral("ht|-|1000.0"));
    // The sides are swapped: one cash debit for the sum, then a credit per page line. Debits come
    // first here as well, so the money line leads instead of closing the journal.
    EXPECT_EQ(jurnal(h.nomorJurnal), (QStringList{"01.111 1000.0 0.0", "02.111 0.0 600.0", "02.111 0.0 400.0"}));
    harapGeser(d.db(), kKas, kas, {1000, 0, 1000});
    // The payables account is a liability, so the credit of 1000 raises its balance, whereas a
    // credit on cash lowers it.
    harapGeser(d.db(), kHutang, hut, {0, 1000, 1000});
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || tipe || '|' || no_ref || '|' || debet FROM hkasbank")),
              QStringLiteral("KM0326010003|i|PN0326010003|1000.0"));
    EXPECT_EQ(baris(QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM dkasbank")),
              QStringList{"02.111 0.0 1000.0"});

    // A received giro of 600 against 1000: debits on the received-giro link and the rest's account.
    auto g = halaman(Sisi::Hutang, {1000});
    g.caraBayar = CaraBayar::BG;
    g.giro = giro(600, 1000);
    const auto hg = simpan(Sisi::Hutang, g);
    // The 600 of the giro and the 400 for the bank are debited separately, and together they match
    // the single credit of 1000.
    EXPECT_EQ(jurnal(hg.nomorJurnal), (QStringList{kGiroMasuk + " 600.0 0.0", kBank + " 400.0 0.0", "02.111 0.0 1000.0"}));
    EXPECT_EQ(hg.nomorGiro, QStringLiteral("GM0326010001"));
    // Who gave it in the supplier pair only; no bank of ours, account or customer.
    EXPECT_EQ(barisGiro(d.db(), hg.nomorGiro),
              QStringLiteral("BG-9|BCA||||S01|CV Maju|2026-03-04|2026-05-01||600.0||||") + hg.nomor +
                  QStringLiteral("|mb"));
    harapHitungUlangTetap(d.db());
}

TEST_F(TransaksiManual, HutangDenganJob)
{
    auto t = halaman(Sisi::Hutang, {1000});
    t.kodeJob = QStringLiteral("J1");
    t.nomorJcDiLayar = QStringLiteral("JC0326010005");
    const auto h = simpan(Sisi::Hutang, t);
    EXPECT_EQ(h.nomorJc, QStringLiteral("JC0326010005"));
    // The page supplies only the job's code, so the group PROYEK has to come from the job's own
    // row. The noreff column ties the cost to the payable.
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || jenis || '|' || kode || '|' || grup || '|' || noreff || '|' "
                                  "|| keterangan || '|' || total || '|' || tanggal FROM jobcosting")),
              QStringLiteral("JC0326010005|BL|J1|PROYEK|") + h.nomor + QStringLiteral("|Pinjaman|1000.0|2026-03-04"));
    // The cost is added to what the job already had: 100 + 1000 = 1100.
    EXPECT_EQ(satu(QStringLiteral("SELECT printf('%.2f', realbiaya) FROM job")), QStringLiteral("1100.00"));
    EXPECT_EQ(satu(QStringLiteral("SELECT JC FROM hitung WHERE user_id = '01'")), QStringLiteral("5"));

    // Without a job: no cost row, the counter stays.
    simpan(Sisi::Hutang, halaman(Sisi::Hutang, {50}));
    // The single row and the counter at 5 are both left from the first save; the payable of 50
    // added nothing to either.
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) || ' ' || (SELECT JC FROM hitung WHERE user_id = '01') FROM "
                                  "jobcosting")),
              QStringLiteral("1 5"));
    harapHitungUlangTetap(d.db());
}
