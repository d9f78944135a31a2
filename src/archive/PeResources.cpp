#include "archive/PeResources.h"
#include "base/ByteOrder.h"

#include "base/Text.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr uint32_t kHighBit = 0x80000000u;
constexpr size_t kCoffHeaderSize = 20;
constexpr size_t kSectionHeaderSize = 40;
constexpr size_t kDirectoryHeaderSize = 16;
constexpr size_t kDirectoryEntrySize = 8;
constexpr size_t kDataEntrySize = 16;
constexpr uint32_t kResourceDirectory = 2;
constexpr uint32_t kCertificateDirectory = 4;
// Initialized data, readable.
constexpr uint32_t kSectionCharacteristics = 0x40000040;
constexpr uint8_t kSectionName[8] = {'.', 'r', 's', 'r', 'c', '2', 0, 0};

// A hostile tree can name one directory from many entries; these bound the work and memory.
constexpr size_t kMaxTreeEntries = 100000;
constexpr size_t kMaxNameUnits = size_t(1) << 22;

// Offsets inside the optional header (the same in PE32 and PE32+ up to the stack sizes).
constexpr size_t kSizeOfInitializedData = 8;
constexpr size_t kSectionAlignment = 32;
constexpr size_t kFileAlignment = 36;
constexpr size_t kSizeOfImage = 56;
constexpr size_t kSizeOfHeaders = 60;
constexpr size_t kCheckSum = 64;
constexpr size_t kDirectoryCountPe32 = 92;
constexpr size_t kDirectoryCountPe32Plus = 108;

// True when [offset, offset + length) lies inside a block of size bytes.
bool Fits(uint64_t offset, uint64_t length, uint64_t size) {
    return offset <= size && length <= size - offset;
}

// alignment is a power of two; values stay far below 2^63.
uint64_t AlignUp(uint64_t value, uint64_t alignment) {
    return (value + alignment - 1) & ~(alignment - 1);
}

bool IsPowerOfTwo(uint32_t value) {
    return value != 0 && (value & (value - 1)) == 0;
}

struct SectionHeader {
    size_t headerOffset = 0;
    uint32_t virtualSize = 0;
    uint32_t virtualAddress = 0;
    uint32_t rawSize = 0;
    uint32_t rawPointer = 0;

    // Bytes the file holds for the section in the loaded image.
    uint32_t FileExtent() const {
        return virtualSize != 0 ? std::min(virtualSize, rawSize) : rawSize;
    }
    uint64_t VirtualEnd() const {
        return uint64_t(virtualAddress) + (virtualSize != 0 ? virtualSize : rawSize);
    }
};

struct PeLayout {
    size_t coffOffset = 0;
    size_t optionalOffset = 0;
    size_t sectionTableOffset = 0;
    size_t directoryOffset = 0;
    uint32_t directoryCount = 0;
    uint32_t sectionAlignment = 0;
    uint32_t fileAlignment = 0;
    uint32_t sizeOfHeaders = 0;
    std::vector<SectionHeader> sections;
    uint64_t rawEnd = 0; // end of the last section's file data: later bytes are the overlay
};

