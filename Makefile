# The two commands: `make run` plays the game, `make test` runs the tests.
.PHONY: run test build deps bench clean format

ARGS ?=

deps:
	@tools/deps.sh

build: deps
	@cmake --preset default > /dev/null
	@cmake --build --preset default

run: build
	./build/app/armsim $(ARGS)

test: build
	ctest --preset default

bench: build
	./build/bench/armsim_bench

clean:
	rm -rf build build-sanitize

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
