# add_gauge(<name> SOURCE <file> [DEFINES <define>...] [ART <file>] [LAYOUT <header>] [OUTPUT_DIR <dir>]
#           [TEST_MODULE])
#
# Declares one gauge module: <name>.gau, built from SOURCE with the module frame. A variant is
# the same source declared again under another name with its own DEFINES.
#   native:  a shared object that the stand-in host loads;
#   Windows: a 32-bit PE DLL exporting Linkage and ImportTable, with no runtime DLLs of its own,
#            which the Windows build of the stand-in host (PANEL_WINDOWS_HOST) loads under wine;
#            the 64-bit stand-in form (cmake/mingw-x86_64.cmake) the same as a 64-bit DLL.
# Its artwork: ART (default <name>.art beside the source) describes the pictures of the places in
# the gauge's layout header, LAYOUT (default <source>_layout.h beside the source, its places in the
# namespace named after the header). The native build draws them into <name>.bitmaps/ beside the
# module and lists every place of the header in <name>.places there, by which the host finds
# elements by name; the Windows build embeds the bitmaps as BITMAP resources from the native build
# in PANEL_ARTWORK_DIR and, with the Windows host, copies the module's <name>.places from there.

set(GAUGE_MODULE_DIR ${CMAKE_BINARY_DIR}/modules)

set(GAUGE_COMPILE_OPTIONS -Wall -Wextra -Wno-missing-field-initializers -fno-exceptions -fno-rtti)
if(WIN32)
  # SSE2 arithmetic, so that results truncated to integers equal the native build's.
  list(APPEND GAUGE_COMPILE_OPTIONS -msse2 -mfpmath=sse -Wno-cast-function-type)
else()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # No unique symbols, so that an unloaded module comes back with fresh state (clang makes none).
    list(APPEND GAUGE_COMPILE_OPTIONS -fno-gnu-unique)
  endif()
  list(APPEND GAUGE_COMPILE_OPTIONS -fvisibility=hidden)
endif()

function(add_gauge name)
  cmake_parse_arguments(GAUGE "TEST_MODULE" "SOURCE;OUTPUT_DIR;ART;LAYOUT" "DEFINES" ${ARGN})
  if(NOT GAUGE_SOURCE)
    message(FATAL_ERROR "add_gauge(${name}) needs a SOURCE")
  endif()
  if(NOT GAUGE_OUTPUT_DIR)
    set(GAUGE_OUTPUT_DIR ${GAUGE_MODULE_DIR})
  endif()
  add_library(${name} MODULE ${GAUGE_SOURCE} $<TARGET_OBJECTS:gauge_frame>)
  get_filename_component(source_dir ${CMAKE_CURRENT_SOURCE_DIR}/${GAUGE_SOURCE} DIRECTORY)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/frame ${source_dir})
  target_compile_options(${name} PRIVATE ${GAUGE_COMPILE_OPTIONS})
  target_compile_definitions(${name} PRIVATE ${GAUGE_DEFINES})
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".gau" OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${GAUGE_OUTPUT_DIR}
    RUNTIME_OUTPUT_DIRECTORY ${GAUGE_OUTPUT_DIR})
  if(WIN32)
    target_link_options(${name} PRIVATE -static -static-libgcc -static-libstdc++ -Wl,--enable-stdcall-fixup)
    target_link_libraries(${name} PRIVATE user32 kernel32)
  else()
    target_link_libraries(${name} PRIVATE win32)
  endif()
  if(NOT GAUGE_ART)
    set(GAUGE_ART ${name}.art)
  endif()
  if(GAUGE_LAYOUT)
    set(layout ${CMAKE_CURRENT_SOURCE_DIR}/${GAUGE_LAYOUT})
  else()
    get_filename_component(source_base ${GAUGE_SOURCE} NAME_WE)
    set(layout ${source_dir}/${source_base}_layout.h)
  endif()
  if(EXISTS ${source_dir}/${GAUGE_ART})
    gauge_artwork(${name} ${source_dir}/${GAUGE_ART} ${layout} ${GAUGE_OUTPUT_DIR} "${GAUGE_DEFINES}")
  endif()
  if(GAUGE_TEST_MODULE)
    set_property(GLOBAL APPEND PROPERTY PANEL_TEST_MODULES ${name})
  else()
    set_property(GLOBAL APPEND PROPERTY PANEL_GAUGES ${name})
  endif()
endfunction()

