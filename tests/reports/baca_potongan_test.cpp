// The long reports read in pieces with the file free between them: a colleague's save gets in
// between two pieces and is not refused, the rankings and the account ledger read off the
// window's thread, the grouped reports give the rows one statement gives, and a report that a
// colleague's save came into the middle of says so on its first page.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QThread>

#include <sqlite3.h>

#include "core/angka.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/buku_bantu.h"
#include "ledger/jurnal.h"
#include "platform/report/data.h"
#include "platform/report/laporan.h"
#include "reports/bingkai.h"
#include "reports/buku_besar.h"
#include "reports/laba_jual.h"
#include "reports/peringkat.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;
namespace lp = platform::laporan;

namespace {

using uji::kBank;
using uji::kGaji;
using uji::kKas;
using uji::kModal;
using uji::kPenjualan;

const QDate kAwal(2024, 1, 1);
const QDate kAkhir(2024, 6, 30);

// Half a year of journals, sales and stock movements, several a week, so that a report of the
// half year reads in several stretches.
class BacaPotongan : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2024, 8, 1), QTime(10, 0)));
        // The journals in one save: a save each costs the file's syncs.
        Simpanan s(d.db(), QStringLiteral("01"));
        const auto jurnal = [&s](const QDate& t, QList<ledger::BarisJurnal> baris) {
            ledger::Jurnal j;
            j.tanggal = t;
            j.kode = QStringLiteral("um");
            j.baris = std::move(baris);
            ledger::tulisJurnal(s, j);
        };
        for (int i = 0; i < 182; i += 2) {
            const QDate t = kAwal.addDays(i);
            // Descriptions that differ only in case are two groups; account codes are not.
            const QString jual = i % 4 == 0 ? QStringLiteral("Jual A") : QStringLiteral("jual a");
            jurnal(t, {{kKas, {}, 10.0 + i, 0}, {kPenjualan, jual, 0, 10.0 + i}});
            if (i % 6 == 0)
                jurnal(t, {{kGaji, {}, 5, 0}, {kKas, {}, 0, 5}});
            if (i % 10 == 0)
                jurnal(t, {{kBank, {}, 7.25, 0}, {kModal, {}, 0, 7.25}});
            const QString iso = t.toString(Qt::ISODate);
            const QString kode = i % 3 == 0 ? QStringLiteral("b01") : i % 3 == 1 ? QStringLiteral("B01") : QStringLiteral("B02");
            const QString nomor = QStringLiteral("ST0124%1").arg(i, 6, 10, QLatin1Char('0'));
            sql::jalankan(d.db(), QStringLiteral("INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, satuan, masuk, keluar, harga) "
                                      "VALUES (?, ?, ?, 'Barang', 'PCS', 0, ?, 1000)"),
                       {kode, iso, nomor, i % 5});
            sql::jalankan(d.db(), QStringLiteral("INSERT INTO hpenjualan (nomor, tanggal, tipe, kode_pelanggan, pelanggan, total) "
                                                 "VALUES (?, ?, 'jl', ?, ?, ?)"),
                          {nomor, iso, kode == QLatin1String("B02") ? QStringLiteral("P2") : QString(kode).replace(QLatin1Char('b'), QLatin1Char('p')).replace(QLatin1Char('B'), QLatin1Char('P')),
                           QStringLiteral("Pelanggan %1").arg(i), 1000 + i});
            sql::jalankan(d.db(), QStringLiteral("INSERT INTO dpenjualan (nomor, kode, nama, jumlah, ppn, hpp, total, bkp) "
                                      "VALUES (?, ?, 'Barang', ?, 0, 600, 1000, 'n')"),
                       {nomor, kode, 1 + i % 4});
        }
        sql::jalankan(d.db(), QStringLiteral("INSERT INTO barang (kode, nama, jumlah_akhir, jumlah_etalase) VALUES "
                                             "('B01', 'Barang', 3, 1), ('B02', 'Barang', 2, 0)"));
        s.selesai();
    }
    void TearDown() override
    {
        lp::setSelaPotongan({});
        lp::setPenantiBaca({});
        jam::setel({});
    }

    // Every row, each value as text (amounts to two decimals), in order.
    static QStringList teks(const lp::DataLaporan& data)
    {
        QStringList hasil;
        for (int r = 0; r < data.jumlahBaris(); ++r) {
            QStringList sel;
            for (int k = 0; k < data.kolom().size(); ++k) {
                const QVariant v = data.nilai(r, k);
                sel << (v.typeId() == QMetaType::Double ? angka::standar(v.toDouble()) : v.toString());
            }
            hasil << sel.join(QLatin1Char('|'));
        }
        return hasil;
    }
    QStringList satuPerintah(const QString& perintah, const QVariantList& nilai) const
    {
        QSqlQuery q = sql::jalankan(d.db(), perintah, nilai);
        return teks(lp::DataLaporan::dariQuery(q));
    }

    uji::DatabaseUji d;
};

