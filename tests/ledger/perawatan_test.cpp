// The compression's purge steps and journal recap, and the deletion of all journals, on a real
// company file with the tables of every folder they read.
#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <string>
#include <QMap>
#include <QScopeGuard>
#include <QSqlQuery>

#include <malloc.h>
#include <sqlite3.h>

#include "core/hak.h"
#include "core/angka.h"
#include "core/database.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/jurnal.h"
#include "ledger/perawatan.h"
#include "ledger/posting.h"
#include "ledger/saldo.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/waktu_uji.h"
#include "tests/support/dua_pengguna.h"
#include "tests/support/jam_potongan_uji.h"
#include "tests/support/penyimpan_lain.h"

using namespace selvantar;
using namespace selvantar::uji;
using ledger::LangkahKompresi;

namespace {

const QString kUser = QStringLiteral("01");
const QDate kBatas(2026, 1, 31);

int hitung(const QSqlDatabase& db, const QString& perintah)
{
    return sql::satuNilai(db, perintah)->toInt();
}

QMap<QString, Total> semuaTotal(const QSqlDatabase& db)
{
    QMap<QString, Total> hasil;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT perkiraan, debet1, kredit1, saldo1 FROM coa"));
    while (q.next())
        hasil.insert(q.value(0).toString(), {q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()});
    return hasil;
}

void harapTotalSama(const QMap<QString, Total>& harap, const QMap<QString, Total>& hasil)
{
    ASSERT_EQ(harap.keys(), hasil.keys());
    for (auto it = harap.cbegin(); it != harap.cend(); ++it) {
        const Total& t = hasil[it.key()];
        EXPECT_TRUE(angka::sama(t.debet1, it->debet1)) << it.key().toStdString() << " debet1";
        EXPECT_TRUE(angka::sama(t.kredit1, it->kredit1)) << it.key().toStdString() << " kredit1";
        EXPECT_TRUE(angka::sama(t.saldo1, it->saldo1)) << it.key().toStdString() << " saldo1";
    }
}

// The statements naming one of `tabel` that stepped through a whole table or index while this
// lives. Such a statement costs what the table holds however few rows it is after, and a piece
// of a long command that runs one keeps a colleague's save waiting that long in a shop's
// five-year file.
class PenyusurTabel {
public:
    PenyusurTabel(const QSqlDatabase& db, QStringList tabel) : h_(sql::mesin(db)), tabel_(std::move(tabel))
    {
        sqlite3_trace_v2(h_, SQLITE_TRACE_PROFILE, &PenyusurTabel::catat, this);
    }
    ~PenyusurTabel() { sqlite3_trace_v2(h_, 0, nullptr, nullptr); }
    PenyusurTabel(const PenyusurTabel&) = delete;
    PenyusurTabel& operator=(const PenyusurTabel&) = delete;

    QStringList menyusuri;

private:
    static int catat(unsigned, void* diri, void* p, void*)
    {
        auto* self = static_cast<PenyusurTabel*>(diri);
        auto* stmt = static_cast<sqlite3_stmt*>(p);
        if (sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0) == 0)
            return 0;
        const QString teks = QString::fromUtf8(sqlite3_sql(stmt));
        for (const QString& t : std::as_const(self->tabel_))
            if (teks.contains(t, Qt::CaseInsensitive)) {
                self->menyusuri << teks;
                break;
            }
        return 0;
    }
    sqlite3* h_;
    QStringList tabel_;
};

class Perawatan : public ::testing::Test {
protected:
    void SetUp() override { jam::setel(QDateTime(QDate(2026, 3, 15), QTime(10, 0))); }
    void TearDown() override { jam::setel({}); }

    QSqlDatabase db() const { return d.db(); }

    // 100,000 journal lines over 500 days from 1 January 2025, two lines a journal.
    void isiSeratusRibuBaris()
    {
        d.jalankan(QStringLiteral(
            "CREATE TEMP TABLE akun AS SELECT ROW_NUMBER() OVER (ORDER BY perkiraan) - 1 AS k, perkiraan, deskripsi "
            "FROM coa WHERE tingkat = 'D';"
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 49999) "
            "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid) "
            "SELECT 'GL' || (i / 2), date('2025-01-01', '+' || (i % 500) || ' days'), a.perkiraan, a.deskripsi, "
            "CASE WHEN s = 0 THEN 100 + (i % 97) * 1.37 ELSE 0 END, CASE WHEN s = 1 THEN 100 + (i % 97) * 1.37 ELSE 0 END, "
            "CASE i % 3 WHEN 0 THEN NULL WHEN 1 THEN 'Belum' ELSE 'Sudah' END "
            "FROM n, (SELECT 0 AS s UNION ALL SELECT 1) JOIN akun a ON a.k = (i * 7 + s * 13) % (SELECT COUNT(*) FROM akun);"
            "INSERT INTO hjurnal (nomor, tanggal, jumlah) SELECT nomor, MIN(tanggal), 0 FROM djurnal GROUP BY nomor;"
            "DROP TABLE akun"));
    }

    QString jurnal(const QDate& tanggal, QList<ledger::BarisJurnal> baris)
    {
        ledger::Jurnal j;
        j.tanggal = tanggal;
        j.kode = QStringLiteral("um");
        j.keterangan = QStringLiteral("uji");
        j.baris = std::move(baris);
        Simpanan s(db(), kUser);
        const QString nomor = ledger::tulisJurnal(s, j);
        s.selesai();
        return nomor;
    }

    int langkah(LangkahKompresi l, const QDate& batas = kBatas)
    {
        Simpanan s(db(), kUser);
        const int n = ledger::hapusLangkah(s, l, batas);
        s.selesai();
        return n;
    }

    ledger::HasilRekap rekap(const QDate& batas = kBatas, const ledger::LaporBlok& lapor = {})
    {
        Simpanan s(db(), kUser);
        const QString diLayar = nomor::berikut(db(), QStringLiteral("GL"), kUser, jam::hariIni());
        const auto hasil = ledger::rekapJurnal(s, batas, diLayar, lapor);
        s.selesai();
        return hasil;
    }

    void hitungUlang()
    {
        Simpanan s(db(), kUser);
        ledger::hitung_ulang_total(s, hak::saldoPerkiraan);
        s.selesai();
    }

    QStringList sisa(const QString& tabel, const QString& kolom) const
    {
        return kolom_(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(kolom, tabel));
    }
    QStringList kolom_(const QString& perintah) const { return uji::kolom(db(), perintah); }

    DatabaseUji d;
};

// ---- purge -----------------------------------------------------------------------------------

struct KasusLangkah {
    LangkahKompresi langkah;
    const char* kepala;
    const char* kunci;
    const char* tanggal;
    const char* baris = nullptr;  // no lines
    const char* kunciBaris = nullptr;
    const char* status = nullptr;  // the status column, when the step filters on it
    const char* boleh = nullptr;   // the value that lets a header go
    const char* tahan = nullptr;   // a value that keeps it
};

class LangkahHapus : public Perawatan, public ::testing::WithParamInterface<KasusLangkah> {};

