# The one list of backends (platform/<name>/) and the contract tests every one of them runs, read by each build that
# makes a backend: the Linux build (sdl, headless, null) and the Windows one (win32); the web build (web) runs no
# GoogleTest programs (see its exceptions below). A new backend is one more name in wg_backends; one that stands for
# a machine without display or sound, as null does, is named again below.
set(wg_backends sdl headless win32 null web)
# Their contract is to refuse: no window system starts, no sound output opens.
set(wg_backends_without_devices null)
# The contracts a backend is excused from, each with its reason. Win32's sound output is tested on its own
# (tests/windows/audio_out_test.cpp): under Wine the only sound device to be had takes sound faster than real time.
set(wg_contract_exceptions_win32 audio_out_contract)
# The web backend's windows are canvases of a page and its sound is the page's Web Audio: neither exists outside a
# browser, where a GoogleTest program cannot report to CTest. Its contract is held in real browsers instead
# (tests/web/drive.mjs, run by tools/test-web.sh): the launcher painted pixel for pixel against its skin, its keys
# and pointer, the scene's frames against the Linux build's, fullscreen and back, warning boxes as dialogs, and the
# samples handed to Web Audio, sample for sample against libxmp's own render.
set(wg_contract_exceptions_web window_system_contract audio_out_contract)

# wg_add_contract_tests(BACKEND LIBS...): the contract tests, linked against that backend (plus LIBS), their CTest
# names prefixed with the backend's name.
function(wg_add_contract_tests backend)
  set(has_devices 1)
  if(backend IN_LIST wg_backends_without_devices)
    set(has_devices 0)
  endif()
  foreach(contract window_system_contract audio_out_contract)
    if(contract IN_LIST wg_contract_exceptions_${backend})
      continue()
    endif()
    set(name ${contract}_${backend})
    add_executable(${name} ${WG_SOURCE_DIR}/tests/platform/${contract}_test.cpp)
    target_link_libraries(${name} PRIVATE wg_platform ${ARGN} GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${WG_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE WG_BACKEND_HAS_DEVICES=${has_devices})
    set_target_properties(${name} PROPERTIES WG_BACKEND wg_platform_${backend})
    gtest_discover_tests(${name} TEST_PREFIX "${backend}." WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                         DISCOVERY_TIMEOUT 60 PROPERTIES LABELS quick)
  endforeach()
endfunction()
