/*
 * Builds the database the scale benchmark runs on and checks such a database afterwards.
 * buatBerkasSkala enters the master data through the ordinary modules, drops the indexes and
 * triggers of the large tables, fills those tables with one SQL script, applies the schema again,
 * recounts the ledger and copies the result to its destination. The script and the C++ code agree
 * on codes, account numbers and row counts only by repeating them, so a change on one side needs
 * the same change on the other. periksaBerkasSkala only reads, comparing ledger, stock and open
 * items with each other.
 */
#include "bench/berkas_skala.h"

#include <cmath>

#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>

#include "cashbank/bank.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/perusahaan.h"
#include "core/setup_awal.h"
#include "core/simpan.h"
#include "core/skema.h"
#include "core/sql.h"
#include "ledger/jurnal.h"
#include "ledger/saldo.h"
#include "masterdata/barang.h"
#include "masterdata/mitra.h"
#include "tests/support/database_uji.h"

namespace selvantar::bench {
namespace {

// The script repeats this number as "% 2000" for sales and purchase lines. It also equals 250
// purchases of 8 lines, so that many purchases in a row restock each item exactly once. Purchase 0
// covers items 0 to 7, purchase 249 covers 1992 to 1999, and purchase 250 starts again at item 0.
constexpr int kBarang = 2000;
// Repeated in the script as "% 1001". It shares no factor with the 250 sales of a day, so a
// customer moves through the slots that decide the way of paying: customer 0 buys in slot 0 on day
// 0 and, as invoice 1001, in slot 1 on day 4. With 1000 customers, each would stay in one slot and
// always pay the same way.
constexpr int kPelanggan = 1001;
// Repeated in the script as "% 10", which picks the supplier from a purchase's place in its day.
// With 14 purchases a day, suppliers 0 to 3 get two and the others one.
constexpr int kPemasok = 10;
// The script assigns sales and purchases with "% 8 + 1", so slot 9 of a day belongs to user 02. It
// joins the documents to the counters in hitung by user, and with fewer users here the documents
// of the absent ones would silently drop out of that join.
constexpr int kPengguna = 8;
// Has to last until an item's first purchase, since the script never checks the stock before it
// sells. Item 1999 waits longest: it is the last line of purchase 249, which falls on day 17 (249
// / 14). A value too small shows up as negative rows in periksaBerkasSkala.
constexpr double kStokAwal = 200;

// Item 7 becomes B0007. The script gets the index back by cutting off the first character and
// casting the rest to an integer, so the prefix must stay one character long and the rest must
// stay numeric.
QString kodeBarang(int i) { return QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0')); }
// Must give the same text as printf('C%04d') in the script. The sales are joined to pelanggan by
// this code, so a differing width would leave them without a customer and out of the result.
QString kodePelanggan(int i) { return QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')); }
// Two digits here, as in printf('S%02d') in the script, which joins purchases to pemasok by this
// code.
QString kodePemasok(int i) { return QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')); }
// The product is taken first, then the remainder, so item 1 costs 1000 + 37 * 100 = 4700. As 37
// and 500 share no factor, 500 items in a row get 500 different prices between 1000 and 50900, and
// the pattern then repeats.
double hargaJual(int i) { return 1000 + (i * 37 % 500) * 100; }
// Exactly 70 % of hargaJual for the same item, as both use the same remainder: item 1 gives 700 +
// 37 * 70 = 3290 against 4700. The results are whole numbers, so sums of quantity times price
// gather no rounding error at these sizes.
double hargaPokok(int i) { return 700 + (i * 37 % 500) * 70; }

// The bulk load, in the order the rows depend on each other. {HARI} is the number of days; the
// items, partners, users and counters are those isiDataInduk entered. Each document takes its
// numbers from its user's counters in entry order, as the saves do one after another, and its
// rows are those its save writes (column for column, the same texts).
const char* const kSkrip = R"(
CREATE TEMP TABLE hari (d INTEGER PRIMARY KEY, tanggal TEXT);
INSERT INTO hari
  WITH RECURSIVE n(d) AS (SELECT 0 UNION ALL SELECT d + 1 FROM n WHERE d < {HARI} - 1)
  SELECT d, date('{AWAL}', '+' || d || ' days') FROM n;
CREATE TEMP TABLE angka AS
  WITH RECURSIVE n(s) AS (SELECT 0 UNION ALL SELECT s + 1 FROM n WHERE s < 249) SELECT s FROM n;
CREATE TEMP TABLE item (i INTEGER PRIMARY KEY, kode TEXT, nama TEXT, jual REAL, pokok REAL);
INSERT INTO item SELECT CAST(substr(kode, 2) AS INTEGER), kode, nama, harga_jual, hpp FROM barang;

-- Sales: 250 invoices a day over 8 users, 60 % in cash, 15 % through the bank, 25 % on credit.
CREATE TEMP TABLE jual AS
  SELECT CAST(h.d * 250 + a.s AS INTEGER) AS g, h.d, h.tanggal, a.s, printf('%02d', a.s % 8 + 1) AS user,
         printf('C%04d', (h.d * 250 + a.s) % 1001) AS pelanggan,
         CASE WHEN a.s % 20 < 12 THEN 'Kas' WHEN a.s % 20 < 15 THEN 'Bank' ELSE 'Hutang' END AS cara
  FROM hari h, angka a;
CREATE TEMP TABLE baris AS
  SELECT j.g, k.s AS k, CAST((j.g * 31 + k.s * 197) % 2000 AS INTEGER) AS item, 1 + (j.g + k.s) % 5 AS jumlah
  FROM jual j, (SELECT s FROM angka WHERE s < 6) k WHERE k.s <= j.g * 7 % 6;
CREATE TEMP TABLE jual_total AS
  SELECT g, SUM(b.jumlah * i.jual) AS total, SUM(b.jumlah * i.pokok) AS hpp FROM baris b JOIN item i ON i.i = b.item GROUP BY g;

-- Purchases: 14 a day of 8 lines, every other one on credit. Each restocks its item with what
-- the item sold since its last purchase (250 purchases earlier) and 2 more, at its cost.
CREATE TEMP TABLE beli AS
  SELECT CAST(h.d * 14 + a.s AS INTEGER) AS g, h.d, h.tanggal, a.s, printf('%02d', a.s % 8 + 1) AS user,
         printf('S%02d', a.s % 10) AS pemasok, a.s % 2 AS kredit
  FROM hari h, angka a WHERE a.s < 14;
CREATE INDEX temp.ix_jual_g ON jual (g);
CREATE TEMP TABLE laku AS
  SELECT b.item, j.d, SUM(b.jumlah) AS jumlah FROM baris b JOIN jual j ON j.g = b.g GROUP BY b.item, j.d;
CREATE INDEX temp.ix_laku ON laku (item, d);
CREATE TEMP TABLE beli_baris AS
  SELECT b.g, k.s AS k, CAST((b.g * 8 + k.s) % 2000 AS INTEGER) AS item,
         2 + (SELECT TOTAL(l.jumlah) FROM laku l WHERE l.item = (b.g * 8 + k.s) % 2000
                AND l.d >= CASE WHEN b.g >= 250 THEN (b.g - 250) / 14 ELSE 0 END AND l.d < b.d) AS jumlah
  FROM beli b, (SELECT s FROM angka WHERE s < 8) k;
CREATE TEMP TABLE beli_total AS
  SELECT g, SUM(b.jumlah * i.pokok) AS total FROM beli_baris b JOIN item i ON i.i = b.item GROUP BY g;

-- Every document in entry order: each morning the receipts of the credit sales and the payments
-- of the credit purchases of 30 days before, then the purchases, the sales and three expenses.
-- The n* columns count the numbers a document draws from each counter.
CREATE TEMP TABLE dok (id INTEGER PRIMARY KEY, tanggal TEXT, jenis TEXT, g INTEGER, user TEXT, kredit INTEGER,
                       nst, npt, nry, npy, nkm, ngl, nrn, npn);
INSERT INTO dok (tanggal, jenis, g, user, kredit, nst, npt, nry, npy, nkm, ngl, nrn, npn)
  SELECT tanggal, jenis, g, user, kredit, jenis = 'jual', jenis = 'beli', jenis = 'terima', jenis = 'bayar',
         jenis IN ('terima', 'bayar', 'biaya'), CASE jenis WHEN 'jual' THEN 2 ELSE 1 END,
         jenis = 'jual' AND kredit, jenis = 'beli' AND kredit
  FROM (SELECT date(tanggal, '+30 days') AS tanggal, 0 AS urut, 'terima' AS jenis, g, user, 0 AS kredit
          FROM jual WHERE cara = 'Hutang' AND d + 30 < {HARI}
        UNION ALL SELECT date(tanggal, '+30 days'), 1, 'bayar', g, user, 0 FROM beli WHERE kredit AND d + 30 < {HARI}
        UNION ALL SELECT tanggal, 2, 'beli', g, user, kredit FROM beli
        UNION ALL SELECT tanggal, 3, 'jual', g, user, cara = 'Hutang' FROM jual
        UNION ALL SELECT h.tanggal, 4, 'biaya', h.d * 3 + e.s, printf('%02d', e.s + 1), 0
          FROM hari h, (SELECT s FROM angka WHERE s < 3) e)
  ORDER BY tanggal, urut, g;

-- Each document's numbers: the counter as it stood, raised once per number, 9999 wrapping to 1.
CREATE TEMP TABLE urut AS
  SELECT d.*, strftime('%m', d.tanggal) || substr(d.tanggal, 3, 2) AS bulan,
         id - MIN(id) OVER (PARTITION BY tanggal) AS ke,
         SUM(nst) OVER w AS kst, SUM(npt) OVER w AS kpt, SUM(nry) OVER w AS kry, SUM(npy) OVER w AS kpy,
         SUM(nkm) OVER w AS kkm, SUM(ngl) OVER w AS kgl, SUM(nrn) OVER w AS krn, SUM(npn) OVER w AS kpn
  FROM dok d WINDOW w AS (PARTITION BY user ORDER BY id);
CREATE TEMP TABLE nomor AS
  SELECT u.id, u.tanggal, u.jenis, u.g, u.user, u.kredit,
         printf('%02d:%02d:%02d', 8 + u.ke * 100 / 3600, u.ke * 100 / 60 % 60, u.ke * 100 % 60) AS waktu,
         CASE u.jenis WHEN 'jual' THEN {NOMOR:ST:ST:u.kst} WHEN 'beli' THEN {NOMOR:PT:PT:u.kpt}
                      WHEN 'terima' THEN {NOMOR:RY:RY:u.kry} WHEN 'bayar' THEN {NOMOR:PY:PY:u.kpy}
                      ELSE {NOMOR:KK:KM:u.kkm} END AS nomor,
         {NOMOR:GL:GL:u.kgl - u.ngl + 1} AS gl1, {NOMOR:GL:GL:u.kgl} AS gl2,
         CASE WHEN u.jenis = 'jual' AND u.kredit THEN {NOMOR:RN:RN:u.krn}
              WHEN u.jenis = 'beli' AND u.kredit THEN {NOMOR:PN:PN:u.kpn} END AS pos,
         CASE u.jenis WHEN 'terima' THEN {NOMOR:KM:KM:u.kkm} WHEN 'bayar' THEN {NOMOR:KK:KM:u.kkm} END AS kas
  FROM urut u JOIN hitung h ON h.user_id = u.user;
CREATE INDEX temp.ix_nomor_g ON nomor (jenis, g);
CREATE INDEX temp.ix_nomor_id ON nomor (id);
CREATE INDEX temp.ix_jual_total_g ON jual_total (g);
CREATE INDEX temp.ix_baris_g ON baris (g);
CREATE INDEX temp.ix_beli_g ON beli (g);
CREATE INDEX temp.ix_beli_total_g ON beli_total (g);
CREATE INDEX temp.ix_beli_baris_g ON beli_baris (g);
UPDATE hitung SET ST = (hitung.ST + n.st - 1) % 9999 + 1, PT = (hitung.PT + n.pt - 1) % 9999 + 1,
                  RY = (hitung.RY + n.ry - 1) % 9999 + 1, PY = (hitung.PY + n.py - 1) % 9999 + 1,
                  KM = (hitung.KM + n.km - 1) % 9999 + 1, GL = (hitung.GL + n.gl - 1) % 9999 + 1,
                  RN = (hitung.RN + n.rn - 1) % 9999 + 1, PN = (hitung.PN + n.pn - 1) % 9999 + 1
  FROM (SELECT user, MAX(kst) AS st, MAX(kpt) AS pt, MAX(kry) AS ry, MAX(kpy) AS py, MAX(kkm) AS km, MAX(kgl) AS gl,
               MAX(krn) AS rn, MAX(kpn) AS pn FROM urut GROUP BY user) n
  WHERE hitung.user_id = n.user;
-- (A counter that drew nothing keeps its value: (c - 1) % 9999 + 1 is c, and 0 for c = 0.)

-- Sales: header, lines, receivable.
INSERT INTO hpenjualan (ID, nomor, tanggal, keterangan, kode_pelanggan, pelanggan, sales, total, biaya_kirim, ppn, totals,
                        uang_muka, uang_muka2, piutang, cara_bayar, tipe, no_ref, no_so, hpp)
  SELECT (SELECT COALESCE(MAX(ID), 0) FROM hpenjualan) + ROW_NUMBER() OVER (ORDER BY n.id), n.nomor, n.tanggal, '-',
         j.pelanggan, p.nama, NULL, t.total, 0, 0, t.total, CASE WHEN n.kredit THEN 0 ELSE t.total END, 0,
         CASE WHEN n.kredit THEN t.total ELSE 0 END, j.cara, 'jl', '-', NULL, t.hpp
  FROM nomor n JOIN jual j ON j.g = n.g JOIN jual_total t ON t.g = n.g JOIN pelanggan p ON p.kode = j.pelanggan
  WHERE n.jenis = 'jual' ORDER BY n.id;
INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, Disc, hargaasli, jml_kembali,
                        sisa, konversi, harga_bersih, ppn, hpp, ppn_terpisah, bkp)
  SELECT (SELECT COALESCE(MAX(ID), 0) FROM dpenjualan) + ROW_NUMBER() OVER (ORDER BY n.id, b.k), n.nomor, i.kode, i.nama,
         b.jumlah, 'PCS', 'PCS', 'PCS', i.jual, b.jumlah * i.jual, NULL, i.jual, 0, b.jumlah, 1, i.jual, 0,
         b.jumlah * i.pokok, 'y', 'y'
  FROM nomor n JOIN baris b ON b.g = n.g JOIN item i ON i.i = b.item WHERE n.jenis = 'jual' ORDER BY n.id, b.k;

-- Receivables and payables, each settled in full by its receipt or payment when that day is in the file.
CREATE TEMP TABLE pos AS
  SELECT n.jenis, n.pos, n.nomor, n.tanggal, date(n.tanggal, '+30 days') AS jatuh_tempo, n.user,
         CASE n.jenis WHEN 'jual' THEN j.pelanggan ELSE b.pemasok END AS mitra,
         CASE n.jenis WHEN 'jual' THEN jt.total ELSE bt.total END AS jumlah,
         CASE n.jenis WHEN 'jual' THEN j.d ELSE b.d END + 30 < {HARI} AS lunas
  FROM nomor n LEFT JOIN jual j ON n.jenis = 'jual' AND j.g = n.g LEFT JOIN jual_total jt ON n.jenis = 'jual' AND jt.g = n.g
       LEFT JOIN beli b ON n.jenis = 'beli' AND b.g = n.g LEFT JOIN beli_total bt ON n.jenis = 'beli' AND bt.g = n.g
  WHERE n.pos IS NOT NULL ORDER BY n.id;
CREATE INDEX temp.ix_pos ON pos (pos);
INSERT INTO piutang (nomor, tanggal, jatuh_tempo, kode_pelanggan, nama_pelanggan, keterangan, no_ref, debet, kredit, sisa,
                     angs, angs_ke, nilai_pot, status, status2, sales)
  SELECT o.pos, o.tanggal, o.jatuh_tempo, o.mitra, p.nama, '-', o.nomor, o.jumlah, CASE WHEN o.lunas THEN o.jumlah ELSE 0 END,
         CASE WHEN o.lunas THEN 0 ELSE o.jumlah END, 0, o.lunas, 0, CASE WHEN o.lunas THEN 'l' ELSE 'b' END, NULL, NULL
  FROM pos o JOIN pelanggan p ON p.kode = o.mitra WHERE o.jenis = 'jual' ORDER BY o.rowid;
INSERT INTO dtrpiutang (nomor, kode_pelanggan, nama_pelanggan, no_ref, keterangan, debet, tanggal, tgl_tagih)
  SELECT o.pos, o.mitra, p.nama, '-', o.nomor, o.jumlah, o.tanggal, NULL
  FROM pos o JOIN pelanggan p ON p.kode = o.mitra WHERE o.jenis = 'jual' ORDER BY o.rowid;

-- Purchases: header, lines, payable.
INSERT INTO hpembelian (nomor, tanggal, keterangan, kode_pemasok, pemasok, total, biaya_kirim, ppn, totals, uang_muka,
                        uang_muka2, hutang, cara_bayar, tipe, no_ref, no_po, konsinyasi, Status, persen_ppn)
  SELECT n.nomor, n.tanggal, '-', b.pemasok, p.nama, t.total, 0, 0, t.total, CASE WHEN n.kredit THEN 0 ELSE t.total END, 0,
         CASE WHEN n.kredit THEN t.total ELSE 0 END, 'Kas', 'bl', '-', NULL, 'n', 'g', NULL
  FROM nomor n JOIN beli b ON b.g = n.g JOIN beli_total t ON t.g = n.g JOIN pemasok p ON p.kode = b.pemasok
  WHERE n.jenis = 'beli' ORDER BY n.id;
INSERT INTO dpembelian (id, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, jml_kembali, sisa, konversi,
                        harga_bersih, bkp, ppn, ppn_terpisah)
  SELECT (SELECT COALESCE(MAX(id), 0) FROM dpembelian) + ROW_NUMBER() OVER (ORDER BY n.id, b.k), n.nomor, i.kode, i.nama,
         b.jumlah, 'PCS', 'PCS', 'PCS', i.pokok, b.jumlah * i.pokok, 0, b.jumlah, 1, i.pokok, 'y', 0, 'y'
  FROM nomor n JOIN beli_baris b ON b.g = n.g JOIN item i ON i.i = b.item WHERE n.jenis = 'beli' ORDER BY n.id, b.k;
INSERT INTO hutang (nomor, tanggal, jatuh_tempo, kode_pemasok, nama_pemasok, keterangan, no_ref, kredit, debet, sisa, status)
  SELECT o.pos, o.tanggal, o.jatuh_tempo, o.mitra, p.nama, '-', o.nomor, o.jumlah, CASE WHEN o.lunas THEN o.jumlah ELSE 0 END,
         CASE WHEN o.lunas THEN 0 ELSE o.jumlah END, CASE WHEN o.lunas THEN 'l' ELSE 'b' END
  FROM pos o JOIN pemasok p ON p.kode = o.mitra WHERE o.jenis = 'beli' ORDER BY o.rowid;
INSERT INTO dtrhutang (nomor, kode_pemasok, nama_pemasok, no_ref, keterangan, kredit, tanggal, tgl_tagih)
  SELECT o.pos, o.mitra, p.nama, '-', o.nomor, o.jumlah, o.tanggal, NULL
  FROM pos o JOIN pemasok p ON p.kode = o.mitra WHERE o.jenis = 'beli' ORDER BY o.rowid;

-- Receipts and payments in cash: the settlement, its line, and the cash book entry.
CREATE TEMP TABLE lunas AS
  SELECT n.id, n.jenis, n.nomor, n.kas, n.tanggal, o.pos, o.tanggal AS tanggal_pos, o.mitra, o.jumlah
  FROM nomor n JOIN nomor asal ON asal.jenis = CASE n.jenis WHEN 'terima' THEN 'jual' ELSE 'beli' END AND asal.g = n.g
       JOIN pos o ON o.pos = asal.pos
  WHERE n.jenis IN ('terima', 'bayar') ORDER BY n.id;
INSERT INTO bpiutang (nomor, tanggal, kode_pelanggan, pelanggan, jumlah, cara_bayar, kode_bank, no_bg, keterangan, status)
  SELECT l.nomor, l.tanggal, l.mitra, p.nama, l.jumlah, 'Kas', NULL, NULL, '-', NULL
  FROM lunas l JOIN pelanggan p ON p.kode = l.mitra WHERE l.jenis = 'terima' ORDER BY l.id;
INSERT INTO dbpiutang (nomor, no_ref, keterangan, jumlah, sebelumnya, sisa, tanggal_st, tanggal_ry)
  SELECT nomor, pos, '-', jumlah, jumlah, 0, tanggal_pos, tanggal FROM lunas WHERE jenis = 'terima' ORDER BY id;
INSERT INTO bhutang (nomor, tanggal, kode_pemasok, pemasok, jumlah, cara_bayar, kode_bank, no_bg, keterangan, status)
  SELECT l.nomor, l.tanggal, l.mitra, p.nama, l.jumlah, 'Kas', NULL, NULL, '-', NULL
  FROM lunas l JOIN pemasok p ON p.kode = l.mitra WHERE l.jenis = 'bayar' ORDER BY l.id;
INSERT INTO dbhutang (nomor, no_ref, keterangan, jumlah, sebelumnya, sisa, tanggal_pt, tanggal_py)
  SELECT nomor, pos, '-', jumlah, jumlah, 0, tanggal_pos, tanggal FROM lunas WHERE jenis = 'bayar' ORDER BY id;

-- Expenses: three cash payments a day.
CREATE TEMP TABLE biaya AS
  SELECT n.id, n.nomor, n.gl1, n.tanggal, c.perkiraan, c.deskripsi, 150000 + h.d % 7 * 1000 AS jumlah
  FROM nomor n JOIN hari h ON h.d = n.g / 3
       JOIN coa c ON c.perkiraan = CASE n.g % 3 WHEN 0 THEN '06.121' WHEN 1 THEN '06.122' ELSE '06.124' END
  WHERE n.jenis = 'biaya' ORDER BY n.id;

-- The cash book: receipts in (KM), payments and expenses out (KK).
INSERT INTO hkasbank (nomor, tanggal, no_ref, keterangan, debet, kredit, tipe, perkiraan, deskripsi)
  SELECT nomor, tanggal, no_ref, keterangan, debet, kredit, tipe, perkiraan, deskripsi FROM (
  SELECT kas AS nomor, tanggal, nomor AS no_ref, '-' AS keterangan, CASE jenis WHEN 'terima' THEN jumlah ELSE 0 END AS debet,
         CASE jenis WHEN 'bayar' THEN jumlah ELSE 0 END AS kredit,
         CASE jenis WHEN 'terima' THEN 'i' ELSE 'o' END AS tipe, '01.111' AS perkiraan, 'Kas' AS deskripsi, id AS urut FROM lunas
  UNION ALL SELECT nomor, tanggal, '-', 'Biaya harian', 0, jumlah, 'o', '01.111', 'Kas', id FROM biaya)
  ORDER BY urut;
INSERT INTO dkasbank (nomor, tanggal, perkiraan, deskripsi, debet, kredit)
  SELECT nomor, tanggal, perkiraan, deskripsi, debet, kredit FROM (
  SELECT kas AS nomor, tanggal, CASE jenis WHEN 'terima' THEN '01.121' ELSE '02.111' END AS perkiraan,
         CASE jenis WHEN 'terima' THEN 'Piutang Dagang' ELSE 'Hutang Dagang' END AS deskripsi,
         CASE jenis WHEN 'bayar' THEN jumlah ELSE 0 END AS debet, CASE jenis WHEN 'terima' THEN jumlah ELSE 0 END AS kredit,
         id AS urut FROM lunas
  UNION ALL SELECT nomor, tanggal, perkiraan, deskripsi, jumlah, 0, id FROM biaya)
  ORDER BY urut;

-- The journals of every document, headers and lines in entry order (`urut`: document, journal, line).
CREATE TEMP TABLE jh (urut INTEGER, nomor TEXT, tanggal TEXT, no_ref TEXT, keterangan TEXT, jumlah REAL, kode TEXT);
CREATE TEMP TABLE jl (urut INTEGER, nomor TEXT, tanggal TEXT, perkiraan TEXT, deskripsi TEXT, debet REAL, kredit REAL);
INSERT INTO jh
  SELECT n.id * 2, n.gl1, n.tanggal, n.nomor, '-', t.total, 'pj' FROM nomor n JOIN jual_total t ON t.g = n.g WHERE n.jenis = 'jual'
  UNION ALL SELECT n.id * 2 + 1, n.gl2, n.tanggal, n.nomor, '-', t.hpp, 'hpp' FROM nomor n JOIN jual_total t ON t.g = n.g WHERE n.jenis = 'jual'
  UNION ALL SELECT n.id * 2, n.gl1, n.tanggal, n.nomor, '-', t.total, 'pb' FROM nomor n JOIN beli_total t ON t.g = n.g WHERE n.jenis = 'beli'
  UNION ALL SELECT l.id * 2, n.gl1, l.tanggal, l.nomor, '-', l.jumlah, CASE l.jenis WHEN 'terima' THEN 'pt' ELSE 'ht' END
    FROM lunas l JOIN nomor n ON n.id = l.id
  UNION ALL SELECT id * 2, gl1, tanggal, '-', 'Biaya harian', jumlah, 'kas' FROM biaya;
INSERT INTO jl
  SELECT n.id * 4 + x.s, CASE WHEN x.s < 2 THEN n.gl1 ELSE n.gl2 END, n.tanggal,
         CASE x.s WHEN 0 THEN CASE j.cara WHEN 'Kas' THEN '01.111' WHEN 'Bank' THEN '01.112' ELSE '01.121' END
                  WHEN 1 THEN '04.111' WHEN 2 THEN '05.111' ELSE '01.131' END,
         CASE x.s WHEN 0 THEN CASE j.cara WHEN 'Kas' THEN 'Kas' WHEN 'Bank' THEN 'Bank BCA' ELSE 'Piutang Dagang' END
                  WHEN 1 THEN 'Penjualan Barang Dagang' WHEN 2 THEN 'Harga Pokok Penjualan' ELSE 'Persediaan Barang Dagang' END,
         CASE x.s WHEN 0 THEN t.total WHEN 2 THEN t.hpp ELSE 0 END, CASE x.s WHEN 1 THEN t.total WHEN 3 THEN t.hpp ELSE 0 END
  FROM nomor n JOIN jual j ON j.g = n.g JOIN jual_total t ON t.g = n.g, (SELECT s FROM angka WHERE s < 4) x
  WHERE n.jenis = 'jual'
  UNION ALL
  SELECT n.id * 4 + x.s, n.gl1, n.tanggal, CASE WHEN x.s = 0 THEN '01.131' WHEN n.kredit THEN '02.111' ELSE '01.111' END,
         CASE WHEN x.s = 0 THEN 'Persediaan Barang Dagang' WHEN n.kredit THEN 'Hutang Dagang' ELSE 'Kas' END,
         CASE x.s WHEN 0 THEN t.total ELSE 0 END, CASE x.s WHEN 1 THEN t.total ELSE 0 END
  FROM nomor n JOIN beli_total t ON t.g = n.g, (SELECT s FROM angka WHERE s < 2) x WHERE n.jenis = 'beli'
  UNION ALL
  SELECT l.id * 4 + x.s, n.gl1, l.tanggal,
         CASE WHEN (x.s = 0) = (l.jenis = 'terima') THEN '01.111' WHEN l.jenis = 'terima' THEN '01.121' ELSE '02.111' END,
         CASE WHEN (x.s = 0) = (l.jenis = 'terima') THEN 'Kas' WHEN l.jenis = 'terima' THEN 'Piutang Dagang' ELSE 'Hutang Dagang' END,
         CASE x.s WHEN 0 THEN l.jumlah ELSE 0 END, CASE x.s WHEN 1 THEN l.jumlah ELSE 0 END
  FROM lunas l JOIN nomor n ON n.id = l.id, (SELECT s FROM angka WHERE s < 2) x
  UNION ALL
  SELECT b.id * 4 + x.s, b.gl1, b.tanggal, CASE x.s WHEN 0 THEN '01.111' ELSE b.perkiraan END,
         CASE x.s WHEN 0 THEN 'Kas' ELSE b.deskripsi END, CASE x.s WHEN 1 THEN b.jumlah ELSE 0 END,
         CASE x.s WHEN 0 THEN b.jumlah ELSE 0 END
  FROM biaya b, (SELECT s FROM angka WHERE s < 2) x;
INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, Status)
  SELECT nomor, tanggal, no_ref, keterangan, jumlah, kode, '' FROM jh ORDER BY urut;
INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid)
  SELECT nomor, tanggal, perkiraan, deskripsi, debet, kredit, 'Belum' FROM jl ORDER BY urut;

-- The stock log: the purchases and sales of each day in entry order, each row with the item's
-- stock after it, from the opening stock the items were entered with.
CREATE TEMP TABLE gerak AS
  SELECT n.id * 8 + b.k AS urut, n.tanggal, n.nomor, n.waktu, b.item, p.nama AS mitra, b.jumlah AS masuk, 0 AS keluar
  FROM nomor n JOIN beli x ON x.g = n.g JOIN beli_baris b ON b.g = n.g JOIN pemasok p ON p.kode = x.pemasok
  WHERE n.jenis = 'beli'
  UNION ALL
  SELECT n.id * 8 + b.k, n.tanggal, n.nomor, n.waktu, b.item, p.nama, 0, b.jumlah
  FROM nomor n JOIN jual x ON x.g = n.g JOIN baris b ON b.g = n.g JOIN pelanggan p ON p.kode = x.pelanggan
  WHERE n.jenis = 'jual';
INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, namaP, satuan, waktu, masuk, keluar, harga, sisa, total, nomor)
  SELECT i.kode, g.tanggal, g.nomor, i.nama, g.mitra, 'PCS', g.waktu, g.masuk, g.keluar,
         CASE WHEN g.masuk > 0 THEN i.pokok ELSE i.jual END,
         b.jumlah_akhir + SUM(g.masuk - g.keluar) OVER (PARTITION BY g.item ORDER BY g.urut), 0, NULL
  FROM gerak g JOIN item i ON i.i = g.item JOIN barang b ON b.kode = i.kode ORDER BY g.urut;

-- What the saves leave on the items and partners.
UPDATE barang SET jumlah_akhir = barang.jumlah_akhir + r.masuk - r.keluar, masuk = barang.masuk + r.masuk,
                  keluar = barang.keluar + r.keluar, jumlah_beli = barang.jumlah_beli + r.masuk,
                  total_beli = barang.total_beli + r.masuk * barang.harga_beli, tgl_beli = COALESCE(r.tgl_beli, barang.tgl_beli)
  FROM (SELECT i.kode, SUM(g.masuk) AS masuk, SUM(g.keluar) AS keluar,
               MAX(CASE WHEN g.masuk > 0 THEN g.tanggal END) AS tgl_beli
        FROM gerak g JOIN item i ON i.i = g.item GROUP BY i.kode) r
  WHERE barang.kode = r.kode;
UPDATE pelanggan SET Status = 'p' WHERE kode IN (SELECT pelanggan FROM jual);
UPDATE pemasok SET Status = 'p' WHERE kode IN (SELECT pemasok FROM beli);

DROP TABLE temp.jl;
DROP TABLE temp.jh;
DROP TABLE temp.gerak;
DROP TABLE temp.baris;
DROP TABLE temp.beli_baris;
DROP TABLE temp.laku
)";

