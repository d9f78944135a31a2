#include "archive/CFileArchive.h"

#include "archive/ArchiveFormat.h"
#include "archive/EntryNameRule.h"
#include "archive/ExtractedFile.h"
#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/Text.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

using namespace archive;

namespace {

// The 8-bit name of a directory slot, bounded by its field even when the NUL is missing.
std::wstring SlotName(const uint8_t* slot) {
    const void* nul = std::memchr(slot, 0, kNameField);
    const size_t length = nul ? static_cast<const uint8_t*>(nul) - slot : kNameField;
    return CodePage().ToWide(reinterpret_cast<const char*>(slot), length);
}

// An archive image in memory, read like a file.
class ImageStream final : public IReadStream {
public:
    ImageStream(const uint8_t* bytes, size_t count) : bytes_(bytes), count_(count) {}
    size_t Read(void* buffer, size_t size) override {
        const size_t length = std::min(size, count_ - position_);
        if (length > 0)
            std::memcpy(buffer, bytes_ + position_, length);
        position_ += length;
        return length;
    }
    uint64_t Size() const override { return count_; }

private:
    const uint8_t* bytes_;
    size_t count_;
    size_t position_ = 0;
};

// A block is read in pieces of this length and unmasked while the piece is still in the cache;
// a multiple of 32, so that every piece starts a new 32-byte pattern.
constexpr size_t kReadPiece = 1024 * 1024;
static_assert(kReadPiece % kPiece == 0, "pieces must keep the pattern aligned");

// Reads a block into its buffer and undoes the mask there.
bool ReadUnmasked(IReadStream& input, const Mask& mask, uint8_t* target, size_t length) {
    for (size_t done = 0; done < length;) {
        const size_t piece = std::min(kReadPiece, length - done);
        if (!ReadExactly(input, target + done, piece))
            return false;
        ApplyMask(mask, target + done, piece);
        done += piece;
    }
    return true;
}

bool IsSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

// ".." and what Windows trims to it (trailing dots and blanks are dropped from a component).
bool IsParentComponent(const std::wstring& name, size_t begin, size_t end) {
    size_t dots = 0;
    for (size_t i = begin; i < end; ++i) {
        if (name[i] == L'.')
            ++dots;
        else if (name[i] != L' ')
            return false;
    }
    return dots >= 2;
}

} // namespace

void CFileArchive::Clear() {
    entryCount_ = 0;
    lastError_ = 0;
    loaded_ = false;
    totalSize_ = 0;
    archivePath_.clear();
    archiveFolder_.clear();
    header_.fill(0);
    info_.fill(0);
    std::vector<uint8_t>().swap(directory_);
    lowerNames_.clear();
    buffers_.reset();
}

void CFileArchive::Reset() {
    Clear();
    keySet_ = false;
    key_.clear();
    keyCrc_ = 0;
}

void CFileArchive::SetPassword(const std::wstring& password) {
    key_ = PasswordKey(password);
    keySet_ = !key_.empty();
    keyCrc_ = archive::KeyCrc(key_);
}

bool CFileArchive::OpenFile(const std::wstring& path, const std::wstring& password) {
    Reset();
    if (!password.empty())
        SetPassword(password);
    const std::unique_ptr<IReadStream> input = Files().OpenForRead(path);
    if (!input || input->Size() < kHeaderSize || !ReadHeader(*input))
        return false;
    archivePath_ = path;
    return Load(*input, true);
}

bool CFileArchive::OpenResource() {
    Reset();
    std::vector<uint8_t> bytes;
    if (!ProgramResources().Read(L"PROJECTFILE", L"FILE_1", kMaxResourceSize, bytes))
        return false;
    if (bytes.size() < kMinResourceSize || bytes.size() > kMaxResourceSize)
        return false;
    return OpenMemory(bytes.data(), bytes.size());
}

bool CFileArchive::OpenMemory(const uint8_t* bytes, size_t count) {
    // The password stays, but nothing of an earlier archive may show through the new one.
    Clear();
    const size_t kMinImageSize = 196;
    if (bytes == nullptr || count < kMinImageSize)
        return false;
    ImageStream input(bytes, count);
    if (!ReadHeader(input))
        return false;
    return Load(input, false);
}

bool CFileArchive::ReadHeader(IReadStream& input) {
    if (!ReadExactly(input, header_.data(), kHeaderSize)) {
        header_.fill(0);
        return false;
    }
    return std::memcmp(header_.data(), kMagic, kMagicLength) == 0;
}

