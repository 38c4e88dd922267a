# Convenience front end over CMake. `make run` analyses the bundled example
# in a scratch folder; `make test` builds and runs every test.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SCRATCH ?= $(BUILD)/scratch

.PHONY: all build run test clean

all: build

build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	rm -rf $(SCRATCH) && mkdir -p $(SCRATCH) && cp examples/* $(SCRATCH)/
	cd $(SCRATCH) && $(abspath $(BUILD))/l8static

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
