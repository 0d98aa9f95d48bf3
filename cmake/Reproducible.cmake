# No build path in any file we build: the source and build directories are written as "." and
# "build" in debug information and __FILE__, so two checkouts in different places build the
# same bytes. The build directory comes last because it often lies inside the source tree
# and the compiler tries the last mapping first. The link takes them too: link-time
# optimisation compiles again there, in the build directory.
if(MSVC OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-ffile-prefix-map=a=b quorvel_has_file_prefix_map)
if(quorvel_has_file_prefix_map)
  set(quorvel_prefix_maps -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
  add_compile_options(${quorvel_prefix_maps})
  add_link_options(${quorvel_prefix_maps})
endif()
