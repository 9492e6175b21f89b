-- Receivables and payables: the open items of customers and suppliers, their lines, and the
-- receipts and payments that settle them, with one line per item settled.
--
-- An open item's state: 'b' open, 'l' settled (only a settlement that leaves `sisa` at 0 makes
-- it 'l', and nothing reopens it). `sisa` is what is still owed: the amount less what was settled.

-- One payable per document (PN). kredit: the amount; debet: settled so far.
CREATE TABLE IF NOT EXISTS hutang (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    jatuh_tempo TEXT,
    kode_pemasok TEXT COLLATE NOCASE,
    nama_pemasok TEXT,
    keterangan TEXT,
    no_ref TEXT COLLATE NOCASE,
    kredit REAL DEFAULT 0,
    debet REAL DEFAULT 0,
    sisa REAL DEFAULT 0,
    status TEXT COLLATE NOCASE DEFAULT 'b'
);
CREATE INDEX IF NOT EXISTS ix_hutang_pemasok ON hutang (kode_pemasok, status, tanggal);
CREATE UNIQUE INDEX IF NOT EXISTS ux_hutang_nomor ON hutang (nomor);
CREATE INDEX IF NOT EXISTS ix_hutang_jatuh_tempo ON hutang (jatuh_tempo, status);
CREATE INDEX IF NOT EXISTS ix_hutang_status ON hutang (status, tanggal);
-- A document's payables, by the document's number.
CREATE INDEX IF NOT EXISTS ix_hutang_no_ref ON hutang (no_ref);
-- The ageing sums per supplier read the open items' due dates and remainders from the index alone.
CREATE INDEX IF NOT EXISTS ix_hutang_umur ON hutang (kode_pemasok, status, jatuh_tempo, sisa);

-- Lines of a payable, in the order they were added; they add up to its kredit.
CREATE TABLE IF NOT EXISTS dtrhutang (
    nomor TEXT COLLATE NOCASE,
    kode_pemasok TEXT COLLATE NOCASE,
    nama_pemasok TEXT,
    no_ref TEXT COLLATE NOCASE,
    keterangan TEXT,
    kredit REAL DEFAULT 0,
    tanggal TEXT,
    tgl_tagih TEXT
);
CREATE INDEX IF NOT EXISTS ix_dtrhutang_nomor ON dtrhutang (nomor);

