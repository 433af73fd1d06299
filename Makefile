# Set-up commands: both install what is missing first.
BUILD_DIR ?= build
SANITIZE ?= OFF
CMAKE_FLAGS ?=

FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: deps configure build test demo desktop bench fuzz format clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDKIT_SANITIZE=$(SANITIZE) -DGRIDKIT_BUILD_BENCH=ON $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure

demo: build
	@$(BUILD_DIR)/apps/gridkit/gridkit demo --out-dir $(BUILD_DIR)/demo

# The desktop host; it needs a display (QT_QPA_PLATFORM=offscreen runs it without).
desktop: build
	@$(BUILD_DIR)/apps/gridkit-desktop/gridkit-desktop

bench: build
	@$(BUILD_DIR)/bench/gridkit_bench

# Each harness runs for FUZZ_SECONDS on a copy of its seed corpus.
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDKIT_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) --target fuzz_all
	@scripts/run-fuzz $(FUZZ_DIR) $(FUZZ_SECONDS)

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf $(BUILD_DIR)
