#pragma once
// A path as Windows completes it (current folder, "." and ".."), without trailing separators
// except a drive's root; the path itself when Windows cannot complete it.
#include <string>

std::wstring FullPath(const std::wstring& path);
