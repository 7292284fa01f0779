# make run     - install what is missing, build, make the sample data, open the editor on it
# make test    - install what is missing, build normally and with ASan + UBSan, run all tests
#                (the Windows build's under wine and the web page's among them)
# make windows - install what is missing, cross-build for Windows into build-windows/, write
#                dist/tavix-edit-VERSION-windows-x64.zip and its -setup.exe installer, run
#                the tests under wine
# make web     - build the editor's web page into build-web/site (make serve-web shows it)
# make docs    - make the guide's pictures again from docs/scripts
# make mutate  - plant small faults one at a time and list those no test catches:
#                make mutate FILES="src/editor/base/prompts.cpp" (every fault in the files named)
#                make mutate MUTATE_ARGS=--all              (every fault in the whole tree)
# make recovery-campaign - kill 1,000 random editing sessions and check their recovery copies
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
SAMPLE ?= sample-data
FUZZ_SECONDS ?= 20
WINDOWS_BUILD ?= build-windows
DIST ?= dist
VERSION := $(shell awk '/^project/ { for (i = 1; i < NF; i++) if ($$i == "VERSION") print $$(i + 1) }' CMakeLists.txt)
WINDOWS_ZIP = $(DIST)/tavix-edit-$(VERSION)-windows-x64.zip
WEB_BUILD ?= build-web
WEB_PORT ?= 8014
# Debian's emscripten finds its node modules (acorn) only through NODE_PATH, and writes to its
# cache, of which the setup script makes a writable copy.
WEB_ENV = NODE_PATH=/usr/share/nodejs EM_CACHE=$(abspath $(WEB_BUILD))/em-cache

FILES ?=
MUTATE_ARGS ?=

.PHONY: all deps build run docs test test-normal test-asan test-web fuzz bench package mutate recovery-campaign clean web \
  web-native-parts serve-web windows-deps windows-build windows

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

$(SAMPLE)/tiles.mni: | build
	$(BUILD)/tools/sampledata/tavix-sampledata $(SAMPLE)

run: build $(SAMPLE)/tiles.mni
	$(BUILD)/src/host/tavix-edit --dir $(SAMPLE)

docs: build
	$(BUILD)/tools/docpictures/tavix-docs write docs

test-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTAVIX_SANITIZE=ON -DTAVIX_BUILD_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTAVIX_FUZZ=ON \
	  -DTAVIX_BUILD_TESTS=OFF -DTAVIX_BUILD_BENCH=OFF -DTAVIX_BUILD_WINDOW=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	bash scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The cross-build runs the font generator of the native build; its tests compare the Windows
# programs with the native ones. No debugging information: the zip's programs are stripped,
# and leaving it out halves the build.
windows-deps:
	@bash scripts/install-deps.sh windows

windows-build: build windows-deps
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DTAVIX_BUILD_BENCH=OFF \
	  -DTAVIX_FONTGEN=$(abspath $(BUILD))/src/platform/fontgen/tavix_fontgen \
	  -DTAVIX_NATIVE_BUILD_DIR=$(abspath $(BUILD))
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# The zip and the installer are made first: the tests under wine install the installer.
windows: windows-build
	bash scripts/package-windows.sh $(WINDOWS_BUILD) $(BUILD) $(WINDOWS_ZIP)
	bash scripts/test-windows.sh $(WINDOWS_BUILD) $(JOBS)

# The web build takes two things from the native one: the glyph table and the sample data.
web-native-parts: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target tavix_platform tavix-sampledata

web: web-native-parts
	bash scripts/setup-web.sh $(WEB_BUILD)
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DTAVIX_FONT_TABLE_SOURCE=$(abspath $(BUILD))/src/platform/font_glyphs.cpp \
	  -DTAVIX_BUILD_TESTS=OFF -DTAVIX_BUILD_BENCH=OFF -DTAVIX_BUILD_WINDOW=OFF
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	bash scripts/web-sample-data.sh $(BUILD)/tools/sampledata/tavix-sampledata $(WEB_BUILD)/site/sample

serve-web: web
	@echo "The editor's page: http://127.0.0.1:$(WEB_PORT)/"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/site

test-web: build web
	TAVIX_BUILD_DIR=$(BUILD) TAVIX_SITE_DIR=$(WEB_BUILD)/site node --test $(wildcard tests/web/*_test.mjs)

test: test-normal test-asan fuzz test-web windows

# The Debian package from the normal build, into dist/.
package: build
	cd $(BUILD) && cpack -G DEB -B $(CURDIR)/dist
	rm -rf dist/_CPack_Packages
	@ls dist/*.deb

bench: build
	for b in $(BUILD)/bench/*_bench; do $$b; done

# The editor's own time for a fixed script in the web page against the native build; the
# record is bench/web-editor-time.md.
.PHONY: bench-web
bench-web: build web
	TAVIX_BUILD_DIR=$(BUILD) TAVIX_SITE_DIR=$(WEB_BUILD)/site node bench/web_editor_time.mjs

mutate: deps
	python3 scripts/mutate $(MUTATE_ARGS) $(FILES)

# Kills random editing sessions and checks their recovery copies (CAMPAIGN_ARGS="--signal ENDS",
# "--sessions 200 --editor build-asan/src/host/tavix-edit", ...).
recovery-campaign: build
	python3 scripts/recovery-campaign $(CAMPAIGN_ARGS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD) $(WINDOWS_BUILD) $(DIST) build-mutate
