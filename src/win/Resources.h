#pragma once
#include <windows.h>

#include <string>

// A string of the program's string table in the user-interface language (empty when missing).
std::wstring LoadResourceString(UINT id);
