# Installs the build into a scratch folder, or with PACKAGE=1 makes its Debian packages, and checks
# that the Linux program's files land where XScreenSaver, mate-screensaver, man and gettext look
# for them; the packages must also hold the program's debug symbols apart and, where lintian is
# installed, draw no error or warning from it.
# BUILD_DIR: the build; EXPECT_PROGRAM: 1 when pikrim is built; EXPECT_DEBIAN_DOCS: 1 when the
# copyright file and the changelog are installed (PIKRIM_DEBIAN_DOC_FILES).
set(expected usr/share/xscreensaver/config/pikrim.xml usr/share/man/man6/pikrim.6x.gz
             usr/share/man/ja/man6/pikrim.6x.gz usr/share/locale/ja/LC_MESSAGES/pikrim.mo
             usr/share/applications/screensavers/pikrim.desktop)
if(EXPECT_PROGRAM)
  list(APPEND expected usr/libexec/xscreensaver/pikrim)
endif()
if(EXPECT_DEBIAN_DOCS)
  list(APPEND expected usr/share/doc/pikrim/copyright usr/share/doc/pikrim/changelog.Debian.gz)
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(failed)
    string(JOIN " " command ${ARGN})
    message(FATAL_ERROR "${command} failed:\n${output}")
  endif()
endfunction()

# only_file PATTERN VARIABLE: the one file matching PATTERN, or a failure.
function(only_file pattern variable)
  file(GLOB found ${pattern})
  list(LENGTH found count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one file ${pattern}, found: ${found}")
  endif()
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

if(PACKAGE)
  set(root ${BUILD_DIR}/package-check)
  file(REMOVE_RECURSE ${root})
  run(${CMAKE_CPACK_COMMAND} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${root})
  only_file(${root}/pikrim_*.deb package)
  run(dpkg-deb -x ${package} ${root}/files)
  set(installed ${root}/files)
else()
  set(root ${BUILD_DIR}/install-check)
  file(REMOVE_RECURSE ${root})
  run(${CMAKE_COMMAND} -E env DESTDIR=${root} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr)
  set(installed ${root})
endif()

foreach(path ${expected})
  if(NOT EXISTS ${installed}/${path})
    message(FATAL_ERROR "not installed: /${path}")
  endif()
endforeach()

if(PACKAGE AND EXPECT_PROGRAM)
  # gdb finds the symbols of the packed program by its build id.
  only_file(${root}/pikrim-dbgsym_*.deb debug_package)
  run(dpkg-deb -x ${debug_package} ${root}/debug-files)
  execute_process(COMMAND readelf -n ${installed}/usr/libexec/xscreensaver/pikrim
                  OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
  if(NOT notes MATCHES "Build ID: (..)([0-9a-f]+)")
    message(FATAL_ERROR "the packed pikrim has no build id")
  endif()
  set(symbols usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug)
  if(NOT EXISTS ${root}/debug-files/${symbols})
    message(FATAL_ERROR "pikrim-dbgsym holds no /${symbols}")
  endif()
endif()

find_program(LINTIAN lintian)
if(PACKAGE AND LINTIAN)
  # lintian warns when it runs as root, as CI runs the tests, unless told that is meant.
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(uid EQUAL 0)
    set(allow_root --allow-root)
  endif()
  file(GLOB packages ${root}/*.deb)
  run(${LINTIAN} --pedantic --fail-on error,warning ${allow_root} ${packages})
endif()
file(REMOVE_RECURSE ${root})
