#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/hak.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/kartu_barang.h"
#include "masterdata/kartu_stok.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

namespace {

class Kartu : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        d.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, jumlah_etalase, hpp, keluar, masuk) "
            "VALUES ('A1', 'Gula', 'PCS', 'DUS', 12, 20, 10, 1500.257, 0, 0)"));
    }
    void TearDown() override { jam::setel({}); }

    QVariant nilai(const QString& perintah, const QVariantList& p = {}) const
    {
        return sql::satuNilai(d.db(), perintah, p).value_or(QVariant());
    }
    // The last log row, columns by name.
    QSqlQuery barisTerakhir() const
    {
        QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT * FROM keluar_masuk2 ORDER BY id DESC LIMIT 1"));
        q.next();
        return q;
    }
    void log(const QString& tanggal, const QString& waktu, double masuk, double keluar, double sisa,
             const QString& kode = QStringLiteral("A1")) const
    {
        sql::jalankan(d.db(),
                      QStringLiteral("INSERT INTO keluar_masuk2 (inv_code, tanggal, waktu, masuk, keluar, sisa, no_ref, "
                                     "namaP) VALUES (?, ?, ?, ?, ?, ?, 'R', 'P')"),
                      {kode, tanggal, waktu, masuk, keluar, sisa});
    }

    uji::DatabaseUji d;
};

}  // namespace

TEST_F(Kartu, GerakPenjualanMemindahkanGudangDanMencatatSisa)
{
    kartu::Gerak g;
    g.kode = QStringLiteral("a1");  // codes are matched whatever their case
    g.tanggal = QDate(2026, 3, 4);
    g.noRef = QStringLiteral("ST0326010001");
    g.namaP = QStringLiteral("Toko Ani");
    g.waktu = kartu::teksWaktu(QTime(14, 5, 9));
    g.keluar = 5;
    g.harga = 2000;
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        const auto t = kartu::catatGerak(s, g);
        EXPECT_DOUBLE_EQ(t.sisa, 25);  // 20 + 10 on hand, 5 out
        EXPECT_GT(t.id, 0);
        s.selesai();
    }
    QSqlQuery r = barisTerakhir();
    EXPECT_EQ(r.value("inv_code").toString(), QStringLiteral("a1"));
    EXPECT_EQ(r.value("tanggal").toString(), QStringLiteral("2026-03-04"));
    EXPECT_EQ(r.value("waktu").toString(), QStringLiteral("14:05:09"));
    EXPECT_EQ(r.value("nama").toString(), QStringLiteral("Gula"));
    EXPECT_EQ(r.value("satuan").toString(), QStringLiteral("PCS"));
    EXPECT_EQ(r.value("namaP").toString(), QStringLiteral("Toko Ani"));
    EXPECT_DOUBLE_EQ(r.value("keluar").toDouble(), 5);
    EXPECT_DOUBLE_EQ(r.value("masuk").toDouble(), 0);
    EXPECT_DOUBLE_EQ(r.value("sisa").toDouble(), 25);
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT jumlah_akhir FROM barang")).toDouble(), 15);
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT keluar FROM barang")).toDouble(), 5);

    // A movement that leaves the warehouse alone (the writer moved it, or only the log moves).
    g.ubahGudang = false;
    g.sisa = 99;
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        EXPECT_DOUBLE_EQ(kartu::catatGerak(s, g).sisa, 99);
        s.selesai();
    }
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT jumlah_akhir FROM barang")).toDouble(), 15);
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT keluar FROM barang")).toDouble(), 10);

    // Only the log moves: its balance is still the stock on hand less what goes out.
    g.sisa.reset();
    g.tambahPenghitung = false;
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        EXPECT_DOUBLE_EQ(kartu::catatGerak(s, g).sisa, 20);
        s.selesai();
    }
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT jumlah_akhir FROM barang")).toDouble(), 15);
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT keluar FROM barang")).toDouble(), 10);

    // An unknown item is refused and the save writes nothing, whether or not its quantities move.
    g.kode = QStringLiteral("ZZ");
    for (bool ubah : {true, false}) {
        g.ubahGudang = ubah;
        Simpanan s(d.db(), QStringLiteral("01"));
        EXPECT_THROW(kartu::catatGerak(s, g), GalatData);
    }
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2")).toInt(), 3);
    EXPECT_TRUE(kunciBebas(d.db()));
}

