# The Debian packages that building, running and testing Tessavel need, sourced by the scripts.
# shellcheck shell=bash
BUILD_PACKAGES=(cmake make g++ pkg-config python3 qt6-base-dev libgl-dev gzip libfast-float-dev)
RUN_PACKAGES=(fonts-liberation fonts-dejavu-core fonts-urw-base35)
# Making the Debian package (scripts/package).
PACKAGE_PACKAGES=(dpkg-dev file)
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev clang-format
               xvfb xauth dbus at-spi2-core python3-pyatspi imagemagick
               desktop-file-utils appstream lintian dpkg-dev file)
# Tessavel.exe: the cross compiler, wixl and msitools for its installer (under faketime, for the
# same bytes from the same commit), and Wine (with Windows' font metrics) and icoutils to test what
# it builds.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine wine64 fonts-wine icoutils
                  wixl msitools faketime)
# clang: the sanitizer build, the fuzzers and the core against libc++.
FUZZ_PACKAGES=(clang libclang-rt-14-dev libc++-dev libc++abi-dev)
# The web page: Debian's emscripten builds it; its tests run in Debian's Chromium (driven by
# playwright-core from npm, with the machine's Node.js and npm), Firefox ESR (puppeteer-core) and
# WebKitGTK's MiniBrowser with its WebDriver (selenium-webdriver, under Xvfb).
WEB_PACKAGES=(emscripten chromium nodejs firefox-esr webkit2gtk-driver)
