# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's identity on a desktop, and its Debian package.
#
# The reverse-DNS id names the desktop entry, the AppStream component, the
# installed icon and the application's desktop file name at run time; they
# must agree, so it is written here once and configured into each of them.
set(VERBOLANDIA_APP_ID org.verbolandia.Verbolandia)
set(VERBOLANDIA_URL "https://verbolandia.org/" CACHE STRING
    "The project's home page; the AppStream screenshots are under it")
# The screenshots' addresses are made by appending to the home page.
if(NOT VERBOLANDIA_URL MATCHES "/$")
  string(APPEND VERBOLANDIA_URL "/")
endif()
# A game's program goes to games/ under the prefix (/usr/games in the package,
# which Debian's PATH holds); bin suits a prefix such as ~/.local.
set(VERBOLANDIA_INSTALL_BINDIR games CACHE STRING "Where the program is installed, under the prefix")
set(VERBOLANDIA_MAINTAINER
    "Verbolandia maintainers <maintainers@users.noreply.c-seed-7a1a0b41.example>")

# The manual page and the changelog are installed gzip-compressed, without a
# time stamp in the header, so that two builds give the same package.
set(verbolandia_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/verbolandia)
set(verbolandia_docs ${PROJECT_BINARY_DIR}/doc/verbolandia.6.gz ${PROJECT_BINARY_DIR}/doc/changelog.gz)
configure_file(${PROJECT_SOURCE_DIR}/doc/changelog.in ${PROJECT_BINARY_DIR}/doc/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/doc/copyright.in ${PROJECT_BINARY_DIR}/doc/copyright @ONLY)
add_custom_command(
  OUTPUT ${verbolandia_docs}
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/doc/verbolandia.6 > ${PROJECT_BINARY_DIR}/doc/verbolandia.6.gz
  COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/doc/changelog > ${PROJECT_BINARY_DIR}/doc/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/doc/verbolandia.6 ${PROJECT_BINARY_DIR}/doc/changelog
  VERBATIM)
add_custom_target(verbolandia_docs ALL DEPENDS ${verbolandia_docs})
install(FILES ${PROJECT_BINARY_DIR}/doc/verbolandia.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/doc/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${verbolandia_doc_dir})

# cpack -G DEB in the build folder makes verbolandia_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME verbolandia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Verbolandia maintainers")
set(CPACK_PACKAGE_CONTACT "${VERBOLANDIA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vocabulary game teaching Spanish words to English speakers")
set(CPACK_PACKAGE_DESCRIPTION
"A Spanish word stands in an oval on the left and is spoken aloud; three
English words stand in ovals on the right, and the player clicks the one
that matches. A game is six categories of five words: tools, months, the
city, car parts, engineering and the times of a day. A right answer earns
4 points on the first try, 2 on the second and 1 on the third.

The instructions can be read on screen and printed. The words are drawn in
a decorative face picked at random at every start from those installed;
ttf-mscorefonts-installer adds four of them.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VERBOLANDIA_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see, for it is loaded at run time or spoken to:
# the Wayland platform plugin (the xcb one comes with libqt6gui6), a sound
# server for libpulse to play through, and the face that stands in for Arial.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland, pulseaudio | pipewire-pulse, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS ttf-mscorefonts-installer)
include(CPack)
