-- What earlier versions of the program made in these tables and this schema no longer makes, as
-- they made it. Never run: a company file holding them is an older one, opened and brought up to
-- date as ever. Anything else in a file that the schema does not make is refused when the file is
-- opened (skema::objekAsing).

CREATE INDEX IF NOT EXISTS ix_horjual_no_so ON horjual (no_so);
CREATE INDEX IF NOT EXISTS ix_hpenjualan_nomor ON hpenjualan (nomor);
CREATE INDEX IF NOT EXISTS ix_hrjual_nomor ON hrjual (nomor);

CREATE TRIGGER IF NOT EXISTS tolak_sisa_dorjual_tambah BEFORE INSERT ON dorjual
WHEN max(min(0, NEW.jumlah_order * (CASE WHEN NEW.satuan3 IS NEW.satuan1 THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = NEW.kode_barang) END)) - NEW.sisa,
         NEW.sisa - max(0, NEW.jumlah_order * (CASE WHEN NEW.satuan3 IS NEW.satuan1 THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = NEW.kode_barang) END)), 0) > 0.000001
BEGIN
    SELECT RAISE(ABORT, 'Sisa barang order penjualan tidak boleh kurang dari 0 atau melebihi jumlah yang dipesan !');
END;

CREATE TRIGGER IF NOT EXISTS tolak_sisa_dorjual_ubah BEFORE UPDATE OF sisa, jumlah_order, satuan1, satuan3 ON dorjual
WHEN max(min(0, NEW.jumlah_order * (CASE WHEN NEW.satuan3 IS NEW.satuan1 THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = NEW.kode_barang) END)) - NEW.sisa,
         NEW.sisa - max(0, NEW.jumlah_order * (CASE WHEN NEW.satuan3 IS NEW.satuan1 THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = NEW.kode_barang) END)), 0)
    > COALESCE(max(min(0, OLD.jumlah_order * (CASE WHEN OLD.satuan3 IS OLD.satuan1 THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = OLD.kode_barang) END)) - OLD.sisa,
         OLD.sisa - max(0, OLD.jumlah_order * (CASE WHEN OLD.satuan3 IS OLD.satuan1 THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = OLD.kode_barang) END)), 0), 0) + 0.000001
BEGIN
    SELECT RAISE(ABORT, 'Sisa barang order penjualan tidak boleh kurang dari 0 atau melebihi jumlah yang dipesan !');
END;

CREATE TRIGGER IF NOT EXISTS tolak_sisa_dpenjualan_tambah BEFORE INSERT ON dpenjualan
WHEN max(min(0, NEW.jumlah * (CASE WHEN NEW.satuan3 IS NEW.satuan THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = NEW.kode) END)) - NEW.sisa,
         NEW.sisa - max(0, NEW.jumlah * (CASE WHEN NEW.satuan3 IS NEW.satuan THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = NEW.kode) END)), 0) > 0.000001
BEGIN
    SELECT RAISE(ABORT, 'Sisa barang penjualan yang dapat diretur tidak boleh kurang dari 0 atau melebihi jumlah yang dijual !');
END;

CREATE TRIGGER IF NOT EXISTS tolak_sisa_dpenjualan_ubah BEFORE UPDATE OF sisa, jumlah, satuan, satuan3 ON dpenjualan
WHEN max(min(0, NEW.jumlah * (CASE WHEN NEW.satuan3 IS NEW.satuan THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = NEW.kode) END)) - NEW.sisa,
         NEW.sisa - max(0, NEW.jumlah * (CASE WHEN NEW.satuan3 IS NEW.satuan THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = NEW.kode) END)), 0)
    > COALESCE(max(min(0, OLD.jumlah * (CASE WHEN OLD.satuan3 IS OLD.satuan THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = OLD.kode) END)) - OLD.sisa,
         OLD.sisa - max(0, OLD.jumlah * (CASE WHEN OLD.satuan3 IS OLD.satuan THEN 1
                 ELSE (SELECT konversi FROM barang WHERE kode = OLD.kode) END)), 0), 0) + 0.000001
BEGIN
    SELECT RAISE(ABORT, 'Sisa barang penjualan yang dapat diretur tidak boleh kurang dari 0 atau melebihi jumlah yang dijual !');
END;

