-- Cash, bank and giro: the company's banks and the cash and bank books.

-- One row per bank account of the company; `perkiraan` is the ledger account its money is
-- posted to, `deskripsi` that account's name as it was when picked.
CREATE TABLE IF NOT EXISTS bank (
    kode TEXT COLLATE NOCASE DEFAULT '',
    nama TEXT DEFAULT '',
    perkiraan TEXT DEFAULT '',
    deskripsi TEXT DEFAULT '',
    penabung TEXT DEFAULT '',
    no_rek TEXT DEFAULT '',
    alamat TEXT DEFAULT '',
    telepon TEXT DEFAULT '',
    fax TEXT DEFAULT ''
);
-- Codes are unique without regard to case: the entry window refuses a used one, and this keeps
-- two users saving the same new code at once from both getting in.
CREATE UNIQUE INDEX IF NOT EXISTS ix_bank_kode ON bank (kode);

-- Cash book header: KM (receipt, `tipe` 'i', amount in `debet`) or KK (payment, `tipe` 'o',
-- amount in `kredit`); the side an entry does not write stays 0. `perkiraan` and `deskripsi`
-- are the cash account's, copied when the entry was written.
CREATE TABLE IF NOT EXISTS hkasbank (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    no_ref TEXT DEFAULT '',
    keterangan TEXT DEFAULT '',
    debet REAL DEFAULT 0,
    kredit REAL DEFAULT 0,
    tipe TEXT DEFAULT '',
    perkiraan TEXT DEFAULT '',
    deskripsi TEXT DEFAULT ''
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_hkasbank_nomor ON hkasbank (nomor);
CREATE INDEX IF NOT EXISTS ix_hkasbank_tanggal ON hkasbank (tanggal);

-- Bank book header: BM (receipt) or BK (payment), sides as in the cash book. The bank's code,
-- name, account and account name are copies: later edits of the bank do not change them.
CREATE TABLE IF NOT EXISTS hbank (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    no_ref TEXT DEFAULT '',
    keterangan TEXT DEFAULT '',
    debet REAL DEFAULT 0,
    kredit REAL DEFAULT 0,
    tipe TEXT DEFAULT '',
    kode_bank TEXT COLLATE NOCASE DEFAULT '',
    nama_bank TEXT DEFAULT '',
    perkiraan TEXT DEFAULT '',
    deskripsi TEXT DEFAULT ''
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_hbank_nomor ON hbank (nomor);
CREATE INDEX IF NOT EXISTS ix_hbank_tanggal ON hbank (tanggal);

-- Line of a cash or bank entry, joined to its header by `nomor` (KM/KK: cash, BM/BK: bank) and
-- kept in the order written. A receipt's lines carry their amount in `kredit`, a payment's in
-- `debet`.
CREATE TABLE IF NOT EXISTS dkasbank (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    perkiraan TEXT DEFAULT '',
    deskripsi TEXT DEFAULT '',
    debet REAL DEFAULT 0,
    kredit REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_dkasbank_nomor ON dkasbank (nomor);
CREATE INDEX IF NOT EXISTS ix_dkasbank_tanggal ON dkasbank (tanggal);

-- The giro register: one row per giro received ('mb', numbered GM) or issued ('kb', GK) from the
-- moment it is taken or given until it is cleared ('ms', 'ks') or passed on ('mp'). Rows are
-- found by `nomor` and never deleted. `Bank` is the drawer's bank of a received giro, the bank
-- code (or the typed bank) of an issued one; `perkiraan`/`deskripsi` are the ledger account an
-- issued giro is drawn on. `tipe` ('i'/'o') is written by the manual entry only.
CREATE TABLE IF NOT EXISTS bg (
    nomor TEXT COLLATE NOCASE,
    no_bg TEXT DEFAULT '',
    Bank TEXT DEFAULT '',
    nama_bank TEXT DEFAULT '',
    kode_pelanggan TEXT COLLATE NOCASE DEFAULT '',
    pelanggan TEXT DEFAULT '',
    kode_pemasok TEXT COLLATE NOCASE DEFAULT '',
    pemasok TEXT DEFAULT '',
    tgl_terima TEXT,
    tgl_cair TEXT,
    tgl_dicairkan TEXT,
    jumlah REAL DEFAULT 0,
    perkiraan TEXT DEFAULT '',
    deskripsi TEXT DEFAULT '',
    tipe TEXT DEFAULT '',
    no_ref TEXT DEFAULT '',
    Status TEXT COLLATE NOCASE DEFAULT ''
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_bg_nomor ON bg (nomor);
CREATE INDEX IF NOT EXISTS ix_bg_status ON bg (Status);

-- Customer vouchers: one row per movement of a customer's voucher balance (`pelanggan.voucher`):
-- a top-up, a collective grant or a reset. `nomor` is the GL journal that books it; `id` orders
-- the movements of one day.
CREATE TABLE IF NOT EXISTS voucher (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    nomor TEXT COLLATE NOCASE DEFAULT '',
    tanggal TEXT,
    kode_pelanggan TEXT COLLATE NOCASE DEFAULT '',
    nama_pelanggan TEXT DEFAULT '',
    ket TEXT DEFAULT '',
    Mutasi REAL DEFAULT 0,
    sisa REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_voucher_pelanggan ON voucher (kode_pelanggan, tanggal, id);

-- ---- What the file itself refuses (see ledger/schema.sql) ----

-- A bank names the account its money is posted to: a bank without one would take payments that
-- reach no account. An update that empties a bank's account is refused; a bank stored without one
-- before may still be corrected.
CREATE TRIGGER IF NOT EXISTS tolak_bank_tanpa_perkiraan_tambah BEFORE INSERT ON bank
WHEN TRIM(COALESCE(NEW.perkiraan, '')) = ''
BEGIN
    SELECT RAISE(ABORT, 'Bank harus memiliki Nomor Perkiraan !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_bank_tanpa_perkiraan_ubah BEFORE UPDATE OF perkiraan ON bank
WHEN TRIM(COALESCE(NEW.perkiraan, '')) = '' AND TRIM(COALESCE(OLD.perkiraan, '')) <> ''
BEGIN
    SELECT RAISE(ABORT, 'Bank harus memiliki Nomor Perkiraan !');
END;

-- The account a bank's money is posted to stays while the bank does; so do the customers and
-- suppliers that a giro or a voucher movement names.
CREATE TRIGGER IF NOT EXISTS tolak_hapus_perkiraan_bank BEFORE DELETE ON coa
WHEN EXISTS (SELECT 1 FROM bank WHERE perkiraan = OLD.perkiraan COLLATE NOCASE)
BEGIN
    SELECT RAISE(ABORT, 'Perkiraan ini dipakai oleh data bank, tidak dapat dihapus !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_perkiraan_bank_jadi_induk BEFORE UPDATE OF tingkat ON coa
WHEN OLD.tingkat IS 'D' COLLATE NOCASE AND NEW.tingkat IS NOT 'D' COLLATE NOCASE
    AND EXISTS (SELECT 1 FROM bank WHERE perkiraan = OLD.perkiraan COLLATE NOCASE)
BEGIN
    SELECT RAISE(ABORT, 'Perkiraan ini dipakai oleh data bank, tidak dapat dijadikan perkiraan induk !');
END;
CREATE INDEX IF NOT EXISTS ix_bg_pelanggan ON bg (kode_pelanggan);
CREATE INDEX IF NOT EXISTS ix_bg_pemasok ON bg (kode_pemasok);
CREATE TRIGGER IF NOT EXISTS tolak_hapus_pelanggan_kasbank BEFORE DELETE ON pelanggan
WHEN EXISTS (SELECT 1 FROM bg WHERE kode_pelanggan = OLD.kode)
    OR EXISTS (SELECT 1 FROM voucher WHERE kode_pelanggan = OLD.kode)
BEGIN
    SELECT RAISE(ABORT, 'Pelanggan ini sudah dipakai di transaksi, tidak dapat dihapus !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_hapus_pemasok_kasbank BEFORE DELETE ON pemasok
WHEN EXISTS (SELECT 1 FROM bg WHERE kode_pemasok = OLD.kode)
BEGIN
    SELECT RAISE(ABORT, 'Pemasok ini sudah dipakai di transaksi, tidak dapat dihapus !');
END;
