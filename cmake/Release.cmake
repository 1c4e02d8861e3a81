# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The release, as the newest entry of debian/changelog gives it: the one
# place where a release's version and date are written. Read before
# project(), which takes the version. Sets VERBOLANDIA_RELEASE_VERSION,
# VERBOLANDIA_RELEASE_DATE (2026-12-18, for AppStream) and
# VERBOLANDIA_RELEASE_MONTH (December 2026, for the manual page).
set(changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} head LIMIT_COUNT 1)
if(NOT head MATCHES "^verbolandia \\(([0-9.]+)\\) ")
  message(FATAL_ERROR "debian/changelog does not begin with an entry of verbolandia: ${head}")
endif()
set(VERBOLANDIA_RELEASE_VERSION ${CMAKE_MATCH_1})
# The entry's trailer line: " -- Name <address>  Fri, 18 Dec 2026 12:00:00 +0000".
file(STRINGS ${changelog} trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "debian/changelog's first entry has no date in its trailer: ${trailer}")
endif()
set(day ${CMAKE_MATCH_1})
set(abbreviation ${CMAKE_MATCH_2})
set(year ${CMAKE_MATCH_3})
set(months Jan January Feb February Mar March Apr April May May Jun June Jul July Aug August Sep September
    Oct October Nov November Dec December)
list(FIND months ${abbreviation} at)
if(at LESS 0)
  message(FATAL_ERROR "debian/changelog: no month ${abbreviation}")
endif()
math(EXPR name_at "${at} + 1")
math(EXPR number "${at} / 2 + 1")
list(GET months ${name_at} month_name)
if(number LESS 10)
  set(number 0${number})
endif()
if(day LESS 10)
  set(day 0${day})
endif()
set(VERBOLANDIA_RELEASE_DATE ${year}-${number}-${day})
set(VERBOLANDIA_RELEASE_MONTH "${month_name} ${year}")
