-- The demo company of the sample database: set up and ready to use.
INSERT INTO perusahaan (kode, nama, alamat, telepon, fax, ketua, no_ketua, bendahara, no_bendahara,
                        manajer, no_manajer, lt, lb, ct, cb, rt, rb) VALUES
  ('001', 'TOKO MAJU JAYA', 'Jl. Merdeka No. 17, Bandung', '022-4201234', 'CV', 'Budi Santoso', '-',
   'Sri Wahyuni', '-', 'Andi Pratama', '-', 'Dibuat oleh,', '(..............)', 'Diperiksa oleh,',
   '(..............)', 'Disetujui oleh,', '(..............)');
UPDATE ceksetup SET Status = 's';
