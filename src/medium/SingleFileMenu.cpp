#include "medium/SingleFileMenu.h"

#include "archive/CFileArchive.h"
#include "archive/PeResources.h"
#include "base/Platform.h"
#include "medium/FolderFiles.h"

#include <vector>

EmbedResult BuildSingleFileMenu(const std::wstring& menuPath, const std::wstring& archivePath,
                                const std::wstring& outPath) {
    EmbedResult result;
    result.menuExe = menuPath;
    result.archive = archivePath;
    result.out = outPath;
    const auto refuse = [&result](EmbedOutcome outcome) {
        result.outcome = outcome;
        return result;
    };
    if (IsSamePath(outPath, menuPath) || IsSamePath(outPath, archivePath))
        return refuse(EmbedOutcome::kOutIsInput);

    std::vector<uint8_t> image;
    if (Files().IsFolder(archivePath) || !Files().ReadFile(archivePath, image))
        return refuse(EmbedOutcome::kCannotReadArchive);
    result.size = static_cast<int64_t>(image.size());
    // The menu ignores a built-in project outside these sizes.
    if (image.size() < CFileArchive::kMinResourceSize ||
        image.size() > CFileArchive::kMaxResourceSize)
        return refuse(EmbedOutcome::kArchiveSize);
    CFileArchive archive;
    if (!archive.OpenMemory(image.data(), image.size()))
        return refuse(archive.LastError() == CFileArchive::kErrorPassword
                          ? EmbedOutcome::kArchiveProtected
                          : EmbedOutcome::kArchiveDamaged);
    std::wstring project;
    if (!archive.GetEntryText(L"START.MENU", project))
        return refuse(EmbedOutcome::kNoMainPage);
    // The menu takes a built-in project only when both marks follow its first character.
    for (const wchar_t* mark : {L"MIRO-KestraneMenu", L"[WINDOW]"}) {
        if (project.find(mark, 1) == std::wstring::npos) {
            result.mark = mark;
            return refuse(EmbedOutcome::kMainPageLacksMark);
        }
    }

    std::vector<uint8_t> program;
    if (Files().IsFolder(menuPath) || !Files().ReadFile(menuPath, program))
        return refuse(EmbedOutcome::kCannotReadProgram);
    std::vector<uint8_t> menu;
    if (!EmbedResource(program, L"PROJECTFILE", L"FILE_1", 0, image, menu, result.detail))
        return refuse(EmbedOutcome::kProgramNotUsable);
    if (!Files().WriteFile(outPath, menu.data(), menu.size()))
        return refuse(EmbedOutcome::kCannotWrite);
    return result;
}
