#pragma once
// Files the menu takes out of archives for other programs. Such a file is trusted only for its
// bytes, never for its name: the folder is shared with every other medium and program.
#include <cstddef>
#include <cstdint>
#include <string>

// Whether the file at path holds exactly these bytes.
bool FileHoldsBytes(const std::wstring& path, const uint8_t* data, size_t size);

// Makes path (or, with busyRename, a near name) a file of exactly these bytes: a file that holds
// them already is used as it is, any other is written again. When it cannot be written while it
// is there (a program has it open), busyRename tries "name-2.ext", "name-3.ext" and so on, using
// the first that is free or holds the bytes. result is the file's path; false when none is.
bool ProvideFile(const std::wstring& path, const uint8_t* data, size_t size, bool busyRename,
                 std::wstring& result);

// The form Windows gives a relative path: each part without its trailing blanks and dots, in lower
// case, and without the parts that leaves empty. Two names with one form are one file there.
std::wstring FoldedFileName(const std::wstring& name);
