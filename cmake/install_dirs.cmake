# Where an installation puts things. As Debian installs games by default: the programs in games/,
# their data in share/games/gallows; a distribution with other places sets both
# (-DCMAKE_INSTALL_BINDIR=bin -DGALLOWS_DATA_DIR=share/gallows), each relative to the prefix or
# absolute, as GNUInstallDirs takes its own folders.
if(NOT DEFINED CMAKE_INSTALL_BINDIR)
  set(CMAKE_INSTALL_BINDIR games CACHE PATH "User executables (games)")
endif()
include(GNUInstallDirs)
# A value given on the command line without a type is taken as it stands: a PATH cache entry
# would make it absolute against the current directory, not the prefix.
set(data_dir_help
    "The games' read-only data (nooselet's word list), relative to the prefix or absolute")
get_property(data_dir_type CACHE GALLOWS_DATA_DIR PROPERTY TYPE)
if(data_dir_type STREQUAL "UNINITIALIZED")
  set_property(CACHE GALLOWS_DATA_DIR PROPERTY TYPE PATH)
  set_property(CACHE GALLOWS_DATA_DIR PROPERTY HELPSTRING "${data_dir_help}")
endif()
set(GALLOWS_DATA_DIR "${CMAKE_INSTALL_DATADIR}/games/gallows" CACHE PATH "${data_dir_help}")
if(IS_ABSOLUTE "${GALLOWS_DATA_DIR}")
  set(GALLOWS_FULL_DATA_DIR "${GALLOWS_DATA_DIR}")
else()
  set(GALLOWS_FULL_DATA_DIR "${CMAKE_INSTALL_PREFIX}/${GALLOWS_DATA_DIR}")
endif()
# nooselet finds its installed word list from its own directory.
file(RELATIVE_PATH GALLOWS_DATA_FROM_PROGRAM "${CMAKE_INSTALL_FULL_BINDIR}" "${GALLOWS_FULL_DATA_DIR}")
message(STATUS "Installs the programs into ${CMAKE_INSTALL_FULL_BINDIR}, "
               "the word list into ${GALLOWS_FULL_DATA_DIR}")
