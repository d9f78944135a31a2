#pragma once
// Small helpers the dialogs share: control texts and the box that shows a string of the program's
// string table.
#include <windows.h>

#include <string>

std::wstring GetItemText(HWND dialog, int id);
void SetItemText(HWND dialog, int id, const std::wstring& text);
// A modal box with an OK button owned by owner, with the menu's message caption, showing the string
// table's text id in the user-interface language.
void ShowStringBox(HWND owner, UINT id);