// Headers on the cut-off day (with and without a time), the day after, and with a status that
// keeps them; each header has two lines under its key.
TEST_P(LangkahHapus, SampaiBatasTermasukDenganBarisnya)
{
    const KasusLangkah& k = GetParam();
    const auto tambah = [&](const QString& kunci, const QString& tanggal, const char* status) {
        if (k.status)
            sql::jalankan(db(), QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, ?)")
                                    .arg(QLatin1String(k.kepala), QLatin1String(k.kunci), QLatin1String(k.tanggal),
                                         QLatin1String(k.status)),
                          {kunci, tanggal, QLatin1String(status)});
        else
            sql::jalankan(db(), QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                                    .arg(QLatin1String(k.kepala), QLatin1String(k.kunci), QLatin1String(k.tanggal)),
                          {kunci, tanggal});
        if (k.baris)
            for (int i = 0; i < 2; ++i)
                sql::jalankan(db(), QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
                                        .arg(QLatin1String(k.baris), QLatin1String(k.kunciBaris)),
                              {kunci});
    };
    tambah(QStringLiteral("A"), QStringLiteral("2026-01-31"), k.boleh);
    tambah(QStringLiteral("B"), QStringLiteral("2026-01-31 23:59:59"), k.boleh);
    tambah(QStringLiteral("C"), QStringLiteral("2026-02-01"), k.boleh);
    tambah(QStringLiteral("D"), QStringLiteral("2025-12-01"), k.boleh);
    if (k.status)
        tambah(QStringLiteral("E"), QStringLiteral("2025-12-01"), k.tahan);

    {
        // Each statement finds its rows by the rowid or an index, the keep tests included: the
        // step reads its table a range at a time, and a statement walking a whole table would
        // cost that table at every range.
        QStringList tabel{QLatin1String(k.kepala)};
        if (k.baris)
            tabel << QLatin1String(k.baris);
        PenyusurTabel penyusur(db(), tabel);
        EXPECT_EQ(langkah(k.langkah), 3);
        EXPECT_EQ(penyusur.menyusuri, QStringList());
    }

    const QStringList tetap = k.status ? QStringList{QStringLiteral("C"), QStringLiteral("E")}
                                       : QStringList{QStringLiteral("C")};
    EXPECT_EQ(sisa(QLatin1String(k.kepala), QLatin1String(k.kunci)), tetap);
    if (k.baris) {
        QStringList barisTetap;
        for (const QString& t : tetap)
            barisTetap << t << t;
        EXPECT_EQ(sisa(QLatin1String(k.baris), QLatin1String(k.kunciBaris)), barisTetap);
    }
    // Run again: nothing left to delete.
    EXPECT_EQ(langkah(k.langkah), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Semua, LangkahHapus,
    ::testing::Values(
        KasusLangkah{LangkahKompresi::Penjualan, "hpenjualan", "nomor", "tanggal", "dpenjualan", "nomor"},
        KasusLangkah{LangkahKompresi::PembayaranPiutang, "bpiutang", "nomor", "tanggal", "dbpiutang", "nomor"},
        KasusLangkah{LangkahKompresi::OrderJual, "horjual", "no_so", "tanggal", "dorjual", "no_so", "status", "s", "b"},
        KasusLangkah{LangkahKompresi::OrderJual, "horjual", "no_so", "tanggal", "dorjual", "no_so", "status", "s", "k"},
        KasusLangkah{LangkahKompresi::ReturJual, "hrjual", "nomor", "tanggal", "drjual", "nomor"},
        KasusLangkah{LangkahKompresi::PiutangLunas, "piutang", "nomor", "tanggal", "dtrpiutang", "nomor", "status", "l", "b"},
        KasusLangkah{LangkahKompresi::Pembelian, "hpembelian", "nomor", "tanggal", "dpembelian", "nomor"},
        KasusLangkah{LangkahKompresi::PembayaranHutang, "bhutang", "nomor", "tanggal", "dbhutang", "nomor"},
        KasusLangkah{LangkahKompresi::OrderBeli, "horbeli", "no_po", "tanggal", "dorbeli", "no_po", "status", "s", "k"},
        KasusLangkah{LangkahKompresi::ReturBeli, "hrbeli", "nomor", "tanggal", "drbeli", "nomor"},
        KasusLangkah{LangkahKompresi::HutangLunas, "hutang", "nomor", "tanggal", "dtrhutang", "nomor", "status", "l", "b"},
        // A cashier sale not imported yet ('b') stays.
        KasusLangkah{LangkahKompresi::Kasir, "TBL_TRANSAKSI", "KD_TRANSAKSI", "TGL_TRANSAKSI", "TDL_DETAILTRANSAKSI",
                     "KD_TRANSAKSI", "Status", "s", "b"},
        KasusLangkah{LangkahKompresi::HistoriKasir, "TBL_TRANSAKSIHIS", "KD_TRANSAKSI", "TGL_TRANSAKSI",
                     "TDL_DETAILTRANSAKSIHIS", "KD_TRANSAKSI"},
        KasusLangkah{LangkahKompresi::KartuPersediaan, "keluar_masuk2", "inv_code", "tanggal"}));

// In blocks of their own saves: another user saves between two blocks, and a receivable reopened
// meanwhile (its receipt deleted) stays with its lines although it was chosen before.
TEST_F(Perawatan, LangkahBertahapMemberiJalanSimpananLain)
{
    d.jalankan(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 700) "
        "INSERT INTO piutang (nomor, tanggal, status) SELECT printf('PI%04d', i), '2026-01-10', 'l' FROM n;"
        "INSERT INTO dtrpiutang (nomor, no_ref) SELECT nomor, 'R' || nomor FROM piutang"));
    const QSqlDatabase lain = d.sambungan(QStringLiteral("lain"), 200);
    // Every block quick, however busy the machine: the first block of 500 makes the next take the rest.
    uji::JamPotonganUji jam;
    int blok = 0;
    const int jumlah = ledger::hapusLangkahBertahap(db(), kUser, LangkahKompresi::PiutangLunas, kBatas,
                                                    [&](const ledger::KemajuanHapus& k) {
        if (++blok != 1)
            return;
        EXPECT_EQ(k.dokumen, 500);
        Simpanan s(lain, kUser);
        sql::jalankan(lain, QStringLiteral("UPDATE piutang SET status = 'b' WHERE nomor = 'PI0650'"));
        s.selesai();
    });
    EXPECT_EQ(blok, 2);
    EXPECT_EQ(jumlah, 699);
    EXPECT_EQ(sisa(QStringLiteral("piutang"), QStringLiteral("nomor")), QStringList{QStringLiteral("PI0650")});
    EXPECT_EQ(sisa(QStringLiteral("dtrpiutang"), QStringLiteral("no_ref")), QStringList{QStringLiteral("RPI0650")});
}

// The selection read a few rows at a time chooses what one read chooses: the stock log with rows
// on both sides of the cut-off, rows without a date, holes in the rowids and one far beyond the
// rest, and the orders kept for their down payment named in the same order.
TEST_F(Perawatan, LangkahBertahapDibacaSedikitDemiSedikitSamaHasilnya)
{
    const QString isi = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
        "INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref) SELECT 'B' || (i % 7), "
        "CASE WHEN i % 11 = 0 THEN NULL WHEN i % 13 = 0 THEN '' WHEN i % 3 = 0 THEN '2026-02-0' || (i % 9 + 1) "
        "ELSE '2026-01-' || printf('%02d', i % 28 + 1) END, 'R' || i FROM n;"
        "DELETE FROM keluar_masuk2 WHERE rowid IN (4, 5, 6, 20, 21);"
        "INSERT INTO keluar_masuk2 (rowid, inv_code, tanggal, no_ref) VALUES (9000000000, 'B1', '2026-01-03', 'JAUH');"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9) "
        "INSERT INTO horbeli (no_po, tanggal, status, uang_muka) SELECT 'PO' || i, '2026-01-1' || i, 's', "
        "CASE WHEN i % 3 = 1 THEN 100 ELSE 0 END FROM n");
    struct Hasil {
        int dihapus = 0;
        QStringList dilewati;
        QStringList sisa;
        bool operator==(const Hasil&) const = default;
    };
    const auto jalankan = [&](LangkahKompresi l, const char* tabel, const char* kolom, qint64 barisPerBaca) {
        DatabaseUji b;
        b.jalankan(isi);
        Hasil h;
        if (barisPerBaca == 0) {
            Simpanan s(b.db(), kUser);
            h.dihapus = ledger::hapusLangkah(s, l, kBatas, {}, &h.dilewati);
            s.selesai();
        } else {
            h.dihapus = ledger::hapusLangkahBertahap(b.db(), kUser, l, kBatas, {}, &h.dilewati, {}, barisPerBaca);
        }
        h.sisa = uji::kolom(b.db(), QStringLiteral("SELECT rowid || ' ' || IFNULL(%1, '-') FROM %2 ORDER BY rowid")
                                       .arg(QLatin1String(kolom), QLatin1String(tabel)));
        return h;
    };
    const struct {
        LangkahKompresi langkah;
        const char* tabel;
        const char* kolom;
    } kasus[] = {{LangkahKompresi::KartuPersediaan, "keluar_masuk2", "tanggal"},
                 {LangkahKompresi::OrderBeli, "horbeli", "no_po"}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.tabel);
        const Hasil sekaligus = jalankan(k.langkah, k.tabel, k.kolom, 0);
        EXPECT_GT(sekaligus.dihapus, 5);
        EXPECT_FALSE(sekaligus.sisa.isEmpty());
        for (const qint64 n : {1, 4, 7, 1000}) {
            SCOPED_TRACE(n);
            EXPECT_TRUE(jalankan(k.langkah, k.tabel, k.kolom, n) == sekaligus);
        }
        // Every statement past its bound (a machine too busy for any): each range is stopped,
        // its rows dropped and read again shorter, the least range whole.
        for (const qint64 n : {7, 1000}) {
            SCOPED_TRACE(n);
            uji::SemuaBacaanLewatBatas lewat;
            EXPECT_TRUE(jalankan(k.langkah, k.tabel, k.kolom, n) == sekaligus);
            EXPECT_GT(lewat.dihentikan, 0);
        }
    }
}

