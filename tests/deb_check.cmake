# Makes the Debian package of the build with cpack, unpacks it into a scratch
# root with `dpkg -x` and checks what a Debian desktop needs of it: the
# program (which runs), its menu entry, icon and file type under /usr, none
# of the databases the desktop's own packages keep, and the Qt and Box2D
# packages declared in Depends.
#   -DBIN=<build dir> -DOUT=<scratch dir>
foreach(tool dpkg dpkg-deb dpkg-shlibdeps file)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "${tool} not found: scripts/deps.sh installs it (dpkg-dev, file)")
  endif()
endforeach()

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${BIN}/CPackConfig.cmake -B ${OUT}
                RESULT_VARIABLE r OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "cpack -G DEB failed: ${r}\n${out}")
endif()
file(GLOB debs ${OUT}/*.deb)
list(LENGTH debs n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "cpack made ${n} packages: ${debs}")
endif()

set(root ${OUT}/root)
execute_process(COMMAND dpkg -x ${debs} ${root} RESULT_VARIABLE r ERROR_VARIABLE out)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "dpkg -x: ${out}")
endif()
foreach(f bin/tavro12 share/applications/tavro12.desktop
          share/icons/hicolor/scalable/apps/tavro12.svg share/mime/packages/tavro12-project.xml)
  if(NOT EXISTS ${root}/usr/${f})
    message(FATAL_ERROR "not in the package: /usr/${f}")
  endif()
endforeach()
file(GLOB_RECURSE everything RELATIVE ${root} ${root}/*)
foreach(f ${everything})
  if(NOT f MATCHES "^usr/(bin|share)/")
    message(FATAL_ERROR "the package puts a file outside /usr/bin and /usr/share: ${f}")
  endif()
  if(f MATCHES "mime\\.cache$|mimeinfo\\.cache$|/globs2?$|icon-theme\\.cache$")
    message(FATAL_ERROR "the package holds a desktop database: ${f}")
  endif()
endforeach()
execute_process(COMMAND ${root}/usr/bin/tavro12 --version
                RESULT_VARIABLE r OUTPUT_VARIABLE versao ERROR_VARIABLE out)
if(NOT r EQUAL 0 OR NOT versao MATCHES "^tavro12 [0-9]+\\.[0-9]+\\.[0-9]+")
  message(FATAL_ERROR "the packaged program does not run: ${r} ${versao} ${out}")
endif()
file(READ ${root}/usr/share/applications/tavro12.desktop entry)
if(NOT entry MATCHES "\nExec=tavro12 " OR NOT entry MATCHES "\nIcon=tavro12\n")
  message(FATAL_ERROR "the menu entry does not start the packaged program with its icon")
endif()

execute_process(COMMAND dpkg-deb -f ${debs} Package Architecture Depends
                OUTPUT_VARIABLE control RESULT_VARIABLE r)
if(NOT r EQUAL 0 OR NOT control MATCHES "Package: tavro12\n")
  message(FATAL_ERROR "dpkg-deb -f: ${r} ${control}")
endif()
string(REGEX MATCH "Depends: [^\n]*" depends "${control}")
foreach(p libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 qt6-qpa-plugins libbox2d libstdc\\+\\+6
          libc6)
  if(NOT depends MATCHES "(^Depends: |, )${p}[0-9a-z.]*( \\(|,|$)")
    message(FATAL_ERROR "Depends does not name ${p}: ${depends}")
  endif()
endforeach()
file(REMOVE_RECURSE ${OUT})
