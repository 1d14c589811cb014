# What an installation holds, the same for every distribution: each program in the games
# directory with its manual page, its desktop entry, its AppStream metainfo and its icon,
# nooselet's word list in the data directory it looks in, the README and its pictures, the
# licence and the news in the documentation directory. A distribution's own files (Debian's
# copyright and changelog) belong to its packaging, not here.
find_program(GZIP gzip REQUIRED)
foreach(program nooselet gallowsfest)
  if(NOT TARGET ${program})
    continue()
  endif()
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # A stripping install (cmake --install --strip, and the package) also drops the sections that
  # only name the compiler and linker, as Debian's packages do.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")

  # Manual pages are installed compressed, as Debian's policy asks.
  set(page ${CMAKE_BINARY_DIR}/man/${program}.6.gz)
  add_custom_command(OUTPUT ${page}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
                     COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/man/${program}.6 > ${page}
                     DEPENDS ${PROJECT_SOURCE_DIR}/man/${program}.6)
  add_custom_target(man_${program} ALL DEPENDS ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

  # The desktop entry and the icon are named by the program's AppStream id, so that a software
  # centre shows each game once, and no other package's icon shares the name.
  set(id io.github.quillbrook_well.${program})
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/${id}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/${id}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # One picture for both games, the gallows, in the sizes the desktop's icon theme looks for.
  foreach(size 16 24 32 48 64 128 192 256 512)
    install(FILES ${PROJECT_SOURCE_DIR}/data/icons/gallows-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${id}.png)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/gallows.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${id}.svg)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/data/NOOSELET.LST DESTINATION ${GALLOWS_DATA_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
              ${PROJECT_SOURCE_DIR}/NEWS DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs
        FILES_MATCHING PATTERN "*.svg")
