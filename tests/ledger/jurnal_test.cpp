/*
 * Checks that saving, editing, deleting and re-entering journals keeps headers, lines, account
 * totals and the number counter in step, and that refused saves change nothing. A write runs
 * inside a Simpanan opened for a user and counts only once selesai() is called; leaving the scope
 * before that drops it. Deleting removes the lines but keeps the header, which is what re-entry
 * under the old number builds on, while an edit has to be loaded with muatEdit before simpanEdit.
 * Most tests read account totals first, act, and then compare how far the totals moved. The last
 * tests cover the lists, the search and the printed slip.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/jurnal.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;
using ledger::BarisJurnal;
using namespace selvantar::uji;

namespace {

// A query without a row gives an invalid QVariant, which reads as 0 or as empty text in the
// comparisons.
QVariant nilai(const QSqlDatabase& db, const QString& perintah, const QVariantList& isi = {})
{
    return sql::satuNilai(db, perintah, isi).value_or(QVariant());
}

// uji::kolom with bound values.
QStringList kolomDengan(const QSqlDatabase& db, const QString& perintah, const QVariantList& isi)
{
    // Only the first column is kept, so callers join several columns with '|' in the query itself.
    // Rows stay in query order, which is why the callers add ORDER BY ID.
    QStringList hasil;
    QSqlQuery q = sql::jalankan(db, perintah, isi);
    while (q.next())
        hasil << q.value(0).toString();
    return hasil;
}

// Keeps the order of the list, so the comparisons check sorting as well as content.
QStringList nomorDari(const QVector<ledger::KepalaJurnal>& daftar)
{
    QStringList hasil;
    for (const auto& k : daftar)
        hasil << k.nomor;
    return hasil;
}

class Jurnal : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock stands on 5 March while simpanBaru dates its journals 4 March, so a save that
        // used today's date instead of the given one would be noticed.
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
        d.jalankan(QStringLiteral("INSERT INTO hitung (user_id) VALUES ('02')"));
        // Several tests save as user 02, so the second user has to exist before any of them
        // starts.
        uji::pastikanPenggunaKedua(d.db());
    }
    void TearDown() override { jam::setel({}); }

    // Reads the user's journal number counter. A successful new journal moves it by one; a refused
    // save, an edit or a re-entry must leave it alone.
    int penghitung(const QString& user = QStringLiteral("01"))
    {
        return nomor::baca(d.db(), user, nomor::Penghitung::GL);
    }

    // Saves as user 01 and returns the number actually given, which can differ from the one shown
    // on screen: the default is GL0326010001 even when that number is already taken.
    QString simpanBaru(const QList<BarisJurnal>& baris, const QString& nomorDiLayar = QStringLiteral("GL0326010001"))
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        const QString nomor = ledger::simpanJurnalBaru(s, nomorDiLayar, QDate(2026, 3, 4), QStringLiteral("JV-7"),
                                                       QStringLiteral("Setoran"), baris);
        // Not reached when the save throws. The Simpanan then goes out of scope unfinished, and
        // the tests for refused saves rely on nothing being left behind.
        s.selesai();
        return nomor;
    }

    uji::DatabaseUji d;
};

}  // namespace

TEST_F(Jurnal, SimpanBaruMenulisJurnalUmumDanMemposting)
{
    // Totals are read before the save, so the checks measure movement and do not depend on opening
    // balances.
    const Total kas = total(d.db(), kKas);
    const Total jual = total(d.db(), kPenjualan);
    const Total laba = total(d.db(), kLaba);

    // Unbalanced: refused before anything is written.
    EXPECT_THROW(
        {
            try {
                simpanBaru({{kKas, QStringLiteral("Kas"), 1000, 0}, {kPenjualan, QStringLiteral("Penjualan"), 0, 999}});
            } catch (const GalatData& g) {
                EXPECT_EQ(g.pesan(), QStringLiteral("Jumlah debet dan kredit harus sama !"));
                // Thrown on so that the surrounding EXPECT_THROW sees it; the inner catch is only
                // there to compare the message.
                throw;
            }
        },
        GalatData);
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal")).toInt(), 0);
    // The counter is checked along with the header, since a refused save that had moved it would
    // leave a gap in the numbers.
    EXPECT_EQ(penghitung(), 0);

    // Each name is the account's own at the save, whatever the grid held (a number retyped
    // without Enter keeps the old account's name there).
    const QString nomor = simpanBaru(
        {{kKas, QStringLiteral("Kas"), 1000, 0}, {kPenjualan, QStringLiteral("Biaya Iklan dan Promosi"), 0, 1000}});
    EXPECT_EQ(nomor, QStringLiteral("GL0326010001"));
    EXPECT_EQ(penghitung(), 1);
    QSqlQuery h = sql::jalankan(
        d.db(), QStringLiteral("SELECT nomor, tanggal, no_ref, keterangan, jumlah, kode, Status FROM hjurnal"));
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toString(), nomor);
    EXPECT_EQ(h.value(1).toString(), QStringLiteral("2026-03-04"));
    EXPECT_EQ(h.value(2).toString(), QStringLiteral("JV-7"));
    EXPECT_EQ(h.value(3).toString(), QStringLiteral("Setoran"));
    // The amount is the total of one side, 1000, not debit and credit added together.
    EXPECT_DOUBLE_EQ(h.value(4).toDouble(), 1000);
    // The kind "um" puts the journal under the Umum tab, and status "e" is what lets a balanced
    // journal be edited and deleted (see Gerbang below).
    EXPECT_EQ(h.value(5).toString(), QStringLiteral("um"));
    EXPECT_EQ(h.value(6).toString(), QStringLiteral("e"));
    // The second line was passed with another account's name and comes back with the name
    // belonging to 04.111. The amounts are stored as reals, so joined into text they read
    // "1000.0".
    EXPECT_EQ(kolomDengan(d.db(),
                          QStringLiteral("SELECT perkiraan || '|' || deskripsi || '|' || debet || '|' || kredit || '|' "
                                         "|| valid FROM djurnal WHERE nomor = ? ORDER BY ID"),
                          {nomor}),
              (QStringList{"01.111|Kas|1000.0|0.0|Belum", "04.111|Penjualan Barang Dagang|0.0|1000.0|Belum"}));
    // The three numbers are the movement of debit, credit and balance. Kas grows with debits,
    // while the sales account grows with credits, so its balance rises by 1000 as well.
    harapGeser(d.db(), kKas, kas, {1000, 0, 1000});
    harapGeser(d.db(), kPenjualan, jual, {0, 1000, 1000});
    // No line names the profit account: the credit on sales carries through to it, and its balance
    // rises by the same 1000.
    EXPECT_TRUE(angka::sama(total(d.db(), kLaba).saldo1 - laba.saldo1, 1000));

    // The number is taken from the counter at the save: a second journal saved from the same
    // shown number gets the next one.
    EXPECT_EQ(simpanBaru({}), QStringLiteral("GL0326010002"));
}

TEST_F(Jurnal, BatasSeimbangDuaDesimalDanJurnalKosong)
{
    // Totals that differ only beyond the second decimal pass; a cent does not.
    EXPECT_NO_THROW(ledger::periksaSeimbang({{kKas, {}, 100.004, 0}, {kBank, {}, 0, 100.001}}));
    // At two decimals 100.004 and 100.001 are both 100.00, while 100.01 against 100.00 still
    // differs by a cent.
    EXPECT_THROW(ledger::periksaSeimbang({{kKas, {}, 100.01, 0}, {kBank, {}, 0, 100.0}}), GalatData);

    // No lines: a header with amount 0, and a number used up.
    const QString nomor = simpanBaru({});
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT jumlah FROM hjurnal WHERE nomor = ?"), {nomor}).toDouble(), 0.0);
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal")).toInt(), 0);
    EXPECT_EQ(penghitung(), 1);
}

// The amounts balance at 50, so it is the unknown account 09.999 that stops the save. Kas is valid
// and comes first, yet must not keep its 50, and neither header, line nor number may remain.
TEST_F(Jurnal, SimpanGagalTidakMeninggalkanApaPun)
{
    const Total kas = total(d.db(), kKas);
    EXPECT_THROW(
        simpanBaru({{kKas, QStringLiteral("Kas"), 50, 0}, {QStringLiteral("09.999"), QStringLiteral("?"), 0, 50}}),
        GalatData);
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal")).toInt(), 0);
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal")).toInt(), 0);
    EXPECT_EQ(penghitung(), 0);
    harapGeser(d.db(), kKas, kas, {0, 0, 0});
    // A refused save must also release the lock, or the next save would be held up by one that no
    // longer exists.
    EXPECT_TRUE(kunciBebas(d.db()));
}

// A closing typed by hand onto the current year's profit account would leave every statement
// read from the journal out of balance: refused saying why, new and re-entered alike, whatever
// the account's number (the link names it) and nothing written.
TEST_F(Jurnal, AkunLabaTahunBerjalanDitolak)
{
    // Balanced at 1000, so the balance check cannot be what refuses it. The first account is
    // allowed, which leaves 03.122 as the only reason.
    const QList<BarisJurnal> penutupan{{QStringLiteral("03.121"), QStringLiteral("Laba Ditahan"), 1000, 0},
                                       {QStringLiteral("03.122"), QStringLiteral("Laba Tahun Berjalan"), 0, 1000}};
    const QString pesan = ledger::pesanAkunLaba(d.db(), QStringLiteral("03.122"));
    EXPECT_EQ(pesan, QStringLiteral("Perkiraan 03.122 Laba Tahun Berjalan menampung laba tahun berjalan, yang dihitung "
                                    "dari semua pendapatan dan biaya: perkiraan ini tidak dapat diisi dengan jurnal "
                                    "manual !"));
    EXPECT_TRUE(ledger::pesanAkunLaba(d.db(), QStringLiteral("03.121")).isEmpty());
    try {
        simpanBaru(penutupan);
        // Without this the test would pass silently if the save went through, since only the catch
        // block compares anything.
        ADD_FAILURE() << "saved";
    } catch (const GalatData& e) {
        EXPECT_EQ(e.pesan(), pesan);
    }
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal")).toInt(), 0);
    EXPECT_EQ(penghitung(), 0);

    // Re-entry needs a header whose lines are gone, so an ordinary journal is saved and its lines
    // are deleted first.
    const QString nomor = simpanBaru({{kKas, QStringLiteral("Kas"), 300, 0}, {kBank, QStringLiteral("Bank"), 0, 300}});
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::hapusBarisJurnal(s, nomor, ledger::barisJurnal(d.db(), nomor));
        s.selesai();
    }
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        // The Simpanan ends at the closing brace without selesai(), so the line count after it
        // sees the database as the refusal left it.
        EXPECT_THROW(ledger::simpanIsiUlang(s, nomor, QDate(2026, 3, 6), penutupan), GalatData);
    }
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal")).toInt(), 0);

    // The link decides, not the number: another chart's profit account is refused the same.
    d.jalankan(QStringLiteral("UPDATE coa SET kode2 = 'a' WHERE perkiraan = '03.122';"
                              "UPDATE penghubung SET perkiraan = '03.121' WHERE kode = 'rl'"));
    // The same two accounts are asked as at the start, now with the answers swapped, because the
    // link 'rl' has moved from 03.122 to 03.121.
    EXPECT_FALSE(ledger::pesanAkunLaba(d.db(), QStringLiteral("03.121")).isEmpty());
    EXPECT_TRUE(ledger::pesanAkunLaba(d.db(), QStringLiteral("03.122")).isEmpty());
}

// The statements read detail accounts only: a journal line on a heading account would drop out of
// them and leave the balance sheet out by its amount. Whoever writes the journal (a hand journal,
// its re-entry, a changed line of its edit, any document's save), the heading account is refused
// by name and nothing is written.
TEST_F(Jurnal, PerkiraanIndukDitolakSiapaPunYangMenulis)
{
    const QString pesan = QStringLiteral("Perkiraan 04.100 PENDAPATAN USAHA adalah perkiraan induk: jurnal hanya dapat "
                                         "diisi pada perkiraan detail !");
    // Spaces around the number are ignored. An account that does not exist gives an empty text
    // here, just like a detail account, so an empty answer does not prove that the account exists.
    EXPECT_EQ(ledger::pesanAkunInduk(d.db(), QStringLiteral(" 04.100 ")), pesan);
    EXPECT_TRUE(ledger::pesanAkunInduk(d.db(), kKas).isEmpty());
    EXPECT_TRUE(ledger::pesanAkunInduk(d.db(), QStringLiteral("99.999")).isEmpty());

    const QList<BarisJurnal> keInduk{{kKas, QStringLiteral("Kas"), 7000, 0},
                                     {QStringLiteral("04.100"), QStringLiteral("PENDAPATAN USAHA"), 0, 7000}};
    harusDitolak(d.db(), [&] { simpanBaru(keInduk); }, pesan);
    // A document's journal ("pj") on a heading link account, in either column.
    harusDitolak(
        d.db(),
        [&] {
            // Calls the general write function directly instead of simpanJurnalBaru, so the check
            // has to sit where document journals pass too. The heading account is on the debit
            // side here and on the credit side in keInduk. The ledger:: prefix is needed, as plain
            // Jurnal is the fixture class.
            ledger::Jurnal j;
            j.tanggal = QDate(2026, 3, 4);
            j.kode = QStringLiteral("pj");
            j.baris = {{QStringLiteral("01.110"), QStringLiteral("KAS DAN BANK"), 500, 0},
                       {kPenjualan, QStringLiteral("Penjualan"), 0, 500}};
            simpanSebagai(d.db(), QStringLiteral("01"), [&](Simpanan& s) { ledger::tulisJurnal(s, j); });
        },
        QStringLiteral("Perkiraan 01.110 KAS DAN BANK adalah perkiraan induk"));

    const QList<BarisJurnal> keDetail{{kKas, QStringLiteral("Kas"), 300, 0},
                                      {kPenjualan, QStringLiteral("Jual"), 0, 300}};
    const QString nomor = simpanBaru(keDetail);
    // Empties the journal, so that the next save is a proper re-entry and only the heading account
    // can be the reason for refusing it.
    simpanSebagai(d.db(), QStringLiteral("01"),
                  [&](Simpanan& s) { ledger::hapusBarisJurnal(s, nomor, ledger::barisJurnal(d.db(), nomor)); });
    harusDitolak(
        d.db(), [&] { simpanSebagai(d.db(), QStringLiteral("01"), [&](Simpanan& s) {
                          ledger::simpanIsiUlang(s, nomor, QDate(2026, 3, 4), keInduk);
                      }); },
        pesan);
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal")).toInt(), 0);

    // An older file whose journal already posts to an account that became a heading: a changed
    // line there is refused; the journal can still be deleted and entered again on detail accounts.
    const QString lama = simpanBaru(keDetail, QStringLiteral("GL0326010002"));
    // The two triggers are dropped first, so that 01.111 can be turned into a heading while
    // journal lines still point to it.
    d.jalankan(QStringLiteral("DROP TRIGGER tolak_perkiraan_jurnal_jadi_induk;"
                              "DROP TRIGGER tolak_perkiraan_penghubung_jadi_induk;"
                              "UPDATE coa SET tingkat = 'SG' WHERE perkiraan = '01.111'"));
    // Loaded under the same user who saves below, because an edit works against the copy made at
    // loading. The refusal should come from the account and not from a missing load.
    ledger::muatEdit(d.db(), QStringLiteral("01"), lama);
    harusDitolak(
        d.db(), [&] { simpanSebagai(d.db(), QStringLiteral("01"), [&](Simpanan& s) {
                          ledger::simpanEdit(s, lama, QDate(2026, 3, 4), {}, {},
                                             {{kKas, {}, 400, 0}, {kPenjualan, {}, 0, 400}});
                      }); },
        QStringLiteral("Perkiraan 01.111 Kas adalah perkiraan induk"));
    // Deleting takes amounts back off a heading account and is allowed. Were it refused like a
    // write, such a journal could never be moved to detail accounts.
    EXPECT_NO_THROW(simpanSebagai(d.db(), QStringLiteral("01"), [&](Simpanan& s) {
        ledger::hapusBarisJurnal(s, lama, ledger::barisJurnal(d.db(), lama));
    }));
}

// The lookup accepts accounts of any level, here the group 01.100 and the detail account 01.111,
// but only by full number: "01.11" is the beginning of an existing number and finds nothing.
TEST_F(Jurnal, CariPerkiraanSemuaTingkat)
{
    const auto grup = ledger::cariPerkiraan(d.db(), QStringLiteral("01.100"));
    ASSERT_TRUE(grup);
    EXPECT_EQ(grup->deskripsi, QStringLiteral("AKTIVA LANCAR"));
    const auto detail = ledger::cariPerkiraan(d.db(), QStringLiteral("01.111"));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->deskripsi, QStringLiteral("Kas"));
    EXPECT_FALSE(ledger::cariPerkiraan(d.db(), QStringLiteral("01.11")));
    EXPECT_FALSE(ledger::cariPerkiraan(d.db(), QStringLiteral("99.999")));
}

// Re-entry puts new lines under a header that was kept after a delete. It creates no header and
// takes no number.
TEST_F(Jurnal, IsiUlangMemakaiNomorLamaTanpaKepalaBaru)
{
    const QString nomor = simpanBaru({{kKas, QStringLiteral("Kas"), 300, 0}, {kBank, QStringLiteral("Bank"), 0, 300}});
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::hapusBarisJurnal(s, nomor, ledger::barisJurnal(d.db(), nomor));
        s.selesai();
    }
    // Both are read after the delete, so the checks below measure the re-entry alone.
    const Total gaji = total(d.db(), kGaji);
    const int hitung = penghitung();
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        // A debit of 300 with no credit: re-entry has to balance just as a new journal does.
        EXPECT_THROW(ledger::simpanIsiUlang(s, nomor, QDate(2026, 3, 6), {{kGaji, QStringLiteral("Gaji"), 300, 0}}),
                     GalatData);
    }
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::simpanIsiUlang(s, nomor, QDate(2026, 3, 6),
                               {{kGaji, QStringLiteral("Gaji"), 300, 0}, {kKas, QStringLiteral("Kas"), 0, 300}});
        s.selesai();
    }
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal")).toInt(), 1);
    EXPECT_EQ(penghitung(), hitung);
    // The kept header keeps its date, reference and amount.
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT tanggal || '|' || no_ref || '|' || jumlah FROM hjurnal")).toString(),
              QStringLiteral("2026-03-04|JV-7|300.0"));
    // The new lines carry the re-entry date, 6 March, while the header above them still says 4
    // March.
    EXPECT_EQ(kolomDengan(d.db(),
                          QStringLiteral("SELECT perkiraan || '|' || tanggal || '|' || valid FROM djurnal "
                                         "WHERE nomor = ? ORDER BY ID"),
                          {nomor}),
              (QStringList{"06.121|2026-03-06|Belum", "01.111|2026-03-06|Belum"}));
    harapGeser(d.db(), kGaji, gaji, {300, 0, 300});

    // Lines under a number that has no header are refused.
    Simpanan s(d.db(), QStringLiteral("01"));
    // An empty list counts as balanced, so only the absent header can cause this refusal.
    EXPECT_THROW(ledger::simpanIsiUlang(s, QStringLiteral("GL0326019999"), QDate(2026, 3, 6), {}), GalatData);
}

TEST_F(Jurnal, EditMemindahSisiDanMengembalikanValid)
{
    const QString nomor = simpanBaru({{kKas, QStringLiteral("Kas"), 500, 0},
                                      {kBank, QStringLiteral("Bank"), 0, 200},
                                      {kGaji, QStringLiteral("Gaji"), 0, 300}});
    // Marks one line as "Sudah", to show further down that saving an edit puts each line of the
    // journal back to "Belum".
    d.jalankan(QStringLiteral("UPDATE djurnal SET valid = 'Sudah' WHERE perkiraan = '01.112'"));
    const Total kas = total(d.db(), kKas);
    const Total bank = total(d.db(), kBank);
    const Total gaji = total(d.db(), kGaji);

    const ledger::JurnalEdit e = ledger::muatEdit(d.db(), QStringLiteral("01"), nomor);
    EXPECT_EQ(e.kepala.noRef, QStringLiteral("JV-7"));
    ASSERT_EQ(e.baris.size(), 3);
    // Loading writes a copy of the lines with reversed signs under the user's id. Posting those
    // amounts cancels the old lines, after which the new ones can be posted.
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT perkiraan || '|' || debet || '|' || kredit FROM editjurnal "
                                           "WHERE user_id = '01' ORDER BY ID")),
              (QStringList{"01.111|-500.0|0.0", "01.112|0.0|-200.0", "06.121|0.0|-300.0"}));

    // Unbalanced amounts are refused like a new journal.
    QList<BarisJurnal> baru = e.baris;
    // Only the first line changes sides at this point, which leaves debits of 0 against credits of
    // 500 + 200 + 300 = 1000.
    baru[0].debet = 0;
    baru[0].kredit = 500;
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        EXPECT_THROW(
            ledger::simpanEdit(s, nomor, QDate(2026, 3, 9), QStringLiteral("JV-8"), QStringLiteral("Koreksi"), baru),
            GalatData);
    }
    // Debit 500.00 becomes credit 500.00, the others move to the debit side.
    baru[1].debet = 200;
    baru[1].kredit = 0;
    baru[2].debet = 300;
    baru[2].kredit = 0;
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::simpanEdit(s, nomor, QDate(2026, 3, 9), QStringLiteral("JV-8"), QStringLiteral("Koreksi"), baru);
        s.selesai();
    }
    // The old debit of 500 comes off and a credit of 500 goes on, so the balance of Kas falls by
    // 1000. Bank and Gaji move the other way: losing a credit of 200 and gaining a debit of 200
    // raises Bank by 400.
    harapGeser(d.db(), kKas, kas, {-500, 500, -1000});
    harapGeser(d.db(), kBank, bank, {200, -200, 400});
    harapGeser(d.db(), kGaji, gaji, {300, -300, 600});
    EXPECT_EQ(kolomDengan(d.db(),
                          QStringLiteral("SELECT debet || '|' || kredit || '|' || tanggal || '|' || valid FROM djurnal "
                                         "WHERE nomor = ? ORDER BY ID"),
                          {nomor}),
              (QStringList{"0.0|500.0|2026-03-09|Belum", "200.0|0.0|2026-03-09|Belum", "300.0|0.0|2026-03-09|Belum"}));
    // Unlike re-entry, an edit also rewrites the header: date, reference, description and amount.
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT no_ref || '|' || keterangan || '|' || jumlah || '|' || tanggal "
                                           "FROM hjurnal"))
                  .toString(),
              QStringLiteral("JV-8|Koreksi|500.0|2026-03-09"));
    // The loaded copy is used up by the save. Rows left behind could be taken back a second time
    // by a later edit.
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM editjurnal")).toInt(), 0);
}

// Two users edit different journals whose loaded copies lie in the same table at the same time.
// Each save may take back only its own user's rows, or the other journal's amounts would come off
// the accounts.
TEST_F(Jurnal, DuaPenggunaMengeditBersamaan)
{
    const QString a = simpanBaru({{kKas, QStringLiteral("Kas"), 100, 0}, {kBank, QStringLiteral("Bank"), 0, 100}});
    const QString b = simpanBaru({{kGaji, QStringLiteral("Gaji"), 40, 0}, {kKas, QStringLiteral("Kas"), 0, 40}});
    const ledger::JurnalEdit ea = ledger::muatEdit(d.db(), QStringLiteral("01"), a);
    const ledger::JurnalEdit eb = ledger::muatEdit(d.db(), QStringLiteral("02"), b);
    // Read after both journals are loaded and before either is saved, so the movement covers
    // exactly the two edits.
    const Total kas = total(d.db(), kKas);
    const Total gaji = total(d.db(), kGaji);

    QList<BarisJurnal> baruB = eb.baris;
    baruB[0].debet = 60;
    baruB[1].kredit = 60;
    {
        Simpanan s(d.db(), QStringLiteral("02"));
        // User 02 loaded last but saves first, so the result cannot depend on saving in the order
        // of loading.
        ledger::simpanEdit(s, b, QDate(2026, 3, 4), {}, {}, baruB);
        s.selesai();
    }
    QList<BarisJurnal> baruA = ea.baris;
    baruA[0].debet = 150;
    baruA[1].kredit = 150;
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::simpanEdit(s, a, QDate(2026, 3, 4), {}, {}, baruA);
        s.selesai();
    }
    // Gaji goes from 40 to 60, a movement of 20. Kas gets 50 more debit from the first journal
    // (100 to 150) and 20 more credit from the second (40 to 60), so its balance rises by 30.
    harapGeser(d.db(), kGaji, gaji, {20, 0, 20});
    harapGeser(d.db(), kKas, kas, {50, 20, 30});
}

// An edit is refused if the journal's lines are no longer those that were loaded. Taking the
// loaded 100 back off when 80 is now posted would leave the accounts wrong by 20.
TEST_F(Jurnal, EditDitolakBilaJurnalBerubahSejakDimuat)
{
    const QString nomor = simpanBaru({{kKas, QStringLiteral("Kas"), 100, 0}, {kBank, QStringLiteral("Bank"), 0, 100}});
    const ledger::JurnalEdit e = ledger::muatEdit(d.db(), QStringLiteral("01"), nomor);
    // Another user deletes the journal's lines and enters others meanwhile.
    {
        Simpanan s(d.db(), QStringLiteral("02"));
        // Delete and re-entry share one Simpanan here, so the other user's change arrives as a
        // whole.
        ledger::hapusBarisJurnal(s, nomor, ledger::barisJurnal(d.db(), nomor));
        ledger::simpanIsiUlang(s, nomor, QDate(2026, 3, 4),
                               {{kKas, QStringLiteral("Kas"), 80, 0}, {kBank, QStringLiteral("Bank"), 0, 80}});
        s.selesai();
    }
    const Total kas = total(d.db(), kKas);
    QList<BarisJurnal> baru = e.baris;
    // Both sides go to 120 and still balance, which leaves the changed journal as the only reason
    // to refuse.
    baru[0].debet = 120;
    baru[1].kredit = 120;
    Simpanan s(d.db(), QStringLiteral("01"));
    EXPECT_THROW(ledger::simpanEdit(s, nomor, QDate(2026, 3, 4), {}, {}, baru), GalatData);
    // The Simpanan is still open at this point, so the check also shows that the refused edit has
    // left nothing posted inside it.
    harapGeser(d.db(), kKas, kas, {0, 0, 0});
}

// Two users on one journal: what one read is no longer so when the other saved first. Each case
// does the reads and the first user's saves and hands back the save that must be refused.
TEST_F(Jurnal, DuaPenggunaSatuJurnalDitolak)
{
    const QString A = QStringLiteral("01");
    const QString B = QStringLiteral("02");
    // Balanced at 80 and on other accounts than the 100 each case starts with, so re-entered lines
    // cannot be mistaken for the first ones.
    const QList<BarisJurnal> lain{{kGaji, QStringLiteral("Gaji"), 80, 0}, {kKas, QStringLiteral("Kas"), 0, 80}};
    uji::DuaPengguna dua(d);
    // The lines the user saw are passed along with the number. The delete compares them with what
    // is stored now, which is how it notices that somebody else was there first.
    const auto hapus = [&](const QSqlDatabase& db, const QString& user, const QString& nomor,
                           const QList<BarisJurnal>& dilihat) {
        simpanSebagai(db, user, [&](Simpanan& s) { ledger::hapusBarisJurnal(s, nomor, dilihat); });
    };
    const auto isiUlang = [&](const QSqlDatabase& db, const QString& user, const QString& nomor) {
        simpanSebagai(db, user, [&](Simpanan& s) { ledger::simpanIsiUlang(s, nomor, QDate(2026, 3, 6), lain); });
    };
    const auto edit = [&](const QSqlDatabase& db, const QString& user, const QString& nomor,
                          QList<BarisJurnal> baris) {
        // Adds 5 to both sides to keep the journal balanced. This relies on the first line being
        // the debit and the second the credit, as in the journal made in the loop. The list is
        // taken by value because it is changed here.
        baris[0].debet += 5;
        baris[1].kredit += 5;
        simpanSebagai(db, user, [&](Simpanan& s) { ledger::simpanEdit(s, nomor, QDate(2026, 3, 4), {}, {}, baris); });
    };

    const struct {
        const char* kasus;
        // The outer function runs at once and leaves the journal in the changed state; the
        // function it returns is the late save, held back until harusDitolak runs it.
        std::function<std::function<void()>(const QString& nomor)> siapkan;
    } kasus[] = {
        {"hapus dua kali: the lines would go back off the accounts twice",
         [&](const QString& nomor) -> std::function<void()> {
             const auto dilihatA = ledger::barisJurnal(dua.a, nomor);
             hapus(dua.b, B, nomor, ledger::barisJurnal(dua.b, nomor));
             // Captured by copy because dilihatA is local to this function and is gone by the time
             // the returned save runs.
             return [=] { hapus(dua.a, A, nomor, dilihatA); };
         }},
        {"hapus setelah diisi ulang orang lain: the new lines are not those shown",
         [&](const QString& nomor) -> std::function<void()> {
             const auto dilihatA = ledger::barisJurnal(dua.a, nomor);
             hapus(dua.b, B, nomor, ledger::barisJurnal(dua.b, nomor));
             isiUlang(dua.b, B, nomor);
             // User A saw the lines of 100, but the journal now holds those of 80. The number is
             // the same, so only comparing the lines can tell the difference.
             return [=] { hapus(dua.a, A, nomor, dilihatA); };
         }},
        {"isi ulang dua kali: both windows in re-entry, the lines would count twice",
         [&](const QString& nomor) -> std::function<void()> {
             hapus(dua.a, A, nomor, ledger::barisJurnal(dua.a, nomor));
             // This second delete passes because the list is read just before it: nothing was
             // shown and nothing is stored, so the two agree.
             hapus(dua.b, B, nomor, ledger::barisJurnal(dua.b, nomor));  // nothing left to take back
             isiUlang(dua.b, B, nomor);
             return [=] { isiUlang(dua.a, A, nomor); };
         }},
        {"edit setelah dihapus",
         [&](const QString& nomor) -> std::function<void()> {
             const auto dimuat = ledger::muatEdit(dua.a, A, nomor).baris;
             hapus(dua.b, B, nomor, ledger::barisJurnal(dua.b, nomor));
             return [=] { edit(dua.a, A, nomor, dimuat); };
         }},
        {"edit setelah diedit",
         [&](const QString& nomor) -> std::function<void()> {
             const auto dimuat = ledger::muatEdit(dua.a, A, nomor).baris;
             // User B loads the same journal after A and saves it at 105, while A's copy still
             // says 100.
             edit(dua.b, B, nomor, ledger::muatEdit(dua.b, B, nomor).baris);
             return [=] { edit(dua.a, A, nomor, dimuat); };
         }},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.kasus);
        // Each case gets a journal of its own, so what one case leaves behind cannot influence the
        // next.
        const QString nomor =
            simpanBaru({{kKas, QStringLiteral("Kas"), 100, 0}, {kBank, QStringLiteral("Bank"), 0, 100}});
        const std::function<void()> simpanA = k.siapkan(nomor);
        // The refusal has to name the journal and contain "sudah"; a failure for some other reason
        // would not satisfy the check.
        uji::harusDitolak(dua.a, simpanA, QStringList{nomor, QStringLiteral("sudah")});
    }
}

// The gate decides from totals and status what may be done with a journal. When balanced, status
// "e" or "ko" allows both editing and deleting, and an empty status neither. When unbalanced,
// deleting is allowed with either status tried here and editing is not, even with "e".
TEST_F(Jurnal, Gerbang)
{
    const struct {
        double debet, kredit;
        const char* status;
        bool edit, hapus, selisihTampil;
        double selisih;
    } kasus[] = {
        {500, 500, "e", true, true, false, 0},      {500, 500, "ko", true, true, false, 0},
        {500, 500, "", false, false, false, 0},      // a sales journal
        {500, 500.004, "", false, false, false, 0},  // equal at two decimals
        {500, 450, "", false, true, true, -50},     {450, 500, "e", false, true, true, 50},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(testing::Message() << k.debet << " " << k.kredit << " " << k.status);
        const ledger::Gerbang g = ledger::gerbangJurnal(k.debet, k.kredit, QString::fromLatin1(k.status));
        EXPECT_EQ(g.edit, k.edit);
        EXPECT_EQ(g.hapus, k.hapus);
        EXPECT_EQ(g.tidakSeimbang, k.selisihTampil);
        EXPECT_TRUE(angka::sama(g.selisih, k.selisih));
    }
}

TEST_F(Jurnal, HapusMembalikBarisDanMenyimpanKepala)
{
    const Total kas = total(d.db(), kKas);
    const Total jual = total(d.db(), kPenjualan);
    const Total laba = total(d.db(), kLaba);
    // Each name is the account's own at the save, whatever the grid held (a number retyped
    // without Enter keeps the old account's name there).
    const QString nomor = simpanBaru(
        {{kKas, QStringLiteral("Kas"), 1000, 0}, {kPenjualan, QStringLiteral("Biaya Iklan dan Promosi"), 0, 1000}});
    // A line of another writer carrying both sides goes back whole.
    d.jalankan(QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid) "
                              "VALUES ('%1', '2026-03-04', '01.112', 'Bank', 25, 40, 'Belum')")
                   .arg(nomor));
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        // The line above was inserted with plain SQL and touched no totals. Its amounts are posted
        // here, so that the delete takes back something that was really there.
        ledger::posting_baris(s, kBank, 25, 40);
        s.selesai();
    }
    // Read after that posting, unlike the other three totals, which date from before the journal
    // was saved.
    const Total bank = total(d.db(), kBank);
    ledger::KepalaJurnal k;
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        // The header returned holds what a re-entry has to show: number, date, reference and
        // description.
        k = ledger::hapusBarisJurnal(s, nomor, ledger::barisJurnal(d.db(), nomor));
        s.selesai();
    }
    EXPECT_EQ(k.nomor, nomor);
    EXPECT_EQ(k.tanggal, QDate(2026, 3, 4));
    EXPECT_EQ(k.noRef, QStringLiteral("JV-7"));
    EXPECT_EQ(k.keterangan, QStringLiteral("Setoran"));
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal")).toInt(), 0);
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal WHERE nomor = ?"), {nomor}).toInt(), 1);
    // Measured from before the journal existed, so zero means that save and delete cancel out
    // completely.
    harapGeser(d.db(), kKas, kas, {0, 0, 0});
    harapGeser(d.db(), kPenjualan, jual, {0, 0, 0});
    // Debit falls by 25 and credit by 40, so the balance moves by -25 + 40 = 15. Taking back only
    // the larger side, or only the net amount, would give other numbers.
    harapGeser(d.db(), kBank, bank, {-25, -40, 15});
    EXPECT_TRUE(angka::sama(total(d.db(), kLaba).saldo1, laba.saldo1));
}

// One line is pointed at an account that does not exist, so its amount cannot be taken back. The
// Kas line could be reversed, but the delete has to fail as a whole.
TEST_F(Jurnal, HapusDenganAkunHilangDibatalkanSeluruhnya)
{
    const QString nomor = simpanBaru({{kKas, QStringLiteral("Kas"), 70, 0}, {kBank, QStringLiteral("Bank"), 0, 70}});
    d.jalankan(QStringLiteral("UPDATE djurnal SET perkiraan = '01.999' WHERE perkiraan = '01.112'"));
    const Total kas = total(d.db(), kKas);
    {
        // The inner block ends the Simpanan before the checks, so they see the lines and totals
        // after it was dropped.
        Simpanan s(d.db(), QStringLiteral("01"));
        try {
            ledger::hapusBarisJurnal(s, nomor, ledger::barisJurnal(d.db(), nomor));
            ADD_FAILURE() << "delete went through";
        } catch (const GalatData& g) {
            // The message must open by saying that this journal was not deleted and must also name
            // the missing account, which tells the user where to look.
            EXPECT_TRUE(g.pesan().startsWith(QStringLiteral("Jurnal %1 tidak dihapus.").arg(nomor)));
            EXPECT_TRUE(g.pesan().contains(QStringLiteral("01.999")));
        }
    }
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal")).toInt(), 2);
    harapGeser(d.db(), kKas, kas, {0, 0, 0});
    EXPECT_TRUE(kunciBebas(d.db()));
}

TEST_F(Jurnal, DaftarPerTabDanPencarian)
{
    d.jalankan(
        QStringLiteral("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, kode, Status) VALUES "
                       "('GL0326010003', '2026-03-10', 'R3', 'Setoran bank', 'um', 'e'),"
                       "('GL0326010001', '2026-03-12', 'R1', 'Penjualan tunai', 'pj', ''),"
                       "('GL0326010002', '2026-03-01', 'R2', 'Opname', 'py', ''),"
                       "('GL0326010004', '2026-03-31 17:45:00', 'R4', 'Uang muka', '', ''),"
                       "('GL0226010009', '2026-02-28', 'R9', 'Setoran Februari', 'um', 'e'),"
                       "('GL0426010001', '2026-04-01', 'R5', 'April', 'kas', ''),"
                       "('GL0325010001', '2025-03-15', 'R6', 'Tahun lalu 0326', 'pj', '')"));
    // Sorted by number and not by date: GL0326010001 of 12 March comes before GL0326010002 of 1
    // March. The journal dated 31 March with a time still belongs to the month, and March 2025
    // does not.
    EXPECT_EQ(nomorDari(ledger::daftarJurnal(d.db(), 3, 2026, ledger::TabJurnal::Semua)),
              (QStringList{"GL0326010001", "GL0326010002", "GL0326010003", "GL0326010004"}));
    EXPECT_EQ(nomorDari(ledger::daftarJurnal(d.db(), 3, 2026, ledger::TabJurnal::Umum)), QStringList{"GL0326010003"});
    EXPECT_EQ(nomorDari(ledger::daftarJurnal(d.db(), 3, 2026, ledger::TabJurnal::Penjualan)),
              QStringList{"GL0326010001"});
    // Stock counts and journals without a kind show only under "Semua".
    for (const auto tab : {ledger::TabJurnal::Kas, ledger::TabJurnal::Pembelian, ledger::TabJurnal::Hutang,
                           ledger::TabJurnal::Piutang, ledger::TabJurnal::Hpp})
        EXPECT_TRUE(ledger::daftarJurnal(d.db(), 3, 2026, tab).isEmpty());
    EXPECT_EQ(nomorDari(ledger::daftarJurnal(d.db(), 4, 2026, ledger::TabJurnal::Kas)), QStringList{"GL0426010001"});

    // Any date, number or description, by date then number, without regard to case.
    EXPECT_EQ(nomorDari(ledger::cariJurnal(d.db(), QStringLiteral("0326"))),
              (QStringList{"GL0325010001", "GL0326010002", "GL0326010003", "GL0326010001", "GL0326010004"}));
    EXPECT_EQ(nomorDari(ledger::cariJurnal(d.db(), QStringLiteral("setoran"))),
              (QStringList{"GL0226010009", "GL0326010003"}));
    // A percent sign is searched for as plain text. Taken as a wildcard it would return every
    // journal.
    EXPECT_TRUE(ledger::cariJurnal(d.db(), QStringLiteral("%")).isEmpty());
}

TEST_F(Jurnal, Slip)
{
    // No journal has been saved yet, so there is no slip. The same number is given out by the save
    // below and then has one.
    EXPECT_FALSE(ledger::slipJurnal(d.db(), QStringLiteral("GL0326010001")));
    d.jalankan(QStringLiteral("INSERT INTO perusahaan (nama, alamat) VALUES ('PT Contoh', 'Jl. Mawar 1')"));
    const QString nomor = simpanBaru({{kKas, QStringLiteral("Kas"), 10, 0}, {kBank, QStringLiteral("Bank"), 0, 10}});
    const auto slip = ledger::slipJurnal(d.db(), nomor);
    ASSERT_TRUE(slip);
    EXPECT_EQ(slip->namaPerusahaan, QStringLiteral("PT Contoh"));
    EXPECT_EQ(slip->alamatPerusahaan, QStringLiteral("Jl. Mawar 1"));
    EXPECT_EQ(slip->baris.size(), 2);
    EXPECT_EQ(slip->kepala.noRef, QStringLiteral("JV-7"));
}
