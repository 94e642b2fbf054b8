# The compile and link flags Debian builds its packages with, every hardening feature on, as
# dpkg-buildflags gives them for the source folder: the same the package build's debian/rules
# asks for. CMake reads no CPPFLAGS, so the preprocessor's (-D_FORTIFY_SOURCE) join the
# compiler's.
function(pikrim_dpkg_buildflags kind out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          dpkg-buildflags --get ${kind}
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE flags
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

pikrim_dpkg_buildflags(CPPFLAGS PIKRIM_DPKG_CPPFLAGS)
pikrim_dpkg_buildflags(CXXFLAGS PIKRIM_DPKG_CXXFLAGS)
pikrim_dpkg_buildflags(LDFLAGS PIKRIM_DPKG_LDFLAGS)
add_compile_options(${PIKRIM_DPKG_CPPFLAGS} ${PIKRIM_DPKG_CXXFLAGS})
add_link_options(${PIKRIM_DPKG_LDFLAGS})
