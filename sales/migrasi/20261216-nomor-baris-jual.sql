-- Every sales, return and order row has its number (`ID`), the next after the highest, in the
-- order the rows were written: the cashier import wrote its sales and lines without one, and
-- files made before the column existed kept their older rows without one. A return's pick of a
-- sale follows each line by it; without it a picked line counted as one typed in and was priced
-- at the item's price of the day. Imported lines saved with no box size take the item's.
CREATE TEMP TABLE nomor_baris_jual (tabel TEXT, baris INTEGER, id INTEGER, PRIMARY KEY (tabel, baris)) WITHOUT ROWID;
INSERT INTO nomor_baris_jual
  SELECT 'hpenjualan', rowid, (SELECT COALESCE(MAX(ID), 0) FROM hpenjualan) + ROW_NUMBER() OVER (ORDER BY rowid)
  FROM hpenjualan WHERE IFNULL(ID, 0) = 0;
INSERT INTO nomor_baris_jual
  SELECT 'dpenjualan', rowid, (SELECT COALESCE(MAX(ID), 0) FROM dpenjualan) + ROW_NUMBER() OVER (ORDER BY rowid)
  FROM dpenjualan WHERE IFNULL(ID, 0) = 0;
INSERT INTO nomor_baris_jual
  SELECT 'drjual', rowid, (SELECT COALESCE(MAX(ID), 0) FROM drjual) + ROW_NUMBER() OVER (ORDER BY rowid)
  FROM drjual WHERE IFNULL(ID, 0) = 0;
INSERT INTO nomor_baris_jual
  SELECT 'dorjual', rowid, (SELECT COALESCE(MAX(ID), 0) FROM dorjual) + ROW_NUMBER() OVER (ORDER BY rowid)
  FROM dorjual WHERE IFNULL(ID, 0) = 0;
UPDATE hpenjualan SET ID = n.id FROM nomor_baris_jual n WHERE n.tabel = 'hpenjualan' AND n.baris = hpenjualan.rowid;
UPDATE dpenjualan SET ID = n.id FROM nomor_baris_jual n WHERE n.tabel = 'dpenjualan' AND n.baris = dpenjualan.rowid;
UPDATE drjual SET ID = n.id FROM nomor_baris_jual n WHERE n.tabel = 'drjual' AND n.baris = drjual.rowid;
UPDATE dorjual SET ID = n.id FROM nomor_baris_jual n WHERE n.tabel = 'dorjual' AND n.baris = dorjual.rowid;
DROP TABLE nomor_baris_jual;
UPDATE dpenjualan SET konversi = COALESCE((SELECT b.konversi FROM barang b WHERE b.kode = dpenjualan.kode), 1)
WHERE konversi IS NULL OR konversi <= 0;
