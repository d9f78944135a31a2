// Icon files built byte by byte: the fields of every image, the choice of the big and small
// image by screen depth, and the refusal of files that would send a reader past their bytes.
#include "model/IconFile.h"
#include "MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

void Set32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

struct ImageSpec {
    int width;
    int bitsPerPixel;
    uint32_t colorsUsed = 0;
};

size_t RowBytes(int bitsPerPixel, int width) {
    return (bitsPerPixel * width + 31) / 32 * 4;
}

size_t TableBytes(const ImageSpec& spec) {
    if (spec.colorsUsed != 0)
        return spec.colorsUsed * 4;
    return spec.bitsPerPixel <= 8 ? (size_t{4} << spec.bitsPerPixel) : 0;
}

// A square bottom-up DIB with colour table, colour bits and mask, as icon files hold them.
std::vector<uint8_t> DibImage(const ImageSpec& spec) {
    std::vector<uint8_t> out;
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(spec.width));
    Put32(out, static_cast<uint32_t>(spec.width * 2));
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(spec.bitsPerPixel));
    for (int i = 0; i < 4; ++i)
        Put32(out, 0); // compression, image size, resolution
    Put32(out, spec.colorsUsed);
    Put32(out, 0);
    out.resize(out.size() + TableBytes(spec) +
                   RowBytes(spec.bitsPerPixel, spec.width) * spec.width +
                   RowBytes(1, spec.width) * spec.width,
               0x5A);
    return out;
}

// Header, directory and the images one after another.
std::vector<uint8_t> IconFile(const std::vector<std::vector<uint8_t>>& images, uint16_t type = 1) {
    std::vector<uint8_t> out;
    Put16(out, 0);
    Put16(out, type);
    Put16(out, static_cast<uint32_t>(images.size()));
    size_t offset = 6 + 16 * images.size();
    for (const auto& image : images) {
        for (int i = 0; i < 8; ++i)
            out.push_back(0); // size, colours, reserved, planes, bit count: not read
        Put32(out, static_cast<uint32_t>(image.size()));
        Put32(out, static_cast<uint32_t>(offset));
        offset += image.size();
    }
    for (const auto& image : images)
        out.insert(out.end(), image.begin(), image.end());
    return out;
}

std::vector<uint8_t> IconOf(const std::vector<ImageSpec>& specs) {
    std::vector<std::vector<uint8_t>> images;
    for (const auto& spec : specs)
        images.push_back(DibImage(spec));
    return IconFile(images);
}

std::unique_ptr<IconRecord> Parse(const std::vector<uint8_t>& bytes) {
    return ParseIconFile(bytes.data(), bytes.size());
}

// What newer icon files hold for their largest image instead of a DIB.
std::vector<uint8_t> PngImage() {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    png.resize(64, 0);
    return png;
}

TEST(IconFileTest, ImageFieldsAndAddresses) {
    struct Case {
        ImageSpec spec;
        size_t colorBits; // header + colour table
        size_t mask;      // colour bits + padded rows
    };
    const Case cases[] = {
        {{16, 1}, 40 + 8, 48 + 4 * 16},       {{16, 4}, 40 + 64, 104 + 8 * 16},
        {{32, 8}, 40 + 1024, 1064 + 32 * 32}, {{32, 8, 3}, 40 + 12, 52 + 32 * 32},
        {{16, 24}, 40, 40 + 48 * 16},         {{32, 32}, 40, 40 + 128 * 32},
        {{20, 4}, 40 + 64, 104 + 12 * 20}, // rows padded to 32 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.spec.width) + " px, " + std::to_string(c.spec.bitsPerPixel) +
                     " bits, " + std::to_string(c.spec.colorsUsed) + " colours");
        const auto bytes = IconOf({c.spec});
        const auto record = Parse(bytes);
        ASSERT_TRUE(record);
        ASSERT_EQ(record->images.size(), 1u);
        const IconImage& image = record->images[0];
        EXPECT_EQ(image.width, c.spec.width);
        EXPECT_EQ(image.height, c.spec.width);
        EXPECT_EQ(image.colorDepth, c.spec.bitsPerPixel);
        EXPECT_TRUE(image.usable);
        EXPECT_EQ(image.offset, 22u);
        EXPECT_EQ(image.size, bytes.size() - 22);
        EXPECT_EQ(image.colorBits, c.colorBits);
        EXPECT_EQ(image.mask, c.mask);
        EXPECT_EQ(image.mask + RowBytes(1, c.spec.width) * c.spec.width, image.size);
        EXPECT_EQ(record->ImageBytes(image), record->bytes.data() + 22);
    }
}

