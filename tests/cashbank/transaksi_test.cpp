// The save of a cash or bank voucher: the book entry, the journal "kas" and its postings, the job
// cost of a payment charged to a job, and what a refused save leaves behind.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "cashbank/transaksi.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/saldo.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
using namespace selvantar::uji;
using kasbank::Arah;
using kasbank::Buku;

namespace {

const QString user = QStringLiteral("01");

class TransaksiKas : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
        d.jalankan(QStringLiteral(
            "INSERT INTO bank (kode, nama, perkiraan, deskripsi, no_rek) VALUES "
            "('BCA', 'Bank BCA', '01.112', 'Bank BCA', '0123');"
            "INSERT INTO bank (kode, nama, perkiraan, deskripsi) VALUES "
            "('PJM', 'Bank Pinjaman', '02.111', 'Hutang Dagang');"
            "INSERT INTO bank (kode, nama, perkiraan, deskripsi, no_rek) VALUES "
            "('MDR', 'Bank Mandiri', '01.113', 'Bank Mandiri', '0456');"
            "INSERT INTO job (kode, nama, grup, realbiaya) VALUES ('J-01', 'Atap', 'BANGUNAN', 100);"
            "UPDATE hitung SET KM = 4, BM = 2, GL = 10, JC = 3 WHERE user_id = '01'"));
    }
    void TearDown() override { jam::setel({}); }

    QVariant nilai(const QString& perintah, const QVariantList& p = {}) const
    {
        return sql::satuNilai(d.db(), perintah, p).value_or(QVariant());
    }
    int penghitung(const QString& kolom) const
    {
        return nilai(QStringLiteral("SELECT %1 FROM hitung WHERE user_id = '01'").arg(kolom)).toInt();
    }
    int jumlahBaris(const QString& tabel) const
    {
        return nilai(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).toInt();
    }

    static kasbank::Transaksi transaksi(Buku buku, Arah arah, QList<kasbank::BarisBuku> baris)
    {
        kasbank::Transaksi t;
        t.buku = buku;
        t.arah = arah;
        t.nomorDiLayar = kasbank::prefix(buku, arah) + QStringLiteral("0326010005");
        t.tanggal = QDate(2026, 3, 4);
        t.noRef = QStringLiteral("REF-9");
        t.keterangan = QStringLiteral("Uji");
        if (buku == Buku::Bank)
            t.kodeBank = QStringLiteral("BCA");
        t.baris = std::move(baris);
        return t;
    }
    kasbank::HasilTransaksi simpan(const kasbank::Transaksi& t)
    {
        Simpanan s(d.db(), user);
        const kasbank::HasilTransaksi h = kasbank::simpanTransaksi(s, t);
        s.selesai();
        return h;
    }
    void harapHitungUlangSama() const { uji::harapHitungUlangTetap(d.db()); }

    DatabaseUji d;
};

const kasbank::BarisBuku penjualan(double j) { return {kPenjualan, QStringLiteral("Penjualan"), j}; }
const kasbank::BarisBuku gaji(double j) { return {kGaji, QStringLiteral("Biaya Gaji"), j}; }

}  // namespace

TEST_F(TransaksiKas, PenerimaanTigaBaris)
{
    const auto h = simpan(transaksi(Buku::Kas, Arah::Masuk, {penjualan(100), penjualan(250.5), gaji(49.5)}));
    EXPECT_EQ(h.nomor, QStringLiteral("KM0326010005"));
    EXPECT_EQ(h.nomorJurnal, QStringLiteral("GL0326010011"));
    EXPECT_TRUE(h.nomorJc.isEmpty());
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT nomor || '|' || tanggal || '|' || no_ref || '|' || debet || '|' || "
                                           "kredit || '|' || tipe || '|' || perkiraan FROM hkasbank")),
              QStringList{"KM0326010005|2026-03-04|REF-9|400.0|0.0|i|01.111"});
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM dkasbank "
                                           "WHERE nomor = 'KM0326010005' ORDER BY rowid")),
              (QStringList{"04.111 0.0 100.0", "04.111 0.0 250.5", "06.121 0.0 49.5"}));
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT nomor || '|' || kode || '|' || no_ref || '|' || jumlah FROM hjurnal")),
              QStringList{"GL0326010011|kas|REF-9|400.0"});
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit || ' ' || "
                                           "IFNULL(valid, '') FROM djurnal ORDER BY rowid")),
              (QStringList{"01.111 400.0 0.0 Belum", "04.111 0.0 100.0 ", "04.111 0.0 250.5 ", "06.121 0.0 49.5 "}));

    // A payment: every journal line "Belum", amounts on the other sides; KM and KK share a counter.
    const auto k = simpan(transaksi(Buku::Kas, Arah::Keluar, {gaji(30), gaji(20)}));
    EXPECT_EQ(k.nomor, QStringLiteral("KK0326010006"));
    EXPECT_EQ(nilai(QStringLiteral("SELECT kredit || ' ' || debet || ' ' || tipe FROM hkasbank WHERE nomor = ?"),
                    {k.nomor})
                  .toString(),
              QStringLiteral("50.0 0.0 o"));
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit || ' ' || valid "
                                           "FROM djurnal WHERE nomor = '%1' ORDER BY rowid")
                                .arg(k.nomorJurnal)),
              (QStringList{"01.111 0.0 50.0 Belum", "06.121 30.0 0.0 Belum", "06.121 20.0 0.0 Belum"}));
    harapHitungUlangSama();
}

