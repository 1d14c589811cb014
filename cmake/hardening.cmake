# The hardening Debian builds its packages with (fortified functions, stack protector, read-only
# relocations bound at start), taken from dpkg-buildflags as a Debian package's build takes it.
# Optimisation and debug information stay the build type's.
option(GALLOWS_HARDENING "Build with the hardening flags of dpkg-buildflags" OFF)
if(NOT GALLOWS_HARDENING)
  return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(FATAL_ERROR "GALLOWS_HARDENING needs dpkg-buildflags (Debian's dpkg-dev)")
endif()

function(gallows_buildflags kind out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${DPKG_BUILDFLAGS} --get ${kind}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O.*|g)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

gallows_buildflags(CPPFLAGS preprocessor)
gallows_buildflags(CXXFLAGS compiler)
gallows_buildflags(LDFLAGS linker)
add_compile_options(${preprocessor} ${compiler})
add_link_options(${linker})
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
