file(REMOVE_RECURSE
  "CMakeFiles/core.dir/src/core/Platform.cpp.o"
  "CMakeFiles/core.dir/src/core/Platform.cpp.o.d"
  "CMakeFiles/core.dir/src/core/Text.cpp.o"
  "CMakeFiles/core.dir/src/core/Text.cpp.o.d"
  "libcore.a"
  "libcore.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
