# Settings for Windows builds, native or cross-built with MinGW-w64.

get_target_property(qt_core_type Qt6::Core TYPE)
if(qt_core_type STREQUAL "STATIC_LIBRARY")
  set(HALVANE_QT_IS_STATIC ON)
endif()

# Every file that includes <windows.h> (the platform's Windows folder, the Windows tests) gets it
# without the rarely used parts and without the min and max macros, which clash with std::min.
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX)

# The program's icon, version information and manifest (dist/windows/resources.cmake).
find_program(HALVANE_WINDRES NAMES ${CMAKE_RC_COMPILER} x86_64-w64-mingw32-windres windres REQUIRED)

if(MINGW)
  # Release programs carry no symbols (the unstripped static program is about three times larger).
  add_link_options($<$<CONFIG:Release,MinSizeRel>:-s>)
endif()

if(MINGW AND HALVANE_QT_IS_STATIC)
  # One self-contained halvane.exe: without -static it needs the MinGW runtime DLLs beside it
  # (and exits silently with code 53 where they are missing).
  add_link_options(-static)
endif()

if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(HALVANE_WINE NAMES wine)
  if(HALVANE_WINE)
    # ctest runs the Windows test programs through Wine (with the tests' QT_* settings).
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/cmake/wine-run)
  endif()
endif()
