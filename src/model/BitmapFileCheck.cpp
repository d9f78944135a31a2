#include "model/BitmapFileCheck.h"
#include "base/ByteOrder.h"

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kRgb = 0, kBitfields = 3, kAlphaBitfields = 6;

} // namespace

bool IsBitmapFile(const uint8_t* data, size_t size) {
    return data && size >= 2 && data[0] == 'B' && data[1] == 'M';
}

bool IsCompleteBitmapFile(const uint8_t* data, size_t size) {
    if (!IsBitmapFile(data, size) || size < kFileHeaderSize + 4)
        return false;
    const uint64_t offBits = ReadLe32(data + 10);
    const uint8_t* info = data + kFileHeaderSize;
    const uint32_t headerSize = ReadLe32(info);
    if ((headerSize != kCoreHeaderSize && headerSize < kInfoHeaderSize) ||
        headerSize > size - kFileHeaderSize)
        return false;

    int64_t width = 0, height = 0;
    uint32_t bitCount = 0, compression = kRgb, imageSize = 0;
    if (headerSize == kCoreHeaderSize) {
        width = ReadLe16(info + 4);
        height = ReadLe16(info + 6);
        bitCount = ReadLe16(info + 10);
    } else {
        width = static_cast<int32_t>(ReadLe32(info + 4));
        height = static_cast<int32_t>(ReadLe32(info + 8));
        bitCount = ReadLe16(info + 14);
        compression = ReadLe32(info + 16);
        imageSize = ReadLe32(info + 20);
    }
    if (width <= 0 || height == 0)
        return false;
    if (height < 0)
        height = -height;
    // The pixels start after the headers (and any colour table).
    if (offBits < kFileHeaderSize + headerSize || offBits > size)
        return false;
    const uint64_t available = size - offBits;

    if (compression == kRgb || compression == kBitfields || compression == kAlphaBitfields) {
        if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
            bitCount != 32)
            return false;
        const uint64_t stride = (static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4;
        return stride * static_cast<uint64_t>(height) <= available;
    }
    // Compressed data (run lengths, embedded JPEG or PNG) states its size.
    return imageSize > 0 && imageSize <= available;
}
