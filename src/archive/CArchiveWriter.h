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

    // For an archive written in pieces, so that no entry needs to sit in memory: entries are
    // added with their sizes only, the head (header and directory) is written first and then
    // each entry's block, in the order added, through a BlockWriter.
    bool AddEntrySize(const std::wstring& name, uint64_t size);
    std::vector<uint8_t> WriteHead(const std::wstring& password = L"") const;

    // Turns an entry's bytes, given in any pieces, into its block: scrambled, enciphered with
    // the password key and padded.
    class BlockWriter {
    public:
        explicit BlockWriter(const std::wstring& password);
        // Starts the next block: the bytes given until Finish are its entry's.
        void Begin() { done_ = 0; }
        // The transformed bytes go to out (replaced); data may be of any length.
        void Add(const uint8_t* data, size_t size, std::vector<uint8_t>& out);
        // The padding that ends the block, transformed, given the entry's size.
        void Finish(std::vector<uint8_t>& out);

    private:
        uint8_t mask_[32];
        uint64_t done_ = 0;
    };

    size_t EntryCount() const { return entries_.size(); }
    const std::wstring& Error() const { return error_; }

private:
    struct Entry {
        std::string ansiName;
        std::wstring name;
        std::vector<uint8_t> bytes;
        uint64_t size = 0;
    };
    bool Check(const std::wstring& name, uint64_t size, std::string& ansi);
    std::vector<Entry> entries_;
    std::wstring error_;
};