// A number used twice, once up to the cut-off and once after it: the header that stays keeps the
// lines under that number. Only an older file opened without the unique index holds such a pair.
TEST_F(Perawatan, BarisTidakDiambilDariKepalaYangTetap)
{
    d.jalankan(QStringLiteral("DROP INDEX ux_hpenjualan_nomor;"
                              "INSERT INTO hpenjualan (nomor, tanggal) VALUES ('ST1', '2026-01-10'), ('ST1', '2026-02-10'),"
                              " ('ST2', '2026-01-10');"
                              "INSERT INTO dpenjualan (nomor, kode) VALUES ('ST1', 'A'), ('st1', 'B'), ('ST2', 'C')"));
    EXPECT_EQ(langkah(LangkahKompresi::Penjualan), 2);
    EXPECT_EQ(sisa(QStringLiteral("hpenjualan"), QStringLiteral("tanggal")), QStringList{QStringLiteral("2026-02-10")});
    EXPECT_EQ(sisa(QStringLiteral("dpenjualan"), QStringLiteral("kode")), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

// A due sale stays, named, while its consignment payable is open or a consignment line of it can
// still come back (a share left, in any case of the letters of its number or flag); the rest go
// with their lines, in one save and in short ones read a row at a time alike.
TEST_F(Perawatan, JualKonsinyasiTetapSelamaHutangAtauSisanya)
{
    const QString isi = QStringLiteral(
        "INSERT INTO hpenjualan (nomor, tanggal) VALUES ('K1', '2026-01-05'), ('K2', '2026-01-06'), ('K3', '2026-01-07'),"
        " ('K4', '2026-01-08'), ('K5', '2026-01-09'), ('K6', '2026-01-10'), ('K7', '2026-01-11'), ('K8', '2026-01-12'),"
        " ('K9', '2026-02-02');"
        "INSERT INTO dpenjualan (nomor, kode, konsinyasi, sisa, jumlah) VALUES"
        " ('K1', 'titip', 'y', 2, 5), ('K1', 'biasa', 'n', 0, 5),"  // a share left: stays
        " ('K2', 'titip', 'Y', 0.5, 5),"                         // the flag in capitals: stays
        " ('K3', 'titip', 'y', 0, 5),"                            // all come back or sold out: goes
        " ('K4', 'biasa', 'n', 3, 5),"                            // not consignment: goes
        " ('k5', 'titip', 'y', 1, 5),"                            // the number in other letters: stays
        " ('K6', 'biasa', 'n', 0, 5),"                            // its payable open: stays
        " ('K7', 'biasa', 'n', 0, 5),"                            // its payable paid: goes
        " ('K8', 'titip', 'y', 0.0000001, 5),"                    // no share worth a cent: goes
        " ('K9', 'titip', 'y', 4, 5);"                            // after the cut-off: stays, not named
        "INSERT INTO hutang (nomor, no_ref, tanggal, status) VALUES ('HK6', 'K6', '2026-01-10', 'b'),"
        " ('HK7', 'K7', '2026-01-11', 'l')");
    const QStringList tetap{QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K5"), QStringLiteral("K6")};
    for (const qint64 barisPerBaca : {qint64(0), qint64(1), qint64(3)}) {
        SCOPED_TRACE(barisPerBaca);
        DatabaseUji b;
        b.jalankan(isi);
        QStringList dilewati;
        int dihapus = 0;
        if (barisPerBaca == 0) {
            Simpanan s(b.db(), kUser);
            dihapus = ledger::hapusLangkah(s, LangkahKompresi::Penjualan, kBatas, {}, &dilewati);
            s.selesai();
        } else {
            dihapus = ledger::hapusLangkahBertahap(b.db(), kUser, LangkahKompresi::Penjualan, kBatas, {}, &dilewati, {},
                                                   barisPerBaca);
        }
        EXPECT_EQ(dihapus, 4);
        EXPECT_EQ(dilewati, tetap);
        EXPECT_EQ(uji::kolom(b.db(), QStringLiteral("SELECT nomor FROM hpenjualan ORDER BY rowid")), tetap + QStringList{"K9"});
        EXPECT_EQ(uji::kolom(b.db(), QStringLiteral("SELECT nomor || ' ' || kode FROM dpenjualan ORDER BY rowid")),
                  (QStringList{"K1 titip", "K1 biasa", "K2 titip", "k5 titip", "K6 biasa", "K9 titip"}));
    }
}

// Cash and bank: each of the three tables by its own date, so a line dated after its header
// outlives it; the step counts as having something to do when any of them has.
TEST_F(Perawatan, KasBankTigaTabelMasingMasingTanggalnya)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO hkasbank (nomor, tanggal) VALUES ('KM1', '2026-01-20'), ('KM2', '2026-02-02');"
        "INSERT INTO hbank (nomor, tanggal) VALUES ('BM1', '2026-01-31'), ('BM2', '2026-02-01');"
        "INSERT INTO dkasbank (nomor, tanggal) VALUES ('KM1', '2026-01-20'), ('KM1', '2026-02-01'), ('BM1', '2026-01-31')"));
    QStringList judul;
    QStringList tabel;
    Simpanan s(db(), kUser);
    EXPECT_EQ(ledger::hapusLangkah(s, LangkahKompresi::KasBank, kBatas,
                                   [&](const ledger::KemajuanHapus& k) {
                                       judul << k.judul;
                                       tabel << k.kunci;
                                   }),
              4);
    s.selesai();
    EXPECT_EQ(sisa(QStringLiteral("hkasbank"), QStringLiteral("nomor")), QStringList{QStringLiteral("KM2")});
    EXPECT_EQ(sisa(QStringLiteral("hbank"), QStringLiteral("nomor")), QStringList{QStringLiteral("BM2")});
    EXPECT_EQ(sisa(QStringLiteral("dkasbank"), QStringLiteral("nomor || ' ' || tanggal")),
              QStringList{QStringLiteral("KM1 2026-02-01")});
    EXPECT_EQ(judul, (QStringList{QStringLiteral(" Proses Penghapusan Data Transaksi Kas Bank ..."),
                                  QStringLiteral(" Proses Penghapusan Data Detail Transaksi Bank ..."),
                                  QStringLiteral(" Proses Penghapusan Data Detail Transksi Kas  ...")}));
    EXPECT_EQ(tabel, (QStringList{QStringLiteral("tabel hkasbank"), QStringLiteral("tabel hbank "),
                                  QStringLiteral(" tabel dkasbank")}));

    // Only lines left to go still counts.
    d.jalankan(QStringLiteral("INSERT INTO dkasbank (nomor, tanggal) VALUES ('X', '2026-01-02')"));
    EXPECT_EQ(langkah(LangkahKompresi::KasBank), 1);
    EXPECT_EQ(langkah(LangkahKompresi::KasBank), 0);
}

// A delivered order whose down payment is not used up stays and is named; the step deletes the
// other orders and succeeds, so the chain of steps goes on.
TEST_F(Perawatan, OrderDenganUangMukaTersisaDilewatiDanDisebut)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO horjual (no_so, kd_order, tanggal, status) VALUES ('SO1', 'SO1', '2026-01-10', 's'),"
        " ('SO2', 'SO2', '2026-01-11', 's'), ('SO3', 'SO3', '2026-01-12', 's');"
        // SO1: 2,000 paid down, 1,200 used by its invoice; SO3's advance used up.
        "INSERT INTO jpiutang (no_ref, debet, kredit) VALUES ('SO1', 0, 2000), ('SO1', 1200, 0),"
        " ('SO3', 0, 500), ('SO3', 500, 0);"
        "INSERT INTO horbeli (no_po, tanggal, status, uang_muka) VALUES ('PO1', '2026-01-10', 's', 300),"
        " ('PO2', '2026-01-11', 's', 0)"));
    const struct {
        LangkahKompresi langkah;
        const char* tabel;
        const char* kunci;
        QStringList tetap;
    } kasus[] = {{LangkahKompresi::OrderJual, "horjual", "no_so", {QStringLiteral("SO1")}},
                 {LangkahKompresi::OrderBeli, "horbeli", "no_po", {QStringLiteral("PO1")}}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.tabel);
        QStringList dilewati;
        Simpanan s(db(), kUser);
        EXPECT_EQ(ledger::hapusLangkah(s, k.langkah, kBatas, {}, &dilewati), k.langkah == LangkahKompresi::OrderJual ? 2 : 1);
        s.selesai();
        EXPECT_EQ(dilewati, k.tetap);
        EXPECT_EQ(sisa(QLatin1String(k.tabel), QLatin1String(k.kunci)), k.tetap);
    }
    EXPECT_EQ(ledger::pesanDilewati(LangkahKompresi::OrderJual, {QStringLiteral("SO1"), QStringLiteral("PO1")}),
              QStringLiteral("Order SO1, PO1 tidak dihapus, masih memiliki uang muka yang belum terpakai."));
}

