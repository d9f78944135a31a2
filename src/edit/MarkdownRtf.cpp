#include "edit/MarkdownRtf.h"

#include "base/Text.h"
#include "edit/MarkdownInline.h"

#include <algorithm>
#include <map>

namespace {

// Paragraphs start from the plain text format: text face, 10 points, a little space after.
const char kBody[] = "\\pard\\plain\\f0\\fs20\\sa120";

bool StartsWith(const std::wstring& text, const wchar_t* start) {
    return text.compare(0, std::char_traits<wchar_t>::length(start), start) == 0;
}

size_t Indent(const std::wstring& line) {
    const size_t first = line.find_first_not_of(L' ');
    return first == std::wstring::npos ? line.size() : first;
}

bool IsBlank(const std::wstring& line) {
    return line.find_first_not_of(L" \t") == std::wstring::npos;
}

bool IsFence(const std::wstring& line) {
    return Indent(line) < 4 && StartsWith(Trim(line), L"```");
}

// "## Title": its level (1-6) and text; 0 when the line is no heading.
int HeadingLevel(const std::wstring& line, std::wstring& text) {
    if (Indent(line) > 3)
        return 0;
    const std::wstring trimmed = Trim(line);
    const size_t marks = trimmed.find_first_not_of(L'#');
    if (marks == 0 || marks > 6 || (marks != std::wstring::npos && trimmed[marks] != L' '))
        return 0;
    text = marks == std::wstring::npos ? std::wstring() : Trim(trimmed.substr(marks));
    // Closing hashes belong to the marks, not to the text.
    const size_t last = text.find_last_not_of(L'#');
    if (last != std::wstring::npos && last + 1 < text.size() && text[last] == L' ')
        text = Trim(text.substr(0, last));
    return static_cast<int>(marks == std::wstring::npos ? trimmed.size() : marks);
}

bool IsTableLine(const std::wstring& line) {
    return Indent(line) < 4 && StartsWith(Trim(line), L"|");
}

bool IsTableRule(const std::wstring& line) {
    const std::wstring trimmed = Trim(line);
    return trimmed.find_first_not_of(L"|-: ") == std::wstring::npos &&
           trimmed.find(L'-') != std::wstring::npos;
}

bool IsRule(const std::wstring& line) {
    const std::wstring trimmed = Trim(line);
    if (trimmed.size() < 3 || Indent(line) > 3)
        return false;
    const wchar_t mark = trimmed[0];
    return (mark == L'-' || mark == L'*' || mark == L'_') &&
           trimmed.find_first_not_of(std::wstring(1, mark) + L" ") == std::wstring::npos;
}

// "- item", "* item", "1. item": where its text starts and its marker; npos when it is none.
size_t ListItemText(const std::wstring& line, std::wstring& marker) {
    const size_t indent = Indent(line);
    if (indent >= line.size())
        return std::wstring::npos;
    const wchar_t c = line[indent];
    size_t after = std::wstring::npos;
    if ((c == L'-' || c == L'*' || c == L'+') && !IsRule(line))
        after = indent + 1;
    size_t digits = indent;
    while (digits < line.size() && digits - indent < 9 && line[digits] >= L'0' &&
           line[digits] <= L'9')
        ++digits;
    if (digits > indent && digits < line.size() && (line[digits] == L'.' || line[digits] == L')'))
        after = digits + 1;
    if (after == std::wstring::npos || after >= line.size() || line[after] != L' ')
        return std::wstring::npos;
    marker = line.substr(indent, after - indent);
    return line.find_first_not_of(L' ', after);
}

// A table row's cells, without the outer bars; "\|" stays in its cell.
std::vector<std::wstring> TableCells(const std::wstring& line) {
    std::wstring inner = Trim(line);
    if (!inner.empty() && inner.front() == L'|')
        inner.erase(0, 1);
    if (!inner.empty() && inner.back() == L'|' &&
        (inner.size() < 2 || inner[inner.size() - 2] != L'\\'))
        inner.pop_back();
    std::vector<std::wstring> cells(1);
    for (size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] == L'\\' && i + 1 < inner.size() && inner[i + 1] == L'|') {
            cells.back() += L'|';
            ++i;
        } else if (inner[i] == L'|') {
            cells.emplace_back();
        } else {
            cells.back() += inner[i];
        }
    }
    for (std::wstring& cell : cells)
        cell = Trim(cell);
    return cells;
}

