-- Big-unit cashier lines still waiting for the stock card that an earlier version wrote without
-- noting the box have it noted once, as this version first opens the file, and it stays whatever
-- the item's average does later: the box their own cost tells (quantity × box × average, to the
-- cent) at the average noted with them, or, where none was noted, at the item's average now, the
-- one they were sold at as far as the file can tell, for nothing this version saves has moved it
-- yet; the item's box where the cost tells none, and for consignment lines, whose cost is the
-- supplier's share. Lines already on the card count the box their card row shows.
CREATE TEMP TABLE baris_kasir_tanpa_konversi (ID INTEGER PRIMARY KEY, rata_dicatat, rata, jumlah, hpp, konversi,
                                              konsinyasi INTEGER);
INSERT INTO temp.baris_kasir_tanpa_konversi
    SELECT d.ID, k.hpp, COALESCE(k.hpp, b.hpp),
           CASE WHEN typeof(d.JUMLAH_BARANG) IN ('integer', 'real') THEN d.JUMLAH_BARANG END,
           CASE WHEN typeof(d.hpp) IN ('integer', 'real') THEN d.hpp END,
           b.konversi, lower(COALESCE(d.konsinyasi, '')) = 'y'
    FROM TDL_DETAILTRANSAKSI d
    JOIN barang b ON b.kode = d.kode
    LEFT JOIN hpp_baris_kasir k ON k.ID = d.ID
    WHERE d.Status IN ('b', 'x') AND k.konversi IS NULL
      AND d.satuan = b.bunit COLLATE NOCASE AND NOT (d.satuan = b.nunit COLLATE NOCASE);
INSERT OR REPLACE INTO hpp_baris_kasir (ID, hpp, konversi)
    SELECT ID, rata_dicatat,
           CASE WHEN konsinyasi OR NOT (jumlah > 0 AND rata > 0) OR hpp IS NULL THEN konversi
                WHEN round(jumlah * konversi * rata, 2) = round(hpp, 2) THEN konversi
                WHEN round(hpp / (jumlah * rata), 2) >= 1
                     AND round(jumlah * round(hpp / (jumlah * rata), 2) * rata, 2) = round(hpp, 2)
                    THEN round(hpp / (jumlah * rata), 2)
                ELSE konversi END
    FROM temp.baris_kasir_tanpa_konversi;
DROP TABLE temp.baris_kasir_tanpa_konversi;
