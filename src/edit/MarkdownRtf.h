#pragma once
// Markdown as RTF for a rich edit control: headings larger and bold, tables as RTF table rows,
// code in a monospace font, emphasis, lists, pictures and links. A rich edit control cannot be
// told where a link goes through RTF everywhere, so the links and headings come back as marks in
// the order they show: the window finds each mark's text (drawn in its own colour) and makes the
// links clickable itself.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct RtfMark {
    enum class Kind { Heading, Link };
    Kind kind = Kind::Heading;
    std::wstring text;   // as shown
    std::wstring target; // a heading's anchor; a link's target as written
};

struct RtfDocument {
    std::string rtf; // 7-bit text
    std::vector<RtfMark> marks;
};

struct RtfOptions {
    // The width the tables and pictures are laid out in.
    int widthTwips = 9000;
    // The picture "![caption](source)" as an RTF \pict group; empty shows the caption alone.
    std::function<std::string(const std::wstring& source)> picture;
};

// The colours of a link's and of a heading's text, as 0x00BBGGRR.
constexpr uint32_t kRtfLinkColour = 0x00CC6600;
constexpr uint32_t kRtfHeadingColour = 0x00794E1F;
// The faces of the text and of code.
constexpr const wchar_t* kRtfTextFace = L"Arial";
constexpr const wchar_t* kRtfCodeFace = L"Courier New";

RtfDocument MarkdownToRtf(const std::wstring& markdown, const RtfOptions& options = {});

// What a click on a link does: scroll to the heading of "#anchor" (Scroll), have the system open
// an http://, https:// or mailto: address (Open), or nothing, so that no other target (a file, a
// program, another scheme) is ever started from the help.
enum class RtfLinkAction { None, Scroll, Open };
RtfLinkAction LinkActionOf(const std::wstring& target);

// The anchor a link names a heading by ("#button-nnn-position"), without its "#": the heading's
// text in lower case, blanks turned into hyphens, other punctuation than "-" and "_" dropped.
std::wstring HeadingAnchor(const std::wstring& headingText);

// Text put into Markdown to show as written (a key name from a page file): every character that
// Markdown reads as a mark escaped with "\\".
std::wstring MarkdownLiteral(const std::wstring& text);

// Text as RTF: "\", "{" and "}" escaped, a tab as \tab, other characters below a blank dropped,
// everything past 7 bits as \uN.
std::string RtfEscape(const std::wstring& text);

// A picture of 32-bit BGRX pixels (top row first) as an RTF \pict group of a device-independent
// bitmap, shown at most widthTwips wide; empty for no pixels.
std::string RtfBitmapPicture(const uint8_t* bgrx, int width, int height, int widthTwips);
