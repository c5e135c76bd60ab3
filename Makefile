# Two entry points: `make run` builds, installs and starts the program, `make test` builds and
# runs all tests.
BUILD ?= build
JOBS ?= $(shell nproc)
# The program folder is $(PREFIX)/lib/ziffernpilot and holds the user's files too, so it lies
# outside the build: `make clean` and a rebuild leave them alone.
PREFIX ?= $(HOME)/.local

.PHONY: deps configure build install run test screenshots language-files bench clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# brings the program's own files in the program folder up to date
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX) >/dev/null

run: install
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
		$(PREFIX)/bin/ziffernpilot; \
	else \
		xvfb-run -a -s "-screen 0 1280x1024x24" $(PREFIX)/bin/ziffernpilot; \
	fi

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# `make screenshots SCREEN_LANG=en` renders in another language (its code from land/)
screenshots: build
	@mkdir -p $(BUILD)/screens
	@QT_QPA_PLATFORM=offscreen $(BUILD)/bin/zp_screenshots $(BUILD)/screens $(SCREEN_LANG)
	@echo "screenshots in $(BUILD)/screens"

# The catalogue of the forms and the German files from the program as it stands, then
# every language from its word list in resources/translations/.
language-files: build
	@QT_QPA_PLATFORM=offscreen $(BUILD)/bin/zp_language export resources/bin/land
	@QT_QPA_PLATFORM=offscreen $(BUILD)/bin/zp_language build resources/translations resources/bin/land
	@cmake --build $(BUILD) --target program_folder >/dev/null

# the benchmark programs, then the start-up against a bare window (bench/startup.sh)
bench: build
	@for b in $(BUILD)/bench/*; do if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; done
	@bench/startup.sh $(BUILD)

clean:
	@rm -rf $(BUILD)
