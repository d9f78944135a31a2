#include "edit/RecentProjects.h"

#include "base/Platform.h"
#include "base/Text.h"
#include "edit/SettingsFile.h"

#include <algorithm>

std::vector<std::wstring> WithoutRecent(std::vector<std::wstring> list, const std::wstring& path) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::wstring& entry) { return EqualsNoCase(entry, path); }),
               list.end());
    return list;
}

std::vector<std::wstring> WithRecent(std::vector<std::wstring> list, const std::wstring& path) {
    if (path.empty())
        return list;
    list = WithoutRecent(std::move(list), path);
    list.insert(list.begin(), path);
    if (list.size() > kMaxRecentProjects)
        list.resize(kMaxRecentProjects);
    return list;
}

std::vector<std::wstring> ReadRecentProjects(IFileSystem& files, const std::wstring& file) {
    std::vector<uint8_t> bytes;
    std::vector<std::wstring> list;
    if (!files.ReadFile(file, bytes))
        return list;
    for (std::wstring line : SplitLines(DecodeText(bytes.data(), bytes.size()))) {
        while (!line.empty() && (line.back() == L'\r' || line.back() == L' '))
            line.pop_back();
        if (line.empty() || std::any_of(list.begin(), list.end(), [&](const std::wstring& entry) {
                return EqualsNoCase(entry, line);
            }))
            continue;
        list.push_back(line);
        if (list.size() == kMaxRecentProjects)
            break;
    }
    return list;
}

bool WriteRecentProjects(IFileSystem& files, const std::wstring& file,
                         const std::vector<std::wstring>& list) {
    std::wstring text;
    for (const std::wstring& path : list)
        text += path + L"\r\n";
    return WriteSettingsFile(files, file, text);
}
