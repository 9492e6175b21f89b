-- Receivables and payables.

-- One payable per document. status: 'b' open, 'l' settled; sisa is what is still owed.
CREATE TABLE IF NOT EXISTS hutang (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    jatuh_tempo TEXT,
    kode_pemasok TEXT COLLATE NOCASE,
    nama_pemasok TEXT,
    keterangan TEXT,
    no_ref TEXT COLLATE NOCASE,
    sisa REAL DEFAULT 0,
    status TEXT COLLATE NOCASE DEFAULT 'b'
);
CREATE INDEX IF NOT EXISTS ix_hutang_pemasok ON hutang (kode_pemasok, status, tanggal);
CREATE INDEX IF NOT EXISTS ix_hutang_nomor ON hutang (nomor);
CREATE INDEX IF NOT EXISTS ix_hutang_jatuh_tempo ON hutang (jatuh_tempo, status);
