#pragma once
// What a packed or single-file medium carries of a project's RESOURCE folder, and where: the
// archive holds the pages and the files it can serve as the menu looks them up (by the name
// written, then by its file-name part); the disk (below Menu\) holds what the menu reads from disk
// only, and what the archive cannot serve; files that nothing names are left out.
#include "check/ProjectCheck.h"
#include "medium/FolderFiles.h"

#include <string>
#include <vector>

enum class ContentsOutcome {
    kPlanned,
    kServedByOther, // reference: a name for which the archive would give entry, another file
    kProjectOnDisk, // reference: a name that needs entry on disk, where the menu would take it
                    // for its own project instead of the archive
};

struct MediumContents {
    ContentsOutcome outcome = ContentsOutcome::kPlanned;
    FileReference reference;
    std::wstring entry;

    std::vector<FolderFile> packed; // name: the entry, relative to RESOURCE
    std::vector<FolderFile> onDisk; // name: relative to the project, as below Menu\ on the medium
    std::vector<std::wstring> unnamed; // RESOURCE files that no page, link or setting names

    bool Planned() const { return outcome == ContentsOutcome::kPlanned; }
};

// files: every file of the project (names relative to it); check: the checker's result on it.
// With allFiles every file of RESOURCE is packed, named or not.
MediumContents PlanMediumContents(const std::wstring& project, const std::vector<FolderFile>& files,
                                  const ProjectCheckResult& check, bool allFiles);

// The entry of entries that the menu gives for name (-1 for none): the entry of the name as the
// menu has it, else of its file-name part. project is the folder that "%CURRENTDIR%" stood for.
int ServingEntry(const std::wstring& name, const std::wstring& project,
                 const std::vector<std::wstring>& entries);
