#include "programs/designer/ProjectFileChooser.h"

#include "base/PathUtil.h"
#include "base/Platform.h"
#include "edit/LastFolders.h"
#include "programs/designer/DesignerSettings.h"
#include "programs/designer/ProjectPath.h"
#include "programs/designer/resource.h"
#include "win/FileDialogs.h"
#include "win/Resources.h"

#include <commdlg.h>

#include <utility>

namespace {

struct KindTexts {
    UINT title;
    UINT filter;
};

KindTexts TextsOf(FileKind kind) {
    switch (kind) {
    case FileKind::Picture:
        return {IDS_CHOOSE_PICTURE, IDS_KIND_FILTER_PICTURES};
    case FileKind::Sound:
        return {IDS_CHOOSE_SOUND, IDS_KIND_FILTER_SOUNDS};
    case FileKind::Icon:
        return {IDS_CHOOSE_ICON, IDS_KIND_FILTER_ICONS};
    case FileKind::Document:
        return {IDS_CHOOSE_DOCUMENT, IDS_KIND_FILTER_DOCUMENTS};
    case FileKind::Program:
        return {IDS_CHOOSE_PROGRAM, IDS_KIND_FILTER_PROGRAMS};
    case FileKind::Any:
        break;
    }
    return {IDS_CHOOSE_FILE, IDS_KIND_FILTER_FILES};
}

} // namespace

bool ChooseProjectFile(HWND owner, const std::wstring& projectFolder, FileKind kind,
                       std::wstring& file) {
    const KindTexts texts = TextsOf(kind);
    FileDialogOptions options;
    options.title = LoadResourceString(texts.title);
    options.filter = LoadResourceString(texts.filter);
    const std::wstring settings = DesignerSettingsFile(L"folders.txt");
    const std::wstring last =
        settings.empty() ? std::wstring() : ReadLastFolder(Files(), settings, kind);
    // A folder since removed leaves the dialog to start in the project's.
    options.initialFolder = !last.empty() && Files().IsFolder(last) ? last : projectFolder;
    const std::wstring chosen = ChooseFileToOpen(owner, options);
    if (chosen.empty())
        return false;
    std::wstring folder;
    if (!settings.empty() && GetFolder(chosen, folder))
        WriteLastFolder(Files(), settings, kind, folder);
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
