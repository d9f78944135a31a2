#pragma once
// Where the designer's own windows were last (the help window, the guide), kept in a settings
// file of its own: one "name=left,top,right,bottom" line each (UTF-16 with byte-order mark),
// replaced in one step when written.
#include <string>

class IFileSystem;

struct WindowPlace {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The place stored for the window; false when the file is missing or has no sound one (four
// numbers, not empty, at most 100000 pixels across).
bool ReadWindowPlace(IFileSystem& files, const std::wstring& file, const std::wstring& name,
                     WindowPlace& place);
// Notes the window's place, keeping the other windows' lines; false when it could not be written
// (the old file is then whole).
bool WriteWindowPlace(IFileSystem& files, const std::wstring& file, const std::wstring& name,
                      const WindowPlace& place);
