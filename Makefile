# The two commands of the README, `make run` and `make test`, and
# `make install` and `make deb`; `make test-sanitize` runs every test built
# with ASan and UBSan (the preset "sanitize", in build-sanitize).
BUILD_DIR ?= build
# The programs as they are installed and packaged: a Release build of its
# own, without the tests, on which a newer compiler's new warning is no
# error.
RELEASE_DIR ?= build-release
JOBS ?= $(shell nproc)

.PHONY: run test test-sanitize install deb release-build packages configure bench clean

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

# Installs no Debian package: names the apt-get line for what is missing.
release-build:
	@sh scripts/ensure-packages.sh --build --check
	@cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DKALIDROX_WERROR=OFF \
	  -DKALIDROX_TESTS=OFF >/dev/null
	cmake --build $(RELEASE_DIR) -j $(JOBS)

# PREFIX (default /usr/local) and DESTDIR as usual.
install: release-build
	cmake --install $(RELEASE_DIR) --strip $(if $(PREFIX),--prefix $(PREFIX))

# $(RELEASE_DIR)/kalidrox_VERSION_ARCH.deb
deb: release-build
	cd $(RELEASE_DIR) && cpack -G DEB

bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	sh scripts/run-benchmarks.sh $(BUILD_DIR)
	sh scripts/bench-calc.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(RELEASE_DIR) build-sanitize
