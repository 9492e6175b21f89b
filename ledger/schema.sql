-- General ledger: chart of accounts, class names, link accounts, journals.

-- One row per account. `grup` keeps the engine's exact comparison: the posting rule tests the
-- class name case-sensitively. Levels and codes are compared without regard to case.
CREATE TABLE IF NOT EXISTS coa (
    perkiraan TEXT COLLATE NOCASE,
    deskripsi TEXT,
    tingkat TEXT COLLATE NOCASE,
    grup TEXT,
    grup2 TEXT,
    grup3 TEXT,
    sak TEXT,
    kode TEXT COLLATE NOCASE,
    kode2 TEXT COLLATE NOCASE,
    Link TEXT COLLATE NOCASE,
    debet1 REAL DEFAULT 0,
    kredit1 REAL DEFAULT 0,
    saldo1 REAL DEFAULT 0,
    saldo REAL DEFAULT 0,
    debet REAL DEFAULT 0,
    kredit REAL DEFAULT 0,
    debet2 REAL DEFAULT 0,
    kredit2 REAL DEFAULT 0,
    saldo2 REAL DEFAULT 0,
    debet3 REAL DEFAULT 0,
    kredit3 REAL DEFAULT 0,
    saldo3 REAL DEFAULT 0,
    b1 REAL DEFAULT 0,
    b2 REAL DEFAULT 0,
    b3 REAL DEFAULT 0,
    b4 REAL DEFAULT 0,
    b5 REAL DEFAULT 0,
    b6 REAL DEFAULT 0,
    b7 REAL DEFAULT 0,
    b8 REAL DEFAULT 0,
    b9 REAL DEFAULT 0,
    b10 REAL DEFAULT 0,
    b11 REAL DEFAULT 0,
    b12 REAL DEFAULT 0,
    tahun TEXT
);
-- One row per account number, so a posting always finds exactly one account to move.
CREATE UNIQUE INDEX IF NOT EXISTS ix_coa_perkiraan ON coa (perkiraan);
CREATE INDEX IF NOT EXISTS ix_coa_tingkat ON coa (tingkat, perkiraan);

-- Display names of the six classes.
CREATE TABLE IF NOT EXISTS psak (
    grup TEXT,
    sak TEXT
);

-- One row per class for the grouped statements.
CREATE TABLE IF NOT EXISTS coakelompok (
    kelompok TEXT,
    sak TEXT,
    kode TEXT COLLATE NOCASE
);

-- Link accounts of the accounting windows, one row per role.
CREATE TABLE IF NOT EXISTS penghubung (
    kode TEXT COLLATE NOCASE,
    perkiraan TEXT COLLATE NOCASE,
    deskripsi TEXT
);
CREATE INDEX IF NOT EXISTS ix_penghubung_kode ON penghubung (kode);

-- Link accounts of the cashier import and the customer vouchers, one row per role.
CREATE TABLE IF NOT EXISTS penghubung1 (
    kode TEXT COLLATE NOCASE,
    nomor TEXT COLLATE NOCASE,
    deskripsi TEXT
);
CREATE INDEX IF NOT EXISTS ix_penghubung1_kode ON penghubung1 (kode);

