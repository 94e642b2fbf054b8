# The Linux program's languages: its Japanese message catalogue and manual page installed beside
# the English ones, and the way from the installed program to the catalogues.
install(FILES ${PIKRIM_JA_CATALOGUE} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/ja/LC_MESSAGES)
file(RELATIVE_PATH PIKRIM_CATALOGUES_FROM_PROGRAM /${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver
     /${CMAKE_INSTALL_LOCALEDIR})
target_compile_definitions(pikrim PRIVATE
                           PIKRIM_CATALOGUES_FROM_PROGRAM="${PIKRIM_CATALOGUES_FROM_PROGRAM}"
                           PIKRIM_INSTALLED_CATALOGUES="${CMAKE_INSTALL_FULL_LOCALEDIR}")
add_dependencies(pikrim pikrim_translations)
pikrim_gzip_install(${PIKRIM_X11_RESOURCES}/ja/pikrim.6x pikrim.ja.6x.gz
                    ${CMAKE_INSTALL_MANDIR}/ja/man6 pikrim.6x.gz)
