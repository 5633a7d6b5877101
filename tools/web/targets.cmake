# The web build's targets (included by the top CMakeLists.txt under Emscripten): the program's own folders as on
# Linux, over the web backend in platform/web/, and wintergreet.html, one page with everything inside.

# libxmp and FreeType are the static libraries tools/build-web.sh builds from Debian's source packages. libxmp's
# header includes <emscripten.h> inside its extern "C" block, which C++ cannot take there: it comes first.
find_path(XMP_INCLUDE_DIR xmp.h REQUIRED)
find_library(XMP_LIBRARY NAMES libxmp.a REQUIRED)
add_library(wg_xmp INTERFACE)
target_include_directories(wg_xmp INTERFACE ${XMP_INCLUDE_DIR})
target_link_libraries(wg_xmp INTERFACE ${XMP_LIBRARY})
target_compile_options(wg_xmp INTERFACE -include emscripten.h)
find_path(FREETYPE_INCLUDE_DIR ft2build.h PATH_SUFFIXES freetype2 REQUIRED)
find_library(FREETYPE_LIBRARY NAMES libfreetype.a REQUIRED)
add_library(wg_freetype INTERFACE)
target_include_directories(wg_freetype INTERFACE ${FREETYPE_INCLUDE_DIR})
target_link_libraries(wg_freetype INTERFACE ${FREETYPE_LIBRARY})

# OpenGL and GLU are Emscripten's fixed-function emulation, linked by the page's options below.
foreach(gl_target OpenGL::GL OpenGL::OpenGL)
  add_library(${gl_target} INTERFACE IMPORTED)
endforeach()
set(GLU_LIBRARY "")

# The build's own tools (the resource embedder, the greeting check) are built for wasm too and run under node, with
# the real file system.
set(wg_host_tool_options -sNODERAWFS=1 -sSINGLE_FILE=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)

