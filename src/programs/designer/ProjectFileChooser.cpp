#include "programs/designer/ProjectFileChooser.h"

#include "programs/designer/ProjectPath.h"
#include "win/FileDialogs.h"

#include <commdlg.h>

bool ChooseProjectFile(HWND owner, const std::wstring& projectFolder, const std::wstring& title,
                       const std::wstring& filter, std::wstring& file) {
    FileDialogOptions options;
    options.title = title;
    options.filter = filter;
    options.initialFolder = projectFolder;
    const std::wstring chosen = ChooseFileToOpen(owner, options);
    if (chosen.empty())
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
