-- Rows every company database needs and the program never creates.

-- The save lock, free.
INSERT INTO status (transaksi, Status) VALUES ('simpan', 'y');

-- First-time setup checklist: every step open.
INSERT INTO ceksetup (nama, Status) VALUES
  ('setup', 'b'), ('perusahaan', 'b'), ('barang', 'b'), ('salesman', 'b'), ('pelanggan', 'b'), ('pemasok', 'b');

-- Zero-stock rule: selling at zero stock allowed.
INSERT INTO jumlahakhir (Status) VALUES ('y');

-- Settings that no window creates (switch rows: aplikasi = key, Status = value).
INSERT INTO tambahan (aplikasi, Status) VALUES
  ('retail', 'n'), ('cekharga', 'n'), ('cetakharga', 'y'), ('jobcosting', 'n'), ('hidehpp', 'n'),
  ('persenjual', 'n'), ('nilaipersenjual', '0'), ('barcode', '13'), ('closing', 'n'),
  ('statusppn', 'n'), ('includeppn', 'n'), ('ppnbeli', '11'), ('includeppnbeli', 'n'),
  ('nonsfp', '0'), ('jmlnsfp', '0');

-- Captions and default percentages of the charge and the tax on purchases and sales (value rows:
-- Status = key, aplikasi = value); the link-account window edits them.
INSERT INTO tambahan (aplikasi, Status) VALUES
  ('Biaya Kirim', 'p1'), ('0', 'p2'), ('Biaya Kirim', 'p3'), ('0', 'p4'),
  ('PPN', 'p5'), ('0', 'p6'), ('PPN', 'p7'), ('0', 'p8');

-- The last day imported from the cashier program (value row 'im', "DD/MM/YY"): none yet.
INSERT INTO tambahan (aplikasi, Status) VALUES ('', 'im');

-- The first accounting user: name ADMIN, id 01, password "admin123" (an Argon2id hash),
-- every right granted; and its counter row.
INSERT INTO user1 ("User", user_id, "Password", Flag, kelompok) VALUES
  ('ADMIN', '01', '$argon2id$v=19$m=65536,t=2,p=1$Lt2JAfU2UX+xh+IB2dWt2w$h690evh2ygiFzfz4ArCx/VANkFhJIYsiL5nbMyCVnSk', '11111111111111111111111111111111111111111111111111111111111', 'a');
INSERT INTO hitung (user_id) VALUES ('01');

-- Business types offered for a new company.
INSERT INTO jenisusaha (kode, file, jenis, id, keterangan) VALUES
  ('0000', 'umum', 'DAGANG-UMUM', '1', 'Perusahaan dagang umum (toko, grosir, distributor)');
