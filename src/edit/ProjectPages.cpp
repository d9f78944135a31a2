#include "edit/ProjectPages.h"

#include "base/FileReplace.h"
#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/PortableProfileStore.h"
#include "base/Text.h"
#include "edit/PageEditor.h"
#include "model/HexPairs.h"
#include "model/KeyFileDocument.h"
#include "model/ObjectKinds.h"
#include "model/PageSections.h"
#include "model/ProjectOpen.h"
#include "model/SectionRecord.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace {

const wchar_t* const kListSection = PageSections::kSubmenus;
const wchar_t* const kListKeyPrefix = PageSections::kSubmenuKeyPrefix;
const wchar_t kPageExtension[] = L".MENU";
const wchar_t kSaveTag[] = L".pages";
constexpr int kListSize = 1000;
constexpr size_t kMaxNameLength = 100;

std::wstring FileKey(const std::wstring& file) {
    return ToUpper(file);
}

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// The whole value as the menu reads it (a value longer than the menu reads is kept whole, so
// that rewriting it loses nothing).
std::wstring ReadValue(const CKeyFileDocument& document, const std::wstring& section,
                       const std::wstring& key) {
    if (StoresHexPairs(document))
        return PageValue(document, section, key);
    const std::wstring raw = Trim(document.RawValue(section, key));
    if (raw.size() >= 2 && (raw[0] == L'"' || raw[0] == L'\'') && raw.back() == raw[0])
        return document.Get(section, key);
    return raw;
}

bool WriteValue(CKeyFileDocument& document, const std::wstring& section, const std::wstring& key,
                const std::wstring& value) {
    return SetPageValue(document, section, key, value);
}

// Where the page name of a SUBMENU link lies in the value (the DOC_FILE entry, found as the
// menu's record reader finds it). A button's LINK separates its entries with U+00A6 and ends at
// a comment; a popup item or list box is a record of its own.
bool SubPageName(const std::wstring& value, bool buttonLink, size_t& start, size_t& end) {
    std::wstring record = value;
    if (buttonLink) {
        const size_t comment = record.find(L"/*");
        if (comment != std::wstring::npos)
            record = TrimEnd(record.substr(0, comment));
        std::replace(record.begin(), record.end(), kLinkSeparator, kRecordSeparator);
    }
    if (GetString(record, L"FUNC", L"") != L"SUBMENU")
        return false;
    const std::wstring entry = L"DOC_FILE=";
    const size_t at = record.find(entry);
    if (at == std::wstring::npos)
        return false;
    start = at + entry.size();
    end = record.find(kRecordSeparator, start);
    if (end == std::wstring::npos)
        end = record.size();
    return end > start;
}

// The keys of a button section that may hold a link, as the menu asks for them; empty for others.
std::wstring LinkKey(const std::wstring& key, bool& buttonLink) {
    const std::wstring upper = ToUpper(key);
    buttonLink = upper == L"LINK";
    if (buttonLink || upper == L"LISTBOX")
        return upper;
    if (upper.size() != 7 || upper.compare(0, 5, L"ITEM-") != 0 || !IsDigit(upper[5]) ||
        !IsDigit(upper[6]))
        return std::wstring();
    const int number = (upper[5] - L'0') * 10 + (upper[6] - L'0');
    return number < kPopupItemCount ? PopupItemKey(number) : std::wstring();
}

// The list key's number, or -1 for a key that is no list entry.
int ListNumber(const std::wstring& key) {
    const std::wstring upper = ToUpper(key);
    const size_t prefix = std::char_traits<wchar_t>::length(kListKeyPrefix);
    if (upper.size() != prefix + 3 || upper.compare(0, prefix, kListKeyPrefix) != 0)
        return -1;
    int number = 0;
    for (size_t i = prefix; i < upper.size(); ++i) {
        if (upper[i] < L'0' || upper[i] > L'9')
            return -1;
        number = number * 10 + (upper[i] - L'0');
    }
    return number;
}

std::vector<std::wstring> SplitList(const std::wstring& value) {
    std::vector<std::wstring> names;
    size_t start = 0;
    for (;;) {
        const size_t bar = value.find(L'|', start);
        names.push_back(value.substr(start, bar == std::wstring::npos ? bar : bar - start));
        if (bar == std::wstring::npos)
            return names;
        start = bar + 1;
    }
}

std::wstring JoinList(const std::vector<std::wstring>& names) {
    std::wstring value;
    for (size_t i = 0; i < names.size(); ++i)
        value += (i ? L"|" : L"") + names[i];
    return value;
}

