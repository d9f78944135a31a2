# The command-line tools of src/tools, the same on Linux and Windows: a tool's commands are the
# library NAME_commands (the core tests drive them on the in-memory platform), its main.cpp the
# program, linked with the platform library. Further arguments: libraries the commands use.
function(add_menu_tool name platform)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/tools/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name}_commands STATIC ${sources})
  target_link_libraries(${name}_commands PUBLIC core ${ARGN} PRIVATE project_warnings)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/src/tools/${name}/main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_commands ${platform} project_warnings)
  target_link_libraries(core_tests PRIVATE ${name}_commands)
endfunction()
