#pragma once
// Packs every file below a folder into a resource archive, as "menupack create" and a packed
// medium do. Paths in core form ("\"-separated); an empty password means none.
#include "medium/FolderFiles.h"
#include "medium/IMediumProgress.h"

#include <cstdint>
#include <string>
#include <vector>

enum class PackOutcome {
    kPacked,
    kPasswordTooLong,  // value: its length; an archive keys on the first 30 characters only
    kNotAFolder,       // path: the folder
    kArchiveIsFolder,  // path: the archive
    kFolderUnlisted,   // listing: why the folder's files are not known
    kNameWithBar,      // name: an entry name with "|", which archives cannot list
    kNameNotAnsi,      // name: an entry name without a form in the ANSI code page
    kNameTooLong,      // name, value: its length in bytes in the ANSI code page
    kEntryRefused,     // detail: why the archive writer refused an entry
    kCannotRead,       // path: a file that cannot be opened
    kChangedWhileRead, // path: a file that could not be read whole, or changed; archive: incomplete
    kCannotWrite,      // path: the archive
};

struct PackResult {
    PackOutcome outcome = PackOutcome::kPacked;
    std::wstring folder;
    std::wstring archive;
    std::wstring path;
    std::wstring name;
    int64_t value = 0;
    std::wstring detail;
    FolderListing listing;

    // When packed: how many files with how many bytes, and what was left out.
    size_t files = 0;
    int64_t bytes = 0;
    bool withPassword = false;
    bool skippedItself = false;        // the archive lies inside the folder
    std::vector<std::wstring> special; // names below folder that are not regular files
    std::vector<std::wstring> links;   // names below folder that are links, not followed

    bool Packed() const { return outcome == PackOutcome::kPacked; }
};

// Every name is checked, and every file measured, before anything is written; files are read and
// the archive written in pieces, so memory stays flat however large they are. The archive itself
// is left out when it lies inside the folder. At most 1000 files. Page files (".MENU") are packed
// as the archive's reader needs them to read what the disk reader reads: every line ended by
// CR LF, no blanks around keys and values, no quotes around values. Other files as they are.
PackResult PackFolder(const std::wstring& folder, const std::wstring& archive,
                      const std::wstring& password, IMediumProgress& progress);

// The same for a chosen list of files, each entry named by its FolderFile::name, in that order.
PackResult PackFiles(const std::vector<FolderFile>& files, const std::wstring& archive,
                     const std::wstring& password, IMediumProgress& progress);
