# The Linux program's host library, the program and its installation.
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
                                      svg_rendering.cpp xpm_text.cpp)
list(TRANSFORM PIKRIM_LINUX_ICON_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/src/platform/x11/)
list(APPEND PIKRIM_LINUX_ICON_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/linux/termination_signals.cpp)
pkg_check_modules(GDK_PIXBUF REQUIRED IMPORTED_TARGET gdk-pixbuf-2.0)
add_library(pikrim_linux_icons STATIC ${PIKRIM_LINUX_ICON_SOURCES})
target_link_libraries(pikrim_linux_icons PUBLIC pikrim_core Threads::Threads PkgConfig::GDK_PIXBUF)

# What the Linux hosts share: timers, input routing, the texts, and the controls drawn into a
# picture box, their text found through fontconfig and drawn by FreeType.
file(GLOB PIKRIM_LINUX_HOST_SOURCES CONFIGURE_DEPENDS src/platform/linux/*.cpp)
list(REMOVE_ITEM PIKRIM_LINUX_HOST_SOURCES ${PIKRIM_LINUX_ICON_SOURCES})
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(XKBCOMMON REQUIRED IMPORTED_TARGET xkbcommon)
add_library(pikrim_linux_host STATIC ${PIKRIM_LINUX_HOST_SOURCES})
target_link_libraries(pikrim_linux_host PUBLIC pikrim_core pikrim_linux_icons
                                        PRIVATE PkgConfig::FONTCONFIG PkgConfig::FREETYPE)
# Only xkbcommon's keysym names are used here; the Wayland host links the library itself.
target_include_directories(pikrim_linux_host PRIVATE ${XKBCOMMON_INCLUDE_DIRS})

file(GLOB PIKRIM_X11_SOURCES CONFIGURE_DEPENDS src/platform/x11/*.cpp)
list(REMOVE_ITEM PIKRIM_X11_SOURCES ${PIKRIM_LINUX_ICON_SOURCES})
add_library(pikrim_x11 STATIC ${PIKRIM_X11_SOURCES})
target_link_libraries(pikrim_x11 PUBLIC pikrim_core pikrim_linux_icons pikrim_linux_host
                                        PkgConfig::PIKRIM_X11_LIBS Threads::Threads)

# The X11 host's windows and presentation: MIT-SHM (libXext) and XRandR.
pkg_check_modules(PIKRIM_X11_HOST_LIBS REQUIRED IMPORTED_TARGET xext xrandr)
target_link_libraries(pikrim_x11 PUBLIC PkgConfig::PIKRIM_X11_HOST_LIBS)


# pikrim, the program.
file(GLOB PIKRIM_X11_APP_SOURCES CONFIGURE_DEPENDS src/apps/x11/*.cpp)
add_executable(pikrim ${PIKRIM_X11_APP_SOURCES})
target_link_libraries(pikrim PRIVATE pikrim_x11 pikrim_wayland)
set_target_properties(pikrim PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Installing: the program where XScreenSaver looks for hacks, its settings description where
# xscreensaver-settings reads them, the entry by which mate-screensaver finds it, and its manual
# page in section 6x, that of Debian's hacks. These form the install component pikrim; the debug
# symbols of the package pikrim-dbgsym are a component apart.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME pikrim)
set(PIKRIM_X11_RESOURCES ${CMAKE_SOURCE_DIR}/src/apps/x11/resources)
install(TARGETS pikrim RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver)
install(FILES ${PIKRIM_X11_RESOURCES}/pikrim.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
install(FILES ${PIKRIM_X11_RESOURCES}/pikrim.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications/screensavers)

# pikrim_gzip_install SOURCE NAME DESTINATION [INSTALLED]: installs SOURCE compressed as
# DESTINATION/NAME (or DESTINATION/INSTALLED, NAME being the build's copy), as Debian keeps manual
# pages and changelogs; -n leaves the time out, so each build makes the same.
function(pikrim_gzip_install source name destination)
  set(installed ${name})
  if(ARGC GREATER 3)
    set(installed ${ARGV3})
  endif()
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}
                     COMMAND gzip -9n < ${source} > ${CMAKE_BINARY_DIR}/${name}
                     DEPENDS ${source})
  string(MAKE_C_IDENTIFIER ${name} target)
  add_custom_target(pikrim_gzip_${target} ALL DEPENDS ${CMAKE_BINARY_DIR}/${name})
  install(FILES ${CMAKE_BINARY_DIR}/${name} DESTINATION ${destination} RENAME ${installed})
endfunction()
pikrim_gzip_install(${PIKRIM_X11_RESOURCES}/pikrim.6x pikrim.6x.gz ${CMAKE_INSTALL_MANDIR}/man6)
# Its Japanese catalogue and manual page.
include(cmake/x11_texts.cmake)
