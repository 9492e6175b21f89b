-- A file that ran the first version of 20261218-konversi-baris-kasir.sql holds boxes that script
-- guessed for waiting big-unit cashier lines of an earlier version: from the item's average at the
-- upgrade where the line noted none (which gave boxes such as 10.5), or the item's box at the
-- upgrade where the line's cost told none. The file's own note of a waiting line always carries
-- the item's average beside its box, so a box noted without an average is the guess's; and a box
-- that is neither the item's nor a whole number of its small units is no box the item ever had,
-- also where "Update Kartu" has since carried the line with it. Both are cleared, so that the box
-- is decided from the line's own document at the opening, or the sale named and held. (A card row
-- written with such a box tells none either: the stock card is left as it is.)
UPDATE hpp_baris_kasir SET konversi = NULL
WHERE konversi IS NOT NULL
  AND ID IN (SELECT d.ID FROM TDL_DETAILTRANSAKSI d JOIN barang b ON b.kode = d.kode
             WHERE d.Status IN ('b', 'x', 's') AND d.satuan = b.bunit COLLATE NOCASE
               AND NOT (d.satuan = b.nunit COLLATE NOCASE)
               AND ((hpp_baris_kasir.hpp IS NULL AND d.Status IN ('b', 'x'))
                    OR (NOT (hpp_baris_kasir.konversi >= 1 AND hpp_baris_kasir.konversi = round(hpp_baris_kasir.konversi))
                        AND round(hpp_baris_kasir.konversi, 6) <> round(b.konversi, 6))));
