// A company file an earlier version of the program wrote (data/berkas_lama.sql, made by
// data/berkas_lama.sh from that version's schema and seed rows, January's documents written as it
// wrote them), opened by this version: the opening changes no figure, and its documents are
// returned, paid, reprinted, compressed, imported and exported with the books still agreeing.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include "core/galat.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/skema.h"
#include "core/sql.h"
#include "integration/buku_online.h"
#include "integration/impor_kasir.h"
#include "integration/kasir.h"
#include "ledger/perawatan.h"
#include "ledger/saldo.h"
#include "masterdata/kartu_barang.h"
#include "receivables/pelunasan.h"
#include "sales/cetak_jual.h"
#include "sales/efaktur.h"
#include "sales/retur.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

namespace {

const QString kUser = QStringLiteral("01");

class BerkasLama : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2026, 2, 10), QTime(9, 0)));
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("berkas_lama"));
        db_.setDatabaseName(dir_.filePath(QStringLiteral("lama.db")));
        ASSERT_TRUE(db_.open());
        QFile f(QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/berkas_lama.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString skrip = QString::fromUtf8(f.readAll());
        for (const char* bungkus : {"PRAGMA foreign_keys=OFF;\n", "BEGIN TRANSACTION;\n", "COMMIT;\n"})
            skrip.remove(QLatin1String(bungkus));
        db_.transaction();
        skema::jalankanSkrip(db_, skrip);
        db_.commit();
    }
    void TearDown() override
    {
        db_.close();
        db_ = {};
        QSqlDatabase::removeDatabase(QStringLiteral("berkas_lama"));
        jam::setel({});
    }

    QStringList baris(const QString& perintah) const { return uji::baris(db_, perintah); }
    QString nilai(const QString& perintah) const { return uji::kolom(db_, perintah).value(0); }

    // Every stored figure the opening must leave alone.
    QStringList angka() const
    {
        QStringList hasil;
        for (const char* perintah :
             {"SELECT perkiraan, debet1, kredit1, saldo1 FROM coa ORDER BY perkiraan",
              "SELECT nomor, perkiraan, debet, kredit FROM djurnal ORDER BY ID",
              "SELECT nomor, kode_pelanggan, debet, kredit, sisa, status FROM piutang ORDER BY nomor",
              "SELECT nomor, kode_pemasok, kredit, debet, sisa, status FROM hutang ORDER BY nomor",
              "SELECT kode, jumlah_akhir, jumlah_etalase, hpp, konversi, keluar FROM barang ORDER BY kode",
              "SELECT * FROM keluar_masuk2 ORDER BY id", "SELECT * FROM hpenjualan ORDER BY nomor",
              "SELECT nomor, kode, jumlah, sisa, hpp, konversi, harga_bersih FROM dpenjualan ORDER BY ID"})
            hasil += baris(QString::fromLatin1(perintah));
        return hasil;
    }

    // Each account of the books against what its sub-ledger or the stock holds.
    void bukuSepakat() const
    {
        EXPECT_EQ(nilai("SELECT printf('%.2f', saldo1) FROM coa WHERE perkiraan = '01.121'"),
                  nilai("SELECT printf('%.2f', TOTAL(sisa)) FROM piutang WHERE status = 'b'"));
        EXPECT_EQ(nilai("SELECT printf('%.2f', saldo1) FROM coa WHERE perkiraan = '02.111'"),
                  nilai("SELECT printf('%.2f', TOTAL(sisa)) FROM hutang WHERE status = 'b'"));
        EXPECT_EQ(nilai("SELECT printf('%.2f', saldo1) FROM coa WHERE perkiraan = '01.131'"),
                  nilai("SELECT printf('%.2f', TOTAL((jumlah_akhir + jumlah_etalase) * hpp)) FROM barang "
                        "WHERE perkiraan_barang = '01.131'"));
    }

    template <typename F>
    auto simpan(F&& kerja)
    {
        Simpanan s(db_, kUser);
        auto hasil = kerja(s);
        s.selesai();
        return hasil;
    }

    QTemporaryDir dir_;
    QSqlDatabase db_;
};

