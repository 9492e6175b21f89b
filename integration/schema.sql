-- The entries of the online ledger service already imported, by the service's `Id`, with the
-- journal each became: an entry fetched in two windows, or fetched again later, is posted once.
CREATE TABLE IF NOT EXISTS impor_qvx (
    id TEXT PRIMARY KEY,
    nomor TEXT NOT NULL
);
