#pragma once
// The files of a project folder as archive entries, and the path arithmetic menupack needs to
// tell whether two spellings name the same file.
#include <string>
#include <vector>

struct FolderFile {
    std::wstring name; // relative to the folder, "\"-separated
    std::wstring path; // folder + "\" + name
};

// Every file below the folder, depth first, the names of each folder sorted without regard to
// case (then exactly), so the same folder always gives the same order. The file at the absolute
// path skip (if any) is left out and skipped is set. False with error set when a folder cannot
// be listed, when there are more than maxFiles files (the error names the first one too many) or
// when a folder lies so deep that no name below it fits an archive. What is neither a regular
// file nor a folder (a pipe, a device, a socket, a link to one or to nothing) is not read: its
// name goes to special.
bool CollectFolderFiles(const std::wstring& folder, const std::wstring& skip, size_t maxFiles,
                        std::vector<FolderFile>& files, bool& skipped,
                        std::vector<std::wstring>& special, std::wstring& error);

// "/" becomes "\" and trailing separators go (a root keeps its own).
std::wstring CorePathOf(const std::wstring& path);
// The path made absolute against the current folder, with "." and ".." components resolved.
std::wstring AbsolutePathOf(const std::wstring& path);
// True when both paths name the same place (letter case ignored, as Windows does).
bool IsSamePath(const std::wstring& a, const std::wstring& b);
