# Shared compile settings for every target of the project.
function(nacre_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(NACRE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# nacre_library(NAME folder SOURCES ... DEPS ...): one static library per src/ folder.
function(nacre_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  nacre_warnings(${name})
endfunction()
