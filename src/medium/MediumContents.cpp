#include "medium/MediumContents.h"

#include "base/PathUtil.h"
#include "base/Text.h"
#include "model/CurrentDirPlaceholder.h"

#include <map>
#include <set>

namespace {

const wchar_t kResource[] = L"RESOURCE\\";
constexpr size_t kResourceLength = 9;

bool StartsWithNoCase(const std::wstring& text, const std::wstring& start) {
    return text.size() >= start.size() && EqualsNoCase(text.substr(0, start.size()), start);
}

bool InResource(const std::wstring& name) {
    return name.size() > kResourceLength && StartsWithNoCase(name, kResource);
}

// The path relative to the project folder; empty when it lies outside.
std::wstring RelativeTo(const std::wstring& path, const std::wstring& project) {
    const std::wstring full = AbsolutePathOf(path);
    const std::wstring base = AbsolutePathOf(project) + L"\\";
    return StartsWithNoCase(full, base) ? full.substr(base.size()) : std::wstring();
}

// Where the menu, running from the medium, would take a project's own file: it looks for these
// before the archive.
bool IsProjectFile(const std::wstring& entry) {
    const std::wstring upper = ToUpper(entry);
    return upper == L"START.MENU" || upper == L"MENU.DAT";
}

class Planner {
public:
    Planner(const std::wstring& project, const std::vector<FolderFile>& files)
        : project_(project), files_(files) {
        for (size_t i = 0; i < files.size(); ++i)
            byName_[ToUpper(files[i].name)] = i;
    }

    MediumContents Plan(const ProjectCheckResult& check, bool allFiles);

private:
    // The index of the project's file at path, or -1.
    int FileAt(const std::wstring& path) const {
        const std::wstring relative = RelativeTo(path, project_);
        const auto found = byName_.find(ToUpper(relative));
        return found == byName_.end() ? -1 : static_cast<int>(found->second);
    }
    std::wstring Entry(size_t index) const { return files_[index].name.substr(kResourceLength); }
    bool IsResource(int index) const { return index >= 0 && InResource(files_[index].name); }
    // The file that the archive made of these files gives for name, or -1.
    int Served(const std::wstring& name, const std::set<size_t>& packed) const {
        std::vector<std::wstring> entries;
        std::vector<size_t> indexes;
        for (size_t index : packed) {
            entries.push_back(Entry(index));
            indexes.push_back(index);
        }
        const int entry = ServingEntry(name, project_, entries);
        return entry < 0 ? -1 : static_cast<int>(indexes[static_cast<size_t>(entry)]);
    }

    const std::wstring& project_;
    const std::vector<FolderFile>& files_;
    std::map<std::wstring, size_t> byName_;
};

MediumContents Planner::Plan(const ProjectCheckResult& check, bool allFiles) {
    MediumContents contents;
    std::set<size_t> named, onDisk, packed;
    struct Lookup {
        const FileReference* reference;
        int file;
    };
    std::vector<Lookup> lookups;
    for (const CheckedPage& page : check.pages) {
        const int file = FileAt(page.path);
        if (IsResource(file))
            packed.insert(static_cast<size_t>(file));
    }
    for (const FileReference& reference : check.references) {
        const int file = FileAt(reference.path);
        switch (reference.use) {
        case FileUse::Page:
            if (IsResource(file))
                packed.insert(static_cast<size_t>(file));
            break;
        case FileUse::Disk:
            if (IsResource(file))
                onDisk.insert(static_cast<size_t>(file));
            break;
        case FileUse::Folder: {
            const std::wstring folder = ToUpper(RelativeTo(reference.path, project_)) + L"\\";
            // A listed folder lacks the project's own files: on disk the menu would open them.
            for (size_t i = 0; i < files_.size(); ++i)
                if (folder.size() > 1 && InResource(files_[i].name) &&
                    StartsWithNoCase(files_[i].name, folder) && !IsProjectFile(Entry(i)))
                    onDisk.insert(i);
            break;
        }
        case FileUse::Resource:
            if (IsResource(file))
                named.insert(static_cast<size_t>(file));
            lookups.push_back({&reference, file});
            break;
        }
    }
    // The archive holds what it serves among the names; the rest of them the menu reads from
    // disk. Packing every file may make the archive serve another one for a name.
    std::set<size_t> candidates = packed;
    candidates.insert(named.begin(), named.end());
    for (const Lookup& lookup : lookups)
        if (lookup.file >= 0 && Served(lookup.reference->name, candidates) == lookup.file)
            packed.insert(static_cast<size_t>(lookup.file));
    if (allFiles)
        for (size_t i = 0; i < files_.size(); ++i)
            if (InResource(files_[i].name))
                packed.insert(i);
    for (const Lookup& lookup : lookups) {
        const int served = Served(lookup.reference->name, packed);
        if (served == lookup.file)
            continue;
        if (served >= 0) {
            contents.outcome = ContentsOutcome::kServedByOther;
            contents.reference = *lookup.reference;
            contents.entry = files_[static_cast<size_t>(served)].name;
            return contents;
        }
        if (IsResource(lookup.file))
            onDisk.insert(static_cast<size_t>(lookup.file));
    }
    for (size_t index : onDisk) {
        if (!IsProjectFile(Entry(index)))
            continue;
        contents.outcome = ContentsOutcome::kProjectOnDisk;
        for (const FileReference& reference : check.references)
            if (FileAt(reference.path) == static_cast<int>(index))
                contents.reference = reference;
        contents.entry = files_[index].name;
        return contents;
    }
    for (size_t i = 0; i < files_.size(); ++i) {
        if (!InResource(files_[i].name))
            continue;
        if (packed.count(i))
            contents.packed.push_back({Entry(i), files_[i].path});
        if (onDisk.count(i))
            contents.onDisk.push_back(files_[i]);
        if (!packed.count(i) && !onDisk.count(i))
            contents.unnamed.push_back(files_[i].name);
    }
    return contents;
}

} // namespace

int ServingEntry(const std::wstring& name, const std::wstring& project,
                 const std::vector<std::wstring>& entries) {
    const auto find = [&entries](const std::wstring& wanted) {
        for (size_t i = 0; i < entries.size(); ++i)
            if (EqualsNoCase(entries[i], wanted))
                return static_cast<int>(i);
        return -1;
    };
    // A name that begins with the menu's folder never equals an entry, which is relative.
    const bool absolute = name.find(kCurrentDirPlaceholder) != std::wstring::npos ||
                          StartsWithNoCase(name, project + L"\\");
    const int whole = absolute ? -1 : find(name);
    return whole >= 0 ? whole : find(GetFileName(name));
}

MediumContents PlanMediumContents(const std::wstring& project, const std::vector<FolderFile>& files,
                                  const ProjectCheckResult& check, bool allFiles) {
    return Planner(project, files).Plan(check, allFiles);
}