TEST_F(Kartu, CatatKartuEditTangan)
{
    kartu::EditJumlah e;
    e.kode = QStringLiteral("A1");
    e.nama = QStringLiteral("Gula");
    e.satuan = QStringLiteral("PCS");
    e.lokasi = kartu::Lokasi::Etalase;
    e.lama = 10;
    e.baru = 7;
    e.stokSebelum = 30;
    e.hpp = 1500.257;
    e.namaUser = QStringLiteral("ADMIN");
    e.waktu = QTime(9, 1, 2);
    Simpanan s(d.db(), QStringLiteral("01"));
    EXPECT_TRUE(kartu::catatKartu(s, e));
    QSqlQuery r = barisTerakhir();
    EXPECT_DOUBLE_EQ(r.value("keluar").toDouble(), 3);
    EXPECT_DOUBLE_EQ(r.value("masuk").toDouble(), 0);
    EXPECT_DOUBLE_EQ(r.value("sisa").toDouble(), 27);
    EXPECT_EQ(r.value("no_ref").toString(), QStringLiteral("000000"));
    EXPECT_EQ(r.value("namaP").toString(), QStringLiteral("Edit (Et) by: ADMIN"));
    EXPECT_DOUBLE_EQ(r.value("harga").toDouble(), 1500.26);
    EXPECT_EQ(r.value("tanggal").toString(), QStringLiteral("2026-03-05"));
    EXPECT_EQ(r.value("waktu").toString(), QStringLiteral("09:01:02"));

    e.lokasi = kartu::Lokasi::Gudang;
    e.lama = 5;
    e.baru = 8;
    EXPECT_TRUE(kartu::catatKartu(s, e));
    r = barisTerakhir();
    EXPECT_DOUBLE_EQ(r.value("masuk").toDouble(), 3);
    EXPECT_DOUBLE_EQ(r.value("keluar").toDouble(), 0);
    EXPECT_DOUBLE_EQ(r.value("sisa").toDouble(), 33);
    EXPECT_EQ(r.value("namaP").toString(), QStringLiteral("Edit (Gd) by: ADMIN"));

    // An unchanged quantity logs nothing; the item's own quantities are the editor's to write.
    e.baru = 5;
    EXPECT_FALSE(kartu::catatKartu(s, e));
    s.selesai();
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2")).toInt(), 2);
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT jumlah_akhir FROM barang")).toDouble(), 20);
}

