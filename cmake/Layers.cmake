# One static library per folder of src, each linked only to the layers below it. The includes are
# held to the same arrows by the layering test (tests/layering).
function(add_layer name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE project_warnings)
endfunction()

# The portable layers: both builds.
macro(add_portable_layers)
  add_layer(base)
  add_layer(archive base)
  add_layer(model archive base)
  add_layer(actions model archive base)
  add_layer(check model archive base)
  add_layer(edit check model base)
  add_layer(medium check model archive base)
  add_layer(cli base)
endmacro()
set(MENU_PORTABLE_LAYERS base archive model actions check edit medium cli)

# Unit tests of the portable layers: tests/<layer>, one program. The helpers of a layer's tests
# (in-memory file system, hand-made programs) are found by file name from every folder.
function(add_unit_tests name)
  set(sources)
  set(folders)
  foreach(layer ${MENU_PORTABLE_LAYERS} programs)
    file(GLOB layer_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${layer}/*.cpp)
    list(APPEND sources ${layer_sources})
    list(APPEND folders ${CMAKE_SOURCE_DIR}/tests/${layer})
  endforeach()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${folders})
  target_link_libraries(${name} PRIVATE ${MENU_PORTABLE_LAYERS} gtest_main)
endfunction()
