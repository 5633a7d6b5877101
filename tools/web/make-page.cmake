# Puts the program's script (its wasm inside, base64), the version and the marks the glyph font draws into the page's
# shell: one file, nothing fetched.
# cmake -DSHELL=page.html -DSCRIPT=wintergreet.js -DVERSION=1.0.0 -DPAGE=wintergreet.html -P make-page.cmake
cmake_minimum_required(VERSION 3.20)
file(READ ${SHELL} shell)
file(READ ${SCRIPT} script)
string(FIND "${script}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} holds '</script', which would end the page's script early")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../../scene/drawable_characters.cmake)
wg_read_drawable_characters()
string(REPLACE "@WG_VERSION@" "${VERSION}" shell "${shell}")
string(REPLACE "@WG_DRAWN_MARKS_HTML@" "${WG_DRAWN_MARKS_HTML}" shell "${shell}")
string(REPLACE "/*@WG_PROGRAM@*/" "${script}" page "${shell}")
file(WRITE ${PAGE}.part "${page}")
file(RENAME ${PAGE}.part ${PAGE})
