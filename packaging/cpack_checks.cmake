# Read by cpack before it packs: without dpkg-shlibdeps CPack would quietly make a package that depends on nothing.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(wg_shlibdeps dpkg-shlibdeps)
  if(NOT wg_shlibdeps)
    message(FATAL_ERROR "dpkg-shlibdeps (Debian package dpkg-dev) is needed to read the package's dependencies")
  endif()
endif()
