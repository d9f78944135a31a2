#pragma once
// The system's open, save and folder dialogs, filled in in one place. Each answers the path the
// user chose, or empty text when the dialog was cancelled.
#include <windows.h>

#include <string>

struct FileDialogOptions {
    // The dialog's caption; empty for the system's own ("Open", "Save As").
    std::wstring title;
    // "Name|patterns|Name|patterns|" as the string tables hold it; empty for no filter.
    std::wstring filter;
    // The folder shown first; empty for the system's choice.
    std::wstring initialFolder;
    // The name in the file field when the dialog opens.
    std::wstring fileName;
    // False lets the dialog make the folder it ends in the process's current folder.
    bool keepCurrentFolder = true;
};

struct FolderDialogOptions {
    // The line above the folder tree.
    std::wstring title;
    // The folder selected when the browser opens; empty for none.
    std::wstring startFolder;
};

// The open dialog: an existing file in an existing folder.
std::wstring ChooseFileToOpen(HWND owner, const FileDialogOptions& options);

// The save dialog: an existing folder; the user confirms replacing a file that exists.
std::wstring ChooseFileToSave(HWND owner, const FileDialogOptions& options);

// The shell's folder browser: file-system folders only, with an edit box and the new dialog
// style, so the user can type a path and make a new folder. Empty also when the choice is no
// file-system folder.
std::wstring ChooseFolder(HWND owner, const FolderDialogOptions& options);
