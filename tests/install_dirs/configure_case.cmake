# Configures the install folders afresh with a packager's options, then once more from the cache
# as a rebuild does, and checks both times the folders the configure step reports (OPTIONS: the
# options joined by |).
file(REMOVE_RECURSE ${BUILD})
file(MAKE_DIRECTORY ${BUILD})
string(REPLACE "|" ";" options "${OPTIONS}")
foreach(run first again)
  execute_process(COMMAND ${CMAKE_COMMAND} -Wno-dev -S ${SOURCE} -B ${BUILD} ${options}
                  WORKING_DIRECTORY ${BUILD} OUTPUT_VARIABLE out ERROR_VARIABLE out
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${run} configure failed:\n${out}")
  endif()
  string(FIND "${out}" "Installs the programs into ${PROGRAMS}, the word list into ${DATA}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR
            "${run} configure: expected programs in ${PROGRAMS}, data in ${DATA}:\n${out}")
  endif()
  set(options "")
endforeach()
