#!/bin/sh
# `make bench`: runs every benchmark built in BUILD/bench, one after another, then the tests that
# measure a speed or a wait (bench/uji_waktu.txt) one at a time, then prints the table of the
# figures this run measured. SKALA_BENCH (see bench/ukuran.h) sets the benchmarks' size.
# Usage: jalankan.sh BUILD
build="$1"
hasil="$(cd "$build" && pwd)/bench/hasil.tsv"
rm -f "$hasil"
for b in "$build"/bench/bench_*; do
    if [ -f "$b" ] && [ -x "$b" ]; then
        HASIL_BENCH="$hasil" "$b" || exit 1
    fi
done
saring="$(grep -v '^#' "$(dirname "$0")/uji_waktu.txt" | grep . | paste -sd: -)"
for t in "$build"/tests/test_*; do
    if [ -f "$t" ] && [ -x "$t" ]; then
        HASIL_BENCH="$hasil" QT_QPA_PLATFORM=offscreen "$t" --gtest_filter="$saring" --gtest_brief=1 || exit 1
    fi
done
echo
sh "$(dirname "$0")/tabel.sh" "$hasil"