-- Payment to a supplier (PY); jumlah is the sum of its lines.
CREATE TABLE IF NOT EXISTS bhutang (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    kode_pemasok TEXT COLLATE NOCASE,
    pemasok TEXT,
    jumlah REAL DEFAULT 0,
    cara_bayar TEXT,
    kode_bank TEXT COLLATE NOCASE,
    no_bg TEXT COLLATE NOCASE,
    keterangan TEXT,
    status TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_bhutang_nomor ON bhutang (nomor);
CREATE INDEX IF NOT EXISTS ix_bhutang_tanggal ON bhutang (tanggal);

-- One payable reduced by a payment: the amount, the balance before and after.
CREATE TABLE IF NOT EXISTS dbhutang (
    nomor TEXT COLLATE NOCASE,
    no_ref TEXT COLLATE NOCASE,
    keterangan TEXT,
    jumlah REAL DEFAULT 0,
    sebelumnya REAL DEFAULT 0,
    sisa REAL DEFAULT 0,
    tanggal_pt TEXT,
    tanggal_py TEXT
);
CREATE INDEX IF NOT EXISTS ix_dbhutang_nomor ON dbhutang (nomor);

-- One receivable per document (RN). debet: the amount; kredit: settled so far. status2 is the
-- tick of the batch posting lists; angs and angs_ke the instalments and the instalment number
-- (whole numbers), nilai_pot the amount of one instalment.
CREATE TABLE IF NOT EXISTS piutang (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    jatuh_tempo TEXT,
    kode_pelanggan TEXT COLLATE NOCASE,
    nama_pelanggan TEXT,
    keterangan TEXT,
    no_ref TEXT COLLATE NOCASE,
    debet REAL DEFAULT 0,
    kredit REAL DEFAULT 0,
    sisa REAL DEFAULT 0,
    angs INTEGER DEFAULT 0,
    angs_ke INTEGER DEFAULT 0,
    nilai_pot REAL DEFAULT 0,
    status TEXT COLLATE NOCASE DEFAULT 'b',
    status2 TEXT COLLATE NOCASE,
    sales TEXT
);
CREATE INDEX IF NOT EXISTS ix_piutang_pelanggan ON piutang (kode_pelanggan, status, tanggal);
CREATE UNIQUE INDEX IF NOT EXISTS ux_piutang_nomor ON piutang (nomor);
CREATE INDEX IF NOT EXISTS ix_piutang_jatuh_tempo ON piutang (jatuh_tempo, status);
CREATE INDEX IF NOT EXISTS ix_piutang_status ON piutang (status, tanggal);
-- The ageing sums per customer read the open items' due dates and remainders from the index alone.
CREATE INDEX IF NOT EXISTS ix_piutang_umur ON piutang (kode_pelanggan, status, jatuh_tempo, sisa);

-- Lines of a receivable, in the order they were added; they add up to its debet.
CREATE TABLE IF NOT EXISTS dtrpiutang (
    nomor TEXT COLLATE NOCASE,
    kode_pelanggan TEXT COLLATE NOCASE,
    nama_pelanggan TEXT,
    no_ref TEXT COLLATE NOCASE,
    keterangan TEXT,
    debet REAL DEFAULT 0,
    tanggal TEXT,
    tgl_tagih TEXT
);
CREATE INDEX IF NOT EXISTS ix_dtrpiutang_nomor ON dtrpiutang (nomor);

-- Receipt from a customer (RY); jumlah is the sum of its lines.
CREATE TABLE IF NOT EXISTS bpiutang (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    kode_pelanggan TEXT COLLATE NOCASE,
    pelanggan TEXT,
    jumlah REAL DEFAULT 0,
    cara_bayar TEXT,
    kode_bank TEXT COLLATE NOCASE,
    no_bg TEXT COLLATE NOCASE,
    keterangan TEXT,
    status TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_bpiutang_nomor ON bpiutang (nomor);
CREATE INDEX IF NOT EXISTS ix_bpiutang_tanggal ON bpiutang (tanggal);

-- One receivable reduced by a receipt: the amount, the balance before and after.
CREATE TABLE IF NOT EXISTS dbpiutang (
    nomor TEXT COLLATE NOCASE,
    no_ref TEXT COLLATE NOCASE,
    keterangan TEXT,
    jumlah REAL DEFAULT 0,
    sebelumnya REAL DEFAULT 0,
    sisa REAL DEFAULT 0,
    tanggal_st TEXT,
    tanggal_ry TEXT
);
CREATE INDEX IF NOT EXISTS ix_dbpiutang_nomor ON dbpiutang (nomor);

-- ---- What the file itself refuses (see ledger/schema.sql) ----

-- An open item's amounts are finite numbers within the ceiling.
CREATE TRIGGER IF NOT EXISTS tolak_piutang_angka_tambah BEFORE INSERT ON piutang
WHEN (typeof(NEW.debet) NOT IN ('integer', 'real') OR abs(NEW.debet) >= 999999999999.995)
    OR (typeof(NEW.kredit) NOT IN ('integer', 'real') OR abs(NEW.kredit) >= 999999999999.995)
    OR (typeof(NEW.sisa) NOT IN ('integer', 'real') OR abs(NEW.sisa) >= 999999999999.995)
BEGIN
    SELECT RAISE(ABORT, 'Nilai piutang bukan angka yang sah atau melebihi batas !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_piutang_angka_ubah BEFORE UPDATE OF debet, kredit, sisa ON piutang
WHEN (NEW.debet IS NOT OLD.debet AND (typeof(NEW.debet) NOT IN ('integer', 'real') OR abs(NEW.debet) >= 999999999999.995))
    OR (NEW.kredit IS NOT OLD.kredit AND (typeof(NEW.kredit) NOT IN ('integer', 'real') OR abs(NEW.kredit) >= 999999999999.995))
    OR (NEW.sisa IS NOT OLD.sisa AND (typeof(NEW.sisa) NOT IN ('integer', 'real') OR abs(NEW.sisa) >= 999999999999.995))
BEGIN
    SELECT RAISE(ABORT, 'Nilai piutang bukan angka yang sah atau melebihi batas !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_hutang_angka_tambah BEFORE INSERT ON hutang
WHEN (typeof(NEW.debet) NOT IN ('integer', 'real') OR abs(NEW.debet) >= 999999999999.995)
    OR (typeof(NEW.kredit) NOT IN ('integer', 'real') OR abs(NEW.kredit) >= 999999999999.995)
    OR (typeof(NEW.sisa) NOT IN ('integer', 'real') OR abs(NEW.sisa) >= 999999999999.995)
BEGIN
    SELECT RAISE(ABORT, 'Nilai hutang bukan angka yang sah atau melebihi batas !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_hutang_angka_ubah BEFORE UPDATE OF debet, kredit, sisa ON hutang
WHEN (NEW.debet IS NOT OLD.debet AND (typeof(NEW.debet) NOT IN ('integer', 'real') OR abs(NEW.debet) >= 999999999999.995))
    OR (NEW.kredit IS NOT OLD.kredit AND (typeof(NEW.kredit) NOT IN ('integer', 'real') OR abs(NEW.kredit) >= 999999999999.995))
    OR (NEW.sisa IS NOT OLD.sisa AND (typeof(NEW.sisa) NOT IN ('integer', 'real') OR abs(NEW.sisa) >= 999999999999.995))
BEGIN
    SELECT RAISE(ABORT, 'Nilai hutang bukan angka yang sah atau melebihi batas !');
END;

-- A payable is never paid past zero: its balance keeps its amount's sign (a return's credit is a
-- negative payable). A payment refuses an amount above the balance; a negative payment may raise
-- the balance above the amount, so that bound is not kept. A receivable keeps neither: a receipt
-- above the balance leaves a credit the customer is owed, and a negative receipt raises it.
CREATE TRIGGER IF NOT EXISTS tolak_hutang_sisa_tambah BEFORE INSERT ON hutang
WHEN CASE WHEN NEW.kredit < 0 THEN NEW.sisa ELSE -NEW.sisa END > 0.005
BEGIN
    SELECT RAISE(ABORT, 'Sisa hutang tidak boleh melewati 0 !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_hutang_sisa_ubah BEFORE UPDATE OF sisa, kredit ON hutang
WHEN CASE WHEN NEW.kredit < 0 THEN NEW.sisa ELSE -NEW.sisa END > 0.005 AND CASE WHEN NEW.kredit < 0 THEN NEW.sisa ELSE -NEW.sisa END > COALESCE(CASE WHEN OLD.kredit < 0 THEN OLD.sisa ELSE -OLD.sisa END, 0) + 0.005
BEGIN
    SELECT RAISE(ABORT, 'Sisa hutang tidak boleh melewati 0 !');
END;

-- A customer or a supplier that an open item or a settlement names stays.
CREATE INDEX IF NOT EXISTS ix_bpiutang_pelanggan ON bpiutang (kode_pelanggan);
CREATE INDEX IF NOT EXISTS ix_bhutang_pemasok ON bhutang (kode_pemasok);
CREATE TRIGGER IF NOT EXISTS tolak_hapus_pelanggan_piutang BEFORE DELETE ON pelanggan
WHEN EXISTS (SELECT 1 FROM piutang WHERE kode_pelanggan = OLD.kode)
    OR EXISTS (SELECT 1 FROM bpiutang WHERE kode_pelanggan = OLD.kode)
BEGIN
    SELECT RAISE(ABORT, 'Pelanggan ini sudah dipakai di transaksi, tidak dapat dihapus !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_hapus_pemasok_hutang BEFORE DELETE ON pemasok
WHEN EXISTS (SELECT 1 FROM hutang WHERE kode_pemasok = OLD.kode)
    OR EXISTS (SELECT 1 FROM bhutang WHERE kode_pemasok = OLD.kode)
BEGIN
    SELECT RAISE(ABORT, 'Pemasok ini sudah dipakai di transaksi, tidak dapat dihapus !');
END;
