-- What the scripts deciding an older document's VAT facts share, each folder's in its turn: the
-- facts they take on (ppn_fakta), the documents left undecided (ppn_belum), and the documents and
-- lines handed to the one rule of 20261219-2-ppn-cocok.sql (ppn_cari, ppn_baris). Each folder's
-- "<date>-1-..." script fills them, its "<date>-3-..." script reads what that rule decided, and
-- 20261219-4-ppn-selesai.sql records what is still undecided and drops them.
CREATE TEMP TABLE IF NOT EXISTS ppn_fakta (jenis TEXT, fakta TEXT, PRIMARY KEY (jenis, fakta));
CREATE TEMP TABLE IF NOT EXISTS ppn_belum (jenis TEXT, nomor TEXT COLLATE NOCASE, fakta TEXT, PRIMARY KEY (jenis, nomor, fakta));
-- A document's VAT, the split rate it kept (NULL: none) and whether its prices held the VAT.
CREATE TEMP TABLE IF NOT EXISTS ppn_cari (jenis TEXT, nomor TEXT COLLATE NOCASE, ppn, persen, dalam INTEGER, PRIMARY KEY (jenis, nomor));
-- The documents a migration hands over to be decided again, whose lines hold the upgrade's guess.
CREATE TEMP TABLE IF NOT EXISTS ppn_ulang (jenis TEXT, nomor TEXT COLLATE NOCASE, PRIMARY KEY (jenis, nomor));
-- Its lines, by their rowid in their table.
CREATE TEMP TABLE IF NOT EXISTS ppn_baris (jenis TEXT, nomor TEXT COLLATE NOCASE, baris INTEGER, kode TEXT COLLATE NOCASE, total,
                             PRIMARY KEY (jenis, baris));
