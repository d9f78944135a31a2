#pragma once
// Files on disk opened for reading the way every program here opens them: existing files only,
// shared for reading and writing. Apart from the full platform so that the launcher reads its
// files without loading the shell.
#include "base/Platform.h"
#include "win/KernelHandles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The file opened for reading; empty when it cannot be opened, and GetLastError says why. flags
// are added to FILE_ATTRIBUTE_NORMAL (FILE_FLAG_SEQUENTIAL_SCAN for a file read straight through).
UniqueFile OpenFileForReading(const std::wstring& path, DWORD flags = 0);

// The whole file; false when it cannot be opened or read, or when it holds 2 GiB or more.
bool ReadWholeFile(const std::wstring& path, std::vector<uint8_t>& bytes);

// The file as a stream that reads as it is asked; null when it cannot be opened or sized.
std::unique_ptr<IReadStream> OpenReadStream(const std::wstring& path, DWORD flags = 0);