class BlockWriter {
public:
    explicit BlockWriter(const RtfOptions& options) : options_(options) {}

    RtfDocument Write(const std::wstring& markdown) {
        for (std::wstring line : SplitLines(markdown)) {
            if (!line.empty() && line.back() == L'\r')
                line.pop_back();
            // Tabs as four blanks, as the indents of code and lists count them.
            for (size_t tab = line.find(L'\t'); tab != std::wstring::npos; tab = line.find(L'\t'))
                line.replace(tab, 1, L"    ");
            lines_.push_back(line);
        }
        document_.rtf =
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 " +
            RtfEscape(kRtfTextFace) + ";}{\\f1\\fmodern\\fcharset0 " + RtfEscape(kRtfCodeFace) +
            ";}}{\\colortbl;" + Colour(kRtfLinkColour) + Colour(kRtfHeadingColour) +
            Colour(0x005A5A5A) + "}\n";
        size_t i = 0;
        while (i < lines_.size())
            i = Block(i);
        document_.rtf += "}";
        return std::move(document_);
    }

private:
    static std::string Colour(uint32_t bgr) {
        return "\\red" + std::to_string(bgr & 0xFF) + "\\green" +
               std::to_string((bgr >> 8) & 0xFF) + "\\blue" + std::to_string((bgr >> 16) & 0xFF) +
               ";";
    }

    InlineText Inline(const std::wstring& text) {
        return MarkdownInline(text, document_.marks, options_);
    }

    // The block that starts at line i; the line after it.
    size_t Block(size_t i) {
        const std::wstring& line = lines_[i];
        std::wstring text, marker;
        if (IsBlank(line))
            return i + 1;
        if (IsFence(line))
            return FencedCode(i);
        if (Indent(line) >= 4)
            return IndentedCode(i);
        if (const int level = HeadingLevel(line, text)) {
            Heading(level, text);
            return i + 1;
        }
        if (IsTableLine(line))
            return Table(i);
        if (IsRule(line)) {
            document_.rtf += std::string(kBody) + "\\brdrb\\brdrs\\brdrw10\\brsp20 \\par\n";
            return i + 1;
        }
        if (ListItemText(line, marker) != std::wstring::npos)
            return List(i);
        if (StartsWith(Trim(line), L">"))
            return Quote(i);
        return Paragraph(i);
    }

    // Whether line starts a block of its own, which ends the paragraph before it.
    bool StartsBlock(const std::wstring& line) {
        std::wstring text, marker;
        return IsBlank(line) || IsFence(line) || HeadingLevel(line, text) > 0 ||
               IsTableLine(line) || IsRule(line) ||
               ListItemText(line, marker) != std::wstring::npos;
    }

    // Lines of a paragraph joined; two blanks or a "\" at a line's end break the line there.
    std::wstring JoinLines(size_t& i, size_t indent) {
        std::wstring text;
        bool first = true;
        while (i < lines_.size() && (first || !StartsBlock(lines_[i]))) {
            std::wstring line = lines_[i].substr(std::min(indent, Indent(lines_[i])));
            const bool hardBreak =
                (line.size() > 2 && line.compare(line.size() - 2, 2, L"  ") == 0) ||
                (!line.empty() && line.back() == L'\\');
            line = Trim(line);
            if (!line.empty() && line.back() == L'\\')
                line.pop_back();
            if (!text.empty() && text.back() != L'\n')
                text += L' ';
            text += line;
            if (hardBreak)
                text += L'\n';
            first = false;
            ++i;
        }
        return text;
    }

