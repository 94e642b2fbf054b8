# The Linux program's platform layer and its tests.
find_package(PkgConfig REQUIRED)
file(GLOB PIKRIM_X11_SOURCES CONFIGURE_DEPENDS src/platform/x11/*.cpp)
add_library(pikrim_x11 STATIC ${PIKRIM_X11_SOURCES})
target_link_libraries(pikrim_x11 PUBLIC pikrim_core)

file(GLOB PIKRIM_X11_TEST_SOURCES CONFIGURE_DEPENDS tests/platform/x11/*.cpp)
add_executable(pikrim_x11_tests ${PIKRIM_X11_TEST_SOURCES})
target_include_directories(pikrim_x11_tests PRIVATE tests)
target_link_libraries(pikrim_x11_tests PRIVATE pikrim_x11 pikrim_fakes GTest::gtest GTest::gtest_main)
gtest_discover_tests(pikrim_x11_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${PIKRIM_TEST_PROPERTIES})

# Icon images through gdk-pixbuf; the tests write their image files with it too.
pkg_check_modules(GDK_PIXBUF REQUIRED IMPORTED_TARGET gdk-pixbuf-2.0)
target_link_libraries(pikrim_x11 PRIVATE PkgConfig::GDK_PIXBUF)
target_link_libraries(pikrim_x11_tests PRIVATE PkgConfig::GDK_PIXBUF)

# Text: faces found through fontconfig, drawn by FreeType.
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
target_link_libraries(pikrim_x11 PRIVATE PkgConfig::FONTCONFIG PkgConfig::FREETYPE)