const QVariantList kPeriode{kAwal.toString(Qt::ISODate), kAkhir.addDays(1).toString(Qt::ISODate)};

TEST_F(BacaPotongan, LaporanBerkelompokSamaDenganSatuPerintah)
{
    EXPECT_EQ(teks(reports::barisLaporanJurnal(d.db(), reports::LaporanJurnal::BukuBantu, kAwal, kAkhir)),
              satuPerintah(QStringLiteral(
                               "SELECT j.nomor, j.tanggal, j.perkiraan, j.deskripsi, j.debet, j.kredit, j.debet - j.kredit, "
                               "h.keterangan, h.kode, h.no_ref, "
                               "CASE WHEN substr(j.perkiraan, 1, 2) IN ('01', '05', '06') THEN 1 ELSE -1 END * ("
                               "(SELECT TOTAL(debet - kredit) FROM djurnal WHERE perkiraan = j.perkiraan AND tanggal < ?) + "
                               "SUM(j.debet - j.kredit) OVER (PARTITION BY j.perkiraan ORDER BY j.deskripsi, j.tanggal, "
                               "j.nomor, j.ID ROWS UNBOUNDED PRECEDING)) "
                               "FROM djurnal j INNER JOIN hjurnal h ON j.nomor = h.nomor "
                               "WHERE j.tanggal >= ? AND j.tanggal < ? ORDER BY j.perkiraan, j.deskripsi, j.tanggal, j.nomor, j.ID"),
                           QVariantList{kAwal.toString(Qt::ISODate)} + kPeriode));
    const QStringList rekap = teks(reports::barisLaporanJurnal(d.db(), reports::LaporanJurnal::Rekap, kAwal, kAkhir));
    EXPECT_EQ(rekap, satuPerintah(QStringLiteral("SELECT perkiraan, deskripsi, TOTAL(debet), TOTAL(kredit), "
                                                 "TOTAL(debet - kredit) FROM djurnal WHERE tanggal >= ? AND tanggal < ? "
                                                 "GROUP BY perkiraan, deskripsi ORDER BY perkiraan, deskripsi"),
                                  kPeriode));
    EXPECT_EQ(rekap.filter(QStringLiteral("ual a")).size(), 1);
    EXPECT_EQ(rekap.filter(QStringLiteral("ual A")).size(), 1);
    EXPECT_EQ(teks(reports::barisLaporanAkun(d.db(), reports::LaporanAkun::Arus, kKas, kAwal, kAkhir)),
              satuPerintah(QStringLiteral("SELECT l.tanggal, l.nomor, l.perkiraan, l.deskripsi, l.debet, l.kredit, "
                                          "l.kredit - l.debet FROM djurnal j INNER JOIN hjurnal h ON j.nomor = h.nomor "
                                          "INNER JOIN djurnal l ON l.nomor = j.nomor AND l.perkiraan <> j.perkiraan "
                                          "WHERE j.perkiraan = ? AND j.tanggal >= ? AND j.tanggal < ? "
                                          "ORDER BY l.perkiraan, j.tanggal, j.nomor, j.ID, l.ID"),
                           QVariantList{kKas} + kPeriode));
    // "b01" and "B01" are one item, as the engine groups them.
    const QStringList barang = teks(reports::barisLabaBarang(d.db(), reports::JenisBkp::Semua, kAwal, kAkhir));
    EXPECT_EQ(barang, satuPerintah(QStringLiteral("SELECT d.kode, d.nama, SUM(d.jumlah), SUM(d.ppn), SUM(d.hpp), "
                                                  "SUM(d.total), SUM(d.total - d.hpp - d.ppn) FROM dpenjualan d "
                                                  "INNER JOIN hpenjualan h ON d.nomor = h.nomor WHERE h.tanggal >= ? "
                                                  "AND h.tanggal < ? GROUP BY d.kode, d.nama ORDER BY d.kode, d.nama"),
                                   kPeriode));
    EXPECT_EQ(barang.size(), 2);
    // "p1" and "P1" are one customer, named from the first sale of the period.
    const lp::DataLaporan perMitra = reports::barisRekap(d.db(), reports::Rekap::Penjualan, kAwal, kAkhir);
    EXPECT_EQ(teks(perMitra).join(QLatin1Char('\n')),
              satuPerintah(QStringLiteral("SELECT kode_pelanggan, pelanggan, SUM(total), SUM(biaya_kirim), SUM(totals), "
                                          "SUM(uang_muka), SUM(piutang), SUM(ppn), SUM(voucher), SUM(Disc), "
                                          "MIN(tanggal || char(1) || nomor), ROW_NUMBER() OVER (ORDER BY kode_pelanggan) "
                                          "FROM hpenjualan WHERE tanggal >= ? AND tanggal < ? GROUP BY kode_pelanggan "
                                          "ORDER BY kode_pelanggan"),
                           kPeriode)
                  .join(QLatin1Char('\n')));
    EXPECT_EQ(perMitra.jumlahBaris(), 2);

    reports::PermintaanPeringkat p;
    p.jenis = reports::JenisPeringkat::Nominal;
    p.mulai = kAwal;
    p.sampai = kAkhir;
    const reports::HasilPeringkat h = reports::peringkat(d.db(), p);
    ASSERT_EQ(h.baris.size(), 2);
    const double nilaiB01 = sql::satuNilai(d.db(), QStringLiteral("SELECT SUM(keluar * harga) FROM keluar_masuk2 "
                                                                  "WHERE inv_code = 'B01'"))->toDouble();
    EXPECT_DOUBLE_EQ(h.baris[0].kode.compare(QStringLiteral("B01"), Qt::CaseInsensitive) == 0 ? h.baris[0].total
                                                                                             : h.baris[1].total,
                     nilaiB01);
}

