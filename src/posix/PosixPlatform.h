#pragma once
// The POSIX file system for the native tools. Core writes paths with "\"; this edge turns every
// "\" into "/" (a "/" passes as it is), and hands back names as they are on disk. Text crosses
// as UTF-8. Only the file system is installed: the ANSI code page stays core's Windows-1252, so
// archives made here read the same on Windows.
#include "base/Platform.h"

#include <string>

// Installs the POSIX file system for the whole process.
void InstallPosixPlatform();

// The native (UTF-8, "/"-separated) form of a core path.
std::string NativePath(const std::wstring& path);
