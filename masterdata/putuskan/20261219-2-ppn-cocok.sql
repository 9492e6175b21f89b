-- The one rule that decides which lines of an older document carried its VAT, and how much, for
-- every kind of document handed to it in temp.ppn_cari and temp.ppn_baris (20261219-0-ppn-mulai.sql).
-- A set of items (the lines of one item go together, as the item's flag took them) fits when the
-- document's VAT is what its goods hold at the document's rate, to the cent: inside their prices
-- (`dalam`) their split, on top of them that percent of their goods. The rate is the split rate the
-- document kept (`persen`); where it kept none, one of the rates VAT has had here (10 % until March
-- 2022, 11 % since, 12 % for luxury goods since 2025): any other rate, or a VAT typed by hand, fits
-- no set and the document is named. A document of more than 12 items, or with an item below zero,
-- is not searched.
-- A document of one item carried its VAT on it, whatever the rate. Where exactly one set fits,
-- temp.ppn_hasil gives each line of the document whether it was taxed and its VAT: inside prices
-- the VAT its price holds at that rate, on top (or at no known rate) its share of the document's by
-- its total; the last taxed line takes what the others leave, so the lines add up to the document.
-- Where none or several fit, temp.ppn_alasan says so.
CREATE TEMP TABLE IF NOT EXISTS ppn_kelompok (jenis TEXT, nomor TEXT COLLATE NOCASE, kode TEXT COLLATE NOCASE, idx INTEGER, total,
                                baris INTEGER, PRIMARY KEY (jenis, nomor, kode));
INSERT INTO ppn_kelompok
    SELECT jenis, nomor, kode, row_number() OVER (PARTITION BY jenis, nomor ORDER BY MIN(baris)) - 1,
           SUM(IFNULL(total, 0)), COUNT(*)
    FROM temp.ppn_baris GROUP BY jenis, nomor, kode;
CREATE TEMP TABLE IF NOT EXISTS ppn_ukuran (jenis TEXT, nomor TEXT COLLATE NOCASE, ppn, persen, dalam INTEGER, n INTEGER,
                              minus INTEGER, PRIMARY KEY (jenis, nomor));
INSERT INTO ppn_ukuran
    SELECT c.jenis, c.nomor, c.ppn, c.persen, c.dalam, COUNT(k.idx), SUM(round(k.total, 2) < 0)
    FROM temp.ppn_cari c JOIN temp.ppn_kelompok k ON k.jenis = c.jenis AND k.nomor = c.nomor
    GROUP BY c.jenis, c.nomor;
CREATE TEMP TABLE IF NOT EXISTS ppn_topeng (m INTEGER PRIMARY KEY);
INSERT INTO ppn_topeng
    WITH RECURSIVE t(m) AS (SELECT 1 UNION ALL SELECT m + 1 FROM t WHERE m < 4095) SELECT m FROM t
    WHERE EXISTS (SELECT 1 FROM temp.ppn_ukuran);
-- Each set of items with its goods and its lines.
CREATE TEMP TABLE IF NOT EXISTS ppn_himpunan (jenis TEXT, nomor TEXT COLLATE NOCASE, m INTEGER, barang, baris INTEGER,
                                PRIMARY KEY (jenis, nomor, m));
INSERT INTO ppn_himpunan
    SELECT u.jenis, u.nomor, t.m, SUM(k.total), SUM(k.baris)
    FROM temp.ppn_ukuran u JOIN temp.ppn_topeng t ON t.m < (1 << u.n)
    JOIN temp.ppn_kelompok k ON k.jenis = u.jenis AND k.nomor = u.nomor AND (t.m >> k.idx) & 1
    WHERE u.n <= 12 AND u.minus = 0
    GROUP BY u.jenis, u.nomor, t.m
    HAVING round(SUM(k.total), 2) > 0;
CREATE TEMP TABLE IF NOT EXISTS ppn_tarif (persen PRIMARY KEY);
INSERT INTO ppn_tarif VALUES (10), (11), (12);
-- Inside prices each line's split is rounded on its own, so their sum may stray from the split of
-- their sum by up to half a cent a line.
CREATE TEMP TABLE IF NOT EXISTS ppn_cocok (jenis TEXT, nomor TEXT COLLATE NOCASE, m INTEGER, persen);
INSERT INTO ppn_cocok
    SELECT s.jenis, s.nomor, s.m, r.persen FROM temp.ppn_himpunan s
    JOIN temp.ppn_ukuran u ON u.jenis = s.jenis AND u.nomor = s.nomor
    JOIN (SELECT persen FROM temp.ppn_tarif UNION SELECT persen FROM temp.ppn_ukuran WHERE persen IS NOT NULL) r
      ON r.persen = IFNULL(u.persen, r.persen) AND (u.persen IS NOT NULL OR r.persen IN (SELECT persen FROM temp.ppn_tarif))
    WHERE r.persen > 0
      AND CASE WHEN u.dalam
               THEN abs(round(s.barang * r.persen / (100 + r.persen), 2) - u.ppn) <= 0.005 * s.baris + 0.0001
               ELSE abs(round(s.barang * r.persen / 100, 2) - u.ppn) < 0.005 END;
CREATE TEMP TABLE IF NOT EXISTS ppn_pasti (jenis TEXT, nomor TEXT COLLATE NOCASE, m INTEGER, persen, PRIMARY KEY (jenis, nomor));
INSERT INTO ppn_pasti
    SELECT jenis, nomor, MAX(m), MAX(persen) FROM temp.ppn_cocok GROUP BY jenis, nomor HAVING COUNT(*) = 1;
-- A document of one item carried its VAT on it whatever the rate: no other set could.
INSERT OR IGNORE INTO ppn_pasti
    SELECT jenis, nomor, 1, persen FROM temp.ppn_ukuran WHERE n = 1 AND minus = 0;
CREATE TEMP TABLE IF NOT EXISTS ppn_alasan (jenis TEXT, nomor TEXT COLLATE NOCASE, alasan TEXT, PRIMARY KEY (jenis, nomor));
INSERT INTO ppn_alasan
    SELECT u.jenis, u.nomor,
           CASE WHEN u.n > 12 THEN 'dokumen memuat lebih dari 12 barang, terlalu banyak untuk dicocokkan dengan PPN-nya'
                WHEN u.minus > 0 THEN 'dokumen memuat baris bernilai minus, PPN-nya tidak dapat dicocokkan dengan barangnya'
                WHEN (SELECT COUNT(*) FROM temp.ppn_cocok c WHERE c.jenis = u.jenis AND c.nomor = u.nomor) > 1
                THEN 'PPN dokumen cocok dengan lebih dari satu susunan barang kena pajak'
                ELSE 'PPN dokumen tidak cocok dengan tarif PPN barang mana pun' END
    FROM temp.ppn_ukuran u WHERE NOT EXISTS (SELECT 1 FROM temp.ppn_pasti p WHERE p.jenis = u.jenis AND p.nomor = u.nomor);

CREATE TEMP TABLE IF NOT EXISTS ppn_hasil (jenis TEXT, nomor TEXT COLLATE NOCASE, baris INTEGER, kena INTEGER, dalam INTEGER, ppn,
                             PRIMARY KEY (jenis, baris));
INSERT INTO ppn_hasil
    SELECT b.jenis, b.nomor, b.baris, (p.m >> k.idx) & 1, c.dalam, 0
    FROM temp.ppn_pasti p JOIN temp.ppn_cari c ON c.jenis = p.jenis AND c.nomor = p.nomor
    JOIN temp.ppn_baris b ON b.jenis = p.jenis AND b.nomor = p.nomor
    JOIN temp.ppn_kelompok k ON k.jenis = b.jenis AND k.nomor = b.nomor AND k.kode = b.kode;
CREATE TEMP TABLE IF NOT EXISTS ppn_bagi (jenis TEXT, nomor TEXT COLLATE NOCASE, ppn, persen, kena, terakhir INTEGER,
                            PRIMARY KEY (jenis, nomor));
INSERT INTO ppn_bagi
    SELECT h.jenis, h.nomor, c.ppn, p.persen, SUM(IFNULL(b.total, 0)), MAX(h.baris)
    FROM temp.ppn_hasil h JOIN temp.ppn_baris b ON b.jenis = h.jenis AND b.baris = h.baris
    JOIN temp.ppn_cari c ON c.jenis = h.jenis AND c.nomor = h.nomor
    JOIN temp.ppn_pasti p ON p.jenis = h.jenis AND p.nomor = h.nomor
    WHERE h.kena GROUP BY h.jenis, h.nomor;
UPDATE ppn_hasil SET ppn = (
    SELECT CASE WHEN ppn_hasil.dalam AND g.persen IS NOT NULL
                THEN round(IFNULL(b.total, 0) * g.persen / (100 + g.persen), 2)
                ELSE round(g.ppn * IFNULL(b.total, 0) / g.kena, 2) END
    FROM temp.ppn_baris b JOIN temp.ppn_bagi g ON g.jenis = b.jenis AND g.nomor = b.nomor
    WHERE b.jenis = ppn_hasil.jenis AND b.baris = ppn_hasil.baris)
WHERE kena;
UPDATE ppn_hasil SET ppn = round(ppn + (SELECT g.ppn FROM temp.ppn_bagi g WHERE g.jenis = ppn_hasil.jenis
                                        AND g.nomor = ppn_hasil.nomor)
                                 - (SELECT SUM(x.ppn) FROM temp.ppn_hasil x WHERE x.jenis = ppn_hasil.jenis
                                    AND x.nomor = ppn_hasil.nomor), 2)
WHERE EXISTS (SELECT 1 FROM temp.ppn_bagi g WHERE g.jenis = ppn_hasil.jenis AND g.terakhir = ppn_hasil.baris);
DELETE FROM temp.ppn_bagi;
DELETE FROM temp.ppn_cocok;
DELETE FROM temp.ppn_tarif;
DELETE FROM temp.ppn_himpunan;
DELETE FROM temp.ppn_topeng;
DELETE FROM temp.ppn_ukuran;
DELETE FROM temp.ppn_pasti;
DELETE FROM temp.ppn_kelompok;
