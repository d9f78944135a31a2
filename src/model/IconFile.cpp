#include "model/IconFile.h"
#include "base/ByteOrder.h"

#include "base/Platform.h"

#include <algorithm>
#include <utility>

namespace {

const size_t kHeaderSize = 6;
const size_t kEntrySize = 16;

int32_t ReadSigned32(const uint8_t* p) {
    return static_cast<int32_t>(ReadLe32(p));
}

// Bytes of a bottom-up bitmap: rows padded to 32 bits. False when that exceeds limit, so the
// sizes of a hostile header never overflow.
bool BitmapBytes(uint64_t bitsPerPixel, uint64_t width, uint64_t height, uint64_t limit,
                 uint64_t& bytes) {
    const uint64_t row = (bitsPerPixel * width + 31) / 32 * 4; // both below 2^32: no overflow
    if (height != 0 && row > limit / height)
        return false;
    bytes = row * height;
    return bytes <= limit;
}

// Fills the image's header fields and checks that colour bits and mask lie inside the image.
void DescribeImage(const uint8_t* data, IconImage& image) {
    const int32_t width = ReadSigned32(data + 4);
    const int32_t fullHeight = ReadSigned32(data + 8);
    const uint16_t planes = ReadLe16(data + 12);
    const uint16_t bitsPerPixel = ReadLe16(data + 14);
    image.width = width;
    image.height = fullHeight / 2;
    image.bitsPerPixel = bitsPerPixel;
    image.colorDepth = static_cast<int64_t>(planes) * bitsPerPixel;

    const int64_t bits = FindDibBits(data, image.size);
    if (bits < 0 || image.width <= 0 || image.height <= 0)
        return;
    const uint64_t size = image.size;
    const uint64_t colorBits = static_cast<uint64_t>(bits);
    uint64_t colorBytes = 0;
    uint64_t maskBytes = 0;
    if (!BitmapBytes(static_cast<uint64_t>(image.colorDepth), static_cast<uint64_t>(image.width),
                     static_cast<uint64_t>(image.height), size - colorBits, colorBytes))
        return;
    const uint64_t mask = colorBits + colorBytes;
    if (!BitmapBytes(1, static_cast<uint64_t>(image.width), static_cast<uint64_t>(image.height),
                     size - mask, maskBytes))
        return;
    image.colorBits = static_cast<size_t>(colorBits);
    image.mask = static_cast<size_t>(mask);
    image.usable = true;
}

} // namespace

int64_t FindDibBits(const uint8_t* header, size_t size) {
    if (header == nullptr || size < kBitmapInfoHeaderSize)
        return -1;
    const uint32_t headerSize = ReadLe32(header);
    if (headerSize < kBitmapInfoHeaderSize)
        return -1;
    const uint16_t bitsPerPixel = ReadLe16(header + 14);
    const uint32_t colorsUsed = ReadLe32(header + 32);
    uint64_t table = 0;
    if (colorsUsed != 0)
        table = (static_cast<uint64_t>(colorsUsed) * 4) % 65536;
    else if (bitsPerPixel == 1)
        table = 8;
    else if (bitsPerPixel == 4)
        table = 64;
    else if (bitsPerPixel == 8)
        table = 1024;
    const uint64_t bits = static_cast<uint64_t>(headerSize) + table;
    if (bits > size)
        return -1;
    return static_cast<int64_t>(bits);
}

namespace {

std::unique_ptr<IconRecord> ParseBytes(std::vector<uint8_t> bytes) {
    const uint8_t* data = bytes.data();
    const size_t size = bytes.size();
    if (size < kHeaderSize)
        return nullptr;
    if (ReadLe16(data) != 0 || ReadLe16(data + 2) != 1)
        return nullptr;
    const size_t count = ReadLe16(data + 4);
    // An icon file without images has nothing to show.
    if (count == 0 || count * kEntrySize > size - kHeaderSize)
        return nullptr;

    auto record = std::make_unique<IconRecord>();
    record->images.resize(count);
    bool anyUsable = false;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* entry = data + kHeaderSize + i * kEntrySize;
        const uint32_t imageSize = ReadLe32(entry + 8);
        const uint32_t offset = ReadLe32(entry + 12);
        // An image too small for its header (or empty) or reaching past the file is a broken file.
        if (imageSize < kBitmapInfoHeaderSize || offset > size || imageSize > size - offset)
            return nullptr;
        IconImage& image = record->images[i];
        image.offset = offset;
        image.size = imageSize;
        DescribeImage(data + offset, image);
        anyUsable = anyUsable || image.usable;
    }
    if (!anyUsable)
        return nullptr;
    record->bytes = std::move(bytes);
    return record;
}

} // namespace

std::unique_ptr<IconRecord> ParseIconFile(const uint8_t* data, size_t size) {
    if (data == nullptr)
        return nullptr;
    return ParseBytes(std::vector<uint8_t>(data, data + size));
}

std::unique_ptr<IconRecord> ReadIconFile(const std::wstring& path) {
    if (path.empty() || path.size() > kMaxIconPath)
        return nullptr;
    std::vector<uint8_t> bytes;
    if (!Files().ReadFile(path, bytes))
        return nullptr;
    auto record = ParseBytes(std::move(bytes));
    if (record)
        record->fileName = path;
    return record;
}

int ChooseIconImage(const IconRecord& record, int width, int screenDepth) {
    const size_t count = std::min<size_t>(record.images.size(), kMaxIconChoices);
    int best = -1;
    int64_t bestDistance = 0;
    for (size_t i = 0; i < count; ++i) {
        const IconImage& image = record.images[i];
        if (!image.usable || image.width != width)
            continue;
        int64_t distance = image.colorDepth - screenDepth;
        if (distance < 0)
            distance = -distance;
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    if (best < 0 && !record.images.empty() && record.images[0].usable)
        best = 0;
    return best;
}
