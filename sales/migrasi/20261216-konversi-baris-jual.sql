-- Sales and order lines saved before they kept what they were made with take the item's current
-- conversion once. A sales line whose price an earlier small-unit return divided by the box size
-- gets back the price it was sold at (its total over its quantity); its net price is that price
-- less its share of the sale's discount (`Disc`, against the goods total before it).
UPDATE dpenjualan SET konversi = COALESCE((SELECT b.konversi FROM barang b WHERE b.kode = dpenjualan.kode), 1)
WHERE konversi IS NULL OR konversi <= 0;
UPDATE dpenjualan SET harga = total / jumlah
WHERE jumlah <> 0 AND satuan3 IS NOT NULL AND satuan IS NOT NULL AND upper(satuan3) <> upper(satuan);
UPDATE dpenjualan SET harga_bersih = harga * COALESCE((SELECT CASE WHEN h.Disc > 0 AND h.total > 0 THEN 1 - h.Disc / h.total ELSE 1 END
                                                         FROM hpenjualan h WHERE h.nomor = dpenjualan.nomor), 1)
WHERE harga_bersih IS NULL OR harga_bersih = 0;
UPDATE dorjual SET konversi = COALESCE((SELECT b.konversi FROM barang b WHERE b.kode = dorjual.kode_barang), 1)
WHERE konversi IS NULL OR konversi <= 0;
DROP TRIGGER IF EXISTS tolak_sisa_dpenjualan_tambah;
DROP TRIGGER IF EXISTS tolak_sisa_dpenjualan_ubah;
DROP TRIGGER IF EXISTS tolak_sisa_dorjual_tambah;
DROP TRIGGER IF EXISTS tolak_sisa_dorjual_ubah;
