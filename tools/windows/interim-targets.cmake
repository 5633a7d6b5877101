# The Windows build's targets until the win32 backend exists (included by the top CMakeLists.txt on Windows).

# libxmp is the static library tools/build-windows.sh builds from Debian's source package; without
# BUILDING_STATIC its header declares every function as imported from a DLL.
find_path(XMP_INCLUDE_DIR xmp.h REQUIRED)
find_library(XMP_LIBRARY NAMES libxmp.a REQUIRED)
add_library(wg_xmp INTERFACE)
target_include_directories(wg_xmp INTERFACE ${XMP_INCLUDE_DIR})
target_link_libraries(wg_xmp INTERFACE ${XMP_LIBRARY})
target_compile_definitions(wg_xmp INTERFACE BUILDING_STATIC)

# Every file outside the backends (platform/sdl/, platform/headless/, platform/posix/), as one library: the tests
# that need no backend link against it, and the rest keeps being compiled so that nothing Linux-only creeps in
# (tools/check-portability.sh checks the same files one by one). What the backend provides (windows, the system's
# clock, ...) stays unresolved until platform/win32/ exists; only the tests' own needs are linked.
add_library(wg_bitmap STATIC platform/bitmap_decode.cpp)
target_include_directories(wg_bitmap PUBLIC ${WG_SOURCE_DIR})
add_library(wg_portable STATIC
  platform/clock.cpp
  platform/random.cpp
  platform/resources.cpp
  music/kit_load.cpp
  music/music.cpp
  music/music_stream.cpp
  music/player_kit.cpp
  scene/banner.cpp
  scene/bitmap_font.cpp
  scene/builtin_greeting.cpp
  scene/frame_rate.cpp
  scene/glyph_font.cpp
  scene/greeting_lines.cpp
  scene/greeting_sequence.cpp
  scene/greeting_text.cpp
  scene/panorama.cpp
  scene/random_range.cpp
  scene/scene_host.cpp
  scene/scene_textures.cpp
  scene/snowfall.cpp
  scene/sparkles.cpp
  launcher/launcher.cpp
  launcher/launcher_paint.cpp
  launcher/launcher_state.cpp
  launcher/launcher_window.cpp
  launcher/launcher_window_proc.cpp
  app/display_window.cpp
  app/display_window_proc.cpp
  app/shell.cpp
  app/shell_state.cpp)
target_include_directories(wg_portable PUBLIC ${WG_SOURCE_DIR})
target_link_libraries(wg_portable PUBLIC wg_bitmap wg_resources wg_xmp opengl32 glu32)
add_subdirectory(resources)
if(WG_BUILD_TESTS)
  add_subdirectory(tests)
endif()
