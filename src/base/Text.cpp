#include "base/Text.h"

#include "base/Platform.h"

namespace {

wchar_t UpperOf(wchar_t c) {
    if (c >= L'a' && c <= L'z')
        return static_cast<wchar_t>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<wchar_t>(c - 32);
    if (c == 0xFF)
        return static_cast<wchar_t>(0x178);
    return c;
}

wchar_t LowerOf(wchar_t c) {
    if (c >= L'A' && c <= L'Z')
        return static_cast<wchar_t>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<wchar_t>(c + 32);
    if (c == 0x178)
        return static_cast<wchar_t>(0xFF);
    return c;
}

} // namespace

bool IsSpaceOrTab(wchar_t c) {
    return c == L' ' || c == L'\t';
}

bool IsWhiteSpace(wchar_t c) {
    return c == L' ' || (c >= 9 && c <= 13);
}

size_t SkipSpacesAndTabs(const std::wstring& text, size_t start, size_t end) {
    while (start < end && IsSpaceOrTab(text[start]))
        ++start;
    return start;
}

size_t BackOverSpacesAndTabs(const std::wstring& text, size_t start, size_t end) {
    while (end > start && IsSpaceOrTab(text[end - 1]))
        --end;
    return end;
}

std::wstring Trim(const std::wstring& text, size_t start, size_t end) {
    start = SkipSpacesAndTabs(text, start, end);
    end = BackOverSpacesAndTabs(text, start, end);
    return text.substr(start, end - start);
}

std::wstring Trim(const std::wstring& text) {
    return Trim(text, 0, text.size());
}

std::wstring TrimEnd(const std::wstring& text) {
    return text.substr(0, BackOverSpacesAndTabs(text, 0, text.size()));
}

std::wstring TrimIncludingCr(const std::wstring& text) {
    const size_t first = text.find_first_not_of(L" \t\r");
    if (first == std::wstring::npos)
        return std::wstring();
    const size_t last = text.find_last_not_of(L" \t\r");
    return text.substr(first, last - first + 1);
}

void ReplaceFirst(std::wstring& text, const std::wstring& oldText, const std::wstring& newText) {
    if (oldText.empty())
        return;
    const size_t at = text.find(oldText);
    if (at != std::wstring::npos)
        text.replace(at, oldText.size(), newText);
}

void ReplaceAll(std::wstring& text, const std::wstring& oldText, const std::wstring& newText) {
    if (oldText.empty())
        return;
    // Each round searches from the start again, so a replacement can complete a new match.
    // A new text that holds the old one would replace itself without end: then the search goes
    // on after the inserted text instead.
    const bool selfContaining = newText.find(oldText) != std::wstring::npos;
    size_t at = text.find(oldText);
    while (at != std::wstring::npos) {
        text.replace(at, oldText.size(), newText);
        at = selfContaining ? text.find(oldText, at + newText.size()) : text.find(oldText);
    }
}

std::wstring ToUpper(std::wstring text) {
    for (auto& c : text)
        c = UpperOf(c);
    return text;
}

std::wstring ToLower(std::wstring text) {
    for (auto& c : text)
        c = LowerOf(c);
    return text;
}

bool EqualsNoCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (UpperOf(a[i]) != UpperOf(b[i]))
            return false;
    return true;
}

