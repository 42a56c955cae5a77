# SPDX-License-Identifier: GPL-3.0-or-later
# Windows packages: a portable zip and a per-user NSIS installer (no administrator rights), both
# holding the programs, their fonts with licence notices, README and LICENSE.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION . RENAME README.txt)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/data/windows/FONTS.txt DESTINATION .)
if(SORVANE_TAHOMA_FONT)
    install(FILES /usr/share/common-licenses/LGPL-2.1 DESTINATION . RENAME LGPL-2.1.txt)
    install(FILES /usr/share/doc/fonts-wine/copyright DESTINATION . RENAME fonts-wine-copyright.txt)
endif()

set(CPACK_PACKAGE_NAME Sorvane)
set(CPACK_PACKAGE_VENDOR Sorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Password files kept enciphered under a master key")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Sorvane)
set(CPACK_PACKAGE_FILE_NAME Sorvane-${PROJECT_VERSION}-windows-x64)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR ZIP NSIS64)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
# Our own installer script (cmake/nsis/NSIS.template.in): per user, into the user's programs folder.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/nsis)
set(CPACK_NSIS_EXECUTABLE makensis)
include(CPack)
