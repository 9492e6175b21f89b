-- What earlier versions of the program made in these tables and this schema no longer makes, as
-- they made it. Never run: a company file holding them is an older one, opened and brought up to
-- date as ever. Anything else in a file that the schema does not make is refused when the file is
-- opened (skema::objekAsing).

CREATE INDEX IF NOT EXISTS ix_hjurnal_nomor ON hjurnal (nomor);
