#include "base/TextEncoding.h"

#include "base/Text.h"

#include <initializer_list>
#include <iterator>

namespace {

bool IsHighSurrogate(uint32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}
bool IsLowSurrogate(uint32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

// UTF-16 code units of the bytes; false for an odd count or an unpaired surrogate.
bool DecodeUtf16(const uint8_t* data, size_t size, bool bigEndian, std::wstring& text) {
    if (size % 2 != 0)
        return false;
    text.clear();
    text.reserve(size / 2);
    for (size_t i = 0; i < size; i += 2) {
        const uint32_t unit = bigEndian ? (uint32_t{data[i]} << 8) | data[i + 1]
                                        : (uint32_t{data[i + 1]} << 8) | data[i];
        const bool lowExpected = !text.empty() && IsHighSurrogate(text.back());
        if (lowExpected != IsLowSurrogate(unit))
            return false;
        text.push_back(static_cast<wchar_t>(unit));
    }
    return text.empty() || !IsHighSurrogate(text.back());
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF, no cut sequence.
bool DecodeUtf8(const uint8_t* data, size_t size, std::wstring& text) {
    text.clear();
    text.reserve(size);
    size_t i = 0;
    while (i < size) {
        const uint8_t lead = data[i];
        size_t length = 0;
        uint32_t code = 0, least = 0;
        if (lead < 0x80) {
            text.push_back(static_cast<wchar_t>(lead));
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1Fu, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0Fu, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07u, least = 0x10000;
        } else {
            return false;
        }
        if (size - i < length)
            return false;
        for (size_t k = 1; k < length; ++k) {
            if ((data[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (data[i + k] & 0x3Fu);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
            return false;
        if (code >= 0x10000) {
            code -= 0x10000;
            text.push_back(static_cast<wchar_t>(0xD800 + (code >> 10)));
            text.push_back(static_cast<wchar_t>(0xDC00 + (code & 0x3FF)));
        } else {
            text.push_back(static_cast<wchar_t>(code));
        }
        i += length;
    }
    return true;
}

// Windows-1252 from 0x80 to 0x9F; the five bytes it leaves undefined map to the same code point,
// as Windows maps them.
const uint16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::wstring DecodeWindows1252(const uint8_t* data, size_t size) {
    std::wstring text;
    text.reserve(size);
    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = data[i];
        text.push_back(
            static_cast<wchar_t>(b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : b));
    }
    return text;
}

bool HasMark(const uint8_t* data, size_t size, std::initializer_list<uint8_t> mark) {
    if (size < mark.size())
        return false;
    size_t i = 0;
    for (uint8_t b : mark)
        if (data[i++] != b)
            return false;
    return true;
}

// UTF-16 little endian without a mark: an even count whose NUL bytes all fall on odd positions
// (the high bytes of ASCII letters), and which decodes.
bool LooksLikeUtf16LeWithoutMark(const uint8_t* data, size_t size) {
    if (size < 2 || size % 2 != 0)
        return false;
    size_t zeroHigh = 0;
    for (size_t i = 0; i < size; i += 2) {
        if (data[i] == 0 && data[i + 1] != 0)
            return false;
        zeroHigh += data[i + 1] == 0 ? 1 : 0;
    }
    std::wstring text;
    return zeroHigh * 2 >= size / 2 && DecodeUtf16(data, size, false, text) &&
           text.find(L'\0') == std::wstring::npos;
}

} // namespace

TextEncoding DetectTextEncoding(const uint8_t* data, size_t size) {
    std::wstring text;
    if (size == 0)
        return TextEncoding::Empty;
    if (HasMark(data, size, {0xFF, 0xFE}))
        return DecodeUtf16(data + 2, size - 2, false, text) ? TextEncoding::Utf16Le
                                                            : TextEncoding::Undecodable;
    if (HasMark(data, size, {0xFE, 0xFF}))
        return DecodeUtf16(data + 2, size - 2, true, text) ? TextEncoding::Utf16Be
                                                           : TextEncoding::Undecodable;
    if (HasMark(data, size, {0xEF, 0xBB, 0xBF}))
        return DecodeUtf8(data + 3, size - 3, text) ? TextEncoding::Utf8WithMark
                                                    : TextEncoding::Undecodable;
    bool ascii = true, nul = false;
    for (size_t i = 0; i < size; ++i) {
        ascii = ascii && data[i] < 0x80;
        nul = nul || data[i] == 0;
    }
    if (nul)
        return LooksLikeUtf16LeWithoutMark(data, size) ? TextEncoding::Utf16LeNoMark
                                                       : TextEncoding::Undecodable;
    if (ascii)
        return TextEncoding::Ascii;
    return DecodeUtf8(data, size, text) ? TextEncoding::Utf8 : TextEncoding::Ansi;
}

// The names of the encodings, in the order of the enumeration.
const wchar_t* const kEncodingNames[] = {
    L"empty",                             // Empty
    L"UTF-16 LE with byte-order mark",    // Utf16Le
    L"UTF-16 big-endian",                 // Utf16Be
    L"UTF-16 LE without byte-order mark", // Utf16LeNoMark
    L"UTF-8 with byte-order mark",        // Utf8WithMark
    L"UTF-8",                             // Utf8
    L"ASCII",                             // Ascii
    L"ANSI (Windows-1252)",               // Ansi
    L"undecodable",                       // Undecodable
};
static_assert(std::size(kEncodingNames) == static_cast<size_t>(TextEncoding::Undecodable) + 1);

const wchar_t* TextEncodingName(TextEncoding encoding) {
    return TextOfValue(kEncodingNames, encoding);
}

bool DecodeWithEncoding(const uint8_t* data, size_t size, TextEncoding encoding,
                        std::wstring& text) {
    text.clear();
    switch (encoding) {
    case TextEncoding::Empty:
        return true;
    case TextEncoding::Utf16Le:
        return DecodeUtf16(data + 2, size - 2, false, text);
    case TextEncoding::Utf16Be:
        return DecodeUtf16(data + 2, size - 2, true, text);
    case TextEncoding::Utf16LeNoMark:
        return DecodeUtf16(data, size, false, text);
    case TextEncoding::Utf8WithMark:
        return DecodeUtf8(data + 3, size - 3, text);
    case TextEncoding::Utf8:
        return DecodeUtf8(data, size, text);
    case TextEncoding::Ascii:
    case TextEncoding::Ansi:
        text = DecodeWindows1252(data, size);
        return true;
    case TextEncoding::Undecodable:
        break;
    }
    return false;
}

std::vector<uint8_t> EncodeProjectText(const std::wstring& text) {
    std::vector<uint8_t> bytes{0xFF, 0xFE};
    bytes.reserve(2 + text.size() * 2 + text.size() / 16);
    auto put = [&bytes](wchar_t c) {
        const uint32_t unit = static_cast<uint32_t>(c) & 0xFFFF;
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\r' || c == L'\n') {
            put(L'\r');
            put(L'\n');
            if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
                ++i;
        } else {
            put(c);
        }
    }
    return bytes;
}
