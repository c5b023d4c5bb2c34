# Install rules for what a desktop needs beside the binary, and the Debian
# package made from them by CPack.
set(QUORBEL_APP_ID org.quorbel.Quorbel)
set(QUORBEL_RELEASE_DATE 2026-12-22)

configure_file(${PROJECT_SOURCE_DIR}/packaging/${QUORBEL_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${QUORBEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${QUORBEL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${QUORBEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian ships man pages and changelogs compressed; -n keeps the archive free
# of the build time. quorbel_gzipped(<target> <file in packaging/> <folder>)
# installs packaging/<file> gzipped into <folder>.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(quorbel_gzipped target name destination)
  set(copy ${PROJECT_BINARY_DIR}/packaging/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/${name} ${copy}
    COMMAND ${GZIP_PROGRAM} -9nf ${copy}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${name} VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()
quorbel_gzipped(quorbel_manpage quorbel.1 ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorbel)

# The package's changelog, in Debian's format; a native package's is
# changelog.gz. Its newest entry must be this version.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^quorbel \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with \"${newest_entry}\", not version ${PROJECT_VERSION}")
endif()
quorbel_gzipped(quorbel_changelog changelog ${CMAKE_INSTALL_DATADIR}/doc/quorbel)

set(CPACK_PACKAGE_NAME quorbel)
set(CPACK_PACKAGE_VENDOR "Quorbel developers")
set(CPACK_PACKAGE_CONTACT "Quorbel Developer <dev@quorbel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Factors whole numbers by the square-window method")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorbel factors whole numbers of up to 27 digits by the square-window method\nand shows its work line by line, in its window or, for scripts, with\nquorbel --report on the command line.\n\nThe report's primality verdicts come from the randomized test of the\nMiller-Rabin kind that the program demonstrates, and can call a composite\nprime; the command line's JSON output adds each number's proven\nfactorization. A number n whose n - 1 is divisible by 2^31, such as\n4294967297, is not factored: the run ends with the message Overflow.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Merged with what shlibdeps finds. The window is laid out for Liberation
# Sans widths; in the fallback face a 27-digit number overflows its field.
# The window icon's scalable image is read through the SVG plugins.
# Numbers typed at a terminal are read through GNU readline, which the
# command line loads at run time, so shlibdeps does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libqt6svg6, libreadline8")
# On a Wayland desktop the window runs natively, under its app id, through
# this platform plugin; without it the window falls back to X11 (Xwayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebWithoutLdconfig.cmake)
include(CPack)
