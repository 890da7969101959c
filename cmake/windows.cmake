# Settings for Windows builds, native or cross-built with MinGW-w64.

if(MINGW)
  # One self-contained halvane.exe: without -static it needs the MinGW runtime DLLs beside it
  # (and exits silently with code 53 where they are missing).
  add_link_options(-static)
endif()

if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(HALVANE_WINE NAMES wine)
  if(HALVANE_WINE)
    # ctest runs the Windows test programs through Wine.
    set(CMAKE_CROSSCOMPILING_EMULATOR ${HALVANE_WINE})
  endif()
endif()
