-- Every purchase, return and order line has its number (`id`/`ID`), the next after the highest,
-- in the order the rows were written: files made before the column existed kept their older
-- rows without one, and a return's pick of a purchase follows each line by it.
CREATE TEMP TABLE nomor_baris_beli (tabel TEXT, baris INTEGER, id INTEGER, PRIMARY KEY (tabel, baris)) WITHOUT ROWID;
INSERT INTO nomor_baris_beli
  SELECT 'dpembelian', rowid, (SELECT COALESCE(MAX(id), 0) FROM dpembelian) + ROW_NUMBER() OVER (ORDER BY rowid)
  FROM dpembelian WHERE IFNULL(id, 0) = 0;
INSERT INTO nomor_baris_beli
  SELECT 'drbeli', rowid, (SELECT COALESCE(MAX(ID), 0) FROM drbeli) + ROW_NUMBER() OVER (ORDER BY rowid)
  FROM drbeli WHERE IFNULL(ID, 0) = 0;
INSERT INTO nomor_baris_beli
  SELECT 'dorbeli', rowid, (SELECT COALESCE(MAX(ID), 0) FROM dorbeli) + ROW_NUMBER() OVER (ORDER BY rowid)
  FROM dorbeli WHERE IFNULL(ID, 0) = 0;
UPDATE dpembelian SET id = n.id FROM nomor_baris_beli n WHERE n.tabel = 'dpembelian' AND n.baris = dpembelian.rowid;
UPDATE drbeli SET ID = n.id FROM nomor_baris_beli n WHERE n.tabel = 'drbeli' AND n.baris = drbeli.rowid;
UPDATE dorbeli SET ID = n.id FROM nomor_baris_beli n WHERE n.tabel = 'dorbeli' AND n.baris = dorbeli.rowid;
DROP TABLE nomor_baris_beli;
