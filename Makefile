# The two commands: `make run` plays the game, `make test` runs the tests
# (the default build's, then the same tests built with the address and
# undefined-behaviour sanitizers).
.PHONY: run test build build-sanitize deps bench clean format screens

ARGS ?=

deps:
	@tools/deps.sh

build: deps
	@cmake --preset default > /dev/null
	@cmake --build --preset default

run: build
	./build/app/armsim $(ARGS)

build-sanitize: deps
	@cmake --preset sanitize > /dev/null
	@cmake --build --preset sanitize

test: build
	ctest --preset default
	@$(MAKE) --no-print-directory build-sanitize
	ctest --preset sanitize

screens: build
	@tools/screens.sh

bench: build
	./build/bench/armsim_bench

clean:
	rm -rf build build-sanitize

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
