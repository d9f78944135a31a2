#include "base/PathUtil.h"

#include "base/Platform.h"
#include "base/Text.h"

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name) {
    return folder + L"\\" + name;
}

bool FileExists(const std::wstring& path) {
    return !path.empty() && Files().Exists(path);
}

bool GetFolder(const std::wstring& path, std::wstring& folder) {
    const size_t slash = path.rfind(L'\\');
    if (slash == std::wstring::npos || slash == 0)
        return false;
    folder = path.substr(0, slash);
    return true;
}

std::wstring GetFileName(const std::wstring& path) {
    const size_t slash = path.rfind(L'\\');
    if (slash == std::wstring::npos || slash == 0)
        return path;
    return path.substr(slash + 1);
}

std::wstring GetBaseName(const std::wstring& path) {
    std::wstring name = GetFileName(path);
    const size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name.erase(dot);
    return name;
}

bool HasExtension(const std::wstring& path, const std::wstring& extension) {
    const std::wstring name = ToUpper(GetFileName(path));
    std::wstring ext = ToUpper(extension);
    if (ext.empty() || ext[0] != L'.')
        ext.insert(ext.begin(), L'.');
    const size_t at = name.find(ext);
    return at != std::wstring::npos && at >= 1 && at + ext.size() == name.size();
}

bool MakeSubFolder(std::wstring& base, const std::wstring& rest) {
    const std::wstring component = rest.substr(0, rest.find(L'\\'));
    if (component.empty())
        return false;
    const std::wstring previous = Files().CurrentFolder();
    if (!Files().SetCurrentFolder(base))
        return false;
    std::wstring folder = base;
    if (folder.empty() || folder.back() != L'\\')
        folder += L'\\';
    folder += component;
    if (!Files().Exists(folder) && !Files().CreateFolder(folder)) {
        Files().SetCurrentFolder(previous);
        return false;
    }
    base = folder;
    Files().SetCurrentFolder(previous);
    return true;
}

bool CreateFolderPath(const std::wstring& path) {
    std::wstring root;
    if (path.size() >= 3 && path[1] == L':' && path[2] == L'\\') {
        root = path.substr(0, 3);
    } else if (path.size() > 2 && path[0] == L'\\' && path[1] == L'\\') {
        const size_t slash = path.find(L'\\', 2);
        if (slash == std::wstring::npos || slash < 3)
            return false;
        root = path.substr(0, slash + 1);
    } else {
        return false;
    }

    std::wstring rest = path.substr(root.size());
    while (MakeSubFolder(root, rest)) {
        const size_t slash = rest.find(L'\\');
        if (slash == std::wstring::npos)
            break;
        rest.erase(0, slash + 1);
        if (rest.empty())
            break;
    }
    return FileExists(path);
}

bool LongPathName(const std::wstring& path, std::wstring& out) {
    out.clear();
    size_t slash = path.find(L'\\');
    if (slash == std::wstring::npos)
        return false;
    out = path.substr(0, slash);
    while (slash != std::wstring::npos) {
        const size_t next = path.find(L'\\', slash + 1);
        const std::wstring prefix = path.substr(0, next);
        out += L'\\';
        out += Files().DisplayName(prefix);
        slash = next;
    }
    return true;
}

bool GetTempFolder(std::wstring& folder, std::wstring& longFolder) {
    folder.clear();
    longFolder.clear();
    std::wstring value;
    if (!Files().GetEnvironment(L"TEMP", value) || value.empty()) {
        value.clear();
        if (!Files().GetEnvironment(L"TMP", value))
            return false;
    }
    // Without TEMP and TMP there is no temporary folder: never fall back to a drive root.
    if (!FileExists(value))
        return false;
    folder = value;
    std::wstring longName;
    longFolder = LongPathName(value, longName) && FileExists(longName) ? longName : value;
    return true;
}

void StripQuotes(std::wstring& text) {
    if (text.empty() || text[0] != L'"')
        return;
    text.erase(0, 1);
    const size_t quote = text.rfind(L'"');
    if (quote != std::wstring::npos && quote >= 1)
        text.erase(quote);
}

void TakeToken(std::wstring& text, const std::wstring& separator, std::wstring& token) {
    // An empty separator would give an empty token and leave the text as it is for ever.
    const size_t at = separator.empty() ? std::wstring::npos : text.find(separator);
    if (at == std::wstring::npos) {
        token = text;
        text.clear();
        return;
    }
    token = text.substr(0, at);
    text.erase(0, at + separator.size());
}

bool IsAbsoluteFolder(const std::wstring& path) {
    if (path.size() >= 3 && path[1] == L':' && path[2] == L'\\')
        return true;
    return path.size() > 2 && path[0] == L'\\' && path[1] == L'\\';
}
