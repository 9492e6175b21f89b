-- Sales lines saved before each line kept whether it was taxed take it from what their sale shows,
-- and keep the VAT it charged: a line carrying VAT was taxed; a line without VAT beside lines
-- carrying the sale's VAT was not; in a sale without VAT, a cashier line (the till gives each line
-- its VAT) was not taxed. Otherwise (an invoice line of a sale without VAT, a line of a sale whose
-- VAT sits on none of its lines) the line follows its item's flag, as the invoice save marks it.
-- A cashier sale (its lines stored as holding their VAT, 'n') whose VAT came on top of its prices
-- shows it too: its grand total is its lines less its discount plus its VAT, where VAT inside the
-- prices leaves the grand total at its lines less its discount. Its lines take 'y', so the tax export and the profit per item no
-- longer take the VAT out of totals that never held it.
CREATE TEMP TABLE jual_tanpa_tanda (nomor TEXT COLLATE NOCASE PRIMARY KEY, ppn, ppn_baris, diatas INTEGER);
INSERT INTO jual_tanpa_tanda
    SELECT h.nomor, IFNULL(h.ppn, 0), SUM(abs(IFNULL(d.ppn, 0))),
           IFNULL(h.ppn, 0) <> 0 AND SUM(IFNULL(d.ppn_terpisah, 'n') <> 'n') = 0 AND SUM(d.bkp IS NOT NULL) = 0
           AND abs(SUM(IFNULL(d.total, 0)) - IFNULL(h.Disc, 0) + IFNULL(h.ppn, 0) - IFNULL(h.totals, 0)) < 0.005
    FROM hpenjualan h JOIN dpenjualan d ON d.nomor = h.nomor
    GROUP BY h.nomor
    HAVING SUM(d.bkp IS NULL) > 0;
UPDATE dpenjualan SET
    ppn_terpisah = CASE WHEN IFNULL((SELECT j.diatas FROM temp.jual_tanpa_tanda j WHERE j.nomor = dpenjualan.nomor), 0)
                        THEN 'y' ELSE ppn_terpisah END,
    bkp = CASE WHEN IFNULL(ppn, 0) <> 0 THEN 'y'
               WHEN IFNULL((SELECT j.ppn_baris FROM temp.jual_tanpa_tanda j WHERE j.nomor = dpenjualan.nomor), 0) <> 0
               THEN 'n'
               WHEN IFNULL((SELECT j.ppn FROM temp.jual_tanpa_tanda j WHERE j.nomor = dpenjualan.nomor), 0) = 0
                    AND IFNULL(ppn_terpisah, 'n') = 'n' THEN 'n'
               WHEN lower(trim(IFNULL((SELECT b.ppn FROM barang b WHERE b.kode = dpenjualan.kode), ''))) = 'n' THEN 'n'
               ELSE 'y' END
WHERE bkp IS NULL;
DROP TABLE temp.jual_tanpa_tanda;
