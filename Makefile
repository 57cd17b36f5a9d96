# Two entry points: `make play` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
# The sanitizer build: everything again under ASan and UBSan with clang, plus the fuzz targets.
ASAN_DIR ?= build-asan
# The fuzzing build: the sanitizer build with libFuzzer's coverage counters in all code.
FUZZ_DIR ?= build-fuzz
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
# Stop at the first finding of either sanitizer, with the stack of an undefined operation.
# ctest gives each test the leak check's suppressions itself (tests/sanitizers/lsan.supp).
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: play test deps configure build-game build build-asan fuzz asset-sheets bench clean

# Only what the player runs: the game with its generated pictures, sounds and data files,
# and the converter; the tests and the benchmark wait for `make test` and `make bench`.
play: build-game
	cd $(BUILD_DIR)/dist && ./zelvora

# The suite on the normal build, then again under the sanitizers with the fuzz corpus replayed.
test: build build-asan
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600
	cd $(ASAN_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) --timeout 600

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release

build-game: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target zelvora gfxconvert

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-asan: deps
	CC=clang CXX=clang++ cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVORA_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)

# Each fuzz target in turn for FUZZ_SECONDS (FUZZ_TARGETS picks some); README, "Sanitizers
# and fuzzing".
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DZELVORA_SANITIZE=ON -DZELVORA_FUZZ_COVERAGE=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz-targets
	$(SANITIZER_ENV) LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp \
	  FUZZ_SECONDS=$(FUZZ_SECONDS) cmake --build $(FUZZ_DIR) --target fuzz

asset-sheets: build
	cmake --build $(BUILD_DIR) --target asset-sheets

bench: build
	cd $(BUILD_DIR) && ./platform_bench

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