    // Text with its line breaks as \line.
    std::string Lines(const std::wstring& text) {
        std::string out;
        size_t start = 0;
        for (size_t brk = text.find(L'\n');; brk = text.find(L'\n', start)) {
            out += Inline(text.substr(start, brk - start)).rtf;
            if (brk == std::wstring::npos || brk + 1 >= text.size())
                return out;
            out += "\\line ";
            start = brk + 1;
        }
    }

    size_t Paragraph(size_t i) {
        const std::wstring text = JoinLines(i, 0);
        std::wstring caption, source;
        if (ParsePicture(text, caption, source)) {
            Picture(caption, source);
            return i;
        }
        document_.rtf += std::string(kBody) + " " + Lines(text) + "\\par\n";
        return i;
    }

    // A picture alone in its paragraph, with its caption under it.
    void Picture(const std::wstring& caption, const std::wstring& source) {
        const std::string picture = options_.picture ? options_.picture(source) : std::string();
        if (!picture.empty())
            document_.rtf += std::string(kBody) + "\\sa60\\keepn " + picture + "\\par\n";
        document_.rtf += std::string(kBody) + "\\sa200{\\i\\cf3\\fs18 " +
                         (picture.empty() ? RtfEscape(L"[" + caption + L"]") : RtfEscape(caption)) +
                         "}\\par\n";
    }

    void Heading(int level, const std::wstring& text) {
        static const char* const sizes[] = {"\\fs36", "\\fs30", "\\fs25",
                                            "\\fs22", "\\fs20", "\\fs20"};
        const InlineText heading = Inline(text);
        std::wstring anchor = HeadingAnchor(heading.plain);
        // A second heading of the same text gets "-1", a third "-2", and so on.
        const int seen = anchors_[anchor]++;
        if (seen > 0)
            anchor += L"-" + std::to_wstring(seen);
        document_.marks.push_back({RtfMark::Kind::Heading, heading.plain, anchor});
        document_.rtf += std::string("\\pard\\plain\\f0\\keepn") +
                         (level <= 2 ? "\\sb240" : "\\sb160") + "\\sa80\\b\\cf2" +
                         sizes[level - 1] + " " + heading.rtf + "\\par\n";
    }

    void Code(const std::vector<std::wstring>& code) {
        std::string out = "\\pard\\plain\\f1\\fs18\\li360\\sa120 ";
        for (size_t line = 0; line < code.size(); ++line) {
            if (line > 0)
                out += "\\line ";
            out += RtfEscape(code[line]);
        }
        document_.rtf += out + "\\par\n";
    }

    size_t FencedCode(size_t i) {
        std::vector<std::wstring> code;
        const size_t indent = Indent(lines_[i]);
        for (++i; i < lines_.size() && !IsFence(lines_[i]); ++i)
            code.push_back(lines_[i].substr(std::min(indent, Indent(lines_[i]))));
        Code(code);
        return i < lines_.size() ? i + 1 : i;
    }

    size_t IndentedCode(size_t i) {
        std::vector<std::wstring> code;
        size_t end = i;
        for (; end < lines_.size(); ++end) {
            if (IsBlank(lines_[end])) {
                code.emplace_back();
                continue;
            }
            if (Indent(lines_[end]) < 4)
                break;
            code.push_back(lines_[end].substr(4));
        }
        while (!code.empty() && code.back().empty())
            code.pop_back();
        Code(code);
        return end;
    }

    size_t Quote(size_t i) {
        std::wstring text;
        for (; i < lines_.size() && StartsWith(Trim(lines_[i]), L">"); ++i) {
            std::wstring line = Trim(lines_[i]).substr(1);
            text += (text.empty() ? L"" : L" ") + Trim(line);
        }
        document_.rtf += std::string(kBody) + "\\li360\\cf3 " + Inline(text).rtf + "\\par\n";
        return i;
    }

