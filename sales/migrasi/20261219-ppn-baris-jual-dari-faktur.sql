-- The upgrade shared an oldest-version invoice's VAT over all its lines by their totals and then took
-- each share as proof that its line was taxed, so a NON-BKP line beside taxed ones came to hold VAT
-- it never carried. Such an invoice is known by what that sharing left: every line on top and taxed,
-- its VAT and its cost each the invoice's by the line's total, of two items or more. It is handed
-- over (temp.ppn_ulang) to be decided again from the invoice by the rule the scripts run at every
-- opening apply (putuskan/20261219-*-ppn-baris-jual.sql), right after the migrations: only an
-- invoice whose VAT fits one set of its items moves; the others keep what the upgrade gave them.
CREATE TEMP TABLE jual_bagian (nomor TEXT COLLATE NOCASE PRIMARY KEY, ppn, hpp, barang, terakhir INTEGER);
INSERT INTO jual_bagian
    SELECT h.nomor, round(IFNULL(h.ppn, 0), 2), round(IFNULL(h.hpp, 0), 2), SUM(IFNULL(d.total, 0)), MAX(d.rowid)
    FROM hpenjualan h JOIN dpenjualan d ON d.nomor = h.nomor
    GROUP BY h.nomor
    HAVING round(IFNULL(h.ppn, 0), 2) <> 0 AND SUM(IFNULL(d.total, 0)) > 0 AND COUNT(DISTINCT d.kode) > 1
       AND SUM(IFNULL(d.bkp, '') <> 'y' OR IFNULL(d.ppn_terpisah, '') <> 'y') = 0
       AND abs(SUM(IFNULL(d.ppn, 0)) - IFNULL(h.ppn, 0)) < 0.005 AND abs(SUM(IFNULL(d.hpp, 0)) - IFNULL(h.hpp, 0)) < 0.005;
DELETE FROM temp.jual_bagian WHERE nomor IN (
    SELECT d.nomor FROM dpenjualan d JOIN temp.jual_bagian b ON b.nomor = d.nomor
    WHERE d.rowid <> b.terakhir
      AND (abs(IFNULL(d.ppn, 0) - round(b.ppn * IFNULL(d.total, 0) / b.barang, 2)) >= 0.005
           OR abs(IFNULL(d.hpp, 0) - round(b.hpp * IFNULL(d.total, 0) / b.barang, 2)) >= 0.005));
CREATE TEMP TABLE IF NOT EXISTS ppn_ulang (jenis TEXT, nomor TEXT COLLATE NOCASE, PRIMARY KEY (jenis, nomor));
INSERT INTO temp.ppn_ulang SELECT 'penjualan', nomor FROM temp.jual_bagian;
DROP TABLE temp.jual_bagian;
