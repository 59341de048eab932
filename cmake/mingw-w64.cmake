# Builds for 64-bit Windows on Debian with mingw-w64:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
# The posix-thread compilers, because GoogleTest needs std::mutex, which the
# win32-thread ones lack. Programs link statically, so they import only
# system DLLs, and run here under Wine (wine64 from Debian's package).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TINDO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TINDO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TINDO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TINDO_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TINDO_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Programs of the build run under Wine in a prefix of the build's own, so
# that a ctest run by hand makes none in the user's home.
# scripts/test-windows starts its wineserver first. cmake/wine-run runs a
# program again whose Wine died in the Linux loader while exiting.
find_program(TINDO_WINE NAMES wine wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(TINDO_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${CMAKE_COMMAND} -E env
                                      WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all
                                      WINEDLLOVERRIDES=mscoree,mshtml= ${TINDO_WINE})
endif()
