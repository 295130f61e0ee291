#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages T7Win needs to build, test and run, skipping those present.
# With --fuzz, also the clang toolchain and its sanitizer runtime that the fuzz targets need; with
# --checks, the formatter, the static checker, the Debian package tools and Node.js (for the glTF
# validator) that continuous integration runs; with --package, the tools that build the Debian
# package.
set -euo pipefail

packages=(
    # building
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-svg-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    libgl-dev libglu1-mesa-dev libegl-dev libpng-dev libx11-dev zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    # the 3D model export (glTF) and the JSON the tests read back
    libtinygltf-dev nlohmann-json3-dev
    # running: Qt's platform plugins, Qt's own translations and Mesa's software renderer
    qt6-qpa-plugins qt6-translations-l10n libgl1-mesa-dri libegl-mesa0
    # testing: the window tests' X server, and the checks of the installed data files
    xvfb xauth fonts-dejavu-core
    appstream desktop-file-utils libxml2-utils shared-mime-info libglib2.0-bin man-db groff-base
)

for arg in "$@"; do
    case "$arg" in
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    --checks)
        packages+=(clang-format-14 clang-tidy-14 git debhelper dpkg-dev lintian nodejs)
        # Node.js from elsewhere may bring its own npm, which the Debian package would clash with.
        command -v npm >/dev/null 2>&1 || packages+=(npm)
        ;;
    --package) packages+=(debhelper dpkg-dev) ;;
    *)
        echo "usage: $0 [--fuzz] [--checks] [--package]" >&2
        exit 2
        ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "error: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
