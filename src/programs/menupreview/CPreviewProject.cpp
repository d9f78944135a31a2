#include "programs/menupreview/CPreviewProject.h"

#include "base/PathUtil.h"
#include "base/Text.h"

bool CPreviewProject::Open(const std::wstring& path) {
    std::wstring error;
    return OpenProjectAt(path, project_, error) && LoadOpenedProject(project_, document_);
}

CMenuPage* CPreviewProject::MainPage() {
    return document_.MainPage().IsValid() ? &document_.MainPage() : nullptr;
}

std::wstring CPreviewProject::SubPageFile(const std::wstring& docFile) const {
    return ::SubPageFile(project_.resourceFolder, docFile);
}

bool CPreviewProject::IsProjectFile(const std::wstring& file) const {
    // In an archive the sub page is the entry of the file's name.
    if (project_.archive)
        return EqualsNoCase(GetFileName(file), kProjectEntryName);
    return EqualsNoCase(file, project_.projectPath);
}
