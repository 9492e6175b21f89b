-- The report list seeded the titles of the open payables and receivables totals the wrong way
-- round: e7 and f7 print every document, e8 and f8 one line per partner. A title that is still
-- the seeded one is put right; a title the company changed since stays as it is.
UPDATE laporan SET laporan = CASE kode
        WHEN 'e7' THEN 'Total Hutang (Detail)'
        WHEN 'e8' THEN 'Total Hutang (Tanpa Detail)'
        WHEN 'f7' THEN 'Total Piutang (Detail)'
        WHEN 'f8' THEN 'Total Piutang (Tanpa Detail)'
    END
WHERE (kode = 'e7' AND laporan = 'Total Hutang (Tanpa Detail)')
   OR (kode = 'e8' AND laporan = 'Total Hutang (Detail)')
   OR (kode = 'f7' AND laporan = 'Total Piutang (Tanpa Detail)')
   OR (kode = 'f8' AND laporan = 'Total Piutang (Detail)');
