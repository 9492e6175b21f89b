#include <gtest/gtest.h>

#include <memory>

#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>

#include "core/dokumen.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/skema.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

// The rules the company file keeps itself, below every save: a save that forgets a check (here a
// bare statement inside a `Simpanan`, the way a forgetful save would write) is refused with the
// rule's text, nothing is written and the lock is free. An older file whose rows already break a
// rule opens, and its rows can still be put right.

using namespace selvantar;

namespace {

// One small company: item B1 (PCS; DUS of 12) with 10 in the warehouse and 5 on the shelf, customer
// C1 and supplier S1, and one document of each kind that names them.
const char* const kPerusahaan =
    "UPDATE jumlahakhir SET Status = 'n';"
    "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, jumlah_etalase, perkiraan_barang, "
    "  perkiraan_pendapatan, perkiraan_hpp) VALUES ('B1', 'Kopi', 'PCS', 'DUS', 12, 10, 5, '', '', '06.211');"
    "INSERT INTO pelanggan (kode, nama, perkiraan) VALUES ('C1', 'Toko Ani', '06.212');"
    "INSERT INTO pemasok (kode, nama) VALUES ('S1', 'CV Sumber');"
    "INSERT INTO bank (kode, nama, perkiraan) VALUES ('BCA', 'Bank', '06.125');"
    "INSERT INTO job (kode, nama, kdperkiraan) VALUES ('J1', 'Pesanan meja', '06.121');"
    "INSERT INTO hjurnal (nomor, tanggal) VALUES ('GL0326010001', '2026-03-02');"
    "INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) VALUES "
    "  ('GL0326010001', '2026-03-02', '06.124', 100, 0), ('GL0326010001', '2026-03-02', '01.111', 0, 100);"
    "INSERT INTO horjual (no_so, kd_order, kode_pelanggan, status, uang_muka) VALUES ('SO1', 'SO1', 'C1', 'b', 0);"
    "INSERT INTO dorjual (ID, no_so, kode_barang, jumlah_order, sisa, satuan1, satuan3) "
    "  VALUES (1, 'SO1', 'B1', 5, 5, 'PCS', 'PCS');"
    "INSERT INTO horjual (no_so, kd_order, kode_pelanggan, status, uang_muka, uang_muka2) "
    "  VALUES ('SO2', 'SO2', 'C1', 'k', 50000, 50000);"
    "INSERT INTO jpiutang (no_ref, kode_pelanggan, debet, kredit, sisa) VALUES ('SO2', 'C1', 0, 50000, -50000);"
    "INSERT INTO horbeli (no_po, kode_pemasok, status, uang_muka, uang_muka2) VALUES ('PO1', 'S1', 'k', 50000, 50000);"
    "INSERT INTO dorbeli (ID, no_po, kode_barang, jumlah_order, sisa, satuan1, satuan3) "
    "  VALUES (1, 'PO1', 'B1', 10, 10, 'DUS', 'DUS');"
    "INSERT INTO hpenjualan (ID, nomor, kode_pelanggan, tipe) VALUES (1, 'ST1', 'C1', 'jl'), (2, 'ST2', 'C1', 'do');"
    "INSERT INTO dpenjualan (ID, nomor, kode, jumlah, sisa, satuan, satuan3) VALUES (1, 'ST1', 'B1', 5, 5, 'PCS', 'PCS');"
    "INSERT INTO hpembelian (nomor, kode_pemasok, tipe) VALUES ('PT1', 'S1', 'bl'), ('PT2', 'S1', 'do'), "
    "  ('PA1', 'S1', 'p');"
    "INSERT INTO dpembelian (id, nomor, kode, jumlah, sisa, satuan, satuan3) VALUES (1, 'PT1', 'B1', 24, 24, 'PCS', 'PCS');"
    "INSERT INTO hutang (nomor, kode_pemasok, kredit, debet, sisa, status) VALUES ('PN1', 'S1', 140000, 120000, 20000, 'b');"
    "INSERT INTO piutang (nomor, kode_pelanggan, debet, kredit, sisa, status) VALUES ('RN1', 'C1', 100, 0, 100, 'b')";

QSqlDatabase buka(const uji::DatabaseUji& d)
{
    d.jalankan(QString::fromLatin1(kPerusahaan));
    return d.db();
}

// A write of a save that forgot its check: refused by the file as a `dokumen::Ditolak`.
void tulisLupa(const QSqlDatabase& db, const QString& perintah)
{
    Simpanan s(db, QStringLiteral("01"));
    try {
        sql::jalankan(db, perintah);
        s.selesai();
    } catch (const dokumen::Ditolak&) {
        throw;
    } catch (const Galat& g) {
        ADD_FAILURE() << "not a refusal: " << g.pesan().toStdString();
        throw;
    }
}

void tulis(const QSqlDatabase& db, const QString& perintah)
{
    Simpanan s(db, QStringLiteral("01"));
    sql::jalankan(db, perintah);
    s.selesai();
}

// The rows of an older file (uji::tulisBerkasLama), with every rule back in force after.
void tulisBerkasLama(const QSqlDatabase& db, const QString& skrip)
{
    const QStringList aturan = uji::tulisBerkasLama(db, skrip);
    ASSERT_FALSE(aturan.isEmpty());
    EXPECT_EQ(uji::kolom(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE "
                                            "'tolak%' ORDER BY name")),
              aturan);
}

