# The two commands of the README. Both work on a fresh Debian 12 machine as root.
BUILD ?= build
JOBS ?= $(shell nproc)
PACKAGES = cmake g++ make qt6-base-dev libgl-dev libjpeg62-turbo-dev \
           libgtest-dev libgmock-dev libbenchmark-dev \
           libjpeg-turbo-progs unrtf poppler-utils fonts-dejavu-core fonts-dejavu-extra xdg-utils \
           dpkg-dev librsvg2-bin
# What makes and checks the Debian package, beyond the build's own.
PACKAGE_TOOLS = fakeroot desktop-file-utils appstream lintian

.PHONY: run test build deps package

# Installs what is missing, builds, and starts the designer from its program folder.
run: deps build
	cd $(BUILD)/QuilloCard && ./quillocard

# Installs what is missing, builds, and runs every test through CTest.
test: deps build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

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
