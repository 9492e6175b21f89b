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
-- konversi is the item's small units in its big unit when the order was saved; receipts count
-- with it.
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
    total REAL DEFAULT 0,
    konversi REAL DEFAULT 0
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
    Status TEXT COLLATE NOCASE DEFAULT 'g',
    -- The VAT percent ('ppnbeli') a purchase at VAT-inclusive prices split its lines at (each line
    -- keeps its own VAT, which its returns read); NULL without the split, or for a purchase saved
    -- before it was kept.
    persen_ppn REAL DEFAULT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_hpembelian_nomor ON hpembelian (nomor);
CREATE INDEX IF NOT EXISTS ix_hpembelian_tanggal ON hpembelian (tanggal);
-- An order's receipts (its freight charged so far, the compression keeping an order whose
-- receipts reach past its cut-off).
CREATE INDEX IF NOT EXISTS ix_hpembelian_no_po ON hpembelian (no_po, tanggal);

-- Purchase lines in the order entered (`id`). Quantities and prices are in the line's unit
-- `satuan`; returns raise jml_kembali (counted in satuan2) and lower sisa (in satuan3); all three
-- units are the line's own when it is saved, and a small-unit return of a big-unit line moves the
-- two counts to the small unit. konversi (the item's small units in its big unit), harga and
-- harga_bersih (the net unit price returns give back) stay as the purchase saved them.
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
    sisa REAL DEFAULT 0,
    konversi REAL DEFAULT 0,
    harga_bersih REAL DEFAULT 0,
    -- What returns and corrections took off the line's charge; NULL until the first one, and on
    -- lines of an older file, whose gone part is then valued in proportion to its quantity.
    nilai_kembali REAL DEFAULT NULL,
    -- The line's VAT as it was saved (masterdata/ppn_baris.h): whether its goods were taxed ('y',
    -- "BKP") or not ('n', "NON-BKP"), from the item's flag then; its own VAT, its share of the
    -- purchase's (the split of its price when the price held it); and whether that VAT came on top
    -- of its total ('y') or inside it ('n', a purchase at VAT-inclusive prices), which its returns
    -- follow whatever the setting is later. Lines of an older version take the three from their
    -- purchase once, by a migration.
    bkp TEXT COLLATE NOCASE DEFAULT NULL,
    ppn REAL DEFAULT NULL,
    ppn_terpisah TEXT COLLATE NOCASE DEFAULT NULL
);
CREATE INDEX IF NOT EXISTS ix_dpembelian_nomor ON dpembelian (nomor);
-- The lines an older program wrote without their facts, which every opening looks for.
CREATE INDEX IF NOT EXISTS ix_dpembelian_bkp_kosong ON dpembelian (nomor) WHERE bkp IS NULL;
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
CREATE INDEX IF NOT EXISTS ix_hrbeli_no_trans ON hrbeli (no_trans);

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

-- ---- What the file itself refuses (see ledger/schema.sql) ----

-- A line's rest stays between 0 and its quantity, with the quantity's sign, counted as on the
-- sales side (sales/schema.sql).
CREATE TRIGGER IF NOT EXISTS tolak_sisa_baris_dorbeli_tambah BEFORE INSERT ON dorbeli
WHEN max(min(0, NEW.jumlah_order * (CASE WHEN NEW.satuan3 IS NEW.satuan1 THEN 1
                 ELSE COALESCE(NULLIF(NEW.konversi, 0), (SELECT konversi FROM barang WHERE kode = NEW.kode_barang)) END)) - NEW.sisa,
         NEW.sisa - max(0, NEW.jumlah_order * (CASE WHEN NEW.satuan3 IS NEW.satuan1 THEN 1
                 ELSE COALESCE(NULLIF(NEW.konversi, 0), (SELECT konversi FROM barang WHERE kode = NEW.kode_barang)) END)), 0) > 0.000001
