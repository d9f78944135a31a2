/*
 * Collects named entries in memory and lays them out as one archive image. AddEntry turns down
 * what the format cannot hold, so Write can copy names and sizes without further checks and has no
 * failure result.
 */
#include "core/CArchiveWriter.h"

#include "core/ArchiveFormat.h"
#include "core/Platform.h"
#include "core/Text.h"

#include <cstring>
#include <limits>

using namespace archive;

namespace {

// The largest entry whose block length still fits the reader's 32-bit buffer sizes.
constexpr size_t kMaxEntryBytes = std::numeric_limits<int32_t>::max() - kPiece;

} // namespace

bool CArchiveWriter::AddEntry(const std::wstring& name, std::vector<uint8_t> bytes) {
    error_.clear();
    if (entries_.size() >= static_cast<size_t>(kMaxEntries)) {
        error_ = L"The archive is full: it holds at most 1000 entries.";
        return false;
    }
    if (name.empty() || name.find(L'\0') != std::wstring::npos) {
        error_ = L"An entry needs a name.";
        return false;
    }
    std::string ansi;
    // The bytes must convert back to the same name; otherwise the entry would be listed under a
    // name other than the one asked for.
    if (!CodePage().ToAnsi(name, ansi) || CodePage().ToWide(ansi.data(), ansi.size()) != name) {
        error_ = L"The name \"" + name + L"\" has no form in the ANSI code page.";
        return false;
    }
    if (ansi.size() > kMaxNameBytes) {
        error_ = L"The name \"" + name + L"\" is longer than 239 bytes.";
        return false;
    }
    if (bytes.size() > kMaxEntryBytes) {
        error_ = L"The entry \"" + name + L"\" is too large for an archive.";
        return false;
    }
    // Names differing only in case count as one, so A.bmp is refused after a.BMP.
    const std::wstring lower = ToLower(name);
    for (const auto& entry : entries_) {
        if (ToLower(entry.name) == lower) {
            error_ = L"The name \"" + name + L"\" is used twice.";
            return false;
        }
    }
    entries_.push_back({std::move(ansi), name, std::move(bytes)});
    return true;
}

std::vector<uint8_t> CArchiveWriter::Write(const std::wstring& password) const {
    // The full size is summed first, so the buffer never grows while offsets into it are in use.
    size_t total = kDirectoryOffset + entries_.size() * kEntrySize;
    for (const auto& entry : entries_)
        total += static_cast<size_t>(BlockLength(static_cast<int64_t>(entry.bytes.size())));
    // The zero fill matters: it ends each name, which is copied without its NUL, and supplies the
    // padding behind the data.
    std::vector<uint8_t> out(total, 0);

    const std::wstring key = PasswordKey(password);
    std::memcpy(out.data(), kMagic, kMagicLength);
    WriteInt32(&out[kCountOffset], static_cast<int32_t>(entries_.size()));
    if (!key.empty()) {
        WriteInt32(&out[kKeyCheckOffset], static_cast<int32_t>(KeyCrc(key)));
        out[kProtectedOffset] = 1;
    }

    // Both masks are joined by XOR, so one pass over a block scrambles and enciphers it.
    const Mask mask = key.empty() ? ScrambleMask() : ScrambleMask() ^ KeyMask(key);
    size_t slot = kDirectoryOffset;
    size_t block = kDirectoryOffset + entries_.size() * kEntrySize;
    for (const auto& entry : entries_) {
        const auto size = static_cast<int32_t>(entry.bytes.size());
        std::memcpy(&out[slot], entry.ansiName.data(), entry.ansiName.size());
        // The two size fields are equal because the bytes are stored as they are.
        WriteInt32(&out[slot + kSizeOffset], size);
        WriteInt32(&out[slot + kStoredSizeOffset], size);
        slot += kEntrySize;

        // The padding is part of the block and is scrambled with it.
        const auto length = static_cast<size_t>(BlockLength(size));
        // An empty vector may have a null data pointer, which memcpy must not be given.
        if (!entry.bytes.empty())
            std::memcpy(&out[block], entry.bytes.data(), entry.bytes.size());
        ApplyMask(mask, &out[block], length);
        block += length;
    }
    return out;
}
