// Open items against a real company database: documents with their lines, receipts and payments,
// settling from the stored balance, numbers made inside the save, and an older file upgraded.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/dokumen.h"
#include "core/galat.h"
#include "core/panjang.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/skema.h"
#include "core/sql.h"
#include "masterdata/pelanggan.h"
#include "masterdata/pemasok.h"
#include "receivables/pos_terbuka.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;
using pos_terbuka::Sisi;

namespace {

const QString kUser = QStringLiteral("01");

// The names the two sides give the same thing.
struct Nama {
    QString dokumen, baris, bayar, barisBayar, kode, nama, jumlah, lunas;
};
Nama nama(Sisi sisi)
{
    if (sisi == Sisi::Piutang)
        return {"piutang", "dtrpiutang", "bpiutang", "dbpiutang", "kode_pelanggan", "nama_pelanggan", "debet", "kredit"};
    return {"hutang", "dtrhutang", "bhutang", "dbhutang", "kode_pemasok", "nama_pemasok", "kredit", "debet"};
}

class PosTerbuka : public ::testing::Test {
protected:
    void SetUp() override { jam::setel(QDateTime(QDate(2026, 3, 5), QTime(10, 0))); }
    void TearDown() override { jam::setel({}); }

    pos_terbuka::Dokumen dokumen(double jumlah, QVector<pos_terbuka::BarisDokumen> baris = {}) const
    {
        pos_terbuka::Dokumen dok;
        dok.tanggal = QDate(2026, 3, 5);
        dok.jatuhTempo = QDate(2026, 4, 4);
        dok.kodeMitra = QStringLiteral("M01");
        dok.namaMitra = QStringLiteral("Toko Sinar");
        dok.noRef = QStringLiteral("ST0326010001");
        dok.keterangan = QStringLiteral("Penjualan kredit");
        dok.jumlah = jumlah;
        dok.baris = std::move(baris);
        return dok;
    }

    QString tulis(Sisi sisi, const pos_terbuka::Dokumen& dok)
    {
        Simpanan s(d.db(), kUser);
        const QString nomor = pos_terbuka::tulisDokumen(s, sisi, dok);
        s.selesai();
        return nomor;
    }

    // A receipt or payment settling each (item, amount) in turn, on the given connection.
    QString bayar(Sisi sisi, const QVector<QPair<QString, double>>& item, const QSqlDatabase& db)
    {
        Simpanan s(db, kUser);
        pos_terbuka::Pembayaran p;
        p.tanggal = jam::hariIni();
        p.kodeMitra = QStringLiteral("M01");
        p.namaMitra = QStringLiteral("Toko Sinar");
        p.keterangan = QStringLiteral("Pembayaran");
        for (const auto& [nomor, jumlah] : item)
            p.baris << pos_terbuka::lunasi(s, sisi, nomor, jumlah);
        const QString nomor = pos_terbuka::tulisPembayaran(s, sisi, p);
        s.selesai();
        return nomor;
    }
    QString bayar(Sisi sisi, const QString& nomor, double jumlah) { return bayar(sisi, {{nomor, jumlah}}, d.db()); }

    // settled column, sisa, status of an item
    QVariantList item(Sisi sisi, const QString& nomor) const
    {
        const Nama n = nama(sisi);
        QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT %1, sisa, status FROM %2 WHERE nomor = ?")
                                                .arg(n.lunas, n.dokumen),
                                    {nomor});
        return q.next() ? QVariantList{q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toString()}
                        : QVariantList{};
    }

    int hitung(const QString& perintah) const { return sql::satuNilai(d.db(), perintah)->toInt(); }

    uji::DatabaseUji d;
};

class PosTerbukaSisi : public PosTerbuka, public ::testing::WithParamInterface<Sisi> {};

// One item settled in turns: after each, the settled column, the balance, the state and the
// settlement line's balance before and after.
struct Langkah {
    double bayar;
    double lunas;
    double sisa;
    const char* status;
    double sebelumnya;
};
struct KasusPelunasan {
    const char* nama;
    double jumlah;
    std::vector<Langkah> langkah;
};

