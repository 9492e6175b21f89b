// Clearing received and issued giros: the journal, the giro's new state and the book entry of one
// save, the link accounts' totals, and the refusals that write nothing.
#include <gtest/gtest.h>

#include "cashbank/giro.h"
#include "cashbank/pencairan.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "ledger/posting.h"
#include "tests/cashbank/giro_uji.h"
#include "tests/ledger/akun_uji.h"
#include "tests/masterdata/mitra_uji.h"

using namespace selvantar;

namespace {

// Calls giro::cairkanMasuk and giro::cairkanKeluar directly, without windows, each inside a
// Simpanan that selesai() completes. The fixture supplies one open giro of each kind, and its
// helpers run a clearing and read the journal, the book entry and the giro back as text. The
// successful cases compare those texts and the movement of the account totals. The refused ones
// run from a table of SQL preparations and compare a snapshot of everything written before and
// after.
const QString user = QStringLiteral("01");
// The clearing day handed to the calls. The clock is set to another day, so a row dated 5 March
// got its date from here.
const QDate hari(2026, 3, 5);

const bank::Databank bca{QStringLiteral("BCA"), QStringLiteral("Bank BCA"), QStringLiteral("0123"), uji::kBank,
                         QStringLiteral("Bank BCA")};

// Lines as one text, so that a failure shows them.
std::string teks(const QStringList& baris) { return baris.join(QLatin1Char('\n')).toStdString(); }

// Received GM1 over 1,000,000 and issued GK1 over 2,500,000, both still open. Tests share nothing,
// as each gets its own fixture object and so its own database member.
class PencairanGiro : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ten past midnight on 6 March, one day after `hari`: a posting dated by the clock would
        // show 2026-03-06.
        jam::setel(QDateTime(hari.addDays(1), QTime(0, 10)));
        uji::tambahGiro(d.db(), QStringLiteral("GM1"), QStringLiteral("BG-001"), QStringLiteral("mb"), 1000000);
        uji::tambahGiro(d.db(), QStringLiteral("GK1"), QStringLiteral("BG-900"), QStringLiteral("kb"), 2500000,
                        QStringLiteral("Pemasok S"));
        // An issued giro is paid from the account in its own row. Without one the clearing is
        // refused, which a case below relies on.
        d.jalankan(QStringLiteral("UPDATE bg SET Bank = 'BCA', nama_bank = 'Bank BCA', perkiraan = '01.112', "
                                  "deskripsi = 'Bank BCA' WHERE nomor = 'GK1'"));
    }
    void TearDown() override { jam::setel({}); }

    QString nilai(const QString& perintah, const QVariantList& v = {}) const { return uji::nilai(d.db(), perintah, v); }
    // The giro's state and clearing day.
    std::string giro(const char* nomor) const
    {
        // Joining a NULL gives NULL in SQL, so the text appears once both the status and the
        // clearing day are filled.
        return nilai(QStringLiteral("SELECT Status || '|' || tgl_dicairkan FROM bg WHERE nomor = ?"),
                     {QString::fromLatin1(nomor)})
            .toStdString();
    }

    // Without a bank the money goes into the cash, with one into that bank's account. If the
    // clearing throws, selesai() is not reached and the exception passes on to the test.
    giro::HasilPencairan masuk(double biaya, std::optional<bank::Databank> b = std::nullopt) const
    {
        Simpanan s(d.db(), user);
        const auto h = giro::cairkanMasuk(s, {QStringLiteral("GM1"), biaya, hari, b});
        s.selesai();
        return h;
    }
    // Takes no bank, because the account is read from the giro.
    giro::HasilPencairan keluar(const QString& nomor = QStringLiteral("GK1")) const
    {
        Simpanan s(d.db(), user);
        const auto h = giro::cairkanKeluar(s, nomor, hari);
        s.selesai();
        return h;
    }

    // The journal's header, then one "account debet kredit valid" line each.
    QStringList jurnal(const QString& nomor) const
    {
        // The last two columns may be NULL and would turn the whole line into NULL without ifnull.
        // Empty, they show as the "||" at the end of the expected headers.
        return QStringList{nilai(QStringLiteral(
                               "SELECT tanggal || '|' || no_ref || '|' || keterangan || '|' || jumlah || '|' || "
                               "ifnull(kode, '') || '|' || ifnull(Status, '') FROM hjurnal WHERE nomor = ?"),
                               {nomor})} +
               uji::kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit || ' ' || valid || "
                                                 "' ' || tanggal FROM djurnal WHERE nomor = '%1' ORDER BY rowid")
                                      .arg(nomor));
    }
    // The book entry's header (either book), then its lines.
    QStringList buku(const QString& tabel, const QString& nomor) const
    {
        // The bank and its name are columns read for hbank alone; for the cash book this piece is
        // empty and the rest of the query is shared.
        const QString bank = tabel == QLatin1String("hbank")
                                 ? QStringLiteral("kode_bank || '|' || nama_bank || '|' || ")
                                 : QString();
        // A table name cannot be bound as a value, so it is put into the text, while the number is
        // bound.
        return QStringList{nilai(QStringLiteral("SELECT tanggal || '|' || no_ref || '|' || keterangan || '|' || %1"
                                                "perkiraan || '|' || deskripsi || '|' || debet || '|' || kredit || '|' "
                                                "|| tipe FROM %2 WHERE nomor = ?")
                                     .arg(bank, tabel),
                                 {nomor})} +
               uji::kolom(d.db(), QStringLiteral("SELECT tanggal || ' ' || perkiraan || ' ' || debet || ' ' || kredit "
                                                 "FROM dkasbank WHERE nomor = '%1' ORDER BY rowid")
                                      .arg(nomor));
    }
    uji::DatabaseUji d;
};

