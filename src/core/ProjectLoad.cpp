#include "core/ProjectLoad.h"

#include "core/CFileArchive.h"
#include "core/CMenuDoc.h"
#include "core/Text.h"

const wchar_t kProjectEntryName[] = L"START.MENU";

namespace {

// A mark counts only after the first character of the text.
bool HasMark(const std::wstring& text, const wchar_t* mark) {
    const size_t at = text.find(mark);
    return at != std::wstring::npos && at > 0;
}

} // namespace

bool CarriesProjectMarks(const std::wstring& startMenuText) {
    return HasMark(startMenuText, L"MIRO-KestraneMenu") && HasMark(startMenuText, L"[WINDOW]");
}

bool LoadProjectFile(const std::wstring& projectPath, const std::wstring& baseFolder,
                     CFileArchive& archive, CMenuDoc& document, bool& archiveMode) {
    std::wstring text;
    if (ToLower(projectPath).find(L"menu.dat") != std::wstring::npos &&
        archive.OpenFile(projectPath) && archive.GetEntryText(kProjectEntryName, text)) {
        archiveMode = true;
        if (document.Load(kProjectEntryName, baseFolder, &archive))
            return true;
    }
    // No archive, or one without its project: the file is a plain project text.
    archiveMode = false;
    return document.Load(projectPath, baseFolder);
}
