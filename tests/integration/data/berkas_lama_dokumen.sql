-- January's documents as that version wrote them.
PRAGMA user_version = 6;

-- A consignment item of S002: sold at 12,000, S002's share 9,000.
INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, hpp, harga_jual, harga_beli, perkiraan_barang,
                    deskripsi_barang, perkiraan_pendapatan, deskripsi_pendapatan, perkiraan_hpp, deskripsi_hpp,
                    konsinyasi, kd_pemasok, keluar)
    SELECT 'B006', 'Keripik Titipan', 'PCS', 'PCS', 1, 7, 0, 12000, 9000, perkiraan_barang, deskripsi_barang,
           perkiraan_pendapatan, deskripsi_pendapatan, perkiraan_hpp, deskripsi_hpp, 'y', 'S002', 3
    FROM barang WHERE kode = 'B003';

-- KA-260115-0001: 3 B006 at the till, imported on 15/01: the sale without the line's supplier,
-- S002's payable of the share, the journal, the history and the card.
INSERT INTO hpenjualan (ID, nomor, tanggal, keterangan, kode_pelanggan, pelanggan, total, ppn, Disc, voucher, totals,
                        cara_bayar, tipe, no_ref, piutang, uang_muka, hpp)
    VALUES (1, 'KA-260115-0001', '2026-01-15', 'Penjualan', 'UMUM', 'UMUM', 36000, 0, 0, 0, 36000, 'Kas', 'jl', '-',
            0, 36000, 0);
INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, harga, jml_kembali, sisa, satuan, satuan2, satuan3, hpp, ppn,
                        konsinyasi, total, harga_bersih, konversi)
    VALUES (1, 'KA-260115-0001', 'B006', 'Keripik Titipan', 3, 12000, 0, 3, 'PCS', 'PCS', 'PCS', 27000, 0, 'y', 36000,
            12000, 1);
INSERT INTO TBL_TRANSAKSIHIS (KD_TRANSAKSI, KD_COUNTER, KD_KASIR, TGL_TRANSAKSI, waktu, kd_pelanggan, pelanggan, total,
                              cara_bayar, pembayaran, Dibayar, Status, status2, no_jurnal)
    VALUES ('KA-260115-0001', 'C1', 'K1', '2026-01-15', '11:00:00', 'UMUM', 'UMUM', 36000, 'Kas', 36000, 36000, 's',
            'a', 'GL0126010002');
INSERT INTO TDL_DETAILTRANSAKSIHIS (KD_TRANSAKSI, kode, nama, HARGA_BARANG, JUMLAH_BARANG, satuan, Status, hpp,
                                    konsinyasi, kd_pemasok)
    VALUES ('KA-260115-0001', 'B006', 'Keripik Titipan', 12000, 3, 'PCS', 's', 27000, 'y', 'S002');
INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, namaP, satuan, waktu, keluar, harga, sisa)
    VALUES ('B006', '2026-01-15', 'KA-260115-0001', 'Keripik Titipan', 'UMUM', 'PCS', '11:00:00', 3, 12000, 7);
INSERT INTO hutang (nomor, tanggal, jatuh_tempo, kode_pemasok, nama_pemasok, keterangan, no_ref, kredit, debet, sisa,
                    status)
    VALUES ('PN0126010001', '2026-01-15', '2026-01-15', 'S002', 'CV Tirta Segar', 'Konsinyasi', 'KA-260115-0001',
            27000, 0, 27000, 'b');
INSERT INTO dtrhutang (nomor, kode_pemasok, nama_pemasok, no_ref, keterangan, kredit, tanggal, tgl_tagih)
    VALUES ('PN0126010001', 'S002', 'CV Tirta Segar', '-', 'KA-260115-0001', 27000, '2026-01-15', '2026-01-15');
INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode)
    VALUES ('GL0126010002', '2026-01-15', 'Import', 'Penjualan 15-01-2026', 36000, 'pj');
INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit) VALUES
    ('GL0126010002', '2026-01-15', '01.111', 'Kas', 36000, 0),
    ('GL0126010002', '2026-01-15', '04.111', 'Penjualan', 0, 9000),
    ('GL0126010002', '2026-01-15', '02.111', 'Hutang Dagang', 0, 27000);

