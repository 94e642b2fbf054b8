# The translations of the texts, from po/ja.po: msgfmt checks it and compiles the Linux program's
# message catalogue (locale/ja/LC_MESSAGES/pikrim.mo in the build, laid out as gettext looks for
# it), and the Windows program's table of Japanese texts is made from that catalogue.
find_program(MSGFMT msgfmt REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(PIKRIM_LOCALE_DIR ${CMAKE_BINARY_DIR}/locale)
set(PIKRIM_JA_CATALOGUE ${PIKRIM_LOCALE_DIR}/ja/LC_MESSAGES/pikrim.mo)
add_custom_command(OUTPUT ${PIKRIM_JA_CATALOGUE}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${PIKRIM_LOCALE_DIR}/ja/LC_MESSAGES
                   COMMAND ${MSGFMT} --check --output-file=${PIKRIM_JA_CATALOGUE}
                           ${CMAKE_SOURCE_DIR}/po/ja.po
                   DEPENDS ${CMAKE_SOURCE_DIR}/po/ja.po)
set(PIKRIM_JA_TABLE ${CMAKE_BINARY_DIR}/generated/japanese_texts_table.inc)
add_custom_command(OUTPUT ${PIKRIM_JA_TABLE}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
                   COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/japanese_texts_table.py
                           ${PIKRIM_JA_CATALOGUE} ${PIKRIM_JA_TABLE}
                   DEPENDS ${PIKRIM_JA_CATALOGUE} ${CMAKE_SOURCE_DIR}/cmake/japanese_texts_table.py)
add_custom_target(pikrim_translations ALL DEPENDS ${PIKRIM_JA_CATALOGUE} ${PIKRIM_JA_TABLE})
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/japanese_texts.cpp PROPERTIES
                            OBJECT_DEPENDS ${PIKRIM_JA_TABLE})
target_include_directories(pikrim_core PRIVATE ${CMAKE_BINARY_DIR}/generated)
add_dependencies(pikrim_core pikrim_translations)
