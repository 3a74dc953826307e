# The Debian packages that building and testing Tessavel need, sourced by the scripts.
# shellcheck shell=bash
BUILD_PACKAGES=(cmake make g++ pkg-config)
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev)
