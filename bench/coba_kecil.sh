#!/bin/sh
# Runs one benchmark once on a small size, as `make test` does (the size comes from the test's
# environment). A benchmark that was not built (a plain `make build`) is skipped, not failed:
# `make test` builds them all first.
program="$1"
shift
if [ ! -x "$program" ]; then
    echo "$program belum dibangun: make test membangunnya."
    exit 77
fi
exec "$program" "$@"
