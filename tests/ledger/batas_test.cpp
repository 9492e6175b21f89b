// The amount ceiling and exact running totals of the books, and a save that cannot get the file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/sesi.h"
#include "core/simpan.h"
#include "ledger/jurnal.h"
#include "ledger/saldo.h"
#include "ledger/windows/Isijurnal.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

// Saves journals through the ledger service without a window. The clock is fixed for the length of
// a test and reset afterwards, because it is set outside the fixture and would carry over into
// later tests.
class BatasJumlah : public ::testing::Test {
protected:
    BatasJumlah() { jam::setel(QDateTime(QDate(2026, 3, 5), QTime(9, 30))); }
    ~BatasJumlah() override { jam::setel({}); }

    // A sale for cash of `jumlah`: the revenue line moves the 'rl' account too.
    QString simpan(double jumlah)
    {
        // If the ledger call throws, selesai() is not reached and the Simpanan is destroyed
        // unfinished. The refusal test relies on that leaving nothing behind.
        Simpanan s(d.db(), QStringLiteral("01"));
        // An empty number has the service assign one from the GL counter, and the return value is
        // the only way the test learns it.
        const QString nomor = ledger::simpanJurnalBaru(
            s, QString(), QDate(2026, 3, 5), QStringLiteral("JV"), QStringLiteral("uji"),
            {{kKas, QStringLiteral("Kas"), jumlah, 0}, {kPenjualan, QStringLiteral("Penjualan"), 0, jumlah}});
        s.selesai();
        return nomor;
    }

    // Every account's running totals, as stored.
    QList<QVariantList> semuaTotal() const
    {
        QSqlQuery q =
            sql::jalankan(d.db(), QStringLiteral("SELECT perkiraan, debet1, kredit1, saldo1 FROM coa ORDER BY perkiraan"));
        QList<QVariantList> hasil;
        while (q.next())
            hasil.append({q.value(0), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()});
        return hasil;
    }

    // A table name cannot be a bound value, so it is put into the text. Pass fixed names only.
    int jumlahBaris(const QString& tabel) const
    {
        return sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel))->toInt();
    }

    uji::DatabaseUji d;
};

}  // namespace

// Near 1,000,000,000,000 a double moves in steps of about 0.0001. Adding 999,999,999,999.99 to
// 1,234.56 and taking it off again, without rounding to the cent, can therefore leave slightly
// more or less than 1,234.56.
TEST_F(BatasJumlah, JurnalBesarDihapusTotalSamaDenganHitungUlang)
{
    simpan(1234.56);
    const QString besar = simpan(999999999999.99);
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::hapusBarisJurnal(s, besar, ledger::barisJurnal(d.db(), besar));
        s.selesai();
    }
    // The figures are debit, credit and balance. Sales and profit are credit accounts, so their
    // credit of 1,234.56 gives a positive balance.
    harapTotal(d.db(), kKas, {1234.56, 0, 1234.56});
    harapTotal(d.db(), kPenjualan, {0, 1234.56, 1234.56});
    harapTotal(d.db(), kLaba, {0, 1234.56, 1234.56});

    // Posting and reversing leave exactly what the recompute gives: every total at the cent.
    const QList<QVariantList> setelahPosting = semuaTotal();
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::hitungUlangPenuh(s);
        s.selesai();
    }
    EXPECT_EQ(semuaTotal(), setelahPosting);
}

TEST_F(BatasJumlah, LayananMenolakJumlahDiAtasBatas)
{
    const int gl = nomor::baca(d.db(), QStringLiteral("01"), nomor::Penghitung::GL);
    const QList<QVariantList> sebelum = semuaTotal();
    // The first value is one cent above the largest allowed. NaN needs its own case, since every
    // ordered comparison with it is false and a plain "greater than" test would let it through.
    for (const double jumlah : {1000000000000.00, 4111111111111111.0, 1e20, std::numeric_limits<double>::infinity(),
                                std::nan("")}) {
        try {
            simpan(jumlah);
            // Records the failure without stopping, so the remaining amounts are still tried.
            ADD_FAILURE() << "accepted " << jumlah;
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), angka::pesanTerlaluBesar());
        }
    }
    EXPECT_EQ(jumlahBaris(QStringLiteral("hjurnal")), 0);
    EXPECT_EQ(jumlahBaris(QStringLiteral("djurnal")), 0);
    // A number drawn for a refused journal must be given back, or the numbering would have a gap.
    EXPECT_EQ(nomor::baca(d.db(), QStringLiteral("01"), nomor::Penghitung::GL), gl);
    EXPECT_EQ(semuaTotal(), sebelum);
    EXPECT_EQ(angka::pesanTerlaluBesar(),
              QStringLiteral("Nilai terlalu besar !\nNilai paling besar yang dapat diisi adalah 999,999,999,999.99."));
}

