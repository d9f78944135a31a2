// Feeds one project text to both readers: as an archive text through CProfile::OpenText and as a
// disk file through PortableProfileStore, then reads every section and key it names with every
// typed getter. Sanitizers catch memory faults; the checks below catch broken invariants.
#include "base/CEnumValue.h"
#include "model/CProfile.h"
#include "base/Platform.h"
#include "base/PortableProfileStore.h"
#include "model/SectionRecord.h"
#include "base/Text.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const wchar_t kFolder[] = L"D:\\Menu";
const wchar_t kPath[] = L"D:\\Menu\\START.MENU";
const size_t kMaxNames = 12;

// One file in one folder.
class OneFileSystem final : public IFileSystem {
public:
    std::vector<uint8_t> bytes;

    bool Exists(const std::wstring& path) override {
        return EqualsNoCase(path, kPath) || EqualsNoCase(path, kFolder);
    }
    bool IsFolder(const std::wstring& path) override { return EqualsNoCase(path, kFolder); }
    bool ReadFile(const std::wstring& path, std::vector<uint8_t>& out) override {
        if (!EqualsNoCase(path, kPath))
            return false;
        out = bytes;
        return true;
    }
    bool WriteFile(const std::wstring&, const uint8_t*, size_t) override { return false; }
    bool CreateFolder(const std::wstring&) override { return false; }
    std::wstring CurrentFolder() override { return kFolder; }
    bool SetCurrentFolder(const std::wstring&) override { return false; }
    bool GetEnvironment(const std::wstring&, std::wstring&) override { return false; }
    std::wstring DisplayName(const std::wstring&) override { return {}; }
};

void Check(bool condition) {
    if (!condition)
        std::abort();
}

void AddName(std::vector<std::wstring>& names, const std::wstring& name) {
    if (names.size() < kMaxNames)
        names.push_back(name);
}

// Section names in brackets and keys ahead of "=" at the start of a line, as the text has them.
void CollectNames(const std::wstring& text, std::vector<std::wstring>& sections,
                  std::vector<std::wstring>& keys) {
    for (const std::wstring& line : SplitLines(text)) {
        size_t close = line.find(L']');
        size_t equals = line.find(L'=');
        if (!line.empty() && line[0] == L'[' && close != std::wstring::npos)
            AddName(sections, line.substr(1, close - 1));
        else if (equals != std::wstring::npos)
            AddName(keys, line.substr(0, equals));
    }
}

void ReadValues(const std::wstring& record, const std::wstring& key) {
    const Rect fallback{1, 2, 3, 4};
    std::wstring value = GetString(record, key, L"<none>");
    GetInt(record, key, -1);
    int flag = GetBool(record, key, 7);
    Check(flag == 0 || flag == 1 || flag == 7);
    Rect r = GetRect(record, key, fallback);
    Check(r == fallback || r == Rect{} || (r.left >= 0 && r.top >= 0 && !r.IsEmpty()));
    Color c = GetColor(record, key, 0xFF000000u);
    Check(c == 0xFF000000u || c <= 0xFFFFFFu);

    CEnumValue e(value);
    e.SetByName(value);
    e.SetByIndex(GetInt(record, key, 0));
    e.NameAt(e.LastIndex() + 1);
    e.NameAt(-1);
    e.CurrentName();
    e.IndexOf(e.DefaultName());
    CEnumValue kinds(L"UNDEF,MAINPAGE,SUBPAGE,|UNDEF");
    kinds.SetByName(value);
    Check(kinds.Index() >= 0 && kinds.Index() <= kinds.LastIndex());
}

void ReadAll(const CProfile& profile, const std::vector<std::wstring>& sections,
             const std::wstring& keyList, const std::vector<std::wstring>& keys, bool typed) {
    for (const auto& section : sections) {
        const std::wstring record = profile.ReadSection(section, keyList);
        if (!typed)
            continue;
        for (const auto& key : keys)
            ReadValues(record, key);
        const std::wstring link = profile.ReadLink(section);
        Check(link.find(L"/*") == std::wstring::npos);
        std::wstring linkRecord = record;
        for (wchar_t ch : link)
            linkRecord += ch == kLinkSeparator ? kRecordSeparator : ch;
        ReadValues(linkRecord, L"FUNCTION");
        ReadValues(linkRecord, L"OPTION");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OneFileSystem files;
    files.bytes.assign(data, data + size);
    PortableProfileStore store;
    ScopedPlatform platform({&files, &store, nullptr, nullptr});

    const std::wstring text = DecodeText(data, size);
    std::vector<std::wstring> sections{L"APPLICATION", L"WINDOW"};
    std::vector<std::wstring> keys{L"PW", L"RECT", L"BGCOLOR", L"COLOR", L"DOC_FILE", L"TYPE"};
    CollectNames(text, sections, keys);
    std::wstring keyList;
    for (const auto& key : keys)
        AppendKey(keyList, key);

    // The store hands back what fits the caller's buffer, whatever the file holds.
    for (const auto& section : sections)
        for (const auto& key : keys) {
            Check(store.ReadString(kPath, section, key, L"").size() <
                  PortableProfileStore::kBufferSize);
            store.ReadInt(kPath, section, key, 0);
        }

    CProfile archive;
    archive.OpenText(text);
    CProfile disk;
    Check(disk.OpenFile(kPath));
    for (CProfile* profile : {&archive, &disk}) {
        ReadAll(*profile, sections, keyList, keys, true);
        // Substitution changes only the values of file keys; reading them is enough.
        profile->SetPathSubstitution(kFolder, L"%CURRENTDIR%");
        ReadAll(*profile, sections, keyList, keys, false);
    }
    return 0;
}
