# cmake -DEXE=... -DCARD=... -DREADME=... -DLICENSE=... -DFONT_LICENSE=... [-DPAGE=...] -DSTAGE=... -DZIP=...
#       -P make-zip.cmake
# The release zip: the program, the card maker, the web page when given one and three text files, these with
# Windows line ends so that any editor shows them as written, all dated by the program so that the same build gives
# the same zip.
foreach(input EXE CARD README LICENSE FONT_LICENSE STAGE ZIP)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "make-zip.cmake: ${input} is not given")
  endif()
endforeach()
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(COPY_FILE ${EXE} ${STAGE}/wintergreet.exe)
file(COPY_FILE ${CARD} ${STAGE}/wintergreet-card.exe)
set(files wintergreet.exe wintergreet-card.exe)
if(PAGE)
  file(COPY_FILE ${PAGE} ${STAGE}/wintergreet.html)
  list(APPEND files wintergreet.html)
endif()
foreach(pair "README;README-Windows.txt" "LICENSE;LICENSE.txt" "FONT_LICENSE;OFL-1.1.txt")
  list(GET pair 0 source)
  list(GET pair 1 name)
  file(READ ${${source}} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${STAGE}/${name} "${text}")
endforeach()
file(TIMESTAMP ${EXE} stamp "%Y-%m-%d %H:%M:%S" UTC)
file(REMOVE ${ZIP})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip --mtime=${stamp}
          ${files} README-Windows.txt LICENSE.txt OFL-1.1.txt
  WORKING_DIRECTORY ${STAGE}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make-zip.cmake: the zip was not made")
endif()
