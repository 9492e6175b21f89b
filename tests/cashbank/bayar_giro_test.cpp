// A document's save from the giro the dialogs handed it: checked again against the amount it
// pays at that moment, its journal balanced with the rest, and the giro's row in the register.
#include <gtest/gtest.h>

#include "cashbank/bayar_giro.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "tests/cashbank/giro_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;
using giro::Jenis;

namespace {

// A document's own failure, as its save turns every failure that is not a refusal.
class GagalDokumen : public Galat {
public:
    using Galat::Galat;
};

class BayarGiroSimpan : public ::testing::Test {
protected:
    void SetUp() override
    {
        d.jalankan(QStringLiteral("INSERT INTO bank (kode, nama, perkiraan, deskripsi) VALUES "
                                  "('BCA', 'Bank BCA', '01.112', 'Bank BCA'), "
                                  "('MDR', 'Bank Mandiri', '01.113', 'Ketikan lama')"));
    }

    // A giro as "OK" hands it over: worth `nilai` for the amount due `jumlahBayar`.
    static giro::BayarGiro giroDariDialog(double nilai, double jumlahBayar, const QString& akunSisa = {})
    {
        giro::BayarGiro g;
        g.noBg = QStringLiteral("BG-1");
        g.bank = QStringLiteral("BCA");
        g.namaBank = QStringLiteral("Bank BCA");
        g.perkiraan = QStringLiteral("01.112");
        g.deskripsi = QStringLiteral("Bank BCA");
        g.tglCair = QDate(2026, 4, 30);
        g.nilai = nilai;
        g.jumlahBayar = jumlahBayar;
        g.akunSisa = akunSisa;
        g.namaAkunSisa = akunSisa.isEmpty() ? QString() : QStringLiteral("Kas");
        return g;
    }

    // A stand-in payment to a supplier saving `jumlah` paid with the giro: the payable debited,
    // the giro's lines credited, the giro's row in the register. Returns the journal's number.
    QString simpanBayar(const giro::BayarGiro& g, double jumlah)
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        const QString nomor = tulisBayar(s, g, jumlah);
        s.selesai();
        return nomor;
    }

    // The same run as a trading document's save runs it (sales and purchases).
    static QString simpanDokumen(const QSqlDatabase& db, const giro::BayarGiro& g, double jumlah)
    {
        return dokumen::simpan<GagalDokumen>(db, QStringLiteral("01"),
                                             [&](Simpanan& s) { return tulisBayar(s, g, jumlah); });
    }

    static QString tulisBayar(Simpanan& s, const giro::BayarGiro& g, double jumlah)
    {
        ledger::Jurnal j;
        j.tanggal = QDate(2026, 3, 5);
        j.noRef = QStringLiteral("PY0326010001");
        j.jumlah = jumlah;
        j.baris = {{QStringLiteral("02.111"), QStringLiteral("Hutang Dagang"), jumlah, 0}};
        j.baris += giro::barisJurnal(s.db(), Jenis::Keluar, g, jumlah);
        const QString nomor = ledger::tulisJurnal(s, j);
        giro::GiroBaru baru = giro::giroBaru(g);
        baru.kodePemasok = baru.kodePelanggan = QStringLiteral("S01");
        baru.tglTerima = j.tanggal;
        baru.noRef = j.noRef;
        giro::catatRegister(s, Jenis::Keluar, g, baru);
        return nomor;
    }

