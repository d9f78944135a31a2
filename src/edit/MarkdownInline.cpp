#include "edit/MarkdownInline.h"

#include <cwctype>

namespace {

bool StartsWith(const std::wstring& text, size_t at, const wchar_t* start) {
    return text.compare(at, std::char_traits<wchar_t>::length(start), start) == 0;
}

bool IsEscapable(wchar_t c) {
    return std::wstring(L"\\`*_{}[]()#+-.!|<>").find(c) != std::wstring::npos;
}

// Letters and digits of any script, and "_"; not the punctuation and symbols of Latin-1, of the
// general punctuation and symbol blocks, of CJK punctuation or of the full-width forms.
bool IsWordCharacter(wchar_t c) {
    if (c < 0x80)
        return c == L'_' || std::iswalnum(c) != 0;
    if (c < 0xC0 || c == 0xD7 || c == 0xF7)
        return false;
    return !(c >= 0x2000 && c < 0x2C00) && !(c >= 0x3000 && c < 0x3040) &&
           !(c >= 0xFE30 && c < 0xFE50) && !(c >= 0xFF00 && c < 0xFF10);
}

bool IsSafeAddress(const std::wstring& target) {
    return LinkActionOf(target) == RtfLinkAction::Open;
}

// Where the bracket at open closes, brackets inside counted; npos when it does not.
size_t MatchingBracket(const std::wstring& text, size_t open, wchar_t opening, wchar_t closing) {
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == L'\\') {
            ++i;
            continue;
        }
        if (text[i] == opening)
            ++depth;
        else if (text[i] == closing && --depth == 0)
            return i;
    }
    return std::wstring::npos;
}

// "[label](target)" at i: its parts and the index past it.
bool ParseLink(const std::wstring& text, size_t i, std::wstring& label, std::wstring& target,
               size_t& end) {
    const size_t close = MatchingBracket(text, i, L'[', L']');
    if (close == std::wstring::npos || close + 1 >= text.size() || text[close + 1] != L'(')
        return false;
    const size_t paren = MatchingBracket(text, close + 1, L'(', L')');
    if (paren == std::wstring::npos)
        return false;
    label = text.substr(i + 1, close - i - 1);
    target = text.substr(close + 2, paren - close - 2);
    // A title after the target ("x.png "Title"") is not shown.
    const size_t blank = target.find(L' ');
    if (blank != std::wstring::npos)
        target.erase(blank);
    end = paren + 1;
    return true;
}

class InlineWriter {
public:
    InlineWriter(std::vector<RtfMark>& marks, const RtfOptions& options)
        : marks_(marks), options_(options) {}

    InlineText Write(const std::wstring& text) {
        InlineText out;
        size_t i = 0;
        while (i < text.size())
            i = Step(text, i, out);
        return out;
    }

private:
    void Literal(const std::wstring& text, InlineText& out) {
        out.rtf += RtfEscape(text);
        out.plain += text;
    }

    void Group(const char* controls, const InlineText& inner, InlineText& out) {
        out.rtf += std::string("{") + controls + " " + inner.rtf + "}";
        out.plain += inner.plain;
    }

    // One piece of text from i on; the index past it.
    size_t Step(const std::wstring& text, size_t i, InlineText& out) {
        const wchar_t c = text[i];
        if (c == L'\\' && i + 1 < text.size() && IsEscapable(text[i + 1])) {
            Literal(text.substr(i + 1, 1), out);
            return i + 2;
        }
        if (c == L'`')
            return CodeSpan(text, i, out);
        if (c == L'!' && i + 1 < text.size() && text[i + 1] == L'[') {
            std::wstring caption, source;
            size_t end = 0;
            if (ParseLink(text, i + 1, caption, source, end)) {
                Picture(caption, source, out);
                return end;
            }
        }
        if (c == L'[') {
            std::wstring label, target;
            size_t end = 0;
            if (ParseLink(text, i, label, target, end)) {
                Link(Write(label), target, out);
                return end;
            }
        }
        if (c == L'<') {
            const size_t close = text.find(L'>', i);
            const std::wstring inside =
                close == std::wstring::npos ? std::wstring() : text.substr(i + 1, close - i - 1);
            if (IsSafeAddress(inside) && inside.find(L' ') == std::wstring::npos) {
                InlineText label;
                Literal(inside, label);
                Link(label, inside, out);
                return close + 1;
            }
        }
        if (c == L'*' || c == L'_') {
            const size_t end = Emphasis(text, i, out);
            if (end != i)
                return end;
        }
        Literal(text.substr(i, 1), out);
        return i + 1;
    }

