# The Wayland checks' own clients: wl_test_input, the e2e cases' virtual pointer and keyboard
# (tests/e2e/wayland_input), and wayland_present_floor, the floor of presenting alone that
# bench/pikrim_wayland_cpu.sh measures pikrim against. Both wait on the compositor with the same
# deadlines (display_wait). The virtual devices' interfaces are written beside the client.
pikrim_wayland_protocol(pikrim_wayland_test_protocols
    ${CMAKE_SOURCE_DIR}/tests/e2e/wayland_input/protocols/wlr-virtual-pointer-unstable-v1.xml
    ${CMAKE_SOURCE_DIR}/tests/e2e/wayland_input/protocols/virtual-keyboard-unstable-v1.xml)

add_library(pikrim_wayland_display_wait STATIC tests/e2e/wayland_input/display_wait.cpp)
target_include_directories(pikrim_wayland_display_wait PUBLIC tests/e2e/wayland_input)
target_link_libraries(pikrim_wayland_display_wait PUBLIC PkgConfig::PIKRIM_WAYLAND_LIBS)

file(GLOB WL_TEST_INPUT_SOURCES CONFIGURE_DEPENDS tests/e2e/wayland_input/*.cpp)
list(REMOVE_ITEM WL_TEST_INPUT_SOURCES ${CMAKE_SOURCE_DIR}/tests/e2e/wayland_input/display_wait.cpp)
add_executable(wl_test_input ${WL_TEST_INPUT_SOURCES})
# xdg-output's code comes with the host's protocols.
target_link_libraries(wl_test_input PRIVATE pikrim_wayland_test_protocols pikrim_wayland_protocols
                                            pikrim_wayland_display_wait)
set_target_properties(wl_test_input PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# A benchmark's tool: built without the sanitizers, as the benchmarks are, and run by no test.
if(NOT PIKRIM_SANITIZE)
  add_executable(wayland_present_floor bench/wayland_floor/present_floor.cpp)
  target_link_libraries(wayland_present_floor PRIVATE pikrim_wayland_protocols
                                                      pikrim_wayland_display_wait)
  set_target_properties(wayland_present_floor PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                         ${CMAKE_BINARY_DIR}/bench)
endif()
