#pragma once
// Project files on disk read through the platform's private-profile functions. A page asks for
// about a thousand keys, most of which the file does not have, and every call of those functions
// reads the file again; so the store takes each section's lines from the platform once (one call
// per section), answers absent keys at once and present ones from those lines.
#include "base/Platform.h"

#include <windows.h>

#include <map>
#include <optional>
#include <string>

class WinProfileStore final : public IProfileStore {
public:
    std::wstring ReadString(const std::wstring& path, const std::wstring& section,
                            const std::wstring& key, const std::wstring& defaultValue) override;
    int ReadInt(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                int defaultValue) override;

    // Between BeginBatch and EndBatch (pairs nest) the file is checked against the index once,
    // not at every read: loading a page reads well over a thousand keys in one go.
    void BeginBatch();
    void EndBatch();

private:
    struct FileIndex {
        std::wstring path;
        FILETIME written{};
        ULONGLONG size = 0;
        bool valid = false;
        // section -> key -> value as the platform reads it, none for a key whose first line has
        // no "=" (the platform is asked for it); names in upper case
        std::map<std::wstring, std::map<std::wstring, std::optional<std::wstring>>> sections;
    };
    enum class Known { Absent, Value, AskPlatform };
    // What the index (checked against the file for this read) knows of the key: that the file
    // lacks it, its value (into value), or that the platform must be asked.
    Known LookUp(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                 std::wstring& value);
    void Refresh(const std::wstring& path);

    FileIndex index_;
    int batchDepth_ = 0;
    bool checkedInBatch_ = false; // the index was checked against its file in this batch
};
