#pragma once
// Where the menu program finds its project on disk: the four candidate names below the folder of
// the "ROOT=" flag, then below the program folder.
#include "model/CMyCommandLineInfo.h"

#include <string>

struct ProjectLocation {
    std::wstring projectPath;    // the candidate that exists
    std::wstring baseFolder;     // the folder the project belongs to
    std::wstring resourceFolder; // the folder that holds the project file
};

// The candidate names in the order they are tried below a folder.
extern const wchar_t* const kProjectCandidates[4];

// Returns false when no candidate exists (files and folders alike count as existing).
bool FindProjectFile(const std::wstring& programFolder, const CMyCommandLineInfo& commandLine,
                     ProjectLocation& location);

// Whether the "ROOT=" flag names a folder that may be used.
bool UsableRootFolder(const CMyCommandLineInfo& commandLine);

// The folder of the running program: its path cut before the last backslash (kept whole when
// that backslash is the first character).
std::wstring ProgramFolderOf(const std::wstring& programPath);