TEST_F(BerkasLama, OpenedByThisVersionItsDocumentsAreWorkedOnAsWritten)
{
    const QStringList sebelum = angka();
    skema::terapkan(db_);
    skema::putuskan(db_, QStringLiteral("konversi-baris-kasir.sql"));
    skema::putuskan(db_, QStringLiteral("pemasok-baris-jual.sql"));
    EXPECT_EQ(angka(), sebelum);
    // The waiting box line has its box decided, as its own cost tells it at the average noted
    // with it (1 DUS costed 168,000 at 14,000): 12, though the item's box is 10 by now.
    EXPECT_EQ(nilai("SELECT konversi FROM hpp_baris_kasir WHERE ID = (SELECT ID FROM TDL_DETAILTRANSAKSI "
                    "WHERE KD_TRANSAKSI = 'KA-260131-0001')"),
              "12");

    // The pending till days imported: the line the earlier version already put on the card counts
    // the 12 its card row took out, the waiting one the 12 fixed for it; the inventory account
    // ends at the stock value.
    simpan([&](Simpanan& s) { return kartu::updateKartuKasir(s, hak::imporKasir); });
    for (const QDate hari : {QDate(2026, 1, 20), QDate(2026, 1, 21), QDate(2026, 1, 31)}) {
        SCOPED_TRACE(hari.toString().toStdString());
        kasir::cek_balance(db_, hari);
        const kasir::HasilCekData cek = kasir::cekData(db_, hari);
        ASSERT_TRUE(cek.bersih()) << cek.uraian().toStdString();
        kasir::imporHari(db_, kUser, {hari, QDate(2026, 2, 10), QStringLiteral("Penjualan kasir")});
    }
    EXPECT_EQ(baris("SELECT no_ref, keluar FROM keluar_masuk2 WHERE no_ref LIKE 'KA-260131-%' ORDER BY no_ref"),
              (QStringList{"KA-260131-0001|12", "KA-260131-0002|12"}));
    EXPECT_EQ(baris("SELECT nomor, konversi FROM dpenjualan WHERE nomor LIKE 'KA-260131-%' ORDER BY nomor"),
              (QStringList{"KA-260131-0001|12", "KA-260131-0002|12"}));
    bukuSepakat();

    // The online entry that lists again the receivable the earlier version imported (kept without
    // its answer's date) is refused whole: nothing tells it is the same receivable.
    const QStringList sebelumOnline = angka();
    try {
        simpan([&](Simpanan& s) {
            return bukuonline::imporEntri(
                s, {"", QDate(2026, 2, 10), "A", "online 211 QVX 2026-02-10",
                    {{"01.121", "Piutang Dagang", 60000, 0}, {"04.111", "Penjualan", 0, 60000}},
                    {{"C002", "AR- Warung", 60000, "R201"}}, "211", "2026-02-10"});
        });
        ADD_FAILURE() << "no refusal";
    } catch (const GalatData& g) {
        EXPECT_TRUE(g.pesan().contains(QStringLiteral("sudah diimpor sebagai RN0126010001 oleh versi program sebelumnya")))
            << g.pesan().toStdString();
    }
    EXPECT_EQ(angka(), sebelumOnline);

    // The receivable of before is paid.
    pelunasan::Pelunasan bayar;
    bayar.nomorDiLayar = nomor::berikut(db_, QStringLiteral("RY"), kUser, QDate(2026, 2, 10));
    bayar.tanggal = QDate(2026, 2, 10);
    bayar.kodeMitra = QStringLiteral("C002");
    bayar.namaMitra = QStringLiteral("Warung Bu Yati");
    bayar.keterangan = QStringLiteral("Pelunasan");
    bayar.baris = {{QStringLiteral("RN0126010001"), QStringLiteral("import-qvx"), QStringLiteral("AR- Warung"), 60000,
                    60000.0}};
    simpan([&](Simpanan& s) { return pelunasan::simpan(s, pos_terbuka::Sisi::Piutang, bayar); });
    EXPECT_EQ(baris("SELECT sisa, status FROM piutang WHERE nomor = 'RN0126010001'"), QStringList{"0|l"});

    // The compression keeps the consignment sale while S002's payable of it is open, and takes the
    // cashier history its supplier was read from.
    QStringList dipertahankan;
    simpan([&](Simpanan& s) {
        return ledger::hapusLangkah(s, ledger::LangkahKompresi::Penjualan, QDate(2026, 1, 31), {}, &dipertahankan);
    });
    simpan([&](Simpanan& s) {
        return ledger::hapusLangkah(s, ledger::LangkahKompresi::HistoriKasir, QDate(2026, 1, 31));
    });
    EXPECT_EQ(dipertahankan, QStringList{"KA-260115-0001"});
    EXPECT_EQ(nilai("SELECT COUNT(*) FROM TDL_DETAILTRANSAKSIHIS"), "0");

    // Reprinted, and listed for the tax export, as it was written.
    EXPECT_NO_THROW(cetak_jual::cetakFaktur(db_, cetak_jual::CetakFaktur::CetakUlang, QStringLiteral("KA-260115-0001"),
                                            kUser, {}));
    EXPECT_NO_THROW(efaktur::isiDaftar(db_, kUser, efaktur::Rentang{QDate(2026, 1, 1), QDate(2026, 1, 31)}));

    // One B006 returned through the sale: its supplier is the one whose payable holds its share,
    // S002's 9,000.00 off it; only the margin off revenue.
    const std::optional<penjualan::PenjualanRetur> jual =
        penjualan::bacaPenjualanRetur(db_, QStringLiteral("KA-260115-0001"));
    ASSERT_TRUE(jual);
    penjualan::Retur r;
    r.tanggal = QDate(2026, 2, 10);
    r.nomor = nomor::berikut(db_, QStringLiteral("SR"), kUser, r.tanggal);
    r.nomorJual = QStringLiteral("KA-260115-0001");
    r.kodePelanggan = QStringLiteral("UMUM");
    r.namaPelanggan = QStringLiteral("UMUM");
    r.keterangan = QStringLiteral("Kembali");
    r.baris = {jual->baris.value(0)};
    r.baris[0].jumlah = 1;
    r.baris[0].total = 12000;
    r.total = r.totals = r.bayar = 12000;
    const penjualan::ReturTersimpan t = penjualan::simpanRetur(db_, kUser, r, QDateTime(r.tanggal, QTime(9, 0)));
    EXPECT_EQ(baris(QStringLiteral("SELECT perkiraan, debet, kredit FROM djurnal WHERE nomor = '%1' ORDER BY ID")
                        .arg(t.nomorJurnal)),
              (QStringList{"04.111|3000|0", "02.111|9000|0", "01.111|0|12000"}));
    EXPECT_EQ(baris("SELECT kode_pemasok, sisa FROM hutang WHERE status = 'b'"), QStringList{"S002|18000"});
    bukuSepakat();

    // Every running total is what the journal lines give.
    const QStringList total = baris("SELECT perkiraan, printf('%.2f|%.2f|%.2f', debet1, kredit1, saldo1) FROM coa "
                                    "ORDER BY perkiraan");
    simpan([&](Simpanan& s) {
        ledger::hitungUlangPenuh(s);
        return 0;
    });
    EXPECT_EQ(baris("SELECT perkiraan, printf('%.2f|%.2f|%.2f', debet1, kredit1, saldo1) FROM coa ORDER BY perkiraan"),
              total);
}

}  // namespace
