# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (posix threads); test programs run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(wg_mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${wg_mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${wg_mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${wg_mingw_triplet}-windres)

# Headers, libraries and packages come from the cross toolchain and from the roots given on the command line
# (tools/build-windows.sh gives the prefix holding the cross-built libxmp and GoogleTest), never from the Linux
# system; programs (windres, wine) come from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${wg_mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained file per program: libstdc++, libgcc and winpthread linked in, so that a program imports
# nothing but Windows' own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# CTest, gtest_discover_tests and the build steps that run a program of this build (the resource embedder, the
# icon packer) start it under Wine. WINEPREFIX and WINEDEBUG come from the environment (tools/build-windows.sh and
# tools/test-windows.sh set both).
find_program(WG_WINE_PROGRAM wine)
if(WG_WINE_PROGRAM)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${WG_WINE_PROGRAM})
endif()