TEST_P(PosTerbukaSisi, PelunasanMengurangiSisaDanMenutupTepatDiNol)
{
    const Sisi sisi = GetParam();
    const Nama n = nama(sisi);
    const KasusPelunasan kasus[] = {
        {"dua kali", 1000, {{400, 400, 600, "b", 1000}, {600, 1000, 0, "l", 600}}},
        {"lebih besar dari sisa", 1000, {{1200, 1200, -200, "b", 1000}}},
        {"sen terakhir", 100.10, {{100.00, 100.00, 0.10, "b", 100.10}, {0.10, 100.10, 0, "l", 0.10}}},
    };
    for (const KasusPelunasan& k : kasus) {
        SCOPED_TRACE(k.nama);
        // A receivable paid past its balance leaves the customer a credit; a payable is never
        // paid past zero: the file refuses it and the item stays as it was.
        if (sisi == Sisi::Hutang && k.langkah.front().sisa < 0) {
            const QString nomor = tulis(sisi, dokumen(k.jumlah, {{QStringLiteral("-"), QStringLiteral("x"), k.jumlah}}));
            const int dibayar = hitung(QStringLiteral("SELECT COUNT(*) FROM %1").arg(n.bayar));
            EXPECT_THROW(bayar(sisi, nomor, k.langkah.front().bayar), dokumen::Ditolak);
            EXPECT_EQ(item(sisi, nomor), (QVariantList{0.0, k.jumlah, QStringLiteral("b")}));
            EXPECT_EQ(hitung(QStringLiteral("SELECT COUNT(*) FROM %1").arg(n.bayar)), dibayar);
            continue;
        }
        const QString nomor = tulis(sisi, dokumen(k.jumlah, {{QStringLiteral("-"), QStringLiteral("x"), k.jumlah}}));
        for (const Langkah& l : k.langkah) {
            const QString nomorBayar = bayar(sisi, nomor, l.bayar);
            const QVariantList i = item(sisi, nomor);
            EXPECT_DOUBLE_EQ(i[0].toDouble(), l.lunas);
            EXPECT_DOUBLE_EQ(i[1].toDouble(), l.sisa);
            EXPECT_EQ(i[2].toString(), QLatin1String(l.status));
            QSqlQuery q = sql::jalankan(d.db(),
                                        QStringLiteral("SELECT jumlah, sebelumnya, sisa, no_ref FROM %1 WHERE nomor = ?")
                                            .arg(n.barisBayar),
                                        {nomorBayar});
            ASSERT_TRUE(q.next());
            EXPECT_DOUBLE_EQ(q.value(0).toDouble(), l.bayar);
            EXPECT_DOUBLE_EQ(q.value(1).toDouble(), l.sebelumnya);
            EXPECT_DOUBLE_EQ(q.value(2).toDouble(), l.sisa);
            EXPECT_EQ(q.value(3).toString(), QStringLiteral("ST0326010001"));
            EXPECT_FALSE(q.next());
        }
    }
    // The amount column kept what was written.
    EXPECT_EQ(hitung(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IN (1000, 100.10)").arg(n.dokumen, n.jumlah)), 3);
}

// Two windows loaded the same balance; each settles from the item as stored, so both count.
TEST_P(PosTerbukaSisi, DuaSambunganMenguranginyaKeduanya)
{
    const Sisi sisi = GetParam();
    const QString nomor = tulis(sisi, dokumen(1000));
    const QSqlDatabase a = d.sambungan(QStringLiteral("a"));
    const QSqlDatabase b = d.sambungan(QStringLiteral("b"));
    const auto dimuat = [&](const QSqlDatabase& db) {
        return sisi == Sisi::Piutang ? pelanggan::piutangTerbuka(db, QStringLiteral("M01")).value(0).sisa
                                     : pemasok::hutangTerbuka(db, QStringLiteral("M01")).value(0).sisa;
    };
    ASSERT_EQ(dimuat(a), 1000);
    ASSERT_EQ(dimuat(b), 1000);
    bayar(sisi, {{nomor, 300}}, a);
    bayar(sisi, {{nomor, 200}}, b);
    EXPECT_EQ(item(sisi, nomor), (QVariantList{500.0, 500.0, QStringLiteral("b")}));
}

// A return's rest set against an item chosen while it covered the rest: another user settles
// part of it first; the return's save is refused as a refusal (not its own failure), nothing
// written.
TEST_P(PosTerbukaSisi, SisaReturItemMengecilDitolak)
{
    const Sisi sisi = GetParam();
    const QString nomor = tulis(sisi, dokumen(600));
    uji::DuaPengguna dua(d);
    bayar(sisi, {{nomor, 300}}, dua.b);
    pos_terbuka::SisaRetur r;
    r.nomorItem = nomor;
    r.tanggal = jam::hariIni();
    r.kodeMitra = QStringLiteral("M01");
    r.keteranganBayar = QStringLiteral("Retur");
    r.jumlah = 500;
    const auto simpanRetur = [&] {
        Simpanan s(dua.a, kUser);
        pos_terbuka::catatSisaRetur(s, sisi, r);
        s.selesai();
    };
    uji::harusDitolak(dua.a, simpanRetur, QStringLiteral("tidak boleh lebih kecil"));
    EXPECT_THROW(simpanRetur(), dokumen::Ditolak);
}

// A return set against no item leaves a negative one, open, among the partner's open items.
TEST_P(PosTerbukaSisi, KreditReturTanpaItemTerbukaNegatif)
{
    const Sisi sisi = GetParam();
    const Nama n = nama(sisi);
    const QString nomor = tulis(sisi, dokumen(-300));
    QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT %1, %2, sisa, status FROM %3 WHERE nomor = ?")
                                            .arg(n.jumlah, n.lunas, n.dokumen),
                                {nomor});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDouble(), -300);
    EXPECT_EQ(q.value(1).toDouble(), 0);
    EXPECT_EQ(q.value(2).toDouble(), -300);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("b"));
    EXPECT_EQ(hitung(QStringLiteral("SELECT COUNT(*) FROM %1").arg(n.baris)), 0);
    const QString terbuka = sisi == Sisi::Piutang
                                ? pelanggan::piutangTerbuka(d.db(), QStringLiteral("M01")).value(0).nomor
                                : pemasok::hutangTerbuka(d.db(), QStringLiteral("M01")).value(0).nomor;
    EXPECT_EQ(terbuka, nomor);
}

