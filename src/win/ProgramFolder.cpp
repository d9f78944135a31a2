#include "win/ProgramFolder.h"

#include "model/ProjectSearch.h"

#include <windows.h>

namespace {

// The longest path Windows hands out, in characters.
constexpr DWORD kLongestPath = 32768;

std::wstring ProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size() || path.size() >= kLongestPath) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

std::wstring ProgramFolder() {
    return ProgramFolderOf(ProgramPath());
}