TEST_F(Kartu, UrutTanggalSaldoAwalDanTotal)
{
    // Entered out of order: the card sorts by date, time of day, then entry.
    log(QStringLiteral("2026-03-02"), QStringLiteral("08:00:00"), 0, 5, 20);   // id 1
    log(QStringLiteral("2026-03-01"), QStringLiteral("09:00:00"), 10, 0, 25);  // id 2, before the period
    log(QStringLiteral("2026-03-02"), QStringLiteral("08:00:00"), 3, 0, 23);   // id 3, same time as id 1
    log(QStringLiteral("2026-03-02"), QStringLiteral("07:59:59"), 0, 0, 25);   // id 4
    log(QStringLiteral("2026-03-03"), QStringLiteral("10:00:00"), 0, 1, 22, QStringLiteral("B9"));
    sql::jalankan(d.db(), QStringLiteral("UPDATE keluar_masuk2 SET keluar = NULL, masuk = NULL WHERE id = 4"));

    kartu::Tampilan t = kartu::urutTanggal(d.db(), QStringLiteral("A1"), QDate(2026, 3, 2), QDate(2026, 3, 3));
    ASSERT_EQ(t.baris.size(), 3);
    EXPECT_EQ(t.baris[0].id, 4);
    EXPECT_EQ(t.baris[1].id, 1);
    EXPECT_EQ(t.baris[2].id, 3);
    EXPECT_FALSE(t.baris[0].keluar.has_value());  // an empty quantity stays empty, counts 0
    EXPECT_DOUBLE_EQ(*t.awal, 25);
    EXPECT_DOUBLE_EQ(t.totalKeluar, 5);
    EXPECT_DOUBLE_EQ(t.totalMasuk, 3);
    EXPECT_DOUBLE_EQ(t.mutasi(), -2);
    EXPECT_DOUBLE_EQ(*t.akhir, 23);
    EXPECT_EQ(t.idMin, 1);
    EXPECT_EQ(t.idMax, 4);

    // A period whose first row is a sale of 5 leaving 20 opens at 25.
    sql::jalankan(d.db(), QStringLiteral("DELETE FROM keluar_masuk2 WHERE id = 4"));
    t = kartu::urutTanggal(d.db(), QStringLiteral("A1"), QDate(2026, 3, 2), QDate(2026, 3, 2));
    EXPECT_DOUBLE_EQ(*t.awal, 25);

    // No rows: no opening, no closing, no range.
    t = kartu::urutTanggal(d.db(), QStringLiteral("A1"), QDate(2026, 4, 1), QDate(2026, 4, 30));
    EXPECT_TRUE(t.baris.isEmpty());
    EXPECT_FALSE(t.awal.has_value());
    EXPECT_FALSE(t.akhir.has_value());
    EXPECT_EQ(t.idMin, 0);
}

TEST_F(Kartu, UrutMasukMemakaiScratchPenggunaSendiri)
{
    log(QStringLiteral("2026-03-02"), QStringLiteral("08:00:00"), 0, 5, 20);   // id 1
    log(QStringLiteral("2026-02-20"), QStringLiteral("09:00:00"), 10, 0, 30);  // id 2, dated before
    log(QStringLiteral("2026-03-03"), QStringLiteral("08:00:00"), 0, 2, 28);   // id 3
    log(QStringLiteral("2026-03-03"), QStringLiteral("09:00:00"), 0, 1, 27);   // id 4, outside the range
    d.jalankan(QStringLiteral("INSERT INTO temp_report (user_id, t1) VALUES ('02', 'milik 02'), ('01', 'lama')"));

    const kartu::Tampilan t = kartu::urutMasuk(d.db(), QStringLiteral("A1"), 1, 3, QStringLiteral("01"));
    ASSERT_EQ(t.baris.size(), 3);
    EXPECT_EQ(t.baris[0].id, 1);
    EXPECT_EQ(t.baris[1].id, 2);
    EXPECT_EQ(t.baris[1].tanggal, QStringLiteral("2026-02-20"));
    EXPECT_EQ(t.baris[2].id, 3);
    EXPECT_DOUBLE_EQ(*t.awal, 25);
    EXPECT_DOUBLE_EQ(*t.akhir, 28);
    EXPECT_DOUBLE_EQ(t.totalMasuk, 10);
    EXPECT_DOUBLE_EQ(t.totalKeluar, 7);
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM temp_report WHERE user_id = '01'")).toInt(), 3);
    EXPECT_EQ(nilai(QStringLiteral("SELECT t1 FROM temp_report WHERE user_id = '02'")).toString(),
              QStringLiteral("milik 02"));
}

