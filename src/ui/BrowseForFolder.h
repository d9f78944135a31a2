#pragma once
// The folder browser as the menu's and the designer's dialogs open it: at "C:\".
#include <windows.h>

#include <string>

// True and the picked folder when the user confirms; false (folder untouched) otherwise.
bool BrowseForFolder(HWND owner, const std::wstring& title, std::wstring& folder);
