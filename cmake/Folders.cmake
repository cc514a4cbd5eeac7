# Everything that a running system needs: the programs, drive N: and the samples.
add_custom_target(product ALL)

# nuv_folder(TARGET FOLDER USES targets...)
# Makes a library of the sources below FOLDER, main.cpp apart. Headers are included by their path from the project's
# root, through a link that only the target's users have on their include path.
function(nuv_folder target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" USES)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  set(view ${PROJECT_BINARY_DIR}/views/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${view}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${view})
  target_link_libraries(${target} PUBLIC ${arg_USES})
endfunction()

# nuv_program(NAME MAIN USES targets...)
# Makes an executable in bin/. The C++ run time is linked in, which halves the time a program takes to start.
function(nuv_program name main)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" USES)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  if(NOT NUV_SANITIZE)
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
  add_dependencies(product ${name})
  install(TARGETS ${name})
endfunction()
