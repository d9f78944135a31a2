#include "archive/CArchiveWriter.h"

#include "archive/ArchiveFormat.h"
#include "base/Platform.h"
#include "base/Text.h"

#include <cstring>
#include <limits>

using namespace archive;

namespace {

// The largest entry whose block length still fits the reader's 32-bit buffer sizes.
constexpr size_t kMaxEntryBytes = std::numeric_limits<int32_t>::max() - kPiece;

} // namespace

bool CArchiveWriter::Check(const std::wstring& name, uint64_t size, std::string& ansi) {
    error_.clear();
    if (entries_.size() >= static_cast<size_t>(kMaxEntries)) {
        error_ = L"The archive is full: it holds at most 1000 entries.";
        return false;
    }
    if (name.empty() || name.find(L'\0') != std::wstring::npos) {
        error_ = L"An entry needs a name.";
        return false;
    }
    if (!CodePage().ToAnsi(name, ansi) || CodePage().ToWide(ansi.data(), ansi.size()) != name) {
        error_ = L"The name \"" + name + L"\" has no form in the ANSI code page.";
        return false;
    }
    if (ansi.size() > kMaxNameBytes) {
        error_ = L"The name \"" + name + L"\" is longer than 239 bytes.";
        return false;
    }
    if (size > kMaxEntryBytes) {
        error_ = L"The entry \"" + name + L"\" is too large for an archive.";
        return false;
    }
    const std::wstring lower = ToLower(name);
    for (const auto& entry : entries_) {
        if (ToLower(entry.name) == lower) {
            error_ = L"The name \"" + name + L"\" is used twice.";
            return false;
        }
    }
    return true;
}

bool CArchiveWriter::AddEntry(const std::wstring& name, std::vector<uint8_t> bytes) {
    std::string ansi;
    if (!Check(name, bytes.size(), ansi))
        return false;
    const uint64_t size = bytes.size();
    entries_.push_back({std::move(ansi), name, std::move(bytes), size});
    return true;
}

bool CArchiveWriter::AddEntrySize(const std::wstring& name, uint64_t size) {
    std::string ansi;
    if (!Check(name, size, ansi))
        return false;
    entries_.push_back({std::move(ansi), name, {}, size});
    return true;
}

std::vector<uint8_t> CArchiveWriter::WriteHead(const std::wstring& password) const {
    std::vector<uint8_t> out(kDirectoryOffset + entries_.size() * kEntrySize, 0);
    const std::wstring key = PasswordKey(password);
    std::memcpy(out.data(), kMagic, kMagicLength);
    WriteInt32(&out[kCountOffset], static_cast<int32_t>(entries_.size()));
    if (!key.empty()) {
        WriteInt32(&out[kKeyCheckOffset], static_cast<int32_t>(KeyCrc(key)));
        out[kProtectedOffset] = 1;
    }
    size_t slot = kDirectoryOffset;
    for (const auto& entry : entries_) {
        const auto size = static_cast<int32_t>(entry.size);
        std::memcpy(&out[slot], entry.ansiName.data(), entry.ansiName.size());
        WriteInt32(&out[slot + kSizeOffset], size);
        WriteInt32(&out[slot + kStoredSizeOffset], size);
        slot += kEntrySize;
    }
    return out;
}

std::vector<uint8_t> CArchiveWriter::Write(const std::wstring& password) const {
    std::vector<uint8_t> out = WriteHead(password);
    BlockWriter blocks(password);
    std::vector<uint8_t> piece;
    for (const auto& entry : entries_) {
        blocks.Begin();
        blocks.Add(entry.bytes.data(), entry.bytes.size(), piece);
        out.insert(out.end(), piece.begin(), piece.end());
        blocks.Finish(piece);
        out.insert(out.end(), piece.begin(), piece.end());
    }
    return out;
}

CArchiveWriter::BlockWriter::BlockWriter(const std::wstring& password) {
    const std::wstring key = PasswordKey(password);
    const Mask mask = key.empty() ? ScrambleMask() : ScrambleMask() ^ KeyMask(key);
    std::memcpy(mask_, mask.words, kPiece);
}

void CArchiveWriter::BlockWriter::Add(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
    out.assign(data, data + size);
    // Byte i of a block takes byte i % 32 of the pattern: bytes up to the next whole piece go
    // one by one, the rest in whole pieces.
    size_t i = 0;
    for (; i < size && (done_ + i) % kPiece != 0; ++i)
        out[i] = static_cast<uint8_t>(out[i] ^ mask_[(done_ + i) % kPiece]);
    if (i < size)
        ApplyMask(MaskOfBytes(mask_), out.data() + i, size - i);
    done_ += size;
}

void CArchiveWriter::BlockWriter::Finish(std::vector<uint8_t>& out) {
    const auto length = static_cast<uint64_t>(BlockLength(static_cast<int64_t>(done_)));
    const std::vector<uint8_t> padding(static_cast<size_t>(length - done_), 0);
    Add(padding.data(), padding.size(), out);
}
