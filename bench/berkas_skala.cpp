#include "bench/berkas_skala.h"

#include <QFile>
#include <QSqlQuery>

#include "core/galat.h"
#include "core/simpan.h"
#include "core/skema.h"
#include "core/sql.h"
#include "ledger/saldo.h"
#include "tests/support/database_uji.h"

namespace selvantar::bench {
namespace {

// The bulk load, in the order the rows depend on each other. {HARI} is the number of days.
// Prices: item i sells at 1,000 + (i * 37 % 500) * 100 and costs 70 % of that.
const char* const kSkrip = R"(
CREATE TEMP TABLE hari AS
  WITH RECURSIVE n(d) AS (SELECT 0 UNION ALL SELECT d + 1 FROM n WHERE d < {HARI} - 1)
  SELECT d, date('2022-01-01', '+' || d || ' days') AS tanggal FROM n;
CREATE TEMP TABLE angka AS
  WITH RECURSIVE n(s) AS (SELECT 0 UNION ALL SELECT s + 1 FROM n WHERE s < 249) SELECT s FROM n;

INSERT INTO barang (kode, nama, harga_beli, hpp, harga_jual)
  SELECT printf('B%04d', s * 8 + k.d), 'Barang ' || (s * 8 + k.d), 700 + ((s * 8 + k.d) * 37 % 500) * 70,
         700 + ((s * 8 + k.d) * 37 % 500) * 70, 1000 + ((s * 8 + k.d) * 37 % 500) * 100
  FROM angka, (SELECT d FROM hari WHERE d < 8) k ORDER BY 1;

-- Sales: 200 invoices and 50 cashier sales a day, numbered per month and user as the counters do.
CREATE TEMP TABLE jual AS
  SELECT h.d * 250 + a.s AS g, h.d, h.tanggal, a.s,
         printf('%s%s%02d%04d', CASE WHEN a.s < 200 THEN 'FJ' ELSE 'KS' END,
                strftime('%m', h.tanggal) || substr(h.tanggal, 3, 2), a.s % 8 + 1,
                (CAST(strftime('%d', h.tanggal) AS INTEGER) - 1) * 32 + a.s / 8 + 1) AS nomor,
         printf('C%04d', (h.d * 250 + a.s) % 1001) AS pelanggan,
         CASE WHEN a.s >= 200 OR a.s % 20 < 12 THEN 'Tunai' WHEN a.s % 20 < 15 THEN 'Bank' ELSE 'Kredit' END AS cara
  FROM hari h, angka a ORDER BY h.d, a.s;
CREATE TEMP TABLE baris AS
  SELECT j.g, j.nomor, j.tanggal, k.d AS k, (j.g * 31 + k.d * 197) % 2000 AS item, 1 + (j.g + k.d) % 5 AS jumlah
  FROM jual j, (SELECT d FROM hari WHERE d < 6) k WHERE k.d <= j.g * 7 % 6 ORDER BY j.g, k.d;
CREATE TEMP TABLE jual_total AS
  SELECT g, SUM(jumlah * (1000 + (item * 37 % 500) * 100)) AS total, SUM(jumlah * (700 + (item * 37 % 500) * 70)) AS hpp
  FROM baris GROUP BY g;

INSERT INTO hpenjualan (nomor, tanggal, kode_pelanggan, pelanggan, ID, keterangan, total, totals, piutang, cara_bayar, tipe, hpp)
  SELECT j.nomor, j.tanggal, j.pelanggan, 'Pelanggan ' || j.pelanggan, j.g + 1, '', t.total, t.total,
         CASE WHEN j.cara = 'Kredit' THEN t.total ELSE 0 END, j.cara, 'J', t.hpp
  FROM jual j JOIN jual_total t USING (g) ORDER BY j.g;
INSERT INTO dpenjualan (nomor, kode, ID, nama, jumlah, satuan, satuan2, satuan3, harga, total, hargaasli, sisa)
  SELECT nomor, printf('B%04d', item), g * 6 + k + 1, 'Barang ' || item, jumlah, 'PCS', 'PCS', 'PCS',
         1000 + (item * 37 % 500) * 100, jumlah * (1000 + (item * 37 % 500) * 100), 1000 + (item * 37 % 500) * 100, jumlah
  FROM baris ORDER BY g, k;

-- Credit sales: the receivable, settled by a receipt 30 days later when that day is in the file.
INSERT INTO piutang (nomor, tanggal, jatuh_tempo, kode_pelanggan, nama_pelanggan, keterangan, no_ref, debet, kredit, sisa, status)
  SELECT j.nomor, j.tanggal, date(j.tanggal, '+30 days'), j.pelanggan, 'Pelanggan ' || j.pelanggan, 'Penjualan', j.nomor,
         t.total, CASE WHEN j.d + 30 < {HARI} THEN t.total ELSE 0 END,
         CASE WHEN j.d + 30 < {HARI} THEN 0 ELSE t.total END, CASE WHEN j.d + 30 < {HARI} THEN 'l' ELSE 'b' END
  FROM jual j JOIN jual_total t USING (g) WHERE j.cara = 'Kredit' ORDER BY j.g;

-- Purchases: 14 a day of 8 lines, 40 of each item, half on credit.
CREATE TEMP TABLE beli AS
  SELECT h.d * 14 + a.s AS g, h.d, h.tanggal, a.s,
         printf('PB%s%02d%04d', strftime('%m', h.tanggal) || substr(h.tanggal, 3, 2), a.s % 8 + 1,
                (CAST(strftime('%d', h.tanggal) AS INTEGER) - 1) * 2 + a.s / 8 + 1) AS nomor
  FROM hari h, angka a WHERE a.s < 14 ORDER BY h.d, a.s;
CREATE TEMP TABLE beli_baris AS
  SELECT b.g, b.nomor, b.tanggal, k.d AS k, (b.g * 8 + k.d) % 2000 AS item, 40 AS jumlah
  FROM beli b, (SELECT d FROM hari WHERE d < 8) k ORDER BY b.g, k.d;

-- Journal lines of every document, in date order: `urut` orders the documents of one day.
CREATE TEMP TABLE jl (tanggal TEXT, urut INTEGER, nomor TEXT, perkiraan TEXT, deskripsi TEXT, debet REAL, kredit REAL);
INSERT INTO jl
  SELECT '2022-01-01', 0, 'JSA0122010001', '01.111', 'Modal awal', 1000000000, 0
  UNION ALL SELECT '2022-01-01', 1, 'JSA0122010001', '03.111', 'Modal awal', 0, 1000000000
  UNION ALL SELECT '2022-01-01', 2, 'JSA0122010001', '01.131', 'Persediaan awal', SUM(200 * (700 + (i * 37 % 500) * 70)), 0
    FROM (SELECT s * 8 + k.d AS i FROM angka, (SELECT d FROM hari WHERE d < 8) k)
  UNION ALL SELECT '2022-01-01', 3, 'JSA0122010001', '03.111', 'Persediaan awal', 0, SUM(200 * (700 + (i * 37 % 500) * 70))
    FROM (SELECT s * 8 + k.d AS i FROM angka, (SELECT d FROM hari WHERE d < 8) k);
INSERT INTO jl
  SELECT j.tanggal, 100 + j.g * 4 + x.d, 'J' || j.nomor,
         CASE x.d WHEN 0 THEN CASE j.cara WHEN 'Tunai' THEN '01.111' WHEN 'Bank' THEN '01.112' ELSE '01.121' END
                  WHEN 1 THEN '04.111' WHEN 2 THEN '05.111' ELSE '01.131' END,
         'Penjualan ' || j.nomor,
         CASE x.d WHEN 0 THEN t.total WHEN 2 THEN t.hpp ELSE 0 END,
         CASE x.d WHEN 1 THEN t.total WHEN 3 THEN t.hpp ELSE 0 END
  FROM jual j JOIN jual_total t USING (g), (SELECT d FROM hari WHERE d < 4) x;
INSERT INTO jl
  SELECT b.tanggal, 10000000000 + b.g * 2 + x.d, 'J' || b.nomor,
         CASE WHEN x.d = 0 THEN '01.131' WHEN b.s % 2 = 0 THEN '01.111' ELSE '02.111' END,
         'Pembelian ' || b.nomor,
         CASE WHEN x.d = 0 THEN t.total ELSE 0 END, CASE WHEN x.d = 1 THEN t.total ELSE 0 END
  FROM beli b JOIN (SELECT g, SUM(jumlah * (700 + (item * 37 % 500) * 70)) AS total FROM beli_baris GROUP BY g) t USING (g),
       (SELECT d FROM hari WHERE d < 2) x;
INSERT INTO jl
  SELECT date(j.tanggal, '+30 days'), 20000000000 + j.g * 2 + x.d, 'JPP' || substr(j.nomor, 3),
         CASE x.d WHEN 0 THEN '01.111' ELSE '01.121' END, 'Pelunasan ' || j.nomor,
         CASE x.d WHEN 0 THEN t.total ELSE 0 END, CASE x.d WHEN 1 THEN t.total ELSE 0 END
  FROM jual j JOIN jual_total t USING (g), (SELECT d FROM hari WHERE d < 2) x
  WHERE j.cara = 'Kredit' AND j.d + 30 < {HARI};
INSERT INTO jl
  SELECT h.tanggal, 30000000000 + h.d * 6 + e.d * 2 + x.d,
         printf('JKK%s01%04d', strftime('%m', h.tanggal) || substr(h.tanggal, 3, 2),
                (CAST(strftime('%d', h.tanggal) AS INTEGER) - 1) * 3 + e.d + 1),
         CASE WHEN x.d = 1 THEN '01.111' WHEN e.d = 0 THEN '06.121' WHEN e.d = 1 THEN '06.122' ELSE '06.124' END,
         'Biaya harian', CASE WHEN x.d = 0 THEN 150000 + h.d % 7 * 1000 ELSE 0 END,
         CASE WHEN x.d = 1 THEN 150000 + h.d % 7 * 1000 ELSE 0 END
  FROM hari h, (SELECT d FROM hari WHERE d < 3) e, (SELECT d FROM hari WHERE d < 2) x;

INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode)
  SELECT nomor, MIN(tanggal), substr(nomor, 2), MIN(deskripsi), TOTAL(debet), 'um' FROM jl GROUP BY nomor ORDER BY MIN(tanggal), MIN(urut);
INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid)
  SELECT nomor, tanggal, perkiraan, deskripsi, debet, kredit, 'Belum' FROM jl ORDER BY tanggal, urut;

