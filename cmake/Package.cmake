# The Debian package: `cpack -G DEB` in a Release build (scripts/package.sh). Dependencies come
# from the binary (dpkg-shlibdeps), plus the Qt plugins it loads at run time.
set(GALLOWSBY_MAINTAINER "The Gallowsby developers <gallowsby@users.noreply.github.com>"
  CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gallowsby)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Gallowsby developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-guessing game of the hangman kind")
set(CPACK_PACKAGE_DESCRIPTION [[
Gallowsby is a word-guessing game for several people sharing one computer.
Each person plays under a password-protected player account; the game keeps
every word each player has played and running statistics in five
categories: places, things, phrases, people and sports. An administrator
can replace or edit the word list. A classroom can keep one roster for all its
computers on a PostgreSQL server.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GALLOWSBY_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# qt6-translations-l10n: Qt's own dialogs and buttons in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
