-- Invoice lines saved before lines kept their VAT and cost take them from their invoice: each its
-- share of the header's VAT and cost by its total, the invoice's last line what the others leave,
-- so the lines add up to the header. The cost so shared is exact for an invoice of one item and
-- an estimate across items of different margins. The cashier import's lines already carry both
-- (their VAT inside their totals) and stay as they are.
-- The invoices are keyed by number: every line looks its invoice up, and a file of years holds
-- hundreds of thousands of them.
CREATE TEMP TABLE faktur_tanpa_nilai_baris (nomor TEXT COLLATE NOCASE PRIMARY KEY, ppn, hpp, barang, terakhir INTEGER);
INSERT INTO faktur_tanpa_nilai_baris
    SELECT h.nomor, IFNULL(h.ppn, 0), IFNULL(h.hpp, 0), SUM(d.total), MAX(d.rowid)
    FROM hpenjualan h JOIN dpenjualan d ON d.nomor = h.nomor
    GROUP BY h.nomor
    HAVING SUM(ABS(IFNULL(d.ppn, 0))) = 0 AND SUM(ABS(IFNULL(d.hpp, 0))) = 0 AND SUM(d.total) <> 0;
UPDATE dpenjualan SET ppn_terpisah = 'y',
    ppn = (SELECT round(f.ppn * dpenjualan.total / f.barang, 2) FROM temp.faktur_tanpa_nilai_baris f
           WHERE f.nomor = dpenjualan.nomor),
    hpp = (SELECT round(f.hpp * dpenjualan.total / f.barang, 2) FROM temp.faktur_tanpa_nilai_baris f
           WHERE f.nomor = dpenjualan.nomor)
WHERE nomor IN (SELECT nomor FROM temp.faktur_tanpa_nilai_baris);
UPDATE dpenjualan SET
    ppn = round(ppn + (SELECT f.ppn FROM temp.faktur_tanpa_nilai_baris f WHERE f.nomor = dpenjualan.nomor)
                - (SELECT SUM(x.ppn) FROM dpenjualan x WHERE x.nomor = dpenjualan.nomor), 2),
    hpp = round(hpp + (SELECT f.hpp FROM temp.faktur_tanpa_nilai_baris f WHERE f.nomor = dpenjualan.nomor)
                - (SELECT SUM(x.hpp) FROM dpenjualan x WHERE x.nomor = dpenjualan.nomor), 2)
WHERE rowid IN (SELECT terakhir FROM temp.faktur_tanpa_nilai_baris);
DROP TABLE temp.faktur_tanpa_nilai_baris;