-- The stock log: the opening stock, then the purchases and sales of each day in entry order.
INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, namaP, satuan, waktu, masuk, keluar, harga, nomor)
  SELECT kode, tanggal, no_ref, nama, namaP, 'PCS', '08:00:00', masuk, keluar, harga, no_ref FROM (
    SELECT '2022-01-01' AS tanggal, 0 AS urut, printf('B%04d', s * 8 + k.d) AS kode, 'SALDO AWAL' AS no_ref,
           'Barang ' || (s * 8 + k.d) AS nama, 'Saldo awal' AS namaP, 200 AS masuk, 0 AS keluar,
           700 + ((s * 8 + k.d) * 37 % 500) * 70 AS harga
      FROM angka, (SELECT d FROM hari WHERE d < 8) k
    UNION ALL
    SELECT tanggal, 1 + g * 8 + k, printf('B%04d', item), nomor, 'Barang ' || item, 'Pembelian', jumlah, 0,
           700 + (item * 37 % 500) * 70 FROM beli_baris
    UNION ALL
    SELECT tanggal, 1000000000 + g * 6 + k, printf('B%04d', item), nomor, 'Barang ' || item, 'Penjualan', 0, jumlah,
           1000 + (item * 37 % 500) * 100 FROM baris)
  ORDER BY tanggal, urut;
