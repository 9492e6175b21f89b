-- Demo items of the sample company, with a few hand-edited quantities on their stock cards. The
-- period began at `jumlah_awal`; `masuk` and `keluar` count the stock card's rows since, so that
-- opening + masuk − keluar is the stock on hand. The cashier sales below are already on the cards
-- ("Update Kartu" has carried them): the cashier program lowered the stock as it sold, the card
-- rows and `keluar` count them. Nothing was bought in the period.
INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, jumlah_awal, masuk, keluar, jumlah_beli, total_beli,
                    harga_beli, hpp, harga_jual, harga_jualBig, harga_jual1, harga_jual2, stok_min, Status,
                    konsinyasi, KD_GROUP, kd_dept, kd_pemasok) VALUES
  ('B001', 'Gula Pasir 1 kg', 'PCS', 'DUS', 12, 40, 24, 24, 8, 0, 0, 14000, 14000, 16000, 186000, 15500, 15000, 12,
   'Aktif', 'n', '999', '999', 'CASH'),
  ('B002', 'Minyak Goreng 2 L', 'PCS', 'DUS', 6, 12, 14, 0, 2, 0, 0, 30000, 30000, 34000, 198000, 33000, 32500, 6,
   'Aktif', 'n', '999', '999', 'CASH'),
  ('B003', 'Teh Celup isi 25', 'PCS', 'PCS', 1, 30, 31, 0, 1, 0, 0, 5000, 5000, 6500, 6500, 6300, 6000, 10,
   'Aktif', 'n', '999', '999', 'CASH'),
  ('B004', 'Sabun Mandi 90 g', 'PCS', 'LSN', 12, 46, 50, 0, 4, 0, 0, 3000, 3000, 4000, 45000, 3800, 3600, 12,
   'Aktif', 'n', '999', '999', 'CASH'),
  ('B005', 'Air Mineral 600 ml', 'BTL', 'DUS', 24, 48, 50, 0, 2, 0, 0, 2500, 2500, 3500, 78000, 3300, 3000, 24,
   'Aktif', 'n', '999', '999', 'CASH');

INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, namaP, satuan, waktu, masuk, keluar, harga, sisa) VALUES
  ('B001', '2026-01-10', '000000', 'Gula Pasir 1 kg', 'Edit (Gd) by: ADMIN', 'PCS', '09:15:00', 24, 0, 14000, 48),
  ('B001', '2026-01-15', '000000', 'Gula Pasir 1 kg', 'Edit (Gd) by: ADMIN', 'PCS', '16:40:12', 0, 6, 14000, 42),
  ('B004', '2026-01-20', '000000', 'Sabun Mandi 90 g', 'Edit (Gd) by: ADMIN', 'PCS', '10:05:30', 0, 2, 3000, 48),
  ('B001', '2026-01-20', 'K1-260120-0001', 'Gula Pasir 1 kg', 'UMUM', 'PCS', '08:15:10', 0, 2, 16000, 40),
  ('B003', '2026-01-20', 'K1-260120-0001', 'Teh Celup isi 25', 'UMUM', 'PCS', '08:15:12', 0, 1, 6500, 30),
  ('B002', '2026-01-20', 'K1-260120-0002', 'Minyak Goreng 2 L', 'Toko Sinar Jaya', 'PCS', '10:42:03', 0, 2, 34000, 12),
  ('B004', '2026-01-21', 'K1-260121-0001', 'Sabun Mandi 90 g', 'UMUM', 'PCS', '09:05:44', 0, 2, 4000, 46),
  ('B005', '2026-01-21', 'K1-260121-0001', 'Air Mineral 600 ml', 'UMUM', 'BTL', '09:05:50', 0, 2, 3500, 48);

-- The demo items post to the trading accounts of the chart of accounts, and are taxable goods
-- ("BKP"), flagged as the item window shows them.
UPDATE barang SET
  perkiraan_barang = '01.131', deskripsi_barang = 'Persediaan Barang Dagang',
  perkiraan_pendapatan = '04.111', deskripsi_pendapatan = 'Penjualan Barang Dagang',
  perkiraan_hpp = '05.111', deskripsi_hpp = 'Harga Pokok Penjualan', ppn = 'y';

-- Demo suppliers; 'CASH' is the supplier new items name until another is chosen.
INSERT INTO pemasok (kode, nama, alamat, kota, propinsi, kodepos, kontak, telepon, fax, email, keterangan,
                     tgl_registrasi, batas_kredit, perkiraan, deskripsi, Status, status2) VALUES
  ('CASH', 'CASH', '-', '-', '-', '-', '-', '-', '-', '-', 'Pembelian tunai', '2026-01-02', 0,
   '02.111', 'Hutang Dagang', 'b', 'a'),
  ('S001', 'PT Sumber Pangan Sejahtera', 'Jl. Soekarno-Hatta No. 212', 'Bandung', 'Jawa Barat', '40286',
   'Hendra Wijaya', '022-7301122', '022-7301123', 'order@sumberpangan.co.id', 'Gula dan minyak goreng',
   '2026-01-05', 25000000, '02.111', 'Hutang Dagang', 'b', 'a'),
  ('S002', 'CV Tirta Segar', 'Jl. Raya Lembang No. 45', 'Bandung Barat', 'Jawa Barat', '40391', 'Dewi Lestari',
   '08122334455', '-', 'tirtasegar@gmail.com', 'Air mineral', '2026-01-08', 10000000, '02.111', 'Hutang Dagang',
   'b', 'a'),
  ('S003', 'UD Makmur Abadi', 'Jl. Pasar Baru No. 9', 'Cimahi', 'Jawa Barat', '40512', 'Agus Salim',
   '022-6654321', '-', '-', 'Tidak aktif sejak 2026', '2025-06-15', 5000000, '02.111', 'Hutang Dagang', 'b', 'ta');

