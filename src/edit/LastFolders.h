#pragma once
// The folder each kind of file was last picked from in the designer's file dialogs, kept in a
// settings file of its own: one "kind=folder" line each (UTF-16 with byte-order mark), replaced
// in one step when written.
#include "edit/FileKind.h"

#include <string>

class IFileSystem;

// The folder last used for the kind; empty when the file is missing, unreadable or has none.
std::wstring ReadLastFolder(IFileSystem& files, const std::wstring& file, FileKind kind);
// Notes folder as the kind's, keeping the other kinds' lines and making the file's folders
// first; false when it could not be written (the old file is then whole).
bool WriteLastFolder(IFileSystem& files, const std::wstring& file, FileKind kind,
                     const std::wstring& folder);
