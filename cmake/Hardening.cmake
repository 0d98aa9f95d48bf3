# The hardening Debian builds its packages with (dpkg-buildflags, hardening=+all), on for the
# optimised configurations wherever this project is built, not only inside a packaging step.
# The sanitizer and fuzz builds bring their own instrumentation and stay without it.
if(NOT QUORVEL_HARDENING OR MSVC OR APPLE OR QUORVEL_SANITIZE OR QUORVEL_BUILD_FUZZ
   OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()

include(CheckCXXCompilerFlag)

# PIE is left to the compiler, which on Debian produces it by default, as dpkg-buildflags
# assumes. Asking CMake for it adds -pie to the link, and link-time optimisation then builds
# the Qt programs as PIE rather than the PIC Qt demands: qobject_cast stops finding Qt's
# classes.

set(quorvel_hardening_compile
  -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat -Werror=format-security
  -Wdate-time)
# Both depend on the target processor: the first on the compiler, the second on x86. Windows
# probes each new stack page itself, and MinGW's GCC 12 fails on stack-clash probes under
# link-time optimisation.
set(quorvel_target_dependent -fstack-clash-protection -fcf-protection)
if(WIN32)
  list(REMOVE_ITEM quorvel_target_dependent -fstack-clash-protection)
endif()
foreach(flag IN LISTS quorvel_target_dependent)
  string(MAKE_C_IDENTIFIER "quorvel_has${flag}" has_flag)
  check_cxx_compiler_flag(${flag} ${has_flag})
  if(${has_flag})
    list(APPEND quorvel_hardening_compile ${flag})
  endif()
endforeach()

set(quorvel_optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
foreach(flag IN LISTS quorvel_hardening_compile)
  add_compile_options("$<${quorvel_optimised}:${flag}>")
endforeach()
if(WIN32)
  # MinGW's C library has neither the stack guard nor the checked string functions: libssp
  # brings both. Address-space randomisation, above 4 GB too, and no execution of data.
  add_link_options("$<${quorvel_optimised}:-fstack-protector-strong>"
    -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat)
else()
  add_link_options("$<${quorvel_optimised}:-Wl,-z,relro>" "$<${quorvel_optimised}:-Wl,-z,now>")
endif()
