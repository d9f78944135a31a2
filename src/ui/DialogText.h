#pragma once
// The box that shows a string of the program's string table, as the dialogs use it.
#include <windows.h>

// A modal box with an OK button owned by owner, with the menu's message caption, showing the string
// table's text id in the user-interface language.
void ShowStringBox(HWND owner, UINT id);
