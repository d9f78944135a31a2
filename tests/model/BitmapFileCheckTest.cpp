// Bitmap files are checked before the picture loader sees them: it trusts their headers.
#include "model/BitmapFileCheck.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

// A width x height file with a 40-byte info header and no colour table.
std::vector<uint8_t> Bitmap(int32_t width, int32_t height, uint32_t bits, uint32_t compression = 0,
                            uint32_t imageSize = 0) {
    const uint32_t stride = (static_cast<uint32_t>(width < 0 ? 0 : width) * bits + 31) / 32 * 4;
    const uint32_t rows = static_cast<uint32_t>(height < 0 ? -height : height);
    const uint32_t pixels = compression == 0 || compression == 3 ? stride * rows : imageSize;
    std::vector<uint8_t> b(54 + pixels);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<uint32_t>(b.size()));
    Put32(b, 10, 54);
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<uint32_t>(width));
    Put32(b, 22, static_cast<uint32_t>(height));
    Put16(b, 26, 1);
    Put16(b, 28, bits);
    Put32(b, 30, compression);
    Put32(b, 34, imageSize);
    return b;
}

std::vector<uint8_t> CoreBitmap(uint32_t width, uint32_t height, uint32_t bits) {
    const uint32_t stride = (width * bits + 31) / 32 * 4;
    std::vector<uint8_t> b(26 + stride * height);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 10, 26);
    Put32(b, 14, 12);
    Put16(b, 18, width);
    Put16(b, 20, height);
    Put16(b, 22, 1);
    Put16(b, 24, bits);
    return b;
}

TEST(BitmapFileCheckTest, CompleteFilesPass) {
    const std::vector<uint8_t> files[] = {
        Bitmap(16, 8, 24),   Bitmap(16, -8, 24),    Bitmap(3, 3, 1),         Bitmap(5, 2, 4),
        Bitmap(7, 1, 32, 3), CoreBitmap(16, 8, 24), Bitmap(16, 8, 8, 1, 20), // run lengths of a
                                                                             // stated size
    };
    for (const auto& f : files)
        EXPECT_TRUE(IsCompleteBitmapFile(f.data(), f.size())) << f.size();
}

TEST(BitmapFileCheckTest, CutOrInconsistentFilesFail) {
    const auto whole = Bitmap(16, 8, 24);
    // Every cut short of the last byte of the pixel rows.
    for (size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(IsCompleteBitmapFile(whole.data(), size)) << size;

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    auto edit = [&](const char* what, size_t at, uint32_t value, bool wide = true) {
        auto b = whole;
        wide ? Put32(b, at, value) : Put16(b, at, value);
        cases.push_back({what, b});
    };
    edit("pixels start past the end", 10, static_cast<uint32_t>(whole.size() + 1));
    edit("pixels start inside the header", 10, 40);
    edit("header size unknown", 14, 20);
    edit("header larger than the file", 14, 0xFFFFFFF0u);
    edit("zero width", 18, 0);
    edit("negative width", 18, 0xFFFFFFFFu);
    edit("zero height", 22, 0);
    edit("huge height", 22, 0x7FFFFFFF);
    edit("odd bit count", 28, 7, false);
    edit("compressed without a size", 30, 1);
    auto rle = Bitmap(16, 8, 8, 1, 20);
    Put32(rle, 34, 21);
    cases.push_back({"compressed size past the end", rle});
    auto notBm = whole;
    notBm[1] = 'N';
    cases.push_back({"no signature", notBm});
    for (const auto& c : cases)
        EXPECT_FALSE(IsCompleteBitmapFile(c.bytes.data(), c.bytes.size())) << c.what;
    EXPECT_FALSE(IsCompleteBitmapFile(nullptr, 100));
}

} // namespace
