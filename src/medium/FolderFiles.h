#pragma once
// The files of a project folder as archive entries, and the path arithmetic menupack needs to
// tell whether two spellings name the same file.
#include <string>
#include <vector>

struct FolderFile {
    std::wstring name; // relative to the folder, "\"-separated
    std::wstring path; // folder + "\" + name
};

enum class FolderListOutcome {
    kListed,
    kCannotList,      // path: the folder that cannot be listed
    kTooDeep,         // path: a folder so deep that no name below it fits an archive
    kSeparatorInName, // path: the folder, name: a name in it that holds "\"
    kTooManyFiles,    // path: the first file too many, limit: how many there may be
};

struct FolderListing {
    FolderListOutcome outcome = FolderListOutcome::kListed;
    std::wstring path;
    std::wstring name;
    size_t limit = 0;
    std::vector<FolderFile> files;
    // What is neither a regular file nor a folder (a pipe, a device, a socket, a link to one or
    // to nothing): not read, named relative to the folder.
    std::vector<std::wstring> special;
    // Symbolic links (and other reparse points), to files and folders alike: never followed, so
    // nothing outside the folder is listed and a link to a folder above cannot loop.
    std::vector<std::wstring> links;
    bool skipped = false; // the file to skip was there and was left out

    bool Listed() const { return outcome == FolderListOutcome::kListed; }
};

// Every file below the folder, depth first, the names of each folder sorted without regard to
// case (then exactly), so the same folder always gives the same order. The file at the absolute
// path skip (if any) is left out, and so are links. At most maxFiles files.
FolderListing CollectFolderFiles(const std::wstring& folder, const std::wstring& skip,
                                 size_t maxFiles);

// "/" becomes "\" and trailing separators go (a root keeps its own).
std::wstring CorePathOf(const std::wstring& path);
// The path made absolute against the current folder, with "." and ".." components resolved.
std::wstring AbsolutePathOf(const std::wstring& path);
// True when both paths name the same place (letter case ignored, as Windows does).
bool IsSamePath(const std::wstring& a, const std::wstring& b);