// A name as written with its file-name part replaced (a folder in front of it stays).
std::wstring Renamed(const std::wstring& written, const std::wstring& name) {
    const size_t slash = written.rfind(L'\\');
    return slash == std::wstring::npos ? name : written.substr(0, slash + 1) + name;
}

bool IsReservedDevice(const std::wstring& base) {
    const std::wstring stem = TrimEnd(ToUpper(base.substr(0, base.find(L'.'))));
    static const wchar_t* const kDevices[] = {L"CON",    L"PRN",     L"AUX",   L"NUL",
                                              L"CONIN$", L"CONOUT$", L"CLOCK$"};
    for (const wchar_t* device : kDevices)
        if (stem == device)
            return true;
    return stem.size() == 4 &&
           (stem.compare(0, 3, L"COM") == 0 || stem.compare(0, 3, L"LPT") == 0) &&
           stem[3] >= L'0' && stem[3] <= L'9';
}

// A page file being changed: its bytes before, so that a failed change can be taken back.
struct PendingFile {
    std::wstring path;
    CKeyFileDocument document;
    std::vector<uint8_t> before;
};

bool LoadPending(const std::wstring& path, PendingFile& pending) {
    pending.path = path;
    if (!Files().ReadFile(path, pending.before))
        return false;
    pending.document.Parse(pending.before);
    return true;
}

// The page a rename or removal is for: one that is there and is not the main page.
PageError SubPageOf(const CProjectPages& pages, const std::wstring& name, ProjectPage& page) {
    const int index = pages.IndexOf(name);
    if (index < 0)
        return PageError::kUnknownPage;
    page = pages.Pages()[static_cast<size_t>(index)];
    return page.main ? PageError::kMainPage : PageError::kNone;
}

} // namespace

bool SubPageLinkName(const std::wstring& linkValue, std::wstring& name) {
    size_t start = 0, end = 0;
    if (!SubPageName(linkValue, true, start, end))
        return false;
    name = linkValue.substr(start, end - start);
    return true;
}

PageError MakePageName(const std::wstring& typed, std::wstring& made) {
    made.clear();
    if (typed.empty())
        return PageError::kEmptyName;
    for (const wchar_t c : typed)
        if (c < 0x20 || c == 0x7F || c == kLinkSeparator || c == kRecordSeparator ||
            std::wstring(L"<>:\"/\\|?*%").find(c) != std::wstring::npos)
            return PageError::kBadCharacter;
    if (IsSpaceOrTab(typed.front()) || typed.front() == L'.' || IsSpaceOrTab(typed.back()) ||
        typed.back() == L'.')
        return PageError::kBadEnd;
    std::wstring name = typed;
    const size_t extension = std::char_traits<wchar_t>::length(kPageExtension);
    if (name.size() < extension || ToUpper(name.substr(name.size() - extension)) != kPageExtension)
        name += kPageExtension;
    const std::wstring base = name.substr(0, name.size() - extension);
    if (base.empty())
        return PageError::kEmptyName;
    if (IsSpaceOrTab(base.back()) || base.back() == L'.')
        return PageError::kBadEnd;
    if (IsReservedDevice(base))
        return PageError::kReservedName;
    if (name.size() > kMaxNameLength)
        return PageError::kTooLong;
    // The menu opens only what SubPageFile makes of the name: the same name again.
    if (FileKey(GetFileName(SubPageFile(L"X", name))) != FileKey(name))
        return PageError::kBadEnd;
    made = name;
    return PageError::kNone;
}

CProjectPages::CProjectPages(std::wstring mainFile, std::wstring resourceFolder)
    : mainFile_(std::move(mainFile)), resourceFolder_(std::move(resourceFolder)) {}

std::wstring CProjectPages::FileOf(const std::wstring& name) const {
    return SubPageFile(resourceFolder_, name);
}

void CProjectPages::Scan() {
    pages_.clear();
    keys_.clear();
    references_.clear();
    pages_.push_back({GetFileName(mainFile_), mainFile_, true, Files().Exists(mainFile_)});
    keys_.push_back(FileKey(mainFile_));
    // Each page is read once, however many links lead to it; pages_ grows as links are found.
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (!pages_[i].exists)
            continue;
        const std::wstring file = pages_[i].file; // a copy: reading the page adds to pages_
        ScanPage(file, pages_[i].main);
    }
}

