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
