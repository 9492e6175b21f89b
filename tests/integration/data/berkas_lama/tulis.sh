#!/bin/sh
# Regenerates januari.sql, februari.sql and maret.sql: one small shop's company file as the
# earlier versions of the program wrote it through their own services, kept as SQL text so the
# tests never build old code.
#   januari.sql  the oldest version (0f34e60) makes its sample company and works January on it
#                (januari.cpp);
#   februari.sql the previous release (1fd15c2) opens that file, which upgrades it, and saves a
#                purchase and a till day (februari.cpp);
#   maret.sql    this repository's build opens the February file once (buka.cpp, as a shop's first
#                upgraded computer would), then the previous release saves another purchase and
#                till day into it.
# Everything is written by those versions' services (the till's sales as the cashier program
# writes them), but for one shape: the oldest version notes the average of every till line, so the
# box line of 29/01 whose average then moves has its note removed, as a till line of before that
# note left it (januari.cpp). maret.sql holds what this repository's opening wrote at the time the
# script ran: regenerate it when that opening changes.
# Each earlier commit is checked out into a temporary worktree and only its service libraries and
# the driver are built. Needs git, cmake, ninja, sqlite3, and this repository's build configured
# (BUILD, default ./build; `make configure`). KERJA keeps the worktrees between runs.
set -e
di=$(cd "$(dirname "$0")" && pwd)
repo=$(git -C "$di" rev-parse --show-toplevel)
BUILD=${BUILD:-$repo/build}
JOBS=${JOBS:-2}
kerja=${KERJA:-$(mktemp -d)}
lama=0f34e60
rilis=1fd15c2

siapkan() { # <commit> <targets...>: the commit's services and the drivers, built in its worktree
    wt=$kerja/$1
    shift
    [ -d "$wt" ] || git -C "$repo" worktree add --detach "$wt" "$(basename "$wt")" >/dev/null
    rm -rf "$wt/penulis_lama"
    mkdir "$wt/penulis_lama"
    cp "$di"/*.cpp "$di"/*.h "$di/CMakeLists.txt" "$wt/penulis_lama"
    grep -q '^add_subdirectory(penulis_lama)' "$wt/CMakeLists.txt" || echo 'add_subdirectory(penulis_lama)' >>"$wt/CMakeLists.txt"
    cmake -S "$wt" -B "$wt/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$wt/build" -j "$JOBS" --target "$@"
}
buang() { # <file.db> <name>: the file as SQL text, with the schema version .dump leaves out
    { sqlite3 "$1" .dump; echo "PRAGMA user_version = $(sqlite3 "$1" 'PRAGMA user_version');"; } >"$di/$2.sql"
}

siapkan $lama buatdb penulis_januari
siapkan $rilis penulis_februari
cmake --build "$BUILD" -j "$JOBS" --target buka_berkas

f=$kerja/berkas.db
rm -f "$f"
"$kerja/$lama/build/buatdb" "$f" "$kerja/$lama/data/template" "$kerja/$lama/data/sample"
"$kerja/$lama/build/penulis_januari" "$f"
buang "$f" januari
"$kerja/$rilis/build/penulis_februari" "$f" februari
buang "$f" februari
"$BUILD/buka_berkas" "$f"
"$kerja/$rilis/build/penulis_februari" "$f" maret
buang "$f" maret
rm -f "$f"
if [ -z "$KERJA" ]; then
    git -C "$repo" worktree remove --force "$kerja/$lama"
    git -C "$repo" worktree remove --force "$kerja/$rilis"
fi