// A colleague whose save is refused at once when anyone holds the file: each report lets it in
// between two pieces of its read.
TEST_F(BacaPotongan, SimpananRekanMasukDiAntaraPotongan)
{
    const QSqlDatabase rekan = d.sambungan(QStringLiteral("rekan"), 0);
    reports::PermintaanPeringkat peringkat;
    peringkat.jenis = reports::JenisPeringkat::BestBuy;
    peringkat.mulai = kAwal;
    peringkat.sampai = kAkhir;
    const struct {
        const char* nama;
        std::function<void()> baca;
    } laporan[] = {
        {"buku bantu", [&] { reports::barisLaporanJurnal(d.db(), reports::LaporanJurnal::BukuBantu, kAwal, kAkhir); }},
        {"rekap jurnal", [&] { reports::barisLaporanJurnal(d.db(), reports::LaporanJurnal::Rekap, kAwal, kAkhir); }},
        {"arus perkiraan", [&] { reports::barisLaporanAkun(d.db(), reports::LaporanAkun::Arus, kKas, kAwal, kAkhir); }},
        {"detail buku bantu", [&] { ledger::bacaBukuBantu(d.db(), kKas, kAwal, kAkhir); }},
        {"peringkat", [&] { reports::peringkat(d.db(), peringkat); }},
        {"laba per barang", [&] { reports::barisLabaBarang(d.db(), reports::JenisBkp::Semua, kAwal, kAkhir); }},
        {"rekap per pelanggan", [&] { reports::barisRekap(d.db(), reports::Rekap::Penjualan, kAwal, kAkhir); }},
    };
    for (const auto& l : laporan) {
        SCOPED_TRACE(l.nama);
        int disimpan = 0;
        lp::setSelaPotongan([&](int) {
            Simpanan s(rekan, QStringLiteral("01"));
            s.selesai();
            ++disimpan;
        });
        EXPECT_NO_THROW(l.baca());
        EXPECT_GT(disimpan, 0);
    }
}

