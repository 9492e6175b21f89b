-- The oldest version's invoices as masterdata's 20261219-2-ppn-cocok.sql decided them: each line
-- taxed or not, with its VAT on top of its total. An invoice it could not decide keeps its lines
-- empty and is left in temp.ppn_belum; one the upgrade had decided keeps what it gave. The cost such an invoice kept on its header alone is shared
-- over all its lines by their totals once they are decided, the last line taking what the others
-- leave, as the upgrade shared it.
UPDATE dpenjualan SET ppn_terpisah = 'y',
    bkp = (SELECT CASE WHEN h.kena THEN 'y' ELSE 'n' END FROM temp.ppn_hasil h
           WHERE h.jenis = 'penjualan' AND h.baris = dpenjualan.rowid),
    ppn = (SELECT h.ppn FROM temp.ppn_hasil h WHERE h.jenis = 'penjualan' AND h.baris = dpenjualan.rowid)
WHERE rowid IN (SELECT baris FROM temp.ppn_hasil WHERE jenis = 'penjualan');

CREATE TEMP TABLE IF NOT EXISTS jual_hpp (nomor TEXT COLLATE NOCASE PRIMARY KEY, hpp, barang, terakhir INTEGER);
INSERT INTO jual_hpp
    SELECT nomor, hpp, barang, terakhir FROM temp.jual_belum
    WHERE semua_kosong AND ppn_baris = 0 AND hpp_baris = 0 AND hpp <> 0 AND barang <> 0
      AND nomor NOT IN (SELECT nomor FROM dpenjualan WHERE bkp IS NULL);
UPDATE dpenjualan SET
    hpp = (SELECT round(j.hpp * IFNULL(dpenjualan.total, 0) / j.barang, 2) FROM temp.jual_hpp j WHERE j.nomor = dpenjualan.nomor)
WHERE nomor IN (SELECT nomor FROM temp.jual_hpp);
UPDATE dpenjualan SET
    hpp = round(hpp + (SELECT j.hpp FROM temp.jual_hpp j WHERE j.nomor = dpenjualan.nomor)
                - (SELECT SUM(x.hpp) FROM dpenjualan x WHERE x.nomor = dpenjualan.nomor), 2)
WHERE rowid IN (SELECT terakhir FROM temp.jual_hpp);

INSERT INTO temp.ppn_belum
    SELECT 'penjualan', nomor, 'bkp' FROM temp.jual_belum WHERE nomor IN (SELECT nomor FROM dpenjualan WHERE bkp IS NULL);
DELETE FROM temp.jual_hpp;
DELETE FROM temp.jual_belum;
