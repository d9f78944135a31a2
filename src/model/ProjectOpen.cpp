#include "model/ProjectOpen.h"

#include "archive/ArchiveFormat.h"
#include "model/CMenuDoc.h"
#include "model/CMyCommandLineInfo.h"
#include "base/PathUtil.h"
#include "archive/PeResources.h"
#include "base/Platform.h"
#include "base/Text.h"

#include <algorithm>
#include <cstring>
#include <vector>

const wchar_t kProjectEntryName[] = L"START.MENU";

namespace {

// A mark counts only after the first character of the text.
bool HasMark(const std::wstring& text, const wchar_t* mark) {
    const size_t at = text.find(mark);
    return at != std::wstring::npos && at > 0;
}

bool IsProgram(const std::vector<uint8_t>& head) {
    return head.size() >= 2 && head[0] == 'M' && head[1] == 'Z';
}

bool IsArchive(const std::vector<uint8_t>& head) {
    return head.size() >= archive::kMagicLength &&
           std::memcmp(head.data(), archive::kMagic, archive::kMagicLength) == 0;
}

// Reads only the head: a MENU.DAT may be large.
bool BeginsWithArchiveMagic(const std::wstring& path) {
    const std::unique_ptr<IReadStream> input = Files().OpenForRead(path);
    std::vector<uint8_t> head(archive::kMagicLength);
    return input && input->Read(head.data(), head.size()) == head.size() && IsArchive(head);
}

// The menu opens a project file as an archive only when its name says MENU.DAT.
bool NamedLikeArchive(const std::wstring& path) {
    return ToLower(path).find(L"menu.dat") != std::wstring::npos;
}

// The project built into a program file, read as the program's start-up reads its own.
bool OpenProgram(const std::wstring& program, const std::vector<uint8_t>& bytes,
                 OpenedProject& project, std::wstring& error) {
    std::vector<uint8_t> image;
    if (!FindResourceData(bytes, L"PROJECTFILE", L"FILE_1", image)) {
        error = L"the program has no project built in";
        return false;
    }
    if (image.size() < CFileArchive::kMinResourceSize ||
        image.size() > CFileArchive::kMaxResourceSize) {
        error = L"the built-in project has a size the menu refuses";
        return false;
    }
    auto archive = std::make_unique<CFileArchive>();
    std::wstring text;
    if (!archive->OpenMemory(image.data(), image.size()) ||
        !archive->GetEntryText(kProjectEntryName, text)) {
        error = L"the built-in project cannot be read";
        return false;
    }
    for (const wchar_t* mark : {L"MIRO-KestraneMenu", L"[WINDOW]"}) {
        if (!HasMark(text, mark)) {
            error = std::wstring(L"the built-in START.MENU lacks \"") + mark +
                    L"\", so the menu ignores it";
            return false;
        }
    }
    std::wstring folder;
    if (!GetFolder(program, folder))
        folder = Files().CurrentFolder();
    if (!AdoptBuiltInArchive(std::move(archive), folder, project))
        return false;
    project.projectPath = program;
    return true;
}

// A folder without a project file may hold a single-file menu: the first program in it, by
// name, that carries a project.
bool OpenProgramIn(const std::wstring& folder, OpenedProject& project) {
    std::vector<FolderEntry> entries;
    if (!Files().ListFolder(folder, entries))
        return false;
    std::vector<std::wstring> programs;
    for (const FolderEntry& entry : entries)
        if (!entry.isFolder && HasExtension(entry.name, L"exe"))
            programs.push_back(entry.name);
    std::sort(programs.begin(), programs.end());
    for (const std::wstring& name : programs) {
        const std::wstring path = JoinPath(folder, name);
        std::vector<uint8_t> bytes;
        std::wstring ignored;
        if (Files().ReadFile(path, bytes) && IsProgram(bytes) &&
            OpenProgram(path, bytes, project, ignored))
            return true;
    }
    return false;
}

// A project file below a "RESOURCE" folder belongs to the folder above it, where Menu.exe sits.
ProjectLocation LocationOfFile(const std::wstring& file) {
    ProjectLocation location;
    location.projectPath = file;
    if (!GetFolder(file, location.resourceFolder))
        location.resourceFolder = Files().CurrentFolder();
    std::wstring above;
    if (EqualsNoCase(GetFileName(location.resourceFolder), L"RESOURCE") &&
        GetFolder(location.resourceFolder, above))
        location.baseFolder = above;
    else
        location.baseFolder = location.resourceFolder;
    return location;
}

bool OpenFile(const ProjectLocation& location, OpenedProject& project, std::wstring& error) {
    std::vector<uint8_t> bytes;
    if (!Files().ReadFile(location.projectPath, bytes)) {
        error = L"cannot be read";
        return false;
    }
    if (IsProgram(bytes))
        return OpenProgram(location.projectPath, bytes, project, error);
    const bool archive = IsArchive(bytes);
    bytes.clear();
    if (archive && !NamedLikeArchive(location.projectPath)) {
        error = L"the file is an archive, but the menu opens only a file named MENU.DAT as one";
        return false;
    }
    if (archive) {
        CFileArchive probe;
        if (!probe.OpenFile(location.projectPath)) {
            error = probe.LastError() == CFileArchive::kErrorPassword
                        ? L"the archive is protected by a password, which the menu cannot open"
                        : L"the archive is damaged";
            return false;
        }
        std::wstring text;
        if (!probe.GetEntryText(kProjectEntryName, text)) {
            error = L"the archive holds no START.MENU";
            return false;
        }
    }
    OpenFoundProject(location, project);
    return true;
}

} // namespace

