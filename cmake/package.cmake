# The Debian package: `cpack -G DEB` in the build folder writes
# quorvin_<version>_amd64.deb from what `cmake --install` installs, under /usr.
# Its library dependencies are read off the binary by dpkg-shlibdeps; the fonts
# the program draws with are not linked, so they are named here: Liberation for
# Arial and Times New Roman, and DejaVu, where fontconfig finds the glyphs
# Liberation lacks (the superscript digits and minus of exponents).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvin)
set(CPACK_PACKAGE_VENDOR "The Quorvin developers")
set(CPACK_PACKAGE_CONTACT "The Quorvin developers <developers@quorvin.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive periodic table of the elements")
# Lines of the long description stay under 80 columns; a blank line parts
# paragraphs.
set(CPACK_PACKAGE_DESCRIPTION [[
The Quorvin shows all 118 elements in a periodic table, coloured by
category or by one of sixteen properties, melts and boils them as a
temperature slider moves, and plots a property against atomic number.

A window per element shows its physical data, X-ray energies, isotopes
with their decay products, electron shells and history, and a molecular
weight calculator turns a chemical formula into its molar mass.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quorvin.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")

include(CPack)