    // The journal's lines as "account debit credit", in order; `selisih` the debits less the credits.
    QStringList baris(const QString& nomor, double* selisih = nullptr) const
    {
        QStringList hasil;
        double s = 0;
        QSqlQuery q = sql::jalankan(
            d.db(), QStringLiteral("SELECT perkiraan, debet, kredit FROM djurnal WHERE nomor = ? ORDER BY rowid"), {nomor});
        while (q.next()) {
            hasil << QStringLiteral("%1 %2 %3").arg(q.value(0).toString()).arg(q.value(1).toDouble(), 0, 'f', 2)
                         .arg(q.value(2).toDouble(), 0, 'f', 2);
            s += q.value(1).toDouble() - q.value(2).toDouble();
        }
        if (selisih)
            *selisih = s;
        return hasil;
    }
    int jumlah(const QString& tabel) const
    {
        return sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel))->toInt();
    }
    QString status(const QString& nomor) const
    {
        return sql::satuNilai(d.db(), QStringLiteral("SELECT Status FROM bg WHERE nomor = ?"), {nomor})->toString();
    }

    uji::DatabaseUji d;
};

// A giro the company gives is drawn on the bank of its code as the bank list holds it at the
// save: a code typed over a picked bank takes that bank's name and account (and the account's
// own name), and a code the list does not hold is refused, nothing written.
TEST_F(BayarGiroSimpan, BankGiroMengikutiKodeBank)
{
    giro::BayarGiro g = giroDariDialog(1000, 1000);
    g.bank = QStringLiteral(" mdr ");  // typed over BCA's name and account
    simpanBayar(g, 1000);
    const QString nomorBg =
        sql::satuNilai(d.db(), QStringLiteral("SELECT nomor FROM bg ORDER BY rowid DESC LIMIT 1"))->toString();
    EXPECT_EQ(uji::barisGiro(d.db(), nomorBg),
              QStringLiteral("BG-1|MDR|Bank Mandiri|S01||S01||2026-03-05|2026-04-30||1000.0|01.113|Bank Mandiri||"
                             "PY0326010001|kb"));

    g.bank = QStringLiteral("XYZ");
    const int jurnal = jumlah(QStringLiteral("hjurnal"));
    const int bg = jumlah(QStringLiteral("bg"));
    try {
        simpanBayar(g, 1000);
        ADD_FAILURE() << "saved";
    } catch (const GalatData& e) {
        EXPECT_EQ(e.pesan(), giro::pesanBankTidakAda(QStringLiteral("XYZ")));
        EXPECT_EQ(e.pesan(), QStringLiteral("Bank XYZ tidak ada dalam Daftar Bank, pilih bank BG dengan tombol \"q\" !"));
    }
    EXPECT_EQ(jumlah(QStringLiteral("hjurnal")), jurnal);
    EXPECT_EQ(jumlah(QStringLiteral("bg")), bg);
}

TEST_F(BayarGiroSimpan, JumlahBerubahSetelahOk)
{
    struct Kasus {
        const char* nama;
        giro::BayarGiro g;
        double jumlahSekarang;
        QStringList baris;  // empty: refused with `pesan`
        QString pesan;
    };
    const Kasus kasus[] = {
        {"naik, dengan perkiraan", giroDariDialog(1000000, 1200000, "01.111"), 1500000,
         {"02.111 1500000.00 0.00", "02.112 0.00 1000000.00", "01.111 0.00 500000.00"}, {}},
        {"turun, masih ada sisa", giroDariDialog(1000000, 1200000, "01.111"), 1100000.25,
         {"02.111 1100000.25 0.00", "02.112 0.00 1000000.00", "01.111 0.00 100000.25"}, {}},
        {"turun sampai nilai BG", giroDariDialog(1000000, 1200000, "01.111"), 1000000,
         {"02.111 1000000.00 0.00", "02.112 0.00 1000000.00"}, {}},
        {"naik, tanpa perkiraan", giroDariDialog(1000000, 1000000), 1200000, {}, giro::pesanPerkiraanKosong()},
        {"di bawah nilai BG", giroDariDialog(1000000, 1200000, "01.111"), 999999.99, {}, giro::pesanMelebihi()},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        const int jurnal = jumlah(QStringLiteral("hjurnal"));
        const int bg = jumlah(QStringLiteral("bg"));
        if (k.baris.isEmpty()) {
            try {
                simpanBayar(k.g, k.jumlahSekarang);
                ADD_FAILURE() << "saved";
            } catch (const GalatData& e) {
                EXPECT_EQ(e.pesan(), k.pesan);
            }
            EXPECT_EQ(jumlah(QStringLiteral("hjurnal")), jurnal);
            EXPECT_EQ(jumlah(QStringLiteral("bg")), bg);
            continue;
        }
        const QString nomor = simpanBayar(k.g, k.jumlahSekarang);
        double selisih = 1;
        EXPECT_EQ(baris(nomor, &selisih), k.baris);
        EXPECT_NEAR(selisih, 0.0, 0.001);
        // A new giro of the company's, drawn on its bank.
        const QString nomorBg =
            sql::satuNilai(d.db(), QStringLiteral("SELECT nomor FROM bg ORDER BY rowid DESC LIMIT 1"))->toString();
        EXPECT_EQ(uji::barisGiro(d.db(), nomorBg),
                  QStringLiteral("BG-1|BCA|Bank BCA|S01||S01||2026-03-05|2026-04-30||1000000.0|01.112|Bank BCA||"
                                 "PY0326010001|kb"));
    }
}

