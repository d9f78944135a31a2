#include "tools/menupreview/CPreviewProject.h"

#include "core/CMyCommandLineInfo.h"
#include "core/PathUtil.h"
#include "core/PeResources.h"
#include "core/Platform.h"
#include "core/ProjectLoad.h"
#include "core/ProjectSearch.h"
#include "core/Text.h"

#include <vector>

bool CPreviewProject::Open(const std::wstring& path) {
    if (Files().IsFolder(path))
        return OpenFolder(path);
    if (!Files().Exists(path))
        return false;
    std::vector<uint8_t> head;
    if (!Files().ReadFile(path, head))
        return false;
    if (head.size() >= 2 && head[0] == 'M' && head[1] == 'Z')
        return OpenProgram(path);
    return OpenProjectFile(path);
}

// The folder Menu.exe would run from: the same candidates in the same order.
bool CPreviewProject::OpenFolder(const std::wstring& folder) {
    ProjectLocation location;
    if (!FindProjectFile(folder, CMyCommandLineInfo(), location) ||
        !Files().Exists(location.projectPath) || Files().IsFolder(location.projectPath))
        return false;
    projectPath_ = location.projectPath;
    baseFolder_ = location.baseFolder;
    resourceFolder_ = location.resourceFolder;
    return LoadProjectFile(projectPath_, baseFolder_, archive_, document_, archiveMode_);
}

// A single-file menu: the project the program would find built into itself.
bool CPreviewProject::OpenProgram(const std::wstring& program) {
    std::vector<uint8_t> bytes, image;
    std::wstring text;
    if (!Files().ReadFile(program, bytes) ||
        !FindResourceData(bytes, L"PROJECTFILE", L"FILE_1", image) ||
        image.size() < CFileArchive::kMinResourceSize ||
        image.size() > CFileArchive::kMaxResourceSize ||
        !archive_.OpenMemory(image.data(), image.size()) ||
        !archive_.GetEntryText(kProjectEntryName, text) || !CarriesProjectMarks(text))
        return false;
    projectPath_ = program;
    archiveMode_ = true;
    if (!GetFolder(program, baseFolder_))
        return false;
    resourceFolder_ = JoinPath(baseFolder_, L"RESOURCE");
    return document_.Load(kProjectEntryName, baseFolder_, &archive_);
}

// A project file below a "RESOURCE" folder belongs to the folder above it, where Menu.exe sits.
bool CPreviewProject::OpenProjectFile(const std::wstring& file) {
    if (!GetFolder(file, resourceFolder_))
        return false;
    std::wstring above;
    baseFolder_ =
        EqualsNoCase(GetFileName(resourceFolder_), L"RESOURCE") && GetFolder(resourceFolder_, above)
            ? above
            : resourceFolder_;
    projectPath_ = file;
    return LoadProjectFile(projectPath_, baseFolder_, archive_, document_, archiveMode_);
}

CMenuPage* CPreviewProject::MainPage() {
    return document_.MainPage().IsValid() ? &document_.MainPage() : nullptr;
}

std::wstring CPreviewProject::SubPageFile(const std::wstring& docFile) const {
    const size_t dot = docFile.rfind(L'.');
    const size_t slash = docFile.rfind(L'\\');
    if (docFile.empty() || dot == std::wstring::npos ||
        (slash != std::wstring::npos && dot < slash) || ToUpper(docFile.substr(dot)) != L".MENU")
        return std::wstring();
    return resourceFolder_ + L"\\" + GetBaseName(docFile) + L".MENU";
}

bool CPreviewProject::IsProjectFile(const std::wstring& file) const {
    // In an archive the sub page is the entry of the file's name.
    if (archiveMode_)
        return EqualsNoCase(GetFileName(file), kProjectEntryName);
    return EqualsNoCase(file, projectPath_);
}
