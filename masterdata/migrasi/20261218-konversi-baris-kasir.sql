-- Once fixed the box of waiting big-unit cashier lines of an earlier version from the item's
-- average and box as they stood when this release first opened the file: a guess, for those
-- had moved since the sale. Such a line's box is now decided from its own document at every
-- opening (masterdata/putuskan/konversi-baris-kasir.sql); 20261218-konversi-tebakan-kasir.sql
-- clears what the guess noted in files that ran it. Kept under its name, which files record.
SELECT 1;
