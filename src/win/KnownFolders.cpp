#include "win/KnownFolders.h"

#include "win/CoTaskMem.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

std::wstring DocumentsFolder() {
    PWSTR path = nullptr;
    const HRESULT result =
        SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr, &path);
    const UniqueCoTaskMem<wchar_t> owned(path);
    return SUCCEEDED(result) && owned.Get() ? std::wstring(owned.Get()) : std::wstring();
}