// The tables the load fills: their indexes go first and are made again once, as a bulk load wants;
// so do the triggers that mark changed days (a line's looks up its header, which without the
// indexes reads the whole table), which no report is there to read during the load.
const char* const kTabelBesar[] = {"hjurnal",  "djurnal",    "hpenjualan", "dpenjualan", "piutang",  "dtrpiutang",
                                   "bpiutang", "dbpiutang",  "hpembelian", "dpembelian", "hutang",   "dtrhutang",
                                   "bhutang",  "dbhutang",   "hkasbank",   "dkasbank",   "keluar_masuk2"};

// Looks the names up in sqlite_master instead of listing them, so an index added to one of these
// tables later is dropped as well. Nothing here remembers what was dropped: the caller has to run
// skema::terapkan after the load to get it back.
void buangIndeks(const QSqlDatabase& db)
{
    for (const char* tabel : kTabelBesar) {
        // Indexes that SQLite makes itself for UNIQUE and PRIMARY KEY constraints have a NULL sql
        // column and cannot be dropped, so the query leaves them out. They stay in force during
        // the load. The names are collected in a list first, so no query on the schema is still
        // open when the drops change it.
        const QStringList nama = uji::kolom(
            db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND tbl_name = '%1'")
                    .arg(QLatin1String(tabel)));
        for (const QString& n : nama)
            sql::jalankan(db, QStringLiteral("DROP INDEX \"%1\"").arg(n));
        // Only triggers whose names begin with this prefix go. A trigger with another name on
        // these tables stays and fires for each row the script writes.
        const QStringList tanda = uji::kolom(
            db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'tandai_tanggal_%' "
                               "AND tbl_name = '%1'")
                    .arg(QLatin1String(tabel)));
        for (const QString& n : tanda)
            sql::jalankan(db, QStringLiteral("DROP TRIGGER \"%1\"").arg(n));
    }
}