bool ParseLayout(const std::vector<uint8_t>& file, PeLayout& pe, std::wstring& error) {
    const uint8_t* bytes = file.data();
    const size_t size = file.size();
    if (size < 64 || bytes[0] != 'M' || bytes[1] != 'Z') {
        error = L"not a Windows program (no MZ header)";
        return false;
    }
    const uint32_t peOffset = ReadLe32(bytes + 0x3C);
    if (!Fits(peOffset, 4 + kCoffHeaderSize, size) ||
        std::memcmp(bytes + peOffset, "PE\0\0", 4) != 0) {
        error = L"not a PE image (no PE signature)";
        return false;
    }
    pe.coffOffset = peOffset + 4;
    const uint16_t sectionCount = ReadLe16(bytes + pe.coffOffset + 2);
    const uint16_t optionalSize = ReadLe16(bytes + pe.coffOffset + 16);
    pe.optionalOffset = pe.coffOffset + kCoffHeaderSize;
    if (optionalSize < 2 || !Fits(pe.optionalOffset, optionalSize, size)) {
        error = L"the PE optional header is missing or truncated";
        return false;
    }
    const uint8_t* optional = bytes + pe.optionalOffset;
    size_t countOffset = 0;
    switch (ReadLe16(optional)) {
    case 0x10B:
        countOffset = kDirectoryCountPe32;
        break;
    case 0x20B:
        countOffset = kDirectoryCountPe32Plus;
        break;
    default:
        error = L"unknown PE optional header kind";
        return false;
    }
    if (optionalSize < countOffset + 4) {
        error = L"the PE optional header is too short";
        return false;
    }
    pe.directoryCount = ReadLe32(optional + countOffset);
    if (pe.directoryCount > (optionalSize - countOffset - 4) / 8) {
        error = L"the data directories do not fit the optional header";
        return false;
    }
    pe.directoryOffset = pe.optionalOffset + countOffset + 4;
    pe.sectionAlignment = ReadLe32(optional + kSectionAlignment);
    pe.fileAlignment = ReadLe32(optional + kFileAlignment);
    pe.sizeOfHeaders = ReadLe32(optional + kSizeOfHeaders);
    if (!IsPowerOfTwo(pe.sectionAlignment) || !IsPowerOfTwo(pe.fileAlignment) ||
        pe.fileAlignment > 0x10000 || pe.sectionAlignment > 0x10000000) {
        error = L"the PE section or file alignment is not valid";
        return false;
    }
    pe.sectionTableOffset = pe.optionalOffset + optionalSize;
    if (!Fits(pe.sectionTableOffset, uint64_t(sectionCount) * kSectionHeaderSize, size) ||
        pe.sizeOfHeaders > size) {
        error = L"the PE headers are truncated";
        return false;
    }
    pe.rawEnd = pe.sizeOfHeaders;
    for (uint16_t i = 0; i < sectionCount; ++i) {
        SectionHeader section;
        section.headerOffset = pe.sectionTableOffset + i * kSectionHeaderSize;
        const uint8_t* header = bytes + section.headerOffset;
        section.virtualSize = ReadLe32(header + 8);
        section.virtualAddress = ReadLe32(header + 12);
        section.rawSize = ReadLe32(header + 16);
        section.rawPointer = ReadLe32(header + 20);
        if (section.rawSize != 0) {
            if (!Fits(section.rawPointer, section.rawSize, size)) {
                error = L"a section's data runs past the end of the file";
                return false;
            }
            pe.rawEnd =
                std::max<uint64_t>(pe.rawEnd, uint64_t(section.rawPointer) + section.rawSize);
        }
        pe.sections.push_back(section);
    }
    return true;
}

bool ReadDirectory(const std::vector<uint8_t>& file, const PeLayout& pe, uint32_t index,
                   uint32_t& rva, uint32_t& size) {
    rva = size = 0;
    if (index >= pe.directoryCount)
        return false;
    const uint8_t* entry = file.data() + pe.directoryOffset + index * 8;
    rva = ReadLe32(entry);
    size = ReadLe32(entry + 4);
    return true;
}

// The file bytes behind the image from rva to the end of the file data of the section that
// holds it; false when no section holds rva in its file data.
bool BytesAt(const std::vector<uint8_t>& file, const PeLayout& pe, uint32_t rva,
             const uint8_t*& data, size_t& available) {
    for (const auto& section : pe.sections) {
        if (rva < section.virtualAddress)
            continue;
        const uint64_t delta = rva - section.virtualAddress;
        if (delta >= section.FileExtent())
            continue;
        data = file.data() + section.rawPointer + delta;
        available = static_cast<size_t>(section.FileExtent() - delta);
        return true;
    }
    return false;
}

// --- The resource tree: type -> name -> language -> data ---

struct ResourceKey {
    bool named = false;
    uint32_t id = 0;
    std::wstring name;
    std::wstring upper; // what names are sorted and matched by

    bool Matches(const ResourceKey& other) const {
        return named == other.named && (named ? upper == other.upper : id == other.id);
    }
    std::wstring Text() const { return named ? name : L"#" + DecimalText(id); }
};

// Named entries come first, ordered by their upper-cased names as the loader searches them;
// numbered entries follow in ascending order.
bool KeyLess(const ResourceKey& a, const ResourceKey& b) {
    if (a.named != b.named)
        return a.named;
    if (!a.named)
        return a.id < b.id;
    return std::lexicographical_compare(
        a.upper.begin(), a.upper.end(), b.upper.begin(), b.upper.end(),
        [](wchar_t x, wchar_t y) { return (x & 0xFFFF) < (y & 0xFFFF); });
}

