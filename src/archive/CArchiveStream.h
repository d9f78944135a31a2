#pragma once
// A resource archive read from its file in one pass: the header and directory at the open, then
// each entry's bytes in order and in pieces, so that memory stays small however large the
// archive is. The open checks the directory against the file's size as CFileArchive does, so
// both accept the same archives.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class IReadStream;

class CArchiveStream {
public:
    enum class OpenResult { kOk, kCannotRead, kDamaged, kWrongPassword };

    CArchiveStream();
    ~CArchiveStream();
    CArchiveStream(const CArchiveStream&) = delete;
    CArchiveStream& operator=(const CArchiveStream&) = delete;

    // An empty password means none; a password given for an archive without one is not used
    // (PasswordIgnored() tells).
    OpenResult Open(const std::wstring& path, const std::wstring& password);

    int EntryCount() const { return static_cast<int>(sizes_.size()); }
    // The name as stored (empty when the slot holds none) and the size of an entry.
    const std::wstring& EntryName(int index) const { return names_[static_cast<size_t>(index)]; }
    int32_t EntrySize(int index) const { return sizes_[static_cast<size_t>(index)]; }
    int64_t TotalSize() const { return totalSize_; }
    bool IsProtected() const { return protected_; }
    bool PasswordIgnored() const { return passwordIgnored_; }

    // The entry to be read next; EntryCount() after the last.
    int NextEntry() const { return next_; }
    // Hands the next entry's bytes to sink in pieces (none for an empty entry) and moves on.
    // False when the file ends early or cannot be read, or sink says false; after that no
    // further entry can be read.
    bool ReadNext(const std::function<bool(const uint8_t*, size_t)>& sink);

private:
    std::unique_ptr<IReadStream> input_;
    std::vector<std::wstring> names_;
    std::vector<int32_t> sizes_;
    int64_t totalSize_ = 0;
    bool protected_ = false;
    bool passwordIgnored_ = false;
    uint8_t mask_[32] = {};
    int next_ = 0;
    bool failed_ = false;
    std::vector<uint8_t> piece_;
};
