# Each layer may include only the layers below it, and nothing above the platform layer may
# include a POSIX or terminal header or the platform's private ansi/, tty/ and audio/ headers.
set(_posix_headers "unistd\\.h|termios\\.h|signal\\.h|fcntl\\.h|poll\\.h|sys/|portaudio\\.h|vterm\\.h|csignal")
set(_private "platform/(ansi|tty|audio|headless)/")
set(_layer_kit "play/|kids/|party/")
set(_layer_play "kids/|party/")
set(_layer_kids "party/")
set(_layer_party "kids/")

foreach(layer kit play kids party)
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${layer}/*.cpp
       ${PROJECT_SOURCE_DIR}/${layer}/*.hpp)
  foreach(f ${_files})
    file(STRINGS ${f} _includes REGEX "^#include")
    foreach(line ${_includes})
      if(line MATCHES "<(${_posix_headers})" OR line MATCHES "\"(${_private}|${_layer_${layer}})")
        message(FATAL_ERROR "${f}: layer ${layer} may not have: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
