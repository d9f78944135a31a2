#include "check/PictureFileCheck.h"

#include "model/BitmapFileCheck.h"
#include "base/ByteOrder.h"

#include <cstring>

namespace {

const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

bool IsPng(const uint8_t* data, size_t size) {
    return size >= 8 && std::memcmp(data, kPngSignature, 8) == 0;
}
bool IsGif(const uint8_t* data, size_t size) {
    return size >= 6 &&
           (std::memcmp(data, "GIF87a", 6) == 0 || std::memcmp(data, "GIF89a", 6) == 0);
}
bool IsJpeg(const uint8_t* data, size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// Chunk by chunk up to IEND: length, type, data, CRC.
PictureFault CheckPng(const uint8_t* data, size_t size) {
    size_t at = 8;
    while (size - at >= 12) {
        const uint64_t length = ReadBe32(data + at);
        if (length > size - at - 12)
            return PictureFault::ClaimsTooMuch;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0)
            return PictureFault::None;
        at += 12 + static_cast<size_t>(length);
    }
    return PictureFault::CutShort;
}

// Segment by segment; the coded data after a start of scan runs to the next marker that is
// neither a stuffed byte (FF 00) nor a restart (FF D0 to FF D7). The end marker closes the file.
PictureFault CheckJpeg(const uint8_t* data, size_t size) {
    size_t at = 2;
    while (at + 2 <= size) {
        if (data[at] != 0xFF)
            return PictureFault::CutShort; // lost track: treat as damaged
        const uint8_t marker = data[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9)
            return PictureFault::None;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (size - at < 4)
            return PictureFault::CutShort;
        const size_t length = ReadBe16(data + at + 2);
        if (length < 2 || length > size - at - 2)
            return PictureFault::ClaimsTooMuch;
        at += 2 + length;
        if (marker != 0xDA)
            continue;
        while (at + 1 < size) {
            if (data[at] == 0xFF && data[at + 1] != 0x00 &&
                !(data[at + 1] >= 0xD0 && data[at + 1] <= 0xD7))
                break;
            ++at;
        }
        if (at + 1 >= size)
            return PictureFault::CutShort;
    }
    return PictureFault::CutShort;
}

} // namespace

bool IsKnownPictureFormat(const uint8_t* data, size_t size) {
    return IsBitmapFile(data, size) || IsPng(data, size) || IsGif(data, size) || IsJpeg(data, size);
}

PictureFault CheckPictureFile(const uint8_t* data, size_t size) {
    if (size == 0)
        return PictureFault::Empty;
    if (IsBitmapFile(data, size)) {
        if (IsCompleteBitmapFile(data, size))
            return PictureFault::None;
        // Headers that name more pixel bytes than follow, or headers that are themselves cut.
        return size >= 54 ? PictureFault::ClaimsTooMuch : PictureFault::CutShort;
    }
    if (IsPng(data, size))
        return CheckPng(data, size);
    if (IsGif(data, size))
        return size >= 13 && data[size - 1] == 0x3B ? PictureFault::None : PictureFault::CutShort;
    if (IsJpeg(data, size))
        return CheckJpeg(data, size);
    return PictureFault::None;
}