TEST_F(PencairanGiro, MasukKeKasDenganBiaya)
{
    // Read before the clearing, since the profit account is checked by how far it moves.
    const uji::Total laba = uji::total(d.db(), uji::kLaba);
    const auto h = masuk(5000);
    EXPECT_EQ(h.nomorJurnal, QStringLiteral("GL0326010001"));
    EXPECT_EQ(h.nomorBuku, QStringLiteral("KM0326010001"));
    // The header carries the net of 995,000, although the lines on each side add up to 1,000,000.
    EXPECT_EQ(teks(jurnal(h.nomorJurnal)),
              teks({"2026-03-05|GM1|Pencairan BG : BG-001|995000.0||",
                    "01.111 995000.0 0.0 Belum 2026-03-05", "06.126 5000.0 0.0 Belum 2026-03-05",
                    "01.122 0.0 1000000.0 Belum 2026-03-05"}));
    // Each triple is the movement of debit, credit and balance. These accounts count debit minus
    // credit, so the received-giro account goes 0 - 1,000,000 = -1,000,000.
    uji::harapGeser(d.db(), uji::kKas, {}, {995000, 0, 995000});
    uji::harapGeser(d.db(), uji::kBiayaGiro, {}, {5000, 0, 5000});
    uji::harapGeser(d.db(), uji::kGiroMasuk, {}, {0, 1000000, -1000000});
    // The fee is a cost and lowers the profit by 5,000. The profit account's credit has to follow
    // its balance, or the two would drift apart.
    const uji::Total labaSesudah = uji::total(d.db(), uji::kLaba);
    EXPECT_TRUE(angka::sama(labaSesudah.saldo1, laba.saldo1 - 5000));
    EXPECT_TRUE(angka::sama(labaSesudah.kredit1, labaSesudah.saldo1));
    // The book's own line against 01.122 also holds the net, so that it equals the header; the
    // full amount is in the journal alone.
    EXPECT_EQ(teks(buku(QStringLiteral("hkasbank"), h.nomorBuku)),
              teks({"2026-03-05|GM1|Pencairan BG : BG-001|01.111|Kas|995000.0|0.0|i",
                    "2026-03-05 01.122 0.0 995000.0"}));
    // The status goes from 'mb' to 'ms' in the same save as the postings.
    EXPECT_EQ(giro("GM1"), "ms|2026-03-05");
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(PencairanGiro, MasukTanpaBiayaKeBank)
{
    const uji::Total laba = uji::total(d.db(), uji::kLaba);
    const auto h = masuk(0, bca);
    EXPECT_EQ(h.nomorBuku, QStringLiteral("BM0326010001"));
    EXPECT_EQ(teks(jurnal(h.nomorJurnal)),
              teks({"2026-03-05|GM1|Pencairan BG : BG-001|1000000.0||",
                    "01.112 1000000.0 0.0 Belum 2026-03-05", "01.122 0.0 1000000.0 Belum 2026-03-05"}));
    // With no fee there is no cost, so the profit account's totals stay exactly as they were.
    uji::harapTotal(d.db(), uji::kLaba, laba);
    // The bank book's description leaves out the giro's number, which the journal's has.
    EXPECT_EQ(teks(buku(QStringLiteral("hbank"), h.nomorBuku)),
              teks({"2026-03-05|GM1|Pencairan BG|BCA|Bank BCA|01.112|Bank BCA|1000000.0|0.0|i",
                    "2026-03-05 01.122 0.0 1000000.0"}));
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM hkasbank")), QStringLiteral("0"));
    uji::harapHitungUlangTetap(d.db());
}

TEST_F(PencairanGiro, KeluarDariRekeningBank)
{
    const auto h = keluar();
    EXPECT_EQ(h.nomorBuku, QStringLiteral("BK0326010001"));
    EXPECT_EQ(teks(jurnal(h.nomorJurnal)),
              teks({"2026-03-05|GK1|Pencairan BG Keluar: BG-900|2500000.0||",
                    "02.112 2500000.0 0.0 Belum 2026-03-05", "01.112 0.0 2500000.0 Belum 2026-03-05"}));
    // 'hg' is a payable account: the clearing's debit lowers it.
    uji::harapGeser(d.db(), uji::kGiroKeluar, {}, {2500000, 0, -2500000});
    uji::harapGeser(d.db(), uji::kBank, {}, {0, 2500000, -2500000});
    // The header stands on the credit side with type 'o', and its line on the debit side: the
    // reverse of a received giro.
    EXPECT_EQ(teks(buku(QStringLiteral("hbank"), h.nomorBuku)),
              teks({"2026-03-05|GK1|Pencairan BG|BCA|Bank BCA|01.112|Bank BCA|0.0|2500000.0|o",
                    "2026-03-05 02.112 2500000.0 0.0"}));
    EXPECT_EQ(giro("GK1"), "ks|2026-03-05");
    uji::harapHitungUlangTetap(d.db());
}

// Issuing and then clearing must cancel out on the 'hg' account: 750,000 credited, 750,000
// debited, and the balance back where it began.
TEST_F(PencairanGiro, GiroKeluarDiterbitkanLaluDicairkanKembalikanHg)
{
    // A giro paid out for a receivable entered by hand: Dr the receivable, Cr 'hg'.
    const double hgSebelum = uji::total(d.db(), uji::kGiroKeluar).saldo1;
    QString nomor;
    {
        // The block ends this save before keluar() opens its own on the same database.
        Simpanan s(d.db(), user);
        giro::GiroBaru g;
        g.noBg = QStringLiteral("BG-777");
        g.jumlah = 750000;
        g.bank = bca.kode, g.namaBank = bca.nama, g.perkiraan = bca.perkiraan, g.deskripsi = bca.deskripsi;
        nomor = giro::catat(s, giro::Jenis::Keluar, g);
        ledger::Jurnal j;
        j.tanggal = hari;
        // The journal refers to the giro by the number that catat() returned, so the giro has to
        // be recorded first.
        j.noRef = nomor;
        j.jumlah = 750000;
        j.baris = {{uji::kPiutang, QStringLiteral("Piutang"), 750000, 0},
                   {uji::kGiroKeluar, QStringLiteral("Giro"), 0, 750000}};
        ledger::tulisJurnal(s, j);
        s.selesai();
    }
    EXPECT_TRUE(angka::sama(uji::total(d.db(), uji::kGiroKeluar).saldo1, hgSebelum + 750000));
    keluar(nomor);
    EXPECT_TRUE(angka::sama(uji::total(d.db(), uji::kGiroKeluar).saldo1, hgSebelum));
    uji::harapHitungUlangTetap(d.db());
}

// One refusal: the SQL that brings it about, the giro to clear, and the words its message must
// contain.
struct Penolakan {
    const char* nama;
    const char* persiapan;
    bool keluar;  // the issued giro GK1, else the received GM1 with a fee
    const char* pesan;
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the struct's
// raw bytes.
void PrintTo(const Penolakan& p, std::ostream* os) { *os << p.nama; }

class PencairanDitolak : public PencairanGiro, public ::testing::WithParamInterface<Penolakan> {};

// Refused with its reason; nothing written, no number used, the lock free.
TEST_P(PencairanDitolak, TidakMenulisApapun)
{
    const Penolakan& k = GetParam();
    d.jalankan(QLatin1String(k.persiapan));
    // Taken after the preparation, whose own changes would otherwise count as something written.
    const QString sebelum = uji::semuaTertulis(d.db());
    try {
        // Declared inside the try block, so the save is already destroyed when the lock is checked
        // below.
        Simpanan s(d.db(), user);
        if (k.keluar)
            giro::cairkanKeluar(s, QStringLiteral("GK1"), hari);
        else
            giro::cairkanMasuk(s, {QStringLiteral("GM1"), 5000, hari, {}});
        s.selesai();
        // Reached when nothing was thrown; without it a clearing that went through could pass
        // unnoticed.
        ADD_FAILURE() << "not refused";
    } catch (const GalatData& g) {
        EXPECT_TRUE(g.pesan().contains(QString::fromUtf8(k.pesan))) << g.pesan().toStdString();
    }
    // The snapshot includes the user's counters, so a number drawn and then dropped would show up
    // here.
    EXPECT_EQ(uji::semuaTertulis(d.db()), sebelum);
    EXPECT_TRUE(kunciBebas(d.db()));
}

// The link cases cover both a missing row and one with an empty account, which must be refused
// alike. Tests are named by index, 0 to 7, because GoogleTest does not allow the spaces in the
// cases' names.
INSTANTIATE_TEST_SUITE_P(
    Semua, PencairanDitolak,
    ::testing::Values(
        Penolakan{"received cleared meanwhile", "UPDATE bg SET Status = 'ms' WHERE nomor = 'GM1'", false,
                  "BG No : BG-001 sekarang berstatus"},
        Penolakan{"issued cleared meanwhile", "UPDATE bg SET Status = 'ks' WHERE nomor = 'GK1'", true,
                  "BG No : BG-900 sekarang berstatus"},
        Penolakan{"gone", "DELETE FROM bg WHERE nomor = 'GM1'", false, "Data BG nomor GM1 tidak ditemukan!"},
        Penolakan{"no fee link", "DELETE FROM penghubung WHERE kode = 'ag'", false,
                  "Perkiraan penghubung ag belum diisi!"},
        Penolakan{"empty received-giro link", "UPDATE penghubung SET perkiraan = '' WHERE kode = 'bg'", false,
                  "Perkiraan penghubung bg belum diisi!"},
        Penolakan{"no issued-giro link", "DELETE FROM penghubung WHERE kode = 'hg'", true,
                  "Perkiraan penghubung hg belum diisi!"},
        Penolakan{"no bank account", "UPDATE bg SET perkiraan = '' WHERE nomor = 'GK1'", true,
                  " Isi (pilih) dulu nama Bank rekening giro nya "},
        Penolakan{"bank account not in the chart", "UPDATE bg SET perkiraan = '01.999' WHERE nomor = 'GK1'", true,
                  "01.999"}),
    [](const ::testing::TestParamInfo<Penolakan>& i) { return std::to_string(i.index); });

TEST_F(PencairanGiro, KunciTerpakai)
{
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    const QString sebelum = uji::semuaTertulis(d.db());
    // A taken lock has an exception type of its own, so the test expects that type instead of
    // reading a message.
    EXPECT_THROW(masuk(0), KunciTerpakai);
    EXPECT_EQ(uji::semuaTertulis(d.db()), sebelum);
}

}  // namespace
