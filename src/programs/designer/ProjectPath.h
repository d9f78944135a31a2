#pragma once
// How the designer writes a file the user picked.
#include <string>

// A file inside the project folder is written relative to it ("%CURRENTDIR%\..."), so that the
// medium can move; any other file as it is.
std::wstring ProjectPath(const std::wstring& folder, const std::wstring& file);
