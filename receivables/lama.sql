-- What earlier versions of the program made in these tables and this schema no longer makes, as
-- they made it. Never run: a company file holding them is an older one, opened and brought up to
-- date as ever. Anything else in a file that the schema does not make is refused when the file is
-- opened (skema::objekAsing).

CREATE INDEX IF NOT EXISTS ix_bhutang_nomor ON bhutang (nomor);
CREATE INDEX IF NOT EXISTS ix_bpiutang_nomor ON bpiutang (nomor);
CREATE INDEX IF NOT EXISTS ix_hutang_nomor ON hutang (nomor);
CREATE INDEX IF NOT EXISTS ix_piutang_nomor ON piutang (nomor);

-- Columns as earlier versions wrote them: only these columns are listed.
CREATE TABLE IF NOT EXISTS piutang (
    angs REAL DEFAULT 0,
    angs_ke REAL DEFAULT 0
);