namespace {

// "Transaksi Jurnal" saving through a connection of its own, with a short busy timeout.
class SimpanTerhalang : public ::testing::Test {
protected:
    SimpanTerhalang()
    {
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
        sesi.userId = QStringLiteral("01");
        // Built in the body, after the user id is set in the session it receives. The checks read
        // through d.db(), another connection, and so see only what the window has committed.
        w = std::make_unique<Isijurnal>(d.sambungan(QStringLiteral("penyimpan"), 200), sesi);
        w->show();
    }
    ~SimpanTerhalang() override { jam::setel({}); }

    // Types one line as a user would. The credit is entered only if Return in the debit box moved
    // the focus there; otherwise the `kredit` argument is ignored.
    void isiBaris(const QString& akun, const QString& debet, const QString& kredit)
    {
        w->tkode->setText(akun);
        QTest::keyClick(w->tkode, Qt::Key_Return);
        w->debet->setText(debet);
        QTest::keyClick(w->debet, Qt::Key_Return);
        if (w->focusWidget() == w->kredit) {
            w->kredit->setText(kredit);
            QTest::keyClick(w->kredit, Qt::Key_Return);
        }
    }

    // Members are destroyed in reverse order, so the window goes first, while the message
    // recorder, session and database it was used with still exist.
    uji::DatabaseUji d;
    Sesi sesi;
    ui::PerekamPesan perekam;
    std::unique_ptr<Isijurnal> w;
};

}  // namespace

TEST_F(SimpanTerhalang, PembacaMenahanFileSaatSimpan)
{
    isiBaris(kKas, QStringLiteral("1500"), QStringLiteral("0"));
    isiBaris(kPenjualan, QStringLiteral("0"), QStringLiteral("1500"));
    const Total kas = total(d.db(), kKas);

    // Another program reads the file and keeps its read transaction open past the busy timeout:
    // the save gets its write lock but not the file at COMMIT.
    const QSqlDatabase pembaca = d.sambungan(QStringLiteral("pembaca"));
    // A plain BEGIN takes no lock in SQLite. The SELECT after it takes the shared lock, which then
    // lasts until the reader's COMMIT.
    sql::jalankan(pembaca, QStringLiteral("BEGIN"));
    sql::satuNilai(pembaca, QStringLiteral("SELECT COUNT(*) FROM coa"));
    // The click returns only after the save has given up waiting, so the reader can be released on
    // the next line.
    w->cmdsimpan->click();
    sql::jalankan(pembaca, QStringLiteral("COMMIT"));

    // Must stop the test on failure, because the next lines index the first message.
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, FileDipakai().pesan());
    EXPECT_EQ(perekam.semua()[0].ikon, ui::Ikon::Peringatan);
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal"))->toInt(), 0);
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal"))->toInt(), 0);
    EXPECT_EQ(nomor::baca(d.db(), QStringLiteral("01"), nomor::Penghitung::GL), 0);
    // SQLite leaves a transaction open when its COMMIT finds the file busy. Without a rollback the
    // window's connection would keep the write lock and block every other writer.
    EXPECT_TRUE(kunciBebas(d.db()));
    harapTotal(d.db(), kKas, kas);

    // Once the reader is gone the same input saves.
    perekam.bersihkan();
    // Nothing is typed again, so the failed save must have kept the lines in the window. The count
    // of 2 below shows they were written once.
    w->cmdsimpan->click();
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal"))->toInt(), 2);
}
