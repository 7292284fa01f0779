# make run   - install what is missing, build, make the sample data, open the editor on it
# make test  - install what is missing, build normally and with ASan + UBSan, run all tests
# make mutate - plant small faults one at a time and list those no test catches:
#               make mutate FILES="src/app/prompts.cpp"     (every fault in the files named)
#               make mutate MUTATE_ARGS=--all               (every fault in the whole tree)
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
SAMPLE ?= sample-data
FUZZ_SECONDS ?= 20

FILES ?=
MUTATE_ARGS ?=

.PHONY: all deps build run test test-normal test-asan fuzz bench package mutate clean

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

test: test-normal test-asan fuzz

# The Debian package from the normal build, into dist/.
package: build
	cd $(BUILD) && cpack -G DEB -B $(CURDIR)/dist
	rm -rf dist/_CPack_Packages
	@ls dist/*.deb

bench: build
	for b in $(BUILD)/bench/*_bench; do $$b; done

mutate: deps
	python3 scripts/mutate $(MUTATE_ARGS) $(FILES)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) build-mutate
