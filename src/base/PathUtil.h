#pragma once
// Free functions on Windows paths ("\" as separator) and on texts. Folder texts carry no trailing
// backslash. File-system access goes through Files().
#include <string>

// folder + "\" + name.
std::wstring JoinPath(const std::wstring& folder, const std::wstring& name);
// True for a non-empty path that names an existing file or folder.
bool FileExists(const std::wstring& path);
// The text before the last "\" when that lies at position 1 or more; otherwise folder is left as
// it was and the result is false.
bool GetFolder(const std::wstring& path, std::wstring& folder);
// The text after the last "\" when that lies at position 1 or more; otherwise the whole path.
std::wstring GetFileName(const std::wstring& path);
// GetFileName without its last "." and what follows.
std::wstring GetBaseName(const std::wstring& path);
// True if the file name ends with "." + extension (the dot may be given), letter case ignored,
// the extension occurs only there and is not the whole name.
bool HasExtension(const std::wstring& path, const std::wstring& extension);
// Creates every missing folder of an absolute path (drive "X:\" or "\\server\"); true if the
// folder exists afterwards. Relative paths give false. Changes the current folder for a moment.
bool CreateFolderPath(const std::wstring& path);
// Makes sure the first component of rest exists as a folder below base and appends it to base.
// Changes the current folder for a moment and restores it.
bool MakeSubFolder(std::wstring& base, const std::wstring& rest);
// The folder of TEMP (or TMP when TEMP is not set) if it exists, and the same path rebuilt from
// display names when that names an existing folder too. False (both empty) when there is none.
bool GetTempFolder(std::wstring& folder, std::wstring& longFolder);
// "X:\..." or "\\server\...": a folder that does not depend on the current folder or drive. A
// relative or drive-relative TEMP value would otherwise put files into the current folder or the
// root of the current drive.
bool IsAbsoluteFolder(const std::wstring& path);
// Path rebuilt from the first component and the display names of the longer prefixes; false
// (out empty) for a path without "\".
bool LongPathName(const std::wstring& path, std::wstring& out);
// Drops a leading double quote and cuts the text before its last double quote (if not first).
void StripQuotes(std::wstring& text);
// token = text before the first separator, text = the rest after it; without a separator
// token = text and text becomes empty.
void TakeToken(std::wstring& text, const std::wstring& separator, std::wstring& token);
