-- The box of a cashier line in its item's big unit that the file has not noted (written by an
-- earlier version, or by an older program after this one opened the file), decided from the
-- line's own document alone, never from the item's box or average as they stand now:
-- - a line already on the stock card counts the small units its own card row took out for its
--   quantity. Lines of one sale, item, unit and time go on the card one row each, in line order,
--   so the n-th such line owns the n-th such row; where the rows and lines do not pair up, none
--   is taken;
-- - a waiting line of own goods counts the box its cost as the till wrote it gives at the average
--   noted with it (the till costs it at its quantity × the box × the average, to the cent): the
--   item's box when that gives the cost, else a box of whole small units that does (the box an
--   earlier version let be changed under the line). A line that noted no average, a consignment
--   line (its cost is the supplier's share) or a line written at 0 tells none.
-- Either way a box is the item's, or a whole number of its small units: a part of one is no box
-- the item ever had. What stays undecided is listed by sale in fakta_belum_pasti; the stock card
-- update, "Cek Data" and the import hold such a sale and name it.
CREATE TEMP TABLE IF NOT EXISTS konversi_baris_kasir (ID INTEGER PRIMARY KEY, kd TEXT COLLATE NOCASE, kode TEXT COLLATE NOCASE,
                                        satuan TEXT, waktu, jumlah REAL, dikartu INTEGER, konversi REAL);
DELETE FROM temp.konversi_baris_kasir;
INSERT INTO temp.konversi_baris_kasir (ID, kd, kode, satuan, waktu, jumlah, dikartu, konversi)
    SELECT d.ID, d.KD_TRANSAKSI, d.kode, d.satuan, d.waktu,
           CASE WHEN typeof(d.JUMLAH_BARANG) IN ('integer', 'real') AND d.JUMLAH_BARANG > 0 THEN d.JUMLAH_BARANG END,
           d.Status = 's',
           CASE
               WHEN d.Status = 's' OR NOT (typeof(d.JUMLAH_BARANG) IN ('integer', 'real') AND d.JUMLAH_BARANG > 0)
                    OR lower(COALESCE(d.konsinyasi, '')) = 'y' OR typeof(d.hpp) NOT IN ('integer', 'real')
                    OR NOT k.hpp > 0 THEN NULL
               WHEN round(d.JUMLAH_BARANG * b.konversi * k.hpp, 2) = round(d.hpp, 2) THEN b.konversi
               WHEN round(d.hpp / (d.JUMLAH_BARANG * k.hpp)) >= 1
                    AND round(d.JUMLAH_BARANG * round(d.hpp / (d.JUMLAH_BARANG * k.hpp)) * k.hpp, 2) = round(d.hpp, 2)
                   THEN round(d.hpp / (d.JUMLAH_BARANG * k.hpp))
           END
    FROM TDL_DETAILTRANSAKSI d
    JOIN barang b ON b.kode = d.kode
    LEFT JOIN hpp_baris_kasir k ON k.ID = d.ID
    WHERE k.konversi IS NULL AND d.satuan = b.bunit COLLATE NOCASE AND NOT (d.satuan = b.nunit COLLATE NOCASE);
WITH baris AS (
         SELECT d.ID, d.KD_TRANSAKSI AS kd, d.kode, d.satuan, d.waktu,
                ROW_NUMBER() OVER (PARTITION BY d.KD_TRANSAKSI, d.kode, d.satuan, d.waktu ORDER BY d.ID) AS urut,
                COUNT(*) OVER (PARTITION BY d.KD_TRANSAKSI, d.kode, d.satuan, d.waktu) AS banyak
         FROM TDL_DETAILTRANSAKSI d
         WHERE d.Status = 's' AND d.KD_TRANSAKSI IN (SELECT kd FROM temp.konversi_baris_kasir WHERE dikartu)),
     kartu AS (
         SELECT km.no_ref, km.inv_code, km.satuan, km.waktu, km.keluar,
                ROW_NUMBER() OVER (PARTITION BY km.no_ref, km.inv_code, km.satuan, km.waktu ORDER BY km.id) AS urut,
                COUNT(*) OVER (PARTITION BY km.no_ref, km.inv_code, km.satuan, km.waktu) AS banyak
         FROM keluar_masuk2 km
         WHERE km.keluar > 0 AND km.inv_code IN (SELECT kode FROM temp.konversi_baris_kasir WHERE dikartu)
           AND km.no_ref IN (SELECT kd FROM temp.konversi_baris_kasir WHERE dikartu))
UPDATE temp.konversi_baris_kasir
SET konversi = (SELECT km.keluar / konversi_baris_kasir.jumlah
                FROM baris l
                JOIN kartu km ON km.no_ref = l.kd AND km.inv_code = l.kode AND km.satuan = l.satuan
                                 AND km.waktu IS l.waktu AND km.urut = l.urut AND km.banyak = l.banyak
                WHERE l.ID = konversi_baris_kasir.ID)
WHERE dikartu AND jumlah > 0;
-- Whichever told it, a box is the item's or a whole number of its small units.
UPDATE temp.konversi_baris_kasir
SET konversi = NULL
WHERE konversi IS NOT NULL AND NOT (konversi >= 1 AND konversi = round(konversi))
  AND round(konversi, 6) <> (SELECT round(b.konversi, 6) FROM barang b WHERE b.kode = konversi_baris_kasir.kode);
INSERT INTO hpp_baris_kasir (ID, konversi)
    SELECT ID, konversi FROM temp.konversi_baris_kasir WHERE konversi > 0
    ON CONFLICT (ID) DO UPDATE SET konversi = excluded.konversi;
DELETE FROM fakta_belum_pasti WHERE jenis = 'kasir' AND fakta = 'konversi';
INSERT INTO fakta_belum_pasti (jenis, nomor, fakta, alasan)
    SELECT 'kasir', kd, 'konversi',
           'isi satuan besar barang ' || group_concat(DISTINCT upper(kode)) || ' saat dijual tidak tercatat dan tidak '
               || 'dapat dipastikan dari penjualannya'
    FROM temp.konversi_baris_kasir
    WHERE NOT konversi > 0 OR konversi IS NULL
    GROUP BY kd HAVING kd IS NOT NULL;
DELETE FROM temp.konversi_baris_kasir;
