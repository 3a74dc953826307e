# The Debian packages that building, running and testing Tessavel need, sourced by the scripts.
# shellcheck shell=bash
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libgl-dev)
RUN_PACKAGES=(fonts-liberation fonts-dejavu-core fonts-urw-base35 fonts-texgyre)
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev clang-format
               xvfb xauth dbus at-spi2-core python3-pyatspi imagemagick)
