# The Linux program's tests: its host library's unit tests, checks of its installed files and
# packages, and the Linux side of the e2e cross-check of executables' icons.
file(GLOB_RECURSE PIKRIM_X11_TEST_SOURCES CONFIGURE_DEPENDS tests/platform/x11/*.cpp
     tests/platform/linux/*.cpp tests/platform/wayland/*.cpp)
add_executable(pikrim_x11_tests ${PIKRIM_X11_TEST_SOURCES})
target_include_directories(pikrim_x11_tests PRIVATE tests)
target_link_libraries(pikrim_x11_tests PRIVATE pikrim_x11 pikrim_wayland pikrim_fakes GTest::gtest
                                               GTest::gtest_main GTest::gmock)
gtest_discover_tests(pikrim_x11_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${PIKRIM_TEST_PROPERTIES})
# The cases that need an X server run once more inside a private Xvfb.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME X11ColorNames.UnderXvfb
           COMMAND ${XVFB_RUN} -a $<TARGET_FILE:pikrim_x11_tests> --gtest_filter=X11ColorNames.*)
endif()

# The tests write their image files with gdk-pixbuf, and huge PNGs of few bytes with zlib.
find_package(ZLIB REQUIRED)
target_link_libraries(pikrim_x11_tests PRIVATE PkgConfig::GDK_PIXBUF ZLIB::ZLIB)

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
                   sh ${PIKRIM_X11_RESOURCES}/pikrim.6x ${PIKRIM_X11_RESOURCES}/ja/pikrim.6x)
endif()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME PikrimDesktopEntry.IsValid
           COMMAND ${DESKTOP_FILE_VALIDATE} ${PIKRIM_X11_RESOURCES}/pikrim.desktop)
endif()
set(PIKRIM_INSTALL_CHECK ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
    -DEXPECT_PROGRAM=$<TARGET_EXISTS:pikrim> -DEXPECT_DEBIAN_DOCS=$<BOOL:${PIKRIM_DEBIAN_DOC_FILES}>)
add_test(NAME PikrimInstall.PutsEveryFileInItsPlace
         COMMAND ${PIKRIM_INSTALL_CHECK} -P ${CMAKE_SOURCE_DIR}/cmake/check_x11_install.cmake)
add_test(NAME PikrimPackage.HoldsTheInstalledFiles
         COMMAND ${PIKRIM_INSTALL_CHECK} -DPACKAGE=1 -P ${CMAKE_SOURCE_DIR}/cmake/check_x11_install.cmake)
# The Debian packages as dpkg-buildpackage builds them from debian/, a build of their own that
# takes a minute or more: it runs once, from the build without sanitizers, and `ctest -LE package`
# leaves it out.
if(NOT PIKRIM_SANITIZE)
  add_test(NAME DebianPackage.BuildsLintianClean
           COMMAND ${CMAKE_SOURCE_DIR}/tests/debian/build_package.sh ${CMAKE_BINARY_DIR}/debian-package)
  set_tests_properties(DebianPackage.BuildsLintianClean PROPERTIES LABELS package TIMEOUT 900
                                                                   SKIP_RETURN_CODE 77)
endif()

# The lookup's tests read the build's catalogues; the catalogues' template, po/pikrim.pot, is made
# from the sources by xgettext (`--target pikrim_pot`, which merges it into po/ja.po too) and
# checked to be current.
target_compile_definitions(pikrim_x11_tests PRIVATE PIKRIM_LOCALE_FOLDER="${PIKRIM_LOCALE_DIR}")
add_dependencies(pikrim_x11_tests pikrim_translations)
find_program(XGETTEXT xgettext)
find_program(MSGMERGE msgmerge)
if(XGETTEXT AND MSGMERGE)
  set(PIKRIM_POT_ARGS -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DXGETTEXT=${XGETTEXT} -DMSGMERGE=${MSGMERGE})
  add_custom_target(pikrim_pot COMMAND ${CMAKE_COMMAND} ${PIKRIM_POT_ARGS}
                                       -P ${CMAKE_SOURCE_DIR}/cmake/pikrim_pot.cmake)
  add_test(NAME PikrimTexts.TemplateIsCurrent
           COMMAND ${CMAKE_COMMAND} ${PIKRIM_POT_ARGS} -DCHECK_IN=${CMAKE_BINARY_DIR}/pot-check
                   -P ${CMAKE_SOURCE_DIR}/cmake/pikrim_pot.cmake)
endif()

# native_icon_dump, the Linux side of the e2e cross-check of executables' icons against Wine's.
add_executable(native_icon_dump tests/e2e/fixtures/native_icon_dump.cpp)
target_link_libraries(native_icon_dump PRIVATE pikrim_x11)
set_target_properties(native_icon_dump PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