UPDATE keluar_masuk2 SET sisa = w.s, total = w.s * keluar_masuk2.harga
  FROM (SELECT id, SUM(masuk - keluar) OVER (PARTITION BY inv_code ORDER BY id) AS s FROM keluar_masuk2) w
  WHERE keluar_masuk2.id = w.id;

DROP TABLE temp.jl;
DROP TABLE temp.baris;
DROP TABLE temp.beli_baris
)";

// The tables the load fills: their indexes go first and are made again once, as a bulk load wants.
const char* const kTabelBesar[] = {"hjurnal", "djurnal", "hpenjualan", "dpenjualan", "piutang", "keluar_masuk2"};

void buangIndeks(const QSqlDatabase& db)
{
    for (const char* tabel : kTabelBesar) {
        const QStringList nama = uji::kolom(
            db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND tbl_name = '%1'")
                    .arg(QLatin1String(tabel)));
        for (const QString& n : nama)
            sql::jalankan(db, QStringLiteral("DROP INDEX \"%1\"").arg(n));
    }
}

int angka(const QSqlDatabase& db, const QString& perintah) { return sql::satuNilai(db, perintah)->toInt(); }

}  // namespace

void buatBerkasSkala(const QString& path, int hari)
{
    uji::DatabaseUji d;
    {
        const QSqlDatabase db = d.db();
        sql::jalankan(db, QStringLiteral("PRAGMA synchronous = OFF"));
        sql::jalankan(db, QStringLiteral("PRAGMA cache_size = -262144"));
        buangIndeks(db);
        sql::jalankan(db, QStringLiteral("BEGIN"));
        skema::jalankanSkrip(db, QString::fromLatin1(kSkrip).replace(QStringLiteral("{HARI}"), QString::number(hari)));
        sql::jalankan(db, QStringLiteral("COMMIT"));
        skema::terapkan(db);  // the indexes again
        sql::jalankan(db, QStringLiteral("UPDATE barang SET jumlah_akhir = (SELECT sisa FROM keluar_masuk2 k "
                                         "WHERE k.inv_code = barang.kode ORDER BY id DESC LIMIT 1)"));
        Simpanan s(db, QStringLiteral("01"));
        ledger::hitungUlangPenuh(s);
        s.selesai();
        sql::jalankan(db, QStringLiteral("PRAGMA synchronous = FULL"));
    }
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
    if (!QFile::copy(d.path(), path))
        throw Galat(QStringLiteral("%1 tidak dapat ditulis").arg(path));
}

