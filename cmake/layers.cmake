# The include rules of the layers. Run by the configure step, and by the tests include_rules_* on
# the files as they stand (cmake -DGALLOWS_SOURCE_DIR=DIR -P layers.cmake).
if(NOT DEFINED GALLOWS_SOURCE_DIR)
  set(GALLOWS_SOURCE_DIR ${PROJECT_SOURCE_DIR})
endif()
# A new file re-runs the configure step; a script cannot ask for that.
set(_glob_flags CONFIGURE_DEPENDS)
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.20)
  set(_glob_flags "")
endif()

# The include lines of file f that name the pattern, as a fatal error.
function(_forbid_includes f rule pattern)
  file(STRINGS ${f} _includes REGEX "^#include")
  foreach(line ${_includes})
    if(line MATCHES "${pattern}")
      message(FATAL_ERROR "${f}: ${rule} may not have: ${line}")
    endif()
  endforeach()
endfunction()

# The platform's include lines of file f that name a header not among the allowed ones, as a
# fatal error.
function(_allow_platform_includes f rule allowed)
  file(STRINGS ${f} _includes REGEX "^#include \"platform/")
  foreach(line ${_includes})
    string(REGEX REPLACE "^#include \"platform/([^\"]*)\\.hpp\".*" "\\1" _header "${line}")
    if(NOT _header IN_LIST allowed)
      message(FATAL_ERROR "${f}: ${rule} may not have: ${line} (not a public header of platform/)")
    endif()
  endforeach()
endfunction()

# Each layer may include only the layers below it, and nothing above the platform layer may
# include a POSIX or terminal header. Of the platform, the layers above it may include only its
# public headers, named here: the PC, the DOS and kept files, the player's folder, the lookup of
# its variables and the values they deal in; the program entry is for the programs alone. Every
# other file of the platform is private to it.
set(_posix_headers "unistd\\.h|termios\\.h|signal\\.h|fcntl\\.h|poll\\.h|sys/|portaudio\\.h|vterm\\.h|csignal")
set(_platform_public pc dos_file kept_file player_folder lookup types/attr types/cp437 types/file_state
    types/frame types/key_queue types/printable types/program_end types/random)
set(_public_kit ${_platform_public})
set(_public_play ${_platform_public})
set(_public_kids ${_platform_public} entry/run entry/command_line)
set(_public_party ${_public_kids})
set(_layer_kit "play/|kids/|party/")
set(_layer_play "kids/|party/")
set(_layer_kids "party/")
set(_layer_party "kids/")

foreach(layer kit play kids party)
  file(GLOB_RECURSE _files ${_glob_flags} ${GALLOWS_SOURCE_DIR}/${layer}/*.cpp
       ${GALLOWS_SOURCE_DIR}/${layer}/*.hpp)
  foreach(f ${_files})
    _forbid_includes(${f} "layer ${layer}" "<(${_posix_headers})|\"(${_layer_${layer}})")
    _allow_platform_includes(${f} "layer ${layer}" "${_public_${layer}}")
  endforeach()
endforeach()

# The platform includes no layer above it. Inside it, the values (types/) stand below everything;
# the pure terminal parts (ansi/) and the sound (audio/) stand below the hosts (tty/, web/); the
# hosts and the test PC (headless/) know neither each other nor the program entry; the PC itself
# (the folder's own files) reaches its host only through host.hpp and directory_lock.hpp, and
# knows neither host, the test PC nor the program entry (entry/), which stands above it; and no
# part below the PC reaches up to it.
set(_up_to_the_pc "platform/pc\\.hpp")
set(_part_types "platform/[a-z_]+\\.hpp|platform/(entry|ansi|audio|tty|web|headless)/")
set(_part_entry "platform/(ansi|audio|tty|web|headless)/")
set(_part_platform "platform/(entry|tty|web|headless)/")
set(_part_ansi "platform/(tty|web|audio|headless)/|${_up_to_the_pc}")
set(_part_audio "platform/(ansi|tty|web|headless)/|${_up_to_the_pc}")
set(_part_tty "platform/(web|headless)/|${_up_to_the_pc}")
set(_part_web "platform/(tty|headless)/|${_up_to_the_pc}")
set(_part_headless "platform/(entry|ansi|tty|web|audio)/")

foreach(part platform types entry ansi audio tty web headless)
  set(_folder platform/${part})
  if(part STREQUAL "platform")
    set(_folder platform)
  endif()
  file(GLOB _files ${_glob_flags} ${GALLOWS_SOURCE_DIR}/${_folder}/*.cpp
       ${GALLOWS_SOURCE_DIR}/${_folder}/*.hpp)
  foreach(f ${_files})
    _forbid_includes(${f} "${_folder}" "\"(kit|play|kids|party)/|\"${_part_${part}}")
  endforeach()
endforeach()

# No files include each other in a loop. A source and its header count as one part; round by
# round, the parts that include no part still left are taken away, and what stays is in a loop
# or includes one.
set(_loop_free_folders kit play kids party platform)
set(_left "")
foreach(folder ${_loop_free_folders})
  file(GLOB_RECURSE _files ${_glob_flags} ${GALLOWS_SOURCE_DIR}/${folder}/*.cpp
       ${GALLOWS_SOURCE_DIR}/${folder}/*.hpp)
  foreach(f ${_files})
    file(RELATIVE_PATH _path ${GALLOWS_SOURCE_DIR} ${f})
    string(REGEX REPLACE "\\.[ch]pp$" "" _part ${_path})
    list(APPEND _left ${_part})
    file(STRINGS ${f} _includes REGEX "^#include \"")
    foreach(line ${_includes})
      string(REGEX REPLACE "^#include \"([^\"]*)\\.[ch]pp\".*" "\\1" _used "${line}")
      if(NOT _used STREQUAL _part)
        list(APPEND _uses_${_part} ${_used})
      endif()
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES _left)
while(_left)
  set(_staying "")
  foreach(part ${_left})
    foreach(used ${_uses_${part}})
      if(used IN_LIST _left)
        list(APPEND _staying ${part})
        break()
      endif()
    endforeach()
  endforeach()
  if(_staying STREQUAL _left)
    string(REPLACE ";" ", " _left "${_left}")
    message(FATAL_ERROR "files that include each other in a loop, or include such files: ${_left}")
  endif()
  set(_left ${_staying})
endwhile()
