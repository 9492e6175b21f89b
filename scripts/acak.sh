#!/usr/bin/env bash
# Runs the seeded random tests on new random seeds, one seed at a time, for as long as asked
# (seconds, 600 by default), and stops at the first seed that fails, printing it and how to repeat
# it. A failing seed belongs in its test's fixed list, which `make test` runs.
set -u
BUILD=${BUILD:-build}
DETIK=${1:-600}
# test program | gtest filter | seed variable | file holding the fixed list
UJI=(
  "test_scenario|Benih/ReturDibayarAcak.*|SELVANTAR_ACAK_BENIH|tests/scenario/retur_dibayar_test.cpp"
  "test_sales|Benih/AcakBaris.*|ACAK_BARIS_BENIH|tests/sales/acak_baris_jendela_test.cpp"
  "test_masterdata|BarisDokumen.BagianAcakTidakMelebihi|ACAK_BARIS_BENIH|tests/masterdata/baris_dokumen_test.cpp"
)
akhir=$((SECONDS + DETIK))
jumlah=0
while ((SECONDS < akhir)); do
  for u in "${UJI[@]}"; do
    IFS='|' read -r program saring variabel berkas <<<"$u"
    benih=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
    if ! env "$variabel=$benih" QT_QPA_PLATFORM=offscreen "$BUILD/tests/$program" --gtest_filter="$saring" \
        >"$BUILD/acak-terakhir.log" 2>&1; then
      echo "GAGAL: $program $saring dengan $variabel=$benih (keluaran: $BUILD/acak-terakhir.log)"
      echo "Ulangi: $variabel=$benih QT_QPA_PLATFORM=offscreen $BUILD/tests/$program --gtest_filter='$saring'"
      echo "Tambahkan $benih ke daftar benih di $berkas."
      exit 1
    fi
    jumlah=$((jumlah + 1))
  done
done
echo "$jumlah benih baru lulus dalam $DETIK detik."
