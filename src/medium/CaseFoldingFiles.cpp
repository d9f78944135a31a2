#include "medium/CaseFoldingFiles.h"

#include "base/Text.h"

namespace {

std::wstring Join(const std::wstring& folder, const std::wstring& name) {
    if (folder.empty())
        return name;
    return folder.back() == L'/' ? folder + name : folder + L"/" + name;
}

} // namespace

std::wstring CaseFoldingFiles::Find(const std::wstring& path) {
    if (path.empty() || inner_.Exists(path))
        return path;
    const bool absolute = path[0] == L'/' || path[0] == L'\\';
    std::wstring found = absolute ? L"/" : L"";
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of(L"\\/", start);
        if (end == std::wstring::npos)
            end = path.size();
        const std::wstring part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty())
            continue;
        const std::wstring joined = Join(found, part);
        if (inner_.Exists(joined)) {
            found = joined;
            continue;
        }
        std::vector<FolderEntry> entries;
        if (!inner_.ListFolder(found.empty() ? L"." : found, entries))
            return path;
        const FolderEntry* match = nullptr;
        for (const FolderEntry& entry : entries) {
            if (EqualsNoCase(entry.name, part)) {
                match = &entry;
                break;
            }
        }
        if (!match)
            return path;
        found = Join(found, match->name);
    }
    return found;
}
