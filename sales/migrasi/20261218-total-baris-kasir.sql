-- Cashier lines imported before a line kept what it was sold for hold their price × quantity as
-- their total, before their own discount, and the tax export and the reports read it so. Each
-- takes, once, the amount after its own discount from its own sale: its line in the till's
-- history of the sale (the same place among the sale's lines, the same item, the sale as many
-- lines), whose discount is the line's own; where that history is gone (compressed), its net
-- price, which holds its discount and its share of the sale's discount, with the VAT its total
-- holds. Only a sale with a discount (`Disc`, which the cashier import alone writes) changes.
CREATE TEMP TABLE total_baris_kasir (baris INTEGER PRIMARY KEY, total REAL);
WITH baris AS (
    SELECT d.rowid AS baris, d.nomor, d.kode, IFNULL(d.total, 0) AS total, IFNULL(d.harga, 0) AS harga,
           IFNULL(d.jumlah, 0) AS jumlah, IFNULL(d.harga_bersih, 0) AS harga_bersih,
           CASE WHEN d.ppn_terpisah = 'n' THEN IFNULL(d.ppn, 0) ELSE 0 END AS ppn_dalam,
           ROW_NUMBER() OVER (PARTITION BY d.nomor ORDER BY d.ID IS NULL, d.ID, d.rowid) AS urut,
           COUNT(*) OVER (PARTITION BY d.nomor) AS banyak
    FROM dpenjualan d JOIN hpenjualan h ON h.nomor = d.nomor
    WHERE abs(IFNULL(h.Disc, 0)) >= 0.005
),
histori AS (
    SELECT t.KD_TRANSAKSI AS nomor, t.kode, t.discount,
           ROW_NUMBER() OVER (PARTITION BY t.KD_TRANSAKSI ORDER BY t.rowid) AS urut,
           COUNT(*) OVER (PARTITION BY t.KD_TRANSAKSI) AS banyak
    FROM TDL_DETAILTRANSAKSIHIS t
    WHERE t.KD_TRANSAKSI IN (SELECT nomor FROM hpenjualan WHERE abs(IFNULL(Disc, 0)) >= 0.005)
)
INSERT INTO temp.total_baris_kasir
    SELECT b.baris,
           CASE WHEN typeof(s.discount) IN ('integer', 'real') THEN b.total - s.discount
                ELSE round(b.harga_bersih * b.jumlah + b.ppn_dalam, 2) END
    FROM baris b
    LEFT JOIN histori s ON s.nomor = b.nomor AND s.urut = b.urut AND s.banyak = b.banyak AND s.kode = b.kode
    WHERE abs(b.total - b.harga * b.jumlah) < 0.005;
UPDATE dpenjualan SET total = (SELECT t.total FROM temp.total_baris_kasir t WHERE t.baris = dpenjualan.rowid)
WHERE rowid IN (SELECT baris FROM temp.total_baris_kasir);
DROP TABLE temp.total_baris_kasir;