TEST_F(TransaksiKas, PostingPerKasus)
{
    const struct Kasus {
        const char* nama;
        Buku buku;
        Arah arah;
        QString bank;  // the bank of a bank voucher
        kasbank::BarisBuku baris;
        QString akunKas;
        Total geserKas;
        Total geserLawan;
        Total geserLaba;
    } kasus[] = {
        // The cash account is debit-normal: a receipt raises debet1 and saldo1 ...
        {"penerimaan pendapatan", Buku::Kas, Arah::Masuk, {}, penjualan(50000), kKas, {50000, 0, 50000},
         {0, 50000, 50000}, {0, 50000, 50000}},
        // ... a payment raises kredit1 and lowers saldo1; an expense line lowers the year's profit.
        {"pembayaran biaya", Buku::Kas, Arah::Keluar, {}, gaji(20000), kKas, {0, 20000, -20000}, {20000, 0, 20000},
         {0, -20000, -20000}},
        // Balance-sheet counter-accounts leave the profit account alone.
        {"penerimaan piutang", Buku::Bank, Arah::Masuk, QStringLiteral("BCA"),
         {kPiutang, QStringLiteral("Piutang"), 700}, kBank, {700, 0, 700}, {0, 700, -700}, {0, 0, 0}},
        {"pembayaran hutang", Buku::Bank, Arah::Keluar, QStringLiteral("BCA"),
         {kHutang, QStringLiteral("Hutang"), 300}, kBank, {0, 300, -300}, {300, 0, -300}, {0, 0, 0}},
        // A bank whose account is a liability follows that account's class.
        {"bank berakun hutang", Buku::Bank, Arah::Masuk, QStringLiteral("PJM"),
         {kPiutang, QStringLiteral("Piutang"), 900}, kHutang, {900, 0, -900}, {0, 900, -900}, {0, 0, 0}},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        d.jalankan(QStringLiteral("UPDATE coa SET debet1 = 0, kredit1 = 0, saldo1 = 0; DELETE FROM djurnal; "
                                  "DELETE FROM hjurnal"));
        kasbank::Transaksi t = transaksi(k.buku, k.arah, {k.baris});
        t.kodeBank = k.bank;
        simpan(t);
        harapTotal(d.db(), k.akunKas, k.geserKas);
        harapTotal(d.db(), k.baris.perkiraan, k.geserLawan);
        harapTotal(d.db(), kLaba, k.geserLaba);
        harapHitungUlangSama();
    }
}

TEST_F(TransaksiKas, HariKasDanBankTetapSetelahHitungUlang)
{
    simpan(transaksi(Buku::Kas, Arah::Masuk, {penjualan(1200), {kPiutang, QStringLiteral("Piutang"), 300}}));
    simpan(transaksi(Buku::Kas, Arah::Keluar, {gaji(450), {kHpp, QStringLiteral("HPP"), 75.25}}));
    simpan(transaksi(Buku::Bank, Arah::Masuk, {penjualan(5000), {kModal, QStringLiteral("Modal"), 1000}}));
    kasbank::Transaksi bayar = transaksi(Buku::Bank, Arah::Keluar, {gaji(800), {kHutang, QStringLiteral("Hutang"), 60}});
    bayar.kodeBank = QStringLiteral("PJM");
    simpan(bayar);
    // The page fixes the direction: a negative amount is refused, nothing written.
    EXPECT_THROW(simpan(transaksi(Buku::Kas, Arah::Keluar, {gaji(-25)})), GalatData);
    harapHitungUlangSama();
}