# The artwork generator of one gauge, built with two tables of its layout header's places: those
# the description draws (a misspelt one does not compile) and every place of the header, which it
# writes into <name>.places.
function(gauge_artwork name art layout output_dir defines)
  set(bitmap_dir ${output_dir}/${name}.bitmaps)
  if(WIN32)
    if(NOT PANEL_ARTWORK_DIR)
      message(FATAL_ERROR "the Windows build needs PANEL_ARTWORK_DIR, the native build's directory")
    endif()
    file(RELATIVE_PATH output_subdir ${CMAKE_BINARY_DIR} ${output_dir})
    set(rc ${PANEL_ARTWORK_DIR}/${output_subdir}/${name}.bitmaps/${name}.rc)
    if(NOT EXISTS ${rc})
      message(FATAL_ERROR "${rc} is missing: build the native form first")
    endif()
    target_sources(${name} PRIVATE ${rc})
    if(PANEL_WINDOWS_HOST)
      set(places ${PANEL_ARTWORK_DIR}/${output_subdir}/${name}.places)
      add_custom_command(OUTPUT ${output_dir}/${name}.places
        COMMAND ${CMAKE_COMMAND} -E copy ${places} ${output_dir}/${name}.places
        DEPENDS ${places})
      add_custom_target(${name}_places ALL DEPENDS ${output_dir}/${name}.places)
    endif()
    return()
  endif()
  if(NOT EXISTS ${layout})
    message(FATAL_ERROR "${name}: the layout header ${layout} is missing")
  endif()
  get_filename_component(layout_namespace ${layout} NAME_WE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${art} ${layout})
  # The names the description draws, read from its item lines.
  file(STRINGS ${art} item_lines REGEX "^[A-Za-z_][A-Za-z0-9_]*[ \t]")
  set(drawn "")
  foreach(line ${item_lines})
    string(REGEX MATCH "^[A-Za-z_][A-Za-z0-9_]*" place ${line})
    string(APPEND drawn "    {\"${place}\", ${layout_namespace}::${place}},\n")
  endforeach()
  # Every place of the layout header and of the layout headers it includes (a family's shared places),
  # each named in its own header's namespace; a place the gauge's own header declares comes first.
  get_filename_component(layout_dir ${layout} DIRECTORY)
  set(headers ${layout})
  file(STRINGS ${layout} include_lines REGEX "^#include \"[A-Za-z0-9_]+_layout\\.h\"")
  foreach(line ${include_lines})
    string(REGEX REPLACE "^#include \"([A-Za-z0-9_]+_layout\\.h)\".*" "\\1" included "${line}")
    if(EXISTS ${layout_dir}/${included})
      list(APPEND headers ${layout_dir}/${included})
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${layout_dir}/${included})
    endif()
  endforeach()
  set(place_pattern "^[ \t]*constexpr[ \t]+(gauge::)?Place[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*=.*")
  set(names "")
  set(all "")
  foreach(header ${headers})
    get_filename_component(header_namespace ${header} NAME_WE)
    file(STRINGS ${header} place_lines REGEX "${place_pattern}")
    foreach(line ${place_lines})
      string(REGEX REPLACE "${place_pattern}" "\\2" place "${line}")
      if(NOT place IN_LIST names)
        list(APPEND names ${place})
        string(TOLOWER ${place} lowercase)
        string(APPEND all "    {\"${lowercase}\", ${header_namespace}::${place}},\n")
      endif()
    endforeach()
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "${name}: ${layout} declares no constexpr Place")
  endif()
  set(places ${CMAKE_CURRENT_BINARY_DIR}/${name}_places.cpp)
  file(CONFIGURE OUTPUT ${places} CONTENT
"#include \"${layout}\"\n#include \"art/places.h\"\n\nnamespace art {\nconst NamedPlace PLACES[] = {\n${drawn}};\nconst int PLACE_COUNT = sizeof PLACES / sizeof PLACES[0];\nconst NamedPlace LAYOUT_PLACES[] = {\n${all}};\nconst int LAYOUT_PLACE_COUNT = sizeof LAYOUT_PLACES / sizeof LAYOUT_PLACES[0];\n}  // namespace art\n")
  add_executable(artgen_${name} ${places})
  target_include_directories(artgen_${name} PRIVATE ${source_dir})
  target_compile_definitions(artgen_${name} PRIVATE ${defines})
  target_link_libraries(artgen_${name} PRIVATE artgen_core)
  set(places_list ${output_dir}/${name}.places)
  add_custom_command(OUTPUT ${bitmap_dir}/${name}.rc ${places_list}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bitmap_dir}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:artgen_${name}> --exceptions ${PANEL_ARTWORK_EXCEPTIONS} ${name} ${art} ${bitmap_dir} ${places_list}
    DEPENDS artgen_${name} ${art} ${PANEL_ARTWORK_EXCEPTIONS}
    COMMENT "Drawing the bitmaps of ${name}")
  add_custom_target(${name}_bitmaps ALL DEPENDS ${bitmap_dir}/${name}.rc ${places_list})
  add_dependencies(${name} ${name}_bitmaps)
endfunction()