TEST_F(Kartu, BarisCetakMengikutiUrutan)
{
    d.jalankan(QStringLiteral("INSERT INTO perusahaan (nama) VALUES ('TOKO UJI')"));
    log(QStringLiteral("2026-03-02"), QStringLiteral("08:00:00"), 0, 5, 20);   // id 1
    log(QStringLiteral("2026-02-20"), QStringLiteral("09:00:00"), 10, 0, 30);  // id 2
    log(QStringLiteral("2026-03-01"), QStringLiteral("08:00:00"), 0, 2, 28);   // id 3

    kartu::PermintaanCetak p;
    try {
        kartu::siapkanCetak(d.db(), p);
        ADD_FAILURE();
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral("Pilih nama barang dulu !"));
    }

    p.kode = QStringLiteral("A1");
    p.nama = QStringLiteral("Gula");
    p.mulai = QDate(2026, 3, 1);
    p.sampai = QDate(2026, 3, 31);
    p.teksMulai = QStringLiteral("01/03/2026");
    p.teksSampai = QStringLiteral("31/03/2026");
    p.jumlahAwal = QStringLiteral("30");
    p.jumlahAkhir = QStringLiteral("20");
    kartu::LaporanKartu l = kartu::siapkanCetak(d.db(), p);
    EXPECT_EQ(l.namaPerusahaan, QStringLiteral("TOKO UJI"));
    EXPECT_EQ(l.namaLaporan, QStringLiteral("Laporan Keluar Masuk Barang"));
    EXPECT_EQ(l.periodeMulai, QStringLiteral("01/03/2026"));
    EXPECT_EQ(l.jumlahAwal, QStringLiteral("30"));
    ASSERT_EQ(l.baris.size(), 2);
    EXPECT_EQ(l.baris[0].tanggal, QStringLiteral("2026-03-01"));
    EXPECT_EQ(l.baris[1].tanggal, QStringLiteral("2026-03-02"));
    EXPECT_EQ(l.baris[0].nunit, QStringLiteral("PCS"));
    EXPECT_DOUBLE_EQ(l.totalKeluar, 7);
    EXPECT_DOUBLE_EQ(l.totalMasuk, 0);

    // Entry order prints the id range, whatever the dates.
    p.urutan = kartu::Urutan::Masuk;
    p.idMin = 1;
    p.idMax = 3;
    l = kartu::siapkanCetak(d.db(), p);
    ASSERT_EQ(l.baris.size(), 3);
    EXPECT_EQ(l.baris[1].tanggal, QStringLiteral("2026-02-20"));
    EXPECT_DOUBLE_EQ(l.totalMasuk, 10);
}

class KartuKasir : public Kartu {
protected:
    void SetUp() override
    {
        Kartu::SetUp();
        d.jalankan(QStringLiteral(
            "INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, TGL_TRANSAKSI, pelanggan, Status) VALUES "
            "('K000000001', '2026-03-04', 'UMUM', 'b'), ('K000000002', '2026-03-05 00:00:00', 'Bu Rina', 's');"
            "INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, nama, satuan, waktu, JUMLAH_BARANG, HARGA_BARANG, "
            "sisa, Status) VALUES "
            "('K000000001', 'A1', 'Gula', 'DUS', '10:11:12', 2, 24000, 6, 'b'),"
            "('K000000001', 'HILANG', 'Kopi', 'PCS', '10:11:13', 1, 5000, 0, 'b'),"
            "('K000000002', 'A1', 'Gula', 'KG', '11:00:00', 1, 3000, 5, 'b'),"
            "('K000000009', 'A1', 'Gula', 'PCS', '12:00:00', 1, 2000, 4, 'b'),"
            "('K000000002', 'A1', 'Gula', 'PCS', '11:00:01', 1, 2100, 4, 's')"));
    }
};

