-- Application core: users and counters, the save lock, settings, company, setup checklist,
-- business types and the template tables, report scratch.

CREATE TABLE IF NOT EXISTS identitas_database (
    kunci TEXT PRIMARY KEY,
    nilai TEXT
);

-- The migration scripts this file has run, by script name: each runs once, whatever its name sorts
-- before. `dipasang` is when it ran (empty for those an older program counted in user_version).
CREATE TABLE IF NOT EXISTS migrasi_terpasang (
    nama TEXT PRIMARY KEY,
    dipasang TEXT
);

-- The documents whose facts an older program left empty and whose own document cannot tell them,
-- as the scripts decided at every opening (skema::putuskan) last found them: each script deletes its
-- own (jenis, fakta) rows and adds back those still undecided. `jenis` is the document's kind
-- ('penjualan', 'pembelian', 'kasir'), `fakta` the fact ('bkp', 'ppn', 'konversi', 'pemasok'),
-- `alasan` why, in the user's words. Whatever meets one names the document.
CREATE TABLE IF NOT EXISTS fakta_belum_pasti (
    jenis TEXT NOT NULL,
    nomor TEXT COLLATE NOCASE NOT NULL,
    fakta TEXT NOT NULL,
    alasan TEXT,
    PRIMARY KEY (jenis, nomor, fakta)
);