# The fonts go in cut down to printable ASCII, every character the launcher and the overlay can draw; their hints
# stay, so FreeType renders the same masks as from the whole files.
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(wg_web_fonts ${CMAKE_BINARY_DIR}/fonts)
file(MAKE_DIRECTORY ${wg_web_fonts})
foreach(font LiberationMono-Bold LiberationSans-Bold)
  set(font_source /usr/share/fonts/truetype/liberation2/${font}.ttf)
  if(NOT EXISTS ${wg_web_fonts}/${font}.ttf OR ${font_source} IS_NEWER_THAN ${wg_web_fonts}/${font}.ttf)
    execute_process(COMMAND ${PYFTSUBSET} ${font_source} --unicodes=U+0020-007E --layout-features= --hinting
                            --no-glyph-names --output-file=${wg_web_fonts}/${font}.ttf
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
set(WG_FONT_DIR ${wg_web_fonts} CACHE PATH "Where the Liberation fonts are found" FORCE)

add_library(wg_bitmap STATIC ${WG_SOURCE_DIR}/platform/bitmap_decode.cpp)
target_include_directories(wg_bitmap PUBLIC ${WG_SOURCE_DIR})
add_library(wg_platform_core STATIC ${WG_SOURCE_DIR}/platform/clock.cpp ${WG_SOURCE_DIR}/platform/random.cpp
            ${WG_SOURCE_DIR}/platform/resources.cpp ${WG_SOURCE_DIR}/platform/posix/system.cpp)
target_include_directories(wg_platform_core PUBLIC ${WG_SOURCE_DIR})
find_package(ZLIB REQUIRED)  # built by tools/build-web.sh, as libxmp and FreeType
target_link_libraries(wg_platform_core PUBLIC wg_bitmap wg_resources ZLIB::ZLIB)
set(wg_shared_backend_sources dialogs.cpp fixed_surface_format.cpp memory_context.cpp message_queue.cpp
    window_classes.cpp)
list(TRANSFORM wg_shared_backend_sources PREPEND ${WG_SOURCE_DIR}/platform/)
add_subdirectory(${WG_SOURCE_DIR}/platform/web ${CMAKE_BINARY_DIR}/platform/web)
# The web clock stands in for the POSIX one, which the core library leaves out here.
target_link_libraries(wg_platform_core PUBLIC wg_platform_web)
add_library(wg_platform INTERFACE)
target_link_libraries(wg_platform INTERFACE wg_platform_core wg_platform_web)

# What the build's greeting tool reads its file with: the command-line tools' reading, on the system's calls.
add_library(wg_system STATIC ${WG_SOURCE_DIR}/platform/posix/system.cpp)
target_include_directories(wg_system PUBLIC ${WG_SOURCE_DIR})
wg_add_program_folders(web)
# The build's own tools among their targets run under node.
target_link_options(wg_embed PRIVATE ${wg_host_tool_options})
if(TARGET wg_greeting_source)
  target_link_options(wg_greeting_source PRIVATE ${wg_host_tool_options})
endif()
# What the page's card maker calls: the greeting check and the block, from the program itself; the greeting of a
# link; the launcher's labels, where a tap lands; the scene's own step count, which the tests read.
target_sources(wintergreet PRIVATE ${WG_SOURCE_DIR}/web/web_card.cpp ${WG_SOURCE_DIR}/web/web_handed_greeting.cpp
               ${WG_SOURCE_DIR}/web/web_touch_targets.cpp ${WG_SOURCE_DIR}/web/web_scene_time.cpp)

# The program as one script: the wasm inside it (base64), started by the page as often as the launcher is shown.
# ASYNCIFY lets its blocking loops yield to the browser: a buffer swap waits for the next animation frame, a wait
# for messages waits for the page's input. Every wait is reached by direct calls from the loops (no window
# procedure waits), so calls through pointers are left uninstrumented: that keeps libxmp and FreeType, which call
# through pointers throughout, free of the rewinding code (the code shrinks from 1,043 to 618 KB).
target_link_options(wintergreet PRIVATE
  -sLEGACY_GL_EMULATION=1 -sASYNCIFY=1 -sASYNCIFY_IGNORE_INDIRECT=1 -sASYNCIFY_STACK_SIZE=65536 -sMODULARIZE=1 -sEXPORT_NAME=Wintergreet
  -sSINGLE_FILE=1 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sFILESYSTEM=0 -sINITIAL_MEMORY=33554432
  "-sASYNCIFY_IMPORTS=['WebPageWaitForInput','WebPageWaitForFrame','WebPageSleep','WebPageShowDialog']"
  "-sEXPORTED_FUNCTIONS=['_main','_WebAudioRender','_WebCardText','_WebCardLargestText','_WebCardCheck','_WebCardTitle','_WebCardBlock','_WebCardTakeGreeting','_WebTouchTargets','_WebSceneSteps']"
  "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','stringToUTF8','lengthBytesUTF8']" --closure=0)
# The script is only a part of the page, made in a folder of its own: the build's top folder holds the page alone.
set_target_properties(wintergreet PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page-parts)

# The page: the shell with the program's script and the version put inside it.
set(wg_page ${CMAKE_BINARY_DIR}/wintergreet.html)
add_custom_command(
  OUTPUT ${wg_page}
  COMMAND ${CMAKE_COMMAND} -DSHELL=${WG_SOURCE_DIR}/web/page.html -DSCRIPT=$<TARGET_FILE:wintergreet>
          -DVERSION=${PROJECT_VERSION} -DPAGE=${wg_page} -P ${WG_SOURCE_DIR}/tools/web/make-page.cmake
  DEPENDS wintergreet ${WG_SOURCE_DIR}/web/page.html ${WG_SOURCE_DIR}/tools/web/make-page.cmake
          ${WG_SOURCE_DIR}/scene/drawable_characters.txt ${WG_SOURCE_DIR}/scene/drawable_characters.cmake
  COMMENT "Packing wintergreet.html"
  VERBATIM)
add_custom_target(wintergreet_page ALL DEPENDS ${wg_page})

# The page's tests, in real browsers (tools/test-web.sh runs them with the references, a display and a sound server).
enable_testing()
foreach(run "chromium;file" "firefox;file" "chromium;http")
  list(GET run 0 browser)
  list(GET run 1 scheme)
  set(scheme_option)
  if(scheme STREQUAL "http")
    set(scheme_option --http)
  endif()
  add_test(NAME web_${browser}_${scheme}
           COMMAND node ${WG_SOURCE_DIR}/tests/web/drive.mjs --browser ${browser} --page ${wg_page} ${scheme_option})
endforeach()
# WebKit (WebKitGTK's MiniBrowser, over WebDriver), the engine of every iPhone browser; and Chromium as a phone.
add_test(NAME web_webkit_file COMMAND node ${WG_SOURCE_DIR}/tests/web/webkit.mjs --page ${wg_page})
add_test(NAME web_chromium_phone COMMAND node ${WG_SOURCE_DIR}/tests/web/phone.mjs --page ${wg_page})
