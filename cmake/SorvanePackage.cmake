# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: "cpack -G DEB" in the build folder gives sorvane_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME sorvane)
set(CPACK_PACKAGE_VENDOR "Sorvane developers")
set(CPACK_PACKAGE_CONTACT "Sorvane developers <sorvane@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keeper of password files with a Qt window")
# Extended description lines within 80 columns, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Sorvane keeps each password as the first line of a file of its own, in plain\n\
form or enciphered under a master key. One window copies the selected file's\n\
password to the clipboard, writes a typed or generated password into a file,\n\
generates passwords, browses folders, and creates, deletes and renames password\n\
files and folders. sorvane-cli does the same key work from the shell.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages (Qt 6, libwayland, libxcb, the C++ runtime) come from dpkg-shlibdeps. Qt's
# Wayland plugin is loaded, not linked: without it the window cannot open in a Wayland session that
# has no XWayland, so it is a dependency, not a recommendation.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's plain face is fonts-wine's Tahoma, linked from /usr/share/sorvane.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland, fonts-wine")

include(CPack)
