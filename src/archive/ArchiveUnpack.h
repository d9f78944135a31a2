#pragma once
// An archive unpacked whole into a new folder, or not at all: every write is read back, and when
// one fails, what the unpacking made (files and folders) is removed again, so that nothing half
// written stays. The archive is only read. Entries that CEntryNameRule leaves out are listed.
#include "archive/EntryNameRule.h"

#include <string>
#include <vector>

class CFileArchive;

enum class UnpackFailure {
    kNone,
    kFolderExists,       // the target is there already: nothing is written into it
    kCannotCreateFolder, // the target or a folder below it cannot be made
    kCannotWrite,        // a file cannot be created or written (a full disk, a protected medium)
    kWrittenDiffers,     // a file written does not read back as the entry's bytes
};

struct LeftOutEntry {
    std::wstring name;
    EntryVerdict verdict;
};

struct ArchiveUnpackResult {
    UnpackFailure failure = UnpackFailure::kNone;
    std::wstring failedPath;       // the folder or file that failed
    unsigned long systemError = 0; // the file system's error number for it; 0 when it gave none
    // After a failure: false when something made could not be removed again.
    bool removedAll = true;
    std::vector<LeftOutEntry> leftOut; // in the archive's order
    int written = 0;                   // files written (and kept, when the unpacking succeeded)

    bool Unpacked() const { return failure == UnpackFailure::kNone; }
};

// Creates folder (and any missing folder above it) and writes the archive's entries below it.
ArchiveUnpackResult UnpackArchive(const CFileArchive& archive, const std::wstring& folder);
