// Markdown as the help window shows it.
#include "edit/MarkdownText.h"

#include <gtest/gtest.h>

TEST(MarkdownText, MarksGiveWayToLayout) {
    const struct {
        const char* name;
        std::wstring markdown;
        std::wstring shown;
    } cases[] = {
        {"headings underlined", L"# Title\n### BUTTON-nnn: TYPE\n",
         L"Title\r\n=====\r\nBUTTON-nnn: TYPE\r\n----------------\r\n"},
        {"no heading without a blank", L"#hash\n", L"#hash\r\n"},
        {"code and emphasis", L"**Find** `Menu.exe` here", L"Find Menu.exe here\r\n"},
        {"links", L"See [Files](#files) or [the site](https://example.org).",
         L"See Files or the site (https://example.org).\r\n"},
        {"an unclosed bracket stays", L"a [b c", L"a [b c\r\n"},
        {"table", L"| Key | Value |\n|-----|:-----:|\n| `A` | 1 |\n", L"Key\tValue\r\nA\t1\r\n"},
        {"indented code as written", L"    ### SECTION: KEY\n", L"    ### SECTION: KEY\r\n"},
        {"fenced code as written", L"```\n# not a heading **x**\n```\n",
         L"# not a heading **x**\r\n"},
        {"nothing", L"", L""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ReadableMarkdown(test.markdown), test.shown) << test.name;
}
