-- What earlier versions of the program made in these tables and this schema no longer makes, as
-- they made it. Never run: a company file holding them is an older one, opened and brought up to
-- date as ever. Anything else in a file that the schema does not make is refused when the file is
-- opened (skema::objekAsing).

CREATE INDEX IF NOT EXISTS ix_horbeli_no_po ON horbeli (no_po);
CREATE INDEX IF NOT EXISTS ix_hpembelian_nomor ON hpembelian (nomor);
CREATE INDEX IF NOT EXISTS ix_hrbeli_nomor ON hrbeli (nomor);

CREATE TRIGGER IF NOT EXISTS tolak_sisa_dorbeli_tambah BEFORE INSERT ON dorbeli
WHEN max(min(0, NEW.jumlah_order * (CASE WHEN NEW.satuan3 IS NEW.satuan1 THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = NEW.kode_barang) END)) - NEW.sisa,
         NEW.sisa - max(0, NEW.jumlah_order * (CASE WHEN NEW.satuan3 IS NEW.satuan1 THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = NEW.kode_barang) END)), 0) > 0.000001
BEGIN
    SELECT RAISE(ABORT, 'Sisa barang order pembelian tidak boleh kurang dari 0 atau melebihi jumlah yang dipesan !');
END;

CREATE TRIGGER IF NOT EXISTS tolak_sisa_dorbeli_ubah BEFORE UPDATE OF sisa, jumlah_order, satuan1, satuan3 ON dorbeli
WHEN max(min(0, NEW.jumlah_order * (CASE WHEN NEW.satuan3 IS NEW.satuan1 THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = NEW.kode_barang) END)) - NEW.sisa,
         NEW.sisa - max(0, NEW.jumlah_order * (CASE WHEN NEW.satuan3 IS NEW.satuan1 THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = NEW.kode_barang) END)), 0)
    > COALESCE(max(min(0, OLD.jumlah_order * (CASE WHEN OLD.satuan3 IS OLD.satuan1 THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = OLD.kode_barang) END)) - OLD.sisa,
         OLD.sisa - max(0, OLD.jumlah_order * (CASE WHEN OLD.satuan3 IS OLD.satuan1 THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = OLD.kode_barang) END)), 0), 0) + 0.000001
BEGIN
    SELECT RAISE(ABORT, 'Sisa barang order pembelian tidak boleh kurang dari 0 atau melebihi jumlah yang dipesan !');
END;

CREATE TRIGGER IF NOT EXISTS tolak_sisa_dpembelian_tambah BEFORE INSERT ON dpembelian
WHEN max(min(0, NEW.jumlah * (CASE WHEN NEW.satuan3 IS NEW.satuan THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = NEW.kode) END)) - NEW.sisa,
         NEW.sisa - max(0, NEW.jumlah * (CASE WHEN NEW.satuan3 IS NEW.satuan THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = NEW.kode) END)), 0) > 0.000001
BEGIN
    SELECT RAISE(ABORT, 'Sisa barang pembelian yang dapat diretur tidak boleh kurang dari 0 atau melebihi jumlah yang dibeli !');
END;

CREATE TRIGGER IF NOT EXISTS tolak_sisa_dpembelian_ubah BEFORE UPDATE OF sisa, jumlah, satuan, satuan3 ON dpembelian
WHEN max(min(0, NEW.jumlah * (CASE WHEN NEW.satuan3 IS NEW.satuan THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = NEW.kode) END)) - NEW.sisa,
         NEW.sisa - max(0, NEW.jumlah * (CASE WHEN NEW.satuan3 IS NEW.satuan THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = NEW.kode) END)), 0)
    > COALESCE(max(min(0, OLD.jumlah * (CASE WHEN OLD.satuan3 IS OLD.satuan THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = OLD.kode) END)) - OLD.sisa,
         OLD.sisa - max(0, OLD.jumlah * (CASE WHEN OLD.satuan3 IS OLD.satuan THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = OLD.kode) END)), 0), 0) + 0.000001
BEGIN
    SELECT RAISE(ABORT, 'Sisa barang pembelian yang dapat diretur tidak boleh kurang dari 0 atau melebihi jumlah yang dibeli !');
END;

