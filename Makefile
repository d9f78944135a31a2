# Front door of the project: make setup | dist | test | demo | clean
SHELL := /bin/bash
.DEFAULT_GOAL := test

BUILD      := build
NATIVE     := $(BUILD)/native
WIN        := $(BUILD)/win
FUZZ       := $(BUILD)/fuzz
RELEASE    := $(BUILD)/release
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60

PACKAGES := cmake make g++ googletest libgtest-dev clang libclang-rt-14-dev \
            g++-mingw-w64-x86-64-posix wine64 fonts-wine xvfb xauth fonts-liberation time

.PHONY: setup native win fuzz release bench bench-win dist test test-native test-win test-fuzz fuzz-long demo clean screenshots

# Installs what is missing; returns at once when everything is there.
setup:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  SUDO=$$([ "$$(id -u)" = 0 ] || echo sudo); \
	  $$SUDO apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq --no-install-recommends $$missing; \
	fi

native: setup
	cmake -S . -B $(NATIVE) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(NATIVE) -j $(JOBS)

win: setup
	cmake -S . -B $(WIN) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(WIN) -j $(JOBS)

fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -DMENU_FUZZ=ON >/dev/null
	cmake --build $(FUZZ) -j $(JOBS)

# Native release build without sanitizers: the Linux tools for dist/ and the benchmarks.
release: setup
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DMENU_SANITIZE=OFF >/dev/null

# Benchmarks print ratios against a floor measured in the same run (see docs/performance.md).
bench: release
	cmake --build $(RELEASE) -j $(JOBS)
	@for b in $(RELEASE)/*_bench; do [ -x "$$b" ] && "$$b"; done; true

# Windows benchmarks under Wine in one Xvfb: start to first paint of Menu.exe on the demo medium
# (assembled loose in build/bench-medium) and of Start.exe (alone with an Autorun.inf that starts
# nothing while it is measured, in build/bench-start), each against an empty window and against
# a same-work floor (the menu's: its libraries, its background picture decoded and painted once;
# the launcher's: its libraries, OLE and its three lines), painting a busy page, and the size of
# Start.exe; Designer.exe opening the demo menu to its painted canvas, taking turns with
# Menu.exe on the same project; and Designer.exe answering input while it checks a generated
# project of 300 pages.
BENCH_MEDIUM := $(BUILD)/bench-medium
BENCH_START  := $(BUILD)/bench-start
bench-win: setup
	cmake -S . -B $(WIN) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(WIN) -j $(JOBS) --target win_bench
	rm -rf $(BENCH_MEDIUM)
	cp -r examples/demo $(BENCH_MEDIUM)
	cp $(WIN)/bin/Menu.exe $(BENCH_MEDIUM)/Menu/Menu.exe
	rm -rf $(BENCH_START)
	cp -r bench/win/start-medium $(BENCH_START)
	cp $(WIN)/bin/Start.exe $(BENCH_START)/Start.exe
	@echo "Start.exe: $$(stat -c %s $(WIN)/bin/Start.exe) bytes stripped (target < 307200)"
	scripts/with-display bash -c 'scripts/wine-run $(WIN)/bench/startpaint_bench.exe \
	  $(BENCH_MEDIUM)/Menu/Menu.exe $(WIN)/bench/floor_window.exe 20 1.30 \
	  $(WIN)/bench/floor_picture.exe 1.15 Z:$(CURDIR)/$(BENCH_MEDIUM)/Menu/RESOURCE/background.png && \
	  scripts/wine-run $(WIN)/bench/startpaint_bench.exe \
	  $(BENCH_START)/Start.exe $(WIN)/bench/floor_window.exe 20 1.20 \
	  $(WIN)/bench/floor_lines.exe 1.15 && \
	  scripts/wine-run $(WIN)/bench/startpaint_bench.exe --child DesignerCanvas \
	  --argument Z:$(CURDIR)/$(BENCH_MEDIUM)/Menu $(WIN)/bin/Designer.exe \
	  $(BENCH_MEDIUM)/Menu/Menu.exe 20 1.50 && \
	  scripts/wine-run $(WIN)/bench/paint_bench.exe 1000 && \
	  scripts/wine-run $(WIN)/bench/designer_drag_bench.exe 300 && \
	  scripts/wine-run $(WIN)/bench/designer_responsive_bench.exe $(WIN)/bin/Designer.exe 300'

dist: win release
	cmake --build $(RELEASE) -j $(JOBS) --target menupack menucheck
	mkdir -p dist
	cp $(WIN)/bin/Menu.exe dist/
	cp $(WIN)/bin/Start.exe dist/
	cp $(WIN)/bin/menupack.exe dist/
	cp $(WIN)/bin/menucheck.exe dist/
	cp $(WIN)/bin/menupreview.exe dist/
	cp $(WIN)/bin/Designer.exe dist/
	cp $(RELEASE)/menupack dist/
	cp $(RELEASE)/menucheck dist/
	cp LICENSE THIRD-PARTY-NOTICES.txt dist/
	@echo "Programs are in dist/"

test-native: native
	ctest --test-dir $(NATIVE) --output-on-failure -j $(JOBS)

# Windows programs and their tests run under Wine inside one Xvfb.
test-win: win
	scripts/with-display ctest --test-dir $(WIN) --output-on-failure -j $(JOBS)

test-fuzz: fuzz
	scripts/run-fuzzers $(FUZZ) $(FUZZ_SECONDS)

# Each fuzzer for FUZZ_LONG_SECONDS (default 600), then its executions and coverage (the latest
# figures are in docs/performance.md).
FUZZ_LONG_SECONDS ?= 600
fuzz-long: fuzz
	scripts/run-fuzzers $(FUZZ) $(FUZZ_LONG_SECONDS) --report

test: test-native test-win test-fuzz
	@echo "All tests passed."

# make demo [DEMO=loose|packed|single]
DEMO ?= loose
demo: dist
	scripts/demo $(DEMO)

clean:
	rm -rf $(BUILD) dist

# The pictures of the designer's guide (docs/images/*.png), taken from the real designer under
# Wine by real input; Designer.exe is built again with them inside.
screenshots: win
	MENU_GUIDE_IMAGES='Z:$(CURDIR)/docs/images' scripts/with-display scripts/wine-run \
	  $(WIN)/bin/designer_tests.exe --gtest_also_run_disabled_tests \
	  --gtest_filter='GuideScreenshots.*'
	cmake --build $(WIN) -j $(JOBS) --target Designer
