#!/bin/sh
# The long crash run: the writer is killed 1,000 times (or as many as the first argument says),
# at statements inside its saves and, every fifth time, from outside at a random moment; after
# each kill the whole file is checked. A failure names the seed of its kill; the run is the same
# every time for the same CRASH_SEED and count, but for the kills from outside.
set -e
cd "$(dirname "$0")/.."
make build >/dev/null
CRASH_KILLS="${1:-1000}" QT_QPA_PLATFORM=offscreen \
  build/tests/test_crash --gtest_filter='Crash.DibunuhDiTengahSimpanTidakMeninggalkanSisa'
