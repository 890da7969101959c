# The Windows resources of halvane.exe: the icon (an .ico packed from the renderings in
# resources/icons), the version information from PROJECT_VERSION, and the application manifest.
# Included by src/CMakeLists.txt once the halvane target exists.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(HALVANE_PUBLISHER "The Halvane developers")
set(HALVANE_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
set(HALVANE_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
set(windows_dist ${CMAKE_SOURCE_DIR}/dist/windows)
set(generated ${CMAKE_BINARY_DIR}/dist/windows)

set(HALVANE_ICO_FILE ${generated}/halvane.ico)
set(HALVANE_MANIFEST_FILE ${generated}/halvane.manifest)
file(GLOB renderings CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/icons/halvane-*.png)
add_custom_command(OUTPUT ${HALVANE_ICO_FILE}
  COMMAND Python3::Interpreter ${windows_dist}/make_ico.py ${HALVANE_ICO_FILE} ${renderings}
  DEPENDS ${windows_dist}/make_ico.py ${renderings}
  COMMENT "Packing the icon's renderings into halvane.ico"
  VERBATIM)
configure_file(${windows_dist}/halvane.manifest.in ${HALVANE_MANIFEST_FILE} @ONLY)
configure_file(${windows_dist}/halvane.rc.in ${generated}/halvane.rc @ONLY)
# Compiled on its own, not as a source of the target: the C++ warning options and definitions of
# the target mean nothing to the resource compiler.
add_custom_command(OUTPUT ${generated}/halvane_resources.o
  COMMAND ${HALVANE_WINDRES} -O coff -i ${generated}/halvane.rc -o ${generated}/halvane_resources.o
  DEPENDS ${generated}/halvane.rc ${HALVANE_ICO_FILE} ${HALVANE_MANIFEST_FILE}
  COMMENT "Compiling the resources of halvane.exe"
  VERBATIM)
set_source_files_properties(${generated}/halvane_resources.o PROPERTIES
  EXTERNAL_OBJECT TRUE GENERATED TRUE)
target_sources(halvane PRIVATE ${generated}/halvane_resources.o)
