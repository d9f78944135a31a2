#pragma once
// A packed project (a MENU.DAT, or a program with its project built in) is never edited in place:
// its archive is unpacked into a new folder laid out as the menu's own folder, whose RESOURCE
// folder holds what the archive held. An unpacking that fails leaves nothing behind.
#include "archive/ArchiveUnpack.h"
#include "archive/CFileArchive.h"

#include <string>

// The folder proposed in parent for the project packed at packedPath: "NAME-unpacked", numbered
// "NAME-unpacked-2", "-3", ... past any name that exists already. Empty for an empty parent.
std::wstring UnpackFolderIn(const std::wstring& parent, const std::wstring& packedPath);
// The same beside the packed project.
std::wstring UnpackFolderFor(const std::wstring& packedPath);

// Whether the new folder can be made (it is made and removed again); when not, the system's
// error number for why.
bool CanMakeFolder(const std::wstring& folder, unsigned long& error);

// Creates folder (which must not exist yet, so that no file is ever replaced) and writes the
// archive's entries into its RESOURCE folder, every one read back; after a failure nothing it
// made stays.
ArchiveUnpackResult UnpackProject(const CFileArchive& archive, const std::wstring& folder);
