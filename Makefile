# The two commands of the README. Both work on a fresh Debian 12 machine as root.
BUILD ?= build
JOBS ?= $(shell nproc)
PACKAGES = cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libgl-dev libjpeg62-turbo-dev zlib1g-dev \
           qt6-image-formats-plugins libheif-dev \
           libgtest-dev libgmock-dev libbenchmark-dev \
           libjpeg-turbo-progs unrtf poppler-utils xdg-utils dpkg-dev librsvg2-bin \
           qt6-l10n-tools qt6-translations-l10n \
           $(FONTS)
# The faces documents' fonts are drawn with (formats/font_faces.cpp); the
# Debian package depends on them too (package.cmake). fontconfig's tools let
# the tests list the fonts they see.
FONTS = fontconfig fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 fonts-crosextra-carlito \
        fonts-crosextra-caladea fonts-urw-base35
# What makes and checks the Debian package, beyond the build's own.
PACKAGE_TOOLS = fakeroot desktop-file-utils appstream lintian

FUZZ_BUILD ?= build-fuzz
SANITIZE_BUILD ?= build-sanitize
FUZZ_PACKAGES = clang libclang-rt-dev

.PHONY: run test build deps package fuzz test-sanitized bench bench-baseline

# Installs what is missing, builds, and starts the designer from its program folder.
run: deps build
	cd $(BUILD)/QuilloCard && ./quillocard

# Installs what is missing, builds, and runs every test through CTest.
test: deps build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Installs what is missing, builds, and runs every benchmark of bench/ (the
# list CMake writes), then prints one table of the figures of BENCHMARKS: each
# the median of paired runs A / B with its spread (the README says what each
# means); the others print their own output. A few minutes; QC_BENCH_PAIRS=N
# sets the pairs of every figure. Fails when a figure could not be measured.
BENCHMARKS = bench_compose bench_metafile bench_rtf bench_jpeg bench_render bench_print bench_batch bench_open
bench: deps build bench-baseline
	@table=$$(mktemp); status=0; \
	for b in $(BENCHMARKS); do \
	  echo "== $$b"; QC_BENCH_TABLE=$$table $(BUILD)/bench/$$b || status=1; \
	done; \
	for b in $$(cat $(BUILD)/bench/benchmarks.txt); do \
	  case " $(BENCHMARKS) " in *" $$b "*) continue;; esac; \
	  echo "== $$b"; QT_QPA_PLATFORM=offscreen $(BUILD)/bench/$$b || status=1; \
	done; \
	echo; printf '%-58s %-8s %8s   %s\n' "figure (A / B)" goal median "spread (lowest .. highest), pairs, load before .. after"; \
	cat $$table; rm -f $$table; exit $$status

# bench_open's other side: its child program built from BASELINE_COMMIT, the
# designer before its card became a CardDocument, in $(BUILD)/baseline (the
# sources from git, built once, then only again when the child's source changed).
BASELINE_COMMIT = 4241e25
BASELINE = $(BUILD)/baseline
bench-baseline:
	@if [ ! -f $(BASELINE)/src/CMakeLists.txt ]; then \
	  mkdir -p $(BASELINE)/src && git archive $(BASELINE_COMMIT) | tar -x -C $(BASELINE)/src; \
	fi
	cp bench/bench_open_child.cpp $(BASELINE)/src/bench/
	grep -q bench_open_child $(BASELINE)/src/bench/CMakeLists.txt || \
	  echo 'qc_bench(bench_open_child qc_editor)' >> $(BASELINE)/src/bench/CMakeLists.txt
	cmake -S $(BASELINE)/src -B $(BASELINE)/build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQC_BUILD_TESTS=OFF \
	  $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
	cmake --build $(BASELINE)/build -j $(JOBS) --target bench_open_child

# Installs what is missing, builds, makes the Debian package $(BUILD)/quillocard_*.deb
# and checks it with desktop-file-validate, appstreamcli and lintian.
package: PACKAGES += $(PACKAGE_TOOLS)
package: deps build
	cd $(BUILD) && cpack -G DEB
	desktop-file-validate data/package/org.quillocard.QuilloCard.desktop
	appstreamcli validate --no-net $(BUILD)/package/org.quillocard.QuilloCard.metainfo.xml
	lintian --fail-on error $(BUILD)/quillocard_*.deb

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQC_WARNINGS_AS_ERRORS=ON
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

# The fuzz targets as libFuzzer programs (clang, ASan + UBSan) in $(FUZZ_BUILD)/fuzz/;
# fuzz/run.sh runs one. `make test` builds them only as input runners.
fuzz:
	$(MAKE) deps PACKAGES="$(PACKAGES) $(FUZZ_PACKAGES)"
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQC_FUZZ=ON -DQC_BUILD_TESTS=OFF -DQC_BUILD_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

# Every test under ASan and UBSan, stopping at the first report; optimised
# lightly and without debug information so that it builds quickly. The build
# runs the test programs too, to list their tests.
SANITIZER_ENV = LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan_suppressions.txt UBSAN_OPTIONS=print_stacktrace=1
test-sanitized: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1 \
	  -DQC_SANITIZE=ON -DQC_BUILD_BENCH=OFF
	$(SANITIZER_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
