-- Purchase lines an older program wrote (their facts still empty: bkp, ppn, ppn_terpisah) take whether they were taxed, their
-- VAT and whether it was inside their price from their own purchase, never from an item's flag as
-- it is now:
-- * its VAT was inside its prices when the purchase kept the rate it split its lines at, or its
--   goods total is less than its lines' totals while it carries VAT;
-- * a purchase without VAT taxed no line;
-- * otherwise it is handed to masterdata's 20261219-2-ppn-cocok.sql, and
--   20261219-3-ppn-baris-beli.sql writes what that decided. So is a purchase at VAT-inclusive
--   prices a migration hands over again (temp.ppn_ulang): one the upgrade decided at a guess.
CREATE TEMP TABLE IF NOT EXISTS beli_belum (nomor TEXT COLLATE NOCASE PRIMARY KEY, ppn, persen, dalam INTEGER, semua_kosong INTEGER);
INSERT INTO beli_belum
    SELECT h.nomor, round(IFNULL(h.ppn, 0), 2), h.persen_ppn,
           h.persen_ppn IS NOT NULL
           OR (round(IFNULL(h.ppn, 0), 2) <> 0 AND abs(IFNULL(h.total, 0) - SUM(IFNULL(d.total, 0))) >= 0.005),
           SUM(d.bkp IS NOT NULL) = 0
    FROM hpembelian h JOIN dpembelian d ON d.nomor = h.nomor
    WHERE h.nomor IN (SELECT nomor FROM dpembelian WHERE bkp IS NULL)
    GROUP BY h.nomor;

UPDATE dpembelian SET bkp = 'n', ppn = 0,
    ppn_terpisah = CASE WHEN (SELECT b.dalam FROM temp.beli_belum b WHERE b.nomor = dpembelian.nomor) THEN 'n' ELSE 'y' END
WHERE bkp IS NULL AND nomor IN (SELECT nomor FROM temp.beli_belum WHERE ppn = 0);

INSERT INTO temp.ppn_fakta VALUES ('pembelian', 'ppn');
INSERT INTO temp.ppn_cari
    SELECT 'pembelian', nomor, ppn, persen, dalam FROM temp.beli_belum WHERE ppn <> 0 AND semua_kosong
    UNION ALL
    SELECT 'pembelian', h.nomor, round(IFNULL(h.ppn, 0), 2), h.persen_ppn, 1 FROM temp.ppn_ulang u
    JOIN hpembelian h ON h.nomor = u.nomor WHERE u.jenis = 'pembelian';
INSERT INTO temp.ppn_baris
    SELECT 'pembelian', d.nomor, d.rowid, IFNULL(d.kode, ''), d.total FROM temp.ppn_cari c JOIN dpembelian d ON d.nomor = c.nomor
    WHERE c.jenis = 'pembelian';
