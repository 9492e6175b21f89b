-- The sample company's two banks, on the chart's bank accounts.
INSERT INTO bank (kode, nama, perkiraan, deskripsi, penabung, no_rek, alamat, telepon, fax) VALUES
  ('BCA', 'Bank BCA', '01.112', 'Bank BCA', 'PT Selvantar Contoh', '0123456789', 'Jl. Merdeka 10, Bandung',
   '022-4201234', '022-4201235'),
  ('MDR', 'Bank Mandiri', '01.113', 'Bank Mandiri', 'PT Selvantar Contoh', '1300012345678', 'Jl. Asia Afrika 5, Bandung',
   '022-4207890', '');