// A voucher charged to a job still open keeps its header and every line, whatever their dates,
// and is named once; a finished job's voucher (its costs moved to the history), a voucher charged
// as a material issue and one of a job since deleted go with the rest.
TEST_F(Perawatan, KasBankJobBelumSelesaiDilewatiDanDisebut)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO job (kode, nama) VALUES ('J1', 'Buka');"
        "INSERT INTO jobcosting (nomor, jenis, kode, noreff, total) VALUES ('JC1', 'BL', 'j1', 'kk1', 10),"
        " ('JC2', 'BL', 'J1', 'BK1', 20), ('JC3', 'CT', 'J1', 'KK3', 5), ('JC4', 'BL', 'J9', 'KK4', 7);"
        "INSERT INTO jobcostinghis (nomor, jenis, kode, noreff, total) VALUES ('JC5', 'BL', 'J0', 'KK2', 30);"
        "INSERT INTO hkasbank (nomor, tanggal) VALUES ('KK1', '2026-01-10'), ('KK2', '2026-01-10'),"
        " ('KK3', '2026-01-10'), ('KK4', '2026-01-10');"
        "INSERT INTO hbank (nomor, tanggal) VALUES ('BK1', '2026-01-11'), ('BK2', '2026-01-11');"
        "INSERT INTO dkasbank (nomor, tanggal) VALUES ('KK1', '2026-01-10'), ('KK1', '2026-01-12'), ('KK2', '2026-01-10'),"
        " ('BK1', '2026-01-11'), ('BK2', '2026-01-11'), ('KK3', '2026-01-10'), ('KK4', '2026-01-10')"));
    QStringList dilewati;
    Simpanan s(db(), kUser);
    EXPECT_EQ(ledger::hapusLangkah(s, LangkahKompresi::KasBank, kBatas, {}, &dilewati), 8);
    s.selesai();
    EXPECT_EQ(dilewati, (QStringList{QStringLiteral("KK1"), QStringLiteral("BK1")}));
    EXPECT_EQ(sisa(QStringLiteral("hkasbank"), QStringLiteral("nomor")), QStringList{QStringLiteral("KK1")});
    EXPECT_EQ(sisa(QStringLiteral("hbank"), QStringLiteral("nomor")), QStringList{QStringLiteral("BK1")});
    EXPECT_EQ(sisa(QStringLiteral("dkasbank"), QStringLiteral("nomor")),
              (QStringList{QStringLiteral("KK1"), QStringLiteral("KK1"), QStringLiteral("BK1")}));
    EXPECT_EQ(ledger::pesanDilewati(LangkahKompresi::KasBank, dilewati),
              QStringLiteral("Transaksi kas bank KK1, BK1 tidak dihapus, masih dibebankan ke job yang belum selesai."));

    // Once the job is finished its vouchers go like any other.
    d.jalankan(QStringLiteral("DELETE FROM jobcosting; DELETE FROM job"));
    EXPECT_EQ(langkah(LangkahKompresi::KasBank), 5);
}