TEST_F(TransaksiKas, BankMasukDanKeluar)
{
    const auto m = simpan(transaksi(Buku::Bank, Arah::Masuk, {penjualan(10), penjualan(5)}));
    EXPECT_EQ(m.nomor, QStringLiteral("BM0326010003"));
    const auto k = simpan(transaksi(Buku::Bank, Arah::Keluar, {gaji(7)}));
    EXPECT_EQ(k.nomor, QStringLiteral("BK0326010004"));
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT nomor || '|' || kode_bank || '|' || nama_bank || '|' || perkiraan "
                                           "|| '|' || deskripsi || '|' || debet || '|' || kredit FROM hbank ORDER BY nomor")),
              (QStringList{"BK0326010004|BCA|Bank BCA|01.112|Bank BCA|0.0|7.0",
                           "BM0326010003|BCA|Bank BCA|01.112|Bank BCA|15.0|0.0"}));
    // The bank line: no `valid` on a receipt, "Belum" on a payment.
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT IFNULL(valid, '') FROM djurnal WHERE perkiraan = '01.112' "
                                           "ORDER BY rowid")),
              (QStringList{"", "Belum"}));
    EXPECT_EQ(jumlahBaris(QStringLiteral("hkasbank")), 0);
}

// The bank and the lines' account names are stored as their lists hold them, whatever the page
// still showed from an earlier choice; the result hands them back for the page to show.
TEST_F(TransaksiKas, NamaDariDaftarBukanDariLayar)
{
    const struct Kasus {
        const char* nama;
        Buku buku;
        QString kodeBank;
        QList<kasbank::BarisBuku> baris;
        QString bank;           // kode_bank|nama_bank|perkiraan of hbank; empty: a cash voucher
        QString rekening;       // the bank's account number handed back
        QStringList deskripsi;  // the lines' names, in dkasbank and in the counter lines of djurnal
    } kasus[] = {
        {"kode bank diketik ulang", Buku::Bank, QStringLiteral(" mdr "), {penjualan(10)},
         QStringLiteral("MDR|Bank Mandiri|01.113"), QStringLiteral("0456"), {"Penjualan Barang Dagang"}},
        {"nama baris kosong", Buku::Kas, {}, {{kPenjualan, {}, 10}, {kGaji, {}, 5}}, {}, {},
         {"Penjualan Barang Dagang", "Biaya Gaji Karyawan"}},
        {"nama baris dari akun sebelumnya", Buku::Kas, {},
         {{kPiutang, QStringLiteral("Biaya Gaji Karyawan"), 10}}, {}, {}, {"Piutang Dagang"}},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        d.jalankan(QStringLiteral("DELETE FROM hbank; DELETE FROM dkasbank; DELETE FROM djurnal"));
        kasbank::Transaksi t = transaksi(k.buku, Arah::Masuk, k.baris);
        t.kodeBank = k.kodeBank;
        const auto h = simpan(t);
        EXPECT_EQ(nilai(QStringLiteral("SELECT kode_bank || '|' || nama_bank || '|' || perkiraan FROM hbank"))
                      .toString(),
                  k.bank);
        EXPECT_EQ(h.bank ? h.bank->kode + '|' + h.bank->nama + '|' + h.bank->perkiraan : QString(), k.bank);
        EXPECT_EQ(h.bank ? h.bank->noRek : QString(), k.rekening);
        EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT deskripsi FROM dkasbank ORDER BY rowid")), k.deskripsi);
        EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT deskripsi FROM djurnal ORDER BY rowid")).mid(1), k.deskripsi);
        QStringList dikembalikan;
        for (const kasbank::BarisBuku& b : h.baris)
            dikembalikan << b.deskripsi;
        EXPECT_EQ(dikembalikan, k.deskripsi);
    }
}

