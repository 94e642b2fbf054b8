# The Debian packages of the installed files, pikrim and pikrim-dbgsym, made by `cpack` in the
# build folder (`cpack --preset package` for the preset package). Their version and description
# are those of debian/, from which dpkg-buildpackage makes the same packages.
set(PIKRIM_DEBIAN ${CMAKE_SOURCE_DIR}/debian)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PIKRIM_DEBIAN}/changelog
                                                               ${PIKRIM_DEBIAN}/control)
set(PIKRIM_MAINTAINER "Pikrim developers <pikrim-developers@users.noreply.github.com>"
    CACHE STRING "The Debian package's maintainer, as Name <address>")
option(PIKRIM_DEBIAN_DOC_FILES
       "Install the copyright file, the changelog and the lintian overrides of debian/" ON)

# The files every Debian package carries beside its own; a package build by debhelper installs
# them itself.
if(PIKRIM_DEBIAN_DOC_FILES)
  set(PIKRIM_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/pikrim)
  install(FILES ${PIKRIM_DEBIAN}/copyright DESTINATION ${PIKRIM_DOC_DIR})
  pikrim_gzip_install(${PIKRIM_DEBIAN}/changelog changelog.Debian.gz ${PIKRIM_DOC_DIR})
  install(FILES ${PIKRIM_DEBIAN}/pikrim.lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME pikrim)
endif()

# The version of the newest changelog entry, "pikrim (UPSTREAM-REVISION) ...".
file(STRINGS ${PIKRIM_DEBIAN}/changelog PIKRIM_CHANGELOG_HEAD LIMIT_COUNT 1)
if(NOT PIKRIM_CHANGELOG_HEAD MATCHES "^pikrim \\(([^)]+)-([^)-]+)\\)")
  message(FATAL_ERROR "debian/changelog starts with no version: ${PIKRIM_CHANGELOG_HEAD}")
endif()
set(CPACK_PACKAGE_VERSION ${CMAKE_MATCH_1})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})

# The description of debian/control: its summary line, then the extended lines as plain text,
# which CPack indents again by one space, writing " ." for the empty line between paragraphs.
file(READ ${PIKRIM_DEBIAN}/control PIKRIM_CONTROL)
if(NOT PIKRIM_CONTROL MATCHES "\nDescription: ([^\n]+\n(( [^\n]*\n)+))")
  message(FATAL_ERROR "debian/control holds no description")
endif()
string(REPLACE "\n .\n" "\n\n" PIKRIM_DESCRIPTION "${CMAKE_MATCH_1}")
string(REPLACE "\n " "\n" PIKRIM_DESCRIPTION "${PIKRIM_DESCRIPTION}")
string(STRIP "${PIKRIM_DESCRIPTION}" PIKRIM_DESCRIPTION)

# The debug symbols apart, in pikrim-dbgsym, whose documentation is that of pikrim; a plain
# `cmake --install` leaves them out.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/dbgsym-doc)
file(CREATE_LINK pikrim ${CMAKE_BINARY_DIR}/dbgsym-doc/pikrim-dbgsym SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/dbgsym-doc/pikrim-dbgsym DESTINATION ${CMAKE_INSTALL_DATADIR}/doc
        COMPONENT dbgsym EXCLUDE_FROM_ALL)
install(CODE "set(pikrim_program $<TARGET_FILE:pikrim>)
              set(pikrim_readelf ${CMAKE_READELF})
              set(pikrim_objcopy ${CMAKE_OBJCOPY})"
        SCRIPT ${CMAKE_SOURCE_DIR}/cmake/install_debug_symbols.cmake
        COMPONENT dbgsym EXCLUDE_FROM_ALL)

# Two packages: pikrim, of everything else, with the program stripped, and pikrim-dbgsym.
# (CPACK_DEBIAN_DEBUGINFO_PACKAGE would split the symbols off as well, but its package lists
# them in md5sums under the packing folder's absolute path.)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL pikrim dbgsym)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_NAME pikrim)
set(CPACK_PACKAGE_CONTACT ${PIKRIM_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Both come from one source package, as lintian checks pikrim-dbgsym's documentation link.
set(CPACK_DEBIAN_PACKAGE_SOURCE pikrim)
# As debian/control has them.
set(CPACK_DEBIAN_PIKRIM_PACKAGE_NAME pikrim)
set(CPACK_DEBIAN_PIKRIM_DESCRIPTION ${PIKRIM_DESCRIPTION})
set(CPACK_DEBIAN_PIKRIM_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PIKRIM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PIKRIM_PACKAGE_DEPENDS "librsvg2-common")
set(CPACK_DEBIAN_PIKRIM_PACKAGE_RECOMMENDS
    "adwaita-icon-theme, fonts-ipafont-gothic, xscreensaver | mate-screensaver")
# As debhelper makes it.
set(CPACK_DEBIAN_DBGSYM_PACKAGE_NAME pikrim-dbgsym)
set(CPACK_DEBIAN_DBGSYM_PACKAGE_SECTION debug)
set(CPACK_DEBIAN_DBGSYM_PACKAGE_DEPENDS
    "pikrim (= ${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})")
set(CPACK_DEBIAN_DBGSYM_DESCRIPTION "debug symbols for pikrim")
include(CPack)