// Lines carry the document's number, partner and date, keep their order and add up to its
// amount; a receipt's lines add up to its total.
TEST_P(PosTerbukaSisi, BarisMembawaDokumenDanBerjumlahSama)
{
    const Sisi sisi = GetParam();
    const Nama n = nama(sisi);
    auto dok = dokumen(1500, {{QStringLiteral("SO1"), QStringLiteral("Faktur A"), 1000},
                              {QStringLiteral("SO2"), QStringLiteral("Faktur B"), 500}});
    dok.tglTagih = dok.jatuhTempo;
    const QString nomor = tulis(sisi, dok);
    QSqlQuery q = sql::jalankan(d.db(),
                                QStringLiteral("SELECT nomor, %1, %2, tanggal, no_ref, keterangan, %3, tgl_tagih FROM %4 "
                                               "ORDER BY rowid")
                                    .arg(n.kode, n.nama, n.jumlah, n.baris));
    QStringList baris;
    while (q.next()) {
        QStringList b;
        for (int k = 0; k < 8; ++k)
            b << q.value(k).toString();
        baris << b.join(QLatin1Char('|'));
    }
    EXPECT_EQ(baris, (QStringList{nomor + "|M01|Toko Sinar|2026-03-05|SO1|Faktur A|1000|2026-04-04",
                                  nomor + "|M01|Toko Sinar|2026-03-05|SO2|Faktur B|500|2026-04-04"}));

    const QString kedua = tulis(sisi, dokumen(200));
    const QString nomorBayar = bayar(sisi, {{nomor, 1000}, {kedua, 200}}, d.db());
    EXPECT_EQ(hitung(QStringLiteral("SELECT jumlah FROM %1 WHERE nomor = '%2'").arg(n.bayar, nomorBayar)), 1200);
    EXPECT_EQ(hitung(QStringLiteral("SELECT SUM(jumlah) FROM %1 WHERE nomor = '%2'").arg(n.barisBayar, nomorBayar)),
              1200);

    // Lines that do not add up are refused before anything is written.
    {
        Simpanan s(d.db(), kUser);
        EXPECT_THROW(pos_terbuka::tulisDokumen(s, sisi, dokumen(100, {{"-", "x", 60}, {"-", "y", 30}})), GalatData);
    }
    EXPECT_EQ(hitung(QStringLiteral("SELECT COUNT(*) FROM %1").arg(n.dokumen)), 2);
}