    size_t CodeSpan(const std::wstring& text, size_t i, InlineText& out) {
        size_t run = 0;
        while (i + run < text.size() && text[i + run] == L'`')
            ++run;
        const std::wstring fence(run, L'`');
        const size_t close = text.find(fence, i + run);
        if (close == std::wstring::npos) {
            Literal(fence, out);
            return i + run;
        }
        std::wstring code = text.substr(i + run, close - i - run);
        if (code.size() >= 2 && code.front() == L' ' && code.back() == L' ')
            code = code.substr(1, code.size() - 2);
        InlineText inner;
        Literal(code, inner);
        Group("\\f1\\fs18", inner, out);
        return close + run;
    }

    // "*em*", "**strong**", "***both***" (or with "_", not inside a word); i when it is none.
    size_t Emphasis(const std::wstring& text, size_t i, InlineText& out) {
        const wchar_t mark = text[i];
        size_t run = 0;
        while (i + run < text.size() && text[i + run] == mark && run < 3)
            ++run;
        const size_t start = i + run;
        if (start >= text.size() || std::iswspace(text[start]))
            return i;
        if (mark == L'_' && i > 0 && IsWordCharacter(text[i - 1]))
            return i;
        const std::wstring fence(run, mark);
        for (size_t close = text.find(fence, start + 1); close != std::wstring::npos;
             close = text.find(fence, close + 1)) {
            if (std::iswspace(text[close - 1]))
                continue;
            const size_t after = close + run;
            if (after < text.size() && text[after] == mark)
                continue;
            if (mark == L'_' && after < text.size() && IsWordCharacter(text[after]))
                continue;
            const InlineText inner = Write(text.substr(start, close - start));
            Group(run == 1 ? "\\i" : run == 2 ? "\\b" : "\\b\\i", inner, out);
            return after;
        }
        return i;
    }

    void Link(const InlineText& label, const std::wstring& target, InlineText& out) {
        Group("\\cf1\\ul", label, out);
        marks_.push_back({RtfMark::Kind::Link, label.plain, target});
    }

    void Picture(const std::wstring& caption, const std::wstring& source, InlineText& out) {
        const std::string picture = options_.picture ? options_.picture(source) : std::string();
        if (!picture.empty()) {
            out.rtf += picture;
            out.plain += L'\xFFFC';
            return;
        }
        InlineText inner;
        Literal(L"[" + caption + L"]", inner);
        Group("\\i\\cf3", inner, out);
    }

    std::vector<RtfMark>& marks_;
    const RtfOptions& options_;
};

void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

std::wstring MarkdownLiteral(const std::wstring& text) {
    std::wstring out;
    for (const wchar_t c : text) {
        if (IsEscapable(c))
            out += L'\\';
        out += c;
    }
    return out;
}

RtfLinkAction LinkActionOf(const std::wstring& target) {
    if (target.size() > 1 && target[0] == L'#')
        return RtfLinkAction::Scroll;
    std::wstring scheme;
    for (const wchar_t c : target.substr(0, 8))
        scheme += static_cast<wchar_t>(std::towlower(c));
    for (const wchar_t c : target)
        if (c <= L' ' || c == L'"')
            return RtfLinkAction::None;
    const bool web = StartsWith(scheme, 0, L"http://") || StartsWith(scheme, 0, L"https://");
    if ((web && target.size() > scheme.find(L"//") + 2) ||
        (StartsWith(scheme, 0, L"mailto:") && target.size() > 7))
        return RtfLinkAction::Open;
    return RtfLinkAction::None;
}