// The rankings and the account ledger are read on a thread of their own while the window's
// thread waits (its event loop running), as every long report is.
TEST_F(BacaPotongan, PeringkatDanDetailBukuBantuDibacaDiLuarJendela)
{
    int ditunggu = 0;
    lp::setPenantiBaca([&](const lp::BacaanLatar& b) {
        ++ditunggu;
        QFuture<void>(b.selesai).waitForFinished();
    });
    reports::PermintaanPeringkat p;
    p.jenis = reports::JenisPeringkat::BestBuy;
    p.mulai = kAwal;
    p.sampai = kAkhir;
    EXPECT_EQ(reports::peringkat(d.db(), p).baris.size(), 2);
    EXPECT_EQ(ditunggu, 1);
    const ledger::BukuBantu b = ledger::bacaBukuBantu(d.db(), kKas, QDate(2024, 2, 1), kAkhir);
    EXPECT_EQ(ditunggu, 2);
    EXPECT_EQ(b.jumlahBaris(),
              sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE perkiraan = ? AND tanggal >= "
                                                    "'2024-02-01'"),
                             {kKas})
                  ->toInt());
    EXPECT_DOUBLE_EQ(b.awal, sql::satuNilai(d.db(), QStringLiteral("SELECT TOTAL(debet - kredit) FROM djurnal "
                                                                   "WHERE perkiraan = ? AND tanggal < '2024-02-01'"),
                                            {kKas})
                                 ->toDouble());
}

// A hand journal re-dated by a colleague between two stretches of the half-year journal: the
// report read across that save says on its first page that the books changed during the read;
// one read with no save between its stretches equals the books and says nothing.
TEST_F(BacaPotongan, JurnalDipindahTanggalSelamaDibacaDicatatDiLaporan)
{
    uji::DuaPengguna dua(d);
    const QString nomor = uji::tulisJurnal(d.db(), QDate(2024, 1, 3), {{kGaji, {}, 12345, 0}, {kKas, {}, 0, 12345}});
    const reports::BingkaiCetak bingkai(d.db());
    const auto halamanPertama = [&] {
        return reports::laporanJurnal(bingkai, reports::LaporanJurnal::Harian, kAwal, kAkhir, QStringLiteral("01/01/2024"),
                                      QStringLiteral("30/06/2024"))
            .susunBertahap()
            .halaman(0);
    };
    const auto totalBuku = [&] {
        return sql::satuNilai(d.db(), QStringLiteral("SELECT TOTAL(j.debet) FROM djurnal j JOIN hjurnal h ON h.nomor = j.nomor "
                                                     "WHERE j.tanggal >= ? AND j.tanggal < ?"),
                              kPeriode)
            ->toDouble();
    };
    const auto totalLaporan = [](const lp::DataLaporan& data) {
        double t = 0;
        for (int r = 0; r < data.jumlahBaris(); ++r)
            t += data.nilai(r, QStringLiteral("debet")).toDouble();
        return t;
    };

    const lp::DataLaporan tenang = reports::barisLaporanJurnal(d.db(), reports::LaporanJurnal::Harian, kAwal, kAkhir);
    EXPECT_FALSE(tenang.berubahSaatDibaca());
    EXPECT_NEAR(totalLaporan(tenang), totalBuku(), 0.005);
    EXPECT_FALSE(halamanPertama().ada(lp::catatanBerubah()));

    // The journal window's "Update" of another user, after the first stretch (January's first week):
    // each read moves the journal from where it is to the other end of the half year, out of the
    // days read or into them.
    int potonganDiubah = 0;
    QDate tanggal(2024, 1, 3);
    lp::setSelaPotongan([&](int potongan) {
        if (potonganDiubah != 0)
            return;
        potonganDiubah = potongan;
        tanggal = tanggal.month() == 1 ? QDate(2024, 6, 20) : QDate(2024, 1, 3);
        const ledger::JurnalEdit e = ledger::muatEdit(dua.b, QStringLiteral("02"), nomor);
        Simpanan s(dua.b, QStringLiteral("02"));
        ledger::simpanEdit(s, nomor, tanggal, e.kepala.noRef, e.kepala.keterangan, e.baris);
        s.selesai();
    });
    const lp::DataLaporan dibaca = reports::barisLaporanJurnal(d.db(), reports::LaporanJurnal::Harian, kAwal, kAkhir);
    ASSERT_EQ(potonganDiubah, 1);
    EXPECT_TRUE(dibaca.berubahSaatDibaca());
    potonganDiubah = 0;
    const lp::Halaman pertama = halamanPertama();
    EXPECT_TRUE(pertama.ada(lp::catatanBerubah()));
    EXPECT_EQ(pertama.teksDari(QStringLiteral("catatanBerubah")), QStringList{lp::catatanBerubah()});

    // The ledger of one account, its balance before the period read with its first stretch.
    potonganDiubah = 0;
    EXPECT_TRUE(ledger::bacaBukuBantu(d.db(), kGaji, kAwal, kAkhir).berubahSaatDibaca);
}

