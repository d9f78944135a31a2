#include "model/PictureSize.h"

#include "model/BitmapFileCheck.h"
#include "base/ByteOrder.h"

#include <cstdint>
#include <cstring>

namespace {

bool BitmapSize(const uint8_t* data, size_t size, int32_t& width, int32_t& height) {
    if (!IsCompleteBitmapFile(data, size))
        return false;
    const uint8_t* info = data + 14;
    if (ReadLe32(info) == 12) { // the old core header has 16-bit sizes
        width = static_cast<int32_t>(ReadLe16(info + 4));
        height = static_cast<int32_t>(ReadLe16(info + 6));
        return true;
    }
    width = static_cast<int32_t>(ReadLe32(info + 4));
    // A negative height is a top-down bitmap of that many rows.
    const int64_t rows = static_cast<int32_t>(ReadLe32(info + 8));
    height = static_cast<int32_t>(rows < 0 ? -rows : rows);
    return width > 0 && rows != INT32_MIN;
}

bool PngSize(const uint8_t* data, size_t size, int32_t& width, int32_t& height) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (size < 24 || std::memcmp(data, kSignature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4))
        return false;
    const uint32_t w = ReadBe32(data + 16), h = ReadBe32(data + 20);
    if (w > INT32_MAX || h > INT32_MAX)
        return false;
    width = static_cast<int32_t>(w);
    height = static_cast<int32_t>(h);
    return true;
}

bool GifSize(const uint8_t* data, size_t size, int32_t& width, int32_t& height) {
    if (size < 10 || (std::memcmp(data, "GIF87a", 6) != 0 && std::memcmp(data, "GIF89a", 6) != 0))
        return false;
    width = static_cast<int32_t>(ReadLe16(data + 6));
    height = static_cast<int32_t>(ReadLe16(data + 8));
    return true;
}

// The frame header (SOF0 to SOF15 but for the DHT, JPG and DAC markers) holds the size.
bool JpegSize(const uint8_t* data, size_t size, int32_t& width, int32_t& height) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return false;
    size_t at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF)
            return false;
        const uint8_t marker = data[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        const size_t length = ReadBe16(data + at + 2);
        if (length < 2)
            return false;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > size || length < 7)
                return false;
            height = static_cast<int32_t>(ReadBe16(data + at + 5));
            width = static_cast<int32_t>(ReadBe16(data + at + 7));
            return true;
        }
        at += 2 + length;
    }
    return false;
}

} // namespace

bool ReadPictureSize(const uint8_t* data, size_t size, int32_t& width, int32_t& height) {
    width = 0;
    height = 0;
    if (!data)
        return false;
    return BitmapSize(data, size, width, height) || PngSize(data, size, width, height) ||
           GifSize(data, size, width, height) || JpegSize(data, size, width, height);
}
