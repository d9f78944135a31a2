#include "archive/CArchiveStream.h"

#include "archive/ArchiveFormat.h"
#include "base/Platform.h"

#include <algorithm>
#include <cstring>
#include <limits>

using namespace archive;

namespace {

// Pieces of this length are read and unmasked at a time; a multiple of 32 keeps each piece on
// the pattern.
constexpr size_t kReadPiece = 1024 * 1024;
static_assert(kReadPiece % kPiece == 0, "pieces must keep the pattern aligned");

} // namespace

CArchiveStream::CArchiveStream() = default;
CArchiveStream::~CArchiveStream() = default;

CArchiveStream::OpenResult CArchiveStream::Open(const std::wstring& path,
                                                const std::wstring& password) {
    names_.clear();
    sizes_.clear();
    totalSize_ = 0;
    protected_ = passwordIgnored_ = failed_ = false;
    next_ = 0;
    input_ = Files().OpenForRead(path);
    if (!input_)
        return OpenResult::kCannotRead;
    const uint64_t count = input_->Size();
    uint8_t head[kDirectoryOffset];
    if (count < kDirectoryOffset || !ReadExactly(*input_, head, kDirectoryOffset) ||
        std::memcmp(head, kMagic, kMagicLength) != 0)
        return OpenResult::kDamaged;
    const int32_t n = ReadInt32(head + kCountOffset);
    if (n < 0 || n > kMaxEntries)
        return OpenResult::kDamaged;
    const uint64_t directoryEnd = kDirectoryOffset + static_cast<uint64_t>(n) * kEntrySize;
    if (count < directoryEnd)
        return OpenResult::kDamaged;

    // Every block must fit the file: a few bytes of input cannot promise gigabytes.
    uint64_t offset = directoryEnd;
    uint8_t slot[kEntrySize];
    for (int i = 0; i < n; ++i) {
        if (!ReadExactly(*input_, slot, kEntrySize))
            return OpenResult::kDamaged;
        const int32_t size = ReadInt32(slot + kSizeOffset);
        const int32_t stored = ReadInt32(slot + kStoredSizeOffset);
        if (size < 0 || stored < 0)
            return OpenResult::kDamaged;
        const int64_t block = BlockLength(size);
        if (BlockLength(stored) != block || block > std::numeric_limits<int32_t>::max() ||
            static_cast<uint64_t>(block) > count - offset)
            return OpenResult::kDamaged;
        offset += static_cast<uint64_t>(block);
        const void* nul = std::memchr(slot, 0, kNameField);
        const size_t length = nul ? static_cast<const uint8_t*>(nul) - slot : kNameField;
        names_.push_back(CodePage().ToWide(reinterpret_cast<const char*>(slot), length));
        sizes_.push_back(size);
        totalSize_ += size;
    }

    protected_ = head[kProtectedOffset] != 0;
    const std::wstring key = protected_ ? PasswordKey(password) : std::wstring();
    passwordIgnored_ = !protected_ && !password.empty();
    if (protected_ && KeyCrc(key) != static_cast<uint32_t>(ReadInt32(head + kKeyCheckOffset)))
        return OpenResult::kWrongPassword;
    const Mask mask = key.empty() ? ScrambleMask() : ScrambleMask() ^ KeyMask(key);
    std::memcpy(mask_, mask.words, kPiece);
    return OpenResult::kOk;
}

bool CArchiveStream::ReadNext(const std::function<bool(const uint8_t*, size_t)>& sink) {
    if (failed_ || !input_ || next_ >= EntryCount())
        return false;
    const int32_t size = sizes_[static_cast<size_t>(next_)];
    ++next_;
    const auto block = static_cast<uint64_t>(BlockLength(size));
    piece_.resize(static_cast<size_t>(std::min<uint64_t>(kReadPiece, block)));
    const Mask mask = MaskOfBytes(mask_);
    for (uint64_t done = 0; done < block;) {
        const auto length = static_cast<size_t>(std::min<uint64_t>(kReadPiece, block - done));
        if (!ReadExactly(*input_, piece_.data(), length)) {
            failed_ = true;
            return false;
        }
        ApplyMask(mask, piece_.data(), length);
        // The padding after the entry's bytes is not handed on.
        const uint64_t useful = std::min<uint64_t>(length, static_cast<uint64_t>(size) -
                                                               std::min<uint64_t>(done, size));
        if (useful > 0 && !sink(piece_.data(), static_cast<size_t>(useful))) {
            failed_ = true;
            return false;
        }
        done += length;
    }
    return true;
}