-- `salah_sandi` and `salah_terakhir` are no longer written: the tries at a name are kept in
-- `login_salah`, for registered and unknown names alike. Older files keep the columns.
CREATE TABLE IF NOT EXISTS user1 (
    "User" TEXT COLLATE NOCASE,
    user_id TEXT COLLATE NOCASE,
    "Password" TEXT,
    Flag TEXT DEFAULT '',
    kelompok TEXT DEFAULT 'a',
    salah_sandi INTEGER NOT NULL DEFAULT 0,
    salah_terakhir TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX IF NOT EXISTS ix_user1_user_id ON user1 (user_id);

-- The tries at a name as typed at "Login" or "Ubah Password", registered or not, so that a name's
-- pause holds across closing, starting again and other programs on this file, and tells nobody
-- whether the name exists: `kali` counts the tries in a row not yet ended by the right password
-- (a try is counted as it starts), `terakhir` is the moment the last one started, in UTC (ISO text
-- with milliseconds and "Z").
CREATE TABLE IF NOT EXISTS login_salah (
    nama TEXT COLLATE NOCASE PRIMARY KEY,
    kali INTEGER NOT NULL DEFAULT 0,
    terakhir TEXT NOT NULL DEFAULT ''
);

CREATE TABLE IF NOT EXISTS hitung (
    user_id TEXT COLLATE NOCASE PRIMARY KEY,
    GL INTEGER NOT NULL DEFAULT 0,
    ST INTEGER NOT NULL DEFAULT 0,
    SO INTEGER NOT NULL DEFAULT 0,
    SR INTEGER NOT NULL DEFAULT 0,
    PT INTEGER NOT NULL DEFAULT 0,
    PO INTEGER NOT NULL DEFAULT 0,
    PR INTEGER NOT NULL DEFAULT 0,
    RN INTEGER NOT NULL DEFAULT 0,
    RY INTEGER NOT NULL DEFAULT 0,
    PN INTEGER NOT NULL DEFAULT 0,
    PY INTEGER NOT NULL DEFAULT 0,
    KM INTEGER NOT NULL DEFAULT 0,
    BM INTEGER NOT NULL DEFAULT 0,
    GM INTEGER NOT NULL DEFAULT 0,
    JC INTEGER NOT NULL DEFAULT 0,
    ct INTEGER NOT NULL DEFAULT 0,
    pp INTEGER NOT NULL DEFAULT 0,
    rs INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS status (
    transaksi TEXT COLLATE NOCASE,
    Status TEXT DEFAULT 'y'
);

-- Each "Pakai Cadangan" that put a backup into this file: when (UTC), from which backup and when
-- that was made, by whom (system user and machine) and where the file from before was kept. The
-- row comes into the file with the backup's data, so every program that holds the file can tell
-- its user, once, what must be entered again. `kode` is random: one restore is never taken for
-- another, whatever copies of the file its rows come with.
CREATE TABLE IF NOT EXISTS pemulihan (
    id INTEGER PRIMARY KEY,
    kode TEXT NOT NULL DEFAULT '',
    waktu TEXT NOT NULL DEFAULT '',
    cadangan TEXT NOT NULL DEFAULT '',
    waktu_cadangan TEXT NOT NULL DEFAULT '',
    oleh TEXT NOT NULL DEFAULT '',
    salinan_rusak TEXT NOT NULL DEFAULT ''
);

CREATE TABLE IF NOT EXISTS reset_log (
    tanggal TEXT,
    oleh TEXT,
    alasan TEXT,
    modul TEXT
);

CREATE TABLE IF NOT EXISTS tambahan (
    aplikasi TEXT COLLATE NOCASE,
    Status TEXT COLLATE NOCASE
);

CREATE TABLE IF NOT EXISTS jumlahakhir (
    Status TEXT DEFAULT 'y'
);

CREATE TABLE IF NOT EXISTS perusahaan (
    kode TEXT COLLATE NOCASE,
    nama TEXT,
    alamat TEXT,
    telepon TEXT,
    fax TEXT,
    ketua TEXT,
    no_ketua TEXT,
    bendahara TEXT,
    no_bendahara TEXT,
    manajer TEXT,
    no_manajer TEXT,
    lt TEXT,
    lb TEXT,
    ct TEXT,
    cb TEXT,
    rt TEXT,
    rb TEXT
);

CREATE TABLE IF NOT EXISTS ceksetup (
    nama TEXT COLLATE NOCASE,
    Status TEXT DEFAULT 'b'
);

CREATE TABLE IF NOT EXISTS jenisusaha (
    kode TEXT COLLATE NOCASE,
    file TEXT,
    jenis TEXT,
    id TEXT,
    keterangan TEXT
);

CREATE TABLE IF NOT EXISTS coa_template (
    kodecoa TEXT COLLATE NOCASE,
    perkiraan TEXT COLLATE NOCASE,
    deskripsi TEXT,
    tingkat TEXT,
    grup TEXT,
    grup2 TEXT,
    grup3 TEXT,
    saldo REAL DEFAULT 0,
    kode TEXT,
    kode2 TEXT,
    tahun TEXT,
    Link TEXT,
    sak TEXT
);
CREATE INDEX IF NOT EXISTS ix_coa_template ON coa_template (kodecoa, perkiraan);

CREATE TABLE IF NOT EXISTS penghubung_template (
    kodecoa TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE,
    perkiraan TEXT COLLATE NOCASE,
    deskripsi TEXT
);

CREATE TABLE IF NOT EXISTS penghubung1_template (
    kodecoa TEXT COLLATE NOCASE,
    kode TEXT COLLATE NOCASE,
    nomor TEXT COLLATE NOCASE,
    deskripsi TEXT
);

CREATE TABLE IF NOT EXISTS TBL_DEPT_template (
    kodecoa TEXT COLLATE NOCASE,
    CODE_DEPT TEXT COLLATE NOCASE,
    CODE_GROUP TEXT COLLATE NOCASE,
    NAMA_DEPT TEXT,
    JUMLAH_BARANG REAL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS TBL_GROUP_template (
    kodecoa TEXT COLLATE NOCASE,
    KD_GROUP TEXT COLLATE NOCASE,
    NM_GROUP TEXT,
    JUMLAH_DEPT REAL DEFAULT 0,
    JUMLAH_BARANG REAL DEFAULT 0
);

-- Report scratch: each printing command writes and deletes only its own user's rows.
CREATE TABLE IF NOT EXISTS temp_report (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id TEXT COLLATE NOCASE,
    t1 TEXT, t2 TEXT, t3 TEXT, t4 TEXT, t5 TEXT, t6 TEXT, t7 TEXT, t8 TEXT, t9 TEXT, t10 TEXT,
    n1 REAL DEFAULT 0, n2 REAL DEFAULT 0, n3 REAL DEFAULT 0, n4 REAL DEFAULT 0, n5 REAL DEFAULT 0,
    c1 REAL DEFAULT 0, c2 REAL DEFAULT 0, c3 REAL DEFAULT 0, c4 REAL DEFAULT 0, c5 REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_temp_report_user ON temp_report (user_id);

-- The days on which documents changed, per table: every change of a dated document (its lines
-- too) adds one to its day's `kali` (triggers made by core/skema.cpp). A report read in stretches
-- of days compares these counts for the days it has already read with what they were when it read
-- them, to tell whether a colleague's save touched what it shows. One row per table and day.
CREATE TABLE IF NOT EXISTS tanggal_berubah (
    tabel TEXT NOT NULL,
    tanggal TEXT NOT NULL,
    kali INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (tabel, tanggal)
) WITHOUT ROWID;