-- Journal headers.
CREATE TABLE IF NOT EXISTS hjurnal (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    no_ref TEXT,
    keterangan TEXT,
    jumlah REAL DEFAULT 0,
    kode TEXT COLLATE NOCASE,
    Status TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX IF NOT EXISTS ux_hjurnal_nomor ON hjurnal (nomor);
CREATE INDEX IF NOT EXISTS ix_hjurnal_tanggal ON hjurnal (tanggal, kode);

-- Journal lines; `ID` orders the lines of one date.
CREATE TABLE IF NOT EXISTS djurnal (
    ID INTEGER PRIMARY KEY,
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    perkiraan TEXT COLLATE NOCASE,
    deskripsi TEXT,
    debet REAL DEFAULT 0,
    kredit REAL DEFAULT 0,
    valid TEXT COLLATE NOCASE,
    saldo REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_djurnal_nomor ON djurnal (nomor);
CREATE INDEX IF NOT EXISTS ix_djurnal_perkiraan ON djurnal (perkiraan, tanggal);
CREATE INDEX IF NOT EXISTS ix_djurnal_tanggal ON djurnal (tanggal);
-- Period and as-of sums per account (statements, trial balance, past balances) read only this
-- index, never the table.
CREATE INDEX IF NOT EXISTS ix_djurnal_saldo ON djurnal (perkiraan, tanggal, debet, kredit);

-- The negated amounts of the lines of a journal under edit, per user.
CREATE TABLE IF NOT EXISTS editjurnal (
    ID INTEGER PRIMARY KEY,
    user_id TEXT COLLATE NOCASE,
    perkiraan TEXT COLLATE NOCASE,
    debet REAL DEFAULT 0,
    kredit REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_editjurnal_user ON editjurnal (user_id);

-- The last search for unbalanced journals, per user: one row per journal whose debit and
-- credit totals differ by more than 10.
CREATE TABLE IF NOT EXISTS Jurnalsalah (
    ID INTEGER PRIMARY KEY,
    user_id TEXT COLLATE NOCASE,
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT,
    no_ref TEXT,
    keterangan TEXT,
    selisih REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_jurnalsalah_user ON Jurnalsalah (user_id);

-- ---- What the file itself refuses ----
-- Below every save the file keeps the rules of the books with triggers (built-in SQL only: the
-- cashier program and the sqlite3 shell write this file too). A save that forgets a check is
-- refused with the trigger's text instead of storing broken books; the program shows that text
-- as the save's refusal. A rule refuses only a write that moves a value further from it, so an
-- older file whose rows already break one still opens and its rows can still be corrected.
-- The amount ceiling is the program's (999,999,999,999.99 at cents).

-- A journal line's amounts are finite numbers within the ceiling.
CREATE TRIGGER IF NOT EXISTS tolak_djurnal_angka_tambah BEFORE INSERT ON djurnal
WHEN typeof(NEW.debet) NOT IN ('integer', 'real') OR typeof(NEW.kredit) NOT IN ('integer', 'real')
    OR abs(NEW.debet) >= 999999999999.995 OR abs(NEW.kredit) >= 999999999999.995
BEGIN
    SELECT RAISE(ABORT, 'Nilai debet atau kredit jurnal bukan angka yang sah atau melebihi batas !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_djurnal_angka_ubah BEFORE UPDATE OF debet, kredit ON djurnal
WHEN (NEW.debet IS NOT OLD.debet
        AND (typeof(NEW.debet) NOT IN ('integer', 'real') OR abs(NEW.debet) >= 999999999999.995))
    OR (NEW.kredit IS NOT OLD.kredit
        AND (typeof(NEW.kredit) NOT IN ('integer', 'real') OR abs(NEW.kredit) >= 999999999999.995))
BEGIN
    SELECT RAISE(ABORT, 'Nilai debet atau kredit jurnal bukan angka yang sah atau melebihi batas !');
END;

-- An account that a journal line or a link account names stays: its lines would drop out of
-- every statement, and the journal could no longer be deleted.
CREATE TRIGGER IF NOT EXISTS tolak_hapus_perkiraan_jurnal BEFORE DELETE ON coa
WHEN EXISTS (SELECT 1 FROM djurnal WHERE perkiraan = OLD.perkiraan)
BEGIN
    SELECT RAISE(ABORT, 'Perkiraan ini sudah dipakai di jurnal, tidak dapat dihapus !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_hapus_perkiraan_penghubung BEFORE DELETE ON coa
WHEN EXISTS (SELECT 1 FROM penghubung WHERE perkiraan = OLD.perkiraan)
    OR EXISTS (SELECT 1 FROM penghubung1 WHERE nomor = OLD.perkiraan)
BEGIN
    SELECT RAISE(ABORT, 'Perkiraan ini dipakai sebagai perkiraan penghubung, tidak dapat dihapus !');
END;

-- A journal line posts to a detail account: the statements read detail accounts only, so a line
-- on a heading account drops out of them and the balance sheet no longer balances. A line already
-- there may still have its amounts corrected or be deleted.
CREATE TRIGGER IF NOT EXISTS tolak_djurnal_perkiraan_induk_tambah BEFORE INSERT ON djurnal
WHEN EXISTS (SELECT 1 FROM coa WHERE perkiraan = NEW.perkiraan AND tingkat IS NOT 'D')
BEGIN
    SELECT RAISE(ABORT, 'Jurnal hanya dapat diisi pada perkiraan detail, bukan pada perkiraan induk !');
END;
CREATE TRIGGER IF NOT EXISTS tolak_djurnal_perkiraan_induk_ubah BEFORE UPDATE OF perkiraan ON djurnal
WHEN NEW.perkiraan IS NOT OLD.perkiraan
    AND EXISTS (SELECT 1 FROM coa WHERE perkiraan = NEW.perkiraan AND tingkat IS NOT 'D')
BEGIN
    SELECT RAISE(ABORT, 'Jurnal hanya dapat diisi pada perkiraan detail, bukan pada perkiraan induk !');
END;
-- For the same reason a detail account that journal lines name stays a detail account.
CREATE TRIGGER IF NOT EXISTS tolak_perkiraan_jurnal_jadi_induk BEFORE UPDATE OF tingkat ON coa
WHEN OLD.tingkat IS 'D' COLLATE NOCASE AND NEW.tingkat IS NOT 'D' COLLATE NOCASE
    AND EXISTS (SELECT 1 FROM djurnal WHERE perkiraan = OLD.perkiraan)
BEGIN
    SELECT RAISE(ABORT, 'Perkiraan ini sudah dipakai di jurnal, tidak dapat dijadikan perkiraan induk !');
END;
-- So does a detail account a link role posts to: as a heading it would refuse every document of
-- that role.
CREATE TRIGGER IF NOT EXISTS tolak_perkiraan_penghubung_jadi_induk BEFORE UPDATE OF tingkat ON coa
WHEN OLD.tingkat IS 'D' COLLATE NOCASE AND NEW.tingkat IS NOT 'D' COLLATE NOCASE
    AND (EXISTS (SELECT 1 FROM penghubung WHERE perkiraan = OLD.perkiraan)
         OR EXISTS (SELECT 1 FROM penghubung1 WHERE nomor = OLD.perkiraan))
BEGIN
    SELECT RAISE(ABORT, 'Perkiraan ini dipakai sebagai perkiraan penghubung, tidak dapat dijadikan perkiraan induk !');
END;