TEST_F(KartuKasir, BarisTertundaMasukKartu)
{
    QList<std::pair<int, int>> kemajuan;
    kartu::HasilUpdateKasir h;
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        h = kartu::updateKartuKasir(s, hak::daftarBarang, [&](int i, int n) { kemajuan.append({i, n}); });
        s.selesai();
    }
    EXPECT_EQ(h.jumlahBaris, 4);
    EXPECT_EQ(h.tercatat, 1);
    EXPECT_EQ(kemajuan.size(), 4);
    EXPECT_EQ(kemajuan.last(), std::make_pair(4, 4));
    EXPECT_EQ(h.pesan,
              QStringList({QStringLiteral("Barang dengan kode : HILANG, nama : KOPI sudah dihapus!"),
                           QStringLiteral("Satuan KG tidak dikenal untuk barang dengan kode : A1, belum di-Update!"),
                           QStringLiteral("Transaksi kasir K000000009 tidak ditemukan, barang dengan kode : A1 belum "
                                          "di-Update!")}));

    // The big-unit line: 2 DUS of 12 at 24,000 → 24 out at 2,000.
    QSqlQuery r = sql::jalankan(d.db(), QStringLiteral("SELECT * FROM keluar_masuk2 ORDER BY id"));
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.value("no_ref").toString(), QStringLiteral("K000000001"));
    EXPECT_EQ(r.value("tanggal").toString(), QStringLiteral("2026-03-04"));
    EXPECT_EQ(r.value("namaP").toString(), QStringLiteral("UMUM"));
    EXPECT_EQ(r.value("satuan").toString(), QStringLiteral("DUS"));
    EXPECT_EQ(r.value("waktu").toString(), QStringLiteral("10:11:12"));
    EXPECT_DOUBLE_EQ(r.value("keluar").toDouble(), 24);
    EXPECT_DOUBLE_EQ(r.value("harga").toDouble(), 2000);
    EXPECT_DOUBLE_EQ(r.value("sisa").toDouble(), 6);
    // The line in a unit the item lacks waits, off the card: logged as 0 it would never reach it.
    EXPECT_FALSE(r.next());

    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT keluar FROM barang")).toDouble(), 24);
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT jumlah_akhir FROM barang")).toDouble(), 20);
    QSqlQuery st = sql::jalankan(d.db(), QStringLiteral("SELECT Status FROM TDL_DETAILTRANSAKSI ORDER BY ID"));
    QStringList status;
    while (st.next())
        status << st.value(0).toString();
    EXPECT_EQ(status, QStringList({"s", "x", "b", "b", "s"}));

    // The lines waiting for their sale and for their unit go once those are there.
    d.jalankan(QStringLiteral("INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, TGL_TRANSAKSI) VALUES ('K000000009', '2026-03-05')"));
    for (const char* benahi : {"SELECT 1", "UPDATE TDL_DETAILTRANSAKSI SET satuan = 'PCS' WHERE satuan = 'KG'"}) {
        d.jalankan(QString::fromLatin1(benahi));
        Simpanan s(d.db(), QStringLiteral("01"));
        h = kartu::updateKartuKasir(s, hak::daftarBarang);
        s.selesai();
        EXPECT_EQ(h.tercatat, 1) << benahi;
    }
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT keluar FROM barang")).toDouble(), 26);
    const auto update = [&] {
        Simpanan s(d.db(), QStringLiteral("01"));
        h = kartu::updateKartuKasir(s, hak::daftarBarang);
        s.selesai();
    };
    // The line whose item is missing keeps its mark and is named again while its sale waits;
    // once the item is made, its goods go on the card.
    update();
    EXPECT_EQ(h.jumlahBaris, 1);
    EXPECT_EQ(h.tercatat, 0);
    EXPECT_EQ(h.pesan, QStringList{QStringLiteral("Barang dengan kode : HILANG, nama : KOPI sudah dihapus!")});
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM TDL_DETAILTRANSAKSI WHERE kode = 'HILANG'")).toString(), "x");
    d.jalankan(QStringLiteral("INSERT INTO barang (kode, nama, nunit, bunit, konversi, keluar) "
                              "VALUES ('HILANG', 'Kopi', 'PCS', 'PCS', 1, 0)"));
    update();
    EXPECT_EQ(h.tercatat, 1);
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM TDL_DETAILTRANSAKSI WHERE kode = 'HILANG'")).toString(), "s");
    EXPECT_EQ(nilai(QStringLiteral("SELECT no_ref || ' ' || keluar FROM keluar_masuk2 WHERE inv_code = 'HILANG'"))
                  .toString(),
              QStringLiteral("K000000001 1.0"));
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT keluar FROM barang WHERE kode = 'HILANG'")).toDouble(), 1);
    update();
    EXPECT_EQ(h.jumlahBaris, 0);
    // A line of a sale no longer pending is not looked at again.
    d.jalankan(QStringLiteral("UPDATE TDL_DETAILTRANSAKSI SET Status = 'x' WHERE KD_TRANSAKSI = 'K000000002'"));
    update();
    EXPECT_EQ(h.jumlahBaris, 0);
}

