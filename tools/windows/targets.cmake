# The Windows build's targets (included by the top CMakeLists.txt on Windows): the program's own folders as on
# Linux, over the Win32 backend in platform/win32/, and wintergreet.exe with its resource script.

# libxmp is the static library tools/build-windows.sh builds from Debian's source package; without
# BUILDING_STATIC its header declares every function as imported from a DLL.
find_path(XMP_INCLUDE_DIR xmp.h REQUIRED)
find_library(XMP_LIBRARY NAMES libxmp.a REQUIRED)
add_library(wg_xmp INTERFACE)
target_include_directories(wg_xmp INTERFACE ${XMP_INCLUDE_DIR})
target_link_libraries(wg_xmp INTERFACE ${XMP_LIBRARY})
target_compile_definitions(wg_xmp INTERFACE BUILDING_STATIC)

# OpenGL and GLU are Windows' own DLLs, under the names the folders' CMakeLists.txt use on Linux.
foreach(gl_target OpenGL::GL OpenGL::OpenGL)
  add_library(${gl_target} INTERFACE IMPORTED)
  set_target_properties(${gl_target} PROPERTIES INTERFACE_LINK_LIBRARIES opengl32)
endforeach()
set(GLU_LIBRARY glu32)

add_library(wg_bitmap STATIC ${WG_SOURCE_DIR}/platform/bitmap_decode.cpp)
target_include_directories(wg_bitmap PUBLIC ${WG_SOURCE_DIR})
add_subdirectory(${WG_SOURCE_DIR}/platform/win32 ${CMAKE_BINARY_DIR}/platform)
wg_add_program_folders(windows)

# A windowed program: no console opens beside the launcher. The resources are the executable's own (the module
# finds them with FindResourceA), so the embedded table of the Linux build is not linked.
set_target_properties(wintergreet PROPERTIES WIN32_EXECUTABLE ON)
target_link_libraries(wintergreet PRIVATE wg_windows_resources)
# Stripped: the debugging information of the static libraries (libxmp's among them) would double its size.
target_link_options(wintergreet PRIVATE -s)
target_link_options(wintergreet-card PRIVATE -s)

if(WG_BUILD_TESTS)
  add_subdirectory(tests)
endif()

# The release zip beside the program: wintergreet.exe, wintergreet-card.exe, README-Windows.txt, LICENSE.txt and
# OFL-1.1.txt, and the web page (wintergreet.html) where the build is given one.
set(wg_readme_windows ${CMAKE_BINARY_DIR}/README-Windows.txt)
set(WG_VERSION ${PROJECT_VERSION})
# The title's underline is exactly as long as the title, whatever the version's length.
set(WG_README_TITLE "Wintergreet ${PROJECT_VERSION} for Windows")
string(LENGTH "${WG_README_TITLE}" title_length)
string(REPEAT "=" ${title_length} WG_README_TITLE_RULE)
# What the README says of the web page, where the zip carries one.
set(WG_README_WEB "")
if(WG_WEB_PAGE)
  set(WG_README_WEB "
On the web
----------
wintergreet.html is the same demo as one web page, for any browser, on a phone
too: double-click it. A web card is the kind of card everybody can open:

  wintergreet-card.exe greeting.txt --web -o lindqvist.html

makes lindqvist.html from wintergreet.html, to send as it is. In the page
itself, \"Make your own\" below the launcher makes one without this tool.
")
endif()
configure_file(${WG_SOURCE_DIR}/resources/windows/README-Windows.txt.in ${wg_readme_windows} @ONLY)
set(wg_zip ${CMAKE_BINARY_DIR}/wintergreet-windows.zip)
add_custom_command(
  OUTPUT ${wg_zip}
  COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:wintergreet> -DCARD=$<TARGET_FILE:wintergreet-card>
          -DREADME=${wg_readme_windows}
          -DLICENSE=${WG_SOURCE_DIR}/LICENSE -DFONT_LICENSE=${WG_SOURCE_DIR}/LICENSES/OFL-1.1.txt
          -DPAGE=${WG_WEB_PAGE}
          -DSTAGE=${CMAKE_BINARY_DIR}/zip-stage -DZIP=${wg_zip} -P ${WG_SOURCE_DIR}/tools/windows/make-zip.cmake
  DEPENDS wintergreet wintergreet-card ${wg_readme_windows} ${WG_SOURCE_DIR}/LICENSE ${WG_WEB_PAGE}
          ${WG_SOURCE_DIR}/LICENSES/OFL-1.1.txt
          ${WG_SOURCE_DIR}/tools/windows/make-zip.cmake
  COMMENT "Packing wintergreet-windows.zip"
  VERBATIM)
add_custom_target(wintergreet_zip ALL DEPENDS ${wg_zip})
