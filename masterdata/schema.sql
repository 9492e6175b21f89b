-- Items and business partners: the item record, its groups and departments, the stock log,
-- and the tables the companion cashier program writes its sales into.

-- One row per item. Quantities, counters and per-unit money are in the small unit (nunit).
CREATE TABLE IF NOT EXISTS barang (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    kode TEXT COLLATE NOCASE NOT NULL,
    nama TEXT DEFAULT '',
    barcode TEXT COLLATE NOCASE DEFAULT '',
    nunit TEXT COLLATE NOCASE DEFAULT 'PCS',
    bunit TEXT COLLATE NOCASE DEFAULT 'PCS',
    konversi REAL DEFAULT 1,
    jumlah_akhir REAL DEFAULT 0,
    jumlah_etalase REAL DEFAULT 0,
    stok_min REAL DEFAULT 1,
    jumlah_awal REAL DEFAULT 0,
    jumlah_beli REAL DEFAULT 0,
    total_beli REAL DEFAULT 0,
    masuk REAL DEFAULT 0,
    keluar REAL DEFAULT 0,
    tgl_beli TEXT,
    manual REAL DEFAULT 0,
    manual_e REAL DEFAULT 0,
    beda REAL DEFAULT 0,
    beda_e REAL DEFAULT 0,
    stock_mobile REAL DEFAULT 0,
    stock_mobile_e REAL DEFAULT 0,
    slow TEXT DEFAULT 'N',
    harga_beli REAL DEFAULT 0,
    hpp REAL DEFAULT 0,
    harga_jual REAL DEFAULT 0,
    harga_jualBig REAL DEFAULT 0,
    harga_jual1 REAL DEFAULT 0,
    harga_jual2 REAL DEFAULT 0,
    harga_jualBig2 REAL DEFAULT 0,
    harga_jualBig3 REAL DEFAULT 0,
    discount REAL DEFAULT 0,
    perkiraan_barang TEXT COLLATE NOCASE DEFAULT '',
    deskripsi_barang TEXT DEFAULT '',
    perkiraan_pendapatan TEXT COLLATE NOCASE DEFAULT '',
    deskripsi_pendapatan TEXT DEFAULT '',
    perkiraan_hpp TEXT COLLATE NOCASE DEFAULT '',
    deskripsi_hpp TEXT DEFAULT '',
    Status TEXT COLLATE NOCASE DEFAULT 'Aktif',
    konsinyasi TEXT COLLATE NOCASE DEFAULT 'n',
    ppn TEXT COLLATE NOCASE,
    KD_GROUP TEXT COLLATE NOCASE DEFAULT '999',
    kd_dept TEXT COLLATE NOCASE DEFAULT '999',
    kd_pemasok TEXT COLLATE NOCASE DEFAULT 'CASH',
    keterangan1 TEXT DEFAULT '',
    keterangan2 TEXT DEFAULT '',
    keterangan3 TEXT DEFAULT ''
);
-- A code is unique over all items, active or not, whatever its letter case.
CREATE UNIQUE INDEX IF NOT EXISTS ix_barang_kode ON barang (kode);
CREATE INDEX IF NOT EXISTS ix_barang_nama ON barang (nama);
CREATE INDEX IF NOT EXISTS ix_barang_barcode ON barang (barcode);

