#include "win/FileDialogs.h"

#include "win/CoTaskMem.h"
#include "win/ComApartment.h"

#include <shlobj.h>

namespace {

int CALLBACK SelectStartFolder(HWND browser, UINT message, LPARAM, LPARAM startFolder) {
    if (message == BFFM_INITIALIZED)
        SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, startFolder);
    return 0;
}

} // namespace

std::wstring ChooseFolder(HWND owner, const FolderDialogOptions& options) {
    // The new dialog style hosts shell views, which need a single-threaded COM apartment.
    EnsureComApartment();
    wchar_t displayName[MAX_PATH] = {};
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.pszDisplayName = displayName;
    info.lpszTitle = options.title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE;
    if (!options.startFolder.empty()) {
        info.lpfn = &SelectStartFolder;
        info.lParam = reinterpret_cast<LPARAM>(options.startFolder.c_str());
    }
    const UniqueCoTaskMem<ITEMIDLIST> picked(SHBrowseForFolderW(&info));
    if (!picked)
        return {};
    wchar_t path[MAX_PATH] = {};
    if (!SHGetPathFromIDListW(picked.Get(), path))
        return {};
    return path;
}
