# libFuzzer targets of the preset `fuzz` (clang): tests/fuzz/NAME_fuzz.cpp becomes fuzz_NAME.
# The readers they drive, and what those readers call, are built once more with coverage and
# sanitizers (a new dependency of a reader joins the list below); the rest of the core is not
# built.
set(PIKRIM_FUZZ_SANITIZERS address,undefined)
set(PIKRIM_FUZZ_OPTIONS -fno-omit-frame-pointer -fno-sanitize-recover=all)

set_target_properties(pikrim_core PROPERTIES EXCLUDE_FROM_ALL ON)

add_library(pikrim_fuzz_core STATIC
  src/iconlist/icon_list.cpp
  src/iconlist/icon_list_reader.cpp
  src/iconlist/list_record.cpp
  src/platform/numeric.cpp
  src/platform/path_form.cpp
  src/platform/fakes/memory_files.cpp
  src/platform/fakes/memory_settings_store.cpp
  src/platform/utf8_chars.cpp
  src/common/command_switch.cpp
  src/startup/load_settings.cpp
  src/stage/frame_record.cpp
  src/common/number_text.cpp
  src/platform/icon_directory.cpp
  src/platform/x11/icon_file_image.cpp
  src/platform/x11/png_header.cpp
  src/platform/x11/xpm_text.cpp
  src/platform/pe_icons/executable_icons.cpp
  src/platform/pe_icons/file_window.cpp
  src/platform/pe_icons/pe_layout.cpp
  src/platform/pe_icons/resource_directory.cpp)
target_include_directories(pikrim_fuzz_core PUBLIC src)
target_compile_options(pikrim_fuzz_core PRIVATE
  -fsanitize=fuzzer-no-link,${PIKRIM_FUZZ_SANITIZERS} ${PIKRIM_FUZZ_OPTIONS})

file(GLOB PIKRIM_FUZZ_SOURCES CONFIGURE_DEPENDS tests/fuzz/*_fuzz.cpp)
foreach(fuzz_source ${PIKRIM_FUZZ_SOURCES})
  get_filename_component(fuzz_name ${fuzz_source} NAME_WE)
  string(REGEX REPLACE "_fuzz$" "" fuzz_name ${fuzz_name})
  add_executable(fuzz_${fuzz_name} ${fuzz_source})
  target_link_libraries(fuzz_${fuzz_name} PRIVATE pikrim_fuzz_core)
  target_compile_options(fuzz_${fuzz_name} PRIVATE
    -fsanitize=fuzzer,${PIKRIM_FUZZ_SANITIZERS} ${PIKRIM_FUZZ_OPTIONS})
  target_link_options(fuzz_${fuzz_name} PRIVATE -fsanitize=fuzzer,${PIKRIM_FUZZ_SANITIZERS})
endforeach()
