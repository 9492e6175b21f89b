-- Cash, bank and giro: vouchers.

-- Cash voucher header.
CREATE TABLE IF NOT EXISTS hkasbank (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT
);
CREATE INDEX IF NOT EXISTS ix_hkasbank_nomor ON hkasbank (nomor);
CREATE INDEX IF NOT EXISTS ix_hkasbank_tanggal ON hkasbank (tanggal);

-- Bank voucher header.
CREATE TABLE IF NOT EXISTS hbank (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT
);
CREATE INDEX IF NOT EXISTS ix_hbank_nomor ON hbank (nomor);
CREATE INDEX IF NOT EXISTS ix_hbank_tanggal ON hbank (tanggal);

-- Line of a cash or bank voucher; it carries its own date.
CREATE TABLE IF NOT EXISTS dkasbank (
    nomor TEXT COLLATE NOCASE,
    tanggal TEXT
);
CREATE INDEX IF NOT EXISTS ix_dkasbank_nomor ON dkasbank (nomor);
CREATE INDEX IF NOT EXISTS ix_dkasbank_tanggal ON dkasbank (tanggal);
