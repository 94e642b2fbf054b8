# Installs the debug symbols of the program pikrim_program (set before this runs) where gdb finds
# them by the program's build id: lib/debug/.build-id/XX/REST.debug, as Debian's -dbgsym packages
# hold them, compressed as debhelper does.
execute_process(COMMAND ${pikrim_readelf} -n ${pikrim_program} OUTPUT_VARIABLE notes
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
  message(FATAL_ERROR "${pikrim_program} has no build id")
endif()
set(debug_file ${pikrim_program}.debug)
execute_process(COMMAND ${pikrim_objcopy} --only-keep-debug --compress-debug-sections
                        ${pikrim_program} ${debug_file} COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL ${debug_file} DESTINATION ${CMAKE_INSTALL_PREFIX}/lib/debug/.build-id/${CMAKE_MATCH_1}
     RENAME ${CMAKE_MATCH_2}.debug PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
