-- Sales: orders, invoices, returns and the below-cost approvals.

-- Sales order header. Status: 'b' open, 's' delivered, 'k' expired.
CREATE TABLE IF NOT EXISTS horjual (
    no_so TEXT COLLATE NOCASE,
    tanggal TEXT,
    tgl_kirim TEXT,
    kadaluwarsa TEXT,
    status TEXT COLLATE NOCASE,
    kode_pelanggan TEXT COLLATE NOCASE DEFAULT '',
    keterangan TEXT DEFAULT '',
    -- The chain of one order: every row of a further down payment carries the first row's number.
    kd_order TEXT COLLATE NOCASE DEFAULT '',
    uang_muka2 REAL DEFAULT 0,
    sisa2 REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_horjual_kd_order ON horjual (kd_order);
CREATE INDEX IF NOT EXISTS ix_horjual_no_so ON horjual (no_so);
CREATE INDEX IF NOT EXISTS ix_horjual_status ON horjual (status, tgl_kirim);

-- A sale below average cost waiting for a supervisor. Status: 'k' waiting, 'y' allowed, 'n' refused.
CREATE TABLE IF NOT EXISTS cekhpp (
    kode TEXT COLLATE NOCASE,
    nama TEXT,
    satuan TEXT,
    hpp REAL DEFAULT 0,
    harga_jual REAL DEFAULT 0,
    Status TEXT COLLATE NOCASE
);

-- Sales order line.
CREATE TABLE IF NOT EXISTS dorjual (
    no_so TEXT COLLATE NOCASE,
    kode_barang TEXT COLLATE NOCASE,
    -- Still to deliver, in the unit `satuan3`.
    sisa REAL DEFAULT 0,
    satuan3 TEXT COLLATE NOCASE DEFAULT ''
);
CREATE INDEX IF NOT EXISTS ix_dorjual_no_so ON dorjual (no_so);

-- Sales invoice header and lines.
CREATE TABLE IF NOT EXISTS hpenjualan (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    kode_pelanggan TEXT COLLATE NOCASE DEFAULT '',
    sales TEXT DEFAULT ''
);
CREATE INDEX IF NOT EXISTS ix_hpenjualan_nomor ON hpenjualan (nomor);
CREATE INDEX IF NOT EXISTS ix_hpenjualan_tanggal ON hpenjualan (tanggal);

CREATE TABLE IF NOT EXISTS dpenjualan (
    nomor TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_dpenjualan_nomor ON dpenjualan (nomor);

-- Sales return header and lines.
CREATE TABLE IF NOT EXISTS hrjual (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT
);
CREATE INDEX IF NOT EXISTS ix_hrjual_nomor ON hrjual (nomor);
CREATE INDEX IF NOT EXISTS ix_hrjual_tanggal ON hrjual (tanggal);

CREATE TABLE IF NOT EXISTS drjual (
    nomor TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_drjual_nomor ON drjual (nomor);
