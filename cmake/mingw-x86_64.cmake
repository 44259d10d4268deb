set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
# Wine's own programs, named without a path, start in the architecture of the loader that starts them.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
