-- Sales lines an older program wrote (bkp still empty) take whether they were taxed, and their VAT,
-- from their own sale, never from an item's flag as it is now:
-- * lines that carry VAT of their own (the till gives each line its VAT; the previous release shared
--   an invoice's VAT over its taxed lines) were taxed when they carry some; a till sale whose grand
--   total is its lines less its discount plus its VAT had that VAT on top of its prices;
-- * in a sale without VAT no line was taxed;
-- * an invoice of the oldest version kept its VAT, on top of its goods, on its header alone: it is
--   handed to masterdata's 20261219-2-ppn-cocok.sql, and 20261219-3-ppn-baris-jual.sql writes what
--   that decided. So is an invoice a migration hands over again (temp.ppn_ulang): one the upgrade
--   decided at a guess.
CREATE TEMP TABLE IF NOT EXISTS jual_belum (nomor TEXT COLLATE NOCASE PRIMARY KEY, ppn, ppn_baris, hpp, hpp_baris, diatas INTEGER,
                              barang, terakhir INTEGER, semua_kosong INTEGER);
INSERT INTO jual_belum
    SELECT h.nomor, round(IFNULL(h.ppn, 0), 2), SUM(abs(IFNULL(d.ppn, 0))), IFNULL(h.hpp, 0), SUM(abs(IFNULL(d.hpp, 0))),
           round(IFNULL(h.ppn, 0), 2) <> 0 AND SUM(IFNULL(d.ppn_terpisah, 'n') <> 'n') = 0
           AND abs(SUM(IFNULL(d.total, 0)) - IFNULL(h.Disc, 0) + IFNULL(h.ppn, 0) - IFNULL(h.totals, 0)) < 0.005,
           SUM(IFNULL(d.total, 0)), MAX(d.rowid), SUM(d.bkp IS NOT NULL) = 0
    FROM hpenjualan h JOIN dpenjualan d ON d.nomor = h.nomor
    WHERE h.nomor IN (SELECT nomor FROM dpenjualan WHERE bkp IS NULL)
    GROUP BY h.nomor;

UPDATE dpenjualan SET
    ppn_terpisah = CASE WHEN (SELECT j.diatas FROM temp.jual_belum j WHERE j.nomor = dpenjualan.nomor) THEN 'y'
                        ELSE ppn_terpisah END,
    bkp = CASE WHEN round(IFNULL(ppn, 0), 2) <> 0 THEN 'y' ELSE 'n' END
WHERE bkp IS NULL AND nomor IN (SELECT nomor FROM temp.jual_belum WHERE ppn_baris <> 0 OR ppn = 0);

INSERT INTO temp.ppn_fakta VALUES ('penjualan', 'bkp');
INSERT INTO temp.ppn_cari
    SELECT 'penjualan', nomor, ppn, NULL, 0 FROM temp.jual_belum WHERE ppn <> 0 AND ppn_baris = 0 AND semua_kosong
    UNION ALL
    SELECT 'penjualan', h.nomor, round(IFNULL(h.ppn, 0), 2), NULL, 0 FROM temp.ppn_ulang u
    JOIN hpenjualan h ON h.nomor = u.nomor WHERE u.jenis = 'penjualan';
INSERT INTO temp.ppn_baris
    SELECT 'penjualan', d.nomor, d.rowid, IFNULL(d.kode, ''), d.total FROM temp.ppn_cari c JOIN dpenjualan d ON d.nomor = c.nomor
    WHERE c.jenis = 'penjualan';
