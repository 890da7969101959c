# GoogleTest: the installed package, or else its source built with the same compiler as the tests
# (a cross build finds no GoogleTest for its target; Debian ships the source in /usr/src).
find_package(GTest QUIET)
if(NOT GTest_FOUND)
  set(HALVANE_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest source built with the tests")
  if(NOT EXISTS ${HALVANE_GTEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest not found: install it, or point HALVANE_GTEST_SOURCE at its "
                        "source (Debian: the googletest package)")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${HALVANE_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
  endif()
endif()