struct Pelanggaran {
    const char* aturan;
    const char* perintah;
    const char* teks;
};

}  // namespace

TEST(AturanFile, EveryRuleRefusesAForgetfulSave)
{
    const Pelanggaran kasus[] = {
        {"order line rest below 0", "UPDATE dorjual SET sisa = -1",
         "Sisa barang order penjualan tidak boleh kurang dari 0 atau melebihi jumlah yang dipesan !"},
        {"order line rest above its quantity", "UPDATE dorjual SET sisa = 6", "Sisa barang order penjualan"},
        {"order line in the small unit above quantity x box", "UPDATE dorbeli SET satuan3 = 'PCS', sisa = 121",
         "Sisa barang order pembelian"},
        {"sold line returnable above what was sold", "UPDATE dpenjualan SET sisa = 7",
         "Sisa barang penjualan yang dapat diretur"},
        {"bought line returnable 29 of 24", "UPDATE dpembelian SET sisa = 29", "Sisa barang pembelian yang dapat diretur"},
        {"payable paid past zero", "UPDATE hutang SET debet = debet + 60000, sisa = sisa - 60000",
         "Sisa hutang tidak boleh melewati 0 !"},
        {"sales order down payment below 0", "UPDATE horjual SET uang_muka = -10 WHERE no_so = 'SO1'",
         "Sisa uang muka order penjualan tidak boleh kurang dari 0 !"},
        {"purchase order down payment below 0", "UPDATE horbeli SET uang_muka = -10",
         "Sisa uang muka order pembelian tidak boleh kurang dari 0 !"},
        {"warehouse below 0 with no negative stock", "UPDATE barang SET jumlah_akhir = jumlah_akhir - 22",
         "Stok barang di gudang tidak boleh minus !"},
        {"shelf below 0 with no negative stock", "UPDATE barang SET jumlah_etalase = jumlah_etalase - 6",
         "Stok barang di etalase tidak boleh minus !"},
        {"new item with negative stock", "INSERT INTO barang (kode, jumlah_akhir) VALUES ('B2', -1)",
         "Stok barang di gudang tidak boleh minus !"},
        {"account with journal lines deleted", "DELETE FROM coa WHERE perkiraan = '06.124'",
         "Perkiraan ini sudah dipakai di jurnal, tidak dapat dihapus !"},
        {"link account deleted", "DELETE FROM coa WHERE perkiraan = '01.111'",
         "Perkiraan ini dipakai sebagai perkiraan penghubung, tidak dapat dihapus !"},
        {"bank's account deleted", "DELETE FROM coa WHERE perkiraan = '06.125'",
         "Perkiraan ini dipakai oleh data bank, tidak dapat dihapus !"},
        {"bank without an account", "INSERT INTO bank (kode, nama) VALUES ('BNI', 'Bank BNI')",
         "Bank harus memiliki Nomor Perkiraan !"},
        {"bank's account emptied", "UPDATE bank SET perkiraan = ' ' WHERE kode = 'BCA'",
         "Bank harus memiliki Nomor Perkiraan !"},
        {"item's account deleted", "DELETE FROM coa WHERE perkiraan = '06.211'",
         "Perkiraan ini dipakai oleh data barang, tidak dapat dihapus !"},
        {"customer's account deleted", "DELETE FROM coa WHERE perkiraan = '06.212'",
         "Perkiraan ini dipakai oleh data pelanggan atau pemasok, tidak dapat dihapus !"},
        {"customer of documents deleted", "DELETE FROM pelanggan WHERE kode = 'c1'",
         "Pelanggan ini sudah dipakai di transaksi, tidak dapat dihapus !"},
        {"supplier of documents deleted", "DELETE FROM pemasok WHERE kode = 'S1'",
         "Pemasok ini sudah dipakai di transaksi, tidak dapat dihapus !"},
        {"item of documents deleted", "DELETE FROM barang WHERE kode = 'B1'",
         "Barang ini sudah dipakai di transaksi, tidak dapat dihapus !"},
        {"sales order with unused down payment deleted", "DELETE FROM horjual WHERE no_so = 'SO2'",
         "Order ini masih memiliki uang muka yang belum terpakai, tidak dapat dihapus !"},
        {"purchase order with unused down payment deleted", "DELETE FROM horbeli WHERE no_po = 'PO1'",
         "Order ini masih memiliki uang muka yang belum terpakai, tidak dapat dihapus !"},
        {"journal line on a heading account",
         "INSERT INTO djurnal (nomor, perkiraan, debet, kredit) VALUES ('GL0326010001', '01.100', 5, 0)",
         "Jurnal hanya dapat diisi pada perkiraan detail, bukan pada perkiraan induk !"},
        {"journal line moved to a heading account",
         "UPDATE djurnal SET perkiraan = '01.110' WHERE perkiraan = '01.111'",
         "Jurnal hanya dapat diisi pada perkiraan detail"},
        {"account with journal lines made a heading", "UPDATE coa SET tingkat = 'SG' WHERE perkiraan = '06.124'",
         "Perkiraan ini sudah dipakai di jurnal, tidak dapat dijadikan perkiraan induk !"},
        {"account of a cashier link made a heading", "UPDATE coa SET tingkat = 'G' WHERE perkiraan = '01.124'",
         "Perkiraan ini dipakai sebagai perkiraan penghubung, tidak dapat dijadikan perkiraan induk !"},
        {"account of an item made a heading", "UPDATE coa SET tingkat = 'SG' WHERE perkiraan = '06.211'",
         "Perkiraan ini dipakai oleh data barang, tidak dapat dijadikan perkiraan induk !"},
        {"account of a customer made a heading", "UPDATE coa SET tingkat = 'SG' WHERE perkiraan = '06.212'",
         "Perkiraan ini dipakai oleh data pelanggan atau pemasok, tidak dapat dijadikan perkiraan induk !"},
        {"account of a bank made a heading", "UPDATE coa SET tingkat = 'SG' WHERE perkiraan = '06.125'",
         "Perkiraan ini dipakai oleh data bank, tidak dapat dijadikan perkiraan induk !"},
        {"job's account deleted", "DELETE FROM coa WHERE perkiraan = '06.121'",
         "Perkiraan ini dipakai oleh data job, tidak dapat dihapus !"},
        {"account of a job made a heading", "UPDATE coa SET tingkat = 'SG' WHERE perkiraan = '06.121'",
         "Perkiraan ini dipakai oleh data job, tidak dapat dijadikan perkiraan induk !"},
        {"infinite journal amount",
         "INSERT INTO djurnal (nomor, perkiraan, debet, kredit) VALUES ('GL0326010001', '01.111', 1e999, 0)",
         "Nilai debet atau kredit jurnal bukan angka yang sah atau melebihi batas !"},
        {"journal amount that is no number (NaN is stored as NULL)",
         "INSERT INTO djurnal (nomor, perkiraan, debet, kredit) VALUES ('GL0326010001', '01.111', NULL, 0)",
         "Nilai debet atau kredit jurnal"},
        {"journal amount above the ceiling", "UPDATE djurnal SET kredit = 1e13 WHERE kredit > 0",
         "Nilai debet atau kredit jurnal"},
        {"open item amount that is no number", "UPDATE piutang SET sisa = 'seratus'",
         "Nilai piutang bukan angka yang sah atau melebihi batas !"},
        {"payable amount above the ceiling", "UPDATE hutang SET debet = 1e15",
         "Nilai hutang bukan angka yang sah atau melebihi batas !"},
        {"sales return of -5", "INSERT INTO drjual (nomor, kode, jumlah) VALUES ('SR1', 'B1', -5)",
         "Jumlah barang retur penjualan tidak boleh negatif !"},
        {"purchase return of -5", "INSERT INTO drbeli (nomor, kode, jumlah) VALUES ('PR1', 'B1', -5)",
         "Jumlah barang retur pembelian tidak boleh negatif !"},
        {"sales order line of -1",
         "INSERT INTO dorjual (no_so, kode_barang, jumlah_order, sisa, satuan1, satuan3) VALUES ('SO1', 'B1', -1, 0, 'PCS', 'PCS')",
         "Jumlah barang order penjualan tidak boleh negatif !"},
        {"purchase order line of -1",
         "INSERT INTO dorbeli (no_po, kode_barang, jumlah_order, sisa, satuan1, satuan3) VALUES ('PO1', 'B1', -1, 0, 'PCS', 'PCS')",
         "Jumlah barang order pembelian tidak boleh negatif !"},
        {"order receipt line of -1",
         "INSERT INTO dpembelian (nomor, kode, jumlah, sisa, satuan, satuan3) VALUES ('PT2', 'B1', -1, -1, 'PCS', 'PCS')",
         "Jumlah barang penerimaan order tidak boleh negatif !"},
        {"order invoice line of -1",
         "INSERT INTO dpenjualan (nomor, kode, jumlah, sisa, satuan, satuan3) VALUES ('ST2', 'B1', -1, -1, 'PCS', 'PCS')",
         "Jumlah barang pengiriman order tidak boleh negatif !"},
    };
    for (const Pelanggaran& k : kasus) {
        SCOPED_TRACE(k.aturan);
        uji::DatabaseUji d;
        const QSqlDatabase db = buka(d);
        uji::harusDitolak(db, [&] { tulisLupa(db, QString::fromUtf8(k.perintah)); },
                          {QString::fromUtf8(k.teks), QStringLiteral("Data tidak disimpan.")});
    }
}

