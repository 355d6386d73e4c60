# Installs the build into a scratch DESTDIR and checks what a desktop expects:
# the program, a valid desktop entry that names the project type, the icon and
# a well-formed shared-mime-info type for *.tvp. A staged install leaves the
# desktop's databases to the package; one straight into a prefix updates them.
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
execute_process(COMMAND xmllint --noout ${root}/share/icons/hicolor/scalable/apps/tavro12.svg
                RESULT_VARIABLE r ERROR_VARIABLE out)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "xmllint on the icon: ${out}")
endif()
if(EXISTS ${root}/share/mime/mime.cache OR EXISTS ${root}/share/applications/mimeinfo.cache)
  message(FATAL_ERROR "a staged install wrote the desktop's databases")
endif()

# Straight into a prefix, as `cmake --install build --prefix ~/.local` does.
set(prefix ${DEST}-prefix)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DESTDIR
                        ${CMAKE_COMMAND} --install ${BIN} --prefix ${prefix}
                RESULT_VARIABLE r OUTPUT_QUIET ERROR_QUIET)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "cmake --install --prefix failed: ${r}")
endif()
find_program(update_mime update-mime-database)
if(update_mime)
  file(READ ${prefix}/share/mime/globs2 globs)
  if(NOT globs MATCHES "application/x-tavro12-project:\\*\\.tvp")
    message(FATAL_ERROR "the prefix's MIME database does not know *.tvp")
  endif()
endif()
find_program(update_desktop update-desktop-database)
if(update_desktop)
  file(READ ${prefix}/share/applications/mimeinfo.cache cache)
  if(NOT cache MATCHES "application/x-tavro12-project=tavro12.desktop")
    message(FATAL_ERROR "the prefix's desktop database does not open *.tvp with the program")
  endif()
endif()
file(REMOVE_RECURSE ${prefix})
