# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads, so std::thread
# works). QUORVEL_FIND_ROOTS names the prefixes built for Windows (Qt, GoogleTest) that
# packages, libraries and headers are found in; nothing is taken from the host's /usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Try-compiles read this file again and must see the same roots.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORVEL_FIND_ROOTS)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
foreach(root IN LISTS QUORVEL_FIND_ROOTS)
  # Un-normalised roots ("a/../b") make Qt's package files miss their own components.
  get_filename_component(root "${root}" ABSOLUTE)
  list(APPEND CMAKE_FIND_ROOT_PATH "${root}")
endforeach()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No link time in the PE header, so two builds of one commit are the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT -Wl,--no-insert-timestamp)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -Wl,--no-insert-timestamp)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -Wl,--no-insert-timestamp)