// "#123" is the number 123; any other text is a name.
bool ParseKey(const std::wstring& text, bool upperCase, ResourceKey& key) {
    key = ResourceKey();
    if (text.empty())
        return false;
    if (text[0] == L'#' && text.size() > 1 && text.size() <= 6) {
        uint32_t value = 0;
        bool digits = true;
        for (size_t i = 1; i < text.size() && digits; ++i) {
            digits = text[i] >= L'0' && text[i] <= L'9';
            value = value * 10 + static_cast<uint32_t>(text[i] - L'0');
        }
        if (digits && value <= 0xFFFF) {
            key.id = value;
            return true;
        }
    }
    if (text.size() > 0xFFFF)
        return false;
    key.named = true;
    key.upper = ToUpper(text);
    key.name = upperCase ? key.upper : text;
    return true;
}

struct ResourceDirectory;

struct ResourceEntry {
    ResourceKey key;
    std::unique_ptr<ResourceDirectory> directory; // the type and name levels
    // The language level: a data entry. Data that stays where it is keeps its address; data with
    // source set is written into the new section.
    uint32_t dataRva = 0;
    uint32_t dataSize = 0;
    uint32_t codePage = 0;
    uint32_t reserved = 0;
    const uint8_t* source = nullptr;
    bool moves = false;
    // Offsets in the new section.
    uint32_t nameOffset = 0;
    uint32_t dataEntryOffset = 0;
};

struct ResourceDirectory {
    uint32_t characteristics = 0;
    uint32_t timeDateStamp = 0;
    uint16_t majorVersion = 0;
    uint16_t minorVersion = 0;
    std::vector<ResourceEntry> entries;
    uint32_t offset = 0;
};

class TreeReader {
public:
    TreeReader(const uint8_t* base, size_t size) : base_(base), size_(size) {}

    // level 0 is the type directory; the language directories (level 2) hold data entries.
    bool Read(uint32_t offset, int level, ResourceDirectory& directory) {
        if (!Fits(offset, kDirectoryHeaderSize, size_))
            return Fail(L"a resource directory lies outside the resource section");
        const uint8_t* header = base_ + offset;
        directory.characteristics = ReadLe32(header);
        directory.timeDateStamp = ReadLe32(header + 4);
        directory.majorVersion = ReadLe16(header + 8);
        directory.minorVersion = ReadLe16(header + 10);
        const size_t count = size_t(ReadLe16(header + 12)) + ReadLe16(header + 14);
        if (!Fits(uint64_t(offset) + kDirectoryHeaderSize, count * kDirectoryEntrySize, size_))
            return Fail(L"a resource directory runs past the resource section");
        entries_ += count;
        if (entries_ > kMaxTreeEntries)
            return Fail(L"the resource tree has too many entries");
        directory.entries.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* raw = header + kDirectoryHeaderSize + i * kDirectoryEntrySize;
            ResourceEntry entry;
            if (!ReadKey(ReadLe32(raw), entry.key))
                return false;
            const uint32_t target = ReadLe32(raw + 4);
            const bool isDirectory = (target & kHighBit) != 0;
            if (isDirectory != (level < 2))
                return Fail(L"the resource tree is not three levels deep");
            if (isDirectory) {
                entry.directory = std::make_unique<ResourceDirectory>();
                if (!Read(target & ~kHighBit, level + 1, *entry.directory))
                    return false;
            } else {
                if (!Fits(target, kDataEntrySize, size_))
                    return Fail(L"a resource data entry lies outside the resource section");
                const uint8_t* data = base_ + target;
                entry.dataRva = ReadLe32(data);
                entry.dataSize = ReadLe32(data + 4);
                entry.codePage = ReadLe32(data + 8);
                entry.reserved = ReadLe32(data + 12);
            }
            directory.entries.push_back(std::move(entry));
        }
        return true;
    }

    const std::wstring& Error() const { return error_; }

