#pragma once
// The designer's list of the projects last opened: newest first, each once (paths compared
// without regard to case, as Windows names files), at most kMaxRecentProjects. Kept in a file of
// its own, one path a line (UTF-16 with byte-order mark), replaced in one step when written.
#include <cstddef>
#include <string>
#include <vector>

class IFileSystem;

constexpr size_t kMaxRecentProjects = 10;

// The list with path in front (taken out from further down), cut to the limit.
std::vector<std::wstring> WithRecent(std::vector<std::wstring> list, const std::wstring& path);
// The list without path.
std::vector<std::wstring> WithoutRecent(std::vector<std::wstring> list, const std::wstring& path);

// The list a file holds; empty when the file is missing or unreadable. Blank lines and repeats
// are dropped and the list is cut to the limit, whoever wrote the file.
std::vector<std::wstring> ReadRecentProjects(IFileSystem& files, const std::wstring& file);
// Writes the list, making the file's folders first; false when it could not be written (the old
// file is then whole).
bool WriteRecentProjects(IFileSystem& files, const std::wstring& file,
                         const std::vector<std::wstring>& list);
