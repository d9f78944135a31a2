// The writer's bytes against the archive layout, computed here independently of the shared
// format code, so a fault that reader and writer share cannot hide behind a round trip.
#include "archive/CArchiveWriter.h"
#include "base/CCrc32.h"
#include "archive/ScrambleText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int32_t Int32At(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<int32_t>(bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
                                (static_cast<uint32_t>(bytes[at + 3]) << 24));
}

uint8_t ScrambleByte(size_t i) {
    const auto text = static_cast<uint8_t>(kScrambleText[i % 32]);
    return static_cast<uint8_t>(static_cast<uint8_t>(~text) + i % 32);
}

} // namespace

TEST(ArchiveWriterTest, LaysOutHeaderDirectoryAndScrambledBlocks) {
    CArchiveWriter writer;
    ASSERT_TRUE(writer.AddEntry(L"images\\logo.bmp", std::vector<uint8_t>(32, 0x5A)));
    ASSERT_TRUE(writer.AddEntry(L"a", {}));
    const std::vector<uint8_t> out = writer.Write();

    // Header, info block, two directory entries, blocks of 64 and 32 bytes.
    ASSERT_EQ(out.size(), 96u + 2 * 256 + 64 + 32);
    EXPECT_EQ(std::string(out.begin(), out.begin() + 7), "MIRO-AR");
    EXPECT_EQ(Int32At(out, 12), 2);
    EXPECT_EQ(out[28], 0);
    for (size_t i = 32; i < 96; ++i)
        ASSERT_EQ(out[i], 0) << "info byte " << i;

    const size_t slot = 96;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&out[slot])), "images\\logo.bmp");
    EXPECT_EQ(Int32At(out, slot + 240), 32);
    EXPECT_EQ(Int32At(out, slot + 244), 32);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&out[slot + 256])), "a");
    EXPECT_EQ(Int32At(out, slot + 256 + 240), 0);

    const size_t data = 96 + 2 * 256;
    for (size_t i = 0; i < 64; ++i) {
        const uint8_t plain = i < 32 ? 0x5A : 0; // the padding is scrambled too
        ASSERT_EQ(out[data + i], plain ^ ScrambleByte(i)) << "block byte " << i;
    }
    for (size_t i = 0; i < 32; ++i)
        ASSERT_EQ(out[data + 64 + i], ScrambleByte(i)) << "empty block byte " << i;
}

TEST(ArchiveWriterTest, PasswordSetsKeyCheckAndEnciphers) {
    CArchiveWriter writer;
    ASSERT_TRUE(writer.AddEntry(L"x", std::vector<uint8_t>(40, 0x11)));
    const std::vector<uint8_t> out = writer.Write(L"abc");

    // Key: the length in digits and the password, repeated to 32 characters.
    const std::wstring key = L"3abc3abc3abc3abc3abc3abc3abc3abc";
    CCrc32 crc;
    crc.BuildTable();
    EXPECT_EQ(static_cast<uint32_t>(Int32At(out, 24)), crc.TextCrc(key, 32));
    EXPECT_NE(out[28], 0);
    const size_t data = 96 + 256;
    ASSERT_EQ(out.size(), data + 64);
    for (size_t i = 0; i < 64; ++i) {
        const uint8_t plain = i < 40 ? 0x11 : 0;
        const auto keyByte = static_cast<uint8_t>(key[i % 32]);
        ASSERT_EQ(out[data + i], plain ^ ScrambleByte(i) ^ keyByte) << "block byte " << i;
    }
}

TEST(ArchiveWriterTest, RefusesNamesTheReaderCouldNotFind) {
    CArchiveWriter writer;
    EXPECT_TRUE(writer.AddEntry(std::wstring(239, L'n'), {}));
    EXPECT_TRUE(writer.Error().empty());
    EXPECT_TRUE(writer.AddEntry(L"Bilder\\\u00C4rger.bmp", {1}));

    const std::wstring refused[] = {
        L"",
        std::wstring(240, L'm'),
        L"\u4E00.txt",             // no form in the ANSI code page
        std::wstring(L"a\0b", 3),  // would be cut at the NUL
        L"bilder\\\u00E4RGER.BMP", // the same name in other letter case
    };
    for (const auto& name : refused) {
        EXPECT_FALSE(writer.AddEntry(name, {})) << name.size();
        EXPECT_FALSE(writer.Error().empty());
    }
    EXPECT_EQ(writer.EntryCount(), 2u);
}

TEST(ArchiveWriterTest, HoldsAtMostAThousandEntries) {
    CArchiveWriter writer;
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(writer.AddEntry(L"f" + std::to_wstring(i), {}));
    EXPECT_FALSE(writer.AddEntry(L"one-more", {}));
    EXPECT_EQ(Int32At(writer.Write(), 12), 1000);
}
