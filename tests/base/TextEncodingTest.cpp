#include "base/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

TEST(TextEncodingTest, TellsEveryEncodingApart) {
    struct Case {
        std::vector<uint8_t> bytes;
        TextEncoding encoding;
        std::wstring text; // decoded, for the decodable ones
    };
    const Case cases[] = {
        {{}, TextEncoding::Empty, L""},
        {{0xFF, 0xFE, '[', 0, 0xE4, 0}, TextEncoding::Utf16Le, L"[\u00E4"},
        {{0xFE, 0xFF, 0, '[', 0, 0xE4}, TextEncoding::Utf16Be, L"[\u00E4"},
        {{'[', 0, 'M', 0, 0xE4, 0}, TextEncoding::Utf16LeNoMark, L"[M\u00E4"},
        {{0xEF, 0xBB, 0xBF, 'K', 0xC3, 0xA4}, TextEncoding::Utf8WithMark, L"K\u00E4"},
        {{'K', 0xC3, 0xA4, 's', 'e'}, TextEncoding::Utf8, L"K\u00E4se"},
        {Bytes("[MENU]\r\n"), TextEncoding::Ascii, L"[MENU]\r\n"},
        {{'K', 0xE4, 's', 'e', 0x80}, TextEncoding::Ansi, L"K\u00E4se\u20AC"},
        // A surrogate pair survives; a cut text, a lone surrogate or a bad sequence does not.
        {{0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}, TextEncoding::Utf16Le, L"\xD83D\xDE00"},
        {{0xFF, 0xFE, '[', 0, 'M'}, TextEncoding::Undecodable, L""},
        {{0xFF, 0xFE, 0x00, 0xDE, 'M', 0}, TextEncoding::Undecodable, L""},
        {{0xFE, 0xFF, 0xD8, 0x3D}, TextEncoding::Undecodable, L""},
        {{0xEF, 0xBB, 0xBF, 0xC3}, TextEncoding::Undecodable, L""},
        {{0xEF, 0xBB, 0xBF, 0xC0, 0xAF}, TextEncoding::Undecodable, L""}, // overlong "/"
        {{'M', 'Z', 0x90, 0, 3, 0, 0, 0}, TextEncoding::Undecodable, L""},
    };
    for (const Case& c : cases) {
        const TextEncoding found = DetectTextEncoding(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(found, c.encoding) << "case " << (&c - cases);
        std::wstring text;
        EXPECT_EQ(DecodeWithEncoding(c.bytes.data(), c.bytes.size(), found, text),
                  found != TextEncoding::Undecodable);
        EXPECT_EQ(text, c.text) << "case " << (&c - cases);
    }
}

TEST(TextEncodingTest, EncodesUtf16LeWithMarkAndCrLf) {
    const std::vector<uint8_t> bytes = EncodeProjectText(L"a\nb\r\nc\rd\u00E4");
    const std::vector<uint8_t> expected = {0xFF, 0xFE, 'a', 0, '\r', 0, '\n', 0, 'b', 0, '\r', 0,
                                           '\n', 0,    'c', 0, '\r', 0, '\n', 0, 'd', 0, 0xE4, 0};
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(DetectTextEncoding(bytes.data(), bytes.size()), TextEncoding::Utf16Le);
}

} // namespace
