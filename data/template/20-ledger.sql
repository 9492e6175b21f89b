-- General ledger rows every company database starts with: the class names, a small chart of
-- accounts of a trading company, and the link accounts of every posting role. The same chart
-- and links are the template of business type '0000' (DAGANG-UMUM).

-- Display names of the six classes, and their rows for the grouped statements.
INSERT INTO psak (grup, sak) VALUES
  ('AKTIVA', 'ASET'), ('HUTANG', 'LIABILITAS'), ('MODAL', 'EKUITAS'),
  ('PENDAPATAN', 'PENDAPATAN'), ('HPP', 'BEBAN POKOK PENJUALAN'), ('BIAYA', 'BEBAN USAHA');

INSERT INTO coakelompok (kelompok, sak, kode)
  SELECT grup, sak, CASE WHEN grup IN ('AKTIVA', 'HUTANG', 'MODAL') THEN 'n' ELSE 'r' END
  FROM psak ORDER BY rowid;

-- The chart: number, name, level, parent group, parent sub-group. Class, display name and the
-- statement codes follow from the number's prefix.
WITH kelas (prefix, grup, kode2) AS (
  VALUES ('01', 'AKTIVA', '1'), ('02', 'HUTANG', '1'), ('03', 'MODAL', '1'),
         ('04', 'PENDAPATAN', 'a'), ('05', 'HPP', 'b'), ('06', 'BIAYA', 'c')
),
akun (perkiraan, deskripsi, tingkat, grup2, grup3) AS (
  VALUES
  ('01.100', 'AKTIVA LANCAR', 'G', '', ''),
  ('01.110', 'KAS DAN BANK', 'SG', 'AKTIVA LANCAR', ''),
  ('01.111', 'Kas', 'D', 'AKTIVA LANCAR', 'KAS DAN BANK'),
  ('01.112', 'Bank BCA', 'D', 'AKTIVA LANCAR', 'KAS DAN BANK'),
  ('01.113', 'Bank Mandiri', 'D', 'AKTIVA LANCAR', 'KAS DAN BANK'),
  ('01.120', 'PIUTANG', 'SG', 'AKTIVA LANCAR', ''),
  ('01.121', 'Piutang Dagang', 'D', 'AKTIVA LANCAR', 'PIUTANG'),
  ('01.122', 'Giro Diterima', 'D', 'AKTIVA LANCAR', 'PIUTANG'),
  ('01.123', 'Uang Muka Pembelian', 'D', 'AKTIVA LANCAR', 'PIUTANG'),
  ('01.124', 'Piutang Kartu Kredit', 'D', 'AKTIVA LANCAR', 'PIUTANG'),
  ('01.125', 'Piutang Lain-lain', 'D', 'AKTIVA LANCAR', 'PIUTANG'),
  ('01.130', 'PERSEDIAAN', 'SG', 'AKTIVA LANCAR', ''),
  ('01.131', 'Persediaan Barang Dagang', 'D', 'AKTIVA LANCAR', 'PERSEDIAAN'),
  ('01.140', 'PAJAK DIBAYAR DIMUKA', 'SG', 'AKTIVA LANCAR', ''),
  ('01.141', 'PPN Masukan', 'D', 'AKTIVA LANCAR', 'PAJAK DIBAYAR DIMUKA'),
  ('01.200', 'AKTIVA TETAP', 'G', '', ''),
  ('01.210', 'HARGA PEROLEHAN AKTIVA TETAP', 'SG', 'AKTIVA TETAP', ''),
  ('01.211', 'Tanah', 'D', 'AKTIVA TETAP', 'HARGA PEROLEHAN AKTIVA TETAP'),
  ('01.212', 'Bangunan', 'D', 'AKTIVA TETAP', 'HARGA PEROLEHAN AKTIVA TETAP'),
  ('01.213', 'Kendaraan', 'D', 'AKTIVA TETAP', 'HARGA PEROLEHAN AKTIVA TETAP'),
  ('01.214', 'Peralatan Toko', 'D', 'AKTIVA TETAP', 'HARGA PEROLEHAN AKTIVA TETAP'),
  ('01.220', 'AKUMULASI PENYUSUTAN', 'SG', 'AKTIVA TETAP', ''),
  ('01.221', 'Akumulasi Penyusutan Bangunan', 'D', 'AKTIVA TETAP', 'AKUMULASI PENYUSUTAN'),
  ('01.222', 'Akumulasi Penyusutan Kendaraan', 'D', 'AKTIVA TETAP', 'AKUMULASI PENYUSUTAN'),
  ('01.223', 'Akumulasi Penyusutan Peralatan', 'D', 'AKTIVA TETAP', 'AKUMULASI PENYUSUTAN'),

  ('02.100', 'HUTANG LANCAR', 'G', '', ''),
  ('02.110', 'HUTANG USAHA', 'SG', 'HUTANG LANCAR', ''),
  ('02.111', 'Hutang Dagang', 'D', 'HUTANG LANCAR', 'HUTANG USAHA'),
  ('02.112', 'Giro Keluar Belum Cair', 'D', 'HUTANG LANCAR', 'HUTANG USAHA'),
  ('02.113', 'Uang Muka Penjualan', 'D', 'HUTANG LANCAR', 'HUTANG USAHA'),
  ('02.120', 'HUTANG PAJAK', 'SG', 'HUTANG LANCAR', ''),
  ('02.121', 'PPN Keluaran', 'D', 'HUTANG LANCAR', 'HUTANG PAJAK'),
  ('02.122', 'Hutang PPh', 'D', 'HUTANG LANCAR', 'HUTANG PAJAK'),
  ('02.130', 'HUTANG LAIN-LAIN', 'SG', 'HUTANG LANCAR', ''),
  ('02.131', 'Hutang Gaji', 'D', 'HUTANG LANCAR', 'HUTANG LAIN-LAIN'),
  ('02.132', 'Saldo Voucher Pelanggan', 'D', 'HUTANG LANCAR', 'HUTANG LAIN-LAIN'),
  ('02.200', 'HUTANG JANGKA PANJANG', 'G', '', ''),
  ('02.210', 'HUTANG BANK', 'SG', 'HUTANG JANGKA PANJANG', ''),
  ('02.211', 'Hutang Bank Jangka Panjang', 'D', 'HUTANG JANGKA PANJANG', 'HUTANG BANK'),

  ('03.100', 'MODAL PEMILIK', 'G', '', ''),
  ('03.110', 'MODAL DISETOR', 'SG', 'MODAL PEMILIK', ''),
  ('03.111', 'Modal Disetor', 'D', 'MODAL PEMILIK', 'MODAL DISETOR'),
  ('03.112', 'Prive', 'D', 'MODAL PEMILIK', 'MODAL DISETOR'),
  ('03.120', 'SALDO LABA', 'SG', 'MODAL PEMILIK', ''),
  ('03.121', 'Laba Ditahan', 'D', 'MODAL PEMILIK', 'SALDO LABA'),
  ('03.122', 'Laba Tahun Berjalan', 'D', 'MODAL PEMILIK', 'SALDO LABA'),

  ('04.100', 'PENDAPATAN USAHA', 'G', '', ''),
  ('04.110', 'PENJUALAN', 'SG', 'PENDAPATAN USAHA', ''),
  ('04.111', 'Penjualan Barang Dagang', 'D', 'PENDAPATAN USAHA', 'PENJUALAN'),
  ('04.112', 'Retur Penjualan', 'D', 'PENDAPATAN USAHA', 'PENJUALAN'),
  ('04.113', 'Potongan Penjualan', 'D', 'PENDAPATAN USAHA', 'PENJUALAN'),
  ('04.114', 'Pendapatan Ongkos Kirim', 'D', 'PENDAPATAN USAHA', 'PENJUALAN'),
  ('04.200', 'PENDAPATAN LAIN-LAIN', 'G', '', ''),
  ('04.210', 'PENDAPATAN DI LUAR USAHA', 'SG', 'PENDAPATAN LAIN-LAIN', ''),
  ('04.211', 'Pendapatan Bunga Bank', 'D', 'PENDAPATAN LAIN-LAIN', 'PENDAPATAN DI LUAR USAHA'),
  ('04.212', 'Pendapatan Lain-lain', 'D', 'PENDAPATAN LAIN-LAIN', 'PENDAPATAN DI LUAR USAHA'),

  ('05.100', 'HARGA POKOK PENJUALAN', 'G', '', ''),
  ('05.110', 'HARGA POKOK BARANG DAGANG', 'SG', 'HARGA POKOK PENJUALAN', ''),
  ('05.111', 'Harga Pokok Penjualan', 'D', 'HARGA POKOK PENJUALAN', 'HARGA POKOK BARANG DAGANG'),
  ('05.112', 'Selisih Persediaan', 'D', 'HARGA POKOK PENJUALAN', 'HARGA POKOK BARANG DAGANG'),
  ('05.113', 'Ongkos Kirim Pembelian', 'D', 'HARGA POKOK PENJUALAN', 'HARGA POKOK BARANG DAGANG'),

  ('06.100', 'BIAYA OPERASIONAL', 'G', '', ''),
  ('06.110', 'BIAYA PENJUALAN', 'SG', 'BIAYA OPERASIONAL', ''),
  ('06.111', 'Biaya Iklan dan Promosi', 'D', 'BIAYA OPERASIONAL', 'BIAYA PENJUALAN'),
  ('06.112', 'Biaya Pengiriman', 'D', 'BIAYA OPERASIONAL', 'BIAYA PENJUALAN'),
  ('06.113', 'Biaya Voucher Pelanggan', 'D', 'BIAYA OPERASIONAL', 'BIAYA PENJUALAN'),
  ('06.120', 'BIAYA UMUM DAN ADMINISTRASI', 'SG', 'BIAYA OPERASIONAL', ''),
  ('06.121', 'Biaya Gaji Karyawan', 'D', 'BIAYA OPERASIONAL', 'BIAYA UMUM DAN ADMINISTRASI'),
  ('06.122', 'Biaya Listrik, Air dan Telepon', 'D', 'BIAYA OPERASIONAL', 'BIAYA UMUM DAN ADMINISTRASI'),
  ('06.123', 'Biaya Sewa', 'D', 'BIAYA OPERASIONAL', 'BIAYA UMUM DAN ADMINISTRASI'),
  ('06.124', 'Biaya Perlengkapan Kantor', 'D', 'BIAYA OPERASIONAL', 'BIAYA UMUM DAN ADMINISTRASI'),
  ('06.125', 'Biaya Penyusutan', 'D', 'BIAYA OPERASIONAL', 'BIAYA UMUM DAN ADMINISTRASI'),
  ('06.126', 'Biaya Administrasi Bank', 'D', 'BIAYA OPERASIONAL', 'BIAYA UMUM DAN ADMINISTRASI'),
  ('06.200', 'BIAYA LAIN-LAIN', 'G', '', ''),
  ('06.210', 'BIAYA DI LUAR USAHA', 'SG', 'BIAYA LAIN-LAIN', ''),
  ('06.211', 'Biaya Bunga Bank', 'D', 'BIAYA LAIN-LAIN', 'BIAYA DI LUAR USAHA'),
  ('06.212', 'Biaya Lain-lain', 'D', 'BIAYA LAIN-LAIN', 'BIAYA DI LUAR USAHA')
)
INSERT INTO coa (perkiraan, deskripsi, tingkat, grup, grup2, grup3, sak, kode, kode2, tahun)
  SELECT a.perkiraan, a.deskripsi, a.tingkat, k.grup, a.grup2, a.grup3, p.sak,
         CASE WHEN k.kode2 = '1' THEN 'n' ELSE 'r' END, k.kode2, ''
  FROM akun a
  JOIN kelas k ON k.prefix = substr(a.perkiraan, 1, 2)
  JOIN psak p ON p.grup = k.grup
  ORDER BY a.perkiraan;

