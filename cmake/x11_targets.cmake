# The Linux program's host library, its tests and its installation.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PIKRIM_X11_LIBS REQUIRED IMPORTED_TARGET x11)

file(GLOB PIKRIM_X11_SOURCES CONFIGURE_DEPENDS src/platform/x11/*.cpp)
add_library(pikrim_x11 STATIC ${PIKRIM_X11_SOURCES})
target_link_libraries(pikrim_x11 PUBLIC pikrim_core PkgConfig::PIKRIM_X11_LIBS)

file(GLOB_RECURSE PIKRIM_X11_TEST_SOURCES CONFIGURE_DEPENDS tests/platform/x11/*.cpp)
add_executable(pikrim_x11_tests ${PIKRIM_X11_TEST_SOURCES})
target_include_directories(pikrim_x11_tests PRIVATE tests)
target_link_libraries(pikrim_x11_tests PRIVATE pikrim_x11 pikrim_fakes GTest::gtest GTest::gtest_main
                                               GTest::gmock)
gtest_discover_tests(pikrim_x11_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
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

# Icon images through gdk-pixbuf; the tests write their image files with it too.
pkg_check_modules(GDK_PIXBUF REQUIRED IMPORTED_TARGET gdk-pixbuf-2.0)
target_link_libraries(pikrim_x11 PRIVATE PkgConfig::GDK_PIXBUF)
target_link_libraries(pikrim_x11_tests PRIVATE PkgConfig::GDK_PIXBUF)
