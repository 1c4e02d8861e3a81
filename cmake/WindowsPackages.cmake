# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The packages for Windows players, made by `cmake --build <dir> --target
# windows_packages`: a portable zip (the program and its licence in one
# folder) and an installer made with NSIS. Both are reproducible: the same
# program gives the same bytes, whenever and wherever they are made. The
# zip's entries carry the release's date (debian/changelog) and no owner;
# the installer stores no file dates, and makensis takes its own time stamp
# from SOURCE_DATE_EPOCH, set to the release's date.
find_program(VERBOLANDIA_ZIP zip)
find_program(VERBOLANDIA_MAKENSIS makensis)
if(NOT VERBOLANDIA_ZIP OR NOT VERBOLANDIA_MAKENSIS)
  message(STATUS "no zip or makensis: the Windows packages are not built (scripts/deps.sh windows)")
  return()
endif()

set(packages ${PROJECT_BINARY_DIR}/packages)
set(stem Verbolandia-${PROJECT_VERSION}-windows-x86_64)
set(VERBOLANDIA_ZIP_FILE ${packages}/${stem}.zip)
set(VERBOLANDIA_INSTALLER ${packages}/${stem}-setup.exe)
set(VERBOLANDIA_LICENCE ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
set(VERBOLANDIA_PROGRAM $<TARGET_FILE:verbolandia>)
set(version4 ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
foreach(part PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    string(APPEND version4 .0)
  else()
    string(APPEND version4 .${PROJECT_VERSION_${part}})
  endif()
endforeach()
set(VERBOLANDIA_VERSION4 ${version4})
# The release's noon as seconds since the epoch.
execute_process(COMMAND date -u -d "${VERBOLANDIA_RELEASE_DATE} 12:00:00" +%s
                OUTPUT_VARIABLE release_epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/verbolandia.nsi.in ${packages}/verbolandia.nsi.in @ONLY)
file(GENERATE OUTPUT ${packages}/verbolandia.nsi INPUT ${packages}/verbolandia.nsi.in)

# The zip: a folder of the stem's name with the program and COPYING.txt,
# dated the release's noon, in UTC, with no extra fields (owners, times).
set(staged ${packages}/zip/${stem})
add_custom_command(
  OUTPUT ${VERBOLANDIA_ZIP_FILE}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${packages}/zip ${VERBOLANDIA_ZIP_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${staged}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:verbolandia> ${staged}/verbolandia.exe
  COMMAND ${CMAKE_COMMAND} -E copy ${VERBOLANDIA_LICENCE} ${staged}/COPYING.txt
  COMMAND chmod 0644 ${staged}/verbolandia.exe ${staged}/COPYING.txt
  COMMAND chmod 0755 ${staged}
  COMMAND touch -d @${release_epoch} ${staged}/verbolandia.exe ${staged}/COPYING.txt ${staged}
  COMMAND ${CMAKE_COMMAND} -E chdir ${packages}/zip env TZ=UTC ${VERBOLANDIA_ZIP} -X -q -9
          ${VERBOLANDIA_ZIP_FILE} ${stem}/ ${stem}/COPYING.txt ${stem}/verbolandia.exe
  DEPENDS verbolandia ${VERBOLANDIA_LICENCE}
  VERBATIM)
add_custom_command(
  OUTPUT ${VERBOLANDIA_INSTALLER}
  COMMAND env SOURCE_DATE_EPOCH=${release_epoch} ${VERBOLANDIA_MAKENSIS} -V2 -NOCD ${packages}/verbolandia.nsi
  DEPENDS verbolandia ${VERBOLANDIA_LICENCE} ${packages}/verbolandia.nsi
  WORKING_DIRECTORY ${packages}
  VERBATIM)
add_custom_target(windows_packages ALL DEPENDS ${VERBOLANDIA_ZIP_FILE} ${VERBOLANDIA_INSTALLER})
