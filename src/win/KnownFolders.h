#pragma once
// Folders of the user that the shell knows by name.
#include <string>

// The user's documents folder; empty when the shell names none.
std::wstring DocumentsFolder();
