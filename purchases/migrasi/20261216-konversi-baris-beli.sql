-- Purchase and order lines saved before they kept what they were made with take the item's
-- current conversion once. A purchase line whose price an earlier small-unit return divided by the
-- box size gets back the price it was bought at (its total over its quantity), which is its net
-- price too.
UPDATE dpembelian SET konversi = COALESCE((SELECT b.konversi FROM barang b WHERE b.kode = dpembelian.kode), 1)
WHERE konversi IS NULL OR konversi <= 0;
UPDATE dpembelian SET harga = total / jumlah
WHERE jumlah <> 0 AND satuan3 IS NOT NULL AND satuan IS NOT NULL AND upper(satuan3) <> upper(satuan);
UPDATE dpembelian SET harga_bersih = harga WHERE harga_bersih IS NULL OR harga_bersih = 0;
UPDATE dorbeli SET konversi = COALESCE((SELECT b.konversi FROM barang b WHERE b.kode = dorbeli.kode_barang), 1)
WHERE konversi IS NULL OR konversi <= 0;
DROP TRIGGER IF EXISTS tolak_sisa_dpembelian_tambah;
DROP TRIGGER IF EXISTS tolak_sisa_dpembelian_ubah;
DROP TRIGGER IF EXISTS tolak_sisa_dorbeli_tambah;
DROP TRIGGER IF EXISTS tolak_sisa_dorbeli_ubah;
