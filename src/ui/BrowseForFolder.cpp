#include "ui/BrowseForFolder.h"

#include "win/FileDialogs.h"

#include <utility>

bool BrowseForFolder(HWND owner, const std::wstring& title, std::wstring& folder) {
    std::wstring picked = ChooseFolder(owner, {title, L"C:\\"});
    if (picked.empty())
        return false;
    folder = std::move(picked);
    return true;
}
