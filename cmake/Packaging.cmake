# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's identity on a desktop, and the files it installs beside the
# program. The Debian package is made from debian/.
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
# The manual page and the changelog are installed gzip-compressed, without a
# time stamp in the header, so that two builds give the same files. The
# Debian package leaves the changelog and the copyright to debhelper, which
# installs the same two files (VERBOLANDIA_INSTALL_DOCS=OFF).
option(VERBOLANDIA_INSTALL_DOCS "Install the changelog and the copyright file" ON)
set(verbolandia_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/verbolandia)
set(verbolandia_docs ${PROJECT_BINARY_DIR}/doc/verbolandia.6.gz ${PROJECT_BINARY_DIR}/doc/changelog.gz)
configure_file(${PROJECT_SOURCE_DIR}/docs/verbolandia.6.in ${PROJECT_BINARY_DIR}/doc/verbolandia.6 @ONLY)
add_custom_command(
  OUTPUT ${verbolandia_docs}
  COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/doc/verbolandia.6 > ${PROJECT_BINARY_DIR}/doc/verbolandia.6.gz
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/debian/changelog > ${PROJECT_BINARY_DIR}/doc/changelog.gz
  DEPENDS ${PROJECT_BINARY_DIR}/doc/verbolandia.6 ${PROJECT_SOURCE_DIR}/debian/changelog
  VERBATIM)
add_custom_target(verbolandia_docs ALL DEPENDS ${verbolandia_docs})
install(FILES ${PROJECT_BINARY_DIR}/doc/verbolandia.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
if(VERBOLANDIA_INSTALL_DOCS)
  install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
          DESTINATION ${verbolandia_doc_dir})
endif()