// What the books allow stays allowed: the rules refuse no write a document kind may make.
TEST(AturanFile, WhatTheBooksAllowIsWritten)
{
    const char* const diterima[] = {
        // A purchase adjustment lowers the stock with a negative line.
        "INSERT INTO dpembelian (nomor, kode, jumlah, sisa, satuan, satuan3) VALUES ('PA1', 'B1', -2, -2, 'PCS', 'PCS')",
        // A direct sale may carry a negative line (the cashier's return), its rest with its sign.
        "INSERT INTO dpenjualan (nomor, kode, jumlah, sisa, satuan, satuan3) VALUES ('ST1', 'B1', -1, -1, 'PCS', 'PCS')",
        // A line delivered in the small unit counts its rest in it: 10 DUS are 120 PCS.
        "UPDATE dorbeli SET satuan3 = 'PCS', sisa = 118",
        // A receipt above the balance leaves a credit; a negative payment raises a payable.
        "UPDATE piutang SET kredit = 150, sisa = -50",
        "UPDATE hutang SET debet = debet - 200000, sisa = sisa + 200000",
        // A return's credit is a negative payable, settled towards zero.
        "INSERT INTO hutang (nomor, kode_pemasok, kredit, sisa) VALUES ('PN2', 'S1', -500, -500)",
        // An account no journal line names may become a heading, and a heading a detail account.
        "UPDATE coa SET tingkat = 'SG' WHERE perkiraan = '06.123'",
        "UPDATE coa SET tingkat = 'D' WHERE perkiraan = '06.123'",
        // A supplier, customer or item no document names may go.
        "DELETE FROM pemasok WHERE kode = 'CASH'",
        "DELETE FROM coa WHERE perkiraan = '06.122'",
        // A sales order whose down payment an invoice used up may go.
        "UPDATE jpiutang SET debet = 50000, sisa = 0",
        "DELETE FROM horjual WHERE no_so = 'SO2'",
    };
    uji::DatabaseUji d;
    const QSqlDatabase db = buka(d);
    for (const char* perintah : diterima) {
        SCOPED_TRACE(perintah);
        EXPECT_NO_THROW(tulis(db, QString::fromUtf8(perintah)));
    }
    // With negative stock allowed, a sale may take the warehouse below zero.
    d.jalankan(QStringLiteral("UPDATE jumlahakhir SET Status = 'y'"));
    EXPECT_NO_THROW(tulis(db, QStringLiteral("UPDATE barang SET jumlah_akhir = -12")));
    EXPECT_TRUE(kunciBebas(db));
}