private:
    bool ReadKey(uint32_t field, ResourceKey& key) {
        if (!(field & kHighBit)) {
            key.id = field;
            return true;
        }
        const uint32_t offset = field & ~kHighBit;
        if (!Fits(offset, 2, size_))
            return Fail(L"a resource name lies outside the resource section");
        const size_t length = ReadLe16(base_ + offset);
        if (!Fits(uint64_t(offset) + 2, length * 2, size_))
            return Fail(L"a resource name runs past the resource section");
        units_ += length;
        if (units_ > kMaxNameUnits)
            return Fail(L"the resource names are too long");
        key.named = true;
        key.name.resize(length);
        for (size_t i = 0; i < length; ++i)
            key.name[i] = static_cast<wchar_t>(ReadLe16(base_ + offset + 2 + i * 2));
        key.upper = ToUpper(key.name);
        return true;
    }

    bool Fail(const wchar_t* message) {
        error_ = message;
        return false;
    }

    const uint8_t* base_;
    size_t size_;
    size_t entries_ = 0;
    size_t units_ = 0;
    std::wstring error_;
};

// Reads the image's resource tree; an image without resources gives an empty tree.
bool ReadTree(const std::vector<uint8_t>& file, const PeLayout& pe, ResourceDirectory& root,
              std::wstring& error) {
    uint32_t rva = 0;
    uint32_t size = 0;
    if (!ReadDirectory(file, pe, kResourceDirectory, rva, size) || rva == 0)
        return true;
    const uint8_t* base = nullptr;
    size_t available = 0;
    if (!BytesAt(file, pe, rva, base, available)) {
        error = L"the resource directory lies outside the program's sections";
        return false;
    }
    TreeReader reader(base, available);
    if (!reader.Read(0, 0, root)) {
        error = reader.Error();
        return false;
    }
    return true;
}

void SortTree(ResourceDirectory& directory) {
    std::stable_sort(
        directory.entries.begin(), directory.entries.end(),
        [](const ResourceEntry& a, const ResourceEntry& b) { return KeyLess(a.key, b.key); });
    for (auto& entry : directory.entries)
        if (entry.directory)
            SortTree(*entry.directory);
}

// Writes the tree for a section at sectionRva: directories (breadth first), data entries, names,
// then the data that moves into the section, each block 8-byte aligned.
bool WriteTree(ResourceDirectory& root, uint32_t sectionRva, std::vector<uint8_t>& out) {
    std::vector<ResourceDirectory*> directories{&root};
    for (size_t i = 0; i < directories.size(); ++i)
        for (auto& entry : directories[i]->entries)
            if (entry.directory)
                directories.push_back(entry.directory.get());

    constexpr uint64_t kLimit = 0x7FFFFFFF;
    uint64_t offset = 0;
    for (auto* directory : directories) {
        directory->offset = static_cast<uint32_t>(offset);
        offset += kDirectoryHeaderSize + directory->entries.size() * kDirectoryEntrySize;
    }
    for (auto* directory : directories)
        for (auto& entry : directory->entries)
            if (!entry.directory) {
                entry.dataEntryOffset = static_cast<uint32_t>(offset);
                offset += kDataEntrySize;
            }
    for (auto* directory : directories)
        for (auto& entry : directory->entries)
            if (entry.key.named) {
                entry.nameOffset = static_cast<uint32_t>(offset);
                offset += 2 + entry.key.name.size() * 2;
            }
    // Offsets so far are bounded by the entry and name limits of the reader.
    for (auto* directory : directories)
        for (auto& entry : directory->entries)
            if (entry.moves) {
                offset = AlignUp(offset, 8);
                if (offset + entry.dataSize > kLimit || sectionRva + offset > 0xFFFFFFFF)
                    return false;
                entry.dataRva = static_cast<uint32_t>(sectionRva + offset);
                offset += entry.dataSize;
            }
    offset = AlignUp(offset, 8);
    if (offset > kLimit || sectionRva + offset > 0xFFFFFFFF)
        return false;

    out.assign(static_cast<size_t>(offset), 0);
    uint8_t* base = out.data();
    for (auto* directory : directories) {
        uint8_t* header = base + directory->offset;
        WriteLe32(header, directory->characteristics);
        WriteLe32(header + 4, directory->timeDateStamp);
        WriteLe16(header + 8, directory->majorVersion);
        WriteLe16(header + 10, directory->minorVersion);
        const auto named = std::count_if(directory->entries.begin(), directory->entries.end(),
                                         [](const ResourceEntry& e) { return e.key.named; });
        WriteLe16(header + 12, static_cast<uint32_t>(named));
        WriteLe16(header + 14, static_cast<uint32_t>(directory->entries.size() - named));
        uint8_t* raw = header + kDirectoryHeaderSize;
        for (auto& entry : directory->entries) {
            WriteLe32(raw, entry.key.named ? kHighBit | entry.nameOffset : entry.key.id);
            WriteLe32(raw + 4,
                      entry.directory ? kHighBit | entry.directory->offset : entry.dataEntryOffset);
            raw += kDirectoryEntrySize;
            if (entry.key.named) {
                uint8_t* name = base + entry.nameOffset;
                WriteLe16(name, static_cast<uint32_t>(entry.key.name.size()));
                for (size_t i = 0; i < entry.key.name.size(); ++i)
                    WriteLe16(name + 2 + i * 2, static_cast<uint32_t>(entry.key.name[i]));
            }
            if (!entry.directory) {
                uint8_t* data = base + entry.dataEntryOffset;
                WriteLe32(data, entry.dataRva);
                WriteLe32(data + 4, entry.dataSize);
                WriteLe32(data + 8, entry.codePage);
                WriteLe32(data + 12, entry.reserved);
                if (entry.moves && entry.dataSize != 0)
                    std::memcpy(base + (entry.dataRva - sectionRva), entry.source, entry.dataSize);
            }
        }
    }
    return true;
}

