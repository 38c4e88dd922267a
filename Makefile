# Convenience front end over CMake. `make run` builds the program and
# analyses the bundled example in a scratch folder; `make test` builds and
# runs every test. Both first install the Debian packages they need when
# they are missing.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SCRATCH ?= $(BUILD)/scratch

.PHONY: all build build-program run test bench fuzz clean deps deps-test deps-fuzz

# Seconds each fuzz target runs under `make fuzz`.
FUZZ_SECONDS ?= 60
FUZZ_BUILD ?= build-fuzz

# Debian packages the program needs to build, and those the tests add
# (GoogleTest, Google Benchmark, expat and zlib to read pictures and
# screenshots back, and Chromium for the report-page test).
DEPS_BUILD = cmake make g++ lld libcli11-dev nlohmann-json3-dev libboost-math-dev libeigen3-dev
DEPS_TEST = $(DEPS_BUILD) googletest libgtest-dev libbenchmark-dev libexpat1-dev zlib1g-dev \
  chromium
# clang++ with libFuzzer for the fuzz targets.
DEPS_FUZZ = $(DEPS_BUILD) clang libexpat1-dev

all: build

# Installs the packages of $(1) that are missing, through sudo when not root.
define install_missing
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | \
	  grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  sudo=; [ "$$(id -u)" = 0 ] || sudo=sudo; \
	  echo "installing:" $$missing; \
	  $$sudo apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y -qq $$missing >/dev/null; \
	fi
endef

deps:
	$(call install_missing,$(DEPS_BUILD))

deps-test:
	$(call install_missing,$(DEPS_TEST))

deps-fuzz:
	$(call install_missing,$(DEPS_FUZZ))

build-program: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) --target l8static -j $(JOBS)

build: deps-test
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build-program
	rm -rf $(SCRATCH) && mkdir -p $(SCRATCH) && cp examples/* $(SCRATCH)/
	cd $(SCRATCH) && $(abspath $(BUILD))/l8static

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(BUILD) --target l8bench l8proctime l8filework -j $(JOBS)
	$(BUILD)/l8bench
	bench/process_time.sh $(BUILD)

fuzz: deps-fuzz
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DL8_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	for target in $(FUZZ_BUILD)/*_fuzz; do \
	  name=$$(basename $$target); mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
	  cp fuzz/seeds/$$name/* $(FUZZ_BUILD)/corpus/$$name/ 2>/dev/null || true; \
	  $$target -max_total_time=$(FUZZ_SECONDS) -max_len=1048576 -timeout=10 \
	    -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus/$$name || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
