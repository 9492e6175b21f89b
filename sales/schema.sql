-- Sales: orders, invoices, returns and the below-cost approvals.

-- Sales order header. Status: 'b' open, 's' delivered, 'k' expired.
CREATE TABLE IF NOT EXISTS horjual (
    no_so TEXT COLLATE NOCASE,
    tanggal TEXT,
    tgl_kirim TEXT,
    kadaluwarsa TEXT,
    status TEXT COLLATE NOCASE,
    kode_pelanggan TEXT COLLATE NOCASE DEFAULT '',
    keterangan TEXT DEFAULT '',
    -- The chain of one order: every row of a further down payment carries the first row's number.
    kd_order TEXT COLLATE NOCASE DEFAULT '',
    uang_muka2 REAL DEFAULT 0,
    sisa2 REAL DEFAULT 0,
    nama_pelanggan TEXT DEFAULT '',
    no_ref TEXT DEFAULT '-',
    total REAL DEFAULT 0,
    biaya_kirim REAL DEFAULT 0,
    totals REAL DEFAULT 0,
    -- Validity in days, as typed.
    masa TEXT DEFAULT '1',
    -- This row's down payment not yet used by invoices; uang_muka2 is the down payment received
    -- with it. sisa2: the grand total less every down payment of the chain so far.
    uang_muka REAL DEFAULT 0,
    tgl_order TEXT,
    -- Quantity still to deliver over the lines the last invoice of the order delivered.
    sisa REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_horjual_kd_order ON horjual (kd_order);
CREATE UNIQUE INDEX IF NOT EXISTS ux_horjual_no_so ON horjual (no_so);
CREATE INDEX IF NOT EXISTS ix_horjual_status ON horjual (status, tgl_kirim);

-- A sale below average cost waiting for a supervisor. Status: 'k' waiting, 'y' allowed, 'n' refused.
CREATE TABLE IF NOT EXISTS cekhpp (
    kode TEXT COLLATE NOCASE,
    nama TEXT,
    satuan TEXT,
    hpp REAL DEFAULT 0,
    harga_jual REAL DEFAULT 0,
    Status TEXT COLLATE NOCASE,
    kode_pelanggan TEXT COLLATE NOCASE DEFAULT '',
    pelanggan TEXT DEFAULT '',
    -- The line's quantity in its unit `satuan`; the warehouse stock in `satuan_gudang`.
    jumlah REAL DEFAULT 0,
    jumlah_gudang REAL DEFAULT 0,
    beli REAL DEFAULT 0,
    satuan_gudang TEXT DEFAULT '',
    -- The seller who filed it; a request is named by its rowid.
    user_id TEXT DEFAULT ''
);

-- The below-cost lines a supervisor allowed, with the loss per unit and on the line.
CREATE TABLE IF NOT EXISTS jualrugi (
    tanggal TEXT,
    kode TEXT COLLATE NOCASE DEFAULT '',
    nama TEXT DEFAULT '',
    jumlah REAL DEFAULT 0,
    harga REAL DEFAULT 0,
    stock REAL DEFAULT 0,
    hpp REAL DEFAULT 0,
    hargabeli REAL DEFAULT 0,
    rugibarang REAL DEFAULT 0,
    rugisemua REAL DEFAULT 0,
    kodep TEXT COLLATE NOCASE DEFAULT '',
    namaP TEXT DEFAULT ''
);

-- Sales order line.
-- Ordered in satuan1, delivered (jumlah_kirim) in satuan2, still to deliver (sisa) in satuan3, the
-- unit of harga too; the three are equal when written. konversi is the item's small units in its big unit when
-- the order was saved; deliveries count with it. `ID` numbers the lines in entry order
-- (highest + 1, under the save lock).
CREATE TABLE IF NOT EXISTS dorjual (
    no_so TEXT COLLATE NOCASE,
    kode_barang TEXT COLLATE NOCASE,
    sisa REAL DEFAULT 0,
    satuan3 TEXT COLLATE NOCASE DEFAULT '',
    ID INTEGER DEFAULT NULL,
    nama_barang TEXT DEFAULT '',
    jumlah_order REAL DEFAULT 0,
    jumlah_kirim REAL DEFAULT 0,
    satuan1 TEXT COLLATE NOCASE DEFAULT '',
    satuan2 TEXT COLLATE NOCASE DEFAULT '',
    harga REAL DEFAULT 0,
    total REAL DEFAULT 0,
    konversi REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_dorjual_no_so ON dorjual (no_so);
CREATE UNIQUE INDEX IF NOT EXISTS ix_dorjual_id ON dorjual (ID);

-- The advance of customer down payments, one row per order row that took one: kredit the down
-- payment, debet what invoices used of it, sisa = debet - kredit, piutang what invoices turned
-- into receivables beyond the chain's down payments.
CREATE TABLE IF NOT EXISTS jpiutang (
    no_ref TEXT COLLATE NOCASE,
    kode_pelanggan TEXT COLLATE NOCASE DEFAULT '',
    debet REAL DEFAULT 0,
    kredit REAL DEFAULT 0,
    sisa REAL DEFAULT 0,
    piutang REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_jpiutang_no_ref ON jpiutang (no_ref);

-- Sales invoice header, written once by the invoice save (the cashier import adds its sales too).
-- tipe: 'jl' direct sale, 'do' invoice of an order (no_so), 'p' adjustment of an earlier sale
-- (no_ref). uang_muka is the amount paid with the invoice, uang_muka2 the order's down payments
-- taken in; piutang the rest left on credit (negative when more was paid); hpp the cost of the
-- goods sold. Disc and voucher come from the cashier import only.
-- `ID` numbers the rows in entry order (the writer gives each new row the highest ID + 1, under the
-- save lock); prints and the tax export sort by it. Files made before the column existed keep
-- their older rows without one, so it cannot be the table's own key.
CREATE TABLE IF NOT EXISTS hpenjualan (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    kode_pelanggan TEXT COLLATE NOCASE DEFAULT '',
    sales TEXT DEFAULT '',
    ID INTEGER DEFAULT NULL,
    keterangan TEXT,
    pelanggan TEXT,
    total REAL DEFAULT 0,
    biaya_kirim REAL DEFAULT 0,
    ppn REAL DEFAULT 0,
    totals REAL DEFAULT 0,
    uang_muka REAL DEFAULT 0,
    uang_muka2 REAL DEFAULT 0,
    piutang REAL DEFAULT 0,
    cara_bayar TEXT,
    tipe TEXT COLLATE NOCASE,
    no_ref TEXT COLLATE NOCASE,
    no_so TEXT COLLATE NOCASE,
    hpp REAL DEFAULT 0,
    Disc REAL DEFAULT 0,
    voucher REAL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_hpenjualan_nomor ON hpenjualan (nomor);
CREATE INDEX IF NOT EXISTS ix_hpenjualan_tanggal ON hpenjualan (tanggal);
-- An order's invoices (its freight charged so far, the compression keeping an order whose
-- deliveries reach past its cut-off).
CREATE INDEX IF NOT EXISTS ix_hpenjualan_no_so ON hpenjualan (no_so, tanggal);
CREATE UNIQUE INDEX IF NOT EXISTS ix_hpenjualan_id ON hpenjualan (ID);

-- Sales lines in entry order (`ID`, numbered as the header's). Quantities and prices are in the
-- line's unit `satuan`; returns raise jml_kembali (counted in satuan2) and lower sisa (in satuan3);
-- all three units are the line's own when it is saved, and a small-unit return of a big-unit line
-- moves the two counts to the small unit. Disc is the line's chain of discounts as typed
-- ("10:5"), hargaasli the price before them. ppn is the line's VAT and hpp its cost (a cashier
-- consignment line's: the supplier's share): an invoice line's VAT is its share of the invoice's
-- by its total among the taxable lines (none on a VAT-free line), charged on top of its total
-- (ppn_terpisah 'y'); a cashier line's VAT is what the till gave it, inside its total ('n') or
-- on top of it ('y') as the till's settings had it. bkp and ppn_terpisah are decided once, when
-- the line is written, by one rule (masterdata/ppn_baris.h). konsinyasi comes from the cashier
-- import. What the line was made with stays as it was saved: konversi, the item's
-- small units in its big unit then; harga, the unit price printed; total, what the line was sold
-- for after its own discounts (a cashier line: its price × quantity less its own discount, with
-- the VAT its price held); harga_bersih, the unit price after the line's discounts and its share
-- of the sale's discount (`Disc`), which returns give back.
CREATE TABLE IF NOT EXISTS dpenjualan (
    nomor TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE,
    ID INTEGER DEFAULT NULL,
    nama TEXT,
    jumlah REAL DEFAULT 0,
    satuan TEXT COLLATE NOCASE,
    satuan2 TEXT COLLATE NOCASE,
    satuan3 TEXT COLLATE NOCASE,
    harga REAL DEFAULT 0,
    total REAL DEFAULT 0,
    Disc TEXT DEFAULT '',
    hargaasli REAL DEFAULT 0,
    jml_kembali REAL DEFAULT 0,
    sisa REAL DEFAULT 0,
    ppn REAL DEFAULT 0,
    konsinyasi TEXT COLLATE NOCASE DEFAULT 'n',
    hpp REAL DEFAULT 0,
    konversi REAL DEFAULT 0,
    harga_bersih REAL DEFAULT 0,
    -- What returns and corrections took off the line's charge; NULL until the first one, and on
    -- lines of an older file, whose gone part is then valued in proportion to its quantity.
    nilai_kembali REAL DEFAULT NULL,
    -- A cashier consignment line's supplier, whose share (`hpp`) a return takes back off what the
    -- shop owes it; NULL on lines imported by an older version (the history line tells it then).
    kd_pemasok TEXT COLLATE NOCASE DEFAULT NULL,
    ppn_terpisah TEXT COLLATE NOCASE DEFAULT 'n',
    -- Whether the line was taxed ('y', "BKP") or not ('n', "NON-BKP"): an invoice line by its
    -- item's flag then, a cashier line by the VAT the till gave it. Lines of an older version
    -- take it from their sale once, by a migration.
    bkp TEXT COLLATE NOCASE DEFAULT NULL
);
CREATE INDEX IF NOT EXISTS ix_dpenjualan_nomor ON dpenjualan (nomor);
-- The lines an older program wrote without their facts, which every opening looks for.
CREATE INDEX IF NOT EXISTS ix_dpenjualan_bkp_kosong ON dpenjualan (nomor) WHERE bkp IS NULL;
CREATE UNIQUE INDEX IF NOT EXISTS ix_dpenjualan_id ON dpenjualan (ID);
-- Consignment lines whose supplier is still to be decided from their sale, looked at every opening.
CREATE INDEX IF NOT EXISTS ix_dpenjualan_pemasok_kosong ON dpenjualan (nomor)
    WHERE konsinyasi = 'y' AND (kd_pemasok IS NULL OR TRIM(kd_pemasok) = '');

-- Sales return header and lines. no_trans is the sale a whole-sale return belongs to ("-" for
-- none); cara_bayar is how the refund went: "Kas", "Bank", "BG", or "Potong Piutang" when nothing
-- was refunded. Lines are matched to their header by `nomor`; a line of quantity 0 is not stored.
-- drjual's `ID` numbers its rows as dpenjualan's does.
CREATE TABLE IF NOT EXISTS hrjual (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    no_trans TEXT COLLATE NOCASE DEFAULT '-',
    keterangan TEXT DEFAULT '',
    kode_pelanggan TEXT COLLATE NOCASE DEFAULT '',
    pelanggan TEXT DEFAULT '',
    cara_bayar TEXT DEFAULT NULL,
    total REAL DEFAULT 0,
    biaya_kirim REAL DEFAULT 0,
    totals REAL DEFAULT 0,
    ppn REAL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_hrjual_nomor ON hrjual (nomor);
CREATE INDEX IF NOT EXISTS ix_hrjual_tanggal ON hrjual (tanggal);

CREATE TABLE IF NOT EXISTS drjual (
    nomor TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE,
    ID INTEGER DEFAULT NULL,
    nama TEXT DEFAULT '',
    jumlah REAL DEFAULT 0,
    total REAL DEFAULT 0,
    harga REAL DEFAULT 0,
    satuan TEXT COLLATE NOCASE DEFAULT ''
);
CREATE INDEX IF NOT EXISTS ix_drjual_nomor ON drjual (nomor);
CREATE UNIQUE INDEX IF NOT EXISTS ix_drjual_id ON drjual (ID);

-- The last invoice preview of each user (`user_id`): its header, its lines (`ID` in entry order)
-- and the lines as "..." merged them. The columns are those of hpenjualan and dpenjualan, so the
-- preview and the print read alike; a preview or merge replaces only its own user's rows.
CREATE TABLE IF NOT EXISTS hpenjualan1 (
    user_id TEXT COLLATE NOCASE DEFAULT '',
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    keterangan TEXT DEFAULT '',
    kode_pelanggan TEXT COLLATE NOCASE DEFAULT '',
    pelanggan TEXT DEFAULT '',
    biaya_kirim REAL DEFAULT 0,
    ppn REAL DEFAULT 0,
    totals REAL DEFAULT 0,
    total REAL DEFAULT 0,
    uang_muka REAL DEFAULT 0,
    uang_muka2 REAL DEFAULT 0,
    tipe TEXT COLLATE NOCASE DEFAULT '',
    no_ref TEXT COLLATE NOCASE DEFAULT NULL,
    no_so TEXT COLLATE NOCASE DEFAULT NULL,
    cara_bayar TEXT DEFAULT NULL,
    piutang REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_hpenjualan1_user ON hpenjualan1 (user_id);

CREATE TABLE IF NOT EXISTS dpenjualan1 (
    user_id TEXT COLLATE NOCASE DEFAULT '',
    ID INTEGER DEFAULT NULL,
    nomor TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE,
    nama TEXT DEFAULT '',
    jumlah REAL DEFAULT 0,
    satuan TEXT COLLATE NOCASE DEFAULT '',
    satuan2 TEXT COLLATE NOCASE DEFAULT '',
    satuan3 TEXT COLLATE NOCASE DEFAULT '',
    harga REAL DEFAULT 0,
    total REAL DEFAULT 0,
    Disc TEXT DEFAULT '',
    hargaasli REAL DEFAULT 0,
    jml_kembali REAL DEFAULT 0,
    sisa REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_dpenjualan1_user ON dpenjualan1 (user_id, ID);

CREATE TABLE IF NOT EXISTS dpenjualan_gab (
    user_id TEXT COLLATE NOCASE DEFAULT '',
    kode TEXT COLLATE NOCASE,
    nama TEXT DEFAULT '',
    jumlah REAL DEFAULT 0,
    satuan TEXT COLLATE NOCASE DEFAULT '',
    harga REAL DEFAULT 0,
    total REAL DEFAULT 0,
    Disc TEXT DEFAULT '',
    hargaasli REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_dpenjualan_gab_user ON dpenjualan_gab (user_id);

-- Sales handed over from another company database, waiting to be received as purchases here
-- (cek 'N', then 'Y'), with their lines.
CREATE TABLE IF NOT EXISTS hpenjualan2 (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    keterangan TEXT DEFAULT '',
    kode_pelanggan TEXT COLLATE NOCASE DEFAULT '',
    pelanggan TEXT DEFAULT '',
    biaya_kirim REAL DEFAULT 0,
    ppn REAL DEFAULT 0,
    total REAL DEFAULT 0,
    uang_muka REAL DEFAULT 0,
    tipe TEXT COLLATE NOCASE DEFAULT 'jl',
    no_ref TEXT COLLATE NOCASE DEFAULT NULL,
    cara_bayar TEXT DEFAULT NULL,
    piutang REAL DEFAULT 0,
    cek TEXT COLLATE NOCASE DEFAULT NULL,
    no_so TEXT COLLATE NOCASE DEFAULT NULL,
    totals REAL DEFAULT NULL
);
CREATE INDEX IF NOT EXISTS ix_hpenjualan2_tanggal ON hpenjualan2 (tanggal);
CREATE INDEX IF NOT EXISTS ix_hpenjualan2_nomor ON hpenjualan2 (nomor);

CREATE TABLE IF NOT EXISTS dpenjualan2 (
    nomor TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE,
    nama TEXT DEFAULT '',
    jumlah REAL DEFAULT 0,
    total REAL DEFAULT 0,
    jml_kembali REAL DEFAULT 0,
    sisa REAL DEFAULT 0,
    satuan TEXT COLLATE NOCASE DEFAULT '',
    satuan2 TEXT COLLATE NOCASE DEFAULT '',
    satuan3 TEXT COLLATE NOCASE DEFAULT '',
    harga REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_dpenjualan2_nomor ON dpenjualan2 (nomor);

-- A snapshot of each handed-over line's item as the sender held it, so that an item this
-- database lacks can be created when the sale is received; deleted once the sale is received.
CREATE TABLE IF NOT EXISTS barangmulti (
    nomor TEXT COLLATE NOCASE,
    harga_beli REAL DEFAULT 0,
    harga_jual REAL DEFAULT 0,
    hpp REAL DEFAULT 0,
    nama TEXT DEFAULT '',
    kode TEXT COLLATE NOCASE,
    perkiraan_hpp TEXT COLLATE NOCASE DEFAULT '',
    deskripsi_hpp TEXT DEFAULT '',
    deskripsi_pendapatan TEXT DEFAULT '',
    deskripsi_barang TEXT DEFAULT '',
    perkiraan_barang TEXT COLLATE NOCASE DEFAULT '',
    perkiraan_pendapatan TEXT COLLATE NOCASE DEFAULT '',
    stok_min REAL DEFAULT 1,
    jumlah_awal REAL DEFAULT 0,
    jumlah_akhir REAL DEFAULT 0,
    jumlah_beli REAL DEFAULT 0,
    total_beli REAL DEFAULT 0,
    Status TEXT COLLATE NOCASE DEFAULT 'Aktif',
    nunit TEXT COLLATE NOCASE DEFAULT 'PCS',
    bunit TEXT COLLATE NOCASE DEFAULT 'PCS',
    konversi REAL DEFAULT 1,
    KD_GROUP TEXT COLLATE NOCASE DEFAULT '999',
    kd_dept TEXT COLLATE NOCASE DEFAULT '999',
    barcode TEXT COLLATE NOCASE DEFAULT '',
    harga_jual1 REAL DEFAULT 0,
    harga_jual2 REAL DEFAULT 0,
    keterangan1 TEXT DEFAULT '',
    keterangan2 TEXT DEFAULT '',
    keterangan3 TEXT DEFAULT '',
    tgl_beli TEXT
);
CREATE INDEX IF NOT EXISTS ix_barangmulti_kode ON barangmulti (kode);
CREATE INDEX IF NOT EXISTS ix_barangmulti_nomor ON barangmulti (nomor);

-- The selling prices of the database that handed sales over last, one row per active item.
CREATE TABLE IF NOT EXISTS barangsync (
    kode TEXT COLLATE NOCASE,
    nama TEXT DEFAULT '',
    barcode TEXT COLLATE NOCASE DEFAULT '',
    harga_jual REAL DEFAULT 0,
    harga_jual1 REAL DEFAULT 0,
    harga_jual2 REAL DEFAULT 0
);

-- ---- What the file itself refuses (see ledger/schema.sql) ----

-- A line's rest stays between 0 and its quantity, with the quantity's sign. The rest is counted in
-- `satuan3`: when that is no longer the line's own unit it is the item's small unit, and the
-- quantity counts the line's own `konversi` of it (the item's, for a line written without one).
-- A quantity 1e-6 off is rounding.
CREATE TRIGGER IF NOT EXISTS tolak_sisa_baris_dorjual_tambah BEFORE INSERT ON dorjual
WHEN max(min(0, NEW.jumlah_order * (CASE WHEN NEW.satuan3 IS NEW.satuan1 THEN 1
                 ELSE COALESCE(NULLIF(NEW.konversi, 0), (SELECT konversi FROM barang WHERE kode = NEW.kode_barang)) END)) - NEW.sisa,
         NEW.sisa - max(0, NEW.jumlah_order * (CASE WHEN NEW.satuan3 IS NEW.satuan1 THEN 1
                 ELSE COALESCE(NULLIF(NEW.konversi, 0), (SELECT konversi FROM barang WHERE kode = NEW.kode_barang)) END)), 0) > 0.000001
BEGIN
    SELECT RAISE(ABORT, 'Sisa barang order penjualan tidak boleh kurang dari 0 atau melebihi jumlah yang dipesan !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_sisa_baris_dorjual_ubah BEFORE UPDATE OF sisa, jumlah_order, satuan1, satuan3 ON dorjual
WHEN max(min(0, NEW.jumlah_order * (CASE WHEN NEW.satuan3 IS NEW.satuan1 THEN 1
                 ELSE COALESCE(NULLIF(NEW.konversi, 0), (SELECT konversi FROM barang WHERE kode = NEW.kode_barang)) END)) - NEW.sisa,
         NEW.sisa - max(0, NEW.jumlah_order * (CASE WHEN NEW.satuan3 IS NEW.satuan1 THEN 1
                 ELSE COALESCE(NULLIF(NEW.konversi, 0), (SELECT konversi FROM barang WHERE kode = NEW.kode_barang)) END)), 0)
    > COALESCE(max(min(0, OLD.jumlah_order * (CASE WHEN OLD.satuan3 IS OLD.satuan1 THEN 1
                 ELSE COALESCE(NULLIF(OLD.konversi, 0), (SELECT konversi FROM barang WHERE kode = OLD.kode_barang)) END)) - OLD.sisa,
         OLD.sisa - max(0, OLD.jumlah_order * (CASE WHEN OLD.satuan3 IS OLD.satuan1 THEN 1
                 ELSE COALESCE(NULLIF(OLD.konversi, 0), (SELECT konversi FROM barang WHERE kode = OLD.kode_barang)) END)), 0), 0) + 0.000001
BEGIN
    SELECT RAISE(ABORT, 'Sisa barang order penjualan tidak boleh kurang dari 0 atau melebihi jumlah yang dipesan !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_sisa_baris_dpenjualan_tambah BEFORE INSERT ON dpenjualan
WHEN max(min(0, NEW.jumlah * (CASE WHEN NEW.satuan3 IS NEW.satuan THEN 1
                 ELSE COALESCE(NULLIF(NEW.konversi, 0), (SELECT konversi FROM barang WHERE kode = NEW.kode)) END)) - NEW.sisa,
         NEW.sisa - max(0, NEW.jumlah * (CASE WHEN NEW.satuan3 IS NEW.satuan THEN 1
                 ELSE COALESCE(NULLIF(NEW.konversi, 0), (SELECT konversi FROM barang WHERE kode = NEW.kode)) END)), 0) > 0.000001
BEGIN
    SELECT RAISE(ABORT, 'Sisa barang penjualan yang dapat diretur tidak boleh kurang dari 0 atau melebihi jumlah yang dijual !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_sisa_baris_dpenjualan_ubah BEFORE UPDATE OF sisa, jumlah, satuan, satuan3 ON dpenjualan
WHEN max(min(0, NEW.jumlah * (CASE WHEN NEW.satuan3 IS NEW.satuan THEN 1
                 ELSE COALESCE(NULLIF(NEW.konversi, 0), (SELECT konversi FROM barang WHERE kode = NEW.kode)) END)) - NEW.sisa,
         NEW.sisa - max(0, NEW.jumlah * (CASE WHEN NEW.satuan3 IS NEW.satuan THEN 1
                 ELSE COALESCE(NULLIF(NEW.konversi, 0), (SELECT konversi FROM barang WHERE kode = NEW.kode)) END)), 0)
    > COALESCE(max(min(0, OLD.jumlah * (CASE WHEN OLD.satuan3 IS OLD.satuan THEN 1
                 ELSE COALESCE(NULLIF(OLD.konversi, 0), (SELECT konversi FROM barang WHERE kode = OLD.kode)) END)) - OLD.sisa,
         OLD.sisa - max(0, OLD.jumlah * (CASE WHEN OLD.satuan3 IS OLD.satuan THEN 1
                 ELSE COALESCE(NULLIF(OLD.konversi, 0), (SELECT konversi FROM barang WHERE kode = OLD.kode)) END)), 0), 0) + 0.000001
BEGIN
    SELECT RAISE(ABORT, 'Sisa barang penjualan yang dapat diretur tidak boleh kurang dari 0 atau melebihi jumlah yang dijual !');
END;

-- A line written without its conversion (by the cashier program or the sqlite3 shell) takes the
-- item's as it is at that moment, and its own price as its net price.
CREATE TRIGGER IF NOT EXISTS isi_konversi_dpenjualan AFTER INSERT ON dpenjualan
WHEN NEW.konversi IS NULL OR NEW.konversi <= 0
BEGIN
    UPDATE dpenjualan SET konversi = COALESCE((SELECT konversi FROM barang WHERE kode = NEW.kode), 1),
        harga_bersih = CASE WHEN NEW.harga_bersih IS NULL OR NEW.harga_bersih = 0 THEN NEW.harga ELSE NEW.harga_bersih END
    WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER IF NOT EXISTS isi_konversi_dorjual AFTER INSERT ON dorjual
WHEN NEW.konversi IS NULL OR NEW.konversi <= 0
BEGIN
    UPDATE dorjual SET konversi = COALESCE((SELECT konversi FROM barang WHERE kode = NEW.kode_barang), 1)
    WHERE rowid = NEW.rowid;
END;

-- An order row's down payment not yet used never goes below zero.
CREATE TRIGGER IF NOT EXISTS tolak_uang_muka_horjual BEFORE UPDATE OF uang_muka ON horjual
WHEN NEW.uang_muka < -0.005 AND NEW.uang_muka < OLD.uang_muka - 0.005
BEGIN
    SELECT RAISE(ABORT, 'Sisa uang muka order penjualan tidak boleh kurang dari 0 !');
END;

-- Orders, returns and the invoice of an order take no negative quantities (a return of -5 would
-- move goods and money backwards and leave the sale more to return than was sold). A direct sale
-- and an adjustment keep their signs.
CREATE TRIGGER IF NOT EXISTS tolak_jumlah_dorjual BEFORE INSERT ON dorjual
WHEN NEW.jumlah_order < 0
BEGIN
    SELECT RAISE(ABORT, 'Jumlah barang order penjualan tidak boleh negatif !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_jumlah_dorjual_ubah BEFORE UPDATE OF jumlah_order ON dorjual
WHEN NEW.jumlah_order < 0 AND NEW.jumlah_order < OLD.jumlah_order
BEGIN
    SELECT RAISE(ABORT, 'Jumlah barang order penjualan tidak boleh negatif !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_jumlah_drjual BEFORE INSERT ON drjual
WHEN NEW.jumlah < 0
BEGIN
    SELECT RAISE(ABORT, 'Jumlah barang retur penjualan tidak boleh negatif !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_jumlah_drjual_ubah BEFORE UPDATE OF jumlah ON drjual
WHEN NEW.jumlah < 0 AND NEW.jumlah < OLD.jumlah
BEGIN
    SELECT RAISE(ABORT, 'Jumlah barang retur penjualan tidak boleh negatif !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_jumlah_dpenjualan_order BEFORE INSERT ON dpenjualan
WHEN NEW.jumlah < 0 AND (SELECT tipe FROM hpenjualan WHERE nomor = NEW.nomor) = 'do'
BEGIN
    SELECT RAISE(ABORT, 'Jumlah barang pengiriman order tidak boleh negatif !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_jumlah_dpenjualan_order_ubah BEFORE UPDATE OF jumlah ON dpenjualan
WHEN NEW.jumlah < 0 AND NEW.jumlah < OLD.jumlah AND (SELECT tipe FROM hpenjualan WHERE nomor = NEW.nomor) = 'do'
BEGIN
    SELECT RAISE(ABORT, 'Jumlah barang pengiriman order tidak boleh negatif !');
END;

-- A sales order row whose chain still holds a down payment not used by invoices stays: with it
-- gone the money could be neither used nor refunded.
CREATE TRIGGER IF NOT EXISTS tolak_hapus_horjual_uang_muka BEFORE DELETE ON horjual
WHEN (SELECT TOTAL(kredit) + TOTAL(piutang) - TOTAL(debet) FROM jpiutang
      WHERE no_ref = OLD.no_so
         OR no_ref IN (SELECT no_so FROM horjual
                       WHERE kd_order = CASE WHEN COALESCE(OLD.kd_order, '') = '' THEN OLD.no_so ELSE OLD.kd_order END))
    >= 0.005
BEGIN
    SELECT RAISE(ABORT, 'Order ini masih memiliki uang muka yang belum terpakai, tidak dapat dihapus !');
END;

-- An item or a customer that a sales document names stays.
CREATE INDEX IF NOT EXISTS ix_dpenjualan_kode ON dpenjualan (kode);
CREATE INDEX IF NOT EXISTS ix_dorjual_kode ON dorjual (kode_barang);
CREATE INDEX IF NOT EXISTS ix_drjual_kode ON drjual (kode);
CREATE INDEX IF NOT EXISTS ix_hpenjualan_pelanggan ON hpenjualan (kode_pelanggan);
CREATE INDEX IF NOT EXISTS ix_horjual_pelanggan ON horjual (kode_pelanggan);
CREATE INDEX IF NOT EXISTS ix_hrjual_pelanggan ON hrjual (kode_pelanggan);
CREATE TRIGGER IF NOT EXISTS tolak_hapus_barang_penjualan BEFORE DELETE ON barang
WHEN EXISTS (SELECT 1 FROM dpenjualan WHERE kode = OLD.kode)
    OR EXISTS (SELECT 1 FROM dorjual WHERE kode_barang = OLD.kode)
    OR EXISTS (SELECT 1 FROM drjual WHERE kode = OLD.kode)
BEGIN
    SELECT RAISE(ABORT, 'Barang ini sudah dipakai di transaksi, tidak dapat dihapus !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_hapus_pelanggan_penjualan BEFORE DELETE ON pelanggan
WHEN EXISTS (SELECT 1 FROM hpenjualan WHERE kode_pelanggan = OLD.kode)
    OR EXISTS (SELECT 1 FROM horjual WHERE kode_pelanggan = OLD.kode)
    OR EXISTS (SELECT 1 FROM hrjual WHERE kode_pelanggan = OLD.kode)
BEGIN
    SELECT RAISE(ABORT, 'Pelanggan ini sudah dipakai di transaksi, tidak dapat dihapus !');
END;
