# Convenience front end over CMake. `make run` analyses the bundled example
# in a scratch folder; `make test` builds and runs every test.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SCRATCH ?= $(BUILD)/scratch

.PHONY: all build run test bench fuzz clean

# Seconds each fuzz target runs under `make fuzz`.
FUZZ_SECONDS ?= 60
FUZZ_BUILD ?= build-fuzz

all: build

build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	rm -rf $(SCRATCH) && mkdir -p $(SCRATCH) && cp examples/* $(SCRATCH)/
	cd $(SCRATCH) && $(abspath $(BUILD))/l8static

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(BUILD) --target l8bench l8proctime -j $(JOBS)
	$(BUILD)/l8bench
	bench/process_time.sh $(BUILD)

fuzz:
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DL8_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	for target in $(FUZZ_BUILD)/*_fuzz; do \
	  name=$$(basename $$target); mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
	  cp fuzz/seeds/$$name/* $(FUZZ_BUILD)/corpus/$$name/ 2>/dev/null || true; \
	  $$target -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -timeout=10 \
	    -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus/$$name || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
