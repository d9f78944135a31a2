# The command-line tools of src/programs, the same on Linux and Windows: a tool's commands are the
# library NAME_commands (the unit tests drive them on the in-memory platform), its main.cpp the
# program, linked with the platform library. Further arguments: libraries the commands use.
function(add_menu_tool name platform)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/programs/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name}_commands STATIC ${sources})
  target_link_libraries(${name}_commands PUBLIC ${MENU_PORTABLE_LAYERS} ${ARGN} PRIVATE project_warnings)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/src/programs/${name}/main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_commands ${platform} project_warnings)
  target_link_libraries(unit_tests PRIVATE ${name}_commands)
endfunction()
