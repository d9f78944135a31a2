#pragma once
// Writes resource archives in exactly the form CFileArchive reads: header with the magic, info
// block, directory of 256-byte entries, data blocks padded to the next multiple of 32 above the
// size, scrambled, and enciphered with the password key when a password is given.
#include <cstdint>
#include <string>
#include <vector>

class CArchiveWriter {
public:
    static constexpr int kMaxEntries = 1000;
    static constexpr size_t kMaxNameBytes = 239; // in the ANSI code page, without the NUL

    // Adds an entry under its "\"-separated name. False (with Error() set) when the archive is
    // full, the name is empty, too long or has no form in the ANSI code page, or is already used
    // (names compare without regard to case, as the reader finds them).
    bool AddEntry(const std::wstring& name, std::vector<uint8_t> bytes);
    // The whole archive; an empty password leaves it unprotected.
    std::vector<uint8_t> Write(const std::wstring& password = L"") const;

    size_t EntryCount() const { return entries_.size(); }
    const std::wstring& Error() const { return error_; }

private:
    struct Entry {
        std::string ansiName;
        std::wstring name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Entry> entries_;
    std::wstring error_;
};