QStringList periksaBerkasSkala(const QSqlDatabase& db)
{
    QStringList keluhan;
    const QString cepat = sql::satuNilai(db, QStringLiteral("PRAGMA quick_check"))->toString();
    if (cepat != QLatin1String("ok"))
        keluhan << QStringLiteral("quick_check: %1").arg(cepat);
    if (const int n = angka(db, QStringLiteral("SELECT COUNT(*) FROM (SELECT nomor FROM djurnal GROUP BY nomor "
                                               "HAVING ROUND(TOTAL(debet) - TOTAL(kredit), 2) <> 0)")))
        keluhan << QStringLiteral("%1 jurnal tidak balance").arg(n);
    // The current-year profit account carries the profit beside its own lines.
    if (const int n = angka(db, QStringLiteral(
                                    "SELECT COUNT(*) FROM coa c WHERE tingkat = 'D' "
                                    "AND perkiraan NOT IN (SELECT perkiraan FROM penghubung WHERE kode = 'rl') "
                                    "AND (ABS(debet1 - (SELECT TOTAL(debet) FROM djurnal j WHERE j.perkiraan = c.perkiraan)) > 0.005 "
                                    "OR ABS(kredit1 - (SELECT TOTAL(kredit) FROM djurnal j WHERE j.perkiraan = c.perkiraan)) > 0.005)")))
        keluhan << QStringLiteral("%1 akun dengan total tidak sama dengan barisnya").arg(n);
    if (const int n = angka(db, QStringLiteral("SELECT COUNT(*) FROM barang b WHERE ABS(b.jumlah_akhir - IFNULL("
                                               "(SELECT sisa FROM keluar_masuk2 k WHERE k.inv_code = b.kode "
                                               "ORDER BY id DESC LIMIT 1), 0)) > 1e-9")))
        keluhan << QStringLiteral("%1 barang dengan stok tidak sama dengan kartu stoknya").arg(n);
    if (const int n = angka(db, QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2 WHERE sisa < 0")))
        keluhan << QStringLiteral("%1 baris kartu stok dengan sisa di bawah nol").arg(n);
    return keluhan;
}

}  // namespace selvantar::bench