// A step is one save: a failure halfway through (here in its third block of documents) leaves
// every document in place and the save lock free; a taken lock refuses the step.
TEST_F(Perawatan, LangkahGagalTidakMengubahApaPun)
{
    d.jalankan(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
        "INSERT INTO hpenjualan (nomor, tanggal) SELECT 'ST' || i, '2026-01-05' FROM n;"
        "INSERT INTO dpenjualan (nomor, kode) SELECT nomor, 'BRG' FROM hpenjualan"));
    // The engine fails (not a rule of the file refusing) only when ST1100 is deleted: a missing
    // table would fail the first delete already, as a trigger is compiled with its statement.
    d.jalankan(QStringLiteral("CREATE TABLE gagal_uji (x NOT NULL)"));
    sql::jalankan(db(), QStringLiteral("CREATE TRIGGER tolak BEFORE DELETE ON hpenjualan WHEN old.nomor = 'ST1100' "
                                       "BEGIN INSERT INTO gagal_uji VALUES (NULL); END"));
    int dilaporkan = 0;
    {
        Simpanan s(db(), kUser);
        EXPECT_THROW(ledger::hapusLangkah(s, LangkahKompresi::Penjualan, kBatas,
                                          [&](const ledger::KemajuanHapus& k) { dilaporkan = k.dokumen; }),
                     GalatDatabase);
    }
    EXPECT_EQ(dilaporkan, 1000);  // two blocks went before the failure, and came back
    EXPECT_EQ(hitung(db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan")), 1200);
    EXPECT_EQ(hitung(db(), QStringLiteral("SELECT COUNT(*) FROM dpenjualan")), 1200);
    EXPECT_TRUE(kunciBebas(db()));

    d.jalankan(QStringLiteral("DROP TRIGGER tolak; UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    EXPECT_THROW(langkah(LangkahKompresi::Penjualan), KunciTerpakai);
    EXPECT_EQ(hitung(db(), QStringLiteral("SELECT COUNT(*) FROM hpenjualan")), 1200);
}

// ---- recap -----------------------------------------------------------------------------------

// Two months of journals around the cut-off: an account with debits only, accounts with both
// sides, a reconciled line, a profit-and-loss line and a journal whose header is before the
// cut-off but two of its lines after it (lines that balance each other: a save refuses to leave
// either part of the journal unbalanced).
class Rekap : public Perawatan {
protected:
    void SetUp() override
    {
        Perawatan::SetUp();
        jurnal(QDate(2026, 1, 5), {{kKas, QStringLiteral("Kas awal"), 1000, 0}, {kModal, QStringLiteral("Modal"), 0, 1000}});
        jurnal(QDate(2026, 1, 10), {{kHpp, QStringLiteral("HPP jan"), 300, 0}, {kKas, QStringLiteral("Kas"), 0, 300}});
        jurnal(QDate(2026, 1, 31),
               {{kKas, QStringLiteral("Kas"), 450.25, 0}, {kPenjualan, QStringLiteral("Penjualan"), 0, 450.25}});
        sql::jalankan(db(), QStringLiteral("UPDATE djurnal SET valid = 'Sudah' WHERE deskripsi = 'HPP jan'"));
        terpisah_ = jurnal(QDate(2026, 1, 20), {{kBank, QStringLiteral("Bank"), 70, 0}, {kKas, QStringLiteral("Kas"), 0, 70},
                                                {kGaji, QStringLiteral("Lembur"), 30, 0},
                                                {kKas, QStringLiteral("Kas lembur"), 0, 30}});
        sql::jalankan(db(),
                      QStringLiteral("UPDATE djurnal SET tanggal = '2026-02-03' WHERE nomor = ? AND deskripsi LIKE '%lembur'"),
                      {terpisah_});
        sesudah_ = jurnal(QDate(2026, 2, 10), {{kGaji, QStringLiteral("Gaji"), 125, 0}, {kKas, QStringLiteral("Kas"), 0, 125}});
    }

    QString terpisah_;
    QString sesudah_;
};

TEST_F(Rekap, BarisAwalPerAkunPerSisi)
{
    const int glSebelum = nomor::baca(db(), kUser, nomor::Penghitung::GL);
    const auto hasil = rekap();

    EXPECT_EQ(hasil.nomor, QStringLiteral("GL0326010006"));
    EXPECT_EQ(nomor::baca(db(), kUser, nomor::Penghitung::GL), glSebelum + 1);

    // Debits first in the order their accounts were met, then credits; never netted; the
    // description of the first line met; the reconciled line summed like any other.
    EXPECT_EQ(kolom_(QStringLiteral("SELECT perkiraan || '|' || deskripsi || '|' || debet || '|' || kredit || '|' || "
                                    "valid || '|' || tanggal FROM djurnal WHERE nomor = '") +
                     hasil.nomor + QStringLiteral("' ORDER BY ID")),
              (QStringList{QStringLiteral("01.111|Kas awal|1450.25|0.0|Valid|2026-01-31"),
                           QStringLiteral("05.111|HPP jan|300.0|0.0|Valid|2026-01-31"),
                           QStringLiteral("01.112|Bank|70.0|0.0|Valid|2026-01-31"),
                           QStringLiteral("03.111|Modal|0.0|1000.0|Valid|2026-01-31"),
                           QStringLiteral("01.111|Kas|0.0|370.0|Valid|2026-01-31"),
                           QStringLiteral("04.111|Penjualan|0.0|450.25|Valid|2026-01-31")}));
    EXPECT_EQ(hasil.barisDebet, 3);
    EXPECT_EQ(hasil.barisKredit, 3);

    // The header: "Saldo Awal", "-", the credit total, no kind or status.
    QSqlQuery h = sql::jalankan(db(), QStringLiteral("SELECT tanggal, no_ref, keterangan, jumlah, kode, Status "
                                                     "FROM hjurnal WHERE nomor = ?"),
                                {hasil.nomor});
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toString(), QStringLiteral("2026-01-31"));
    EXPECT_EQ(h.value(1).toString(), QStringLiteral("-"));
    EXPECT_EQ(h.value(2).toString(), QStringLiteral("Saldo Awal"));
    EXPECT_TRUE(angka::sama(h.value(3).toDouble(), 1820.25));
    EXPECT_TRUE(h.value(4).isNull());
    EXPECT_TRUE(h.value(5).isNull());
    EXPECT_TRUE(angka::sama(hasil.jumlah, 1820.25));

    // Headers up to the cut-off went, the new one came; the lines after the cut-off stay
    // without their header; the journal after the cut-off is whole.
    EXPECT_EQ(kolom_(QStringLiteral("SELECT nomor FROM hjurnal ORDER BY tanggal")),
              (QStringList{hasil.nomor, sesudah_}));
    EXPECT_EQ(kolom_(QStringLiteral("SELECT nomor || ' ' || tanggal || ' ' || valid FROM djurnal "
                                    "WHERE nomor <> '") + hasil.nomor + QStringLiteral("' ORDER BY ID")),
              (QStringList{terpisah_ + QStringLiteral(" 2026-02-03 Belum"), terpisah_ + QStringLiteral(" 2026-02-03 Belum"),
                           sesudah_ + QStringLiteral(" 2026-02-10 Belum"), sesudah_ + QStringLiteral(" 2026-02-10 Belum")}));
}

// The books do not move: the quick recompute gives the totals it gave before, and a trial
// balance at any month's end after the cut-off is what it was.
TEST_F(Rekap, SaldoTidakBerubah)
{
    hitungUlang();
    const auto sebelum = semuaTotal(db());
    const auto februari = ledger::saldoPeriode(db(), 2, 2026);
    const auto maret = ledger::saldoPeriode(db(), 3, 2026);

    rekap();
    harapTotalSama(sebelum, semuaTotal(db()));  // the recap itself does not touch them
    hitungUlang();
    harapTotalSama(sebelum, semuaTotal(db()));

    for (const auto& [bulan, harap] : {std::pair{2, februari}, std::pair{3, maret}}) {
        const auto hasil = ledger::saldoPeriode(db(), bulan, 2026);
        ASSERT_EQ(hasil.size(), harap.size());
        for (qsizetype i = 0; i < hasil.size(); ++i)
            EXPECT_TRUE(angka::sama(hasil[i].saldo, harap[i].saldo))
                << bulan << " " << hasil[i].perkiraan.toStdString() << " " << hasil[i].saldo << " vs " << harap[i].saldo;
    }
}

// A second recap with a later cut-off folds the first one's opening lines back in: one set of
// 'Valid' lines, one opening header; and with nothing up to a cut-off, an empty opening journal.
TEST_F(Rekap, RekapKeduaDanRekapKosong)
{
    rekap();
    const auto kedua = rekap(QDate(2026, 2, 28));
    EXPECT_EQ(kolom_(QStringLiteral("SELECT DISTINCT nomor FROM djurnal WHERE valid = 'Valid'")),
              QStringList{kedua.nomor});
    EXPECT_EQ(hitung(db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal")), 1);
    EXPECT_EQ(hitung(db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE valid <> 'Valid'")), 0);
    // Kas: 1450.25 debits; 300 + 70 + 30 (the line after the first cut-off) + 125 credits.
    EXPECT_EQ(kolom_(QStringLiteral("SELECT debet || '/' || kredit FROM djurnal WHERE perkiraan = '01.111' ORDER BY ID")),
              (QStringList{QStringLiteral("1450.25/0.0"), QStringLiteral("0.0/525.0")}));

    DatabaseUji kosong;
    Simpanan s(kosong.db(), kUser);
    const auto hasil = ledger::rekapJurnal(s, kBatas, {});
    s.selesai();
    EXPECT_TRUE(hasil.nomor.startsWith(QStringLiteral("GL032601")));
    EXPECT_EQ(uji::kolom(kosong.db(), QStringLiteral("SELECT keterangan || ' ' || jumlah FROM hjurnal")),
              QStringList{QStringLiteral("Saldo Awal 0.0")});
}

// The recap in pieces, as the compression window runs it: the lock is free between pieces, and a
// journal another user saves up to the cut-off meanwhile is folded in like the others.
TEST_F(Rekap, BertahapMemberiJalanDanMengambilJurnalYangMenyusul)
{
    const QString diLayar = nomor::berikut(db(), QStringLiteral("GL"), kUser, jam::hariIni());
    QString menyusul;
    int dilapor = 0;
    const auto hasil = ledger::rekapJurnalBertahap(db(), kUser, kBatas, diLayar, [&](int selesai, int semua) {
        ++dilapor;
        EXPECT_TRUE(kunciBebas(db())) << selesai << "/" << semua;
        if (selesai == 2)
            menyusul = jurnal(QDate(2026, 1, 15),
                              {{kKas, QStringLiteral("Kas susulan"), 5, 0}, {kModal, QStringLiteral("Modal"), 0, 5}});
    });
    EXPECT_GT(dilapor, 3);
    ASSERT_FALSE(menyusul.isEmpty());
    EXPECT_EQ(kolom_(QStringLiteral("SELECT perkiraan || '|' || deskripsi || '|' || debet || '|' || kredit FROM djurnal "
                                    "WHERE nomor = '") +
                     hasil.nomor + QStringLiteral("' ORDER BY ID")),
              (QStringList{QStringLiteral("01.111|Kas awal|1455.25|0.0"), QStringLiteral("05.111|HPP jan|300.0|0.0"),
                           QStringLiteral("01.112|Bank|70.0|0.0"), QStringLiteral("03.111|Modal|0.0|1005.0"),
                           QStringLiteral("01.111|Kas|0.0|370.0"), QStringLiteral("04.111|Penjualan|0.0|450.25")}));
    EXPECT_TRUE(angka::sama(hasil.jumlah, 1825.25));
    EXPECT_EQ(kolom_(QStringLiteral("SELECT nomor FROM hjurnal ORDER BY tanggal")), (QStringList{hasil.nomor, sesudah_}));
    EXPECT_EQ(sql::satuNilai(db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE nomor = ?"), {menyusul})->toInt(), 0);
    EXPECT_TRUE(kunciBebas(db()));
}

// Every statement of the recap in pieces finds its rows through an index: none walks the whole
// journal. A piece that did would cost what the journal holds, however small the piece, and a
// colleague's save would wait that long at every piece of a shop's five-year file.
TEST_F(Rekap, BertahapTidakMenyusuriSeluruhJurnal)
{
    PenyusurTabel penyusur(db(), {QStringLiteral("jurnal")});
    const auto hasil = ledger::rekapJurnalBertahap(db(), kUser, kBatas, QString());
    EXPECT_FALSE(hasil.nomor.isEmpty());
    EXPECT_EQ(penyusur.menyusuri, QStringList());
}

// "Batal" between pieces of the recap (or a program killed there: each piece is committed on its
// own): no journal header is left without lines, the opening journal's header carries the amount
// of its lines, and every account's lines sum as before. The recap run again gives one opening
// journal with each account's sums up to the cut-off.
TEST_F(Rekap, DihentikanDiTengahTetapUtuhLaluDiulang)
{
    const QString sampai = QStringLiteral("tanggal <= '2026-01-31'");
    const QString sisiAkun =
        QStringLiteral("SELECT perkiraan || printf(' %.2f %.2f', TOTAL(debet), TOTAL(kredit)) FROM djurnal ");
    const QStringList semuaAkun = kolom_(sisiAkun + QStringLiteral("GROUP BY perkiraan"));
    const QStringList sampaiBatas = kolom_(sisiAkun + QStringLiteral("WHERE ") + sampai + QStringLiteral(" GROUP BY perkiraan"));
    const QString kepalaKosong =
        QStringLiteral("SELECT COUNT(*) FROM hjurnal h WHERE NOT EXISTS (SELECT 1 FROM djurnal j WHERE j.nomor = h.nomor)");
    ASSERT_EQ(hitung(db(), kepalaKosong), 0);

    // Asked before each piece: stopped after the marks, after the moves, after the headers.
    for (const int berhentiDi : {2, 3, 4}) {
        int ditanya = 0;
        EXPECT_THROW(ledger::rekapJurnalBertahap(db(), kUser, kBatas, QString(), {}, [&] { return ++ditanya == berhentiDi; }),
                     Dibatalkan);
        EXPECT_TRUE(kunciBebas(db()));
        EXPECT_EQ(hitung(db(), kepalaKosong), 0) << berhentiDi;
        EXPECT_EQ(kolom_(sisiAkun + QStringLiteral("GROUP BY perkiraan")), semuaAkun) << berhentiDi;
        EXPECT_EQ(kolom_(QStringLiteral("SELECT COUNT(*) FROM hjurnal h WHERE keterangan = 'Saldo Awal' AND "
                                        "round(jumlah, 2) <> (SELECT round(TOTAL(kredit), 2) FROM djurnal WHERE nomor = h.nomor)")),
                  QStringList{QStringLiteral("0")});
    }

    const auto hasil = ledger::rekapJurnalBertahap(db(), kUser, kBatas, QString());
    EXPECT_EQ(kolom_(QStringLiteral("SELECT nomor FROM hjurnal WHERE ") + sampai), QStringList{hasil.nomor});
    EXPECT_EQ(uji::baris(db(), sisiAkun + QStringLiteral("WHERE nomor = ? GROUP BY perkiraan"), {hasil.nomor}),
              sampaiBatas);
    EXPECT_EQ(kolom_(sisiAkun + QStringLiteral("GROUP BY perkiraan")), semuaAkun);
    EXPECT_EQ(hitung(db(), kepalaKosong), 0);
}

// A right cut while the recap runs stops it at the next piece. Cut before the first piece nothing
// was saved; cut later, the refusal says the pieces done stay and running it again finishes it.
TEST_F(Rekap, HakDicabutDiTengahMenyebutYangSudahTersimpan)
{
    const auto flag = [&](QChar isi) {
        sql::jalankan(db(), QStringLiteral("UPDATE user1 SET Flag = ? WHERE user_id = ?"),
                      {QString(hak::jumlahPosisi, isi), kUser});
    };
    for (const int dicabutDi : {1, 2}) {
        flag(QLatin1Char('1'));
        int ditanya = 0;
        try {
            ledger::rekapJurnalBertahap(db(), kUser, kBatas, QString(), {}, [&] {
                if (++ditanya == dicabutDi)
                    flag(QLatin1Char('0'));
                return false;
            });
            ADD_FAILURE() << "not refused";
        } catch (const dokumen::Ditolak& g) {
            EXPECT_EQ(g.pesan(), hak::pesanSimpanDitolak(hak::kompresi, dicabutDi > 1)) << dicabutDi;
        }
        EXPECT_TRUE(kunciBebas(db()));
    }
    EXPECT_TRUE(hak::pesanSimpanDitolak(hak::kompresi, true).endsWith(QStringLiteral("jalankan lagi untuk melanjutkan.")));
}

// A colleague re-dates a journal from "Edit Jurnal" while the recap runs in pieces: after the
// marks, after the lines, after the headers. Whenever the edit commits, its journal is either
// folded in whole or left whole with its header: no line is left without its header, up to the
// cut-off only the opening journal remains, and every account's lines sum as before.
struct EditSelamaRekap {
    int setelahBlok;    // the recap's progress at which the edit commits
    const char* lama;   // the journal's description of its first line, to find it
    QDate baru;
    bool dilipat;       // folded into the opening journal, or left whole
    double jumlahAwal;  // the opening journal's amount
};

class RekapSambilEdit : public Rekap, public ::testing::WithParamInterface<EditSelamaRekap> {};

TEST_P(RekapSambilEdit, JurnalDilipatUtuhAtauTetapUtuh)
{
    const EditSelamaRekap k = GetParam();
    const QString sisiAkun =
        QStringLiteral("SELECT perkiraan || printf(' %.2f %.2f', TOTAL(debet), TOTAL(kredit)) FROM djurnal GROUP BY perkiraan");
    const QStringList semuaAkun = kolom_(sisiAkun);
    const QString nomor =
        sql::satuNilai(db(), QStringLiteral("SELECT nomor FROM djurnal WHERE deskripsi = ?"), {QString::fromLatin1(k.lama)})
            ->toString();

    uji::DuaPengguna dua(d);
    const ledger::JurnalEdit edit = ledger::muatEdit(dua.b, QStringLiteral("02"), nomor);
    const auto hasil = ledger::rekapJurnalBertahap(db(), kUser, kBatas, QString(), [&](int selesai, int) {
        if (selesai != k.setelahBlok)
            return;
        Simpanan s(dua.b, QStringLiteral("02"));
        ledger::simpanEdit(s, nomor, k.baru, edit.kepala.noRef, edit.kepala.keterangan, edit.baris);
        s.selesai();
    });

    const QString sampai = QStringLiteral(" WHERE tanggal <= '2026-01-31'");
    EXPECT_EQ(kolom_(QStringLiteral("SELECT nomor FROM hjurnal") + sampai), QStringList{hasil.nomor});
    EXPECT_EQ(kolom_(QStringLiteral("SELECT DISTINCT nomor FROM djurnal") + sampai), QStringList{hasil.nomor});
    // The journal split by the cut-off before the recap keeps its later lines without a header,
    // as any such journal does; no other line lacks its header.
    EXPECT_EQ(kolom_(QStringLiteral("SELECT DISTINCT nomor FROM djurnal WHERE nomor NOT IN (SELECT nomor FROM hjurnal)")),
              QStringList{terpisah_});
    EXPECT_EQ(kolom_(sisiAkun), semuaAkun);
    const int kepala = hitung(db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal WHERE nomor = '%1'").arg(nomor));
    const int baris = hitung(db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE nomor = '%1'").arg(nomor));
    EXPECT_EQ(kepala, k.dilipat ? 0 : 1);
    EXPECT_EQ(baris, k.dilipat ? 0 : int(edit.baris.size()));
    EXPECT_TRUE(angka::sama(hasil.jumlah, k.jumlahAwal)) << hasil.jumlah;
    EXPECT_EQ(hitung(db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal WHERE nomor = '%1' AND round(jumlah, 2) = %2")
                               .arg(hasil.nomor)
                               .arg(k.jumlahAwal)),
              1);
    EXPECT_TRUE(kunciBebas(db()));
}

// 1820.25 is the opening amount without an edit; the journal after the cut-off adds 125, the
// first journal of January takes 1000 with it when it leaves.
INSTANTIATE_TEST_SUITE_P(
    Rekap, RekapSambilEdit,
    ::testing::Values(EditSelamaRekap{1, "Gaji", QDate(2026, 1, 25), true, 1945.25},
                      EditSelamaRekap{2, "Gaji", QDate(2026, 1, 25), true, 1945.25},
                      EditSelamaRekap{3, "Gaji", QDate(2026, 1, 25), true, 1945.25},
                      EditSelamaRekap{1, "Kas awal", QDate(2026, 2, 20), false, 820.25}));

// A failing recap leaves the journal, the marks and the counter as they were.
TEST_F(Rekap, GagalTidakMengubahApaPun)
{
    const QStringList sebelum = kolom_(QStringLiteral("SELECT ID || nomor || tanggal || IFNULL(valid, '') FROM djurnal"));
    const int gl = nomor::baca(db(), kUser, nomor::Penghitung::GL);
    sql::jalankan(db(), QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON hjurnal BEGIN SELECT RAISE(ABORT, 'x'); END"));
    {
        Simpanan s(db(), kUser);
        EXPECT_THROW(ledger::rekapJurnal(s, kBatas, QStringLiteral("GL0326010006")), GalatDatabase);
    }
    EXPECT_EQ(kolom_(QStringLiteral("SELECT ID || nomor || tanggal || IFNULL(valid, '') FROM djurnal")), sebelum);
    EXPECT_EQ(nomor::baca(db(), kUser, nomor::Penghitung::GL), gl);
    EXPECT_TRUE(kunciBebas(db()));
}

// Many lines over several blocks: the opening lines carry exactly each account's sums, the
// progress runs to its end, and the time stays small.
TEST_F(Perawatan, RekapSeratusRibuBarisCepat)
{
    isiSeratusRibuBaris();
    const QDate batas(2025, 12, 31);
    const QString sampai = QStringLiteral("tanggal <= '2025-12-31'");
    const QStringList harap = kolom_(QStringLiteral("SELECT perkiraan || printf(' %.2f %.2f', TOTAL(debet), TOTAL(kredit)) "
                                                    "FROM djurnal WHERE ") + sampai + QStringLiteral(" GROUP BY perkiraan"));
    const int sesudah = hitung(db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE NOT (") + sampai + ')');

    int selesai = 0;
    int semua = -1;
    int mundur = 0;
    const std::clock_t c0 = std::clock();
    rekap(batas, [&](int s, int n) {
        if (s < selesai)
            ++mundur;
        selesai = s;
        semua = n;
    });
    const double detik = double(std::clock() - c0) / CLOCKS_PER_SEC;

    EXPECT_EQ(kolom_(QStringLiteral("SELECT perkiraan || printf(' %.2f %.2f', TOTAL(debet), TOTAL(kredit)) "
                                    "FROM djurnal WHERE valid = 'Valid' GROUP BY perkiraan")),
              harap);
    EXPECT_EQ(hitung(db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE valid <> 'Valid'")), sesudah);
    EXPECT_GT(semua, 3);
    EXPECT_EQ(selesai, semua);
    EXPECT_EQ(mundur, 0);
    uji::catatWaktu("Perawatan: rekap 100.000 baris (ms prosesor)", detik * 1000, 10000, "10 s prosesor");
}

// The recap of many lines and the full recompute beside a colleague who saves every 100 ms with
// the program's own busy wait: none of the saves is refused, and several get in between the
// pieces while the job runs (a job that held the file throughout would let in one at its end).
// The colleague's longest wait is a figure of `make bench`.
TEST_F(Perawatan, RekapDanHitungUlangTidakMenolakSimpananLain)
{
    isiSeratusRibuBaris();
    for (const bool rekap : {true, false}) {
        uji::PenyimpanLain lain(d.path(), 100, database::tungguBawaan);
        lain.tungguMulai();
        const int sebelum = lain.disimpan();
        if (rekap)
            ledger::rekapJurnalBertahap(db(), kUser, QDate(2025, 12, 31), QString());
        else
            ledger::hitungUlangPenuhBertahap(db(), kUser);
        const int selama = lain.disimpan() - sebelum;
        lain.berhenti();
        const std::string nama = rekap ? "rekap" : "hitung ulang";
        EXPECT_EQ(lain.ditolak(), 0) << nama;
        EXPECT_GE(selama, 2) << nama;
        uji::catatWaktu("Perawatan: simpanan lain menunggu di samping " + nama + " (ms)", lain.terlamaMs(), 2000,
                        "2 s");
    }
    EXPECT_TRUE(kunciBebas(db()));
}

// While a purge step chooses its documents and while the full recompute reads the lines, the
// file is free between two of their statements: a colleague's save made there commits at once,
// with almost no busy wait, before the command writes anything.
TEST_F(Perawatan, BacaanPanjangMemberiJalanDiAntaraPernyataan)
{
    d.jalankan(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref) SELECT 'B' || (i % 7), "
        "CASE WHEN i % 2 = 0 THEN '2026-01-15' ELSE '2026-02-15' END, 'R' || i FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) SELECT 'X' || (i / 2), "
        "date('2026-01-01', '+' || (i % 60) || ' days'), CASE WHEN i % 2 = 0 THEN '01.111' ELSE '04.111' END, "
        "CASE WHEN i % 2 = 0 THEN 10 ELSE 0 END, CASE WHEN i % 2 = 1 THEN 10 ELSE 0 END FROM n"));
    const QSqlDatabase lain = d.sambungan(QStringLiteral("lain"), 1);
    int disimpan = 0;
    bool menulis = false;
    const Berhenti simpanLain = [&] {
        if (!menulis) {
            Simpanan s(lain, kUser);
            s.selesai();
            ++disimpan;
        }
        return false;
    };
    ledger::hapusLangkahBertahap(db(), kUser, LangkahKompresi::KartuPersediaan, kBatas,
                                 [&](const ledger::KemajuanHapus&) { menulis = true; }, nullptr, simpanLain, 500);
    EXPECT_TRUE(menulis);
    EXPECT_GE(disimpan, 6);
    EXPECT_EQ(hitung(db(), QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2")), 1500);

    disimpan = 0;
    menulis = false;
    ledger::hitungUlangPenuhBertahap(db(), kUser,
                                     [&](int, int, const QString& perkiraan, const QString&) {
                                         if (perkiraan.isEmpty() && disimpan > 0)
                                             menulis = true;
                                     },
                                     simpanLain, 100);
    EXPECT_TRUE(menulis);
    EXPECT_GE(disimpan, 25);
    EXPECT_TRUE(kunciBebas(db()));
}

// The list of chosen documents is never grown while a statement of the selection runs: moving a
// list of a million documents takes most of a second on a busy machine, outside the engine's
// steps where the statement's bound is never asked, and the statement keeps the file from a
// colleague's save all that time. Seen through the allocator: with large blocks kept apart from
// the small ones (fixed, so that the allocator does not move the line), a growing list takes a
// new large block while each row read takes only small ones.
TEST_F(Perawatan, PilihanTidakTumbuhSelamaPernyataan)
{
    d.jalankan(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref) SELECT 'B' || (i % 7), '2026-01-15', 'R' || i FROM n"));
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    const auto pulihkan = qScopeGuard([] { mallopt(M_MMAP_THRESHOLD, 128 * 1024); });
    struct Catatan {
        std::map<void*, size_t> awal;  // the large blocks' bytes as each selection statement began
        int pernyataan = 0;
        int tumbuh = 0;  // statements during which the large blocks changed
    } c;
    const auto catat = [](unsigned jenis, void* p, void* stmt, void*) -> int {
        auto* c = static_cast<Catatan*>(p);
        if (!QByteArray(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt))).startsWith("SELECT rowid"))
            return 0;
        if (jenis == SQLITE_TRACE_STMT) {
            c->awal.try_emplace(stmt, mallinfo2().hblkhd);
        } else if (const auto it = c->awal.find(stmt); it != c->awal.end()) {
            ++c->pernyataan;
            c->tumbuh += mallinfo2().hblkhd != it->second ? 1 : 0;
            c->awal.erase(it);
        }
        return 0;
    };
    sqlite3_trace_v2(sql::mesin(db()), SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, catat, &c);
    const auto lepas = qScopeGuard([this] { sqlite3_trace_v2(sql::mesin(db()), 0, nullptr, nullptr); });
    const int jumlah = ledger::hapusLangkahBertahap(db(), kUser, LangkahKompresi::KartuPersediaan, kBatas);
    EXPECT_EQ(jumlah, 20000);
    EXPECT_GE(c.pernyataan, 3);
    EXPECT_EQ(c.tumbuh, 0);
}

// A piece that runs slow (the pieces' clock moved on by the test, as a busy machine stretches a
// piece) makes the next one small at once, then the quick ones grow back: a statement of the
// selection and a block of the deletion alike. The step deletes all it should all the same.
TEST_F(Perawatan, PotonganLambatMengecilkanYangBerikut)
{
    d.jalankan(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO keluar_masuk2 (rowid, inv_code, tanggal, no_ref) SELECT i, 'B' || (i % 7), '2026-01-15', 'R' || i FROM n"));
    uji::JamPotonganUji jam;
    jam.langkah = 10000;  // the first statement of the selection
    int ditanya = 0;      // before the first block: once after each statement, then before that block
    QList<int> dihapus;   // documents deleted after each block
    const int jumlah = ledger::hapusLangkahBertahap(
        db(), kUser, LangkahKompresi::KartuPersediaan, kBatas,
        [&](const ledger::KemajuanHapus& k) {
            dihapus << k.dokumen;
            jam.langkah = dihapus.size() == 1 ? 10000 : 1;  // the second block
        },
        nullptr,
        [&] {
            if (dihapus.isEmpty()) {
                ++ditanya;
                jam.langkah = 1;
            }
            return false;
        });
    // Rowids read 2000 (slow), then 500 (a quarter of the first, the least) and 1000 (the rest).
    EXPECT_EQ(ditanya, 3 + 1);
    // Blocks of 500, 1000 (slow), then 125 (the least), 250, 500 and the rest.
    EXPECT_EQ(dihapus, (QList<int>{500, 1500, 1625, 1875, 2375, 3000}));
    EXPECT_EQ(jumlah, 3000);
    EXPECT_EQ(hitung(db(), QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2")), 0);
    EXPECT_TRUE(kunciBebas(db()));
}

// A file the previous version compressed holds heading lines in its opening journal "Saldo Awal",
// and a sale's journal may hold one too: neither journal can be edited or deleted. The recap's
// way through moves each heading's lines up to the cut-off, whatever journal holds them, onto a
// detail account of its class: the running totals follow the lines (as a recompute finds them),
// the line after the cut-off stays, and the recap then runs. A pick that is no detail account of
// the heading's class is refused and moves nothing.
TEST_F(Rekap, BarisIndukBerkasLamaDipindahKePerkiraanDetailPilihan)
{
    uji::tulisBerkasLama(db(), QStringLiteral(
        "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah) "
        "VALUES ('GL1225010002', '2025-12-31', '-', 'Saldo Awal', 10000);"
        "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid) VALUES "
        "('GL1225010002', '2025-12-31', '01.110', 'KAS DAN BANK', 10000, 0, 'Valid'),"
        "('GL1225010002', '2025-12-31', '04.100', 'PENDAPATAN USAHA', 0, 7000, 'Valid'),"
        "('GL1225010002', '2025-12-31', '03.111', 'Modal', 0, 3000, 'Valid');"
        "INSERT INTO hjurnal (nomor, tanggal, kode, keterangan) VALUES ('GL0126010090', '2026-01-20', 'pj', 'Penjualan');"
        "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit) VALUES "
        "('GL0126010090', '2026-01-20', '01.111', 'Kas', 500, 0),"
        "('GL0126010090', '2026-01-20', '04.100', 'PENDAPATAN USAHA', 0, 500),"
        "('GL0126010090', '2026-02-20', '04.100', 'PENDAPATAN USAHA', 0, 40),"
        "('GL0126010090', '2026-02-20', '01.111', 'Kas', 40, 0)"));
    Simpanan awal(db(), kUser);
    ledger::hitungUlangPenuh(awal);
    awal.selesai();
    const QList<ledger::IndukBerbaris> induk = ledger::indukBerbaris(db(), kBatas);
    ASSERT_EQ(induk.size(), 2);
    EXPECT_EQ(induk[0].perkiraan + ' ' + induk[0].grup + ' ' + induk[0].jurnal.join(','),
              QStringLiteral("01.110 AKTIVA GL1225010002"));
    EXPECT_EQ(induk[1].perkiraan + ' ' + induk[1].grup + ' ' + induk[1].jurnal.join(','),
              QStringLiteral("04.100 PENDAPATAN GL0126010090,GL1225010002"));

    const auto pindah = [&](const QString& dari, const QString& ke) {
        Simpanan s(db(), kUser);
        const int n = ledger::pindahkanBarisInduk(s, dari, ke, kBatas);
        s.selesai();
        return n;
    };
    const QString barisInduk = QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE perkiraan IN ('01.110', '04.100')");
    const struct {
        const char* dari;
        const char* ke;
        const char* pesan;
    } salah[] = {
        {"01.110", "04.111", "Perkiraan 04.111 Penjualan Barang Dagang bukan kelompok AKTIVA seperti perkiraan 01.110 !"},
        {"01.110", "01.120", "Perkiraan 01.120 PIUTANG adalah perkiraan induk: pilih perkiraan detail !"},
        {"01.111", "01.112", "Perkiraan 01.111 Kas bukan perkiraan induk !"},
        {"01.110", "01.999", "Nomor perkiraan \"01.999\" tidak ada di daftar perkiraan !"},
    };
    for (const auto& k : salah) {
        SCOPED_TRACE(k.pesan);
        uji::harusDitolak(db(), [&] { pindah(QString::fromLatin1(k.dari), QString::fromLatin1(k.ke)); },
                          QString::fromLatin1(k.pesan));
        EXPECT_EQ(hitung(db(), barisInduk), 4);
    }

    EXPECT_EQ(pindah(QStringLiteral("01.110"), kKas), 1);
    EXPECT_EQ(pindah(QStringLiteral("04.100"), kPenjualan), 2);
    EXPECT_TRUE(ledger::indukBerbaris(db(), kBatas).isEmpty());
    EXPECT_EQ(kolom_(QStringLiteral("SELECT nomor || ' ' || perkiraan || ' ' || deskripsi FROM djurnal "
                                    "WHERE debet = 10000 OR kredit IN (7000, 500) ORDER BY nomor DESC, ID")),
              (QStringList{QStringLiteral("GL1225010002 01.111 Kas"),
                           QStringLiteral("GL1225010002 04.111 Penjualan Barang Dagang"),
                           QStringLiteral("GL0126010090 04.111 Penjualan Barang Dagang")}));
    // The line after the cut-off stays on its heading, to be moved by a later recap.
    EXPECT_EQ(hitung(db(), barisInduk), 1);
    const auto dipindah = semuaTotal(db());
    Simpanan s(db(), kUser);
    ledger::hitungUlangPenuh(s);
    s.selesai();
    harapTotalSama(semuaTotal(db()), dipindah);
    EXPECT_FALSE(rekap().nomor.isEmpty());
}

// ---- deleting all journals -------------------------------------------------------------------

TEST_F(Perawatan, HapusSemuaJurnalTotalDanPenghitungTetap)
{
    jurnal(QDate(2026, 1, 5), {{kKas, {}, 1000, 0}, {kModal, {}, 0, 1000}});
    jurnal(QDate(2026, 3, 1), {{kGaji, {}, 200, 0}, {kKas, {}, 0, 200}});
    const auto totalSebelum = semuaTotal(db());
    const int gl = nomor::baca(db(), kUser, nomor::Penghitung::GL);

    QList<std::pair<int, int>> laporan;
    Simpanan s(db(), kUser);
    const auto hasil = ledger::hapusSemuaJurnal(s, [&](int a, int b) { laporan.append({a, b}); });
    s.selesai();

    EXPECT_EQ(hasil.kepala, 2);
    EXPECT_EQ(hasil.baris, 4);
    EXPECT_EQ(laporan.last(), std::make_pair(6, 6));
    EXPECT_EQ(hitung(db(), QStringLiteral("SELECT COUNT(*) FROM hjurnal")), 0);
    EXPECT_EQ(hitung(db(), QStringLiteral("SELECT COUNT(*) FROM djurnal")), 0);
    harapTotalSama(totalSebelum, semuaTotal(db()));
    EXPECT_EQ(nomor::baca(db(), kUser, nomor::Penghitung::GL), gl);
}

}  // namespace

// An older file may hold lines on heading accounts, written before journals were kept to detail
// accounts. Carried into the opening journal they could never be corrected, so the recap refuses
// while they lie up to its cut-off, naming each journal and account and how to put them right,
// and changes nothing; one after the cut-off stays where it is. Once they are moved onto detail
// accounts the recap runs and every account keeps its sum.
TEST_F(Rekap, BarisLamaPadaPerkiraanIndukMenolakRekapSampaiDipindah)
{
    uji::tulisBerkasLama(db(), QStringLiteral(
        "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit) "
        "SELECT nomor, tanggal, '01.110', 'Kas induk', 7000, 0 FROM hjurnal WHERE tanggal = '2026-01-05';"
        "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit) "
        "SELECT nomor, tanggal, '04.100', 'Pendapatan induk', 0, 7000 FROM hjurnal WHERE tanggal = '2026-01-05';"
        "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit) "
        "SELECT nomor, tanggal, '01.110', 'Kas induk', 3000, 0 FROM hjurnal WHERE tanggal = '2026-02-10';"
        "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit) "
        "SELECT nomor, tanggal, '04.100', 'Pendapatan induk', 0, 3000 FROM hjurnal WHERE tanggal = '2026-02-10'"));
    const QString lama = kolom_(QStringLiteral("SELECT nomor FROM hjurnal WHERE tanggal = '2026-01-05'")).value(0);
    const QString jumlah = QStringLiteral("SELECT perkiraan || printf(' %.2f %.2f', TOTAL(debet), TOTAL(kredit)) "
                                          "FROM djurnal GROUP BY perkiraan ORDER BY perkiraan");
    const QString jurnalAda = QStringLiteral("SELECT nomor || ' ' || keterangan FROM hjurnal ORDER BY nomor");
    const QStringList harap = kolom_(jumlah);
    const QStringList jurnalSebelum = kolom_(jurnalAda);
    const int glSebelum = nomor::baca(db(), kUser, nomor::Penghitung::GL);
    const QString pesan = QStringLiteral("Rekap jurnal tidak dilakukan: jurnal berikut masih mempunyai baris pada perkiraan "
                                         "induk, yang tidak dapat dibawa ke saldo awal:\n%1 perkiraan 01.110\n%1 perkiraan "
                                         "04.100\nPindahkan baris itu ke perkiraan detail lebih dahulu (\"Rekap Jurnal\" di "
                                         "\"Kompressi Database\" menanyakan perkiraan detailnya), kemudian ulangi rekap "
                                         "jurnal.")
                              .arg(lama);
    const std::function<void()> jalan[] = {
        [&] { rekap(); },
        [&] { ledger::rekapJurnalBertahap(db(), kUser, kBatas, QString()); },
    };
    for (const auto& j : jalan) {
        uji::harusDitolak(db(), j, pesan);
        EXPECT_EQ(kolom_(jumlah), harap);
        EXPECT_EQ(kolom_(jurnalAda), jurnalSebelum);
        EXPECT_EQ(nomor::baca(db(), kUser, nomor::Penghitung::GL), glSebelum);
    }

    // Moved onto detail accounts (the correction a journal allows): the recap runs.
    sql::jalankan(db(), QStringLiteral("UPDATE djurnal SET perkiraan = ? WHERE perkiraan = '01.110' AND nomor = ?"),
                  {kKas, lama});
    sql::jalankan(db(), QStringLiteral("UPDATE djurnal SET perkiraan = ? WHERE perkiraan = '04.100' AND nomor = ?"),
                  {kPenjualan, lama});
    const QStringList dipindah = kolom_(jumlah);
    const auto hasil = rekap();
    EXPECT_EQ(kolom_(jumlah), dipindah);
    EXPECT_EQ(hitung(db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE perkiraan IN ('01.110', '04.100') "
                                          "AND nomor = '") + hasil.nomor + QLatin1Char('\'')),
              0);
    // The line after the cut-off stays on its own journal, to be corrected there.
    EXPECT_EQ(hitung(db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE perkiraan = '01.110'")), 1);
}