// An older file whose rows already break a rule opens, and a write that brings them closer to the
// rule is taken; one that moves them further is still refused.
// Bringing a file up puts the schema's own rules in force: a rule whose body another program
// changed (here to one that refuses nothing) or that is missing counts as not current, and is
// put back before the file is stamped current.
TEST(AturanFile, BringingAFileUpRestoresEveryRuleBody)
{
    uji::DatabaseUji d;
    const QSqlDatabase db = buka(d);
    ASSERT_TRUE(skema::terkini(db));
    d.jalankan(QStringLiteral(
        "DROP TRIGGER tolak_stok_gudang_minus_ubah;"
        "CREATE TRIGGER tolak_stok_gudang_minus_ubah BEFORE UPDATE OF jumlah_akhir ON barang WHEN 0 BEGIN SELECT 1; END;"
        "DROP TRIGGER tolak_hutang_sisa_ubah"));
    EXPECT_FALSE(skema::terkini(db));

    skema::terapkan(db);
    EXPECT_TRUE(skema::terkini(db));
    uji::harusDitolak(db, [&] { tulisLupa(db, QStringLiteral("UPDATE barang SET jumlah_akhir = -7")); },
                      QStringLiteral("Stok barang di gudang tidak boleh minus !"));
    uji::harusDitolak(db, [&] { tulisLupa(db, QStringLiteral("UPDATE hutang SET sisa = -1")); },
                      QStringLiteral("Sisa hutang tidak boleh melewati 0 !"));
}

