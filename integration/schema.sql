-- The entries of the online ledger service already imported, by the service's `Id`, with the
-- journal each became: an entry fetched in two windows, or fetched again later, is posted once.
CREATE TABLE IF NOT EXISTS impor_qvx (
    id TEXT PRIMARY KEY,
    nomor TEXT NOT NULL
);

-- The receivables of the service already imported, by their own `Id`, with the receivable each
-- became: the service hands the receivables of a date to every entry of that date, and each is
-- booked once.
CREATE TABLE IF NOT EXISTS impor_qvx_piutang (
    id TEXT PRIMARY KEY,
    nomor TEXT NOT NULL
);

-- The average cost of a cashier line's item at the moment the cashier program wrote the line, by
-- the line's `ID`. That program takes the goods off the stock as it writes the line, so this is
-- the cost at which they left the stock value; a purchase, return or costing saved before the
-- day's import may move the average since, whatever its date, and the import must still take the
-- goods out of the books at what they left at. Filled by the file itself, so the cashier program
-- needs to know nothing of it; a line's row goes when the line does (imported, purged).
CREATE TABLE IF NOT EXISTS hpp_baris_kasir (
    ID INTEGER PRIMARY KEY,
    hpp REAL
);

CREATE TRIGGER IF NOT EXISTS catat_hpp_baris_kasir AFTER INSERT ON TDL_DETAILTRANSAKSI
BEGIN
    INSERT OR REPLACE INTO hpp_baris_kasir (ID, hpp) SELECT NEW.ID, hpp FROM barang WHERE kode = NEW.kode;
END;

CREATE TRIGGER IF NOT EXISTS hapus_hpp_baris_kasir AFTER DELETE ON TDL_DETAILTRANSAKSI
BEGIN
    DELETE FROM hpp_baris_kasir WHERE ID = OLD.ID;
END;
