#!/bin/sh
# The table a `make bench` run ends with: every figure its benchmarks noted (bench/hasil.h) with
# what it is compared with, its target and the ratio measured, as a Markdown table; a figure above
# its target is marked. Usage: tabel.sh FILE
hasil="$1"
if [ ! -s "$hasil" ]; then
    echo "Tidak ada angka yang tercatat."
    exit 0
fi
awk -F'\t' '
BEGIN {
    print "| benchmark | angka | dibanding dengan | target | rasio |"
    print "|---|---|---|---|---|"
}
{
    lewat = ($4 != "-" && $5 + 0 > $4 + 0)
    if (lewat)
        jumlahLewat++
    printf "| %s | %s | %s | %s | %s%s |\n", $1, $2, $3, ($4 == "-" ? "-" : "<= " $4), $5,
           (lewat ? " **DI ATAS TARGET**" : "")
}
END {
    printf "\n%d angka, %d di atas target.\n", NR, jumlahLewat
}' "$hasil"
