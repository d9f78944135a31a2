#pragma once
// A file of the designer's per-user settings, written whole: its folders are made first, and the
// text replaces the old file in one step.
#include <string>
#include <vector>

class IFileSystem;

// False when a folder cannot be made or the file not replaced (the old file is then whole).
bool WriteSettingsFile(IFileSystem& files, const std::wstring& file, const std::wstring& text);
// The file's "name=value" lines, trimmed, in their order; none when it cannot be read.
std::vector<std::wstring> ReadSettingsLines(IFileSystem& files, const std::wstring& file);
