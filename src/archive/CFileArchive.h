#pragma once
// Reader of resource archives ("MIRO-AR"): a header, an info block, a directory of up to 1000
// entries and one scrambled data block per entry, optionally enciphered with a password key. An
// open reads the whole archive, each block straight from the file into a buffer of its own; the
// bytes stay until the next open.
#include "base/CByteBuffer2.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IReadStream;

class CFileArchive {
public:
    static constexpr int kMaxEntries = 1000;
    // Size limits of the archive built into the program.
    static constexpr size_t kMinResourceSize = 257;
    static constexpr size_t kMaxResourceSize = 83886080;
    // LastError() after an open refused because the password key does not match.
    static constexpr int kErrorPassword = 1;

    CFileArchive() = default;
    CFileArchive(const CFileArchive&) = delete;
    CFileArchive& operator=(const CFileArchive&) = delete;

    // Forgets the archive and the password.
    void Reset();
    // An empty password means none. False (LastError() 1 for a password that does not match)
    // unless every entry was read.
    bool OpenFile(const std::wstring& path, const std::wstring& password = std::wstring());
    // The archive built into the program (resource "PROJECTFILE", "FILE_1").
    bool OpenResource();
    // An archive image in memory; uses the password set before, if any.
    bool OpenMemory(const uint8_t* bytes, size_t count);
    void SetPassword(const std::wstring& password);

    // Index of the first entry with that name (letter case ignored), or -1.
    int FindEntry(const std::wstring& name) const;
    // The entry's name as the archive stores it; empty for an index out of range.
    std::wstring EntryName(int index) const;
    // The entry's bytes (owned by the archive) and its size, or null.
    const uint8_t* GetEntryData(const std::wstring& name, int32_t& size) const;
    // The entry as text, decoded as DecodeText reads a file (UTF-16 either way round or UTF-8
    // after a byte-order mark, otherwise the ANSI code page); it ends at the first NUL. False when
    // there is no such entry.
    bool GetEntryText(const std::wstring& name, std::wstring& text) const;
    // Writes the entry's bytes to the file; its folder must exist.
    bool ExtractEntry(const std::wstring& name, const std::wstring& targetPath) const;
    // Writes every entry below the folder, creating sub-folders as needed; a file that holds an
    // entry's bytes already is left alone. The entries that CEntryNameRule leaves out (names that
    // would leave the folder, device names, names that Windows folds onto an earlier one) are
    // skipped.
    void ExtractAll(const std::wstring& targetFolder) const;
    // Every entry name followed by "|"; the result is the number of names.
    int ListEntryNames(std::wstring& names) const;

    int EntryCount() const { return entryCount_; }
    int LastError() const { return lastError_; }
    bool IsLoaded() const { return loaded_; }
    int64_t TotalSize() const { return totalSize_; }
    const std::wstring& ArchivePath() const { return archivePath_; }
    const std::wstring& ArchiveFolder() const { return archiveFolder_; }
    const std::array<uint8_t, 32>& Header() const { return header_; }
    const std::array<uint8_t, 64>& Info() const { return info_; }
    bool KeySet() const { return keySet_; }
    const std::wstring& Key() const { return key_; }
    uint32_t KeyCrc() const { return keyCrc_; }

    // True for an entry name that stays inside the folder it is extracted to.
    static bool IsContainedName(const std::wstring& name);

private:
    // Everything but the password.
    void Clear();
    // Reads the header; false when it is cut short or lacks the magic.
    bool ReadHeader(IReadStream& input);
    // Reads the rest of an archive after its header, each block straight into its own buffer.
    // A file applies the password key when one is set and honours each entry's stored size; a
    // memory image applies the key when the archive is protected and takes every block's length
    // from the size.
    bool Load(IReadStream& input, bool fromFile);
    int32_t EntrySize(int index) const;

    int entryCount_ = 0;
    int lastError_ = 0;
    bool loaded_ = false;
    int64_t totalSize_ = 0;
    std::wstring archivePath_;
    std::wstring archiveFolder_;
    std::array<uint8_t, 32> header_{};
    std::array<uint8_t, 64> info_{};
    // entryCount_ slots of 256 bytes; the slots up to 1000 are implied and empty.
    std::vector<uint8_t> directory_;
    // Lower-case names of the directory, for FindEntry.
    std::vector<std::wstring> lowerNames_;
    // One descrambled block per entry, padding included.
    std::unique_ptr<CByteBuffer2[]> buffers_;

    bool keySet_ = false;
    std::wstring key_;
    uint32_t keyCrc_ = 0;
};
