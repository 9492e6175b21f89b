-- The upgrade gave a purchase at VAT-inclusive prices its lines' VAT by the items' flags as they stood
-- then, so a flag changed since the purchase moved VAT between its lines. Such a purchase is known by
-- what that left: prices holding VAT, of two items or more, whose lines do not each hold the VAT their
-- own price holds at the purchase's split rate (the oldest version kept no rate, so each of its
-- purchases counts). It is handed over (temp.ppn_ulang) to be decided again from the purchase by the
-- rule the scripts run at every opening apply (putuskan/20261219-*-ppn-baris-beli.sql), right after
-- the migrations: only a purchase whose VAT fits one set of its items moves; the others keep what
-- the upgrade gave them.
CREATE TEMP TABLE IF NOT EXISTS ppn_ulang (jenis TEXT, nomor TEXT COLLATE NOCASE, PRIMARY KEY (jenis, nomor));
INSERT INTO temp.ppn_ulang
    SELECT 'pembelian', h.nomor FROM hpembelian h JOIN dpembelian d ON d.nomor = h.nomor
    GROUP BY h.nomor
    HAVING round(IFNULL(h.ppn, 0), 2) <> 0 AND COUNT(DISTINCT d.kode) > 1
       AND SUM(d.ppn IS NULL OR IFNULL(d.ppn_terpisah, '') <> 'n') = 0
       AND abs(SUM(d.ppn) - IFNULL(h.ppn, 0)) < 0.005
       AND (h.persen_ppn IS NULL
            OR SUM(round(d.ppn, 2) <> 0 AND abs(d.ppn - round(IFNULL(d.total, 0) * h.persen_ppn / (100 + h.persen_ppn), 2)) >= 0.005) > 0);
