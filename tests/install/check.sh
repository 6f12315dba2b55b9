#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check.sh install|package <build folder> <layout probe>
#
# install: installs the build into a temporary folder through DESTDIR and
# checks the tree, that the installed program answers and finds its report
# layout, the launcher entry and metainfo with their validators, and the
# manual page.
# package: makes the Debian package in a temporary folder and checks its
# files and dependencies, and that lintian accepts it.
set -euo pipefail

check=$1
build=$2
probe=$3
id=org.orvessa.Orvessa

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Every file a user's machine gets, relative to the prefix.
expected="bin/orvessa
share/applications/$id.desktop
share/doc/orvessa/changelog.gz
share/doc/orvessa/copyright
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/orvessa.1.gz
share/metainfo/$id.metainfo.xml
share/orvessa/WalkRecord.rav"

if [ "$check" = install ]; then
    DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
    prefix="$work/root/usr"
    installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
    [ "$installed" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$installed"))"

    version=$("$prefix/bin/orvessa" --version)
    [ "$version" = "Orvessa 1.0" ] || fail "the installed program says '$version'"

    # The probe reads the layout as the program does, from the program's folder.
    cp "$probe" "$prefix/bin/"
    found=$("$prefix/bin/$(basename "$probe")") || fail "the installed layout is not found"
    [ "$found" = "$prefix/share/orvessa" ] || fail "the layout is found in '$found'"

    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
    else
        echo "desktop-file-validate is not installed: launcher entry not validated"
    fi
    if command -v appstreamcli >/dev/null; then
        appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null \
            || fail "appstreamcli validate: $(appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml")"
    else
        echo "appstreamcli is not installed: metainfo not validated"
    fi
    # The manual page shows without a complaint from man and describes every
    # option the program's help lists.
    page="$prefix/share/man/man1/orvessa.1.gz"
    manual=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$work/man.log") || fail "man: $(cat "$work/man.log")"
    [ ! -s "$work/man.log" ] || fail "man warns: $(cat "$work/man.log")"
    grep -q '^NAME' <<<"$manual" || fail "the manual page has no NAME section"
    help=$("$prefix/bin/orvessa" --help)
    options=$(grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' <<<"$help" | sed 's/^[ ,]*//' | LC_ALL=C sort -u)
    [ -n "$options" ] || fail "no option found in the help: $help"
    for option in $options; do
        # Whole options only: -v is not found inside --version.
        grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" <<<"$manual" || fail "the manual page does not describe $option"
    done
    echo "installed tree, program, layout, desktop files and manual page ($(echo $options)) as expected"
elif [ "$check" = package ]; then
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 \
        || fail "cpack: $(cat "$work/cpack.log")"
    debs=("$work"/package/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single package"
    deb=${debs[0]}

    packaged=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | LC_ALL=C sort)
    [ "$packaged" = "$expected" ] || fail "packaged files differ:
$(diff <(echo "$expected") <(echo "$packaged"))"

    [ "$(dpkg-deb -f "$deb" Package)" = orvessa ] || fail "package name"
    [ "$(dpkg-deb -f "$deb" Version)" = 1.0 ] || fail "package version"
    depends=$(dpkg-deb -f "$deb" Depends)
    # From the linked libraries (shlibdeps), plus what is loaded or shown at run time.
    for needed in libc6 libqt6widgets6 libqt6sql6 libqt6charts6 libqt6sql6-sqlite fonts-noto-cjk; do
        grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "the package does not depend on $needed: $depends"
    done
    [ "$(dpkg-deb -f "$deb" Suggests)" = "gmt-gshhg-high, gmt-gshhg-full" ] || fail "the package's suggestions"

    # Debian's own checker, errors and warnings alike. As root it adds a note
    # that it runs as root, which is all it may say.
    allowRoot=()
    if [ "$(id -u)" -eq 0 ]; then
        allowRoot=(--allow-root)
    fi
    if command -v lintian >/dev/null; then
        lintian "${allowRoot[@]}" --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 \
            || fail "lintian: $(cat "$work/lintian.log")"
        if grep -v 'running with root privileges' "$work/lintian.log" | grep -q .; then
            fail "lintian: $(cat "$work/lintian.log")"
        fi
    else
        fail "lintian is not installed (tools/install-deps.sh installs it)"
    fi
    echo "package $(basename "$deb"): files as installed, lintian has nothing to say; depends on $depends"
else
    fail "unknown check '$check'"
fi
