# `make deb`: one binary Debian package of everything `cmake --install` puts
# in place, under /usr, its programs stripped.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalidrox)
set(CPACK_PACKAGE_VENDOR "KALIDROX developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "thermal calculator of current paths in vacuum chambers")
set(CPACK_PACKAGE_DESCRIPTION
  "KALIDROX computes, for the thermally steady state, the temperature along
the axis of a symmetric current path of up to three coaxial elements that
passes through a vacuum arc-quenching chamber or an insulating bushing:
Joule heat with the skin effect, radiation to the condensation screen,
axial conduction and an optional contact in the centre of the path. It runs
in an 80x25 text terminal, is driven by single keys and speaks Polish.

kalidrox-calc runs the same checks and the same calculation from a data
file, for scripts and parameter studies; askkey lets a command script ask
for one of several keys.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KALIDROX_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# What a program that is not linked whole needs is found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The programs linked whole still read the terminfo database, in the format
# of the ncurses they were linked with: the common terminal types come with
# ncurses-base (essential, hence the version), the rarer ones with
# ncurses-term; the charts are drawn by gnuplot, when it is there.
find_package(PkgConfig REQUIRED)
pkg_check_modules(KALIDROX_PACKAGE_NCURSESW REQUIRED ncursesw)
string(REGEX MATCH "^[0-9]+\\.[0-9]+" ncurses_release ${KALIDROX_PACKAGE_NCURSESW_VERSION})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ncurses-base (>= ${ncurses_release})")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ncurses-term, gnuplot-nox")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# What lintian is told of the choices it would otherwise report, in the
# package only.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/kalidrox.lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kalidrox
  COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${PROJECT_BINARY_DIR};kalidrox;ALL;/" "${PROJECT_BINARY_DIR};kalidrox;debian;/")

include(CPack)