void CProjectPages::ScanPage(const std::wstring& file, bool main) {
    CKeyFileDocument document;
    if (!document.Load(file))
        return;
    if (main) {
        std::map<int, std::wstring> entries; // in the order the menu reads them
        for (const std::wstring& key : document.Keys(kListSection)) {
            const int number = ListNumber(key);
            if (number >= 0 && !entries.count(number))
                entries[number] = key;
        }
        for (const auto& [number, key] : entries) {
            const std::wstring asked = kListKeyPrefix + DecimalText(number, 3);
            for (const std::wstring& name : SplitList(ReadValue(document, kListSection, key)))
                if (!name.empty())
                    Found(name, {file, kListSection, asked});
        }
    }
    const std::wstring buttonPrefix = KindRow(ObjectKind::Button).prefix;
    std::vector<std::wstring> seen;
    for (const std::wstring& section : document.Sections()) {
        const std::wstring upper = ToUpper(section);
        if (upper.compare(0, buttonPrefix.size(), buttonPrefix) != 0 ||
            std::find(seen.begin(), seen.end(), upper) != seen.end())
            continue;
        seen.push_back(upper);
        std::vector<std::wstring> keys;
        for (const std::wstring& key : document.Keys(section)) {
            bool buttonLink = false;
            const std::wstring asked = LinkKey(key, buttonLink);
            if (asked.empty() || std::find(keys.begin(), keys.end(), asked) != keys.end())
                continue;
            keys.push_back(asked);
            const std::wstring value = ReadValue(document, section, key);
            size_t start = 0, end = 0;
            if (SubPageName(value, buttonLink, start, end))
                Found(value.substr(start, end - start), {file, section, asked});
        }
    }
}

void CProjectPages::Found(const std::wstring& name, const PageReference& at) {
    const std::wstring file = SubPageFile(resourceFolder_, name);
    if (file.empty())
        return;
    const std::wstring key = FileKey(file);
    references_.push_back({at, name, key});
    if (std::find(keys_.begin(), keys_.end(), key) != keys_.end())
        return;
    pages_.push_back({name, file, false, Files().Exists(file)});
    keys_.push_back(key);
}

int CProjectPages::IndexOf(const std::wstring& nameOrFile) const {
    const std::wstring asFile = SubPageFile(resourceFolder_, nameOrFile);
    for (size_t i = 0; i < pages_.size(); ++i)
        if (keys_[i] == FileKey(nameOrFile) || (!asFile.empty() && keys_[i] == FileKey(asFile)))
            return static_cast<int>(i);
    return -1;
}

std::vector<PageReference> CProjectPages::ReferencesTo(const std::wstring& name) const {
    std::vector<PageReference> found;
    const int index = IndexOf(name);
    if (index < 0)
        return found;
    for (const Reference& reference : references_)
        if (reference.fileKey == keys_[static_cast<size_t>(index)])
            found.push_back(reference.at);
    return found;
}

std::wstring CProjectPages::NewPageText(const std::wstring& name) const {
    CKeyFileDocument main;
    main.Load(mainFile_);
    auto value = [&](const wchar_t* section, const wchar_t* key, const wchar_t* fallback) {
        std::wstring text = PageValue(main, section, key);
        return text.empty() ? std::wstring(fallback) : text;
    };
    // The main page's title, unless its file holds a form that the archive reads otherwise:
    // the new page's own file must read alike loose and packed.
    std::wstring title = value(PageSections::kWindow, L"TITLE", L"");
    if (title.empty() || !ValueReadsAlike(title))
        title = GetBaseName(name);
    std::wstring text = L"ENCODING=UNICODE\n[APPLICATION]\nCREATOR=MIRO-KestraneMenu\n";
    const std::wstring language = value(kPageHeaderSection, L"LANGUAGE", L"");
    if (!language.empty())
        text += L"LANGUAGE=" + language + L"\n";
    text += L"[MENU]\nNAME=" + GetBaseName(name) + L"\nPAGETYPE=SUBPAGE\n[WINDOW]\nWIDTH=" +
            value(PageSections::kWindow, L"WIDTH", L"620") + L"\nHEIGHT=" +
            value(PageSections::kWindow, L"HEIGHT", L"450") + L"\nTITLE=" + title + L"\nBGCOLOR=" +
            value(PageSections::kWindow, L"BGCOLOR", L"(192,192,192)") + L"\n";
    std::wstring crlf;
    for (const wchar_t c : text) {
        if (c == L'\n')
            crlf += L'\r';
        crlf += c;
    }
    return crlf;
}