// A colleague's change between the first stretch and the next: dated in the days already read,
// the report says so; dated in days still to read (or outside them), the report is the books as
// they stand after the change and says nothing. The account ledger reads its balance before the
// period with its first stretch, so a journal dated before the period is one it has read; the
// profit per item reads the sales' lines, dated by their invoice.
TEST_F(BacaPotongan, CatatanHanyaBilaYangSudahDibacaBerubah)
{
    uji::DuaPengguna dua(d);
    const auto totalLaporan = [](const lp::DataLaporan& data, const QString& kolom) {
        double t = 0;
        for (int r = 0; r < data.jumlahBaris(); ++r)
            t += data.nilai(r, kolom).toDouble();
        return t;
    };
    const auto satu = [&](const QString& perintah, const QVariantList& nilai = kPeriode) {
        return sql::satuNilai(d.db(), perintah, nilai)->toDouble();
    };
    const struct {
        const char* nama;
        QDate tanggal;
        bool jurnalDicatat;
        bool bukuBantuDicatat;
    } kasus[] = {
        {"minggu pertama, sudah dibaca", kAwal.addDays(1), true, true},
        {"hari terakhir, belum dibaca", kAkhir, false, false},
        {"sesudah periode", kAkhir.addDays(10), false, false},
        {"sebelum periode", kAwal.addDays(-5), false, true},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        int disela = 0;
        const auto simpanRekanSekali = [&](int) {
            if (disela++ == 0)
                uji::tulisJurnal(dua.b, k.tanggal, {{kGaji, {}, 777, 0}, {kKas, {}, 0, 777}});
        };
        lp::setSelaPotongan(simpanRekanSekali);
        const lp::DataLaporan jurnal = reports::barisLaporanJurnal(d.db(), reports::LaporanJurnal::Harian, kAwal, kAkhir);
        ASSERT_GT(disela, 0);
        EXPECT_EQ(jurnal.berubahSaatDibaca(), k.jurnalDicatat);
        if (!k.jurnalDicatat)
            EXPECT_NEAR(totalLaporan(jurnal, QStringLiteral("debet")),
                        satu(QStringLiteral("SELECT TOTAL(debet) FROM djurnal WHERE tanggal >= ? AND tanggal < ?")), 0.005);

        disela = 0;
        lp::setSelaPotongan(simpanRekanSekali);
        const ledger::BukuBantu kas = ledger::bacaBukuBantu(d.db(), kKas, kAwal, kAkhir);
        ASSERT_GT(disela, 0);
        EXPECT_EQ(kas.berubahSaatDibaca, k.bukuBantuDicatat);
        if (!k.bukuBantuDicatat)
            EXPECT_NEAR(kas.awal, satu(QStringLiteral("SELECT TOTAL(debet - kredit) FROM djurnal WHERE perkiraan = ? "
                                                      "AND tanggal < ?"),
                                       {kKas, kAwal.toString(Qt::ISODate)}),
                        0.005);
    }

    // A line of a sale changed by hand (the sqlite3 shell, say): a row the report has read, or one
    // it has yet to read.
    const struct {
        const char* nama;
        QDate tanggal;
        bool dicatat;
    } baris[] = {{"baris sudah dibaca", kAwal, true}, {"baris belum dibaca", kAkhir.addDays(-1), false}};
    for (const auto& b : baris) {
        SCOPED_TRACE(b.nama);
        int disela = 0;
        lp::setSelaPotongan([&](int) {
            if (disela++ == 0)
                sql::jalankan(dua.b, QStringLiteral("UPDATE dpenjualan SET total = total + 50 WHERE nomor = "
                                                    "(SELECT nomor FROM hpenjualan WHERE tanggal = ?)"),
                              {b.tanggal.toString(Qt::ISODate)});
        });
        const lp::DataLaporan laba = reports::barisLabaBarang(d.db(), reports::JenisBkp::Semua, kAwal, kAkhir);
        ASSERT_GT(disela, 0);
        EXPECT_EQ(laba.berubahSaatDibaca(), b.dicatat);
        if (!b.dicatat)
            EXPECT_NEAR(totalLaporan(laba, laba.kolom().at(5)), satu(QStringLiteral("SELECT TOTAL(d.total) FROM dpenjualan d "
                                                                                  "JOIN hpenjualan h ON h.nomor = d.nomor "
                                                                                  "WHERE h.tanggal >= ? AND h.tanggal < ?")),
                        0.005);
    }
}

