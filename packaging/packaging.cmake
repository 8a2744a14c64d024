# What `cmake --install` puts beside the program, and the Debian package.

install(FILES ${CMAKE_CURRENT_LIST_DIR}/rorimet.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 32 128 256)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/rorimet-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME rorimet.png)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/rorimet.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

include(${CMAKE_CURRENT_LIST_DIR}/documents.cmake)

# cpack -G DEB in a release build folder (included from the top level, so
# that the package configuration lands there).
set(CPACK_PACKAGE_NAME rorimet)
set(CPACK_PACKAGE_VENDOR "Rorimet")
set(CPACK_PACKAGE_CONTACT "${RORIMET_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RORIMET_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Humidity conversion tool with a Chinese interface")
# Lines of at most 80 characters, as Debian's control files want them.
set(CPACK_PACKAGE_DESCRIPTION
    "Converts dew point, relative humidity, ppm, g/m3, mg/m3 and g/kg into one
another at 101325 Pa and re-expresses the gas for a working gauge pressure;
a second page converts pressures among seven units. The command line tool
rorimet-convert gives the same results for one value or a whole CSV file.")
# Binaries without their symbols, as Debian ships them.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY rorimet)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${RORIMET_WEB_ADDRESS}")
# The libraries the program links (Qt 6 widgets, libjpeg, the C++ runtime)
# come from the shared-library scan; the fonts and the toolkit's Chinese
# texts are data the program looks for at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-arphic-uming, fonts-noto-cjk, qt6-translations-l10n")
# The Python module in the package needs NumPy; frames and Dask want more.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "python3, python3-numpy, python3-pandas, python3-dask, python3-distributed")
include(CPack)
