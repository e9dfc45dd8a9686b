# -DKARDO_DPKG_BUILDFLAGS=ON compiles and links with the flags Debian builds
# its own packages with, as `dpkg-buildflags` (package dpkg-dev) gives them:
# the hardening of every feature (fortified functions, stack protector,
# read-only relocations bound at start) unless DEB_BUILD_MAINT_OPTIONS says
# otherwise, and source paths made relative for a reproducible build. The
# build type's own optimisation follows them and wins. Read once, at
# configure time.
option(KARDO_DPKG_BUILDFLAGS "Compile and link with the flags of dpkg-buildflags, for a Debian package" OFF)
if(NOT KARDO_DPKG_BUILDFLAGS)
  return()
endif()
find_program(KARDO_DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
if(NOT KARDO_DPKG_BUILDFLAGS_PROGRAM)
  message(FATAL_ERROR "KARDO_DPKG_BUILDFLAGS needs dpkg-buildflags (package dpkg-dev)")
endif()
if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
  set(kardo_maint_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
else()
  set(kardo_maint_options hardening=+all)
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  # Run from the source folder, which -ffile-prefix-map then maps to ".".
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${kardo_maint_options}"
            ${KARDO_DPKG_BUILDFLAGS_PROGRAM} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE kardo_dpkg_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# CMake has no separate preprocessor flags for C++: CPPFLAGS go with CXXFLAGS.
string(APPEND CMAKE_CXX_FLAGS " ${kardo_dpkg_CPPFLAGS} ${kardo_dpkg_CXXFLAGS}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${kardo_dpkg_LDFLAGS}")
message(STATUS "dpkg-buildflags (${kardo_maint_options}): ${kardo_dpkg_CPPFLAGS} ${kardo_dpkg_CXXFLAGS} | ${kardo_dpkg_LDFLAGS}")