TEST_F(TransaksiKas, BiayaJob)
{
    kasbank::Transaksi t = transaksi(Buku::Kas, Arah::Keluar, {gaji(120), gaji(30)});
    t.kodeJob = QStringLiteral("J-01");
    t.nomorJcDiLayar = QStringLiteral("JC0326010004");
    const auto h = simpan(t);
    EXPECT_EQ(h.nomorJc, QStringLiteral("JC0326010004"));
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT nomor || '|' || jenis || '|' || kode || '|' || grup || '|' || "
                                           "noreff || '|' || keterangan || '|' || total FROM jobcosting")),
              QStringList{"JC0326010004|BL|J-01|BANGUNAN|" + h.nomor + "|Uji|150.0"});
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT realbiaya FROM job")).toDouble(), 250);
    EXPECT_EQ(penghitung(QStringLiteral("JC")), 4);

    // A receipt is never charged to a job.
    kasbank::Transaksi masuk = transaksi(Buku::Kas, Arah::Masuk, {penjualan(10)});
    masuk.kodeJob = QStringLiteral("J-01");
    EXPECT_TRUE(simpan(masuk).nomorJc.isEmpty());
    EXPECT_EQ(jumlahBaris(QStringLiteral("jobcosting")), 1);
    EXPECT_EQ(penghitung(QStringLiteral("JC")), 4);
}

TEST_F(TransaksiKas, PenolakanTidakMenulisApaPun)
{
    kasbank::Transaksi bankTidakAda = transaksi(Buku::Bank, Arah::Masuk, {penjualan(10)});
    bankTidakAda.kodeBank = QStringLiteral("XYZ");
    kasbank::Transaksi tanpaBank = transaksi(Buku::Bank, Arah::Keluar, {gaji(10)});
    tanpaBank.kodeBank.clear();
    // "01.110" is a group account; the first line is fine, the second is not.
    kasbank::Transaksi bukanDetail =
        transaksi(Buku::Kas, Arah::Keluar, {gaji(10), {QStringLiteral("01.110"), QStringLiteral("Kas dan Bank"), 5}});
    kasbank::Transaksi akunTidakAda =
        transaksi(Buku::Kas, Arah::Masuk, {penjualan(10), {QStringLiteral("09.999"), {}, 5}});
    kasbank::Transaksi jobTidakAda = transaksi(Buku::Kas, Arah::Keluar, {gaji(10)});
    jobTidakAda.kodeJob = QStringLiteral("J-99");
    // Texts longer than the journal's columns, whatever the window let through.
    kasbank::Transaksi ketPanjang = transaksi(Buku::Kas, Arah::Masuk, {penjualan(10)});
    ketPanjang.keterangan = QString(101, QLatin1Char('k'));
    kasbank::Transaksi refPanjang = transaksi(Buku::Bank, Arah::Keluar, {gaji(10)});
    refPanjang.noRef = QString(31, QLatin1Char('r'));
    const QStringList sebelum = uji::semuaTotalTeks(d.db());
    for (const kasbank::Transaksi* t :
         {&bankTidakAda, &tanpaBank, &bukanDetail, &akunTidakAda, &jobTidakAda, &ketPanjang, &refPanjang}) {
        EXPECT_THROW(simpan(*t), GalatData);
        EXPECT_TRUE(kunciBebas(d.db()));
    }
    for (const char* tabel : {"hkasbank", "hbank", "dkasbank", "hjurnal", "djurnal", "jobcosting"})
        EXPECT_EQ(jumlahBaris(QLatin1String(tabel)), 0) << tabel;
    EXPECT_EQ(penghitung(QStringLiteral("KM")), 4);
    EXPECT_EQ(penghitung(QStringLiteral("BM")), 2);
    EXPECT_EQ(penghitung(QStringLiteral("GL")), 10);
    EXPECT_EQ(penghitung(QStringLiteral("JC")), 3);
    EXPECT_EQ(uji::semuaTotalTeks(d.db()), sebelum);
}

TEST_F(TransaksiKas, SemuaBarisDihapus)
{
    const auto h = simpan(transaksi(Buku::Kas, Arah::Masuk, {}));
    EXPECT_EQ(nilai(QStringLiteral("SELECT debet FROM hkasbank WHERE nomor = ?"), {h.nomor}).toDouble(), 0.0);
    EXPECT_EQ(jumlahBaris(QStringLiteral("dkasbank")), 0);
    EXPECT_EQ(kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM djurnal")),
              QStringList{"01.111 0.0 0.0"});
    harapHitungUlangSama();
}
