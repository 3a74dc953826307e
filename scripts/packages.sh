# The Debian packages that building, running and testing Tessavel need, sourced by the scripts.
# shellcheck shell=bash
BUILD_PACKAGES=(cmake make g++ pkg-config python3 qt6-base-dev libgl-dev gzip)
RUN_PACKAGES=(fonts-liberation fonts-dejavu-core fonts-urw-base35 fonts-texgyre)
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev clang-format
               xvfb xauth dbus at-spi2-core python3-pyatspi imagemagick
               binutils-mingw-w64-x86-64 desktop-file-utils appstream lintian dpkg-dev file)
