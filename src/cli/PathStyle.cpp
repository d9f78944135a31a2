/*
 * Rewrites core's backslash paths for the user, alone or inside a message, when slashes_ is set;
 * otherwise the text passes through unchanged.
 */
#include "cli/PathStyle.h"

#include "base/Text.h"

std::wstring PathStyle::Shown(std::wstring path) const {
    if (slashes_) {
        for (wchar_t& c : path) {
            if (c == L'\\')
                c = L'/';
        }
    }
    return path;
}

std::wstring PathStyle::Quoted(const std::wstring& path) const {
    return L"\"" + Shown(path) + L"\"";
}

std::wstring PathStyle::Message(const std::wstring& message, const std::wstring& folder) const {
    if (!slashes_ || folder.empty())
        return message;
    const std::wstring prefix = ToLower(folder);
    std::wstring result;
    size_t begin = 0;
    for (;;) {
        const size_t open = message.find(L'"', begin);
        // An opening quote without a partner ends the loop just as no quote does, and the rest is
        // appended as it stands.
        const size_t close = open == std::wstring::npos ? open : message.find(L'"', open + 1);
        if (close == std::wstring::npos)
            break;
        const std::wstring quoted = message.substr(open + 1, close - open - 1);
        const std::wstring lower = ToLower(quoted);
        const bool below = lower.compare(0, prefix.size(), prefix) == 0 &&
                           (lower.size() == prefix.size() || lower[prefix.size()] == L'\\');
        result += message.substr(begin, open + 1 - begin) + (below ? Shown(quoted) : quoted);
        result += L'"';
        begin = close + 1;
    }
    return result + message.substr(begin);
}
