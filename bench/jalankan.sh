#!/bin/sh
# `make bench`: runs every benchmark built in BUILD/bench, one after another, then prints the table
# of the figures this run measured. SKALA_BENCH (see bench/ukuran.h) sets the size.
# Usage: jalankan.sh BUILD
build="$1"
hasil="$(cd "$build" && pwd)/bench/hasil.tsv"
rm -f "$hasil"
for b in "$build"/bench/bench_*; do
    if [ -f "$b" ] && [ -x "$b" ]; then
        HASIL_BENCH="$hasil" "$b" || exit 1
    fi
done
echo
sh "$(dirname "$0")/tabel.sh" "$hasil"
