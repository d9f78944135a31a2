#pragma once
// How the designer shows its panes, kept in a settings file of its own: one "name=value" line a
// setting (UTF-16 with byte-order mark), replaced in one step when written. A missing or
// unreadable file gives the defaults.
#include <string>

class IFileSystem;

struct ViewSettings {
    bool keyNames = false; // the property grid names its rows by their keys, not in words
};

ViewSettings ReadViewSettings(IFileSystem& files, const std::wstring& file);
// False when it could not be written (the old file is then whole).
bool WriteViewSettings(IFileSystem& files, const std::wstring& file, const ViewSettings& settings);
