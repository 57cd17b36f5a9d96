# Two entry points: `make play` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test deps build asset-sheets bench clean

play: build
	cd $(BUILD_DIR)/dist && ./zelvora

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

deps:
	./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS)

asset-sheets: build
	cmake --build $(BUILD_DIR) --target asset-sheets

bench: build
	cd $(BUILD_DIR) && ./platform_bench

clean:
	rm -rf $(BUILD_DIR)