namespace {

// The main page with a new list entry: after the last one there is, else in the first free place.
PageError AddListEntry(CKeyFileDocument& main, const std::wstring& name) {
    std::vector<bool> used(kListSize, false);
    int last = -1;
    for (const std::wstring& key : main.Keys(kListSection)) {
        const int number = ListNumber(key);
        if (number >= 0 && !ReadValue(main, kListSection, key).empty()) {
            used[static_cast<size_t>(number)] = true;
            last = std::max(last, number);
        }
    }
    int number = last + 1;
    if (number >= kListSize) {
        const auto free = std::find(used.begin(), used.end(), false);
        if (free == used.end())
            return PageError::kListFull;
        number = static_cast<int>(free - used.begin());
    }
    return WriteValue(main, kListSection, kListKeyPrefix + DecimalText(number, 3), name)
               ? PageError::kNone
               : PageError::kNotEncodable;
}

// Writes a new file, never over one that is there; a part written is removed again.
bool CreateNewFile(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    std::unique_ptr<IWriteStream> stream = Files().OpenForWrite(path, WriteMode::kCreateNew);
    if (!stream)
        return false;
    const bool written = stream->Write(bytes.data(), bytes.size());
    if (stream->Close() && written)
        return true;
    Files().Remove(path);
    return false;
}

// Puts every pending file's bytes back (after a failed change).
void Restore(const std::vector<PendingFile>& files, size_t count) {
    for (size_t i = 0; i < count; ++i)
        ReplaceFileContents(Files(), files[i].path, files[i].before, kSaveTag);
}

} // namespace

PageChange CProjectPages::Add(const std::wstring& typed) {
    Scan();
    PageChange change;
    change.error = MakePageName(typed, change.name);
    if (!change.Ok())
        return change;
    return Create(std::move(change), EncodeUtf16LeWithBom(NewPageText(change.name)));
}

PageChange CProjectPages::Duplicate(const std::wstring& name) {
    Scan();
    PageChange change;
    const int index = IndexOf(name);
    if (index < 0 || !pages_[static_cast<size_t>(index)].exists) {
        change.error = PageError::kUnknownPage;
        return change;
    }
    const ProjectPage& page = pages_[static_cast<size_t>(index)];
    std::vector<uint8_t> bytes;
    if (!Files().ReadFile(page.file, bytes)) {
        change.error = PageError::kCannotRead;
        change.file = page.file;
        return change;
    }
    const std::wstring base = GetBaseName(page.file);
    for (int number = 2; number <= kListSize; ++number) {
        std::wstring made;
        if (MakePageName(base + L"-" + DecimalText(number), made) != PageError::kNone)
            break;
        // A name some link already uses is taken, even when its file is missing.
        if (IndexOf(made) < 0 && Files().KindOf(FileOf(made)) == PathKind::kNone) {
            change.name = made;
            return Create(std::move(change), bytes);
        }
    }
    change.error = PageError::kTooLong;
    return change;
}

PageChange CProjectPages::Create(PageChange change, const std::vector<uint8_t>& bytes) {
    change.file = FileOf(change.name);
    if (change.file.empty() || FileKey(change.file) == keys_.front() ||
        Files().KindOf(change.file) != PathKind::kNone) {
        change.error = PageError::kExists;
        return change;
    }
    PendingFile main;
    if (!LoadPending(mainFile_, main)) {
        change.error = PageError::kCannotRead;
        change.file = mainFile_;
        return change;
    }
    // A page the list names already (its file was missing) is not listed twice.
    bool listed = false;
    for (const Reference& reference : references_)
        listed = listed || (reference.fileKey == FileKey(change.file) &&
                            reference.at.section == kListSection);
    if (!listed) {
        change.error = AddListEntry(main.document, change.name);
        if (!change.Ok())
            return change;
    }
    if (!CreateNewFile(change.file, bytes)) {
        change.error = PageError::kCannotWrite;
        return change;
    }
    if (!listed && main.document.Save(mainFile_) != FileReplaceResult::kReplaced) {
        Files().Remove(change.file);
        change.error = PageError::kCannotWrite;
        change.file = mainFile_;
        return change;
    }
    Scan();
    return change;
}