TEST(IconFileTest, FindDibBitsColourTable) {
    struct Case {
        uint32_t headerSize;
        uint16_t bitsPerPixel;
        uint32_t colorsUsed;
        int64_t bits;
    };
    const Case cases[] = {
        {40, 1, 0, 48},     {40, 4, 0, 104},     {40, 8, 0, 1064}, {40, 16, 0, 40},
        {40, 2, 0, 40},     {40, 24, 5, 60},     {108, 4, 0, 172}, // a larger header counts whole
        {40, 8, 16385, 44},                      // the table's byte count wraps at 65,536
        {39, 8, 0, -1},     {40, 8, 0x4000, 40}, // 65,536 bytes wrap to none
        {2000, 8, 0, -1},                        // past the buffer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.headerSize) + "/" + std::to_string(c.bitsPerPixel) + "/" +
                     std::to_string(c.colorsUsed));
        std::vector<uint8_t> header(40, 0);
        Set32(header, 0, c.headerSize);
        header[14] = static_cast<uint8_t>(c.bitsPerPixel);
        Set32(header, 32, c.colorsUsed);
        header.resize(1200, 0);
        EXPECT_EQ(FindDibBits(header.data(), header.size()), c.bits);
    }
    std::vector<uint8_t> shortHeader(39, 0);
    shortHeader[0] = 40;
    EXPECT_EQ(FindDibBits(shortHeader.data(), shortHeader.size()), -1);
}

TEST(IconFileTest, ChoiceByScreenDepth) {
    // 32 × 32 at 4, 8 and 32 bits, then 16 × 16 at 4 and 8 bits.
    const auto record = Parse(IconOf({{32, 4}, {32, 8}, {32, 32}, {16, 4}, {16, 8}}));
    ASSERT_TRUE(record);
    struct Case {
        int screenDepth, big, small;
    };
    const Case cases[] = {
        {32, 2, 4}, {16, 1, 4}, // distance 8 against 12 and 16
        {20, 1, 4},             // 8 and 32 bits tie, both 12 off: the first wins
        {24, 2, 4}, {4, 0, 3},  {1, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenDepth);
        EXPECT_EQ(ChooseIconImage(*record, kBigIconWidth, c.screenDepth), c.big);
        EXPECT_EQ(ChooseIconImage(*record, kSmallIconWidth, c.screenDepth), c.small);
    }
}

TEST(IconFileTest, ChoiceFallsBackToImageZero) {
    const auto record = Parse(IconOf({{48, 8}, {32, 4}}));
    ASSERT_TRUE(record);
    EXPECT_EQ(ChooseIconImage(*record, kSmallIconWidth, 32), 0);
    EXPECT_EQ(ChooseIconImage(*record, kBigIconWidth, 32), 1);
}

TEST(IconFileTest, ChoiceLooksAtTwentyImages) {
    std::vector<ImageSpec> specs(20, ImageSpec{32, 4});
    specs.push_back({32, 32});
    const auto record = Parse(IconOf(specs));
    ASSERT_TRUE(record);
    ASSERT_EQ(record->images.size(), 21u);
    EXPECT_EQ(ChooseIconImage(*record, kBigIconWidth, 32), 0);
}

