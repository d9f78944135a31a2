#include "programs/designer/ProjectFileChooser.h"

#include "programs/designer/ProjectPath.h"

#include <commdlg.h>

#include <algorithm>
#include <cwchar>

bool ChooseProjectFile(HWND owner, const std::wstring& projectFolder, const std::wstring& title,
                       const std::wstring& filter, std::wstring& file) {
    wchar_t chosen[MAX_PATH] = L"";
    std::wstring filters = filter;
    std::replace(filters.begin(), filters.end(), L'|', L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filters.empty() ? nullptr : filters.c_str();
    dialog.lpstrFile = chosen;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrInitialDir = projectFolder.empty() ? nullptr : projectFolder.c_str();
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameW(&dialog))
        return false;
    file = ProjectPath(projectFolder, chosen);
    return true;
}

bool ChooseColour(HWND owner, COLORREF& colour) {
    static COLORREF custom[16] = {};
    CHOOSECOLORW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.rgbResult = colour;
    dialog.lpCustColors = custom;
    dialog.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!ChooseColorW(&dialog))
        return false;
    colour = dialog.rgbResult;
    return true;
}
