#pragma once
// The text inside one Markdown block as RTF: code spans, emphasis, links, pictures and escapes.
#include "edit/MarkdownRtf.h"

#include <string>
#include <vector>

struct InlineText {
    std::string rtf;
    std::wstring plain; // the text as it shows, without marks
};

// The links it holds are added to marks, in order.
InlineText MarkdownInline(const std::wstring& text, std::vector<RtfMark>& marks,
                          const RtfOptions& options);

// "![caption](source)" alone: true with its parts.
bool ParsePicture(const std::wstring& text, std::wstring& caption, std::wstring& source);
