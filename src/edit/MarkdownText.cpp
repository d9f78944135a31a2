#include "edit/MarkdownText.h"

#include "base/Text.h"

#include <vector>

namespace {

bool StartsWith(const std::wstring& text, const std::wstring& start) {
    return text.compare(0, start.size(), start) == 0;
}

// "[text](target)" as text, with a web address kept in brackets after it; "`" and "**" dropped.
std::wstring ReadableInline(const std::wstring& line) {
    std::wstring out;
    for (size_t i = 0; i < line.size(); ++i) {
        const wchar_t c = line[i];
        if (c == L'`')
            continue;
        if (c == L'*' && i + 1 < line.size() && line[i + 1] == L'*') {
            ++i;
            continue;
        }
        if (c == L'[') {
            const size_t close = line.find(L"](", i);
            const size_t end = close == std::wstring::npos ? close : line.find(L')', close);
            if (end != std::wstring::npos && line.find(L'[', i + 1) > close) {
                out += ReadableInline(line.substr(i + 1, close - i - 1));
                const std::wstring target = line.substr(close + 2, end - close - 2);
                if (StartsWith(target, L"http://") || StartsWith(target, L"https://"))
                    out += L" (" + target + L")";
                i = end;
                continue;
            }
        }
        out += c;
    }
    return out;
}

bool IsTableRule(const std::wstring& line) {
    return line.find_first_not_of(L"|-: ") == std::wstring::npos && line.find(L'-') != line.npos;
}

std::wstring TableRow(const std::wstring& line) {
    std::wstring inner = Trim(line);
    if (!inner.empty() && inner.front() == L'|')
        inner.erase(0, 1);
    if (!inner.empty() && inner.back() == L'|')
        inner.pop_back();
    std::wstring row;
    size_t start = 0;
    for (;;) {
        const size_t bar = inner.find(L'|', start);
        if (!row.empty())
            row += L'\t';
        row += ReadableInline(Trim(inner.substr(start, bar - start)));
        if (bar == std::wstring::npos)
            return row;
        start = bar + 1;
    }
}

} // namespace

std::wstring ReadableMarkdown(const std::wstring& markdown) {
    std::wstring out;
    bool fenced = false;
    for (std::wstring line : SplitLines(markdown)) {
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        if (StartsWith(Trim(line), L"```")) {
            fenced = !fenced;
            continue;
        }
        // Code is shown as written.
        if (fenced || StartsWith(line, L"    ")) {
            out += line + L"\r\n";
            continue;
        }
        const size_t marks = line.find_first_not_of(L'#');
        if (marks > 0 && marks != std::wstring::npos && marks <= 6 && line[marks] == L' ') {
            const std::wstring heading = ReadableInline(Trim(line.substr(marks)));
            out += heading + L"\r\n" + std::wstring(heading.size(), marks <= 2 ? L'=' : L'-') +
                   L"\r\n";
            continue;
        }
        if (StartsWith(Trim(line), L"|")) {
            if (!IsTableRule(Trim(line)))
                out += TableRow(line) + L"\r\n";
            continue;
        }
        out += ReadableInline(line) + L"\r\n";
    }
    return out;
}