-- Online entry 201 of the 2026-01-25 answer: its journal and receivable R201 of C002, the
-- receivable kept by its id and number alone.
INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah)
    VALUES ('GL0126010003', '2026-01-25', 'A', 'online 201 QVX 2026-01-25', 60000);
INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit) VALUES
    ('GL0126010003', '2026-01-25', '01.121', 'Piutang Dagang', 60000, 0),
    ('GL0126010003', '2026-01-25', '04.111', 'Penjualan', 0, 60000);
INSERT INTO piutang (nomor, tanggal, jatuh_tempo, kode_pelanggan, nama_pelanggan, keterangan, no_ref, debet, sisa, status)
    VALUES ('RN0126010001', '2026-01-25', '2026-01-25', 'C002', 'Warung Bu Yati', 'AR- Warung', 'import-qvx', 60000,
            60000, 'b');
INSERT INTO dtrpiutang (nomor, kode_pelanggan, nama_pelanggan, no_ref, keterangan, debet, tanggal, tgl_tagih)
    VALUES ('RN0126010001', 'C002', 'Warung Bu Yati', 'import-qvx', 'AR- Warung', 60000, '2026-01-25', '2026-01-25');
INSERT INTO impor_qvx (id, nomor) VALUES ('201', 'GL0126010003');
INSERT INTO impor_qvx_piutang (id, nomor) VALUES ('R201', 'RN0126010001');

-- The two journals on the accounts' running totals, by the posting rule (revenue also on the
-- current year's profit).
UPDATE coa SET debet1 = debet1 + 36000, saldo1 = saldo1 + 36000 WHERE perkiraan = '01.111';
UPDATE coa SET debet1 = debet1 + 60000, saldo1 = saldo1 + 60000 WHERE perkiraan = '01.121';
UPDATE coa SET kredit1 = kredit1 + 27000, saldo1 = saldo1 + 27000 WHERE perkiraan = '02.111';
UPDATE coa SET kredit1 = kredit1 + 69000, saldo1 = saldo1 + 69000 WHERE perkiraan = '04.111';
UPDATE coa SET saldo1 = saldo1 + 69000, kredit1 = saldo1 + 69000 WHERE perkiraan = '03.122';

-- 31/01 at the till: KA-260131-0001, 1 DUS of B001 (12 PCS at 14,000) costed 168,000, still
-- waiting; KA-260131-0002, the same costed 0, already on the stock card ("DUS out 12"). The till
-- took 24 PCS off B001.
INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, KD_COUNTER, KD_KASIR, TGL_TRANSAKSI, waktu, kd_pelanggan, pelanggan, total,
                           cara_bayar, pembayaran, Dibayar, KEMBALI, Status, status2, closing)
    VALUES ('KA-260131-0001', 'C1', 'K1', '2026-01-31', '09:00:00', 'UMUM', 'UMUM', 186000, 'Kas', 186000, 186000, 0,
            'b', 'a', 's'),
           ('KA-260131-0002', 'C1', 'K1', '2026-01-31', '09:30:00', 'UMUM', 'UMUM', 186000, 'Kas', 186000, 186000, 0,
            'b', 'a', 's');
INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, nama, JUMLAH_BARANG, satuan, HARGA_BARANG, discount, hpp, ppn,
                                 konsinyasi, waktu, sisa, Status)
    VALUES ('KA-260131-0001', 'B001', 'Gula Pasir 1 kg', 1, 'DUS', 186000, 0, 168000, 0, 'n', '09:00:00', 28, 'b'),
           ('KA-260131-0002', 'B001', 'Gula Pasir 1 kg', 1, 'DUS', 186000, 0, 0, 0, 'n', '09:30:00', 16, 's');
INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, namaP, satuan, waktu, keluar, harga, sisa)
    VALUES ('B001', '2026-01-31', 'KA-260131-0002', 'Gula Pasir 1 kg', 'UMUM', 'DUS', '09:30:00', 12, 15500, 16);
UPDATE barang SET jumlah_akhir = jumlah_akhir - 24, keluar = keluar + 12 WHERE kode = 'B001';

-- Then that version's item edit changed B001's box to 10, which it allowed while lines waited.
UPDATE barang SET konversi = 10 WHERE kode = 'B001';

-- The counters of the numbers taken.
UPDATE hitung SET GL = 3, PN = 1, RN = 1 WHERE user_id = '01';
