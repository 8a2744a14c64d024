# `cmake --install` of a native build puts the web page under
# share/rorimet/web when it has been built with the `web` preset (into
# build/web/dist of this source tree, or RORIMET_WEB_DIST); without it the
# install goes on without the page.
set(RORIMET_WEB_DIST "${PROJECT_SOURCE_DIR}/build/web/dist" CACHE PATH
    "The built web page that `cmake --install` copies to share/rorimet/web")
install(DIRECTORY "${RORIMET_WEB_DIST}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/rorimet/web OPTIONAL)
