-- The report list: one row per report code, titled as the report prints, in its tab's group.
CREATE TABLE IF NOT EXISTS laporan (
    kode TEXT COLLATE NOCASE,
    laporan TEXT DEFAULT '',
    grup TEXT COLLATE NOCASE DEFAULT ''
);

CREATE INDEX IF NOT EXISTS laporan_grup ON laporan (grup);
