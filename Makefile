# The two commands of the README:
#   make run    installs what is missing, builds, and starts the dictionary
#   make test   installs what is missing, builds, and runs every test
# Further targets: build, sanitize (tests under ASan + UBSan), bench, fuzz, deps,
# install (PREFIX, default /usr/local; DESTDIR is honoured), package (the Debian
# package), package-test (install it, use it, remove it).

BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
PREFIX ?= /usr/local

# Debian packages the build, the tests and the program need.
PACKAGES := cmake g++ ninja-build make pkg-config \
  qt6-base-dev libqt6sql6-sqlite qt6-qpa-plugins libqt6svg6 \
  libgtest-dev libgmock-dev libbenchmark-dev \
  fonts-hosny-amiri fonts-dejavu-core \
  hunspell hunspell-ar \
  xvfb xauth xdotool xclip imagemagick x11-utils openbox poppler-utils unrtf \
  clang libclang-rt-14-dev clang-format \
  librsvg2-bin dpkg-dev desktop-file-utils appstream

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build run test sanitize bench fuzz install package package-test clean \
  check-style

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

# Configures when the build folder is new or CMAKE_FLAGS differ from the
# flags it was configured with.
configure: deps
	@if [ ! -f $(BUILD)/build.ninja ] || [ "$$(cat $(BUILD)/.cmake-flags 2>/dev/null)" != "$(CMAKE_FLAGS)" ]; then \
	  cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) && echo "$(CMAKE_FLAGS)" > $(BUILD)/.cmake-flags; \
	fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Builds only the programs and their side files, not the tests. The program
# folder is the folder of the executables; darvelo-lookup builds its index
# cache first, so the window opens on the dictionary.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target darvelo darvelo-lookup darvelo_side_files darvelo_help
	$(BUILD)/bin/darvelo-lookup --stats
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "The dictionary window needs a graphical session (no DISPLAY is set). Try it without one: $(BUILD)/bin/darvelo-lookup كتاب, or run the window under xvfb-run."; \
	  exit 1; \
	fi
	$(BUILD)/bin/darvelo

test: build
	cd $(BUILD) && ctest -j $(JOBS) --output-on-failure

# The house rules CI checks: clang-format, and no Qt in the engine.
check-style:
	@bad=$$(for f in $$(git ls-files '*.cpp' '*.h'); do clang-format --dry-run --Werror "$$f" >/dev/null 2>&1 || echo "$$f"; done); \
	if [ -n "$$bad" ]; then echo "Not formatted (run clang-format -i):"; echo "$$bad"; exit 1; fi
	@qt=$$(grep -rlE '#include <Q' dictionary resources lookup platform/*.h || true); \
	if [ -n "$$qt" ]; then echo "Qt included in the engine:"; echo "$$qt"; exit 1; fi

sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDARVELO_SANITIZE=ON \
	  -DDARVELO_WERROR=ON -DDARVELO_BUILD_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest -j $(JOBS) --output-on-failure

bench: build
	$(BUILD)/bench-bin/darvelo_bench

# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS.
fuzz: deps
	bash fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package build/darvelo_<version>_<arch>.deb (CPack, dependencies
# from dpkg-shlibdeps); install it with apt-get install ./build/darvelo_*.deb.
package: build
	cd $(BUILD) && cpack -G DEB

# Installs the package, uses it as an ordinary user, removes it (as root).
package-test: package
	$(SUDO) bash tests/package/run_package_test.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
