-- The purchases as masterdata's 20261219-2-ppn-cocok.sql decided them: each line taxed or not, with
-- its VAT inside its price or on top of it as the purchase had it. A purchase it could not decide
-- keeps its lines empty and is left in temp.ppn_belum; one the upgrade had decided keeps what it
-- gave.
UPDATE dpembelian SET
    bkp = (SELECT CASE WHEN h.kena THEN 'y' ELSE 'n' END FROM temp.ppn_hasil h
           WHERE h.jenis = 'pembelian' AND h.baris = dpembelian.rowid),
    ppn_terpisah = (SELECT CASE WHEN h.dalam THEN 'n' ELSE 'y' END FROM temp.ppn_hasil h
                    WHERE h.jenis = 'pembelian' AND h.baris = dpembelian.rowid),
    ppn = (SELECT h.ppn FROM temp.ppn_hasil h WHERE h.jenis = 'pembelian' AND h.baris = dpembelian.rowid)
WHERE rowid IN (SELECT baris FROM temp.ppn_hasil WHERE jenis = 'pembelian');

INSERT INTO temp.ppn_belum
    SELECT 'pembelian', nomor, 'ppn' FROM temp.beli_belum WHERE nomor IN (SELECT nomor FROM dpembelian WHERE bkp IS NULL);
DELETE FROM temp.beli_belum;