// A line whose quantity, price or balance the import would not take as the till meant it (text,
// NULL, past the ceiling, a quantity or price below 0, a quantity × price past the ceiling) waits
// off the card, named, and the item's counter stays; put right in the till, it is carried as it
// then stands.
TEST_F(KartuKasir, NilaiYangTidakSahMenungguSampaiDibenahi)
{
    d.jalankan(QStringLiteral("DELETE FROM TDL_DETAILTRANSAKSI WHERE KD_TRANSAKSI <> 'K000000001' OR kode <> 'A1'"));
    struct Kasus {
        const char* kolom;
        QVariant nilai;
        QString pesan;
    };
    const auto tunggu = [](const char* isi) {
        return QStringLiteral("Penjualan K000000001 : nilai %1, barang dengan kode : A1 belum di-Update!")
            .arg(QString::fromUtf8(isi));
    };
    for (const Kasus& k : {
             Kasus{"JUMLAH_BARANG", QStringLiteral("2,5"), tunggu("bukan angka di kolom JUMLAH_BARANG (\"2,5\")")},
             Kasus{"JUMLAH_BARANG", QVariant(), tunggu("bukan angka di kolom JUMLAH_BARANG (\"\")")},
             Kasus{"JUMLAH_BARANG", 1e308, tunggu("terlalu besar di kolom JUMLAH_BARANG (\"1e+308\")")},
             Kasus{"JUMLAH_BARANG", -2, tunggu("di bawah 0 di kolom JUMLAH_BARANG (\"-2\")")},
             // Below 0 by less than a cent is still below 0: compared as written.
             Kasus{"JUMLAH_BARANG", -0.004, tunggu("di bawah 0 di kolom JUMLAH_BARANG (\"-0.004\")")},
             Kasus{"HARGA_BARANG", -1e-9, tunggu("di bawah 0 di kolom HARGA_BARANG (\"-1e-09\")")},
             Kasus{"HARGA_BARANG", QStringLiteral("NaN"), tunggu("bukan angka di kolom HARGA_BARANG (\"NaN\")")},
             Kasus{"HARGA_BARANG", -24000, tunggu("di bawah 0 di kolom HARGA_BARANG (\"-24000\")")},
             Kasus{"JUMLAH_BARANG", 1e8,
                   tunggu("terlalu besar di kolom JUMLAH_BARANG × HARGA_BARANG (\"100000000 × 24000\")")},
             Kasus{"sisa", QStringLiteral("abc"), tunggu("bukan angka di kolom sisa (\"abc\")")},
             Kasus{"sisa", 1e308, tunggu("terlalu besar di kolom sisa (\"1e+308\")")},
         }) {
        SCOPED_TRACE(k.kolom);
        sql::jalankan(d.db(),
                      QStringLiteral("UPDATE TDL_DETAILTRANSAKSI SET Status = 'b', JUMLAH_BARANG = 2, HARGA_BARANG = 24000, "
                                     "sisa = 6, %1 = ?").arg(QLatin1String(k.kolom)),
                      {k.nilai});
        Simpanan s(d.db(), QStringLiteral("01"));
        const kartu::HasilUpdateKasir h = kartu::updateKartuKasir(s, hak::daftarBarang);
        s.selesai();
        EXPECT_EQ(h.tercatat, 0);
        EXPECT_EQ(h.pesan, QStringList{k.pesan});
        EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2")).toInt(), 0);
        EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT keluar FROM barang")).toDouble(), 0);
        EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM TDL_DETAILTRANSAKSI")).toString(), QStringLiteral("b"));
    }
    d.jalankan(QStringLiteral("UPDATE TDL_DETAILTRANSAKSI SET JUMLAH_BARANG = 2.5, sisa = 6"));
    Simpanan s(d.db(), QStringLiteral("01"));
    EXPECT_EQ(kartu::updateKartuKasir(s, hak::daftarBarang).tercatat, 1);
    s.selesai();
    EXPECT_EQ(nilai(QStringLiteral("SELECT keluar || ' ' || sisa FROM keluar_masuk2")).toString(), QStringLiteral("30.0 6.0"));
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT keluar FROM barang")).toDouble(), 30);
}

