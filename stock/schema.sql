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
CREATE INDEX IF NOT EXISTS ix_hstock_nomor ON hstock (nomor);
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
CREATE INDEX IF NOT EXISTS ix_hcosting_nomor ON hcosting (nomor);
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
