-- What is still undecided of the facts the "<date>-1-..." scripts took on (temp.ppn_fakta), as their
-- "<date>-3-..." scripts left it (temp.ppn_belum), replaces what fakta_belum_pasti held of those
-- facts, with why (temp.ppn_alasan of 20261219-2-ppn-cocok.sql); then what they shared goes.
DELETE FROM fakta_belum_pasti WHERE EXISTS (SELECT 1 FROM temp.ppn_fakta f WHERE f.jenis = fakta_belum_pasti.jenis
                                            AND f.fakta = fakta_belum_pasti.fakta);
INSERT INTO fakta_belum_pasti (jenis, nomor, fakta, alasan)
    SELECT b.jenis, b.nomor, b.fakta,
           IFNULL((SELECT a.alasan FROM temp.ppn_alasan a WHERE a.jenis = b.jenis AND a.nomor = b.nomor),
                  'sebagian barisnya sudah ditentukan, sebagian belum')
    FROM temp.ppn_belum b;
DELETE FROM temp.ppn_alasan;
DELETE FROM temp.ppn_hasil;
DELETE FROM temp.ppn_baris;
DELETE FROM temp.ppn_cari;
DELETE FROM temp.ppn_belum;
DELETE FROM temp.ppn_fakta;
DELETE FROM temp.ppn_ulang;