// A big-unit line counts the box it was written with: the box noted with it (12, or 10 for the line
// written after the box changed under the day by a version that did not refuse that), or, for a
// line the previous version wrote with the average alone, the one its own cost tells at that
// average. A line that tells nothing waits, named, never counted at the item's box now.
TEST_F(KartuKasir, BarisDusDihitungDenganKonversiSaatDitulis)
{
    d.jalankan(QStringLiteral(
        "DELETE FROM TDL_DETAILTRANSAKSI; UPDATE barang SET hpp = 1500 WHERE kode = 'A1';"
        "INSERT INTO TDL_DETAILTRANSAKSI (ID, KD_TRANSAKSI, kode, nama, satuan, JUMLAH_BARANG, HARGA_BARANG, hpp, sisa) "
        "VALUES (1, 'K000000001', 'A1', 'Gula', 'DUS', 2, 24000, 36000, 6), "
        "(3, 'K000000001', 'A1', 'Gula', 'DUS', 2, 24000, 36000, 6), "
        "(4, 'K000000001', 'A1', 'Gula', 'DUS', 2, 24000, 0, 6);"
        "UPDATE barang SET konversi = 10 WHERE kode = 'A1';"
        "INSERT INTO TDL_DETAILTRANSAKSI (ID, KD_TRANSAKSI, kode, nama, satuan, JUMLAH_BARANG, HARGA_BARANG, hpp, sisa) "
        "VALUES (2, 'K000000001', 'A1', 'Gula', 'DUS', 2, 20000, 30000, 6);"
        // Written by the previous version: no box noted, with or without the average.
        "UPDATE hpp_baris_kasir SET konversi = NULL WHERE ID = 3; DELETE FROM hpp_baris_kasir WHERE ID = 4"));
    Simpanan s(d.db(), QStringLiteral("01"));
    const kartu::HasilUpdateKasir h = kartu::updateKartuKasir(s, hak::daftarBarang);
    s.selesai();
    EXPECT_EQ(h.pesan, QStringList{kartu::teksKonversiBelumPasti(QStringLiteral("K000000001"), QStringLiteral("DUS"),
                                                                  QStringLiteral("A1")) +
                                   QStringLiteral(", barang dengan kode : A1 belum di-Update!")});
    EXPECT_EQ(h.tercatat, 3);
    QStringList keluar;
    QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT keluar, harga FROM keluar_masuk2 ORDER BY id"));
    while (q.next())
        keluar << QStringLiteral("%1 @ %2").arg(q.value(0).toDouble()).arg(q.value(1).toDouble());
    EXPECT_EQ(keluar, (QStringList{"24 @ 2000", "20 @ 2000", "24 @ 2000"}));
    QStringList dicatat;
    q = sql::jalankan(d.db(), QStringLiteral("SELECT ID || ' ' || COALESCE(konversi, '-') || ' ' || Status FROM TDL_DETAILTRANSAKSI "
                                             "LEFT JOIN hpp_baris_kasir USING (ID) ORDER BY ID"));
    while (q.next())
        dicatat << q.value(0).toString();
    EXPECT_EQ(dicatat, (QStringList{"1 12.0 s", "2 10.0 s", "3 12.0 s", "4 - b"}));
}

