#pragma once
// A folder edit with a Browse button beside it: Browse asks for a folder (in the folder browser
// unless a test puts in its own picker) and shows the one picked in the edit.
#include <windows.h>

#include <functional>
#include <string>
#include <utility>

// What a folder field asks with: true and the folder when the user picked one.
using FolderPicker =
    std::function<bool(HWND owner, const std::wstring& title, std::wstring& folder)>;

class FolderField {
public:
    // titleId: the string table's text the browser is titled with.
    FolderField(int editId, int browseId, UINT titleId);

    void SetPicker(FolderPicker picker) { picker_ = std::move(picker); }
    // For the dialog's OnCommand: true when the command was a click on Browse. A folder the user
    // picked then goes into the edit and into folder; when none was picked both stay as they are.
    bool OnCommand(HWND dialog, UINT id, UINT code, std::wstring& folder) const;

private:
    int editId_;
    int browseId_;
    UINT titleId_;
    FolderPicker picker_;
};
