# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build folder makes the Debian package of what
# `cmake --install` installs, for /usr.
set(CPACK_PACKAGE_NAME orvessa)
set(CPACK_PACKAGE_VENDOR "The Orvessa developers")
set(CPACK_PACKAGE_CONTACT "The Orvessa developers <orvessa@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "walking and body-measurement log as a journey from Tokyo to Kobe")
# CPack puts the summary above the description as its first line and indents
# the lines below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Orvessa keeps a personal log of daily steps, weight and body fat. The steps
walked carry the walker along the 589.5 km railway route from Tokyo to Kobe,
station by station. The window is in Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.com/)
# The linked libraries give most dependencies; the database driver is a
# plugin Qt loads, the window's text needs a Japanese font, and the map reads
# its coasts and borders from GSHHG's files.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libsqlite3-0, zlib1g, fonts-noto-cjk, qt6-translations-l10n, gmt-gshhg-low")
# The finer coasts, drawn at a region's and a town's scale where installed.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gmt-gshhg-high, gmt-gshhg-full")
include(CPack)
