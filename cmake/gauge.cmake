# add_gauge(<name> SOURCE <file> [DEFINES <define>...] [ART <file>] [OUTPUT_DIR <dir>] [TEST_MODULE])
#
# Declares one gauge module: <name>.gau, built from SOURCE with the module frame. A variant is
# the same source declared again under another name with its own DEFINES.
#   native:  a shared object that the stand-in host loads;
#   Windows: a 32-bit PE DLL exporting Linkage and ImportTable, with no runtime DLLs of its own.
# Its artwork: ART (default <name>.art beside the source) describes the pictures of the places in
# the gauge's layout header. The native build draws them into <name>.bitmaps/ beside the module;
# the Windows build embeds them as BITMAP resources from the native build in PANEL_ARTWORK_DIR.

set(GAUGE_MODULE_DIR ${CMAKE_BINARY_DIR}/modules)

set(GAUGE_COMPILE_OPTIONS -Wall -Wextra -Wno-missing-field-initializers -fno-exceptions -fno-rtti)
if(WIN32)
  # SSE2 arithmetic, so that results truncated to integers equal the native build's.
  list(APPEND GAUGE_COMPILE_OPTIONS -msse2 -mfpmath=sse -Wno-cast-function-type)
else()
  # No unique symbols, so that an unloaded module comes back with fresh state.
  list(APPEND GAUGE_COMPILE_OPTIONS -fno-gnu-unique -fvisibility=hidden)
endif()

function(add_gauge name)
  cmake_parse_arguments(GAUGE "TEST_MODULE" "SOURCE;OUTPUT_DIR;ART" "DEFINES" ${ARGN})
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
  if(EXISTS ${source_dir}/${GAUGE_ART})
    gauge_artwork(${name} ${source_dir}/${GAUGE_ART} ${GAUGE_OUTPUT_DIR} "${GAUGE_DEFINES}")
  endif()
  if(GAUGE_TEST_MODULE)
    set_property(GLOBAL APPEND PROPERTY PANEL_TEST_MODULES ${name})
  else()
    set_property(GLOBAL APPEND PROPERTY PANEL_GAUGES ${name})
  endif()
endfunction()

# The layout header a gauge's artwork takes its places from: <source>_layout.h, namespace <source>_layout.
function(gauge_artwork name art output_dir defines)
  get_filename_component(source_base ${GAUGE_SOURCE} NAME_WE)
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
    return()
  endif()
  # The names the description draws, read from its item lines.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${art})
  file(STRINGS ${art} item_lines REGEX "^[A-Za-z_][A-Za-z0-9_]*[ \t]")
  set(entries "")
  foreach(line ${item_lines})
    string(REGEX MATCH "^[A-Za-z_][A-Za-z0-9_]*" place ${line})
    string(APPEND entries "    {\"${place}\", ${source_base}_layout::${place}},\n")
  endforeach()
  set(places ${CMAKE_CURRENT_BINARY_DIR}/${name}_places.cpp)
  file(CONFIGURE OUTPUT ${places} CONTENT
"#include \"${source_base}_layout.h\"\n#include \"art/places.h\"\n\nnamespace art {\nconst NamedPlace PLACES[] = {\n${entries}};\nconst int PLACE_COUNT = sizeof PLACES / sizeof PLACES[0];\n}  // namespace art\n")
  add_executable(artgen_${name} ${places})
  target_include_directories(artgen_${name} PRIVATE ${source_dir})
  target_compile_definitions(artgen_${name} PRIVATE ${defines})
  target_link_libraries(artgen_${name} PRIVATE artgen_core)
  add_custom_command(OUTPUT ${bitmap_dir}/${name}.rc
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bitmap_dir}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:artgen_${name}> ${name} ${art} ${bitmap_dir}
    DEPENDS artgen_${name} ${art}
    COMMENT "Drawing the bitmaps of ${name}")
  add_custom_target(${name}_bitmaps ALL DEPENDS ${bitmap_dir}/${name}.rc)
  add_dependencies(${name} ${name}_bitmaps)
endfunction()
