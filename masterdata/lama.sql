-- What earlier versions of the program made in these tables and this schema no longer makes, as
-- they made it. Never run: a company file holding them is an older one, opened and brought up to
-- date as ever. Anything else in a file that the schema does not make is refused when the file is
-- opened (skema::objekAsing).

CREATE INDEX IF NOT EXISTS ix_hmutasi_nomor ON hmutasi (nomor);
CREATE INDEX IF NOT EXISTS ix_job_kode ON job (kode);
CREATE INDEX IF NOT EXISTS ix_jobcosting_nomor ON jobcosting (nomor);

-- Columns as earlier versions wrote them: only these columns are listed.
CREATE TABLE IF NOT EXISTS job (
    grup TEXT DEFAULT ''
);
CREATE TABLE IF NOT EXISTS TDL_DETAILTRANSAKSI (
    waktu TEXT
);