BEGIN
    SELECT RAISE(ABORT, 'Sisa barang order pembelian tidak boleh kurang dari 0 atau melebihi jumlah yang dipesan !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_sisa_baris_dorbeli_ubah BEFORE UPDATE OF sisa, jumlah_order, satuan1, satuan3 ON dorbeli
WHEN max(min(0, NEW.jumlah_order * (CASE WHEN NEW.satuan3 IS NEW.satuan1 THEN 1
                 ELSE COALESCE(NULLIF(NEW.konversi, 0), (SELECT konversi FROM barang WHERE kode = NEW.kode_barang)) END)) - NEW.sisa,
         NEW.sisa - max(0, NEW.jumlah_order * (CASE WHEN NEW.satuan3 IS NEW.satuan1 THEN 1
                 ELSE COALESCE(NULLIF(NEW.konversi, 0), (SELECT konversi FROM barang WHERE kode = NEW.kode_barang)) END)), 0)
    > COALESCE(max(min(0, OLD.jumlah_order * (CASE WHEN OLD.satuan3 IS OLD.satuan1 THEN 1
                 ELSE COALESCE(NULLIF(OLD.konversi, 0), (SELECT konversi FROM barang WHERE kode = OLD.kode_barang)) END)) - OLD.sisa,
         OLD.sisa - max(0, OLD.jumlah_order * (CASE WHEN OLD.satuan3 IS OLD.satuan1 THEN 1
                 ELSE COALESCE(NULLIF(OLD.konversi, 0), (SELECT konversi FROM barang WHERE kode = OLD.kode_barang)) END)), 0), 0) + 0.000001
BEGIN
    SELECT RAISE(ABORT, 'Sisa barang order pembelian tidak boleh kurang dari 0 atau melebihi jumlah yang dipesan !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_sisa_baris_dpembelian_tambah BEFORE INSERT ON dpembelian
WHEN max(min(0, NEW.jumlah * (CASE WHEN NEW.satuan3 IS NEW.satuan THEN 1
                 ELSE COALESCE(NULLIF(NEW.konversi, 0), (SELECT konversi FROM barang WHERE kode = NEW.kode)) END)) - NEW.sisa,
         NEW.sisa - max(0, NEW.jumlah * (CASE WHEN NEW.satuan3 IS NEW.satuan THEN 1
                 ELSE COALESCE(NULLIF(NEW.konversi, 0), (SELECT konversi FROM barang WHERE kode = NEW.kode)) END)), 0) > 0.000001
BEGIN
    SELECT RAISE(ABORT, 'Sisa barang pembelian yang dapat diretur tidak boleh kurang dari 0 atau melebihi jumlah yang dibeli !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_sisa_baris_dpembelian_ubah BEFORE UPDATE OF sisa, jumlah, satuan, satuan3 ON dpembelian
WHEN max(min(0, NEW.jumlah * (CASE WHEN NEW.satuan3 IS NEW.satuan THEN 1
                 ELSE COALESCE(NULLIF(NEW.konversi, 0), (SELECT konversi FROM barang WHERE kode = NEW.kode)) END)) - NEW.sisa,
         NEW.sisa - max(0, NEW.jumlah * (CASE WHEN NEW.satuan3 IS NEW.satuan THEN 1
                 ELSE COALESCE(NULLIF(NEW.konversi, 0), (SELECT konversi FROM barang WHERE kode = NEW.kode)) END)), 0)
    > COALESCE(max(min(0, OLD.jumlah * (CASE WHEN OLD.satuan3 IS OLD.satuan THEN 1
                 ELSE COALESCE(NULLIF(OLD.konversi, 0), (SELECT konversi FROM barang WHERE kode = OLD.kode)) END)) - OLD.sisa,
         OLD.sisa - max(0, OLD.jumlah * (CASE WHEN OLD.satuan3 IS OLD.satuan THEN 1
                 ELSE COALESCE(NULLIF(OLD.konversi, 0), (SELECT konversi FROM barang WHERE kode = OLD.kode)) END)), 0), 0) + 0.000001
BEGIN
    SELECT RAISE(ABORT, 'Sisa barang pembelian yang dapat diretur tidak boleh kurang dari 0 atau melebihi jumlah yang dibeli !');
END;

-- A line written without its conversion (the sqlite3 shell) takes the item's as it is at that
-- moment, and its own price as its net price.
CREATE TRIGGER IF NOT EXISTS isi_konversi_dpembelian AFTER INSERT ON dpembelian
WHEN NEW.konversi IS NULL OR NEW.konversi <= 0
BEGIN
    UPDATE dpembelian SET konversi = COALESCE((SELECT konversi FROM barang WHERE kode = NEW.kode), 1),
        harga_bersih = CASE WHEN NEW.harga_bersih IS NULL OR NEW.harga_bersih = 0 THEN NEW.harga ELSE NEW.harga_bersih END
    WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER IF NOT EXISTS isi_konversi_dorbeli AFTER INSERT ON dorbeli
WHEN NEW.konversi IS NULL OR NEW.konversi <= 0
BEGIN
    UPDATE dorbeli SET konversi = COALESCE((SELECT konversi FROM barang WHERE kode = NEW.kode_barang), 1)
    WHERE rowid = NEW.rowid;
END;

-- An order's down payment not yet used never goes below zero.
CREATE TRIGGER IF NOT EXISTS tolak_uang_muka_horbeli BEFORE UPDATE OF uang_muka ON horbeli
WHEN NEW.uang_muka < -0.005 AND NEW.uang_muka < OLD.uang_muka - 0.005
BEGIN
    SELECT RAISE(ABORT, 'Sisa uang muka order pembelian tidak boleh kurang dari 0 !');
END;

-- Orders, returns and the receipt of an order take no negative quantities; a direct purchase and
-- an adjustment (whose negative lines lower the stock) keep their signs.
CREATE TRIGGER IF NOT EXISTS tolak_jumlah_dorbeli BEFORE INSERT ON dorbeli
WHEN NEW.jumlah_order < 0
BEGIN
    SELECT RAISE(ABORT, 'Jumlah barang order pembelian tidak boleh negatif !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_jumlah_dorbeli_ubah BEFORE UPDATE OF jumlah_order ON dorbeli
WHEN NEW.jumlah_order < 0 AND NEW.jumlah_order < OLD.jumlah_order
BEGIN
    SELECT RAISE(ABORT, 'Jumlah barang order pembelian tidak boleh negatif !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_jumlah_drbeli BEFORE INSERT ON drbeli
WHEN NEW.jumlah < 0
BEGIN
    SELECT RAISE(ABORT, 'Jumlah barang retur pembelian tidak boleh negatif !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_jumlah_drbeli_ubah BEFORE UPDATE OF jumlah ON drbeli
WHEN NEW.jumlah < 0 AND NEW.jumlah < OLD.jumlah
BEGIN
    SELECT RAISE(ABORT, 'Jumlah barang retur pembelian tidak boleh negatif !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_jumlah_dpembelian_order BEFORE INSERT ON dpembelian
WHEN NEW.jumlah < 0 AND (SELECT tipe FROM hpembelian WHERE nomor = NEW.nomor) = 'do'
BEGIN
    SELECT RAISE(ABORT, 'Jumlah barang penerimaan order tidak boleh negatif !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_jumlah_dpembelian_order_ubah BEFORE UPDATE OF jumlah ON dpembelian
WHEN NEW.jumlah < 0 AND NEW.jumlah < OLD.jumlah AND (SELECT tipe FROM hpembelian WHERE nomor = NEW.nomor) = 'do'
BEGIN
    SELECT RAISE(ABORT, 'Jumlah barang penerimaan order tidak boleh negatif !');
END;

-- A purchase order still holding a down payment not used by receipts stays.
CREATE TRIGGER IF NOT EXISTS tolak_hapus_horbeli_uang_muka BEFORE DELETE ON horbeli
WHEN OLD.uang_muka >= 0.005
BEGIN
    SELECT RAISE(ABORT, 'Order ini masih memiliki uang muka yang belum terpakai, tidak dapat dihapus !');
END;

-- An item or a supplier that a purchase document names stays.
CREATE INDEX IF NOT EXISTS ix_dpembelian_kode ON dpembelian (kode);
CREATE INDEX IF NOT EXISTS ix_dorbeli_kode ON dorbeli (kode_barang);
CREATE INDEX IF NOT EXISTS ix_drbeli_kode ON drbeli (kode);
CREATE INDEX IF NOT EXISTS ix_hpembelian_pemasok ON hpembelian (kode_pemasok);
CREATE INDEX IF NOT EXISTS ix_horbeli_pemasok ON horbeli (kode_pemasok);
CREATE INDEX IF NOT EXISTS ix_hrbeli_pemasok ON hrbeli (kode_pemasok);
CREATE TRIGGER IF NOT EXISTS tolak_hapus_barang_pembelian BEFORE DELETE ON barang
WHEN EXISTS (SELECT 1 FROM dpembelian WHERE kode = OLD.kode)
    OR EXISTS (SELECT 1 FROM dorbeli WHERE kode_barang = OLD.kode)
    OR EXISTS (SELECT 1 FROM drbeli WHERE kode = OLD.kode)
BEGIN
    SELECT RAISE(ABORT, 'Barang ini sudah dipakai di transaksi, tidak dapat dihapus !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_hapus_pemasok_pembelian BEFORE DELETE ON pemasok
WHEN EXISTS (SELECT 1 FROM hpembelian WHERE kode_pemasok = OLD.kode)
    OR EXISTS (SELECT 1 FROM horbeli WHERE kode_pemasok = OLD.kode)
    OR EXISTS (SELECT 1 FROM hrbeli WHERE kode_pemasok = OLD.kode)
BEGIN
    SELECT RAISE(ABORT, 'Pemasok ini sudah dipakai di transaksi, tidak dapat dihapus !');
END;