namespace {

// Where wchar_t holds a whole code point (not on Windows): one past 16 bits as its two UTF-16
// halves.
bool AppendWide(std::string& out, wchar_t c) {
    if constexpr (sizeof(wchar_t) > 2) {
        const auto point = static_cast<uint32_t>(c);
        if (point > 0xFFFF) {
            const uint32_t rest = point - 0x10000;
            out += RtfEscape(std::wstring{static_cast<wchar_t>(0xD800 + (rest >> 10)),
                                          static_cast<wchar_t>(0xDC00 + (rest & 0x3FF))});
            return true;
        }
    }
    return false;
}

} // namespace

std::string RtfEscape(const std::wstring& text) {
    std::string out;
    for (const wchar_t c : text) {
        if (c == L'\\' || c == L'{' || c == L'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == L'\t') {
            out += "\\tab ";
        } else if (c < 0x20) {
            continue;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (!AppendWide(out, c)) {
            // \uN takes a signed 16-bit number; "?" is what a reader without Unicode shows.
            out += "\\u" + std::to_string(static_cast<int16_t>(static_cast<uint16_t>(c))) + "?";
        }
    }
    return out;
}

std::wstring HeadingAnchor(const std::wstring& headingText) {
    std::wstring anchor;
    for (const wchar_t c : headingText) {
        if (c == L' ')
            anchor += L'-';
        else if (c == L'-' || IsWordCharacter(c))
            anchor += c < 0x80 ? static_cast<wchar_t>(std::towlower(c)) : c;
    }
    return anchor;
}

std::string RtfBitmapPicture(const uint8_t* bgrx, int width, int height, int widthTwips) {
    if (!bgrx || width <= 0 || height <= 0)
        return std::string();
    // Twips at 96 pixels to the inch, made smaller to fit.
    int64_t goalWidth = static_cast<int64_t>(width) * 15;
    int64_t goalHeight = static_cast<int64_t>(height) * 15;
    if (widthTwips > 0 && goalWidth > widthTwips) {
        goalHeight = goalHeight * widthTwips / goalWidth;
        goalWidth = widthTwips;
    }
    std::string bitmap;
    const uint32_t rowBytes = static_cast<uint32_t>(width) * 4;
    PutLittleEndian(bitmap, 40, 4);
    PutLittleEndian(bitmap, static_cast<uint32_t>(width), 4);
    PutLittleEndian(bitmap, static_cast<uint32_t>(height), 4); // rows bottom up
    PutLittleEndian(bitmap, 1, 2);
    PutLittleEndian(bitmap, 32, 2);
    PutLittleEndian(bitmap, 0, 4); // uncompressed
    PutLittleEndian(bitmap, rowBytes * static_cast<uint32_t>(height), 4);
    for (int i = 0; i < 4; ++i)
        PutLittleEndian(bitmap, 0, 4);
    for (int y = height - 1; y >= 0; --y)
        bitmap.append(reinterpret_cast<const char*>(bgrx) + static_cast<size_t>(y) * rowBytes,
                      rowBytes);
    std::string out = "{\\pict\\dibitmap0\\picw" + std::to_string(width) + "\\pich" +
                      std::to_string(height) + "\\picwgoal" + std::to_string(goalWidth) +
                      "\\pichgoal" + std::to_string(goalHeight) + "\n";
    static const char digits[] = "0123456789abcdef";
    out.reserve(out.size() + bitmap.size() * 2 + bitmap.size() / 64 + 2);
    for (size_t i = 0; i < bitmap.size(); ++i) {
        const auto byte = static_cast<uint8_t>(bitmap[i]);
        out += digits[byte >> 4];
        out += digits[byte & 15];
        if (i % 64 == 63)
            out += '\n';
    }
    return out + "}";
}

InlineText MarkdownInline(const std::wstring& text, std::vector<RtfMark>& marks,
                          const RtfOptions& options) {
    return InlineWriter(marks, options).Write(text);
}

bool ParsePicture(const std::wstring& text, std::wstring& caption, std::wstring& source) {
    size_t end = 0;
    return text.size() > 1 && text[0] == L'!' && ParseLink(text, 1, caption, source, end) &&
           end == text.size();
}