CREATE TABLE IF NOT EXISTS TBL_GROUP (
    KD_GROUP TEXT COLLATE NOCASE,
    NM_GROUP TEXT,
    JUMLAH_DEPT REAL DEFAULT 0,
    JUMLAH_BARANG REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_tbl_group ON TBL_GROUP (KD_GROUP);

CREATE TABLE IF NOT EXISTS TBL_DEPT (
    CODE_DEPT TEXT COLLATE NOCASE,
    CODE_GROUP TEXT COLLATE NOCASE,
    NAMA_DEPT TEXT,
    JUMLAH_BARANG REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_tbl_dept ON TBL_DEPT (CODE_GROUP, CODE_DEPT);

-- The stock log: one row per movement of one item. `id` rises in the order rows are added
-- (never reused), `tanggal` is "YYYY-MM-DD" and `waktu` "HH:MM:SS", so both sort as text.
CREATE TABLE IF NOT EXISTS keluar_masuk2 (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    inv_code TEXT COLLATE NOCASE,
    tanggal TEXT,
    no_ref TEXT COLLATE NOCASE,
    nama TEXT,
    namaP TEXT,
    satuan TEXT,
    waktu TEXT,
    masuk REAL DEFAULT 0,
    keluar REAL DEFAULT 0,
    harga REAL DEFAULT 0,
    sisa REAL DEFAULT 0,
    total REAL DEFAULT 0,
    nomor TEXT COLLATE NOCASE
);
-- The stock card reads one item's rows by date (then time, then entry) or by entry.
CREATE INDEX IF NOT EXISTS ix_keluar_masuk2_kartu ON keluar_masuk2 (inv_code, tanggal, waktu, id);
CREATE INDEX IF NOT EXISTS ix_keluar_masuk2_urut ON keluar_masuk2 (inv_code, id);
CREATE INDEX IF NOT EXISTS ix_keluar_masuk2_tanggal ON keluar_masuk2 (tanggal);

-- Sales of the companion cashier program, which writes them into this file: one header per
-- sale, one line per item sold, and the history copies of imported sales. The names, columns
-- and status values are that program's; docs/cashier-tables.md is the contract. Status 'b'
-- marks what this program has not yet taken. Dates are ISO text; `waktu`, `harian`, `bulanan`
-- and `retur` have no type, as they are copied on as the cashier program stored them.
CREATE TABLE IF NOT EXISTS TBL_TRANSAKSI (
    KD_TRANSAKSI TEXT COLLATE NOCASE,
    KD_COUNTER TEXT COLLATE NOCASE,
    KD_KASIR TEXT COLLATE NOCASE,
    KD_SALES TEXT COLLATE NOCASE,
    TGL_TRANSAKSI TEXT,
    waktu,
    kd_pelanggan TEXT COLLATE NOCASE,
    pelanggan TEXT,
    total REAL DEFAULT 0,
    cara_bayar TEXT COLLATE NOCASE,
    pembayaran REAL DEFAULT 0,
    Dibayar REAL DEFAULT 0,
    KEMBALI REAL DEFAULT 0,
    nilaidiscglobal REAL DEFAULT 0,
    kembalidisc REAL DEFAULT 0,
    voucher REAL DEFAULT 0,
    ppn REAL DEFAULT 0,
    hpp REAL DEFAULT 0,
    harian,
    bulanan,
    keterangan TEXT,
    keterangan2 TEXT,
    Status TEXT COLLATE NOCASE DEFAULT 'b',
    status2 TEXT COLLATE NOCASE,
    closing TEXT COLLATE NOCASE DEFAULT 'b'
);
CREATE INDEX IF NOT EXISTS ix_tbl_transaksi_kd ON TBL_TRANSAKSI (KD_TRANSAKSI);
CREATE INDEX IF NOT EXISTS ix_tbl_transaksi_tgl ON TBL_TRANSAKSI (TGL_TRANSAKSI);
-- A day's pending sales and the list of pending days, with and without the closing rule.
CREATE INDEX IF NOT EXISTS ix_tbl_transaksi_hari ON TBL_TRANSAKSI (Status, TGL_TRANSAKSI);
CREATE INDEX IF NOT EXISTS ix_tbl_transaksi_tutup ON TBL_TRANSAKSI (Status, closing, TGL_TRANSAKSI);
-- The days and cashiers not yet closed.
CREATE INDEX IF NOT EXISTS ix_tbl_transaksi_kasir ON TBL_TRANSAKSI (closing, TGL_TRANSAKSI, KD_KASIR);

CREATE TABLE IF NOT EXISTS TDL_DETAILTRANSAKSI (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    KD_TRANSAKSI TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE,
    nama TEXT,
    barcode TEXT,
    JUMLAH_BARANG REAL DEFAULT 0,
    satuan TEXT,
    HARGA_BARANG REAL DEFAULT 0,
    discount REAL DEFAULT 0,
    hpp REAL DEFAULT 0,
    ppn REAL DEFAULT 0,
    konsinyasi TEXT COLLATE NOCASE DEFAULT 'n',
    kd_pemasok TEXT COLLATE NOCASE,
    retur,
    harian,
    bulanan,
    waktu,
    sisa REAL DEFAULT 0,
    Status TEXT COLLATE NOCASE DEFAULT 'b'
);
CREATE INDEX IF NOT EXISTS ix_tdl_detail_status ON TDL_DETAILTRANSAKSI (Status);
CREATE INDEX IF NOT EXISTS ix_tdl_detail_kd ON TDL_DETAILTRANSAKSI (KD_TRANSAKSI);
CREATE INDEX IF NOT EXISTS ix_tdl_detail_kode ON TDL_DETAILTRANSAKSI (kode);

-- The average cost and the box (`barang.hpp`, `barang.konversi`) of a cashier line's item at the
-- moment the cashier program wrote the line, by the line's `ID`. That program takes the goods off
-- the stock as it writes the line, so the cost is the one at which they left the stock value; a
-- purchase, return or costing saved before the day's import may move the average since, whatever
-- its date, and the import must still take the goods out of the books at what they left at. A
-- big-unit line counts the small units of the box noted, whatever the item's box is later. Filled
-- by the file itself, so the cashier program needs to know nothing of it; a line's row goes when
-- the line does (imported, purged).
CREATE TABLE IF NOT EXISTS hpp_baris_kasir (
    ID INTEGER PRIMARY KEY,
    hpp REAL,
    konversi REAL
);

CREATE TRIGGER IF NOT EXISTS catat_hpp_baris_kasir AFTER INSERT ON TDL_DETAILTRANSAKSI
BEGIN
    INSERT OR REPLACE INTO hpp_baris_kasir (ID, hpp, konversi)
        SELECT NEW.ID, hpp, konversi FROM barang WHERE kode = NEW.kode;
END;

CREATE TRIGGER IF NOT EXISTS hapus_hpp_baris_kasir AFTER DELETE ON TDL_DETAILTRANSAKSI
BEGIN
    DELETE FROM hpp_baris_kasir WHERE ID = OLD.ID;
END;

CREATE TABLE IF NOT EXISTS TBL_TRANSAKSIHIS (
    KD_TRANSAKSI TEXT COLLATE NOCASE,
    KD_COUNTER TEXT COLLATE NOCASE,
    KD_KASIR TEXT COLLATE NOCASE,
    KD_SALES TEXT COLLATE NOCASE,
    TGL_TRANSAKSI TEXT,
    pembayaran REAL DEFAULT 0,
    Dibayar REAL DEFAULT 0,
    waktu,
    KEMBALI REAL DEFAULT 0,
    harian,
    bulanan,
    nilaidiscglobal REAL DEFAULT 0,
    kembalidisc REAL DEFAULT 0,
    voucher REAL DEFAULT 0,
    total REAL DEFAULT 0,
    kd_pelanggan TEXT COLLATE NOCASE,
    Status TEXT COLLATE NOCASE DEFAULT 'b',
    pelanggan TEXT,
    hpp REAL DEFAULT 0,
    cara_bayar TEXT COLLATE NOCASE,
    keterangan TEXT,
    keterangan2 TEXT,
    ppn REAL DEFAULT 0,
    status2 TEXT COLLATE NOCASE,
    no_jurnal TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_tbl_transaksihis_tgl ON TBL_TRANSAKSIHIS (TGL_TRANSAKSI);
CREATE INDEX IF NOT EXISTS ix_tbl_transaksihis_kd ON TBL_TRANSAKSIHIS (KD_TRANSAKSI);

CREATE TABLE IF NOT EXISTS TDL_DETAILTRANSAKSIHIS (
    KD_TRANSAKSI TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE,
    nama TEXT,
    HARGA_BARANG REAL DEFAULT 0,
    discount REAL DEFAULT 0,
    JUMLAH_BARANG REAL DEFAULT 0,
    barcode TEXT,
    harian,
    bulanan,
    retur,
    satuan TEXT,
    Status TEXT COLLATE NOCASE DEFAULT 'b',
    hpp REAL DEFAULT 0,
    ppn REAL DEFAULT 0,
    konsinyasi TEXT COLLATE NOCASE DEFAULT 'n',
    kd_pemasok TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_tdl_detailhis_kd ON TDL_DETAILTRANSAKSIHIS (KD_TRANSAKSI);

-- One row per supplier. Status: 'b' not yet used by a document, 'p' used (then it cannot be
-- deleted). status2: 'a' active, 'ta' inactive (kept off the list and the picker).
CREATE TABLE IF NOT EXISTS pemasok (
    kode TEXT COLLATE NOCASE NOT NULL,
    nama TEXT DEFAULT '',
    alamat TEXT DEFAULT '-',
    kota TEXT DEFAULT '-',
    propinsi TEXT DEFAULT '-',
    kodepos TEXT DEFAULT '-',
    kontak TEXT DEFAULT '-',
    telepon TEXT DEFAULT '-',
    fax TEXT DEFAULT '-',
    email TEXT DEFAULT '-',
    keterangan TEXT DEFAULT '-',
    tgl_registrasi TEXT,
    batas_kredit REAL DEFAULT 0,
    perkiraan TEXT COLLATE NOCASE DEFAULT '',
    deskripsi TEXT DEFAULT '',
    Status TEXT COLLATE NOCASE DEFAULT 'b',
    status2 TEXT COLLATE NOCASE DEFAULT 'a'
);
-- A code is unique over all suppliers, active or not, whatever its letter case.
CREATE UNIQUE INDEX IF NOT EXISTS ix_pemasok_kode ON pemasok (kode);
CREATE INDEX IF NOT EXISTS ix_pemasok_status2 ON pemasok (status2, kode);

-- One row per salesman; customers and invoices copy the code and name, so nothing refers here.
CREATE TABLE IF NOT EXISTS salesman (
    kodes TEXT COLLATE NOCASE NOT NULL,
    namas TEXT DEFAULT '',
    alamats TEXT DEFAULT '-',
    telepons TEXT DEFAULT '-',
    faxs TEXT DEFAULT '-'
);
CREATE UNIQUE INDEX IF NOT EXISTS ix_salesman_kodes ON salesman (kodes);

-- One row per customer; Status and status2 as for suppliers. `pass` is the password the
-- companion cashier program asks for on credit sales, kept in the form that program reads;
-- `voucher` is the balance the voucher windows keep.
CREATE TABLE IF NOT EXISTS pelanggan (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    kode TEXT COLLATE NOCASE NOT NULL,
    nama TEXT DEFAULT '',
    alamat TEXT DEFAULT '-',
    kota TEXT DEFAULT '-',
    propinsi TEXT DEFAULT '-',
    kodepos TEXT DEFAULT '-',
    kontak TEXT DEFAULT '-',
    telepon TEXT DEFAULT '-',
    fax TEXT DEFAULT '-',
    email TEXT DEFAULT '-',
    keterangan TEXT DEFAULT '-',
    tgl_registrasi TEXT,
    batas_kredit REAL DEFAULT 0,
    perkiraan TEXT COLLATE NOCASE DEFAULT '',
    deskripsi TEXT DEFAULT '',
    kode_sales TEXT COLLATE NOCASE DEFAULT '',
    nama_sales TEXT DEFAULT '',
    npwp TEXT DEFAULT '-',
    barcode TEXT COLLATE NOCASE DEFAULT '-',
    voucher REAL DEFAULT 0,
    pass TEXT DEFAULT '',
    Status TEXT COLLATE NOCASE DEFAULT 'b',
    status2 TEXT COLLATE NOCASE DEFAULT 'a'
);
-- A code is unique over all customers, active or not, whatever its letter case.
CREATE UNIQUE INDEX IF NOT EXISTS ix_pelanggan_kode ON pelanggan (kode);
CREATE INDEX IF NOT EXISTS ix_pelanggan_status2 ON pelanggan (status2, kode);
CREATE INDEX IF NOT EXISTS ix_pelanggan_nama ON pelanggan (nama);

-- One row per active job (`job`) and per finished one (`jobhis`), with the same columns; the
-- rowid is the row's identity the lists show as `id`. `realbahan` and `realbiaya` are the job's
-- actual cost of materials ("CT" cost lines) and of other costs ("BL"), raised by the documents
-- charged to it. Dates are ISO text. An active job's code is unique whatever its letter case; a
-- finished job's code may be taken again.
CREATE TABLE IF NOT EXISTS job (
    kode TEXT COLLATE NOCASE DEFAULT '',
    nama TEXT DEFAULT '',
    grup TEXT COLLATE NOCASE DEFAULT '',
    kdpelanggan TEXT COLLATE NOCASE DEFAULT '',
    nmpelanggan TEXT DEFAULT '',
    tjawab TEXT DEFAULT '',
    kdjawab TEXT DEFAULT '',
    tanggalmulai TEXT DEFAULT '',
    tanggalsampai TEXT DEFAULT '',
    tgltrans TEXT DEFAULT '',
    estbahan REAL DEFAULT 0,
    estbiaya REAL DEFAULT 0,
    realbahan REAL DEFAULT 0,
    realbiaya REAL DEFAULT 0,
    kdperkiraan TEXT DEFAULT '',
    nmperkiraan TEXT DEFAULT '',
    catatan TEXT DEFAULT '-'
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_job_kode ON job (kode);
CREATE INDEX IF NOT EXISTS ix_job_kdpelanggan ON job (kdpelanggan, kode);
CREATE INDEX IF NOT EXISTS ix_job_grup ON job (grup, kode);
CREATE TABLE IF NOT EXISTS jobhis (
    kode TEXT COLLATE NOCASE DEFAULT '',
    nama TEXT DEFAULT '',
    grup TEXT COLLATE NOCASE DEFAULT '',
    kdpelanggan TEXT COLLATE NOCASE DEFAULT '',
    nmpelanggan TEXT DEFAULT '',
    tjawab TEXT DEFAULT '',
    kdjawab TEXT DEFAULT '',
    tanggalmulai TEXT DEFAULT '',
    tanggalsampai TEXT DEFAULT '',
    tgltrans TEXT DEFAULT '',
    estbahan REAL DEFAULT 0,
    estbiaya REAL DEFAULT 0,
    realbahan REAL DEFAULT 0,
    realbiaya REAL DEFAULT 0,
    kdperkiraan TEXT DEFAULT '',
    nmperkiraan TEXT DEFAULT '',
    catatan TEXT DEFAULT '-'
);
CREATE INDEX IF NOT EXISTS ix_jobhis_kode ON jobhis (kode);
CREATE INDEX IF NOT EXISTS ix_jobhis_kdpelanggan ON jobhis (kdpelanggan, kode);
CREATE INDEX IF NOT EXISTS ix_jobhis_grup ON jobhis (grup, kode);

-- One cost charged to an active job (`jobcosting`), moved to `jobcostinghis` when the job is
-- finished: `nomor` the JC number, `jenis` its kind ("CT" material issued from stock, "BL" a cost
-- paid from cash, a bank or a payable), `noreff` the document charged, `grup` the job's group.
CREATE TABLE IF NOT EXISTS jobcosting (
    tanggal TEXT,
    nomor TEXT COLLATE NOCASE DEFAULT '',
    jenis TEXT DEFAULT '',
    kode TEXT COLLATE NOCASE DEFAULT '',
    grup TEXT DEFAULT '',
    noreff TEXT COLLATE NOCASE DEFAULT '',
    keterangan TEXT DEFAULT '',
    total REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_jobcosting_kode ON jobcosting (kode, tanggal);
CREATE UNIQUE INDEX IF NOT EXISTS ux_jobcosting_nomor ON jobcosting (nomor);
CREATE TABLE IF NOT EXISTS jobcostinghis (
    tanggal TEXT,
    nomor TEXT COLLATE NOCASE DEFAULT '',
    jenis TEXT DEFAULT '',
    kode TEXT COLLATE NOCASE DEFAULT '',
    grup TEXT DEFAULT '',
    noreff TEXT COLLATE NOCASE DEFAULT '',
    keterangan TEXT DEFAULT '',
    total REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_jobcostinghis_kode ON jobcostinghis (kode, tanggal);

-- The estimated material lines of a job, under the job's code (`nomor`).
CREATE TABLE IF NOT EXISTS jobbahan (
    nomor TEXT COLLATE NOCASE DEFAULT '',
    kode TEXT COLLATE NOCASE DEFAULT '',
    nama TEXT DEFAULT '',
    jumlah REAL DEFAULT 0,
    satuan TEXT DEFAULT '',
    harga REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_jobbahan_nomor ON jobbahan (nomor);

-- Transfers between the warehouse and the display shelf: one header and one line per item moved,
-- under a "GE" (warehouse to shelf) or "EG" (shelf to warehouse) number; the prefix is the only
-- record of the direction. The transfer list reads headers by date and lines by number; `ID`
-- keeps the lines in the order they were entered.
CREATE TABLE IF NOT EXISTS hmutasi (
    nomor TEXT COLLATE NOCASE DEFAULT '',
    tanggal TEXT,
    no_ref TEXT DEFAULT '',
    ket TEXT DEFAULT ''
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_hmutasi_nomor ON hmutasi (nomor);
CREATE INDEX IF NOT EXISTS ix_hmutasi_tanggal ON hmutasi (tanggal);

CREATE TABLE IF NOT EXISTS dmutasi (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    nomor TEXT COLLATE NOCASE DEFAULT '',
    kode TEXT COLLATE NOCASE DEFAULT '',
    nama TEXT DEFAULT '',
    jumlah REAL DEFAULT 0,
    satuan TEXT DEFAULT '',
    barcode TEXT
);
CREATE INDEX IF NOT EXISTS ix_dmutasi_nomor ON dmutasi (nomor, ID);

-- ---- What the file itself refuses (see ledger/schema.sql) ----

-- With "no negative stock" set (`jumlahakhir` other than 'y'), no write takes an item's warehouse
-- or shelf quantity below zero.
CREATE TRIGGER IF NOT EXISTS tolak_stok_gudang_minus_tambah BEFORE INSERT ON barang
WHEN NEW.jumlah_akhir < -0.000001
    AND COALESCE((SELECT COALESCE(Status, '') FROM jumlahakhir ORDER BY rowid LIMIT 1), 'y') <> 'y'
BEGIN
    SELECT RAISE(ABORT, 'Stok barang di gudang tidak boleh minus !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_stok_gudang_minus_ubah BEFORE UPDATE OF jumlah_akhir ON barang
WHEN NEW.jumlah_akhir < -0.000001 AND NEW.jumlah_akhir < OLD.jumlah_akhir - 0.000001
    AND COALESCE((SELECT COALESCE(Status, '') FROM jumlahakhir ORDER BY rowid LIMIT 1), 'y') <> 'y'
BEGIN
    SELECT RAISE(ABORT, 'Stok barang di gudang tidak boleh minus !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_stok_etalase_minus_tambah BEFORE INSERT ON barang
WHEN NEW.jumlah_etalase < -0.000001
    AND COALESCE((SELECT COALESCE(Status, '') FROM jumlahakhir ORDER BY rowid LIMIT 1), 'y') <> 'y'
BEGIN
    SELECT RAISE(ABORT, 'Stok barang di etalase tidak boleh minus !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_stok_etalase_minus_ubah BEFORE UPDATE OF jumlah_etalase ON barang
WHEN NEW.jumlah_etalase < -0.000001 AND NEW.jumlah_etalase < OLD.jumlah_etalase - 0.000001
    AND COALESCE((SELECT COALESCE(Status, '') FROM jumlahakhir ORDER BY rowid LIMIT 1), 'y') <> 'y'
BEGIN
    SELECT RAISE(ABORT, 'Stok barang di etalase tidak boleh minus !');
END;

-- An account that an item or a partner posts to stays.
CREATE TRIGGER IF NOT EXISTS tolak_hapus_perkiraan_barang BEFORE DELETE ON coa
WHEN EXISTS (SELECT 1 FROM barang WHERE perkiraan_barang = OLD.perkiraan OR perkiraan_pendapatan = OLD.perkiraan
                 OR perkiraan_hpp = OLD.perkiraan)
BEGIN
    SELECT RAISE(ABORT, 'Perkiraan ini dipakai oleh data barang, tidak dapat dihapus !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_hapus_perkiraan_mitra BEFORE DELETE ON coa
WHEN EXISTS (SELECT 1 FROM pelanggan WHERE perkiraan = OLD.perkiraan)
    OR EXISTS (SELECT 1 FROM pemasok WHERE perkiraan = OLD.perkiraan)
BEGIN
    SELECT RAISE(ABORT, 'Perkiraan ini dipakai oleh data pelanggan atau pemasok, tidak dapat dihapus !');
END;
-- It stays a detail account too: as a heading it would refuse every sale or purchase that posts to it.
CREATE TRIGGER IF NOT EXISTS tolak_perkiraan_barang_jadi_induk BEFORE UPDATE OF tingkat ON coa
WHEN OLD.tingkat IS 'D' COLLATE NOCASE AND NEW.tingkat IS NOT 'D' COLLATE NOCASE
    AND EXISTS (SELECT 1 FROM barang WHERE perkiraan_barang = OLD.perkiraan OR perkiraan_pendapatan = OLD.perkiraan
                    OR perkiraan_hpp = OLD.perkiraan)
BEGIN
    SELECT RAISE(ABORT, 'Perkiraan ini dipakai oleh data barang, tidak dapat dijadikan perkiraan induk !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_perkiraan_mitra_jadi_induk BEFORE UPDATE OF tingkat ON coa
WHEN OLD.tingkat IS 'D' COLLATE NOCASE AND NEW.tingkat IS NOT 'D' COLLATE NOCASE
    AND (EXISTS (SELECT 1 FROM pelanggan WHERE perkiraan = OLD.perkiraan)
         OR EXISTS (SELECT 1 FROM pemasok WHERE perkiraan = OLD.perkiraan))
BEGIN
    SELECT RAISE(ABORT, 'Perkiraan ini dipakai oleh data pelanggan atau pemasok, tidak dapat dijadikan perkiraan induk !');
END;

-- So does the work-in-progress account of a job not finished yet, as a detail account: the job's
-- costing and its finish post to it.
CREATE TRIGGER IF NOT EXISTS tolak_hapus_perkiraan_job BEFORE DELETE ON coa
WHEN EXISTS (SELECT 1 FROM job WHERE kdperkiraan = OLD.perkiraan COLLATE NOCASE)
BEGIN
    SELECT RAISE(ABORT, 'Perkiraan ini dipakai oleh data job, tidak dapat dihapus !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_perkiraan_job_jadi_induk BEFORE UPDATE OF tingkat ON coa
WHEN OLD.tingkat IS 'D' COLLATE NOCASE AND NEW.tingkat IS NOT 'D' COLLATE NOCASE
    AND EXISTS (SELECT 1 FROM job WHERE kdperkiraan = OLD.perkiraan COLLATE NOCASE)
BEGIN
    SELECT RAISE(ABORT, 'Perkiraan ini dipakai oleh data job, tidak dapat dijadikan perkiraan induk !');
END;

-- An item or a customer that a document names stays (each folder adds the documents it owns).
CREATE INDEX IF NOT EXISTS ix_tdl_detailhis_kode ON TDL_DETAILTRANSAKSIHIS (kode);
CREATE INDEX IF NOT EXISTS ix_dmutasi_kode ON dmutasi (kode);
CREATE INDEX IF NOT EXISTS ix_jobbahan_kode ON jobbahan (kode);
CREATE INDEX IF NOT EXISTS ix_tbl_transaksi_pelanggan ON TBL_TRANSAKSI (kd_pelanggan);
CREATE INDEX IF NOT EXISTS ix_tbl_transaksihis_pelanggan ON TBL_TRANSAKSIHIS (kd_pelanggan);
CREATE TRIGGER IF NOT EXISTS tolak_hapus_barang_dipakai BEFORE DELETE ON barang
WHEN EXISTS (SELECT 1 FROM keluar_masuk2 WHERE inv_code = OLD.kode)
    OR EXISTS (SELECT 1 FROM TDL_DETAILTRANSAKSI WHERE kode = OLD.kode)
    OR EXISTS (SELECT 1 FROM TDL_DETAILTRANSAKSIHIS WHERE kode = OLD.kode)
    OR EXISTS (SELECT 1 FROM dmutasi WHERE kode = OLD.kode)
    OR EXISTS (SELECT 1 FROM jobbahan WHERE kode = OLD.kode)
BEGIN
    SELECT RAISE(ABORT, 'Barang ini sudah dipakai di transaksi, tidak dapat dihapus !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_hapus_pelanggan_dipakai BEFORE DELETE ON pelanggan
WHEN EXISTS (SELECT 1 FROM TBL_TRANSAKSI WHERE kd_pelanggan = OLD.kode)
    OR EXISTS (SELECT 1 FROM TBL_TRANSAKSIHIS WHERE kd_pelanggan = OLD.kode)
    OR EXISTS (SELECT 1 FROM job WHERE kdpelanggan = OLD.kode)
    OR EXISTS (SELECT 1 FROM jobhis WHERE kdpelanggan = OLD.kode)
BEGIN
    SELECT RAISE(ABORT, 'Pelanggan ini sudah dipakai di transaksi, tidak dapat dihapus !');
END;
