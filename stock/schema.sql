-- Stock operations. The counts of a stock count live in the item rows (`barang`, owned by the
-- item folder); the count window lists and resets the active items of one inventory-account
-- group in name order, which this index serves.
CREATE INDEX IF NOT EXISTS ix_barang_deskripsi_nama ON barang (deskripsi_barang, nama);

-- Re-stock documents: one header and one line per re-stock of a single item, under an "RS"
-- number. The note reads both by number; `ID` orders the lines.
CREATE TABLE IF NOT EXISTS hstock (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    perkiraan_no TEXT,
    perkiraan_desc TEXT,
    keterangan TEXT,
    posisi TEXT,
    lokasi TEXT
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_hstock_nomor ON hstock (nomor);
CREATE INDEX IF NOT EXISTS ix_hstock_tanggal ON hstock (tanggal);

CREATE TABLE IF NOT EXISTS dstock (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    nomor TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE,
    nama TEXT,
    jumlah REAL DEFAULT 0,
    satuan TEXT,
    harga REAL DEFAULT 0,
    total REAL DEFAULT 0,
    laba REAL DEFAULT 0,
    rugi REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_dstock_nomor ON dstock (nomor, ID);

-- The recap of a stock count's differences: one row per item with a difference at the counted
-- location, valued at the average cost when the recap ran. The rows belong to the user who made
-- them (`user_id`): the posting books that user's rows and deletes them, so one user's recap
-- never replaces or posts another's. Of `debet` (a surplus) and `kredit` (a shortage) one is
-- written per row, the other stays 0.
CREATE TABLE IF NOT EXISTS penyesuaian (
    user_id TEXT COLLATE NOCASE DEFAULT '',
    kode TEXT COLLATE NOCASE,
    nama TEXT DEFAULT '',
    satuan TEXT DEFAULT '',
    komputer REAL DEFAULT 0,
    manual REAL DEFAULT 0,
    selisih REAL DEFAULT 0,
    hpp REAL DEFAULT 0,
    "Group" TEXT DEFAULT '',
    jumlah REAL DEFAULT 0,
    debet REAL DEFAULT 0,
    kredit REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_penyesuaian_user ON penyesuaian (user_id);

-- Costings: stock issued at average cost to an expense account or to a job, one header and one
-- line per item under a "CT" number. The list reads headers by date, the note and the daily
-- list lines by number; `ID` keeps the order the lines were entered in.
CREATE TABLE IF NOT EXISTS hcosting (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    no_ref TEXT,
    keterangan TEXT,
    KodePerkiraan TEXT,
    perkiraan TEXT,
    totals REAL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_hcosting_nomor ON hcosting (nomor);
CREATE INDEX IF NOT EXISTS ix_hcosting_tanggal ON hcosting (tanggal, nomor);

CREATE TABLE IF NOT EXISTS dcosting (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    nomor TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE,
    nama TEXT,
    jumlah REAL DEFAULT 0,
    satuan TEXT,
    harga REAL DEFAULT 0,
    total REAL DEFAULT 0,
    barcode TEXT
);
CREATE INDEX IF NOT EXISTS ix_dcosting_nomor ON dcosting (nomor, ID);

-- Assembling groups: every assembling document stores the name of one. Groups are switched off
-- ('t') rather than deleted; a new one comes out active ('a'). Lists are ordered by `ID`.
CREATE TABLE IF NOT EXISTS gassembling (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    nama TEXT DEFAULT '',
    Status TEXT DEFAULT 'a'
);

-- Assemblings: one finished item made from materials out of the warehouse, under a "PP"
-- number; the header holds the finished item, its quantity and unit cost and the group's name.
-- The note and the assembling reports read the lines by number in `ID` order.
CREATE TABLE IF NOT EXISTS hproduksi (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    no_ref TEXT,
    ket TEXT,
    kode TEXT COLLATE NOCASE,
    nama TEXT,
    jumlah REAL DEFAULT 0,
    satuan TEXT,
    hpp REAL DEFAULT 0,
    "Group" TEXT DEFAULT ''
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_hproduksi_nomor ON hproduksi (nomor);
CREATE INDEX IF NOT EXISTS ix_hproduksi_tanggal ON hproduksi (tanggal, nomor);

CREATE TABLE IF NOT EXISTS dproduksi (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    nomor TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE,
    nama TEXT,
    jumlah REAL DEFAULT 0,
    satuan TEXT,
    harga REAL DEFAULT 0,
    total REAL DEFAULT 0,
    barcode TEXT
);
CREATE INDEX IF NOT EXISTS ix_dproduksi_nomor ON dproduksi (nomor, ID);

-- Recurring assembling templates: an assembling kept to be made again, under the number of the
-- document it was stored from. No date, no group; the lines keep their stored prices, which a
-- take replaces by the current average cost.
CREATE TABLE IF NOT EXISTS hrassembling (
    nomor TEXT COLLATE NOCASE,
    keterangan TEXT,
    kode TEXT COLLATE NOCASE,
    nama TEXT,
    jumlah REAL DEFAULT 0,
    satuan TEXT,
    total REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_hrassembling_nomor ON hrassembling (nomor);

CREATE TABLE IF NOT EXISTS drassembling (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    nomor TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE,
    nama TEXT,
    jumlah REAL DEFAULT 0,
    satuan TEXT,
    harga REAL DEFAULT 0,
    total REAL DEFAULT 0,
    barcode TEXT
);
CREATE INDEX IF NOT EXISTS ix_drassembling_nomor ON drassembling (nomor, ID);

-- ---- What the file itself refuses (see ledger/schema.sql) ----

-- An item that a stock document names stays.
CREATE INDEX IF NOT EXISTS ix_dstock_kode ON dstock (kode);
CREATE INDEX IF NOT EXISTS ix_dcosting_kode ON dcosting (kode);
CREATE INDEX IF NOT EXISTS ix_dproduksi_kode ON dproduksi (kode);
CREATE INDEX IF NOT EXISTS ix_hproduksi_kode ON hproduksi (kode);
CREATE TRIGGER IF NOT EXISTS tolak_hapus_barang_stok BEFORE DELETE ON barang
WHEN EXISTS (SELECT 1 FROM dstock WHERE kode = OLD.kode)
    OR EXISTS (SELECT 1 FROM dcosting WHERE kode = OLD.kode)
    OR EXISTS (SELECT 1 FROM dproduksi WHERE kode = OLD.kode)
    OR EXISTS (SELECT 1 FROM hproduksi WHERE kode = OLD.kode)
BEGIN
    SELECT RAISE(ABORT, 'Barang ini sudah dipakai di transaksi, tidak dapat dihapus !');
END;
