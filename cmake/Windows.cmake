# Windows build (MinGW-w64): the programs, the Win32 layer and their tests, run under Wine.
enable_language(RC)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# The programs' folder also provides the licences that every medium carries beside the menu.
foreach(notice LICENSE THIRD-PARTY-NOTICES.txt)
  configure_file(${CMAKE_SOURCE_DIR}/${notice} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${notice} COPYONLY)
endforeach()
add_compile_definitions(UNICODE _UNICODE WINVER=0x0601 _WIN32_WINNT=0x0601 NOMINMAX
                        WIN32_LEAN_AND_MEAN)
# Statically linked: the programs need no DLL that Windows does not ship.
add_link_options(-static -static-libgcc -static-libstdc++)

include(cmake/Layers.cmake)
add_portable_layers()

file(GLOB WIN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/win/*.cpp)
add_library(win STATIC ${WIN_SOURCES})
target_link_libraries(win PUBLIC actions model archive base comctl32 comdlg32 shell32 ole32 oleaut32 uuid gdi32 user32
                      PRIVATE project_warnings)
if(MENU_STARTUP_TRACE)
  target_compile_definitions(win PUBLIC MENU_STARTUP_TRACE)
endif()

# Page objects, fonts, pictures and drawing (GDI).
file(GLOB UI_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/ui/*.cpp)
if(UI_SOURCES)
  add_library(ui STATIC ${UI_SOURCES})
  target_link_libraries(ui PUBLIC win windowscodecs PRIVATE project_warnings)
else()
  add_library(ui INTERFACE)
  target_link_libraries(ui INTERFACE win)
endif()

# Menu.exe
file(GLOB MENU_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/programs/menu/*.cpp)
add_executable(Menu WIN32 ${MENU_SOURCES} ${CMAKE_SOURCE_DIR}/src/programs/menu/Menu.rc)
target_link_libraries(Menu PRIVATE ui project_warnings)
target_link_options(Menu PRIVATE -municode -s)

# Designer.exe, the menu designer: the menu's own page objects and painter in an editor window.
file(GLOB DESIGNER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/programs/designer/*.cpp)
add_executable(Designer WIN32 ${DESIGNER_SOURCES} ${CMAKE_SOURCE_DIR}/src/programs/designer/Designer.rc)
target_link_libraries(Designer PRIVATE ui edit medium comdlg32 project_warnings)
target_link_options(Designer PRIVATE -municode -s)
# The format reference (F1) and the designer's guide with its pictures are built into
# Designer.exe, so its resources follow them.
file(GLOB GUIDE_PICTURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/images/*.png)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/programs/designer/Designer.rc PROPERTIES
                            OBJECT_DEPENDS "${CMAKE_SOURCE_DIR}/docs/format.md;${CMAKE_SOURCE_DIR}/docs/designer.md;${GUIDE_PICTURES}")

# Start.exe, the launcher: only the picture loader and the path helpers besides its own code (the
# static libraries give it just the objects it uses), stripped.
file(GLOB START_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/programs/start/*.cpp)
add_executable(Start WIN32 ${START_SOURCES} ${CMAKE_SOURCE_DIR}/src/programs/start/Start.rc)
target_link_libraries(Start PRIVATE ui project_warnings)
target_link_options(Start PRIVATE -municode -s)

# Tests: GoogleTest programs run through Wine by ctest.
include(cmake/GTest.cmake)

add_unit_tests(unit_tests)
target_compile_definitions(unit_tests PRIVATE MENU_FORMAT_DOC="Z:${CMAKE_SOURCE_DIR}/docs/format.md")
target_compile_definitions(unit_tests PRIVATE MENU_DESIGNER_GUIDE="Z:${CMAKE_SOURCE_DIR}/docs/designer.md")
target_compile_definitions(unit_tests PRIVATE UNIT_TEST_EXAMPLES_DIR="Z:${CMAKE_SOURCE_DIR}/examples")
add_test(NAME unit_tests_windows COMMAND unit_tests)

file(GLOB WIN_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/win/*.cpp)
if(WIN_TEST_SOURCES)
  add_executable(win_tests ${WIN_TEST_SOURCES} ${CMAKE_SOURCE_DIR}/tests/win/win_tests.rc)
  target_link_libraries(win_tests PRIVATE ui check gtest_main)
  # The demo medium, through Wine's drive for the root folder.
  target_compile_definitions(win_tests PRIVATE MENU_EXAMPLES_DIR=L"Z:${CMAKE_SOURCE_DIR}/examples")
  add_test(NAME win_tests COMMAND win_tests)
  # Its dialogs and windows take the foreground: never while real input goes to another program.
  set_tests_properties(win_tests PROPERTIES RESOURCE_LOCK desktop)
endif()

# End-to-end harness: the driver library and program, and the probe program.
add_library(harness STATIC ${CMAKE_SOURCE_DIR}/tests/harness/Driver.cpp
                           ${CMAKE_SOURCE_DIR}/tests/harness/Fixture.cpp
                           ${CMAKE_SOURCE_DIR}/tests/harness/ScreenImage.cpp)
target_include_directories(harness PUBLIC ${CMAKE_SOURCE_DIR}/tests/harness)
target_link_libraries(harness PUBLIC win)
add_executable(driver ${CMAKE_SOURCE_DIR}/tests/harness/driver_main.cpp)
target_link_libraries(driver PRIVATE harness)
target_link_options(driver PRIVATE -municode)
add_executable(probe WIN32 ${CMAKE_SOURCE_DIR}/tests/harness/probe.cpp)
target_link_options(probe PRIVATE -municode)
# Steps the menu's and the designer's end-to-end tests share; they check through GoogleTest.
add_library(harness_steps STATIC ${CMAKE_SOURCE_DIR}/tests/harness/MenuSteps.cpp
                                 ${CMAKE_SOURCE_DIR}/tests/harness/Steps.cpp)
target_link_libraries(harness_steps PUBLIC harness gtest)

file(GLOB E2E_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.cpp)
add_executable(e2e_tests ${E2E_SOURCES})
target_link_libraries(e2e_tests PRIVATE harness_steps gtest_main)
add_dependencies(e2e_tests Menu Start probe menupack menucheck menupreview)
# Wine answers every language query in German when LC_ALL names a German locale.
add_test(NAME e2e_tests COMMAND e2e_tests --gtest_filter=-*German*)
add_test(NAME e2e_tests_german COMMAND e2e_tests --gtest_filter=*German*)
set_tests_properties(e2e_tests_german PROPERTIES ENVIRONMENT LC_ALL=de_DE.UTF-8)
# Both drive real windows with real input and read the screen: never at the same time.
set_tests_properties(e2e_tests e2e_tests_german PROPERTIES RESOURCE_LOCK desktop)

# The designer under real input, on fixture pages and the demo medium.
file(GLOB DESIGNER_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/designer/*.cpp)
add_executable(designer_tests ${DESIGNER_TEST_SOURCES})
# windowscodecs: the guide's pictures are written as PNG (GuideScreenshots.cpp, make screenshots).
target_link_libraries(designer_tests PRIVATE harness_steps gtest_main windowscodecs)
add_dependencies(designer_tests Designer Menu probe)
add_test(NAME designer_tests COMMAND designer_tests --gtest_filter=-*German*)
add_test(NAME designer_tests_german COMMAND designer_tests --gtest_filter=*German*)
set_tests_properties(designer_tests_german PROPERTIES ENVIRONMENT LC_ALL=de_DE.UTF-8)
set_tests_properties(designer_tests designer_tests_german PROPERTIES RESOURCE_LOCK desktop
                     PASS_REGULAR_EXPRESSION "\\[  PASSED  \\]"
                     FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")

# menupack.exe, the archive tool as a Windows console program; the unit tests drive its commands.
add_menu_tool(menupack win)
target_link_options(menupack PRIVATE -municode -s)
# Packs a small project from the source tree, reads it back and builds a single-file menu, under
# Wine (Z: is the Unix root there).
set(MENUPACK_DEMO Z:${CMAKE_SOURCE_DIR}/examples/demo/Menu/RESOURCE)
set(MENUPACK_ARCHIVE Z:${CMAKE_BINARY_DIR}/menupack-demo.dat)
add_test(NAME menupack_windows_create COMMAND menupack create ${MENUPACK_DEMO} ${MENUPACK_ARCHIVE})
add_test(NAME menupack_windows_verify
         COMMAND menupack verify ${MENUPACK_ARCHIVE} ${MENUPACK_DEMO})
# The single-file menu lies alone in its folder, so that menucheck can be pointed at either.
set(MENUPACK_SINGLE_FOLDER ${CMAKE_BINARY_DIR}/single-menu)
file(MAKE_DIRECTORY ${MENUPACK_SINGLE_FOLDER})
add_test(NAME menupack_windows_embed
         COMMAND menupack embed Z:$<TARGET_FILE:Menu> ${MENUPACK_ARCHIVE}
                 Z:${MENUPACK_SINGLE_FOLDER}/DemoMenu.exe)
set_tests_properties(menupack_windows_verify menupack_windows_embed
                     PROPERTIES DEPENDS menupack_windows_create)

# menucheck.exe, the project checker as a Windows console program; the demo medium checks clean.
add_menu_tool(menucheck win)
target_link_options(menucheck PRIVATE -municode -s)
add_test(NAME menucheck_windows_demo COMMAND menucheck Z:${CMAKE_SOURCE_DIR}/examples/demo/Menu)
# A single-file menu, named itself or by its folder, is checked through its built-in project: the
# findings name its pages by their archive entries (its documents are not beside it).
foreach(target IN ITEMS single-menu single-menu/DemoMenu.exe)
  string(MAKE_C_IDENTIFIER ${target} name)
  add_test(NAME menucheck_windows_${name} COMMAND menucheck Z:${CMAKE_BINARY_DIR}/${target})
  set_tests_properties(menucheck_windows_${name} PROPERTIES DEPENDS menupack_windows_embed
                       PASS_REGULAR_EXPRESSION "FUNCTIONS.MENU \\[BUTTON-000\\]")
endforeach()

# menupack.exe convert on a copy of a UTF-8 project: menucheck.exe names the encoding before
# and finds nothing after.
set(CONVERT_COPY ${CMAKE_BINARY_DIR}/convert-fixture)
add_test(NAME menupack_windows_convert_copy
         COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/tests/tools/convert-fixture
                 ${CONVERT_COPY})
add_test(NAME menucheck_windows_utf8 COMMAND menucheck Z:${CONVERT_COPY})
add_test(NAME menupack_windows_convert COMMAND menupack convert Z:${CONVERT_COPY})
add_test(NAME menucheck_windows_converted COMMAND menucheck Z:${CONVERT_COPY})
set_tests_properties(menucheck_windows_utf8 PROPERTIES DEPENDS menupack_windows_convert_copy
                     PASS_REGULAR_EXPRESSION "the file is UTF-8;.*menupack convert FOLDER")
set_tests_properties(menupack_windows_convert PROPERTIES DEPENDS menucheck_windows_utf8
                     PASS_REGULAR_EXPRESSION "START.MENU: converted from UTF-8 to UTF-16 LE")
set_tests_properties(menucheck_windows_converted PROPERTIES DEPENDS menupack_windows_convert
                     PASS_REGULAR_EXPRESSION ": no findings")

# menupreview.exe: draws every page of a project into PNG files with the menu window's code.
file(GLOB MENUPREVIEW_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/programs/menupreview/*.cpp)
add_executable(menupreview ${MENUPREVIEW_SOURCES})
target_link_libraries(menupreview PRIVATE ui project_warnings)
target_link_options(menupreview PRIVATE -municode -s)

# A Windows program that dies under Wine can end with exit code 0 and no output: a GoogleTest
# program passes only when it printed its final verdict and no failure.
set_tests_properties(unit_tests_windows e2e_tests e2e_tests_german PROPERTIES
                     PASS_REGULAR_EXPRESSION "\\[  PASSED  \\]"
                     FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")
if(WIN_TEST_SOURCES)
  set_tests_properties(win_tests PROPERTIES PASS_REGULAR_EXPRESSION "\\[  PASSED  \\]"
                       FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")
endif()

# Windows benchmarks (make bench-win): programs that print figures, not tests; built only on
# request (target win_bench), into the bench folder of the build.
set(WIN_BENCH_DIR ${CMAKE_BINARY_DIR}/bench)
add_executable(floor_window WIN32 EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/win/floor_window.cpp)
target_link_options(floor_window PRIVATE -municode)
# The same-work floors: the menu's (its libraries and manifest, its background picture decoded and
# painted once) and the launcher's (its libraries and manifest, OLE, its three lines).
add_executable(floor_picture WIN32 EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/win/floor_picture.cpp
               ${CMAKE_SOURCE_DIR}/bench/win/floor_picture.rc)
target_link_libraries(floor_picture PRIVATE ui project_warnings)
target_link_options(floor_picture PRIVATE -municode)
add_executable(floor_lines WIN32 EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/win/floor_lines.cpp
               ${CMAKE_SOURCE_DIR}/bench/win/floor_lines.rc)
target_link_libraries(floor_lines PRIVATE comctl32 ole32 oleaut32 project_warnings)
target_link_options(floor_lines PRIVATE -municode)
add_executable(startpaint_bench EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/win/startpaint_bench.cpp)
target_link_libraries(startpaint_bench PRIVATE user32 gdi32 winmm project_warnings)
target_link_options(startpaint_bench PRIVATE -municode)
add_executable(paint_bench EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/win/paint_bench.cpp)
target_link_libraries(paint_bench PRIVATE ui psapi ntdll project_warnings)
target_link_options(paint_bench PRIVATE -municode)
# A drag on a busy page in the designer: the editor's step and the repaint, per mouse move.
add_executable(designer_drag_bench EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/win/designer_drag_bench.cpp
               ${CMAKE_SOURCE_DIR}/src/programs/designer/CPageRenderer.cpp)
target_link_libraries(designer_drag_bench PRIVATE ui edit project_warnings)
target_link_options(designer_drag_bench PRIVATE -municode)
# The real designer answering input while it checks a generated project of many pages.
add_executable(designer_responsive_bench EXCLUDE_FROM_ALL
               ${CMAKE_SOURCE_DIR}/bench/win/designer_responsive_bench.cpp
               ${CMAKE_SOURCE_DIR}/bench/win/ManyPagesProject.cpp)
target_link_libraries(designer_responsive_bench PRIVATE harness comctl32 project_warnings)
target_link_options(designer_responsive_bench PRIVATE -municode)
# They carry the start-up marks of a traced build (scripts/startpaint-phases).
foreach(program floor_window floor_picture floor_lines startpaint_bench)
  target_include_directories(${program} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  if(MENU_STARTUP_TRACE)
    target_compile_definitions(${program} PRIVATE MENU_STARTUP_TRACE)
  endif()
endforeach()
set_target_properties(floor_window floor_picture floor_lines startpaint_bench paint_bench
                      designer_drag_bench designer_responsive_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${WIN_BENCH_DIR})
add_custom_target(win_bench DEPENDS floor_window floor_picture floor_lines startpaint_bench
                                    paint_bench designer_drag_bench designer_responsive_bench
                                    Menu Start Designer)
