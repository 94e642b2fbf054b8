# pikrim, the X11 program for XScreenSaver, and its host's tests.

# The X11 host: Xlib, MIT-SHM (libXext) and XRandR.
find_package(X11 REQUIRED COMPONENTS Xext Xrandr)
file(GLOB PIKRIM_X11_SOURCES CONFIGURE_DEPENDS src/platform/x11/*.cpp)
add_library(pikrim_x11 STATIC ${PIKRIM_X11_SOURCES})
target_link_libraries(pikrim_x11 PUBLIC pikrim_core PRIVATE X11::X11 X11::Xext X11::Xrandr)

# The program; until the Linux settings store, files and icon source are in, it runs on the
# in-memory stand-ins with synthetic icons.
file(GLOB PIKRIM_X11_APP_SOURCES CONFIGURE_DEPENDS src/apps/x11/*.cpp)
add_executable(pikrim ${PIKRIM_X11_APP_SOURCES})
target_link_libraries(pikrim PRIVATE pikrim_x11 pikrim_fakes pikrim_render_parts)
set_target_properties(pikrim PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The host's parts that need no X server run in the one test binary.
target_link_libraries(pikrim_tests PRIVATE pikrim_x11)
