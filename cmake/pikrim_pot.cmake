# Makes po/pikrim.pot, the template of the texts' catalogues, from the texts the sources mark (the
# English of Texts::Text and N_, and of LocaleText in the Linux host), then merges it into
# po/ja.po. With CHECK_IN=FOLDER it only makes the template in FOLDER and fails unless it is the
# one in po/ but for its date.
# SOURCE_DIR: the repository; XGETTEXT, MSGMERGE: the programs.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
list(SORT sources)
set(template ${SOURCE_DIR}/po/pikrim.pot)
if(CHECK_IN)
  file(MAKE_DIRECTORY ${CHECK_IN})
  set(made ${CHECK_IN}/pikrim.pot)
else()
  set(made ${template})
endif()

execute_process(
  COMMAND ${XGETTEXT} --language=C++ --from-code=UTF-8 --keyword= --keyword=Text --keyword=N_
          --keyword=LocaleText --add-comments=TRANSLATORS: --add-location=file --sort-by-file
          --no-wrap --package-name=Pikrim
          --msgid-bugs-address=pikrim@localhost --output=${made} ${sources}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "xgettext failed:\n${errors}")
endif()

if(CHECK_IN)
  # Everything but the line of the date it was made.
  function(undated path variable)
    file(READ ${path} text)
    string(REGEX REPLACE "\"POT-Creation-Date: [^\n]*\n" "" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
  endfunction()
  undated(${template} kept)
  undated(${made} current)
  if(NOT kept STREQUAL current)
    message(FATAL_ERROR "po/pikrim.pot is not what the sources give; remake it with "
                        "`cmake --build BUILD --target pikrim_pot` and translate the new texts in po/ja.po")
  endif()
  return()
endif()

execute_process(
  COMMAND ${MSGMERGE} --quiet --update --backup=none --add-location=file --sort-by-file --no-wrap
          po/ja.po po/pikrim.pot
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "msgmerge failed:\n${errors}")
endif()
