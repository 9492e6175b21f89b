-- Purchases: orders, purchases and returns.

-- Purchase order header. Status: 'b' open, 's' received, 'k' expired.
CREATE TABLE IF NOT EXISTS horbeli (
    no_po TEXT COLLATE NOCASE,
    tanggal TEXT,
    tgl_kirim TEXT,
    kadaluwarsa TEXT,
    status TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_horbeli_no_po ON horbeli (no_po);
CREATE INDEX IF NOT EXISTS ix_horbeli_status ON horbeli (status, tgl_kirim);

-- Purchase order line.
CREATE TABLE IF NOT EXISTS dorbeli (
    no_po TEXT COLLATE NOCASE,
    kode_barang TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_dorbeli_no_po ON dorbeli (no_po);

-- Purchase header and lines.
CREATE TABLE IF NOT EXISTS hpembelian (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT
);
CREATE INDEX IF NOT EXISTS ix_hpembelian_nomor ON hpembelian (nomor);
CREATE INDEX IF NOT EXISTS ix_hpembelian_tanggal ON hpembelian (tanggal);

CREATE TABLE IF NOT EXISTS dpembelian (
    nomor TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_dpembelian_nomor ON dpembelian (nomor);

-- Purchase return header and lines.
CREATE TABLE IF NOT EXISTS hrbeli (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT
);
CREATE INDEX IF NOT EXISTS ix_hrbeli_nomor ON hrbeli (nomor);
CREATE INDEX IF NOT EXISTS ix_hrbeli_tanggal ON hrbeli (tanggal);

CREATE TABLE IF NOT EXISTS drbeli (
    nomor TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_drbeli_nomor ON drbeli (nomor);
