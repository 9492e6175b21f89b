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

-- Lines of a payable.
CREATE TABLE IF NOT EXISTS dtrhutang (
    nomor TEXT COLLATE NOCASE,
    keterangan TEXT
);
CREATE INDEX IF NOT EXISTS ix_dtrhutang_nomor ON dtrhutang (nomor);

-- Payment to a supplier: header and lines.
CREATE TABLE IF NOT EXISTS bhutang (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT
);
CREATE INDEX IF NOT EXISTS ix_bhutang_nomor ON bhutang (nomor);
CREATE INDEX IF NOT EXISTS ix_bhutang_tanggal ON bhutang (tanggal);

CREATE TABLE IF NOT EXISTS dbhutang (
    nomor TEXT COLLATE NOCASE,
    no_ref TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_dbhutang_nomor ON dbhutang (nomor);

-- One receivable per document. status: 'b' open, 'l' settled; sisa is what is still owed;
-- angs and angs_ke the instalments and the instalment number, nilai_pot the discount.
CREATE TABLE IF NOT EXISTS piutang (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    jatuh_tempo TEXT,
    kode_pelanggan TEXT COLLATE NOCASE,
    nama_pelanggan TEXT,
    keterangan TEXT,
    no_ref TEXT COLLATE NOCASE,
    sisa REAL DEFAULT 0,
    angs REAL DEFAULT 0,
    angs_ke REAL DEFAULT 0,
    nilai_pot REAL DEFAULT 0,
    status TEXT COLLATE NOCASE DEFAULT 'b'
);
CREATE INDEX IF NOT EXISTS ix_piutang_pelanggan ON piutang (kode_pelanggan, status, tanggal);
CREATE INDEX IF NOT EXISTS ix_piutang_nomor ON piutang (nomor);
CREATE INDEX IF NOT EXISTS ix_piutang_jatuh_tempo ON piutang (jatuh_tempo, status);

-- Lines of a receivable.
CREATE TABLE IF NOT EXISTS dtrpiutang (
    nomor TEXT COLLATE NOCASE,
    no_ref TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_dtrpiutang_nomor ON dtrpiutang (nomor);

-- Receipt from a customer: header and lines.
CREATE TABLE IF NOT EXISTS bpiutang (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT
);
CREATE INDEX IF NOT EXISTS ix_bpiutang_nomor ON bpiutang (nomor);
CREATE INDEX IF NOT EXISTS ix_bpiutang_tanggal ON bpiutang (tanggal);

CREATE TABLE IF NOT EXISTS dbpiutang (
    nomor TEXT COLLATE NOCASE,
    no_ref TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ix_dbpiutang_nomor ON dbpiutang (nomor);
