# Installs the build into a scratch folder and checks that the Linux program's files land where
# XScreenSaver and man look for them. BUILD_DIR: the build; EXPECT_PROGRAM: 1 when pikrim is built.
set(root ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${root})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root} ${CMAKE_COMMAND} --install ${BUILD_DIR}
                        --prefix /usr
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(expected usr/share/xscreensaver/config/pikrim.xml usr/share/man/man6/pikrim.6)
if(EXPECT_PROGRAM)
  list(APPEND expected usr/libexec/xscreensaver/pikrim)
endif()
foreach(path ${expected})
  if(NOT EXISTS ${root}/${path})
    message(FATAL_ERROR "not installed: /${path}")
  endif()
endforeach()
file(REMOVE_RECURSE ${root})
