# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test packages configure bench clean

packages:
	@sh scripts/ensure-packages.sh

configure: packages
	@cmake -S . -B $(BUILD_DIR) -DKALIDROX_WERROR=ON >/dev/null

run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target kalidrox
	@$(BUILD_DIR)/src/app/kalidrox

test: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	sh scripts/run-benchmarks.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
