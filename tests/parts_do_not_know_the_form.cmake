# Fails when a part of the window includes the form's header: the form builds
# the parts and wires them; a part that reached back into the form would tie
# every part to every other one again.
set(dirs venue drawing physics geometry view planview aiming documents)
set(offenders "")
foreach(dir IN LISTS dirs)
  file(GLOB files ${SRC}/${dir}/*.h ${SRC}/${dir}/*.cpp)
  foreach(f IN LISTS files)
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"shell/UMain.h\"")
    if(lines)
      list(APPEND offenders ${f})
    endif()
  endforeach()
endforeach()
if(offenders)
  message(FATAL_ERROR "Parts that include the form's header: ${offenders}")
endif()
