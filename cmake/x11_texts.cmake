# The Linux program's languages: its Japanese message catalogue and manual page installed beside
# the English ones, the way from the installed program to the catalogues, and the catalogues'
# template, po/pikrim.pot, made from the sources by xgettext (`--target pikrim_pot`, which merges
# it into po/ja.po too) and checked to be current.
install(FILES ${PIKRIM_JA_CATALOGUE} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/ja/LC_MESSAGES)
file(RELATIVE_PATH PIKRIM_CATALOGUES_FROM_PROGRAM /${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver
     /${CMAKE_INSTALL_LOCALEDIR})
target_compile_definitions(pikrim PRIVATE
                           PIKRIM_CATALOGUES_FROM_PROGRAM="${PIKRIM_CATALOGUES_FROM_PROGRAM}"
                           PIKRIM_INSTALLED_CATALOGUES="${CMAKE_INSTALL_FULL_LOCALEDIR}")
add_dependencies(pikrim pikrim_translations)
# The lookup's tests read the build's catalogues.
target_compile_definitions(pikrim_x11_tests PRIVATE PIKRIM_LOCALE_FOLDER="${PIKRIM_LOCALE_DIR}")
add_dependencies(pikrim_x11_tests pikrim_translations)

set(PIKRIM_JA_MAN_PAGE ${PIKRIM_X11_RESOURCES}/ja/pikrim.6)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/ja/pikrim.6.gz
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/ja
                   COMMAND gzip -9n < ${PIKRIM_JA_MAN_PAGE} > ${CMAKE_BINARY_DIR}/ja/pikrim.6.gz
                   DEPENDS ${PIKRIM_JA_MAN_PAGE})
add_custom_target(pikrim_ja_man_page ALL DEPENDS ${CMAKE_BINARY_DIR}/ja/pikrim.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/ja/pikrim.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man6)

find_program(XGETTEXT xgettext)
find_program(MSGMERGE msgmerge)
if(XGETTEXT AND MSGMERGE)
  set(PIKRIM_POT_ARGS -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DXGETTEXT=${XGETTEXT} -DMSGMERGE=${MSGMERGE})
  add_custom_target(pikrim_pot COMMAND ${CMAKE_COMMAND} ${PIKRIM_POT_ARGS}
                                       -P ${CMAKE_SOURCE_DIR}/cmake/pikrim_pot.cmake)
  add_test(NAME PikrimTexts.TemplateIsCurrent
           COMMAND ${CMAKE_COMMAND} ${PIKRIM_POT_ARGS} -DCHECK_IN=${CMAKE_BINARY_DIR}/pot-check
                   -P ${CMAKE_SOURCE_DIR}/cmake/pikrim_pot.cmake)
endif()
