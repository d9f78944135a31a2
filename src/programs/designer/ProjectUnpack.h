#pragma once
// A packed project (a MENU.DAT, or a program with its project built in) is never edited in place:
// its archive is unpacked into a new folder laid out as the menu's own folder, whose RESOURCE
// folder holds what the archive held.
#include "archive/CFileArchive.h"

#include <string>

// The folder proposed for the project packed at path: "NAME-unpacked" beside it, numbered
// "NAME-unpacked-2", "-3", ... past any name that exists already.
std::wstring UnpackFolderFor(const std::wstring& packedPath);

// Creates folder (which must not exist yet, so that no file is ever replaced) and writes the
// archive's entries into its RESOURCE folder. False when the folder exists or cannot be made, or
// the project's START.MENU did not arrive.
bool UnpackProject(const CFileArchive& archive, const std::wstring& folder);