// The shop's own records, entered as their windows enter them: the company, its bank, the items
// (each with 200 on hand and its three accounts), the customers and suppliers, and the users
// 02 to 08 beside 01, each with the rights and the password of 01 and counters of its own.
void isiDataInduk(const QSqlDatabase& db)
{
    // Serves the company, bank, items, partners and both journals below, and is ended by
    // s.selesai() at the bottom. A new step that uses it has to come before that call.
    Simpanan s(db, QStringLiteral("01"));
    // periksaBerkasSkala reports a database in which the perusahaan table is empty, so this entry
    // is needed even though the script never reads it.
    data_perusahaan::simpan(s, {QStringLiteral("001"), QStringLiteral("Toko Skala"), QStringLiteral("Jl. Pasar 1"),
                                QStringLiteral("021-555"), QStringLiteral("-"), QStringLiteral("Pemilik"), {}, {}, {}, {}, {}});
    // Account 01.112 and its description are the texts the script writes on the first journal line
    // of a sale paid through the bank. The script holds them as literals, so they have to be
    // changed in both places.
    bank::tambah(s, {QStringLiteral("BCA"), QStringLiteral("Bank BCA"), QStringLiteral("01.112"), QStringLiteral("Bank BCA"),
                     QStringLiteral("Toko Skala"), QStringLiteral("123"), QStringLiteral("-"), QStringLiteral("-"),
                     QStringLiteral("-")});
    for (int i = 0; i < kBarang; ++i) {
        barang::BarangBaru b;
        b.kode = kodeBarang(i);
        b.nama = QStringLiteral("Barang %1").arg(i);
        // The script's stock log starts its running balance from barang.jumlah_akhir as it stands
        // after this entry. An item with 200 on hand that then buys 10 and sells 4 gets rows with
        // 210 and 206.
        b.jumlah = kStokAwal;
        // The script does not repeat the price formulas. It reads harga_jual and hpp back from
        // barang, so prices can be changed in the two functions above without touching the SQL.
        b.hargaBeli = hargaPokok(i);
        b.hargaJual = hargaJual(i);
        b.hargaJualBig = b.hargaJual;
        // The script posts stock, revenue and cost of sales to these same three accounts as
        // literals and does not read them from the item. Changing them only here would make the
        // items point to accounts the journals do not use.
        b.perkiraanBarang = QStringLiteral("01.131");
        b.deskripsiBarang = QStringLiteral("Persediaan Barang Dagang");
        b.perkiraanPendapatan = QStringLiteral("04.111");
        b.deskripsiPendapatan = QStringLiteral("Penjualan Barang Dagang");
        b.perkiraanHpp = QStringLiteral("05.111");
        b.deskripsiHpp = QStringLiteral("Harga Pokok Penjualan");
        barang::tambah(s, b);
    }
    // Customers and suppliers differ only in code, name and ledger account, so both loops below
    // share this. Fields not set here keep the defaults of mitra::Mitra.
    const auto mitraBaru = [](const QString& kode, const QString& nama, const QString& perkiraan,
                              const QString& deskripsi) {
        mitra::Mitra m;
        m.kode = kode;
        m.nama = nama;
        m.perkiraan = perkiraan;
        m.deskripsi = deskripsi;
        m.tglRegistrasi = awalSkala();
        return m;
    };
    // Account 01.121 is where the script debits credit sales and credits receipts, and where
    // periksaBerkasSkala looks for the total of the open receivables.
    for (int i = 0; i < kPelanggan; ++i)
        mitra::tambah(s, mitra::Jenis::Pelanggan,
                      mitraBaru(kodePelanggan(i), QStringLiteral("Pelanggan %1").arg(i), QStringLiteral("01.121"),
                                QStringLiteral("Piutang Dagang")));
    // Account 02.111 is the payables side of the same arrangement: credit purchases are credited
    // to it, payments debited, and its balance is later compared with the open rows of hutang.
    for (int i = 0; i < kPemasok; ++i)
        mitra::tambah(s, mitra::Jenis::Pemasok,
                      mitraBaru(kodePemasok(i), QStringLiteral("Pemasok %1").arg(i), QStringLiteral("02.111"),
                                QStringLiteral("Hutang Dagang")));
    // The recursion starts at 2 and adds one while i is below kPengguna, so the last step goes
    // from 7 to 8 and gives the ids 02 to 08. The two-digit form matters, as the script builds its
    // user ids with the same format. The rest of each row is copied from user 01, and without that
    // row the statement would insert nothing.
    sql::jalankan(db, QStringLiteral("INSERT INTO user1 (\"User\", user_id, \"Password\", Flag, kelompok) "
                                     "SELECT 'KASIR' || n.id, n.id, u.\"Password\", u.Flag, u.kelompok FROM user1 u, "
                                     "(WITH RECURSIVE k(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM k WHERE i < ") +
                                     QString::number(kPengguna) +
                                     QStringLiteral(") SELECT printf('%02d', i) AS id FROM k) n WHERE u.user_id = '01'"));
    // User 01 is left out because its counters exist already. This must follow the insert into
    // user1, from which it takes the ids. The columns not named here start at the defaults of the
    // table.
    sql::jalankan(db, QStringLiteral("INSERT INTO hitung (user_id) SELECT user_id FROM user1 WHERE user_id <> '01'"));
    // The owner's capital and the opening stock, as hand journals of the first day.
    jam::setel(QDateTime(awalSkala(), QTime(8, 0)));
    // Read back from barang after the items are in, with the same expression periksaBerkasSkala
    // uses, so account 01.131 and the stock start out equal. If hpp is the purchase price entered
    // above, the 2000 costs add up to 36,330,000 and 200 of each make 7,266,000,000.
    const double stokAwal = sql::satuNilai(db, QStringLiteral("SELECT TOTAL(jumlah_akhir * hpp) FROM barang"))->toDouble();
    // Both lines carry the same amount, as every journal must to pass the balance check. The other
    // side goes to 03.111, here and in the next journal.
    ledger::simpanJurnalBaru(s, {}, awalSkala(), QStringLiteral("-"), QStringLiteral("Modal awal"),
                             {{QStringLiteral("01.111"), {}, 1e9, 0}, {QStringLiteral("03.111"), {}, 0, 1e9}});
    ledger::simpanJurnalBaru(s, {}, awalSkala(), QStringLiteral("-"), QStringLiteral("Persediaan awal"),
                             {{QStringLiteral("01.131"), {}, stokAwal, 0}, {QStringLiteral("03.111"), {}, 0, stokAwal}});
    jam::setel({});
    setup_awal::selesaikanSemua(db);
    s.selesai();
}

