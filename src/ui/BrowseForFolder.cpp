#include "ui/BrowseForFolder.h"

#include "win/CoTaskMem.h"
#include "win/ComApartment.h"

#include <shlobj.h>

namespace {

const wchar_t kStartFolder[] = L"C:\\";

int CALLBACK SelectStartFolder(HWND browser, UINT message, LPARAM, LPARAM) {
    if (message == BFFM_INITIALIZED)
        SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(kStartFolder));
    return 0;
}

} // namespace

bool BrowseForFolder(HWND owner, const std::wstring& title, std::wstring& folder) {
    // The new dialog style hosts shell views, which need a single-threaded COM apartment.
    EnsureComApartment();
    wchar_t displayName[MAX_PATH] = {};
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.pszDisplayName = displayName;
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE;
    info.lpfn = &SelectStartFolder;
    const UniqueCoTaskMem<ITEMIDLIST> picked(SHBrowseForFolderW(&info));
    if (!picked)
        return false;
    wchar_t path[MAX_PATH] = {};
    if (!SHGetPathFromIDListW(picked.Get(), path) || path[0] == L'\0')
        return false;
    folder = path;
    return true;
}