TEST(AturanFile, AnOlderFileCanBePutRight)
{
    struct Kasus {
        const char* aturan;
        const char* rusak;  // the older file's rows
        const char* lebihDekat;
        const char* lebihJauh;
    };
    const Kasus kasus[] = {
        {"order line rest below 0", "UPDATE dorjual SET sisa = -2", "UPDATE dorjual SET sisa = -1",
         "UPDATE dorjual SET sisa = -3"},
        {"bought line returnable 29 of 24", "UPDATE dpembelian SET sisa = 29", "UPDATE dpembelian SET sisa = 24",
         "UPDATE dpembelian SET sisa = 30"},
        {"payable past zero", "UPDATE hutang SET sisa = -40000", "UPDATE hutang SET sisa = -10000",
         "UPDATE hutang SET sisa = -50000"},
        {"warehouse below 0", "UPDATE barang SET jumlah_akhir = -5", "UPDATE barang SET jumlah_akhir = -3",
         "UPDATE barang SET jumlah_akhir = -6"},
        // A line on a heading account keeps its place while its amount is corrected, may move to a
        // detail account, and no new line goes onto a heading.
        {"journal line on a heading account",
         "INSERT INTO djurnal (nomor, perkiraan, debet) VALUES ('GL0326010001', '01.100', 5)",
         "UPDATE djurnal SET debet = 3 WHERE perkiraan = '01.100'",
         "INSERT INTO djurnal (nomor, perkiraan, debet) VALUES ('GL0326010001', '01.100', 1)"},
        {"journal line on a heading account moved off it",
         "INSERT INTO djurnal (nomor, perkiraan, debet) VALUES ('GL0326010001', '01.100', 5)",
         "UPDATE djurnal SET perkiraan = '01.111' WHERE perkiraan = '01.100'",
         "UPDATE djurnal SET perkiraan = '01.110' WHERE perkiraan = '01.111'"},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.aturan);
        uji::DatabaseUji d;
        const QSqlDatabase db = buka(d);
        tulisBerkasLama(db, QString::fromUtf8(k.rusak));
        EXPECT_NO_THROW(tulis(db, QString::fromUtf8(k.lebihDekat)));
        uji::harusDitolak(db, [&] { tulisLupa(db, QString::fromUtf8(k.lebihJauh)); }, QStringLiteral("tidak"));
    }
}

