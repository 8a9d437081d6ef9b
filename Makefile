# The two commands of the README, `make run` and `make test`, and
# `make install`; `make test-sanitize` runs every test built with ASan and
# UBSan (the preset "sanitize", in build-sanitize).
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test test-sanitize install packages configure bench clean

# What `cmake --install` puts in place.
INSTALLED_PROGRAMS = kalidrox kalidrox-calc askkey

packages:
	@sh scripts/ensure-packages.sh

configure: packages
	@cmake -S . -B $(BUILD_DIR) -DKALIDROX_WERROR=ON >/dev/null

# Started here, beside the sample KALIDROX.TAB, which it reads from the
# current directory.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target kalidrox
	@$(BUILD_DIR)/src/app/kalidrox

test: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

test-sanitize: packages
	@cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# PREFIX (default /usr/local) and DESTDIR as usual.
install: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(INSTALLED_PROGRAMS)
	cmake --install $(BUILD_DIR) $(if $(PREFIX),--prefix $(PREFIX))

bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	sh scripts/run-benchmarks.sh $(BUILD_DIR)
	sh scripts/bench-calc.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) build-sanitize
