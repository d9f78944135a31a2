# Native build: the portable layers, their unit tests, fuzzers, the Linux tools.
include(cmake/Layers.cmake)

if(MENU_FUZZ)
  # libFuzzer targets: clang only, no unit tests in this build.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -g)
  add_portable_layers()
  file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*_fuzz.cpp)
  foreach(src ${FUZZ_SOURCES})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE ${MENU_PORTABLE_LAYERS})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -g)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  endforeach()
  return()
endif()

set(SANITIZE_FLAGS)
if(MENU_SANITIZE)
  set(SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
endif()

add_compile_options(${SANITIZE_FLAGS})
add_link_options(${SANITIZE_FLAGS})
add_portable_layers()

include(cmake/GTest.cmake)
include(GoogleTest)
add_unit_tests(unit_tests)
target_link_libraries(unit_tests PRIVATE project_warnings)
# The designer's format reference, held against the key tables the readers use.
target_compile_definitions(unit_tests PRIVATE MENU_FORMAT_DOC="${CMAKE_SOURCE_DIR}/docs/format.md")
target_compile_definitions(unit_tests PRIVATE MENU_DESIGNER_GUIDE="${CMAKE_SOURCE_DIR}/docs/designer.md")
# The demo media, for tests that take every file there.
target_compile_definitions(unit_tests PRIVATE UNIT_TEST_EXAMPLES_DIR="${CMAKE_SOURCE_DIR}/examples")
gtest_discover_tests(unit_tests DISCOVERY_TIMEOUT 60)

# Benchmarks: bench/*_bench.cpp, each its own program that prints ratios against a floor it
# measures in the same run. Meaningful in a build without sanitizers (make bench).
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*_bench.cpp)
foreach(src ${BENCH_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE ${MENU_PORTABLE_LAYERS})
endforeach()

# POSIX platform for the native tools, and menupack (the archive tool) as a Linux command. The
# command logic is a library of its own so the unit tests can drive it on the in-memory platform.
file(GLOB POSIX_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/posix/*.cpp)
add_library(posix STATIC ${POSIX_SOURCES})
target_include_directories(posix PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(posix PUBLIC base PRIVATE project_warnings)

add_menu_tool(menupack posix)
add_test(NAME menupack_native
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/menupack_test.sh $<TARGET_FILE:menupack>)

# menucheck, the project checker, as a Linux command; its command logic is a library the core
# tests drive on the in-memory platform. The demo medium must check clean.
add_menu_tool(menucheck posix)
add_test(NAME menucheck_native_demo
         COMMAND menucheck ${CMAKE_SOURCE_DIR}/examples/demo/Menu)
add_test(NAME menucheck_native
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/menucheck_test.sh $<TARGET_FILE:menucheck>)
add_test(NAME menupack_native_convert
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/convert_test.sh $<TARGET_FILE:menupack>
                 $<TARGET_FILE:menucheck>)
# menupack new and medium, with menucheck as the judge of what they make.
add_test(NAME menupack_designer_native
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/menupack_designer_test.sh
                 $<TARGET_FILE:menupack> $<TARGET_FILE:menucheck>)

# Every include of src goes along the layering and every handle is released by its owner in win
# (tests/layering/CheckLayering.cmake).
add_test(NAME layering
         COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${CMAKE_SOURCE_DIR}/src
                 -P ${CMAKE_SOURCE_DIR}/tests/layering/CheckLayering.cmake)
# The checker itself, held to a small tree that breaks it four ways: a portable
# layer with Windows' headers, a layer reaching up, one program using another, a handle closed by
# hand.
add_test(NAME layering_finds_violations
         COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${CMAKE_SOURCE_DIR}/tests/layering/fixture
                 -P ${CMAKE_SOURCE_DIR}/tests/layering/CheckLayering.cmake)
set_tests_properties(layering_finds_violations PROPERTIES PASS_REGULAR_EXPRESSION
  "base/Windowed.cpp: includes <windows.h> in a portable layer.*model/Forbidden.h: includes \"ui/CPicture.h\", against the layering.*programs/a/Handles.cpp: releases a handle by hand \\(CloseHandle\\(handle\\).\\).*programs/a/main.cpp: includes \"programs/b/Tool.h\", against the layering.*4 places against the layering in 9 files")
