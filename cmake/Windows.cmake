# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build: cross-compiled on Debian with mingw-w64, configured with
# the qt-cmake of the Qt that scripts/build-qt-windows.sh makes, and run
# under Wine (see README, "Building for Windows").

# Every program is one file that needs no DLL beyond Windows' own: the C++
# runtime and the threads library are linked in, as Qt is.
add_link_options(-static)
# A Release program leaves its symbols out: 40 MB become about 20.
add_link_options($<$<CONFIG:Release>:-s>)
# No link time in the file's header: two builds give the same bytes.
add_link_options(-Wl,--no-insert-timestamp)

# The POSIX forms of the C library's reentrant calls (localtime_r), which
# mingw-w64 offers over the Windows runtime's own when asked: the code
# calls them alike on every platform.
add_compile_definitions(_POSIX_THREAD_SAFE_FUNCTIONS)

# pkg-config looks for Windows libraries only, where mingw-w64 keeps their
# descriptions: the build machine's (xcb, wayland-client) are not for this
# program.
set(ENV{PKG_CONFIG_LIBDIR} /usr/x86_64-w64-mingw32/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Qt is static: its plugins (the Windows platform, the image formats, the
# printing backend) are linked into each program by Qt's own CMake packages,
# which include them unless told to skip them. Debian's source of Qt 6.8
# makes skipping the default (its own Qt has the plugins in packages of
# their own), which leaves the program with no platform plugin at all: it
# only shows "no Qt platform plugin could be initialized".
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)

# Programs of the build (the tests, and the build's own listing of them) run
# under Wine, in a prefix of the build folder's own.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${PROJECT_SOURCE_DIR}/tests/windows/wine-run.sh --again-if-silent ${PROJECT_BINARY_DIR}/wine-prefix)
endif()

# Debian's GoogleTest is built for the build machine; its sources
# (googletest, which libgtest-dev brings) are built here for Windows, under
# the names find_package(GTest) gives.
function(verbolandia_windows_googletest)
  set(source /usr/src/googletest)
  if(NOT EXISTS ${source}/CMakeLists.txt)
    message(FATAL_ERROR "the Windows tests need GoogleTest's sources in ${source} (Debian: googletest)")
  endif()
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(${source} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # GoogleTest makes those names itself from 1.11 on.
  foreach(library gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${library})
      add_library(GTest::${library} ALIAS ${library})
    endif()
  endforeach()
endfunction()
