#!/bin/sh
# Writes berkas_lama.sql: a small company file as the program of commit 0f34e60 left it, as SQL
# text. Its schema, migrations and seed rows are that commit's own (git show); the documents
# after them are written the way that version wrote them (it noted no box with a till line, kept
# no supplier on an imported sales line, and kept only the id and number of an online
# receivable). Run from the repository; needs git and sqlite3.
set -e
lama=0f34e60
di=$(dirname "$0")
f=$(mktemp -d)/lama.db
for x in core ledger masterdata cashbank receivables sales purchases stock reports integration; do
    git show $lama:$x/schema.sql
done | sqlite3 "$f"
for x in reports/migrasi/20261214-laporan.sql reports/migrasi/20261216-judul-total-pos.sql \
         purchases/migrasi/20261216-konversi-baris-beli.sql sales/migrasi/20261216-konversi-baris-jual.sql \
         purchases/migrasi/20261216-nomor-baris-beli.sql sales/migrasi/20261216-nomor-baris-jual.sql; do
    git show $lama:$x
    echo "INSERT INTO migrasi_terpasang (nama) VALUES ('$(basename $x)');"
done | sqlite3 "$f"
for x in data/template/10-core.sql data/template/20-ledger.sql data/template/30-masterdata.sql \
         data/sample/10-core.sql data/sample/30-masterdata.sql data/sample/40-cashbank.sql; do
    git show $lama:$x
done | sqlite3 "$f"
sqlite3 "$f" < "$di/berkas_lama_dokumen.sql"
sqlite3 "$f" .dump > "$di/berkas_lama.sql"
rm -f "$f"
