/*
 * Turns core's paths into the user's form under one process-wide switch, which the path and
 * message functions read at each call. Text shown before the switch is set keeps its backslashes.
 */
#include "cli/ShownPath.h"

#include "base/Text.h"

namespace {
// Shared by all callers and not locked, so it has to be set before other threads show paths.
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

std::wstring ShownMessage(const std::wstring& message, const std::wstring& folder) {
    if (!g_slashPaths || folder.empty())
        return message;
    const std::wstring prefix = ToLower(folder);
    std::wstring result;
    size_t begin = 0;
    for (;;) {
        const size_t open = message.find(L'"', begin);
        const size_t close = open == std::wstring::npos ? open : message.find(L'"', open + 1);
        if (close == std::wstring::npos)
            break;
        const std::wstring quoted = message.substr(open + 1, close - open - 1);
        const std::wstring lower = ToLower(quoted);
        // The match ignores letter case and must end at a folder border: below \data, \Data\a.bmp
        // is converted and \database is not.
        const bool below = lower.compare(0, prefix.size(), prefix) == 0 &&
                           (lower.size() == prefix.size() || lower[prefix.size()] == L'\\');
        result += message.substr(begin, open + 1 - begin) + (below ? ShownPath(quoted) : quoted);
        result += L'"';
        begin = close + 1;
    }
    return result + message.substr(begin);
}
