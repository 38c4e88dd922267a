# Convenience front end over CMake. `make run` builds the program and
# analyses the bundled example in a scratch folder; `make test` builds and
# runs every test. Both first install the Debian packages they need when
# they are missing.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SCRATCH ?= $(BUILD)/scratch

.PHONY: all build build-program run test bench fuzz clean deps deps-test deps-fuzz install \
  uninstall package

# Where `make install` puts the program, its manual pages, completions and
# documents (under $(DESTDIR) when given).
PREFIX ?= /usr/local

# Seconds each fuzz target runs under `make fuzz`; a target's words for the
# fuzzer to try, when it has them, are in fuzz/NAME.dict.
FUZZ_SECONDS ?= 60
FUZZ_BUILD ?= build-fuzz

# Debian packages the program needs to build, and those the tests add
# (GoogleTest, Google Benchmark, expat and zlib to read pictures and
# screenshots back, and Chromium for the report-page test).
# groff-base renders the manual pages in their test, dpkg-dev works out the
# package's dependencies.
DEPS_BUILD = cmake make g++ lld libcli11-dev nlohmann-json3-dev libboost-math-dev libeigen3-dev \
  groff-base dpkg-dev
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

# The program, the manual pages (written from its --help texts), the bash
# and zsh completions, the README, the manual of docs/ and the examples. The
# list of the installed files (without DESTDIR) is kept in
# $(BUILD)/installed_files.txt for `make uninstall` (CMake's own
# install_manifest.txt is rewritten by `make package`).
install: build-program
	cmake --build $(BUILD) --target l8_man_pages -j $(JOBS)
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)
	cp $(BUILD)/install_manifest.txt $(BUILD)/installed_files.txt

# Removes exactly the files the last `make install` installed, and the
# folders of the documents it made when they are left empty.
uninstall:
	@test -f $(BUILD)/installed_files.txt || { echo "nothing installed from $(BUILD)"; exit 1; }
	@while IFS= read -r file || [ -n "$$file" ]; do rm -f "$(DESTDIR)$$file" && echo "removed $(DESTDIR)$$file"; done \
	  < $(BUILD)/installed_files.txt
	@docdir=$$(grep -m1 '/share/doc/l8static/README.md$$' $(BUILD)/installed_files.txt); \
	  [ -z "$$docdir" ] || find "$(DESTDIR)$$(dirname "$$docdir")" -depth -type d -empty -delete 2>/dev/null || true

# The Debian package $(BUILD)/l8static_VERSION_ARCH.deb: the files of
# `make install` under /usr.
package: build-program
	cmake --build $(BUILD) --target l8_man_pages -j $(JOBS)
	cd $(BUILD) && cpack -G DEB

run: build-program
	rm -rf $(SCRATCH) && mkdir -p $(SCRATCH) && cp examples/* $(SCRATCH)/
	cd $(SCRATCH) && $(abspath $(BUILD))/l8static

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(BUILD) --target l8bench l8proctime l8filework l8sheetfloor l8benchsheet \
	  l8cmdtime -j $(JOBS)
	$(BUILD)/l8bench
	bench/process_time.sh $(BUILD)
	bench/analyse_time.sh $(BUILD)

fuzz: deps-fuzz
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DL8_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	for target in $(FUZZ_BUILD)/*_fuzz; do \
	  name=$$(basename $$target); mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
	  cp fuzz/seeds/$$name/* $(FUZZ_BUILD)/corpus/$$name/ 2>/dev/null || true; \
	  dict=; [ ! -f fuzz/$$name.dict ] || dict=-dict=fuzz/$$name.dict; \
	  $$target -max_total_time=$(FUZZ_SECONDS) -max_len=1048576 -timeout=10 $$dict \
	    -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus/$$name || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
