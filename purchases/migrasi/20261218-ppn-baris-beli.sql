-- Purchase lines saved before each line kept its VAT take it from what their purchase shows, and
-- the purchase keeps the VAT it paid:
-- * whether the line was taxed: its mark when it has one, else its item's flag;
-- * whether its VAT was inside its price: the purchase kept the rate it split its lines at, or its
--   goods total is less than its lines' totals (at VAT-inclusive prices the goods are the lines'
--   DPP) while it carries VAT;
-- * its own VAT: the purchase's VAT shared by the lines' totals over the lines that carried it, the
--   last of them taking what the others leave. At VAT-inclusive prices that is the lines of items
--   flagged 'y' (the only ones the older program split: the others went into stock at their whole
--   price), otherwise the taxed lines; a purchase whose VAT sits on neither shares it over all.
UPDATE dpembelian SET bkp = CASE
        WHEN lower(trim(IFNULL((SELECT b.ppn FROM barang b WHERE b.kode = dpembelian.kode), ''))) = 'n' THEN 'n'
        ELSE 'y' END
WHERE bkp IS NULL;
CREATE TEMP TABLE beli_tanpa_ppn (nomor TEXT COLLATE NOCASE PRIMARY KEY, ppn, dalam INTEGER);
INSERT INTO beli_tanpa_ppn
    SELECT h.nomor, IFNULL(h.ppn, 0),
           h.persen_ppn IS NOT NULL
           OR (IFNULL(h.ppn, 0) <> 0 AND abs(IFNULL(h.total, 0) - SUM(IFNULL(d.total, 0))) >= 0.005)
    FROM hpembelian h JOIN dpembelian d ON d.nomor = h.nomor
    GROUP BY h.nomor
    HAVING SUM(d.ppn IS NULL) > 0;
CREATE TEMP TABLE pembawa_ppn (baris INTEGER PRIMARY KEY, nomor TEXT COLLATE NOCASE, total);
INSERT INTO pembawa_ppn
    SELECT d.rowid, d.nomor, IFNULL(d.total, 0) FROM dpembelian d JOIN temp.beli_tanpa_ppn t ON t.nomor = d.nomor
    WHERE d.ppn IS NULL AND CASE WHEN t.dalam
        THEN lower(trim(IFNULL((SELECT b.ppn FROM barang b WHERE b.kode = d.kode), ''))) = 'y'
        ELSE d.bkp = 'y' END;
INSERT INTO pembawa_ppn
    SELECT d.rowid, d.nomor, IFNULL(d.total, 0) FROM dpembelian d JOIN temp.beli_tanpa_ppn t ON t.nomor = d.nomor
    WHERE d.ppn IS NULL AND d.nomor NOT IN (SELECT nomor FROM temp.pembawa_ppn);
CREATE TEMP TABLE bagi_ppn (nomor TEXT COLLATE NOCASE PRIMARY KEY, ppn, semua, terakhir INTEGER);
INSERT INTO bagi_ppn
    SELECT p.nomor, t.ppn, SUM(p.total), MAX(p.baris) FROM temp.pembawa_ppn p
    JOIN temp.beli_tanpa_ppn t ON t.nomor = p.nomor GROUP BY p.nomor;
UPDATE dpembelian SET
    ppn_terpisah = CASE WHEN (SELECT t.dalam FROM temp.beli_tanpa_ppn t WHERE t.nomor = dpembelian.nomor) THEN 'n' ELSE 'y' END,
    ppn = CASE WHEN rowid IN (SELECT baris FROM temp.pembawa_ppn)
               THEN IFNULL((SELECT CASE WHEN g.semua = 0 THEN 0 ELSE round(g.ppn * IFNULL(dpembelian.total, 0) / g.semua, 2) END
                            FROM temp.bagi_ppn g WHERE g.nomor = dpembelian.nomor), 0)
               ELSE 0 END
WHERE ppn IS NULL AND nomor IN (SELECT nomor FROM temp.beli_tanpa_ppn);
UPDATE dpembelian SET
    ppn = round(ppn + (SELECT g.ppn FROM temp.bagi_ppn g WHERE g.nomor = dpembelian.nomor)
                - (SELECT SUM(x.ppn) FROM dpembelian x WHERE x.nomor = dpembelian.nomor), 2)
WHERE rowid IN (SELECT terakhir FROM temp.bagi_ppn);
-- A line whose purchase is gone carried nothing the books still hold.
UPDATE dpembelian SET ppn = 0, ppn_terpisah = 'y' WHERE ppn IS NULL;
DROP TABLE temp.bagi_ppn;
DROP TABLE temp.pembawa_ppn;
DROP TABLE temp.beli_tanpa_ppn;
