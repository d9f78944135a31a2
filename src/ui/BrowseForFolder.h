#pragma once
// The shell's folder browser: file-system folders only, with an edit box and the new dialog style
// (so the user can type a path and make a new folder), opened at "C:\".
#include <windows.h>

#include <functional>
#include <string>

// True and the picked folder when the user confirms; false (folder untouched) otherwise.
bool BrowseForFolder(HWND owner, const std::wstring& title, std::wstring& folder);

// What a dialog asks for a folder with; BrowseForFolder unless a test puts in its own.
using FolderPicker =
    std::function<bool(HWND owner, const std::wstring& title, std::wstring& folder)>;
