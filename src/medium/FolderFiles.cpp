#include "medium/FolderFiles.h"

#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/Text.h"

#include <algorithm>

namespace {

// Longest entry name an archive holds; a folder whose own name is this long has no room left.
constexpr size_t kMaxNameLength = 239;

// folder + "\" + name, without doubling the separator of a root such as "C:\".
std::wstring Join(const std::wstring& folder, const std::wstring& name) {
    if (!folder.empty() && folder.back() == L'\\')
        return folder + name;
    return JoinPath(folder, name);
}

bool NameBefore(const FolderEntry& a, const FolderEntry& b) {
    const std::wstring la = ToLower(a.name), lb = ToLower(b.name);
    return la != lb ? la < lb : a.name < b.name;
}

struct Walk {
    std::wstring absoluteRoot;
    std::wstring skip;
    FolderListing& listing;

    bool Refuse(FolderListOutcome outcome, const std::wstring& path) {
        listing.outcome = outcome;
        listing.path = path;
        return false;
    }

    // prefix is the folder's name relative to the root ("" for the root itself).
    bool Visit(const std::wstring& path, const std::wstring& prefix) {
        std::vector<FolderEntry> entries;
        if (!Files().ListFolder(path, entries))
            return Refuse(FolderListOutcome::kCannotList, path);
        if (prefix.size() >= kMaxNameLength && !entries.empty())
            return Refuse(FolderListOutcome::kTooDeep, path);
        std::sort(entries.begin(), entries.end(), NameBefore);
        for (const auto& entry : entries) {
            // A separator inside one name on disk would turn into a folder in the archive.
            if (entry.name.find_first_of(L"\\/") != std::wstring::npos) {
                listing.name = entry.name;
                return Refuse(FolderListOutcome::kSeparatorInName, path);
            }
            const std::wstring name = prefix.empty() ? entry.name : prefix + L"\\" + entry.name;
            const std::wstring entryPath = Join(path, entry.name);
            if (Files().KindOf(entryPath) == PathKind::kLink) {
                listing.links.push_back(name);
                continue;
            }
            if (entry.isFolder) {
                if (!Visit(entryPath, name))
                    return false;
                continue;
            }
            if (entry.isSpecial) {
                listing.special.push_back(name);
                continue;
            }
            if (!skip.empty() && EqualsNoCase(Join(absoluteRoot, name), skip)) {
                listing.skipped = true;
                continue;
            }
            if (listing.files.size() >= listing.limit)
                return Refuse(FolderListOutcome::kTooManyFiles, entryPath);
            listing.files.push_back({name, entryPath});
        }
        return true;
    }
};

// Length of the root part of a core path: "X:\", "X:", "\\" (a server follows) or "\".
size_t RootLength(const std::wstring& path) {
    if (path.size() >= 2 && path[1] == L':')
        return path.size() >= 3 && path[2] == L'\\' ? 3 : 2;
    if (path.compare(0, 2, L"\\\\") == 0)
        return 2;
    if (!path.empty() && path[0] == L'\\')
        return 1;
    return 0;
}

} // namespace

FolderListing CollectFolderFiles(const std::wstring& folder, const std::wstring& skip,
                                 size_t maxFiles) {
    FolderListing listing;
    listing.limit = maxFiles;
    Walk walk{AbsolutePathOf(folder), skip.empty() ? skip : AbsolutePathOf(skip), listing};
    walk.Visit(folder, L"");
    return listing;
}

std::wstring CorePathOf(const std::wstring& path) {
    std::wstring result = path;
    std::replace(result.begin(), result.end(), L'/', L'\\');
    const size_t root = std::max<size_t>(RootLength(result), 1);
    while (result.size() > root && result.back() == L'\\')
        result.pop_back();
    return result;
}

std::wstring AbsolutePathOf(const std::wstring& path) {
    std::wstring full = CorePathOf(path);
    // "X:name" is relative to that drive's current folder; only the current drive is known.
    if (RootLength(full) == 0)
        full = Join(CorePathOf(Files().CurrentFolder()), full);
    const size_t rootLength = RootLength(full);
    std::vector<std::wstring> parts;
    size_t begin = rootLength;
    while (begin <= full.size()) {
        size_t end = full.find(L'\\', begin);
        if (end == std::wstring::npos)
            end = full.size();
        const std::wstring part = full.substr(begin, end - begin);
        if (part == L"..") {
            if (!parts.empty() && parts.back() != L"..")
                parts.pop_back();
            else if (rootLength == 0)
                parts.push_back(part);
        } else if (!part.empty() && part != L".") {
            parts.push_back(part);
        }
        begin = end + 1;
    }
    std::wstring result = full.substr(0, rootLength);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            result += L'\\';
        result += parts[i];
    }
    return result.empty() ? std::wstring(L".") : result;
}

bool IsSamePath(const std::wstring& a, const std::wstring& b) {
    return EqualsNoCase(AbsolutePathOf(a), AbsolutePathOf(b));
}