TEST(IconFileTest, UnusableImagesAreKeptButNeverChosen) {
    const auto withPng = Parse(IconFile({PngImage(), DibImage({32, 8}), DibImage({32, 32})}));
    ASSERT_TRUE(withPng);
    EXPECT_FALSE(withPng->images[0].usable);
    EXPECT_EQ(ChooseIconImage(*withPng, kBigIconWidth, 32), 2);
    EXPECT_EQ(ChooseIconImage(*withPng, kSmallIconWidth, 32), -1); // image 0 cannot be used

    // Headers whose bits or mask would lie outside the image.
    auto truncatedMask = DibImage({32, 32});
    truncatedMask.pop_back();
    auto zeroWidth = DibImage({32, 8});
    Set32(zeroWidth, 4, 0);
    auto negativeHeight = DibImage({32, 8});
    Set32(negativeHeight, 8, static_cast<uint32_t>(-64));
    auto hugeWidth = DibImage({32, 8});
    Set32(hugeWidth, 4, 0x7FFFFFFF);
    auto hugeDepth = DibImage({32, 8});
    hugeDepth[12] = hugeDepth[13] = hugeDepth[14] = hugeDepth[15] = 0xFF;
    auto smallHeaderSize = DibImage({32, 8});
    Set32(smallHeaderSize, 0, 12);
    const std::vector<uint8_t>* broken[] = {&truncatedMask, &zeroWidth, &negativeHeight,
                                            &hugeWidth,     &hugeDepth, &smallHeaderSize};
    for (const auto* image : broken) {
        const auto record = Parse(IconFile({*image, DibImage({16, 4})}));
        ASSERT_TRUE(record);
        EXPECT_FALSE(record->images[0].usable);
        EXPECT_TRUE(record->images[1].usable);
        EXPECT_EQ(ChooseIconImage(*record, kBigIconWidth, 32), -1);
        EXPECT_EQ(ChooseIconImage(*record, kSmallIconWidth, 32), 1);
    }
}

TEST(IconFileTest, RefusesBrokenFiles) {
    const auto good = IconOf({{32, 8}, {16, 4}});
    ASSERT_TRUE(Parse(good));
    const size_t firstEntry = 6;
    auto withByte = [&](size_t at, uint8_t value) {
        auto bytes = good;
        bytes[at] = value;
        return bytes;
    };
    auto withEntry32 = [&](size_t field, uint32_t value) {
        auto bytes = good;
        Set32(bytes, firstEntry + field, value);
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"short header", {0, 0, 1, 0, 1}},
        {"reserved not 0", withByte(0, 1)},
        {"cursor file", IconFile({DibImage({32, 8})}, 2)},
        {"no images", {0, 0, 1, 0, 0, 0}},
        {"directory cut short", std::vector<uint8_t>(good.begin(), good.begin() + 6 + 16 + 8)},
        {"count past the directory", withByte(4, 0xFF)},
        {"image cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"image size 0", withEntry32(8, 0)},
        {"image smaller than its header", withEntry32(8, 39)},
        {"offset past the end", withEntry32(12, static_cast<uint32_t>(good.size() + 1))},
        {"size past the end", withEntry32(8, static_cast<uint32_t>(good.size()))},
        {"offset and size wrap",
         [&] {
             auto bytes = withEntry32(12, 0xFFFFFFF0u);
             Set32(bytes, firstEntry + 8, 0x20);
             return bytes;
         }()},
        {"no usable image", IconFile({PngImage()})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ParseIconFile(c.bytes.data(), c.bytes.size()));
    }
    EXPECT_FALSE(ParseIconFile(nullptr, 0));
}

TEST(IconFileTest, ReadIconFileThroughFiles) {
    MemoryFileSystem files;
    ScopedPlatform platform{Platform{&files, nullptr, nullptr, nullptr}};
    const std::wstring path = L"C:\\medium\\menu.ico";
    files.AddFile(path, IconOf({{32, 32}, {16, 32}}));
    const auto record = ReadIconFile(path);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->fileName, path);
    EXPECT_EQ(record->images.size(), 2u);

    EXPECT_FALSE(ReadIconFile(L"C:\\medium\\missing.ico"));
    EXPECT_FALSE(ReadIconFile(L""));
    files.AddTextFile(L"C:\\medium\\text.ico", "not an icon");
    EXPECT_FALSE(ReadIconFile(L"C:\\medium\\text.ico"));

    // 259 characters are the longest path taken.
    const std::wstring folder = L"C:\\" + std::wstring(240, L'd');
    const std::wstring longest =
        folder + L"\\" + std::wstring(259 - folder.size() - 5, L'n') + L".ico";
    ASSERT_EQ(longest.size(), 259u);
    files.AddFile(longest, IconOf({{32, 32}}));
    EXPECT_TRUE(ReadIconFile(longest));
    const std::wstring tooLong =
        folder + L"\\" + std::wstring(260 - folder.size() - 5, L'n') + L".ico";
    files.AddFile(tooLong, IconOf({{32, 32}}));
    EXPECT_FALSE(ReadIconFile(tooLong));
}

} // namespace