ResourceEntry* FindEntry(ResourceDirectory& directory, const ResourceKey& key) {
    for (auto& entry : directory.entries)
        if (entry.key.Matches(key))
            return &entry;
    return nullptr;
}

void RemoveEntries(ResourceDirectory& directory, const ResourceKey& key) {
    auto& entries = directory.entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const ResourceEntry& e) { return e.key.Matches(key); }),
                  entries.end());
}

// The standard image checksum: 16-bit one's-complement sum of the file (with the checksum field
// zero) plus the file length.
uint32_t ImageChecksum(const std::vector<uint8_t>& file) {
    uint64_t sum = 0;
    const size_t size = file.size();
    for (size_t i = 0; i + 1 < size; i += 2)
        sum += ReadLe16(file.data() + i);
    if (size % 2)
        sum += file[size - 1];
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint32_t>(sum + size);
}

bool Fail(std::wstring& error, const wchar_t* message) {
    error = message;
    return false;
}

} // namespace

bool EmbedResource(const std::vector<uint8_t>& program, const std::wstring& type,
                   const std::wstring& name, uint16_t language, const std::vector<uint8_t>& data,
                   std::vector<uint8_t>& result, std::wstring& error) {
    result.clear();
    error.clear();
    ResourceKey typeKey;
    ResourceKey nameKey;
    if (!ParseKey(type, true, typeKey) || !ParseKey(name, true, nameKey))
        return Fail(error, L"the resource type or name is empty or too long");
    if (data.size() > 0x40000000)
        return Fail(error, L"the resource is too large");

    PeLayout pe;
    if (!ParseLayout(program, pe, error))
        return false;
    uint32_t certificateRva = 0;
    uint32_t certificateSize = 0;
    if (ReadDirectory(program, pe, kCertificateDirectory, certificateRva, certificateSize) &&
        certificateSize != 0)
        return Fail(error, L"the program is signed; a resource cannot be added without breaking "
                           L"its signature (embed into an unsigned copy)");
    if (pe.directoryCount <= kResourceDirectory)
        return Fail(error, L"the program has no resource data directory entry");

    ResourceDirectory root;
    if (!ReadTree(program, pe, root, error))
        return false;

    // Resources that an earlier embedding put into a section of its own: that section is built
    // again instead of adding another, so embedding twice does not keep the old data.
    uint32_t resourceRva = 0;
    uint32_t resourceSize = 0;
    ReadDirectory(program, pe, kResourceDirectory, resourceRva, resourceSize);
    bool rebuild = false;
    if (!pe.sections.empty()) {
        const SectionHeader& last = pe.sections.back();
        rebuild = std::memcmp(program.data() + last.headerOffset, kSectionName, 8) == 0 &&
                  last.virtualAddress == resourceRva && resourceRva != 0 &&
                  uint64_t(last.rawPointer) + last.rawSize == pe.rawEnd;
        for (size_t i = 0; i + 1 < pe.sections.size(); ++i)
            rebuild = rebuild && pe.sections[i].VirtualEnd() <= last.virtualAddress;
    }
    std::vector<SectionHeader> kept = pe.sections;
    if (rebuild)
        kept.pop_back();

    // Put the new resource in, replacing every language of the same type and name.
    ResourceEntry* typeEntry = FindEntry(root, typeKey);
    if (!typeEntry) {
        ResourceEntry entry;
        entry.key = typeKey;
        entry.directory = std::make_unique<ResourceDirectory>();
        root.entries.push_back(std::move(entry));
        typeEntry = &root.entries.back();
    }
    RemoveEntries(*typeEntry->directory, nameKey);
    {
        ResourceEntry leaf;
        leaf.key.id = language;
        leaf.dataSize = static_cast<uint32_t>(data.size());
        leaf.source = data.data();
        leaf.moves = true;
        ResourceEntry nameEntry;
        nameEntry.key = nameKey;
        nameEntry.directory = std::make_unique<ResourceDirectory>();
        nameEntry.directory->entries.push_back(std::move(leaf));
        typeEntry->directory->entries.push_back(std::move(nameEntry));
    }

    // Data kept in a section that is rebuilt moves into the new one.
    if (rebuild) {
        const SectionHeader& old = pe.sections.back();
        uint64_t moved = 0;
        for (auto& typeNode : root.entries)
            for (auto& named : typeNode.directory->entries)
                for (auto& leaf : named.directory->entries) {
                    if (leaf.moves || leaf.dataRva < old.virtualAddress ||
                        leaf.dataRva >= old.VirtualEnd())
                        continue;
                    const uint64_t delta = leaf.dataRva - old.virtualAddress;
                    moved += leaf.dataSize;
                    if (!Fits(delta, leaf.dataSize, old.FileExtent()) || moved > old.rawSize)
                        return Fail(error, L"the resource data of the program is malformed");
                    leaf.source = program.data() + old.rawPointer + delta;
                    leaf.moves = true;
                }
    }

    // Room for the new section header between the section table and the first section's data.
    const size_t headerOffset = pe.sectionTableOffset + kept.size() * kSectionHeaderSize;
    uint64_t firstRaw = pe.sizeOfHeaders;
    for (const auto& section : kept)
        if (section.rawSize != 0)
            firstRaw = std::min<uint64_t>(firstRaw, section.rawPointer);
    if (headerOffset + kSectionHeaderSize > firstRaw)
        return Fail(error, L"the program's headers have no room for another section");
    if (!rebuild && std::any_of(program.begin() + static_cast<std::ptrdiff_t>(headerOffset),
                                program.begin() +
                                    static_cast<std::ptrdiff_t>(headerOffset + kSectionHeaderSize),
                                [](uint8_t b) { return b != 0; }))
        return Fail(error, L"the space after the program's section table is in use");

    uint64_t virtualEnd = pe.sizeOfHeaders;
    uint64_t keptRawEnd = pe.sizeOfHeaders;
    for (const auto& section : kept) {
        virtualEnd = std::max(virtualEnd, section.VirtualEnd());
        if (section.rawSize != 0)
            keptRawEnd =
                std::max<uint64_t>(keptRawEnd, uint64_t(section.rawPointer) + section.rawSize);
    }
    const uint64_t sectionRva = AlignUp(virtualEnd, pe.sectionAlignment);
    if (sectionRva >= 0xFFFFFFFF)
        return Fail(error, L"the program's image is too large");

    SortTree(root);
    std::vector<uint8_t> content;
    if (!WriteTree(root, static_cast<uint32_t>(sectionRva), content))
        return Fail(error, L"the resources do not fit into the program");
    const uint64_t sizeOfImage = AlignUp(sectionRva + content.size(), pe.sectionAlignment);
    const uint64_t rawPointer = AlignUp(keptRawEnd, pe.fileAlignment);
    const uint64_t rawSize = AlignUp(content.size(), pe.fileAlignment);
    const uint64_t overlaySize = program.size() - pe.rawEnd;
    if (sizeOfImage > 0xFFFFFFFF || rawPointer + rawSize + overlaySize > 0xFFFFFFFF)
        return Fail(error, L"the program would grow past 4 GB");

    result.reserve(static_cast<size_t>(rawPointer + rawSize + overlaySize));
    result.assign(program.begin(), program.begin() + static_cast<std::ptrdiff_t>(keptRawEnd));
    result.resize(static_cast<size_t>(rawPointer), 0);
    result.insert(result.end(), content.begin(), content.end());
    result.resize(static_cast<size_t>(rawPointer + rawSize), 0);
    result.insert(result.end(), program.begin() + static_cast<std::ptrdiff_t>(pe.rawEnd),
                  program.end());

    uint8_t* header = result.data() + headerOffset;
    std::memset(header, 0, kSectionHeaderSize);
    std::memcpy(header, kSectionName, 8);
    WriteLe32(header + 8, static_cast<uint32_t>(content.size()));
    WriteLe32(header + 12, static_cast<uint32_t>(sectionRva));
    WriteLe32(header + 16, static_cast<uint32_t>(rawSize));
    WriteLe32(header + 20, static_cast<uint32_t>(rawPointer));
    WriteLe32(header + 36, kSectionCharacteristics);

    uint8_t* coff = result.data() + pe.coffOffset;
    WriteLe16(coff + 2, static_cast<uint32_t>(kept.size() + 1));
    // A COFF symbol table (unstripped programs) sits in the overlay, which moved.
    const uint32_t symbols = ReadLe32(coff + 8);
    if (symbols != 0 && symbols >= pe.rawEnd && symbols < program.size())
        WriteLe32(coff + 8, static_cast<uint32_t>(symbols - pe.rawEnd + rawPointer + rawSize));

    uint8_t* optional = result.data() + pe.optionalOffset;
    uint64_t initialized = ReadLe32(optional + kSizeOfInitializedData) + rawSize;
    if (rebuild)
        initialized -= std::min<uint64_t>(initialized, pe.sections.back().rawSize);
    WriteLe32(optional + kSizeOfInitializedData,
              static_cast<uint32_t>(std::min<uint64_t>(initialized, 0xFFFFFFFF)));
    WriteLe32(optional + kSizeOfImage, static_cast<uint32_t>(sizeOfImage));
    uint8_t* directory = result.data() + pe.directoryOffset + kResourceDirectory * 8;
    WriteLe32(directory, static_cast<uint32_t>(sectionRva));
    WriteLe32(directory + 4, static_cast<uint32_t>(content.size()));
    WriteLe32(optional + kCheckSum, 0);
    WriteLe32(optional + kCheckSum, ImageChecksum(result));
    return true;
}

