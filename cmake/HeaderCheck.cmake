# Every header of engine/, game/ and app/ compiles on its own: one generated source per header
# that includes that header alone. Not part of the default build (it costs a compile per
# header); `scripts/check-headers` builds it.
file(GLOB_RECURSE AQAR_CHECKED_HEADERS CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
     ${CMAKE_SOURCE_DIR}/engine/*.h ${CMAKE_SOURCE_DIR}/game/*.h ${CMAKE_SOURCE_DIR}/app/*.h)
if(NOT TARGET aqar_backend)
  list(FILTER AQAR_CHECKED_HEADERS EXCLUDE REGEX "/(sdl|gl)/")
endif()
set(AQAR_HEADER_UNITS)
foreach(header IN LISTS AQAR_CHECKED_HEADERS)
  string(REGEX REPLACE "\\.h$" ".cpp" unit "${CMAKE_BINARY_DIR}/header-check/${header}")
  # Rewritten only when its text changes, so a new configure rebuilds nothing.
  file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n" @ONLY)
  list(APPEND AQAR_HEADER_UNITS ${unit})
endforeach()
add_library(aqar_header_check OBJECT EXCLUDE_FROM_ALL ${AQAR_HEADER_UNITS})
target_compile_options(aqar_header_check PRIVATE ${AQAR_WARNINGS})
target_link_libraries(aqar_header_check PRIVATE aqar_app)
