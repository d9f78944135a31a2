file(REMOVE_RECURSE
  "CMakeFiles/core_tests.dir/tests/core/TextTest.cpp.o"
  "CMakeFiles/core_tests.dir/tests/core/TextTest.cpp.o.d"
  "core_tests"
  "core_tests.pdb"
  "core_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/core_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