TEST_F(KartuKasir, KodeGandaAntarHariMenunggu)
{
    // "T001" sold on 1 March and again on 2 March: a line cannot tell which sale it belongs to,
    // so it waits (it would go on the card under the wrong day). A code left behind by an
    // imported sale does not count: the line goes under the pending sale's day.
    d.jalankan(QStringLiteral(
        "DELETE FROM TDL_DETAILTRANSAKSI; DELETE FROM TBL_TRANSAKSI;"
        "INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, TGL_TRANSAKSI, pelanggan, Status) VALUES "
        "('T001', '2026-03-01', 'A', 'b'), ('T001', '2026-03-02', 'B', 'b'), "
        "('T002', '2026-02-01', 'LAMA', 's'), ('T002', '2026-03-03', 'BARU', 'b');"
        "INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, nama, satuan, waktu, JUMLAH_BARANG, HARGA_BARANG, "
        "sisa, Status) VALUES ('T001', 'A1', 'Gula', 'PCS', '10:00:00', 1, 100, 9, 'b'),"
        "('T001', 'A1', 'Gula', 'PCS', '11:00:00', 1, 50, 8, 'b'),"
        "('T002', 'A1', 'Gula', 'PCS', '12:00:00', 1, 70, 7, 'b')"));
    QStringList kode;
    kartu::HasilUpdateKasir h;
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        h = kartu::updateKartuKasir(s, hak::daftarBarang, {}, [&](const QString& k) { kode << k; });
        s.selesai();
    }
    EXPECT_EQ(kode, QStringList({"T001", "T001", "T002"}));
    EXPECT_EQ(h.tercatat, 1);
    const QString menunggu =
        QStringLiteral("Kode transaksi T001 dipakai lebih dari satu penjualan, barang dengan kode : A1 belum di-Update!");
    EXPECT_EQ(h.pesan, QStringList({menunggu, menunggu}));
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM TDL_DETAILTRANSAKSI WHERE Status = 'b'")).toInt(), 2);
    EXPECT_EQ(nilai(QStringLiteral("SELECT tanggal || ' ' || namaP FROM keluar_masuk2")).toString(),
              QStringLiteral("2026-03-03 BARU"));
}

TEST_F(KartuKasir, GagalDiTengahTidakMeninggalkanApaPun)
{
    // A failure part-way (here a broken log table, at the second line logged) leaves no row,
    // counter or status behind.
    d.jalankan(QStringLiteral("INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, TGL_TRANSAKSI) VALUES ('K000000009', '2026-03-05')"));
    sql::jalankan(d.db(), QStringLiteral("CREATE TRIGGER rusak BEFORE INSERT ON keluar_masuk2 WHEN NEW.no_ref = "
                                         "'K000000009' BEGIN SELECT RAISE(ABORT, 'rusak'); END"));
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        EXPECT_THROW(kartu::updateKartuKasir(s, hak::daftarBarang), GalatDatabase);
    }
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2")).toInt(), 0);
    EXPECT_DOUBLE_EQ(nilai(QStringLiteral("SELECT keluar FROM barang")).toDouble(), 0);
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM TDL_DETAILTRANSAKSI WHERE Status = 'b'")).toInt(), 4);
    EXPECT_TRUE(kunciBebas(d.db()));
}
