/*
 * Builds small PNG, JPEG and GIF files in memory, whole or cut, and compares the PictureFault that
 * CheckPictureFile gives for each with a table. The builders can write a length that differs from
 * the bytes really held, which separates a file that stops early (CutShort) from one whose length
 * field points past its end (ClaimsTooMuch). The framing is what counts: the PNG's header data and
 * CRCs are zeros, and it still has to pass as whole.
 */
#include "check/PictureFileCheck.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint8_t> PngWithChunks(uint32_t idatLength, size_t idatHeld, bool end) {
    std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // length goes into the chunk's length field, high byte first, while held is how many data
    // bytes follow. An honest IDAT of 10 takes 8 + 10 + 4 = 22 bytes.
    auto chunk = [&](const char* type, uint32_t length, size_t held) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<uint8_t>(length >> shift));
        bytes.insert(bytes.end(), type, type + 4);
        bytes.insert(bytes.end(), held + 4, 0); // data and CRC
    };
    chunk("IHDR", 13, 13);
    chunk("IDAT", idatLength, idatHeld);
    if (end)
        chunk("IEND", 0, 0);
    return bytes;
}

std::vector<uint8_t> Jpeg(bool end, uint16_t segmentLength = 16) {
    std::vector<uint8_t> bytes = {0xFF,
                                  0xD8,
                                  0xFF,
                                  0xE0,
                                  static_cast<uint8_t>(segmentLength >> 8),
                                  static_cast<uint8_t>(segmentLength)};
    // A segment's length counts its own two bytes, so the default 16 leaves 14 to add. With 60000
    // the same 14 are held, and the claim runs past the end.
    bytes.resize(bytes.size() + 14, 0);
    // Start of scan, then coded data with a stuffed FF 00 and a restart marker.
    const std::vector<uint8_t> scan = {0xFF, 0xDA, 0,    8,    1,    1,    0,    0,   63,
                                       0,    0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56};
    bytes.insert(bytes.end(), scan.begin(), scan.end());
    if (end) {
        bytes.push_back(0xFF);
        bytes.push_back(0xD9);
    }
    return bytes;
}

TEST(PictureFileCheckTest, FindsCutAndOverclaimingFiles) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        PictureFault fault;
    };
    std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x3B};
    std::vector<uint8_t> cutGif(gif.begin(), gif.end() - 1);
    const Case cases[] = {
        {"empty", {}, PictureFault::Empty},
        {"whole PNG", PngWithChunks(10, 10, true), PictureFault::None},
        {"PNG without IEND", PngWithChunks(10, 10, false), PictureFault::CutShort},
        {"PNG chunk longer than the file", PngWithChunks(1000000, 10, true),
         PictureFault::ClaimsTooMuch},
        {"whole JPEG", Jpeg(true), PictureFault::None},
        {"JPEG without its end", Jpeg(false), PictureFault::CutShort},
        {"JPEG segment longer than the file", Jpeg(true, 60000), PictureFault::ClaimsTooMuch},
        {"whole GIF", gif, PictureFault::None},
        {"GIF without trailer", cutGif, PictureFault::CutShort},
        {"bitmap header only", {'B', 'M', 0, 0, 0, 0}, PictureFault::CutShort},
        {"other format", {'I', 'I', 42, 0}, PictureFault::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPictureFile(c.bytes.data(), c.bytes.size()), c.fault) << c.what;
}

} // namespace
