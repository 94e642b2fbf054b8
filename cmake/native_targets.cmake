# The Linux build: the program pikrim, its installation and package, then the tests, developer
# tools and benchmarks (left out with PIKRIM_PROGRAM_ONLY); the fuzz build has its own targets.
if(PIKRIM_FUZZ)
  include(cmake/fuzz_targets.cmake)
  return()
endif()

find_package(Threads REQUIRED)
include(cmake/x11_targets.cmake)
include(cmake/wayland_targets.cmake)
include(cmake/x11_package.cmake)
if(PIKRIM_PROGRAM_ONLY)
  return()
endif()

# The in-memory stand-ins for the platform, for the tests, the render tool and the benchmarks.
file(GLOB PIKRIM_FAKE_SOURCES CONFIGURE_DEPENDS src/platform/fakes/*.cpp)
add_library(pikrim_fakes STATIC ${PIKRIM_FAKE_SOURCES})
target_link_libraries(pikrim_fakes PUBLIC pikrim_core)

find_package(GTest REQUIRED)
enable_testing()
include(GoogleTest)

file(GLOB_RECURSE PIKRIM_TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
list(FILTER PIKRIM_TEST_SOURCES EXCLUDE REGEX
     "/tests/(e2e|fuzz|win32|platform/(x11|linux|wayland))/")
add_executable(pikrim_tests ${PIKRIM_TEST_SOURCES})
target_include_directories(pikrim_tests PRIVATE tests)
target_link_libraries(pikrim_tests PRIVATE pikrim_fakes GTest::gtest GTest::gtest_main GTest::gmock)
target_compile_definitions(pikrim_tests PRIVATE PIKRIM_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
                                                 PIKRIM_TEXT_TEMPLATE="${CMAKE_SOURCE_DIR}/po/pikrim.pot")
# Under the sanitizers, what libraries keep until the process ends is not reported as leaked.
if(PIKRIM_SANITIZE)
  set(PIKRIM_TEST_PROPERTIES PROPERTIES ENVIRONMENT
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan_suppressions.txt")
endif()
# Parameterised cases are listed by the names their suites give them, not by a dump of their values.
gtest_discover_tests(pikrim_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${PIKRIM_TEST_PROPERTIES})

include(cmake/x11_tests.cmake)
include(cmake/wayland_tests.cmake)

add_subdirectory(src/apps/render)

# pikrim-replay, for bench/: a run's recorded frames presented again through pikrim's own hosts.
file(GLOB PIKRIM_REPLAY_SOURCES CONFIGURE_DEPENDS src/apps/replay/*.cpp)
add_executable(pikrim-replay ${PIKRIM_REPLAY_SOURCES} src/apps/x11/display_host.cpp)
target_link_libraries(pikrim-replay PRIVATE pikrim_x11 pikrim_wayland)
set_target_properties(pikrim-replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_package(benchmark QUIET)
if(benchmark_FOUND AND NOT PIKRIM_SANITIZE)
  file(GLOB PIKRIM_BENCH_SOURCES CONFIGURE_DEPENDS bench/*.cpp)
  foreach(bench_source ${PIKRIM_BENCH_SOURCES})
    get_filename_component(bench_name ${bench_source} NAME_WE)
    add_executable(bench_${bench_name} ${bench_source})
    set_target_properties(bench_${bench_name} PROPERTIES OUTPUT_NAME ${bench_name}
                                                         RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_link_libraries(bench_${bench_name} PRIVATE pikrim_fakes benchmark::benchmark)
  endforeach()
  # The hostile executables are the reader's test fixtures, read by the Linux icon source.
  target_link_libraries(bench_executable_icons PRIVATE pikrim_x11)
  target_include_directories(bench_executable_icons PRIVATE tests)
  # The Linux program's settings file.
  target_link_libraries(bench_settings_file PRIVATE pikrim_x11)
  # Frames composed as the Linux program composes them, by the cache it finds.
  target_link_libraries(bench_frames PRIVATE pikrim_linux_host)
endif()
