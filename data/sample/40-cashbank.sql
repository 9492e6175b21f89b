-- The sample company's two banks, on the chart's bank accounts.
INSERT INTO bank (kode, nama, perkiraan, deskripsi, penabung, no_rek, alamat, telepon, fax) VALUES
  ('BCA', 'Bank BCA', '01.112', 'Bank BCA', 'PT Selvantar Contoh', '0123456789', 'Jl. Merdeka 10, Bandung',
   '022-4201234', '022-4201235'),
  ('MDR', 'Bank Mandiri', '01.113', 'Bank Mandiri', 'PT Selvantar Contoh', '1300012345678', 'Jl. Asia Afrika 5, Bandung',
   '022-4207890', '');

-- The sample company's opening balances, entered as one general journal "Saldo Awal" by user 01
-- on the first day of its books: cash and both banks, and the stock each item carried before the
-- cashier sales still waiting for their import (its quantity in both locations, plus what those
-- sales took off the stock cards, at its average cost, per inventory account), all against
-- paid-in capital. The sample holds no receivables or payables. The balance sheet balances; the
-- inventory account stands above the stock value by those sales' cost, which their import
-- books, so that once they are imported the inventory account equals the stock value.
CREATE TEMP TABLE saldo_awal (perkiraan TEXT, deskripsi TEXT, debet REAL, kredit REAL);

INSERT INTO saldo_awal VALUES
  ('01.111', 'Kas', 5000000, 0),
  ('01.112', 'Bank BCA', 25000000, 0),
  ('01.113', 'Bank Mandiri', 15000000, 0);

-- The pending cashier lines sell the items' small units, none on consignment.
INSERT INTO saldo_awal
  SELECT b.perkiraan_barang, MAX(b.deskripsi_barang),
         round(TOTAL((b.jumlah_akhir + b.jumlah_etalase + IFNULL(k.jumlah, 0)) * b.hpp), 2), 0
  FROM barang b
  LEFT JOIN (SELECT d.kode, TOTAL(d.JUMLAH_BARANG) AS jumlah FROM TDL_DETAILTRANSAKSI d
             JOIN TBL_TRANSAKSI t ON t.KD_TRANSAKSI = d.KD_TRANSAKSI
             WHERE t.Status = 'b' AND d.konsinyasi = 'n' GROUP BY d.kode) AS k ON k.kode = b.kode
  WHERE IFNULL(b.perkiraan_barang, '') <> ''
  GROUP BY b.perkiraan_barang
  HAVING TOTAL((b.jumlah_akhir + b.jumlah_etalase + IFNULL(k.jumlah, 0)) * b.hpp) <> 0;

INSERT INTO saldo_awal
  SELECT '03.111', 'Modal Disetor', 0, round(TOTAL(debet) - TOTAL(kredit), 2) FROM saldo_awal;

INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, Status)
  SELECT 'GL0126010001', '2026-01-01', 'Saldo Awal', 'Saldo Awal', round(TOTAL(debet), 2), 'um', 'e'
  FROM saldo_awal;

INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid, saldo)
  SELECT 'GL0126010001', '2026-01-01', perkiraan, deskripsi, debet, kredit, 'Belum',
         CASE WHEN substr(perkiraan, 1, 2) IN ('01', '05', '06') THEN debet - kredit ELSE kredit - debet END
  FROM saldo_awal ORDER BY rowid;

-- The accounts' running totals, as a posting leaves them (only balance-sheet accounts here).
UPDATE coa SET
  debet1 = round(debet1 + s.debet, 2),
  kredit1 = round(kredit1 + s.kredit, 2),
  saldo1 = round(saldo1 + CASE WHEN coa.grup IN ('AKTIVA', 'HPP', 'BIAYA') THEN s.debet - s.kredit
                               ELSE s.kredit - s.debet END, 2)
FROM (SELECT perkiraan, TOTAL(debet) AS debet, TOTAL(kredit) AS kredit FROM saldo_awal GROUP BY perkiraan) AS s
WHERE coa.perkiraan = s.perkiraan;

-- The journal's number came from user 01's counter.
UPDATE hitung SET GL = 1 WHERE user_id = '01';

DROP TABLE saldo_awal;