// The script with its days, first day and the numbers of each document filled in: a token
// {NOMOR:prefix:counter:ordinal} becomes the number the user's counter gives its ordinal-th
// document of the run, as nomor::bangun makes it.
QString skrip(int hari)
{
    // With zero or fewer days the script still makes one, because its recursion yields day 0
    // before it tests the limit. The first day goes in as an ISO date, the form SQLite's date
    // functions read, and the script also cuts the two-digit year out of that text by position.
    QString teks = QString::fromLatin1(kSkrip)
                       .replace(QStringLiteral("{HARI}"), QString::number(hari))
                       .replace(QStringLiteral("{AWAL}"), awalSkala().toString(Qt::ISODate));
    // The third group takes everything up to the closing brace, as an ordinal may be an expression
    // with spaces such as u.kgl - u.ngl + 1. It must not contain a brace itself.
    static const QRegularExpression token(QStringLiteral("\\{NOMOR:(\\w+):(\\w+):([^}]+)\\}"));
    // Each replacement shifts the text behind it, so the search starts afresh every time. It ends
    // because the inserted text holds no token. The remainder wraps the number after 9999: a
    // counter at 9998 gives its first two documents (9998 + 1 - 1) % 9999 + 1 = 9999 and then 1.
    // Prefix and counter are separate because the KK numbers are drawn from the KM counter.
    for (QRegularExpressionMatch m = token.match(teks); m.hasMatch(); m = token.match(teks))
        teks.replace(m.capturedStart(), m.capturedLength(),
                     QStringLiteral("printf('%1%s%s%04d', u.bulan, u.user, (h.%2 + %3 - 1) % 9999 + 1)")
                         .arg(m.captured(1), m.captured(2), m.captured(3)));
    return teks;
}

