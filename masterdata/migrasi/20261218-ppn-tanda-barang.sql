-- An item never flagged for VAT is taxable goods ("BKP"), as the item window shows it: the flag is
-- written once, so that what is stored is what is shown. Runs after the lines' own migrations,
-- which still tell an item flagged 'y' from one never flagged (an older purchase at VAT-inclusive
-- prices split the first only).
UPDATE barang SET ppn = 'y' WHERE ppn IS NULL OR lower(trim(ppn)) NOT IN ('y', 'n');