// A save never commits a journal whose debits and credits differ by a cent or more: a save that
// composes its lines wrongly is refused, writing nothing. An older file's journal that is already
// out may be brought closer to balance, or deleted, but not put further out.
TEST(AturanFile, NoSaveCommitsAnUnbalancedJournal)
{
    uji::DatabaseUji d;
    const QSqlDatabase db = buka(d);
    const auto posting = [&](const QString& nomor, const QList<ledger::BarisJurnal>& baris) {
        Simpanan s(db, QStringLiteral("01"));
        ledger::Pembukuan p(s);
        if (nomor.isEmpty()) {
            ledger::Jurnal j;
            j.tanggal = QDate(2026, 3, 2);
            j.keterangan = QStringLiteral("Sewa");
            j.baris = baris;
            p.tulisJurnal(j);
        } else {
            p.tulisBaris(nomor, QDate(2026, 3, 2), baris);
        }
        s.selesai();
    };
    uji::harusDitolak(db, [&] { posting({}, {{"06.123", "Sewa", 100, 0}, {"01.111", "Kas", 0, 99.99}}); },
                      QStringLiteral("tidak seimbang: debet dan kredit selisih 0.01 !\nData tidak disimpan."));
    EXPECT_NO_THROW(posting({}, {{"06.123", "Sewa", 100, 0}, {"01.111", "Kas", 0, 100}}));

    // GL0326010001, the fixture's journal, out by 100 in an older file.
    tulisBerkasLama(db, QStringLiteral("INSERT INTO djurnal (nomor, perkiraan, debet) VALUES ('GL0326010001', '06.123', 100)"));
    EXPECT_NO_THROW(posting(QStringLiteral("GL0326010001"), {{"01.111", "Kas", 0, 50}}));
    uji::harusDitolak(db, [&] { posting(QStringLiteral("GL0326010001"), {{"06.123", "Sewa", 1, 0}}); },
                      QStringLiteral("Jurnal GL0326010001 tidak seimbang: debet dan kredit selisih 51.00 !"));
    EXPECT_NO_THROW(tulis(db, QStringLiteral("DELETE FROM djurnal WHERE nomor = 'GL0326010001'")));
}