// Called with COUNT(*) queries, which return one row even for an empty table, so there is a value
// to dereference.
int angka(const QSqlDatabase& db, const QString& perintah) { return sql::satuNilai(db, perintah)->toInt(); }

}  // namespace

// The destination is not touched until the load is complete, so a failure while building leaves an
// earlier file at path as it was. A failure in the final copy does not, since that file has been
// removed by then.
void buatBerkasSkala(const QString& path, int hari)
{
    // Declared outside the inner block so that its file still exists for the copy, while the
    // database handle and the Simanan-like helpers created inside the block are gone by then.
    uji::DatabaseUji d;
    {
        const QSqlDatabase db = d.db();
        // SQLite no longer waits for the disk after a commit. A power failure could ruin the
        // database, but at this stage it is a working copy that can be built again.
        sql::jalankan(db, QStringLiteral("PRAGMA synchronous = OFF"));
        // A negative size is in KiB rather than pages: 256 MiB here, and 1 GiB for the temporary
        // tables below.
        sql::jalankan(db, QStringLiteral("PRAGMA cache_size = -262144"));
        // The scratch tables of the load are as large as the journal: a small cache for them
        // turns every join into disk reads.
        sql::jalankan(db, QStringLiteral("PRAGMA temp.cache_size = -1048576"));
        // Has to come before the script, which reads items, partners and counters from the tables.
        // It also runs while the indexes and triggers are still there, so the ordinary entry code
        // works on a complete schema.
        isiDataInduk(db);
        buangIndeks(db);
        // One transaction around the whole script spares a commit per statement. It also keeps a
        // failed load from leaving some of the tables filled, as the COMMIT is then not reached.
        sql::jalankan(db, QStringLiteral("BEGIN"));
        // The script spaces the documents of a day 100 seconds apart from 08:00. A full day has
        // 334 of them (60 receipts, 7 payments, 14 purchases, 250 sales, 3 expenses), the last at
        // 17:15:00. Beyond 576 documents a day the times would pass 24:00, so raise the daily
        // volume with that in mind.
        skema::jalankanSkrip(db, skrip(hari));
        sql::jalankan(db, QStringLiteral("COMMIT"));
        skema::terapkan(db);  // the indexes again
        Simpanan s(db, QStringLiteral("01"));
        // The script inserts journal rows but writes nothing to coa, whose totals
        // periksaBerkasSkala compares with those rows. The recount therefore follows the load, and
        // it comes after skema::terapkan so that it can use the indexes.
        ledger::hitungUlangPenuh(s);
        s.selesai();
        sql::jalankan(db, QStringLiteral("PRAGMA synchronous = FULL"));
    }
    // QFile::copy refuses to overwrite an existing file, so the old one goes first. The result is
    // ignored because usually there may be nothing to remove; if an old file cannot be removed,
    // the copy fails and reports it.
    QFile::remove(path);
    // SQLite takes a file with this name for the rollback journal of the database beside it. One
    // left over from an earlier database could be played back into the new file when it is opened.
    QFile::remove(path + QStringLiteral("-journal"));
    if (!QFile::copy(d.path(), path))
        throw Galat(QStringLiteral("%1 tidak dapat ditulis").arg(path));
}

