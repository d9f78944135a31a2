#pragma once
// Where the running program lies: the programs that come with it (Menu.exe and Start.exe beside
// the designer and menupack) and the project a medium carries are found from there.
#include <string>

// The folder of the running program's file, however long its path is.
std::wstring ProgramFolder();
