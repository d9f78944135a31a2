#pragma once
// Reads project files on disk the way the Windows private-profile functions do, for builds that
// have no such functions (native tests and tools). The file's bytes come through Files(); the
// parsed file is kept until another path is asked for.
#include "base/Platform.h"

#include <string>
#include <unordered_map>
#include <vector>

// A value as the private-profile reader gives it for what its line holds after the "=": blanks
// around it removed, then a matching pair of double or single quotes around it taken off.
std::wstring DiskProfileValue(const std::wstring& written);
// True when the archive text reader, which takes a value exactly as written, reads it as the disk
// reader does: no blanks at its ends and no matching quotes around it. Only such a value shows
// the same on a loose and on a packed medium.
bool ValueReadsAlike(const std::wstring& value);

class PortableProfileStore final : public IProfileStore {
public:
    // The value buffer of the project reader holds this many characters with the ending NUL.
    static constexpr size_t kBufferSize = 4094;

    std::wstring ReadString(const std::wstring& path, const std::wstring& section,
                            const std::wstring& key, const std::wstring& defaultValue) override;
    int ReadInt(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                int defaultValue) override;

    // Drops the parsed file, so that the next read sees the file as it is now.
    void Forget();

private:
    struct Entry {
        std::wstring key;
        std::wstring value;
        bool hasValue = false; // a line without "=" names a key without a value
    };
    struct Section {
        std::wstring name;
        std::vector<Entry> entries;
    };

    bool Load(const std::wstring& path);
    // The entry of the first matching section's first matching key, or null.
    const Entry* Find(const std::wstring& path, const std::wstring& section,
                      const std::wstring& key);

    bool loaded_ = false;
    std::wstring path_;
    std::vector<Section> sections_;
    // Every key that can be read, by LookupName: the first section of a name and the first key
    // of a name in it. A page is read key by key, a thousand sub-page keys and every object's.
    std::unordered_map<std::wstring, const Entry*> keys_;
};
