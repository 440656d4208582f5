# The Debian package, made by CPack from the install rules: `cpack -G DEB` in the build
# tree writes sepic_<version>_amd64.deb. The runtime libraries it depends on are read
# off the binaries by dpkg-shlibdeps; only what the binaries can't tell is named here.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sepic)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The SEPIC calculator authors")
set(CPACK_PACKAGE_CONTACT "The SEPIC calculator authors <sepic@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design calculator for SEPIC DC-DC converters")
set(CPACK_PACKAGE_DESCRIPTION
"Works out the components of a SEPIC (single-ended primary-inductor converter)
DC-DC stage from thirteen design parameters and writes the report sepic.txt:
conversion ratios with and without losses, duty cycles, minimum capacitances
and inductances, peak inductor currents, losses, efficiency and the voltage
stress on switch and diode.

The package holds the window (sepic, in Russian) and the console program
(sepic-cli), which computes the same report for scripts.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Directories as Debian has them whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.org/sepic)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window loads Qt's Russian translation for its standard buttons at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
# xdg-open shows the report after it is written; the window is laid out for DejaVu Sans
# Condensed and falls back to wider fonts without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
