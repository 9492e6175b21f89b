-- The supplier of a cashier consignment line imported by an earlier version, which kept none on
-- the sales line, decided from the sale's own documents, never from the item's record as it is
-- now: the one supplier its cashier history lines of that item name; else, while the sale's
-- consignment payables are all on file (together they are the whole of its lines' shares), the
-- supplier they name when they name one, or, when they name several, the one whose payables are
-- exactly the shares of this item's lines where no other supplier's payables and no other item's
-- lines come to that same amount. A payable names no item: once one of the sale's payables is
-- gone (the compression purges paid ones), the amounts left tell nothing of whose goods they were.
-- What stays undecided is listed by sale in fakta_belum_pasti; a return of such a line is refused,
-- naming it.
CREATE TEMP TABLE IF NOT EXISTS pemasok_baris_jual (rid INTEGER PRIMARY KEY, nomor TEXT COLLATE NOCASE,
                                      kode TEXT COLLATE NOCASE, pemasok TEXT);
DELETE FROM temp.pemasok_baris_jual;
INSERT INTO temp.pemasok_baris_jual (rid, nomor, kode, pemasok)
    SELECT j.rowid, j.nomor, j.kode,
           (SELECT MIN(h.kd_pemasok) FROM TDL_DETAILTRANSAKSIHIS h
            WHERE h.KD_TRANSAKSI = j.nomor AND h.kode = j.kode AND lower(COALESCE(h.konsinyasi, '')) = 'y'
              AND TRIM(COALESCE(h.kd_pemasok, '')) <> ''
            HAVING COUNT(DISTINCT upper(TRIM(h.kd_pemasok))) = 1)
    FROM dpenjualan j
    WHERE j.konsinyasi = 'y' AND (j.kd_pemasok IS NULL OR TRIM(j.kd_pemasok) = '');
CREATE TEMP TABLE IF NOT EXISTS hutang_jual_pemasok (nomor TEXT COLLATE NOCASE, pemasok TEXT COLLATE NOCASE, jumlah REAL);
DELETE FROM temp.hutang_jual_pemasok;
INSERT INTO temp.hutang_jual_pemasok (nomor, pemasok, jumlah)
    SELECT c.nomor, MIN(TRIM(h.kode_pemasok)), round(SUM(h.kredit), 2)
    FROM (SELECT DISTINCT nomor FROM temp.pemasok_baris_jual WHERE pemasok IS NULL) c
    JOIN hutang h ON h.no_ref = c.nomor
    WHERE h.kredit > 0 AND TRIM(COALESCE(h.kode_pemasok, '')) <> ''
    GROUP BY c.nomor, upper(TRIM(h.kode_pemasok));
CREATE TEMP TABLE IF NOT EXISTS bagian_jual_barang (nomor TEXT COLLATE NOCASE, kode TEXT COLLATE NOCASE, jumlah REAL);
DELETE FROM temp.bagian_jual_barang;
INSERT INTO temp.bagian_jual_barang (nomor, kode, jumlah)
    SELECT c.nomor, j.kode, round(SUM(j.hpp), 2)
    FROM (SELECT DISTINCT nomor FROM temp.pemasok_baris_jual WHERE pemasok IS NULL) c
    JOIN dpenjualan j ON j.nomor = c.nomor
    WHERE j.konsinyasi = 'y'
    GROUP BY c.nomor, j.kode;
UPDATE temp.pemasok_baris_jual
SET pemasok = CASE
        WHEN (SELECT round(SUM(u.jumlah), 2) FROM temp.hutang_jual_pemasok u WHERE u.nomor = pemasok_baris_jual.nomor)
             IS NOT (SELECT round(SUM(b.jumlah), 2) FROM temp.bagian_jual_barang b WHERE b.nomor = pemasok_baris_jual.nomor)
            THEN NULL
        WHEN (SELECT COUNT(*) FROM temp.hutang_jual_pemasok u WHERE u.nomor = pemasok_baris_jual.nomor) = 1
            THEN (SELECT u.pemasok FROM temp.hutang_jual_pemasok u WHERE u.nomor = pemasok_baris_jual.nomor)
        ELSE (SELECT u.pemasok FROM temp.bagian_jual_barang b
              JOIN temp.hutang_jual_pemasok u ON u.nomor = b.nomor AND u.jumlah = b.jumlah
              WHERE b.nomor = pemasok_baris_jual.nomor AND b.kode = pemasok_baris_jual.kode
                AND (SELECT COUNT(*) FROM temp.hutang_jual_pemasok v WHERE v.nomor = b.nomor AND v.jumlah = b.jumlah) = 1
                AND (SELECT COUNT(*) FROM temp.bagian_jual_barang w WHERE w.nomor = b.nomor AND w.jumlah = b.jumlah) = 1)
    END
WHERE pemasok IS NULL;
UPDATE dpenjualan SET kd_pemasok = (SELECT p.pemasok FROM temp.pemasok_baris_jual p WHERE p.rid = dpenjualan.rowid)
WHERE rowid IN (SELECT rid FROM temp.pemasok_baris_jual WHERE pemasok IS NOT NULL);
DELETE FROM fakta_belum_pasti WHERE jenis = 'penjualan' AND fakta = 'pemasok';
INSERT INTO fakta_belum_pasti (jenis, nomor, fakta, alasan)
    SELECT 'penjualan', nomor, 'pemasok',
           'pemasok barang konsinyasi ' || group_concat(DISTINCT upper(kode)) || ' tidak tercatat dan tidak dapat '
               || 'dipastikan dari penjualan dan hutang konsinyasinya'
    FROM temp.pemasok_baris_jual
    WHERE pemasok IS NULL
    GROUP BY nomor HAVING nomor IS NOT NULL;
DELETE FROM temp.bagian_jual_barang;
DELETE FROM temp.hutang_jual_pemasok;
DELETE FROM temp.pemasok_baris_jual;
