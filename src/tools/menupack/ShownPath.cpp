#include "tools/menupack/ShownPath.h"

namespace {
bool g_slashPaths = false;
} // namespace

void SetSlashPaths(bool on) {
    g_slashPaths = on;
}

bool SlashPaths() {
    return g_slashPaths;
}

std::wstring ShownPath(std::wstring path) {
    if (g_slashPaths) {
        for (wchar_t& c : path) {
            if (c == L'\\')
                c = L'/';
        }
    }
    return path;
}

std::wstring QuotedPath(const std::wstring& path) {
    return L"\"" + ShownPath(path) + L"\"";
}