// The refusal names what the save was writing when it knows it.
TEST(AturanFile, TheRefusalNamesWhatTheSaveWasWriting)
{
    uji::DatabaseUji d;
    const QSqlDatabase db = buka(d);
    try {
        Simpanan s(db, QStringLiteral("01"));
        s.tentang(QStringLiteral("Retur pembelian PR0326010001, barang B1"));
        sql::jalankan(db, QStringLiteral("UPDATE barang SET jumlah_akhir = -12"));
        s.selesai();
        ADD_FAILURE() << "no refusal";
    } catch (const dokumen::Ditolak& t) {
        EXPECT_EQ(t.pesan(), QStringLiteral("Retur pembelian PR0326010001, barang B1: Stok barang di gudang tidak boleh "
                                            "minus !\nData tidak disimpan."));
    }
    EXPECT_TRUE(kunciBebas(db));
    // The next save names nothing it was not told.
    uji::harusDitolak(db, [&] { tulisLupa(db, QStringLiteral("UPDATE barang SET jumlah_akhir = -12")); },
                      QStringLiteral("Stok barang di gudang tidak boleh minus !\nData tidak disimpan."));
}

// Saves on two files may end in any order (a consolidation holds one on each): a later refusal
// names only what its own save was writing.
TEST(AturanFile, SavesOnTwoFilesEndInAnyOrder)
{
    uji::DatabaseUji satu;
    uji::DatabaseUji dua;
    const QSqlDatabase a = buka(satu);
    const QSqlDatabase b = buka(dua);
    {
        auto pertama = std::make_unique<Simpanan>(a, QStringLiteral("01"));
        pertama->tentang(QStringLiteral("Pertama"));
        auto kedua = std::make_unique<Simpanan>(b, QStringLiteral("01"));
        kedua->tentang(QStringLiteral("Kedua"));
        pertama.reset();  // the earlier one ends first
        try {
            sql::jalankan(b, QStringLiteral("UPDATE barang SET jumlah_akhir = -1"));
            ADD_FAILURE() << "no refusal";
        } catch (const dokumen::Ditolak& t) {
            EXPECT_TRUE(t.pesan().startsWith(QStringLiteral("Kedua: Stok barang di gudang"))) << t.pesan().toStdString();
        }
    }
    uji::harusDitolak(a, [&] { tulisLupa(a, QStringLiteral("UPDATE barang SET jumlah_akhir = -1")); },
                      QStringLiteral("Stok barang di gudang tidak boleh minus !\nData tidak disimpan."));
}

// The cashier program and the sqlite3 shell write the file with the engine's own SQL: the rules use
// nothing else, so both still write it, and both meet the same refusals.
TEST(AturanFile, TheCashierProgramAndTheShellStillWriteTheFile)
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    ASSERT_FALSE(shell.isEmpty()) << "sqlite3 is installed by scripts/install-deps.sh";
    uji::DatabaseUji d;
    buka(d);
    const auto jalankan = [&](const QString& skrip) {
        QProcess p;
        p.start(shell, {d.path(), skrip});
        EXPECT_TRUE(p.waitForFinished(30000));
        return std::pair<int, QString>(p.exitCode(), QString::fromUtf8(p.readAllStandardError()));
    };
    // What the cashier program writes: a sale, its line, and the item's shelf stock.
    const auto [kodeKasir, galatKasir] = jalankan(QStringLiteral(
        "INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, TGL_TRANSAKSI, total, Status) VALUES ('K1', '2026-03-02', 20, 'b');"
        "INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, JUMLAH_BARANG, HARGA_BARANG, Status) "
        "VALUES ('K1', 'B1', 2, 10, 'b');"
        "UPDATE barang SET jumlah_etalase = jumlah_etalase - 2 WHERE kode = 'B1';"));
    EXPECT_EQ(kodeKasir, 0) << galatKasir.toStdString();
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT jumlah_etalase FROM barang WHERE kode = 'B1'")), QStringList{"3"});
    // The shell meets the file's refusal, and writes nothing of that statement.
    const auto [kodeTolak, galatTolak] = jalankan(QStringLiteral("UPDATE barang SET jumlah_etalase = -1;"));
    EXPECT_NE(kodeTolak, 0);
    EXPECT_TRUE(galatTolak.contains(QStringLiteral("Stok barang di etalase tidak boleh minus !"))) << galatTolak.toStdString();
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT jumlah_etalase FROM barang WHERE kode = 'B1'")), QStringList{"3"});
}