PageChange CProjectPages::Rename(const std::wstring& name, const std::wstring& typed) {
    Scan();
    PageChange change;
    ProjectPage page;
    change.error = SubPageOf(*this, name, page);
    if (!change.Ok())
        return change;
    change.error = MakePageName(typed, change.name);
    if (!change.Ok())
        return change;
    change.file = FileOf(change.name);
    const std::wstring oldKey = FileKey(page.file);
    const bool sameFile = FileKey(change.file) == oldKey; // only the case changes
    if (!sameFile &&
        (IndexOf(change.file) >= 0 || Files().KindOf(change.file) != PathKind::kNone)) {
        change.error = PageError::kExists;
        return change;
    }
    // Every page that names it is changed in memory first: nothing is touched before all are.
    std::vector<PendingFile> changed;
    for (const ProjectPage& source : pages_) {
        if (!source.exists)
            continue;
        PendingFile pending;
        if (!LoadPending(source.file, pending)) {
            change.error = PageError::kCannotRead;
            change.file = source.file;
            return change;
        }
        CKeyFileDocument& document = pending.document;
        const uint64_t loaded = document.Revision();
        for (const Reference& reference : references_) {
            if (reference.fileKey != oldKey || reference.at.file != source.file)
                continue;
            const PageReference& at = reference.at;
            std::wstring value = ReadValue(document, at.section, at.key);
            if (at.section == kListSection) {
                std::vector<std::wstring> names = SplitList(value);
                for (std::wstring& listed : names)
                    if (!listed.empty() && FileKey(FileOf(listed)) == oldKey)
                        listed = Renamed(listed, change.name);
                value = JoinList(names);
            } else {
                size_t start = 0, end = 0;
                if (!SubPageName(value, at.key == L"LINK", start, end))
                    continue;
                value.replace(start, end - start,
                              Renamed(value.substr(start, end - start), change.name));
            }
            if (!WriteValue(document, at.section, at.key, value)) {
                change.error = PageError::kNotEncodable;
                change.file = source.file;
                return change;
            }
        }
        if (document.Revision() == loaded)
            continue;
        if (FileKey(source.file) == oldKey)
            pending.path = change.file; // the page's own links to itself go with it
        changed.push_back(std::move(pending));
    }
    if (page.exists && !Files().Rename(page.file, change.file)) {
        change.error = PageError::kCannotRename;
        return change;
    }
    for (size_t i = 0; i < changed.size(); ++i) {
        if (changed[i].document.Save(changed[i].path) != FileReplaceResult::kReplaced) {
            Restore(changed, i);
            if (page.exists)
                Files().Rename(change.file, page.file);
            change.error = PageError::kCannotWrite;
            change.file = changed[i].path;
            return change;
        }
    }
    Scan();
    return change;
}

PageChange CProjectPages::Remove(const std::wstring& name) {
    Scan();
    PageChange change;
    ProjectPage page;
    change.error = SubPageOf(*this, name, page);
    if (!change.Ok())
        return change;
    change.name = page.name;
    change.file = page.file;
    const std::wstring key = FileKey(page.file);
    PendingFile main;
    if (!LoadPending(mainFile_, main)) {
        change.error = PageError::kCannotRead;
        change.file = mainFile_;
        return change;
    }
    const uint64_t loaded = main.document.Revision();
    for (const Reference& reference : references_) {
        if (reference.fileKey != key || FileKey(reference.at.file) == key)
            continue;
        if (reference.at.section != kListSection) {
            change.links.push_back(reference.at);
            continue;
        }
        std::vector<std::wstring> names =
            SplitList(ReadValue(main.document, kListSection, reference.at.key));
        names.erase(std::remove_if(names.begin(), names.end(),
                                   [&](const std::wstring& listed) {
                                       return !listed.empty() && FileKey(FileOf(listed)) == key;
                                   }),
                    names.end());
        const std::wstring value = JoinList(names);
        if (std::all_of(names.begin(), names.end(),
                        [](const std::wstring& listed) { return listed.empty(); }))
            main.document.RemoveKey(kListSection, reference.at.key);
        else if (!WriteValue(main.document, kListSection, reference.at.key, value)) {
            change.error = PageError::kNotEncodable;
            return change;
        }
    }
    const bool listChanged = main.document.Revision() != loaded;
    if (listChanged && main.document.Save(mainFile_) != FileReplaceResult::kReplaced) {
        change.error = PageError::kCannotWrite;
        change.file = mainFile_;
        return change;
    }
    if (page.exists && !Files().Remove(page.file)) {
        if (listChanged)
            ReplaceFileContents(Files(), mainFile_, main.before, kSaveTag);
        change.error = PageError::kCannotRemove;
        return change;
    }
    Scan();
    return change;
}
