#pragma once
// Replacing a file's contents in one step: the new bytes go to a file of our own beside it, which
// is then renamed over it, so that the path names the old file or the new one, never a part.
#include <cstdint>
#include <string>
#include <vector>

class IFileSystem;

// How a replacement ended; the old file is whole in every case but kReplaced.
enum class FileReplaceResult {
    kReplaced,
    kCannotCreate,  // no temporary file could be made beside the file (folder missing, no right)
    kCannotWrite,   // the temporary file could not be written in full (disk full)
    kCannotReplace, // the old file could not be replaced (read-only, held open by a program)
};

// tag names the temporary file (path + tag + a number when that name is taken); one left behind
// by a crash is never overwritten.
FileReplaceResult ReplaceFileContents(IFileSystem& files, const std::wstring& path,
                                      const std::vector<uint8_t>& bytes, const std::wstring& tag);
