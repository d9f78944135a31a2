#pragma once
// The real implementations of core's platform interfaces, over Win32.
#include "core/Platform.h"

#include <windows.h>

// Installs the Win32 file system, private-profile reads, message box and ANSI code page for the
// whole process.
void InstallWindowsPlatform();

// The owner window of the message boxes that core shows (none by default).
void SetMessageBoxOwner(HWND owner);
