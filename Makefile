# The two commands of the README. Both work on a fresh Debian 12 machine as root.
BUILD ?= build
JOBS ?= $(shell nproc)
PACKAGES = cmake g++ make qt6-base-dev libgl-dev libjpeg62-turbo-dev \
           libgtest-dev libgmock-dev libbenchmark-dev \
           libjpeg-turbo-progs unrtf poppler-utils fonts-dejavu-core fonts-dejavu-extra xdg-utils

.PHONY: run test build deps

# Installs what is missing, builds, and starts the designer from its program folder.
run: deps build
	cd $(BUILD)/QuilloCard && ./quillocard

# Installs what is missing, builds, and runs every test through CTest.
test: deps build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQC_WARNINGS_AS_ERRORS=ON
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi
