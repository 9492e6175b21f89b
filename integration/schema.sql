-- The entries of the online ledger service already imported, by the service's `Id`, with the
-- journal each became: an entry fetched in two windows, or fetched again later, is posted once.
CREATE TABLE IF NOT EXISTS impor_qvx (
    id TEXT PRIMARY KEY,
    nomor TEXT NOT NULL
);

-- The receivables of the service already imported, by their own `Id`, with the receivable each
-- became: the service hands the receivables of a date to every entry of that date, and each is
-- booked once. The customer and amount it came with tell the same receivable handed again from an
-- `Id` the service reused for other data (empty on rows of before: the receivable is read then),
-- and the date of the answer it came in (`tanggal`, as the service's list shows it; empty on rows
-- of before) tells it handed again with another entry of that date from an `Id` met in another
-- date's answer.
CREATE TABLE IF NOT EXISTS impor_qvx_piutang (
    id TEXT PRIMARY KEY,
    nomor TEXT NOT NULL,
    kode_pelanggan TEXT COLLATE NOCASE,
    jumlah REAL,
    tanggal TEXT
);