// Typed texts longer than their columns are refused before anything is written: a document's
// reference and description, a line's, and a receipt's or payment's description.
TEST_P(PosTerbukaSisi, TeksLebihPanjangDitolak)
{
    const Sisi sisi = GetParam();
    const Nama n = nama(sisi);
    const QString nomor = tulis(sisi, dokumen(100));
    const QString ref(31, QLatin1Char('r'));
    const QString ket(101, QLatin1Char('k'));
    auto refPanjang = dokumen(10);
    refPanjang.noRef = ref;
    auto ketPanjang = dokumen(10);
    ketPanjang.keterangan = ket;
    const auto barisPanjang = dokumen(10, {{QStringLiteral("SO1"), ket, 10}});
    const std::initializer_list<const pos_terbuka::Dokumen*> ditolak{&refPanjang, &ketPanjang, &barisPanjang};
    for (const pos_terbuka::Dokumen* dok : ditolak) {
        Simpanan s(d.db(), kUser);
        try {
            pos_terbuka::tulisDokumen(s, sisi, *dok);
            ADD_FAILURE() << "not refused";
        } catch (const GalatData& g) {
            EXPECT_TRUE(g.pesan() == panjang::pesanTerlaluPanjang(panjang::pendek) ||
                        g.pesan() == panjang::pesanTerlaluPanjang(panjang::lain))
                << g.pesan().toStdString();
        }
    }
    {
        Simpanan s(d.db(), kUser);
        pos_terbuka::Pembayaran p;
        p.tanggal = jam::hariIni();
        p.kodeMitra = QStringLiteral("M01");
        p.keterangan = ket;
        p.baris << pos_terbuka::lunasi(s, sisi, nomor, 10);
        EXPECT_THROW(pos_terbuka::tulisPembayaran(s, sisi, p), GalatData);
    }
    EXPECT_EQ(hitung(QStringLiteral("SELECT COUNT(*) FROM %1").arg(n.dokumen)), 1);
    EXPECT_EQ(hitung(QStringLiteral("SELECT COUNT(*) FROM %1").arg(n.bayar)), 0);
    EXPECT_EQ(item(sisi, nomor), (QVariantList{0.0, 100.0, QStringLiteral("b")}));
}

INSTANTIATE_TEST_SUITE_P(KeduaSisi, PosTerbukaSisi, ::testing::Values(Sisi::Piutang, Sisi::Hutang),
                         [](const auto& info) {
                             return info.param == Sisi::Piutang ? std::string("Piutang") : std::string("Hutang");
                         });

