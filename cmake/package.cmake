# The Debian package (cpack -G DEB in the build directory): both games, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gallows)
set(CPACK_PACKAGE_VENDOR "Quillbrook Well")
set(CPACK_PACKAGE_CONTACT "Quillbrook Well <games@quillbrook-well.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "gallows word-guessing games for the text terminal")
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
set(CPACK_STRIP_FILES ON)
include(CPack)