// Returns one text for each rule that is broken and an empty list when all hold. The checks do not
// stop at the first complaint, so one run shows everything that is wrong.
QStringList periksaBerkasSkala(const QSqlDatabase& db)
{
    QStringList keluhan;
    // Checks the structure of the file but, unlike integrity_check, does not compare index
    // contents with their tables, which keeps it affordable on a large database. A sound file
    // gives the single text ok.
    const QString cepat = sql::satuNilai(db, QStringLiteral("PRAGMA quick_check"))->toString();
    if (cepat != QLatin1String("ok"))
        keluhan << QStringLiteral("quick_check: %1").arg(cepat);
    // Groups the lines by journal number, so two journals that shared a number would be judged as
    // one. Rounding to two decimals keeps tiny floating-point remainders in the sums from counting
    // as a difference.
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
    // The row with the highest id is taken as the latest, which holds because the script inserts
    // the stock log in entry order. An item without log rows is compared with 0, so it is reported
    // if it has stock on hand.
    if (const int n = angka(db, QStringLiteral("SELECT COUNT(*) FROM barang b WHERE ABS(b.jumlah_akhir - IFNULL("
                                               "(SELECT sisa FROM keluar_masuk2 k WHERE k.inv_code = b.kode "
                                               "ORDER BY id DESC LIMIT 1), 0)) > 1e-9")))
        keluhan << QStringLiteral("%1 barang dengan stok tidak sama dengan kartu stoknya").arg(n);
    // The load computes its running stock without a limit, so this is where selling more than was
    // on hand comes to light. The likely causes are a change to kStokAwal, the sales volume or the
    // purchase quantities.
    if (const int n = angka(db, QStringLiteral("SELECT COUNT(*) FROM keluar_masuk2 WHERE sisa < 0")))
        keluhan << QStringLiteral("%1 baris kartu stok dengan sisa di bawah nol").arg(n);
    // The partners' accounts against their open items, and the stock account against the stock.
    struct Sama {
        const char* nama;
        // Query for the balance of the ledger account.
        const char* buku;
        // Query for the total of the detail rows that should explain that balance.
        const char* rinci;
    };
    // The payables row subtracts the other way round, so that a normal balance is positive in all
    // three. The stock row holds because purchases and sales are both posted at the item's hpp:
    // 200 pieces at 3290, plus 10 bought and less 4 sold, come to 206 * 3290 = 677,740 on both
    // sides.
    static const Sama kSama[] = {
        {"piutang 01.121", "SELECT TOTAL(debet) - TOTAL(kredit) FROM djurnal WHERE perkiraan = '01.121'",
         "SELECT TOTAL(sisa) FROM piutang"},
        {"hutang 02.111", "SELECT TOTAL(kredit) - TOTAL(debet) FROM djurnal WHERE perkiraan = '02.111'",
         "SELECT TOTAL(sisa) FROM hutang"},
        {"persediaan 01.131", "SELECT TOTAL(debet) - TOTAL(kredit) FROM djurnal WHERE perkiraan = '01.131'",
         "SELECT TOTAL(jumlah_akhir * hpp) FROM barang"}};
    for (const Sama& s : kSama) {
        const double buku = sql::satuNilai(db, QString::fromLatin1(s.buku))->toDouble();
        const double rinci = sql::satuNilai(db, QString::fromLatin1(s.rinci))->toDouble();
        // Half of the second decimal, so a difference that would matter at the two decimals
        // printed below is reported and floating-point noise is not.
        if (std::abs(buku - rinci) > 0.005)
            keluhan << QStringLiteral("%1: buku %2, rincian %3").arg(QLatin1String(s.nama)).arg(buku, 0, 'f', 2).arg(rinci, 0, 'f', 2);
    }
    // The rows each report and maintenance step the scale benchmark runs starts from: none of
    // them may be measured on nothing.
    struct Isi {
        // Completes the message "tidak ada ...", so it names what is absent.
        const char* nama;
        const char* perintah;
    };
    // Settlements fall 30 days after their document, so a file needs at least 31 days to pass.
    // With 31, day 0 supplies 60 receipts and 7 payments; with 30, both settlement rows here are
    // reported as empty. Open items come from the credit documents of the last 30 days.
    static const Isi kIsi[] = {
        {"penjualan langsung (tipe jl)", "SELECT COUNT(*) FROM hpenjualan WHERE tipe = 'jl'"},
        {"baris penjualan", "SELECT COUNT(*) FROM dpenjualan"},
        {"pembelian (tipe bl)", "SELECT COUNT(*) FROM hpembelian WHERE tipe = 'bl'"},
        {"piutang terbuka", "SELECT COUNT(*) FROM piutang WHERE sisa > 0"},
        {"hutang terbuka", "SELECT COUNT(*) FROM hutang WHERE sisa > 0"},
        {"pelunasan piutang", "SELECT COUNT(*) FROM dbpiutang"},
        {"pembayaran hutang", "SELECT COUNT(*) FROM dbhutang"},
        {"buku kas", "SELECT COUNT(*) FROM hkasbank"},
        {"jurnal", "SELECT COUNT(*) FROM djurnal"},
        {"kartu stok", "SELECT COUNT(*) FROM keluar_masuk2"},
        {"data perusahaan", "SELECT COUNT(*) FROM perusahaan"}};
    for (const Isi& i : kIsi)
        if (angka(db, QString::fromLatin1(i.perintah)) == 0)
            keluhan << QStringLiteral("tidak ada %1").arg(QLatin1String(i.nama));
    return keluhan;
}

}  // namespace selvantar::bench
