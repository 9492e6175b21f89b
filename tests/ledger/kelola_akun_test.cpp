/*
 * Exercises creating, listing, editing and deleting ledger accounts, the rows of table coa,
 * against a test database. Plain cases go through the fixture's helpers, which open a Simpanan,
 * call one ledger service and end with selesai(); the result is then read back from coa column by
 * column. Refusals arrive as GalatData, and mostly the whole text shown to the user is compared.
 * Table-driven cases that alter an account or seed a row holding it build a new database for each
 * entry, so no entry sees another's changes. Two-user cases let B save between A's first look and
 * A's own save.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include "core/dokumen.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/kelola_akun.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;
using ledger::Tingkat;

namespace {

class KelolaAkun : public ::testing::Test {
protected:
    // Returns the full number that simpanAkunBaru builds from the class and the short number. A
    // refusal is not caught here: it skips selesai() and fails the test, so expected refusals go
    // through galat() instead.
    QString baru(const ledger::IsianAkun& isian)
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        const QString nomor = ledger::simpanAkunBaru(s, isian);
        s.selesai();
        return nomor;
    }
    // An account that is not in coa is passed on as a default AkunBagan, which leaves the refusal
    // to perbaruiAkun instead of dereferencing an empty optional here.
    void perbarui(const ledger::IsianAkun& isian)
    {
        // As the edit window does: the account loaded first, then updated.
        const ledger::AkunBagan dimuat = ledger::bacaAkunBagan(d.db(), isian.nomor).value_or(ledger::AkunBagan{});
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::perbaruiAkun(s, isian, dimuat);
        s.selesai();
    }
    // Turns a refusal into its text so that a test can compare it. An empty result means that f
    // ran and selesai() was reached, which is how a permitted deletion is asserted further down.
    // Only GalatData is caught; another exception type still fails the test.
    QString galat(const std::function<void(Simpanan&)>& f)
    {
        try {
            // Declared inside the try so that, when f throws, the Simpanan is destroyed without
            // selesai() before the handler returns the message.
            Simpanan s(d.db(), QStringLiteral("01"));
            f(s);
            s.selesai();
        } catch (const GalatData& g) {
            return g.pesan();
        }
        return {};
    }
    // A placeholder can bind a value but not a column name, so nama is put into the SQL text while
    // perkiraan is bound. When no value comes back the result is "<tidak ada>", which keeps a
    // missing account from looking like an empty column.
    QString kolom(const QString& perkiraan, const QString& nama)
    {
        // Column names from this test's own fixed texts.
        return sql::satuNilai(d.db(), QStringLiteral("SELECT %1 FROM coa WHERE perkiraan = ?").arg(nama), {perkiraan})
            .value_or(QVariant(QStringLiteral("<tidak ada>")))
            .toString();
    }
    // The optional is dereferenced unchecked because COUNT(*) yields one row even for an empty
    // table.
    int jumlahAkun() { return sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM coa"))->toInt(); }

    // GoogleTest constructs a new fixture object for each test, so each test has its own d.
    uji::DatabaseUji d;
};

}  // namespace

TEST_F(KelolaAkun, AkunDetailBaruKelasKeenam)
{
    // The class is counted from 0 while the number's prefix is counted from 1: class 5 with "500"
    // becomes "06.500", as class 0 with "111" becomes "01.111" below.
    const ledger::IsianAkun isian{5, QStringLiteral("500"), QStringLiteral("Biaya Parkir"), QString(), Tingkat::Detail,
                                  QStringLiteral("BIAYA OPERASIONAL"), QStringLiteral("BIAYA PENJUALAN")};
    EXPECT_EQ(baru(isian), QStringLiteral("06.500"));
    // The order must match the column names in the loop below, since the two lists are compared
    // position by position. Neither "BIAYA" nor the codes nor "BEBAN USAHA" is in the input, so
    // the service has to supply them.
    const QStringList harap{QStringLiteral("Biaya Parkir"), QStringLiteral("BIAYA"), QStringLiteral("r"), QStringLiteral("c"),
                            QStringLiteral("D"), QStringLiteral("BIAYA OPERASIONAL"), QStringLiteral("BIAYA PENJUALAN"),
                            QStringLiteral("BEBAN USAHA")};
    QStringList isi;
    for (const char* k : {"deskripsi", "grup", "kode", "kode2", "tingkat", "grup2", "grup3", "sak"})
        isi << kolom(QStringLiteral("06.500"), QString::fromLatin1(k));
    EXPECT_EQ(isi, harap);
    // Every amount and budget column starts at 0.
    QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT * FROM coa WHERE perkiraan = '06.500'"));
    // An assertion that stops the test, because without a current row the values read below would
    // mean nothing.
    ASSERT_TRUE(q.next());
    // Columns are picked by name from the record, so an amount column added to coa under one of
    // these prefixes is checked without changing the test.
    for (int i = 0; i < q.record().count(); ++i) {
        const QString n = q.record().fieldName(i);
        // The length limit keeps longer names that merely start with b out of the check: "b1" or
        // "b12" would match, a four-letter name would not.
        if (n.startsWith(QLatin1String("debet")) || n.startsWith(QLatin1String("kredit")) ||
            n.startsWith(QLatin1String("saldo")) || (n.startsWith(QLatin1Char('b')) && n.size() <= 3))
            EXPECT_EQ(q.value(i).toDouble(), 0.0) << n.toStdString();
    }
}

TEST_F(KelolaAkun, IsianTidakLengkapDanNomorKembarDitolak)
{
    const int sebelum = jumlahAkun();
    const QString belum = QStringLiteral("Masih ada data yang belum diisi!");
    // The fields are class, number, name, link, level, grup2 and grup3. Each entry lacks one thing
    // its level needs: the number, a name that is more than blanks, grup2 for a sub-group, grup3
    // for a detail account.
    const ledger::IsianAkun salah[] = {
        {0, QString(), QStringLiteral("Nama"), {}, Tingkat::Grup, {}, {}},
        {0, QStringLiteral("300"), QStringLiteral("  "), {}, Tingkat::Grup, {}, {}},
        {0, QStringLiteral("300"), QStringLiteral("Nama"), {}, Tingkat::SubGrup, {}, {}},
        {0, QStringLiteral("300"), QStringLiteral("Nama"), {}, Tingkat::Detail, QStringLiteral("AKTIVA LANCAR"), {}},
    };
    for (const auto& isian : salah)
        EXPECT_EQ(galat([&](Simpanan& s) { ledger::simpanAkunBaru(s, isian); }), belum) << isian.nomor.toStdString();
    // This entry is complete, so only the number can be refused: class 0 with "111" gives 01.111,
    // which already exists.
    EXPECT_EQ(galat([](Simpanan& s) {
                  ledger::simpanAkunBaru(s, {0, QStringLiteral("111"), QStringLiteral("Kas Kedua"), {}, Tingkat::Grup, {}, {}});
              }),
              ledger::pesanNomorDipakai());
    EXPECT_TRUE(ledger::nomorDipakai(d.db(), QStringLiteral("01.111")));
    // Covers all five refused calls at once: none of them may leave a row behind.
    EXPECT_EQ(jumlahAkun(), sebelum);
}

TEST_F(KelolaAkun, DaftarDanIndukMenurutKelas)
{
    // The extra parentheses around the list are needed, because the preprocessor would otherwise
    // split the macro's arguments at the comma inside the braces.
    EXPECT_EQ(ledger::namaInduk(d.db(), 5, Tingkat::Grup),
              (QStringList{QStringLiteral("BIAYA OPERASIONAL"), QStringLiteral("BIAYA LAIN-LAIN")}));
    EXPECT_EQ(ledger::namaInduk(d.db(), 1, Tingkat::SubGrup).first(), QStringLiteral("HUTANG USAHA"));
    const auto daftar = ledger::daftarKelas(d.db(), 2);
    ASSERT_FALSE(daftar.isEmpty());
    EXPECT_EQ(daftar.first().perkiraan, QStringLiteral("03.100"));
    for (const auto& a : daftar)
        EXPECT_TRUE(a.perkiraan.startsWith(QLatin1String("03"))) << a.perkiraan.toStdString();
}

TEST_F(KelolaAkun, EditMenjagaNomorAnakLinkDanTandaLaba)
{
    // Gives the account a Link first, so the check below can tell a Link that was kept from one
    // that was empty all along.
    d.jalankan(QStringLiteral("UPDATE coa SET Link = '01.900' WHERE perkiraan = '01.110'"));
    // A sub-group renamed and turned into a group: children keep the old name, the number and
    // Link stay, and grup2 (not written for a group) keeps its value.
    perbarui({0, QStringLiteral("01.110"), QStringLiteral("KAS & BANK"), QString(), Tingkat::Grup, {}, {}});
    EXPECT_EQ(kolom(QStringLiteral("01.110"), QStringLiteral("deskripsi")), QStringLiteral("KAS & BANK"));
    EXPECT_EQ(kolom(QStringLiteral("01.110"), QStringLiteral("tingkat")), QStringLiteral("G"));
    EXPECT_EQ(kolom(QStringLiteral("01.110"), QStringLiteral("grup2")), QStringLiteral("AKTIVA LANCAR"));
    EXPECT_EQ(kolom(QStringLiteral("01.110"), QStringLiteral("Link")), QStringLiteral("01.900"));
    EXPECT_EQ(kolom(QStringLiteral("01.111"), QStringLiteral("grup3")), QStringLiteral("KAS DAN BANK"));

    // The current-year-profit account keeps its mark; another equity account gets "1".
    perbarui({2, QStringLiteral("03.122"), QStringLiteral("Laba Berjalan"), QString(), Tingkat::Detail,
              QStringLiteral("MODAL PEMILIK"), QStringLiteral("SALDO LABA")});
    EXPECT_EQ(kolom(QStringLiteral("03.122"), QStringLiteral("kode2")), QStringLiteral("d"));
    // Puts a different value in first, so that the "1" found afterwards must have been written by
    // the update.
    d.jalankan(QStringLiteral("UPDATE coa SET kode2 = 'x' WHERE perkiraan = '03.121'"));
    perbarui({2, QStringLiteral("03.121"), QStringLiteral("Laba Ditahan"), QStringLiteral("03.9"), Tingkat::Detail,
              QStringLiteral("MODAL PEMILIK"), QStringLiteral("SALDO LABA")});
    EXPECT_EQ(kolom(QStringLiteral("03.121"), QStringLiteral("kode2")), QStringLiteral("1"));
    // For a detail account the Link entered is stored, unlike the group above, whose empty entry
    // left the old Link in place.
    EXPECT_EQ(kolom(QStringLiteral("03.121"), QStringLiteral("Link")), QStringLiteral("03.9"));

    // Only the start of the message is compared, as more text follows it.
    EXPECT_TRUE(galat([](Simpanan& s) {
                    ledger::perbaruiAkun(s, {0, QStringLiteral("01.999"), QStringLiteral("X"), {}, Tingkat::Grup, {}, {}},
                                         {});
                }).startsWith(QStringLiteral("Perkiraan 01.999 sudah dihapus.")));
    // The loaded account passed here is empty and so does not match the stored row. Getting the
    // message about missing data shows that completeness is checked before the comparison with
    // what was loaded.
    EXPECT_EQ(galat([](Simpanan& s) {
                  ledger::perbaruiAkun(s, {0, QStringLiteral("01.111"), QString(), {}, Tingkat::Grup, {}, {}}, {});
              }),
              QStringLiteral("Masih ada data yang belum diisi!"));
    EXPECT_EQ(kolom(QStringLiteral("01.111"), QStringLiteral("deskripsi")), QStringLiteral("Kas"));
}

// Two users editing one account: the second "Update" would put back what the first changed.
TEST_F(KelolaAkun, PerbaruiAkunYangBerubahSejakDibukaDitolak)
{
    // An account no link, bank or item names, so that B may delete it.
    const ledger::IsianAkun isianA{0, QStringLiteral("01.113"), QStringLiteral("Bank Mandiri Pusat"), QString(),
                                   Tingkat::Detail, QStringLiteral("AKTIVA LANCAR"), QStringLiteral("KAS DAN BANK")};
    // Both ways the account can change under A, each with the part of the refusal that tells them
    // apart.
    const struct {
        bool hapusB;  // B deletes the account; otherwise B renames it
        const char* pesan;
    } kasus[] = {{false, "sudah diubah"}, {true, "sudah dihapus"}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.pesan);
        // B renames or deletes 01.113 in each round, so the next round needs a database where it
        // is still as delivered.
        uji::DatabaseUji db;
        uji::DuaPengguna dua(db);
        // Must be read before B saves: this older copy is what perbaruiAkun later compares with
        // the stored row to notice B's change.
        const ledger::AkunBagan dimuatA = *ledger::bacaAkunBagan(dua.a, QStringLiteral("01.113"));
        // B saves first, through the account windows' own services.
        uji::simpanSebagai(dua.b, QStringLiteral("02"), [&](Simpanan& s) {
            // B passes a copy read just before the update, so B's own save is not refused as
            // outdated.
            if (k.hapusB)
                ledger::hapusAkun(s, QStringLiteral("01.113"));
            else
                ledger::perbaruiAkun(s, {0, QStringLiteral("01.113"), QStringLiteral("Bank Mandiri Cabang"), QString(),
                                         Tingkat::Detail, QStringLiteral("AKTIVA LANCAR"), QStringLiteral("KAS DAN BANK")},
                                     *ledger::bacaAkunBagan(dua.b, QStringLiteral("01.113")));
        });
        uji::harusDitolak(
            dua.a,
            [&] {
                uji::simpanSebagai(dua.a, QStringLiteral("01"),
                                   [&](Simpanan& s) { ledger::perbaruiAkun(s, isianA, dimuatA); });
            },
            QStringList{QStringLiteral("01.113"), QString::fromLatin1(k.pesan)});
    }
}

// An account something still holds stays, and the refusal says what holds it: without the account
// a journal line would drop out of every statement, a running total would vanish from the balance
// sheet, and a document of the link role, bank, item or partner would post to no account.
TEST_F(KelolaAkun, HapusAkunYangMasihDipakaiDitolakMenyebutPemakainya)
{
    // An empty baris means that the initial data already holds the account, as with the link roles
    // "kas" and "krd". 06.212 appears twice because a journal line and a leftover balance are
    // separate reasons with separate messages.
    const struct {
        const char* perkiraan;
        const char* baris;  // the row that holds it
        const char* pesan;
    } kasus[] = {
        {"06.212", "INSERT INTO djurnal (nomor, tanggal, perkiraan, debet) VALUES ('GL0126010007', '2026-01-01', '06.212', 5)",
         "Perkiraan 06.212 tidak dapat dihapus, sudah dipakai di jurnal GL0126010007 !"},
        // Lines compressed away leave the running totals behind.
        {"06.212", "UPDATE coa SET debet1 = 250000, saldo1 = 250000 WHERE perkiraan = '06.212'",
         "Perkiraan 06.212 tidak dapat dihapus, masih mempunyai saldo 250,000.00 !"},
        {"01.111", "", "Perkiraan 01.111 tidak dapat dihapus, dipakai sebagai perkiraan penghubung \"kas\" !"},
        {"01.124", "", "Perkiraan 01.124 tidak dapat dihapus, dipakai sebagai perkiraan penghubung kasir \"krd\" !"},
        {"01.113", "INSERT INTO bank (kode, nama, perkiraan) VALUES ('MDR', 'Mandiri', '01.113')",
         "Perkiraan 01.113 tidak dapat dihapus, dipakai oleh bank MDR !"},
        {"04.212", "INSERT INTO barang (kode, nama, perkiraan_pendapatan) VALUES ('B9', 'Jasa', '04.212')",
         "Perkiraan 04.212 tidak dapat dihapus, dipakai oleh barang B9 !"},
        {"01.211", "INSERT INTO pelanggan (kode, nama, perkiraan) VALUES ('C9', 'Citra', '01.211')",
         "Perkiraan 01.211 tidak dapat dihapus, dipakai oleh pelanggan C9 !"},
        {"02.131", "INSERT INTO pemasok (kode, nama, perkiraan) VALUES ('S9', 'Sumber', '02.131')",
         "Perkiraan 02.131 tidak dapat dihapus, dipakai oleh pemasok S9 !"},
        {"01.131", "INSERT INTO job (kode, nama, kdperkiraan) VALUES ('J01', 'Pesanan meja', '01.131')",
         "Perkiraan 01.131 tidak dapat dihapus, dipakai oleh job J01 !"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.pesan);
        uji::DatabaseUji db;
        // Tests the first character, so an empty text runs no SQL.
        if (*k.baris)
            db.jalankan(QString::fromLatin1(k.baris));
        const QString perkiraan = QString::fromLatin1(k.perkiraan);
        // The reason given in advance and the refusal thrown by hapusAkun must be the same text,
        // so both are compared with k.pesan.
        EXPECT_EQ(ledger::alasanTidakDihapus(db.db(), perkiraan), QString::fromUtf8(k.pesan));
        uji::harusDitolak(
            db.db(),
            [&] {
                // galat() would not do here: it works on the fixture's d and catches the
                // exception, which has to leave this lambda to reach harusDitolak.
                Simpanan s(db.db(), QStringLiteral("01"));
                ledger::hapusAkun(s, perkiraan);
                s.selesai();
            },
            QString::fromUtf8(k.pesan));
    }
    // Nothing holds it: deleted.
    EXPECT_EQ(ledger::alasanTidakDihapus(d.db(), QStringLiteral("06.212")), QString());
    // Two empty results mean different things here: alasanTidakDihapus found no reason to refuse,
    // and galat() saw the deletion run through to selesai().
    EXPECT_EQ(galat([](Simpanan& s) { ledger::hapusAkun(s, QStringLiteral("06.212")); }), QString());
    EXPECT_FALSE(ledger::nomorDipakai(d.db(), QStringLiteral("06.212")));
}

// A detail account something posts to stays a detail account: as a heading it would drop out of
// the statements and refuse every sale, purchase or voucher that posts to it. The refusal names
// what holds it and nothing changes; an account nothing holds may become a heading.
TEST_F(KelolaAkun, AkunDipakaiTidakDapatDijadikanInduk)
{
    // kelas has to agree with the number's prefix, for example 3 for 04.212. pemakai holds only
    // the middle of the message; the rest is added in the loop.
    const struct {
        int kelas;
        const char* perkiraan;
        const char* baris;  // the row that holds it
        const char* pemakai;
    } kasus[] = {
        {0, "01.141", "", "dipakai sebagai perkiraan penghubung \"pb\""},
        {3, "04.212", "INSERT INTO barang (kode, nama, perkiraan_pendapatan) VALUES ('B9', 'Jasa', '04.212')",
         "dipakai oleh barang B9"},
        {0, "01.113", "INSERT INTO bank (kode, nama, perkiraan) VALUES ('MDR', 'Mandiri', '01.113')",
         "dipakai oleh bank MDR"},
        {0, "01.131", "INSERT INTO job (kode, nama, kdperkiraan) VALUES ('J01', 'Pesanan meja', '01.131')",
         "dipakai oleh job J01"},
        {5, "06.212", "INSERT INTO djurnal (nomor, tanggal, perkiraan, debet) VALUES ('GL0126010007', '2026-01-01', '06.212', 5)",
         "sudah dipakai di jurnal GL0126010007"},
        {5, "06.212", "UPDATE coa SET debet1 = 250000, saldo1 = 250000 WHERE perkiraan = '06.212'",
         "masih mempunyai saldo 250,000.00"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.pemakai);
        uji::DatabaseUji db;
        if (*k.baris)
            db.jalankan(QString::fromLatin1(k.baris));
        const QString perkiraan = QString::fromLatin1(k.perkiraan);
        // Read after baris has run, so that the seeded change to coa is already part of the loaded
        // copy and cannot pass for another user's edit.
        const ledger::AkunBagan dimuat = *ledger::bacaAkunBagan(db.db(), perkiraan);
        ASSERT_EQ(dimuat.tingkat, QStringLiteral("D"));
        // Both values go into one arg() call, which fills %1 and %2 in a single pass, so a percent
        // sign inside a value would not be taken as a placeholder.
        const QString pesan = QStringLiteral("Perkiraan %1 tidak dapat dijadikan perkiraan induk, %2 !")
                                  .arg(perkiraan, QString::fromUtf8(k.pemakai));
        EXPECT_EQ(ledger::alasanTidakJadiInduk(db.db(), perkiraan), pesan);
        for (const Tingkat tingkat : {Tingkat::Grup, Tingkat::SubGrup}) {
            // grup2 is filled in because a sub-group without it would be refused as incomplete,
            // and the test would never reach the check for use.
            const ledger::IsianAkun isian{k.kelas, perkiraan, dimuat.deskripsi, {}, tingkat, dimuat.grup2, {}};
            uji::harusDitolak(
                db.db(), [&] { uji::simpanSebagai(db.db(), QStringLiteral("01"), [&](Simpanan& s) {
                                   ledger::perbaruiAkun(s, isian, dimuat);
                               }); },
                pesan);
        }
        EXPECT_EQ(ledger::bacaAkunBagan(db.db(), perkiraan)->tingkat, QStringLiteral("D"));
        // Its name may still change.
        uji::simpanSebagai(db.db(), QStringLiteral("01"), [&](Simpanan& s) {
            // dimuat still matches the stored row because both refused updates left it unchanged.
            // After this rename it is outdated, but the next entry loads its own.
            ledger::perbaruiAkun(s, {k.kelas, perkiraan, QStringLiteral("Baru"), {}, Tingkat::Detail, dimuat.grup2,
                                     dimuat.grup3},
                                 dimuat);
        });
        EXPECT_EQ(ledger::bacaAkunBagan(db.db(), perkiraan)->deskripsi, QStringLiteral("Baru"));
    }
    // Nothing holds it: it becomes a heading.
    EXPECT_EQ(ledger::alasanTidakJadiInduk(d.db(), QStringLiteral("06.212")), QString());
    // A group needs neither grup2 nor grup3, so both may stay empty.
    perbarui({5, QStringLiteral("06.212"), QStringLiteral("Biaya Lain"), {}, Tingkat::Grup, {}, {}});
    EXPECT_EQ(kolom(QStringLiteral("06.212"), QStringLiteral("tingkat")), QStringLiteral("G"));
}

// A's list shows an account nothing uses; B posts to it; A's "Hapus" is refused under the lock,
// naming B's journal, and the books keep the expense.
TEST_F(KelolaAkun, HapusAkunSetelahPenggunaLainMemosting)
{
    uji::DuaPengguna dua(d);
    // Establishes the starting point: before B posts, nothing prevents the deletion, so the later
    // refusal can only come from B's journal.
    ASSERT_EQ(ledger::alasanTidakDihapus(dua.a, QStringLiteral("06.124")), QString());
    // B saves a balanced journal, 100000 debit on 06.124 against 100000 credit on 01.111, and is
    // finished before A's deletion starts.
    uji::simpanSebagai(dua.b, QStringLiteral("02"), [&](Simpanan& s) {
        sql::jalankan(s.db(), QStringLiteral("INSERT INTO hjurnal (nomor, tanggal) VALUES ('GL0226020001', '2026-02-02')"));
        sql::jalankan(s.db(), QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) VALUES "
                                             "('GL0226020001', '2026-02-02', '06.124', 100000, 0), "
                                             "('GL0226020001', '2026-02-02', '01.111', 0, 100000)"));
    });
    // The empty reason A received earlier no longer holds. hapusAkun has to look for holders again
    // inside A's own Simpanan, otherwise B's debit line would be left pointing at a deleted
    // account.
    uji::harusDitolak(
        dua.a,
        [&] {
            uji::simpanSebagai(dua.a, QStringLiteral("01"),
                               [&](Simpanan& s) { ledger::hapusAkun(s, QStringLiteral("06.124")); });
        },
        QStringLiteral("Perkiraan 06.124 tidak dapat dihapus, sudah dipakai di jurnal GL0226020001 !"));
}