-- Link accounts of the accounting windows.
WITH peran (kode, perkiraan) AS (
  VALUES ('bkb', '05.113'), ('bkj', '04.114'), ('kas', '01.111'), ('umb', '01.123'), ('umj', '02.113'),
         ('rl', '03.122'), ('pb', '01.141'), ('pj', '02.121'), ('bg', '01.122'), ('ag', '06.126'),
         ('hg', '02.112')
)
INSERT INTO penghubung (kode, perkiraan, deskripsi)
  SELECT r.kode, r.perkiraan, c.deskripsi FROM peran r JOIN coa c ON c.perkiraan = r.perkiraan;

-- The account that collects the current year's profit.
UPDATE coa SET kode2 = 'd' WHERE perkiraan = (SELECT perkiraan FROM penghubung WHERE kode = 'rl');

-- Link accounts of the cashier import and the customer vouchers.
WITH peran (kode, nomor) AS (
  VALUES ('kas', '01.111'), ('dbt', '01.112'), ('krd', '01.124'), ('lln', '01.125'), ('dsk', '04.113'),
         ('ppn', '02.121'), ('vch', '02.132'), ('bvc', '06.113')
)
INSERT INTO penghubung1 (kode, nomor, deskripsi)
  SELECT r.kode, r.nomor, c.deskripsi FROM peran r JOIN coa c ON c.perkiraan = r.nomor;

-- The same chart and links as the template of business type '0000'.
INSERT INTO coa_template (kodecoa, perkiraan, deskripsi, tingkat, grup, grup2, grup3, saldo, kode, kode2, tahun,
                          Link, sak)
  SELECT '0000', perkiraan, deskripsi, tingkat, grup, grup2, grup3, saldo, kode, kode2, tahun, Link, sak
  FROM coa ORDER BY perkiraan;
INSERT INTO penghubung_template (kodecoa, kode, perkiraan, deskripsi)
  SELECT '0000', kode, perkiraan, deskripsi FROM penghubung ORDER BY rowid;
INSERT INTO penghubung1_template (kodecoa, kode, nomor, deskripsi)
  SELECT '0000', kode, nomor, deskripsi FROM penghubung1 ORDER BY rowid;