bool FindResourceData(const std::vector<uint8_t>& program, const std::wstring& type,
                      const std::wstring& name, std::vector<uint8_t>& data) {
    data.clear();
    ResourceKey typeKey;
    ResourceKey nameKey;
    PeLayout pe;
    ResourceDirectory root;
    std::wstring error;
    if (!ParseKey(type, false, typeKey) || !ParseKey(name, false, nameKey) ||
        !ParseLayout(program, pe, error) || !ReadTree(program, pe, root, error))
        return false;
    ResourceEntry* typeEntry = FindEntry(root, typeKey);
    ResourceEntry* nameEntry = typeEntry ? FindEntry(*typeEntry->directory, nameKey) : nullptr;
    if (!nameEntry || nameEntry->directory->entries.empty())
        return false;
    const ResourceEntry& leaf = nameEntry->directory->entries.front();
    if (leaf.dataSize == 0)
        return true;
    const uint8_t* bytes = nullptr;
    size_t available = 0;
    if (!BytesAt(program, pe, leaf.dataRva, bytes, available) || available < leaf.dataSize)
        return false;
    data.assign(bytes, bytes + leaf.dataSize);
    return true;
}

bool ListResources(const std::vector<uint8_t>& program, std::vector<PeResourceInfo>& resources,
                   std::wstring& error) {
    resources.clear();
    error.clear();
    PeLayout pe;
    ResourceDirectory root;
    if (!ParseLayout(program, pe, error) || !ReadTree(program, pe, root, error))
        return false;
    for (const auto& type : root.entries)
        for (const auto& named : type.directory->entries)
            for (const auto& leaf : named.directory->entries) {
                PeResourceInfo info;
                info.type = type.key.Text();
                info.name = named.key.Text();
                info.language = leaf.key.id;
                info.size = leaf.dataSize;
                resources.push_back(std::move(info));
            }
    return true;
}
