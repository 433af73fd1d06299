# SPDX-License-Identifier: MIT
# Set-up commands: both install what is missing first.
BUILD_DIR ?= build
SANITIZE ?= OFF
CMAKE_FLAGS ?=

FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: deps configure build test demo desktop bench fuzz docs format clean

CONFIGURE = cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDKIT_SANITIZE=$(SANITIZE)
# The demo and the desktop build only their own program: no tests, no
# benchmarks, no Designer plugin, and none of the packages those need.
CONFIGURE_LEAN = $(CONFIGURE) -DBUILD_TESTING=OFF -DGRIDKIT_BUILD_BENCH=OFF -DGRIDKIT_DESIGNER_PLUGIN=OFF $(CMAKE_FLAGS) >/dev/null

deps:
	@scripts/install-deps test

configure: deps
	@$(CONFIGURE) -DBUILD_TESTING=ON -DGRIDKIT_BUILD_BENCH=ON -DGRIDKIT_DESIGNER_PLUGIN=ON $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure

demo:
	@scripts/install-deps demo
	@$(CONFIGURE_LEAN)
	@cmake --build $(BUILD_DIR) --target gridkit
	@$(BUILD_DIR)/apps/gridkit/gridkit demo --out-dir $(BUILD_DIR)/demo

# The desktop host; it needs a display (QT_QPA_PLATFORM=offscreen runs it without).
desktop:
	@scripts/install-deps desktop
	@$(CONFIGURE_LEAN)
	@cmake --build $(BUILD_DIR) --target gridkit-desktop
	@$(BUILD_DIR)/apps/gridkit-desktop/gridkit-desktop

bench: build
	@$(BUILD_DIR)/bench/gridkit_bench

# Each harness runs for FUZZ_SECONDS on a copy of its seed corpus.
fuzz:
	@scripts/install-deps fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDKIT_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) --target fuzz_all
	@scripts/run-fuzz $(FUZZ_DIR) $(FUZZ_SECONDS)

# The API reference, build/docs/html/index.html; a warning (an undocumented
# public member) fails it.
docs:
	@scripts/install-deps docs
	@$(CONFIGURE_LEAN)
	@cmake --build $(BUILD_DIR) --target docs

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf $(BUILD_DIR)
