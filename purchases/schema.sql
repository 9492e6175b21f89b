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
