# Thin wrapper around CMake; see README.md and docs/building.md.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test plain acak bench bench-skala clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# The program and the two databases it opens, nothing else: the tests and benchmarks are built by
# `make test` and `make bench`.
build: configure
	@cmake --build $(BUILD) -j $(JOBS) --target selvantar databases

run: build
	cd $(BUILD) && ./selvantar

# The benchmarks are built too, in the same build (they fill the processors while its last links
# run): each runs once on a small size among the tests. The tests run two suites a processor: many
# of them wait part of their time (for a colleague's lock, a killed process, a login's pause) and
# would leave the processors idle.
TEST_JOBS ?= $(shell echo $$(( 2 * $(JOBS) )))
test: configure
	@cmake --build $(BUILD) -j $(JOBS) --target all benchmarks_uji
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(TEST_JOBS)

# The build with precompiled headers and batches off, in a folder of its own: every file must
# compile with only its own includes, and every program, test and benchmark link, and each library
# link alone with only the libraries it declares (periksa_pustaka). Compile only, unoptimised: the
# tests are the same code as `make test`'s. Not part of `.ci/run` (which runs `make test` only): run
# it after changing what a file includes or what a library links. See docs/building.md.
PLAIN ?= build-plain
plain: deps
	@cmake -S . -B $(PLAIN) -G Ninja -DCMAKE_BUILD_TYPE= -DSELVANTAR_PCH=OFF -DSELVANTAR_UNITY=OFF >/dev/null
	@cmake --build $(PLAIN) -j $(JOBS) --target all benchmarks periksa_pustaka

# The seeded random tests on new seeds for DETIK seconds (600); prints a failing seed. See docs/testing.md.
DETIK ?= 600
acak: configure
	@cmake --build $(BUILD) -j $(JOBS)
	@BUILD=$(BUILD) bash scripts/acak.sh $(DETIK)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@sh bench/jalankan.sh $(BUILD)

# The scale files (one and five years of a busy shop) and the benchmark over them; see docs/benchmarks.md.
SKALA ?= $(BUILD)/skala
bench-skala: configure
	@cmake --build $(BUILD) -j $(JOBS) --target skala_buat skala_ukur
	@mkdir -p $(SKALA)
	@test -f $(SKALA)/skala-1810.db || $(BUILD)/bench/skala_buat $(SKALA)
	@$(BUILD)/bench/skala_ukur $(SKALA)/skala-365.db $(SKALA)/skala-1810.db

clean:
	rm -rf $(BUILD) $(PLAIN)
