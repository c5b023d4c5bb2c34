# Run by CPack after it has written the Debian package (CPACK_POST_BUILD_SCRIPTS).
# CPack gives a package postinst and postrm scripts that call ldconfig as soon
# as it holds a library anywhere under /usr/lib, even in a private folder that
# the loader never searches: the window library in /usr/lib/quorbel is opened
# by its path beside the binary. (Debian has a package with a public library
# activate dpkg's ldconfig trigger instead of calling ldconfig.) The package
# is rebuilt without the two scripts, after checking that they hold nothing
# else.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/deb-without-ldconfig)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  foreach(script postinst postrm)
    set(path ${tree}/DEBIAN/${script})
    if(NOT EXISTS ${path})
      continue()
    endif()
    file(STRINGS ${path} lines)
    list(FILTER lines EXCLUDE REGEX "^(#!/bin/sh|set -e|if \\[ \"\\$1\" = \"[a-z]+\" \\]; then|\tldconfig|fi|)$")
    if(lines)
      message(FATAL_ERROR "${script} does more than call ldconfig: ${lines}")
    endif()
    file(REMOVE ${path})
  endforeach()
  execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${package} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