-- Demo salesmen.
INSERT INTO salesman (kodes, namas, alamats, telepons, faxs) VALUES
  ('SL01', 'Rudi Hartono', 'Jl. Cibaduyut No. 3, Bandung', '08121234567', '-'),
  ('SL02', 'Siti Aminah', 'Jl. Kopo No. 88, Bandung', '08139876543', '-');

-- The last supplier code entered.
INSERT INTO tambahan (aplikasi, Status) VALUES ('S003', 'pm');

-- Demo customers; 'UMUM' stands for walk-in buyers.
INSERT INTO pelanggan (kode, nama, alamat, kota, propinsi, kodepos, kontak, telepon, fax, email, keterangan,
                       tgl_registrasi, batas_kredit, perkiraan, deskripsi, kode_sales, nama_sales, npwp, barcode,
                       voucher, pass, Status, status2) VALUES
  ('UMUM', 'UMUM', '-', '-', '-', '-', '-', '-', '-', '-', 'Penjualan tunai', '2026-01-02', 0, '01.121',
   'Piutang Dagang', 'SL01', 'Rudi Hartono', '-', '-', 0, '', 'b', 'a'),
  ('C001', 'Toko Sinar Jaya', 'Jl. Cihampelas No. 120', 'Bandung', 'Jawa Barat', '40131', 'Budi Santoso',
   '022-2031456', '-', 'sinarjaya@gmail.com', 'Pelanggan grosir', '2026-01-06', 15000000, '01.121',
   'Piutang Dagang', 'SL01', 'Rudi Hartono', '01.234.567.8-423.000', '-', 0, '', 'b', 'a'),
  ('C002', 'Warung Bu Yati', 'Jl. Sukajadi No. 7', 'Bandung', 'Jawa Barat', '40162', 'Suryati', '081322110099',
   '-', '-', '-', '2026-01-09', 2500000, '01.121', 'Piutang Dagang', 'SL02', 'Siti Aminah', '-', '-', 0, '',
   'b', 'a'),
  ('C003', 'CV Berkah Mandiri', 'Jl. Raya Cimahi No. 55', 'Cimahi', 'Jawa Barat', '40525', 'Hadi Prasetyo',
   '022-6640021', '022-6640022', '-', 'Tidak aktif sejak 2026', '2025-08-20', 5000000, '01.121', 'Piutang Dagang',
   'SL02', 'Siti Aminah', '-', '-', 0, '', 'b', 'ta');

-- The last customer code entered.
INSERT INTO tambahan (aplikasi, Status) VALUES ('C003', 'pl');

-- Two days of the cashier program's sales on the demo items, on the stock cards but not yet
-- imported into the books: the first closed by its cashier, the second still open. Each sale
-- balances against its lines, and its cost is its lines' cost.
INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, KD_COUNTER, KD_KASIR, KD_SALES, TGL_TRANSAKSI, waktu, kd_pelanggan,
                           pelanggan, total, cara_bayar, pembayaran, Dibayar, KEMBALI, nilaidiscglobal,
                           kembalidisc, voucher, ppn, hpp, harian, bulanan, keterangan, keterangan2, Status,
                           status2, closing) VALUES
  ('K1-260120-0001', 'C1', 'K1', 'SL01', '2026-01-20', '08:15:10', 'UMUM', 'UMUM', 38500, 'Kas', 38500, 40000,
   1500, 0, 0, 0, 0, 33000, '20', '01', '-', '-', 'b', 'a', 's'),
  ('K1-260120-0002', 'C1', 'K1', 'SL01', '2026-01-20', '10:42:03', 'C001', 'Toko Sinar Jaya', 68000, 'Debit',
   68000, 68000, 0, 0, 0, 0, 0, 60000, '20', '01', '-', '-', 'b', 'a', 's'),
  ('K1-260121-0001', 'C1', 'K1', 'SL01', '2026-01-21', '09:05:44', 'UMUM', 'UMUM', 14500, 'Kas', 14500, 20000,
   5500, 500, 0, 0, 0, 11000, '21', '01', '-', '-', 'b', 'a', 'b');

INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, nama, barcode, JUMLAH_BARANG, satuan, HARGA_BARANG,
                                 discount, hpp, ppn, konsinyasi, kd_pemasok, retur, harian, bulanan, waktu, sisa,
                                 Status) VALUES
  ('K1-260120-0001', 'B001', 'Gula Pasir 1 kg', '-', 2, 'PCS', 16000, 0, 28000, 0, 'n', 'CASH', 'n', '20', '01',
   '08:15:10', 40, 's'),
  ('K1-260120-0001', 'B003', 'Teh Celup isi 25', '-', 1, 'PCS', 6500, 0, 5000, 0, 'n', 'CASH', 'n', '20', '01',
   '08:15:12', 30, 's'),
  ('K1-260120-0002', 'B002', 'Minyak Goreng 2 L', '-', 2, 'PCS', 34000, 0, 60000, 0, 'n', 'CASH', 'n', '20',
   '01', '10:42:03', 12, 's'),
  ('K1-260121-0001', 'B004', 'Sabun Mandi 90 g', '-', 2, 'PCS', 4000, 0, 6000, 0, 'n', 'CASH', 'n', '21', '01',
   '09:05:44', 46, 's'),
  ('K1-260121-0001', 'B005', 'Air Mineral 600 ml', '-', 2, 'BTL', 3500, 500, 5000, 0, 'n', 'CASH', 'n', '21',
   '01', '09:05:50', 48, 's');
