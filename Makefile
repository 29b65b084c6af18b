# The commands of the README: `make demo`, `make test` and `make package`.
BUILD_DIR ?= build
JOBS ?= 2

.PHONY: demo test package deps build fuzz bench clean

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

demo: build
	@examples/run-demo $(BUILD_DIR)/bin

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The Debian package, from the four programs alone: $(BUILD_DIR)/deb/*.deb
package: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD_DIR) --target deb -j $(JOBS)

fuzz:
	@scripts/install-deps --fuzz
	@scripts/run-fuzz

clean:
	rm -rf $(BUILD_DIR)
