# The Wayland host: the protocols' client code made by wayland-scanner from Debian's
# wayland-protocols and from the two interfaces written here, then the host's library.
enable_language(C)
pkg_check_modules(PIKRIM_WAYLAND_LIBS REQUIRED IMPORTED_TARGET wayland-client xkbcommon)
pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
pkg_get_variable(WAYLAND_SCANNER wayland-scanner wayland_scanner)
if(NOT WAYLAND_PROTOCOLS_DIR OR NOT WAYLAND_SCANNER)
  message(FATAL_ERROR "the Wayland host needs wayland-protocols and wayland-scanner (libwayland-dev)")
endif()

set(PIKRIM_WAYLAND_PROTOCOLS
    ${WAYLAND_PROTOCOLS_DIR}/stable/xdg-shell/xdg-shell.xml
    ${WAYLAND_PROTOCOLS_DIR}/stable/viewporter/viewporter.xml
    ${WAYLAND_PROTOCOLS_DIR}/staging/fractional-scale/fractional-scale-v1.xml
    ${WAYLAND_PROTOCOLS_DIR}/staging/ext-idle-notify/ext-idle-notify-v1.xml
    ${WAYLAND_PROTOCOLS_DIR}/unstable/xdg-output/xdg-output-unstable-v1.xml
    ${CMAKE_SOURCE_DIR}/src/platform/wayland/protocols/wlr-layer-shell-unstable-v1.xml
    ${CMAKE_SOURCE_DIR}/src/platform/wayland/protocols/kde-idle.xml)

# pikrim_wayland_protocol(TARGET XML...): a library of the protocols' client code; each
# protocol's header is <NAME-client-protocol.h> for its file NAME.xml.
function(pikrim_wayland_protocol target)
  set(folder ${CMAKE_BINARY_DIR}/wayland-protocols/${target})
  set(sources)
  foreach(xml ${ARGN})
    get_filename_component(name ${xml} NAME_WE)
    add_custom_command(
      OUTPUT ${folder}/${name}-client-protocol.h ${folder}/${name}-protocol.c
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${folder}/${name}-client-protocol.h
      COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${folder}/${name}-protocol.c
      DEPENDS ${xml}
      VERBATIM)
    list(APPEND sources ${folder}/${name}-client-protocol.h ${folder}/${name}-protocol.c)
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} SYSTEM PUBLIC ${folder})
  target_link_libraries(${target} PUBLIC PkgConfig::PIKRIM_WAYLAND_LIBS)
endfunction()

pikrim_wayland_protocol(pikrim_wayland_protocols ${PIKRIM_WAYLAND_PROTOCOLS})

# The Wayland host, and the idleness watch of -when-idle.
file(GLOB PIKRIM_WAYLAND_SOURCES CONFIGURE_DEPENDS src/platform/wayland/*.cpp)
add_library(pikrim_wayland STATIC ${PIKRIM_WAYLAND_SOURCES})
target_link_libraries(pikrim_wayland PUBLIC pikrim_core pikrim_linux_host
                                     PRIVATE pikrim_wayland_protocols Threads::Threads)
