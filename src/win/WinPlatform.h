#pragma once
// The real implementations of core's platform interfaces, over Win32.
#include "base/Platform.h"

#include <windows.h>

// Installs the Win32 file system, private-profile reads, message box and ANSI code page for the
// whole process.
void InstallWindowsPlatform();

// While one lives, reads of a project file on disk check the file against what was read of it
// once instead of at every read. For a burst of reads on the UI thread (a page being loaded),
// never across a message loop: a file changed meanwhile would not be seen.
class ProfileReadBatch {
public:
    ProfileReadBatch();
    ~ProfileReadBatch();
    ProfileReadBatch(const ProfileReadBatch&) = delete;
    ProfileReadBatch& operator=(const ProfileReadBatch&) = delete;
};

// The owner window of the message boxes that core shows (none by default); the owner is disabled
// while a box is open. Returns the owner before, for the caller to put back.
HWND SetMessageBoxOwner(HWND owner);
