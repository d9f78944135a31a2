#include "MemoryFileSystem.h"
#include "base/CByteBuffer2.h"
#include "base/CCrc32.h"

#include <gtest/gtest.h>

#include <cstring>

class ByteBufferTest : public ::testing::Test {
protected:
    RecordingMessageBox messages;
    ScopedPlatform platform{Platform{nullptr, nullptr, &messages, nullptr}};
    CByteBuffer2 buffer;
};

TEST_F(ByteBufferTest, AllocateReplacesTheBlock) {
    EXPECT_EQ(buffer.Data(), nullptr);
    EXPECT_EQ(buffer.Size(), 0);

    uint8_t* block = buffer.Allocate(16, true);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0xAB, 16); // the whole block is writable (ASan checks)
    EXPECT_EQ(buffer.Size(), 16);

    uint8_t* empty = buffer.Allocate(0, true);
    EXPECT_NE(empty, nullptr);
    EXPECT_EQ(buffer.Data(), empty);
    EXPECT_EQ(buffer.Size(), 0);
    EXPECT_TRUE(buffer.ErrorText().empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ByteBufferTest, FailureIsReportedOnlyWhenAsked) {
    buffer.Allocate(8, false);
    EXPECT_EQ(buffer.Allocate(-1, false), nullptr);
    EXPECT_EQ(buffer.Data(), nullptr);
    EXPECT_EQ(buffer.Size(), 0);
    EXPECT_TRUE(messages.shown.empty());

    EXPECT_EQ(buffer.Allocate(-5, true), nullptr);
    EXPECT_EQ(buffer.ErrorText(), L"Can not allocate enough memory\t");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, L"Can not allocate enough memory\t");
    EXPECT_EQ(messages.shown[0].caption, L"Error");
    EXPECT_EQ(messages.shown[0].flags, kMbOk | kMbIconError);

    ASSERT_NE(buffer.Allocate(4, true), nullptr);
    EXPECT_TRUE(buffer.ErrorText().empty());
}

TEST_F(ByteBufferTest, AssignCopiesAndNeverReports) {
    const uint8_t source[] = {1, 2, 3, 4, 5};
    uint8_t* block = buffer.Assign(5, source);
    ASSERT_NE(block, nullptr);
    EXPECT_NE(block, source);
    EXPECT_EQ(std::memcmp(block, source, 5), 0);
    EXPECT_EQ(buffer.Size(), 5);

    EXPECT_EQ(buffer.Assign(-1, source), nullptr);
    EXPECT_EQ(buffer.Assign(3, nullptr), nullptr);
    EXPECT_EQ(buffer.Size(), 0);
    EXPECT_NE(buffer.Assign(0, nullptr), nullptr);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(Crc32, KnownValues) {
    CCrc32 crc;
    crc.BuildTable();
    struct Case {
        std::wstring text;
        size_t count;
        uint32_t value;
    } cases[] = {
        {L"", 0, 0},
        {L"123456789", 9, 0xCBF43926u},
        {L"123456789xyz", 9, 0xCBF43926u}, // only the first count characters
        {L"a", 1, 0xE8B7BE43u},
        {L"The quick brown fox jumps over the lazy dog", 43, 0x414FA339u},
        {L"123456789", 100, 0xCBF43926u}, // a count past the end stops at the end
    };
    for (const auto& c : cases)
        EXPECT_EQ(crc.TextCrc(c.text, c.count), c.value) << ToUtf8(c.text) << " / " << c.count;
}

TEST(Crc32, OnlyTheLowByteOfEachCharacterCounts) {
    CCrc32 crc;
    crc.BuildTable();
    // U+0131 and U+0231 share the low byte 0x31 ('1').
    const std::wstring high = L"\u0131\u0232\u0333456789";
    EXPECT_EQ(crc.TextCrc(high, high.size()), 0xCBF43926u);
}