bool CarriesProjectMarks(const std::wstring& startMenuText) {
    return HasMark(startMenuText, L"MIRO-KestraneMenu") && HasMark(startMenuText, L"[WINDOW]");
}

bool AdoptBuiltInArchive(std::unique_ptr<CFileArchive> archive, const std::wstring& baseFolder,
                         OpenedProject& project) {
    std::wstring text;
    if (!archive || !archive->GetEntryText(kProjectEntryName, text) || !CarriesProjectMarks(text))
        return false;
    project.projectPath.clear();
    project.pageFile = kProjectEntryName;
    project.baseFolder = baseFolder;
    project.resourceFolder = JoinPath(baseFolder, L"RESOURCE");
    project.archive = std::move(archive);
    project.builtIn = true;
    return true;
}

void OpenFoundProject(const ProjectLocation& location, OpenedProject& project) {
    project.projectPath = location.projectPath;
    project.baseFolder = location.baseFolder;
    project.resourceFolder = location.resourceFolder;
    project.builtIn = false;
    project.damagedArchive = false;
    project.archive.reset();
    project.pageFile = location.projectPath;
    if (!NamedLikeArchive(location.projectPath))
        return;
    auto archive = std::make_unique<CFileArchive>();
    std::wstring text;
    if (archive->OpenFile(location.projectPath)) {
        if (archive->GetEntryText(kProjectEntryName, text)) {
            project.archive = std::move(archive);
            project.pageFile = kProjectEntryName;
        }
        return;
    }
    project.damagedArchive = archive->LastError() != CFileArchive::kErrorPassword &&
                             BeginsWithArchiveMagic(location.projectPath);
}

bool OpenProjectAt(const std::wstring& path, OpenedProject& project, std::wstring& error) {
    if (Files().IsFolder(path)) {
        ProjectLocation location;
        if (FindProjectFile(path, CMyCommandLineInfo(), location) &&
            !Files().IsFolder(location.projectPath))
            return OpenFile(location, project, error);
        if (OpenProgramIn(path, project))
            return true;
        error = L"no RESOURCE\\START.MENU, RESOURCE\\MENU.DAT, START.MENU or MENU.DAT here, and no "
                L"program with a project built in";
        return false;
    }
    if (!Files().Exists(path)) {
        error = L"no such file or folder";
        return false;
    }
    return OpenFile(LocationOfFile(path), project, error);
}

bool LoadOpenedProject(OpenedProject& project, CMenuDoc& document) {
    if (project.damagedArchive)
        return false;
    if (project.archive) {
        if (document.Load(project.pageFile, project.baseFolder, project.archive.get()))
            return true;
        if (project.builtIn)
            return false;
        // An archive without a START.MENU the document can read: the file is a plain text.
        project.archive.reset();
        project.pageFile = project.projectPath;
    }
    return document.Load(project.pageFile, project.baseFolder);
}

std::wstring SubPageFile(const std::wstring& resourceFolder, const std::wstring& docFile) {
    const size_t dot = docFile.rfind(L'.');
    const size_t slash = docFile.rfind(L'\\');
    if (docFile.empty() || dot == std::wstring::npos ||
        (slash != std::wstring::npos && dot < slash) || ToUpper(docFile.substr(dot)) != L".MENU")
        return std::wstring();
    return resourceFolder + L"\\" + GetBaseName(docFile) + L".MENU";
}
