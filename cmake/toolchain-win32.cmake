# 32-bit flavor: the installer.exe that ships. Wine's 64-bit loader hands a
# 32-bit program to its 32-bit loader, so it runs in a 64-bit prefix under
# WoW64, as on 64-bit Windows.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ZANVO_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