    size_t List(size_t i) {
        int number = 0;
        while (i < lines_.size()) {
            std::wstring marker;
            const size_t start = ListItemText(lines_[i], marker);
            if (start == std::wstring::npos)
                break;
            const size_t indent = Indent(lines_[i]);
            const int level = static_cast<int>(std::min<size_t>(indent / 2, 3));
            const bool ordered = marker.back() == L'.' || marker.back() == L')';
            number = ordered ? number + 1 : 0;
            std::wstring text = lines_[i].substr(start);
            ++i;
            // The item's other lines: indented, or running on without a blank line.
            while (i < lines_.size() && !StartsBlock(lines_[i])) {
                text += L' ' + Trim(lines_[i]);
                ++i;
            }
            const int left = 360 + level * 360;
            document_.rtf += std::string(kBody) + "\\sa60\\fi-240\\li" + std::to_string(left) +
                             "\\tx" + std::to_string(left) + " " +
                             (ordered ? RtfEscape(marker) : std::string("\\u8226?")) + "\\tab " +
                             Inline(text).rtf + "\\par\n";
            // A blank line between items keeps the list going.
            size_t next = i;
            while (next < lines_.size() && IsBlank(lines_[next]))
                ++next;
            if (next < lines_.size() && ListItemText(lines_[next], marker) != std::wstring::npos)
                i = next;
        }
        return i;
    }

    size_t Table(size_t i) {
        std::vector<std::vector<std::wstring>> rows;
        std::vector<std::wstring> alignments;
        bool header = false;
        for (; i < lines_.size() && IsTableLine(lines_[i]); ++i) {
            if (rows.size() == 1 && alignments.empty() && IsTableRule(lines_[i])) {
                alignments = TableCells(lines_[i]);
                header = true;
                continue;
            }
            rows.push_back(TableCells(lines_[i]));
        }
        size_t columns = 0;
        for (const auto& row : rows)
            columns = std::max(columns, row.size());
        // Columns share the width by the length of their longest text, within limits.
        std::vector<size_t> weights(columns, 4);
        for (const auto& row : rows)
            for (size_t c = 0; c < row.size(); ++c)
                weights[c] = std::max(weights[c], std::min<size_t>(row[c].size(), 48));
        size_t total = 0;
        for (size_t weight : weights)
            total += weight;
        std::string cellsDefinition;
        int64_t right = 0;
        size_t sum = 0;
        for (size_t c = 0; c < columns; ++c) {
            sum += weights[c];
            right = std::max<int64_t>(right + 600, static_cast<int64_t>(options_.widthTwips) *
                                                       static_cast<int64_t>(sum) /
                                                       static_cast<int64_t>(total));
            cellsDefinition += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
                               "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx" +
                               std::to_string(right);
        }
        for (size_t r = 0; r < rows.size(); ++r) {
            std::string row = "\\trowd\\trgaph80\\trleft0" + cellsDefinition + "\n";
            for (size_t c = 0; c < columns; ++c) {
                const std::wstring cell = c < rows[r].size() ? rows[r][c] : std::wstring();
                const std::wstring align = c < alignments.size() ? alignments[c] : std::wstring();
                const bool centre =
                    align.size() > 1 && align.front() == L':' && align.back() == L':';
                const bool toRight = !centre && !align.empty() && align.back() == L':';
                row += std::string("\\pard\\plain\\intbl\\f0\\fs20") +
                       (centre    ? "\\qc"
                        : toRight ? "\\qr"
                                  : "") +
                       (header && r == 0 ? "\\b" : "") + " " + Inline(cell).rtf + "\\cell\n";
            }
            document_.rtf += row + "\\row\n";
        }
        // Space between the table and what follows.
        document_.rtf += "\\pard\\plain\\f0\\fs8\\sa0\\par\n";
        return i;
    }

    const RtfOptions& options_;
    std::vector<std::wstring> lines_;
    RtfDocument document_;
    std::map<std::wstring, int> anchors_;
};

} // namespace

RtfDocument MarkdownToRtf(const std::wstring& markdown, const RtfOptions& options) {
    return BlockWriter(options).Write(markdown);
}
