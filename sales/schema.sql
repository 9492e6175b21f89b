-- Sales: orders, invoices, returns and the below-cost approvals.

-- Sales order header. Status: 'b' open, 's' delivered, 'k' expired.
CREATE TABLE IF NOT EXISTS horjual (
    no_so TEXT COLLATE NOCASE,
    tanggal TEXT,
    tgl_kirim TEXT,
    kadaluwarsa TEXT,
    status TEXT COLLATE NOCASE
);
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
