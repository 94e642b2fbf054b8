# The Linux program's host library, its tests and its installation.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PIKRIM_X11_LIBS REQUIRED IMPORTED_TARGET x11)

# The pieces that need no X server, which pikrim-render draws with too: icons through gdk-pixbuf
# and the POSIX files and places the scan walks.
set(PIKRIM_LINUX_ICON_SOURCES icon_file_image.cpp pixbuf_drawing.cpp pixbuf_icon_source.cpp
                              posix_files.cpp pread_file_bytes.cpp scan_places.cpp mount_table.cpp
                              fitted_icon_cache.cpp list_lock_file.cpp temporary_files.cpp)
# Outside icon files read and decoded within bounds; an SVG's child process gives up on a
# termination signal.
list(APPEND PIKRIM_LINUX_ICON_SOURCES forked_work.cpp pixbuf_decode.cpp png_header.cpp
                                      svg_rendering.cpp termination_signals.cpp xpm_text.cpp)
list(TRANSFORM PIKRIM_LINUX_ICON_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/src/platform/x11/)
pkg_check_modules(GDK_PIXBUF REQUIRED IMPORTED_TARGET gdk-pixbuf-2.0)
add_library(pikrim_linux_icons STATIC ${PIKRIM_LINUX_ICON_SOURCES})
target_link_libraries(pikrim_linux_icons PUBLIC pikrim_core Threads::Threads PkgConfig::GDK_PIXBUF)

file(GLOB PIKRIM_X11_SOURCES CONFIGURE_DEPENDS src/platform/x11/*.cpp)
list(REMOVE_ITEM PIKRIM_X11_SOURCES ${PIKRIM_LINUX_ICON_SOURCES})
add_library(pikrim_x11 STATIC ${PIKRIM_X11_SOURCES})
target_link_libraries(pikrim_x11 PUBLIC pikrim_core pikrim_linux_icons PkgConfig::PIKRIM_X11_LIBS
                                        Threads::Threads)

file(GLOB_RECURSE PIKRIM_X11_TEST_SOURCES CONFIGURE_DEPENDS tests/platform/x11/*.cpp)
add_executable(pikrim_x11_tests ${PIKRIM_X11_TEST_SOURCES})
target_include_directories(pikrim_x11_tests PRIVATE tests)
target_link_libraries(pikrim_x11_tests PRIVATE pikrim_x11 pikrim_fakes GTest::gtest GTest::gtest_main
                                               GTest::gmock)
gtest_discover_tests(pikrim_x11_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${PIKRIM_TEST_PROPERTIES})
# The cases that need an X server run once more inside a private Xvfb.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME X11ColorNames.UnderXvfb
           COMMAND ${XVFB_RUN} -a $<TARGET_FILE:pikrim_x11_tests> --gtest_filter=X11ColorNames.*)
endif()

# The X11 host's windows and presentation: MIT-SHM (libXext) and XRandR.
pkg_check_modules(PIKRIM_X11_HOST_LIBS REQUIRED IMPORTED_TARGET xext xrandr)
target_link_libraries(pikrim_x11 PUBLIC PkgConfig::PIKRIM_X11_HOST_LIBS)

# pikrim, the program.
file(GLOB PIKRIM_X11_APP_SOURCES CONFIGURE_DEPENDS src/apps/x11/*.cpp)
add_executable(pikrim ${PIKRIM_X11_APP_SOURCES})
target_link_libraries(pikrim PRIVATE pikrim_x11)
set_target_properties(pikrim PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The tests write their image files with gdk-pixbuf, and huge PNGs of few bytes with zlib.
find_package(ZLIB REQUIRED)
target_link_libraries(pikrim_x11_tests PRIVATE PkgConfig::GDK_PIXBUF ZLIB::ZLIB)

# Text: faces found through fontconfig, drawn by FreeType.
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
target_link_libraries(pikrim_x11 PRIVATE PkgConfig::FONTCONFIG PkgConfig::FREETYPE)

# Installing: the program where XScreenSaver looks for hacks, its settings description where
# xscreensaver-settings reads them, and its manual page.
include(GNUInstallDirs)
set(PIKRIM_X11_RESOURCES ${CMAKE_SOURCE_DIR}/src/apps/x11/resources)
install(TARGETS pikrim RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver)
install(FILES ${PIKRIM_X11_RESOURCES}/pikrim.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
# Debian keeps manual pages compressed; -n leaves the time out, so the page is the same each build.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/pikrim.6.gz
                   COMMAND gzip -9n < ${PIKRIM_X11_RESOURCES}/pikrim.6 > ${CMAKE_BINARY_DIR}/pikrim.6.gz
                   DEPENDS ${PIKRIM_X11_RESOURCES}/pikrim.6)
add_custom_target(pikrim_man_page ALL DEPENDS ${CMAKE_BINARY_DIR}/pikrim.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/pikrim.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# A Debian package of the same files: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pikrim)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_CONTACT "Pikrim developers <pikrim@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "icon screen saver for XScreenSaver")
set(CPACK_PACKAGE_DESCRIPTION "The icons of the desktop's icon themes fly into a grid, one at a time.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "librsvg2-common")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xscreensaver, adwaita-icon-theme, fonts-ipafont-gothic")
include(CPack)

find_program(XMLLINT xmllint)
if(XMLLINT)
  add_test(NAME PikrimXml.IsWellFormed COMMAND ${XMLLINT} --noout ${PIKRIM_X11_RESOURCES}/pikrim.xml)
endif()
find_program(GROFF groff)
if(GROFF)
  # Any warning fails the case: groff prints nothing for a clean page. Each page is rendered in
  # full, as man does, since only then does groff say where a line cannot be broken.
  add_test(NAME PikrimManPage.RendersWithoutWarnings
           COMMAND sh -c "! for page; do ${GROFF} -man -ww -K utf8 -Tutf8 \"$page\" 2>&1 >/dev/null; done | grep ."
                   sh ${PIKRIM_X11_RESOURCES}/pikrim.6 ${PIKRIM_X11_RESOURCES}/ja/pikrim.6)
endif()
add_test(NAME PikrimInstall.PutsEveryFileInItsPlace
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DEXPECT_PROGRAM=$<TARGET_EXISTS:pikrim>
                 -P ${CMAKE_SOURCE_DIR}/cmake/check_x11_install.cmake)
add_test(NAME PikrimPackage.HoldsTheInstalledFiles
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DEXPECT_PROGRAM=$<TARGET_EXISTS:pikrim>
                 -DPACKAGE=1 -P ${CMAKE_SOURCE_DIR}/cmake/check_x11_install.cmake)

# native_icon_dump, the Linux side of the e2e cross-check of executables' icons against Wine's.
add_executable(native_icon_dump tests/e2e/fixtures/native_icon_dump.cpp)
target_link_libraries(native_icon_dump PRIVATE pikrim_x11)
set_target_properties(native_icon_dump PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# Its Japanese catalogue and manual page, and the catalogues' template.
include(cmake/x11_texts.cmake)
