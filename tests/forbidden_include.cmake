# Fails when a source file of the given folders includes what it must not:
# the core a Qt header, a part of the window the form's header.
#   -DSRC=<src> -DDIRS=<a;b;c> -DPATTERN=<regex of the include> -DWHY=<message>
set(offenders "")
foreach(dir IN LISTS DIRS)
  file(GLOB files ${SRC}/${dir}/*.h ${SRC}/${dir}/*.cpp)
  foreach(f IN LISTS files)
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*${PATTERN}")
    if(lines)
      list(APPEND offenders ${f})
    endif()
  endforeach()
endforeach()
if(offenders)
  message(FATAL_ERROR "${WHY}: ${offenders}")
endif()
