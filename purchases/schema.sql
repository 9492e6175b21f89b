-- Purchases: orders, purchases and returns.

-- Purchase order header. Status: 'b' open, 's' received, 'k' expired. masa is the validity in
-- days (kadaluwarsa = tanggal + masa). uang_muka is the down payment not yet used by receipts,
-- uang_muka2 the down payment paid with the order, sisa2 = totals - uang_muka2; sisa the
-- quantity still outstanding after a receipt.
CREATE TABLE IF NOT EXISTS horbeli (
    no_po TEXT COLLATE NOCASE,
    tanggal TEXT,
    tgl_kirim TEXT,
    kadaluwarsa TEXT,
    status TEXT COLLATE NOCASE,
    kode_pemasok TEXT COLLATE NOCASE,
    nama_pemasok TEXT,
    no_ref TEXT,
    keterangan TEXT,
    total REAL DEFAULT 0,
    biaya_kirim REAL DEFAULT 0,
    totals REAL DEFAULT 0,
    masa INTEGER DEFAULT 0,
    uang_muka REAL DEFAULT 0,
    uang_muka2 REAL DEFAULT 0,
    sisa2 REAL DEFAULT 0,
    sisa REAL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_horbeli_no_po ON horbeli (no_po);
CREATE INDEX IF NOT EXISTS ix_horbeli_status ON horbeli (status, tgl_kirim);

-- Purchase order line, `ID` in entry order (the highest + 1, given under the save lock).
-- jumlah_order stays in satuan1; jumlah_terima is counted in satuan2, sisa and harga in satuan3.
CREATE TABLE IF NOT EXISTS dorbeli (
    no_po TEXT COLLATE NOCASE,
    kode_barang TEXT COLLATE NOCASE,
    ID INTEGER DEFAULT NULL,
    nama_barang TEXT,
    jumlah_order REAL DEFAULT 0,
    jumlah_terima REAL DEFAULT 0,
    sisa REAL DEFAULT 0,
    satuan1 TEXT COLLATE NOCASE,
    satuan2 TEXT COLLATE NOCASE,
    satuan3 TEXT COLLATE NOCASE,
    harga REAL DEFAULT 0,
    total REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_dorbeli_no_po ON dorbeli (no_po);
CREATE UNIQUE INDEX IF NOT EXISTS ix_dorbeli_id ON dorbeli (ID);

-- The advance ledger of purchase orders: one row per order (no_ref), its down payments (debet),
-- the receipts charged against it (kredit) and sisa.
CREATE TABLE IF NOT EXISTS jhutang (
    no_ref TEXT COLLATE NOCASE,
    kode_pemasok TEXT COLLATE NOCASE,
    debet REAL DEFAULT 0,
    kredit REAL DEFAULT 0,
    sisa REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_jhutang_no_ref ON jhutang (no_ref);

-- Purchase header, written once by the purchase save. tipe: 'bl' direct purchase, 'do' receipt
-- of an order, 'p' adjustment of an earlier purchase (no_ref). uang_muka is the amount paid with
-- the purchase, uang_muka2 an order's down payment; hutang the rest left owed (negative when more
-- was paid). Status: 'g' goods in the warehouse, 'e' moved to the display shelf.
CREATE TABLE IF NOT EXISTS hpembelian (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    keterangan TEXT,
    kode_pemasok TEXT COLLATE NOCASE,
    pemasok TEXT,
    total REAL DEFAULT 0,
    biaya_kirim REAL DEFAULT 0,
    ppn REAL DEFAULT 0,
    totals REAL DEFAULT 0,
    uang_muka REAL DEFAULT 0,
    uang_muka2 REAL DEFAULT 0,
    hutang REAL DEFAULT 0,
    cara_bayar TEXT,
    tipe TEXT COLLATE NOCASE,
    no_ref TEXT COLLATE NOCASE,
    no_po TEXT COLLATE NOCASE,
    konsinyasi TEXT COLLATE NOCASE DEFAULT 'n',
    Status TEXT COLLATE NOCASE DEFAULT 'g'
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_hpembelian_nomor ON hpembelian (nomor);
CREATE INDEX IF NOT EXISTS ix_hpembelian_tanggal ON hpembelian (tanggal);

-- Purchase lines in the order entered (`id`). Quantities and prices are in the line's unit
-- `satuan`; returns raise jml_kembali (counted in satuan2) and lower sisa (in satuan3, the unit
-- of harga too); all three units are the line's own when it is saved.
CREATE TABLE IF NOT EXISTS dpembelian (
    id INTEGER DEFAULT NULL,
    nomor TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE,
    nama TEXT,
    jumlah REAL DEFAULT 0,
    satuan TEXT COLLATE NOCASE,
    satuan2 TEXT COLLATE NOCASE,
    satuan3 TEXT COLLATE NOCASE,
    harga REAL DEFAULT 0,
    total REAL DEFAULT 0,
    jml_kembali REAL DEFAULT 0,
    sisa REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_dpembelian_nomor ON dpembelian (nomor);
-- `id` numbers the lines in entry order: the save gives each new line the highest id + 1, under
-- the save lock. (Company files made before the column existed cannot be given a key column
-- afterwards, so the number is not the table's own rowid key.)
CREATE UNIQUE INDEX IF NOT EXISTS ix_dpembelian_id ON dpembelian (id);

-- Purchase return header. no_trans: the purchase returned whole, "-" for lines entered by hand;
-- cara_bayar: how the refund came ("Kas", "Bank", "BG"); totals = total + biaya_kirim + ppn.
CREATE TABLE IF NOT EXISTS hrbeli (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    no_trans TEXT COLLATE NOCASE,
    keterangan TEXT,
    kode_pemasok TEXT COLLATE NOCASE,
    pemasok TEXT,
    cara_bayar TEXT,
    total REAL DEFAULT 0,
    biaya_kirim REAL DEFAULT 0,
    ppn REAL DEFAULT 0,
    totals REAL DEFAULT 0,
    konsinyasi TEXT COLLATE NOCASE DEFAULT 'n'
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_hrbeli_nomor ON hrbeli (nomor);
CREATE INDEX IF NOT EXISTS ix_hrbeli_tanggal ON hrbeli (tanggal);

-- Purchase return lines with a quantity, numbered in entry order by `ID` (the highest + 1, given
-- under the save lock; as with dpembelian, older files cannot be given a key column).
CREATE TABLE IF NOT EXISTS drbeli (
    nomor TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE,
    ID INTEGER DEFAULT NULL,
    nama TEXT,
    jumlah REAL DEFAULT 0,
    satuan TEXT COLLATE NOCASE,
    harga REAL DEFAULT 0,
    total REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_drbeli_nomor ON drbeli (nomor);
CREATE UNIQUE INDEX IF NOT EXISTS ix_drbeli_id ON drbeli (ID);

-- The last previewed purchase of each user (`user_id`), and its lines in entry order (`ID`); the
-- merge of equal lines leaves its copy of the grid in the user's lines too. Each preview or merge
-- replaces only its own user's rows.
CREATE TABLE IF NOT EXISTS hpembelian1 (
    user_id TEXT COLLATE NOCASE,
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    keterangan TEXT,
    kode_pemasok TEXT COLLATE NOCASE,
    pemasok TEXT,
    biaya_kirim REAL DEFAULT 0,
    ppn REAL DEFAULT 0,
    totals REAL DEFAULT 0,
    total REAL DEFAULT 0,
    uang_muka REAL DEFAULT 0,
    uang_muka2 REAL DEFAULT 0,
    no_ref TEXT COLLATE NOCASE,
    no_po TEXT COLLATE NOCASE,
    cara_bayar TEXT,
    hutang REAL DEFAULT 0,
    konsinyasi TEXT COLLATE NOCASE DEFAULT 'n'
);
CREATE INDEX IF NOT EXISTS ix_hpembelian1_user ON hpembelian1 (user_id);

CREATE TABLE IF NOT EXISTS dpembelian1 (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id TEXT COLLATE NOCASE,
    nomor TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE,
    nama TEXT,
    jumlah REAL DEFAULT 0,
    total REAL DEFAULT 0,
    jml_kembali REAL DEFAULT 0,
    sisa REAL DEFAULT 0,
    satuan TEXT COLLATE NOCASE,
    satuan2 TEXT COLLATE NOCASE,
    satuan3 TEXT COLLATE NOCASE,
    harga REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_dpembelian1_user ON dpembelian1 (user_id);