TEST_F(BayarGiroSimpan, GiroDiteruskanDariDaftar)
{
    uji::tambahGiro(d.db(), QStringLiteral("GM0326010007"), QStringLiteral("BG-7"), QStringLiteral("mb"), 400000);
    giro::BayarGiro g = giroDariDialog(400000, 400000);
    g.nomorDiteruskan = QStringLiteral("GM0326010007");

    // Passed on: the received giros' account is credited and the row moves to 'mp'; no new row.
    const QString nomor = simpanBayar(g, 400000);
    EXPECT_EQ(baris(nomor), (QStringList{"02.111 400000.00 0.00", "01.122 0.00 400000.00"}));
    EXPECT_EQ(jumlah(QStringLiteral("bg")), 1);
    EXPECT_EQ(status(QStringLiteral("GM0326010007")), QStringLiteral("mp"));

    // A second document passing on the same giro is refused, and writes nothing.
    try {
        simpanBayar(g, 400000);
        ADD_FAILURE() << "saved";
    } catch (const GalatData& e) {
        EXPECT_TRUE(e.pesan().contains(QStringLiteral("BG-7"))) << e.pesan().toStdString();
    }
    EXPECT_EQ(jumlah(QStringLiteral("hjurnal")), 1);

    // A received giro debits the received giros' account, and its rest the rest's account.
    const auto masuk = giro::barisJurnal(d.db(), Jenis::Masuk, giroDariDialog(400000, 500000, "01.111"), 500000.5);
    ASSERT_EQ(masuk.size(), 2);
    EXPECT_EQ(masuk[0].perkiraan, QStringLiteral("01.122"));
    EXPECT_EQ(masuk[0].debet, 400000.0);
    EXPECT_EQ(masuk[1].perkiraan, QStringLiteral("01.111"));
    EXPECT_DOUBLE_EQ(masuk[1].debet, 100000.5);
    EXPECT_EQ(masuk[1].kredit, 0.0);
}

// Two users pay documents with the same received giro picked from the list: B's save passes it
// on; A's is refused as a refusal naming the giro (not as A's document failure), nothing written.
TEST_F(BayarGiroSimpan, GiroDiteruskanDuaPengguna)
{
    uji::tambahGiro(d.db(), QStringLiteral("GM0326010007"), QStringLiteral("BG-7"), QStringLiteral("mb"), 400000);
    giro::BayarGiro g = giroDariDialog(400000, 400000);
    g.nomorDiteruskan = QStringLiteral("GM0326010007");
    uji::DuaPengguna dua(d);
    simpanDokumen(dua.b, g, 400000);
    uji::harusDitolak(dua.a, [&] { simpanDokumen(dua.a, g, 400000); }, QStringLiteral("BG No : BG-7"));
    EXPECT_THROW(simpanDokumen(dua.a, g, 400000), dokumen::Ditolak);
}

}  // namespace
