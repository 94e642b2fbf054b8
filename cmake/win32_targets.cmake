# Pikrim.scr and the Windows-only test programs.
enable_language(RC)
file(GLOB PIKRIM_WIN32_SOURCES CONFIGURE_DEPENDS src/platform/win32/*.cpp)
add_library(pikrim_win32 STATIC ${PIKRIM_WIN32_SOURCES})
target_link_libraries(pikrim_win32 PUBLIC pikrim_core)
target_compile_definitions(pikrim_win32 PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_libraries(pikrim_win32 PUBLIC user32 gdi32 shell32 comdlg32 winmm advapi32 shlwapi)

add_executable(Pikrim WIN32 src/apps/windows/win_main.cpp src/apps/windows/startup_wiring.cpp
                            src/apps/windows/resources/pikrim.rc)
set_target_properties(Pikrim PROPERTIES OUTPUT_NAME Pikrim SUFFIX .scr)
target_link_libraries(Pikrim PRIVATE pikrim_win32)
target_link_options(Pikrim PRIVATE -municode)

file(GLOB PIKRIM_WIN32_TESTS CONFIGURE_DEPENDS tests/win32/*.cpp)
foreach(test_source ${PIKRIM_WIN32_TESTS})
  get_filename_component(test_name ${test_source} NAME_WE)
  add_executable(${test_name} ${test_source})
  target_link_libraries(${test_name} PRIVATE pikrim_win32)
  target_link_options(${test_name} PRIVATE -municode)
endforeach()

# quadrants.exe, a fixture of the display cases: an executable holding one icon at 32, 48 and 64
# pixels, written by the same script as the cases' icon file.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(QUADRANTS_DIR ${CMAKE_BINARY_DIR}/quadrants)
add_custom_command(
  OUTPUT ${QUADRANTS_DIR}/quadrants.ico
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUADRANTS_DIR}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/e2e/quadrant_icons.py ${QUADRANTS_DIR}/quadrants.ico
          exe32 exe48 exe64
  DEPENDS tests/e2e/quadrant_icons.py tools/make_icon/ico_file.py)
set_source_files_properties(tests/e2e/fixtures/quadrants.rc PROPERTIES OBJECT_DEPENDS ${QUADRANTS_DIR}/quadrants.ico)
add_executable(quadrants tests/e2e/fixtures/quadrants.cpp tests/e2e/fixtures/quadrants.rc)
target_include_directories(quadrants PRIVATE ${QUADRANTS_DIR})
target_link_options(quadrants PRIVATE -s)

# present_floor.exe, of bench/saver_cpu.sh: what presenting alone costs, on the display's own
# window, picture box and frame end.
add_executable(present_floor bench/win32/present_floor.cpp)
target_link_libraries(present_floor PRIVATE pikrim_win32)
target_link_options(present_floor PRIVATE -municode)
