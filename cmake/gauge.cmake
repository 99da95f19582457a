# add_gauge(<name> SOURCE <file> [DEFINES <define>...] [OUTPUT_DIR <dir>] [TEST_MODULE])
#
# Declares one gauge module: <name>.gau, built from SOURCE with the module frame. A variant is
# the same source declared again under another name with its own DEFINES.
#   native:  a shared object that the stand-in host loads;
#   Windows: a 32-bit PE DLL exporting Linkage and ImportTable, with no runtime DLLs of its own.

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
  cmake_parse_arguments(GAUGE "TEST_MODULE" "SOURCE;OUTPUT_DIR" "DEFINES" ${ARGN})
  if(NOT GAUGE_SOURCE)
    message(FATAL_ERROR "add_gauge(${name}) needs a SOURCE")
  endif()
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${GAUGE_SOURCE})
    # A gauge declared before its source is written is left out of the build for now.
    message(STATUS "gauge ${name}: ${GAUGE_SOURCE} not written yet")
    return()
  endif()
  if(NOT GAUGE_OUTPUT_DIR)
    set(GAUGE_OUTPUT_DIR ${GAUGE_MODULE_DIR})
  endif()
  add_library(${name} MODULE ${GAUGE_SOURCE} $<TARGET_OBJECTS:gauge_frame>)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/frame ${CMAKE_CURRENT_SOURCE_DIR})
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
  if(GAUGE_TEST_MODULE)
    set_property(GLOBAL APPEND PROPERTY PANEL_TEST_MODULES ${name})
  else()
    set_property(GLOBAL APPEND PROPERTY PANEL_GAUGES ${name})
  endif()
endfunction()