bool CFileArchive::Load(IReadStream& input, bool fromFile) {
    // Every length is checked against the size before anything is allocated for it, so that a
    // few bytes of input cannot ask for large buffers.
    const uint64_t count = input.Size();
    if (count < kDirectoryOffset || !ReadExactly(input, info_.data(), kInfoSize))
        return false;

    const int32_t n = ReadInt32(header_.data() + kCountOffset);
    if (n < 0 || n > kMaxEntries)
        return false;
    const size_t directoryEnd = kDirectoryOffset + static_cast<size_t>(n) * kEntrySize;
    if (count < directoryEnd)
        return false;
    directory_.resize(directoryEnd - kDirectoryOffset);
    if (!ReadExactly(input, directory_.data(), directory_.size())) {
        std::vector<uint8_t>().swap(directory_);
        return false;
    }
    entryCount_ = n;
    lowerNames_.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        lowerNames_.push_back(ToLower(SlotName(&directory_[static_cast<size_t>(i) * kEntrySize])));

    const bool isProtected = header_[kProtectedOffset] != 0;
    if (isProtected && keyCrc_ != static_cast<uint32_t>(ReadInt32(&header_[kKeyCheckOffset]))) {
        lastError_ = kErrorPassword;
        return false;
    }
    if (fromFile)
        GetFolder(archivePath_, archiveFolder_);

    buffers_.reset(new (std::nothrow) CByteBuffer2[static_cast<size_t>(n)]);
    if (!buffers_)
        return false;
    const bool applyKey = fromFile ? keySet_ : isProtected;
    // Descrambling and deciphering are both XOR patterns: one pass undoes both.
    const Mask mask = applyKey ? ScrambleMask() ^ KeyMask(key_) : ScrambleMask();

    uint64_t offset = directoryEnd;
    for (int i = 0; i < n; ++i) {
        const uint8_t* slot = &directory_[static_cast<size_t>(i) * kEntrySize];
        const int32_t size = ReadInt32(slot + kSizeOffset);
        const int32_t stored = fromFile ? ReadInt32(slot + kStoredSizeOffset) : size;
        if (size < 0 || stored < 0)
            return false;
        const int64_t block = BlockLength(size);
        // A stored block of another length than the buffer would overrun it, or would make a
        // few bytes of file demand a buffer of up to 2 GB; one past the end would read beyond
        // the input.
        if (BlockLength(stored) != block || static_cast<uint64_t>(block) > count - offset)
            return false;
        if (block > std::numeric_limits<int32_t>::max())
            return false;
        uint8_t* data = buffers_[i].Allocate(static_cast<int32_t>(block), false);
        if (data == nullptr || !ReadUnmasked(input, mask, data, static_cast<size_t>(block)))
            return false;
        offset += static_cast<uint64_t>(block);
        totalSize_ += size;
    }
    loaded_ = true;
    return true;
}

int32_t CFileArchive::EntrySize(int index) const {
    return ReadInt32(&directory_[static_cast<size_t>(index) * kEntrySize + kSizeOffset]);
}

int CFileArchive::FindEntry(const std::wstring& name) const {
    if (!loaded_)
        return -1;
    const std::wstring lower = ToLower(name);
    for (int i = 0; i < entryCount_; ++i)
        if (lowerNames_[static_cast<size_t>(i)] == lower)
            return i;
    return -1;
}

std::wstring CFileArchive::EntryName(int index) const {
    if (!loaded_ || index < 0 || index >= entryCount_)
        return {};
    return SlotName(&directory_[static_cast<size_t>(index) * kEntrySize]);
}

const uint8_t* CFileArchive::GetEntryData(const std::wstring& name, int32_t& size) const {
    size = 0;
    const int index = FindEntry(name);
    if (index < 0)
        return nullptr;
    size = EntrySize(index);
    return buffers_[index].Data();
}

bool CFileArchive::GetEntryText(const std::wstring& name, std::wstring& text) const {
    text.clear();
    int32_t size = 0;
    const uint8_t* data = GetEntryData(name, size);
    if (data == nullptr)
        return false;
    // Decoded as a loose project file is, so that a project reads the same packed and loose.
    text = DecodeText(data, static_cast<size_t>(size));
    const size_t nul = text.find(L'\0');
    if (nul != std::wstring::npos)
        text.resize(nul);
    return true;
}

bool CFileArchive::ExtractEntry(const std::wstring& name, const std::wstring& targetPath) const {
    int32_t size = 0;
    const uint8_t* data = GetEntryData(name, size);
    if (data == nullptr)
        return false;
    return Files().WriteFile(targetPath, data, static_cast<size_t>(size));
}

int CFileArchive::ListEntryNames(std::wstring& names) const {
    names.clear();
    if (!loaded_)
        return 0;
    int count = 0;
    for (int i = 0; i < entryCount_; ++i) {
        const std::wstring name = SlotName(&directory_[static_cast<size_t>(i) * kEntrySize]);
        if (name.empty())
            continue;
        names += name;
        names += L'|';
        ++count;
    }
    return count;
}

bool CFileArchive::IsContainedName(const std::wstring& name) {
    if (name.empty() || IsSeparator(name[0]))
        return false;
    if (name.size() >= 2 && name[1] == L':')
        return false;
    size_t begin = 0;
    while (begin <= name.size()) {
        size_t end = begin;
        while (end < name.size() && !IsSeparator(name[end]))
            ++end;
        if (IsParentComponent(name, begin, end))
            return false;
        begin = end + 1;
    }
    return true;
}

void CFileArchive::ExtractAll(const std::wstring& targetFolder) const {
    std::wstring names;
    if (ListEntryNames(names) < 1)
        return;
    std::wstring previousFolder;
    // Names that Windows takes for one file ("a.txt", "A.TXT ", "a.txt.") are one file: the first
    // entry of them is written, the others would only overwrite it.
    CEntryNameRule rule;
    for (;;) {
        std::wstring name;
        TakeToken(names, L"|", name);
        if (name.empty())
            break;
        if (rule.Admit(name).reason != EntryLeftOut::kNone)
            continue;
        const std::wstring path = JoinPath(targetFolder, name);
        std::wstring folder;
        if (GetFolder(path, folder) && folder != previousFolder) {
            CreateFolderPath(folder);
            previousFolder = folder;
        }
        int32_t size = 0;
        const uint8_t* data = GetEntryData(name, size);
        std::wstring ignored;
        if (data)
            ProvideFile(path, data, static_cast<size_t>(size), false, ignored);
    }
}
