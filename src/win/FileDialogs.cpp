// The open and save dialogs. The folder browser is in FolderDialog.cpp: a program that only asks
// for folders (the menu) then does not load the common dialog library.
#include "win/FileDialogs.h"

#include <commdlg.h>

#include <algorithm>

namespace {

enum class FileDialogKind { kOpen, kSave };

std::wstring RunFileDialog(HWND owner, const FileDialogOptions& options, FileDialogKind kind) {
    wchar_t chosen[MAX_PATH] = L"";
    options.fileName.copy(chosen, MAX_PATH - 1);
    // The dialog reads the filter as pairs of texts, each ended by a zero, the list by another.
    std::wstring filter = options.filter;
    std::replace(filter.begin(), filter.end(), L'|', L'\0');
    filter += L'\0';
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = options.filter.empty() ? nullptr : filter.c_str();
    dialog.lpstrFile = chosen;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrTitle = options.title.empty() ? nullptr : options.title.c_str();
    dialog.lpstrInitialDir =
        options.initialFolder.empty() ? nullptr : options.initialFolder.c_str();
    dialog.Flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (options.keepCurrentFolder)
        dialog.Flags |= OFN_NOCHANGEDIR;
    if (kind == FileDialogKind::kOpen) {
        dialog.Flags |= OFN_FILEMUSTEXIST;
        if (!GetOpenFileNameW(&dialog))
            return {};
    } else {
        dialog.Flags |= OFN_OVERWRITEPROMPT;
        if (!GetSaveFileNameW(&dialog))
            return {};
    }
    return chosen;
}

} // namespace

std::wstring ChooseFileToOpen(HWND owner, const FileDialogOptions& options) {
    return RunFileDialog(owner, options, FileDialogKind::kOpen);
}

std::wstring ChooseFileToSave(HWND owner, const FileDialogOptions& options) {
    return RunFileDialog(owner, options, FileDialogKind::kSave);
}
