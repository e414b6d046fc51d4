# Short names for the CMake presets. Each target first installs the packages that it lacks.
PRESETS := release sanitize i386 i386-gcc
SOURCES := $(shell find include src tests bench examples -name '*.h' -o -name '*.c' -o -name '*.cpp')

# The cases of `make bench`, as a regular expression. FILTER=pairs times all 136 conversions.
FILTER := -^pairs

.PHONY: demo test $(PRESETS:%=test-%) bench lint format clean
.NOTPARALLEL:

demo:
	@scripts/require.sh build
	cmake --preset demo
	cmake --build build/demo
	build/demo/examples/pelix_demo build/demo.bmp

test: $(PRESETS:%=test-%)

$(PRESETS:%=test-%): test-%:
	@scripts/require.sh build test $(findstring i386,$*)
	cmake --preset $*
	cmake --build build/$*
	ctest --test-dir build/$* --parallel $$(nproc) --output-on-failure --no-tests=error

bench:
	@scripts/require.sh build test
	cmake --preset release
	cmake --build build/release --target pelix_bench
	build/release/bench/pelix_bench --benchmark_filter='$(FILTER)'

lint:
	@scripts/require.sh build test lint
	clang-format --dry-run --Werror $(SOURCES)
	cmake --preset release
	printf '%s\n' $(filter %.c %.cpp,$(SOURCES)) | xargs -P $$(nproc) -n 1 clang-tidy --quiet -p build/release

format:
	@scripts/require.sh lint
	clang-format -i $(SOURCES)

clean:
	rm -rf build
