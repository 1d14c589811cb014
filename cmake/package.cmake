# The Debian package (cpack -G DEB in the build directory): both games, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gallows)
set(CPACK_PACKAGE_VENDOR "Quillbrook Well")
set(CPACK_PACKAGE_CONTACT "Quillbrook Well <games@quillbrook-well.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two word-guessing games of the gallows kind for the terminal")
set(CPACK_PACKAGE_DESCRIPTION "\
Two full-screen games of the gallows kind for an 80 x 25 terminal, in colour or
monochrome, with PC-speaker sounds, played entirely from the keyboard.
nooselet, the children's edition: one named player guesses words drawn from a
word list and keeps a Top Ten of the best turns. gallowsfest, the party
edition: a word-giver types up to 12 words and 2 to 14 players at one keyboard
each guess every word, with a score sheet at the end.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded only when live sound is wanted; without it the games play in silence.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libportaudio2)
set(CPACK_STRIP_FILES ON)
# A package carries its own version's changelog entry.
file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/debian/changelog latest LIMIT_COUNT 1)
if(NOT latest MATCHES "^gallows \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "cmake/debian/changelog's first entry is not version ${PROJECT_VERSION}")
endif()
include(CPack)
