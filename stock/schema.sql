-- Stock operations. The counts of a stock count live in the item rows (`barang`, owned by the
-- item folder); the count window lists and resets the active items of one inventory-account
-- group in name order, which this index serves.
CREATE INDEX IF NOT EXISTS ix_barang_deskripsi_nama ON barang (deskripsi_barang, nama);