TEST_F(PosTerbuka, NomorDibuatDalamPenyimpanan)
{
    // The counter does not restart with the month.
    jam::setel(QDateTime(QDate(2026, 3, 31), QTime(16, 0)));
    EXPECT_EQ(tulis(Sisi::Piutang, dokumen(10)), QStringLiteral("RN0326010001"));
    jam::setel(QDateTime(QDate(2026, 4, 1), QTime(8, 0)));
    EXPECT_EQ(tulis(Sisi::Piutang, dokumen(10)), QStringLiteral("RN0426010002"));

    // A page's number keeps its month and takes its sequence from the counter.
    auto dok = dokumen(10);
    dok.nomor = QStringLiteral("PN0226010007");
    EXPECT_EQ(tulis(Sisi::Hutang, dok), QStringLiteral("PN0226010001"));

    // The sequence goes round from 9999 to 0001.
    d.jalankan(QStringLiteral("UPDATE hitung SET RY = 9999 WHERE user_id = '01'"));
    EXPECT_TRUE(bayar(Sisi::Piutang, QStringLiteral("RN0326010001"), 10).endsWith(QStringLiteral("0001")));
    EXPECT_EQ(hitung(QStringLiteral("SELECT RY FROM hitung WHERE user_id = '01'")), 1);

    // A save that fails after the document row writes nothing and leaves the counter.
    {
        Simpanan s(d.db(), kUser);
        pos_terbuka::tulisDokumen(s, Sisi::Piutang, dokumen(50, {{"-", "x", 50}}));
        EXPECT_THROW(pos_terbuka::lunasi(s, Sisi::Piutang, QStringLiteral("RN9999019999"), 50), GalatData);
    }
    EXPECT_EQ(hitung(QStringLiteral("SELECT COUNT(*) FROM piutang")), 2);
    EXPECT_EQ(hitung(QStringLiteral("SELECT COUNT(*) FROM dtrpiutang WHERE debet = 50")), 0);
    EXPECT_EQ(hitung(QStringLiteral("SELECT RN FROM hitung WHERE user_id = '01'")), 2);
    EXPECT_TRUE(kunciBebas(d.db()));
}

// A settled item is never settled again (its window read it open, another save settled it); a
// receipt's description holds 50 characters.
TEST_F(PosTerbuka, LunasTidakDibukaLagi)
{
    const QString nomor = tulis(Sisi::Piutang, dokumen(100));
    bayar(Sisi::Piutang, nomor, 100);
    // Settled since its window listed it: refused naming it, the item as it was.
    uji::harusDitolak(d.db(), [&] { bayar(Sisi::Piutang, nomor, 30); }, QStringList{nomor, QStringLiteral("sudah lunas")});
    EXPECT_EQ(item(Sisi::Piutang, nomor), (QVariantList{100.0, 0.0, QStringLiteral("l")}));

    Simpanan s(d.db(), kUser);
    pos_terbuka::Pembayaran p;
    p.keterangan = QString(60, QLatin1Char('k'));
    const QString n = pos_terbuka::tulisPembayaran(s, Sisi::Piutang, p);
    s.selesai();
    EXPECT_EQ(hitung(QStringLiteral("SELECT length(keterangan) FROM bpiutang WHERE nomor = '%1'").arg(n)), 50);
}

// A company file from before these columns existed opens with them added, its rows kept.
TEST(SkemaPosTerbuka, FileLamaMendapatKolomBaru)
{
    uji::DatabaseUji d;
    d.jalankan(QStringLiteral(
        "DROP TABLE piutang; DROP TABLE dbhutang;"
        "CREATE TABLE piutang (nomor TEXT, tanggal TEXT, kode_pelanggan TEXT, sisa REAL DEFAULT 0, status TEXT);"
        "CREATE TABLE dbhutang (nomor TEXT, no_ref TEXT);"
        "INSERT INTO piutang (nomor, tanggal, kode_pelanggan, sisa, status) VALUES ('RN1', '2025-01-02', 'C1', 75, 'b');"
        "DROP TABLE migrasi_terpasang; PRAGMA user_version = 0"));
    skema::terapkan(d.db());
    QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT nomor, sisa, debet, kredit, angs, nilai_pot, status2 "
                                                       "FROM piutang"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("RN1"));
    EXPECT_EQ(q.value(1).toDouble(), 75);
    EXPECT_EQ(q.value(2).toDouble(), 0);
    EXPECT_EQ(q.value(3).toDouble(), 0);
    EXPECT_EQ(q.value(4).toInt(), 0);
    EXPECT_EQ(q.value(5).toDouble(), 0);
    EXPECT_TRUE(q.value(6).isNull());
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT name FROM pragma_table_info('dbhutang')")),
              (QStringList{"nomor", "no_ref", "keterangan", "jumlah", "sebelumnya", "sisa", "tanggal_pt", "tanggal_py"}));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'ix_piutang_status'")),
              QStringList{"ix_piutang_status"});
}

}  // namespace