int32_t WToL(const std::wstring& text) {
    size_t i = 0;
    while (i < text.size() && IsWhiteSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        negative = text[i] == L'-';
        ++i;
    }
    int64_t value = 0;
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 + (text[i] - L'0');
        if (value > limit)
            value = limit;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

std::wstring DecimalText(int64_t value, int width) {
    bool negative = value < 0;
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::wstring digits;
    do {
        digits.insert(digits.begin(), static_cast<wchar_t>(L'0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    int padTo = negative ? width - 1 : width;
    while (static_cast<int>(digits.size()) < padTo)
        digits.insert(digits.begin(), L'0');
    return negative ? L"-" + digits : digits;
}

std::vector<std::wstring> SplitAt(const std::wstring& text, wchar_t separator) {
    std::vector<std::wstring> parts;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::wstring::npos)
            end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<std::wstring> SplitLines(const std::wstring& text) {
    return SplitAt(text, L'\n');
}

size_t ProfileLineEnd(const std::wstring& text, size_t start, size_t& next) {
    const size_t end = text.find_first_of(L"\r\n", start);
    if (end == std::wstring::npos) {
        next = text.size();
        return text.size();
    }
    next =
        text[end] == L'\r' && end + 1 < text.size() && text[end + 1] == L'\n' ? end + 2 : end + 1;
    return end;
}

std::vector<std::wstring> SplitProfileLines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t next = 0;
        const size_t end = ProfileLineEnd(text, start, next);
        lines.push_back(text.substr(start, end - start));
        start = next;
    }
    return lines;
}

std::wstring FormatValues(const std::wstring& format, const std::vector<std::wstring>& values) {
    std::wstring result;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == L'%' && i + 1 < format.size() && format[i + 1] == L's') {
            if (next < values.size())
                result += values[next];
            ++next;
            ++i;
        } else {
            result.push_back(format[i]);
        }
    }
    return result;
}

std::wstring DecodeUtf16Le(const uint8_t* data, size_t size) {
    std::wstring text;
    text.reserve(size / 2);
    for (size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));
    return text;
}

std::wstring DecodeText(const uint8_t* data, size_t size) {
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE)
        return DecodeUtf16Le(data + 2, size - 2);
    if (size >= 2 && data[0] == 0xFE && data[1] == 0xFF) {
        std::wstring text;
        text.reserve(size / 2);
        for (size_t i = 2; i + 1 < size; i += 2)
            text.push_back(static_cast<wchar_t>((data[i] << 8) | data[i + 1]));
        return text;
    }
    if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF)
        return FromUtf8(std::string(reinterpret_cast<const char*>(data + 3), size - 3));
    return CodePage().ToWide(reinterpret_cast<const char*>(data), size);
}

std::vector<uint8_t> EncodeUtf16LeWithBom(const std::wstring& text) {
    std::vector<uint8_t> bytes{0xFF, 0xFE};
    bytes.reserve(2 + text.size() * 2);
    for (wchar_t c : text) {
        bytes.push_back(static_cast<uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<uint8_t>((c >> 8) & 0xFF));
    }
    return bytes;
}

std::wstring FromUtf8(const std::string& text) {
    std::wstring result;
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        uint32_t code = 0xFFFD;
        size_t length = 1;
        if (b < 0x80) {
            code = b;
        } else if ((b & 0xE0) == 0xC0) {
            length = 2;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4;
        }
        if (length > 1) {
            if (i + length > text.size()) {
                length = 1;
            } else {
                code = b & (0x7F >> length);
                for (size_t k = 1; k < length; ++k) {
                    auto c = static_cast<unsigned char>(text[i + k]);
                    if ((c & 0xC0) != 0x80) {
                        code = 0xFFFD;
                        length = k;
                        break;
                    }
                    code = (code << 6) | (c & 0x3F);
                }
            }
        }
        if (code >= 0x10000 && code <= 0x10FFFF) {
            code -= 0x10000;
            result.push_back(static_cast<wchar_t>(0xD800 + (code >> 10)));
            result.push_back(static_cast<wchar_t>(0xDC00 + (code & 0x3FF)));
        } else {
            result.push_back(static_cast<wchar_t>(code > 0x10FFFF ? 0xFFFD : code));
        }
        i += length;
    }
    return result;
}

std::string ToUtf8(const std::wstring& text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t code = static_cast<uint32_t>(text[i]) & 0xFFFF;
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < text.size()) {
            uint32_t low = static_cast<uint32_t>(text[i + 1]) & 0xFFFF;
            if (low >= 0xDC00 && low < 0xE000) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        if (code < 0x80) {
            result.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (code >> 6)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (code >> 12)));
            result.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (code >> 18)));
            result.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return result;
}

std::wstring Printable(const std::wstring& name) {
    static const wchar_t kHex[] = L"0123456789ABCDEF";
    std::wstring result;
    for (wchar_t c : name) {
        const auto code = static_cast<uint32_t>(c);
        if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            result += L"\\x";
            result += kHex[(code >> 4) & 0xF];
            result += kHex[code & 0xF];
        } else {
            result += c;
        }
    }
    return result;
}
