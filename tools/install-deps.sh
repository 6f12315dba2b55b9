#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing Orvessa needs on Debian 12,
# and nothing when it is all there already.
set -euo pipefail

packages=(
    cmake g++ make clang-format
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev libqt6sql6-sqlite libgl-dev
    libsqlite3-dev libgeographiclib-dev libquazip1-qt6-dev zlib1g-dev
    libnetcdf-dev gmt-gshhg-low
    fonts-noto-cjk qt6-translations-l10n qt6-l10n-tools
    poppler-utils dbus-daemon
    dpkg-dev file desktop-file-utils appstream lintian man-db
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
