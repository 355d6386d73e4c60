# Installs the build into a scratch DESTDIR and checks what a desktop expects:
# the program, a valid desktop entry that names the project type, the icon and
# a well-formed shared-mime-info type for *.tvp.
#   -DBIN=<build dir> -DDEST=<scratch dir>
file(REMOVE_RECURSE ${DEST})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DEST}
                        ${CMAKE_COMMAND} --install ${BIN} --prefix /usr
                RESULT_VARIABLE r OUTPUT_QUIET)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${r}")
endif()
set(root ${DEST}/usr)
foreach(f bin/tavro12 share/applications/tavro12.desktop
          share/icons/hicolor/scalable/apps/tavro12.svg share/mime/packages/tavro12-project.xml)
  if(NOT EXISTS ${root}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
execute_process(COMMAND desktop-file-validate ${root}/share/applications/tavro12.desktop
                RESULT_VARIABLE r OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT r EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${r} ${out}")
endif()
file(READ ${root}/share/applications/tavro12.desktop entry)
string(FIND "${entry}" "MimeType=application/x-tavro12-project;" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the desktop entry does not open project files")
endif()
execute_process(COMMAND xmllint --noout ${root}/share/mime/packages/tavro12-project.xml
                RESULT_VARIABLE r ERROR_VARIABLE out)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "xmllint: ${out}")
endif()
file(READ ${root}/share/mime/packages/tavro12-project.xml xml)
if(NOT xml MATCHES "type=\"application/x-tavro12-project\"" OR NOT xml MATCHES "pattern=\"\\*\\.tvp\"")
  message(FATAL_ERROR "the type file does not describe *.tvp")
endif()