// "Buku Bantu" of a month late in the file: the balances before it read once, however long they
// take and whether or not the first stretch of the month is stopped at its bound and read again.
// A statement made to run past the bound (its start held up longer) stands for years of lines.
TEST_F(BacaPotongan, SaldoAwalBukuBantuDibacaSekali)
{
    // Enough lines early in June that the first stretch's statement is asked about its bound.
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        for (int i = 0; i < 300; ++i) {
            ledger::Jurnal j;
            j.tanggal = QDate(2024, 6, 3);
            j.kode = QStringLiteral("um");
            j.baris = {{kKas, {}, 1.0 + i, 0}, {kPenjualan, QStringLiteral("Jual A"), 0, 1.0 + i}};
            ledger::tulisJurnal(s, j);
        }
        s.selesai();
    }
    const QDate dari(2024, 6, 1);
    const QStringList utuh = teks(reports::barisLaporanJurnal(d.db(), reports::LaporanJurnal::BukuBantu, dari, kAkhir));

    struct Jejak {
        bool tundaPembuka = false;
        bool tundaPotongan = false;
        int pembuka = 0;
        int potongan = 0;
    };
    const auto catat = [](unsigned, void* j, void* p, void*) -> int {
        auto* jejak = static_cast<Jejak*>(j);
        const QString teks = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(p)));
        const int tunda = lp::DataLaporan::kBatasPotonganMs + 50;
        if (teks.contains(QLatin1String("ix_djurnal_saldo"))) {
            if (jejak->tundaPembuka)
                QThread::msleep(tunda);
            ++jejak->pembuka;
        } else if (teks.contains(QLatin1String("INNER JOIN hjurnal"))) {
            if (jejak->tundaPotongan && jejak->potongan == 0)
                QThread::msleep(tunda);
            ++jejak->potongan;
        }
        return 0;
    };
    const struct {
        const char* nama;
        bool tundaPembuka, tundaPotongan;
    } kasus[] = {{"saldo awal lebih lama dari batas", true, false}, {"potongan pertama dihentikan", false, true}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        Jejak jejak{k.tundaPembuka, k.tundaPotongan};
        sqlite3_trace_v2(sql::mesin(d.db()), SQLITE_TRACE_STMT, catat, &jejak);
        const QStringList baris =
            teks(reports::barisLaporanJurnal(d.db(), reports::LaporanJurnal::BukuBantu, dari, kAkhir));
        sqlite3_trace_v2(sql::mesin(d.db()), 0, nullptr, nullptr);
        EXPECT_EQ(jejak.pembuka, 1);
        if (k.tundaPotongan)
            EXPECT_GE(jejak.potongan, 2);  // the first stretch was stopped and read again
        EXPECT_EQ(baris, utuh);
    }
}

}  // namespace
