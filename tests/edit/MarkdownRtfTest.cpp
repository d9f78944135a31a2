// Markdown as the help window's rich text: what each construct turns into, the marks the window
// makes links from, and the two built-in documents as a whole.
#include "edit/MarkdownRtf.h"

#include "base/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#ifndef MENU_FORMAT_DOC
#error "MENU_FORMAT_DOC names docs/format.md"
#endif
#ifndef MENU_DESIGNER_GUIDE
#error "MENU_DESIGNER_GUIDE names docs/designer.md"
#endif

namespace {

bool Has(const std::string& rtf, const std::string& part) {
    return rtf.find(part) != std::string::npos;
}

size_t Count(const std::string& rtf, const std::string& part) {
    size_t count = 0;
    for (size_t at = rtf.find(part); at != std::string::npos; at = rtf.find(part, at + 1))
        ++count;
    return count;
}

// The body of the document: what follows the font and colour tables.
std::string Body(const std::string& rtf) {
    const size_t start = rtf.find("}\n");
    return start == std::string::npos ? rtf : rtf.substr(start + 2);
}

std::wstring ReadDoc(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return FromUtf8(bytes.str());
}

// Braces outside escapes balance and never close more than they opened; every byte is 7-bit.
void ExpectWellFormed(const std::string& rtf, const char* name) {
    int depth = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        ASSERT_LT(static_cast<unsigned char>(rtf[i]), 0x80u) << name << " at " << i;
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        if (rtf[i] == '{')
            ++depth;
        if (rtf[i] == '}') {
            ASSERT_GT(depth--, 0) << name << " at " << i;
        }
        ASSERT_TRUE(depth > 0 || i + 1 == rtf.size()) << name << " ends early at " << i;
    }
    EXPECT_EQ(depth, 0) << name;
}

} // namespace

TEST(MarkdownRtf, EscapesWhatRtfReadsAsMarks) {
    const struct {
        std::wstring text;
        std::string rtf;
    } cases[] = {
        {L"a\\b{c}d", "a\\\\b\\{c\\}d"},
        {L"gr\u00FCn \u00A6 \u20AC", "gr\\u252?n \\u166? \\u8364?"},
        {L"\uFF01", "\\u-255?"},
        {L"a\tb\x01"
         L"c",
         "a\\tab bc"},
        {L"\xD83D\xDE00", "\\u-10179?\\u-8704?"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(RtfEscape(test.text), test.rtf);
    // In running text too, code and headings alike.
    const std::string rtf = MarkdownToRtf(L"# {a}\n\n`C:\\x` and \\{ \u00FC\n").rtf;
    EXPECT_TRUE(Has(rtf, " \\{a\\}\\par")) << rtf;
    EXPECT_TRUE(Has(rtf, "{\\f1\\fs18 C:\\\\x} and \\{ \\u252?\\par")) << rtf;
}

TEST(MarkdownRtf, HeadingsAreLargerBoldAndMarkedByTheirAnchors) {
    const RtfDocument document = MarkdownToRtf(
        L"# The format\n\nText.\n\n## Files and where they go ##\n### BUTTON-nnn: POSITION\n"
        L"### FUNC=STARTEXE\n#### %INTERN%\n### IMAGE_VIEWER: SIZETYPE\n### <\u2026> in "
        L"parameters\n### Files and where they go\n#no heading\n");
    const std::string body = Body(document.rtf);
    EXPECT_TRUE(Has(body, "\\b\\cf2\\fs36 The format\\par")) << body;
    EXPECT_TRUE(Has(body, "\\b\\cf2\\fs30 Files and where they go\\par")) << body;
    EXPECT_TRUE(Has(body, "\\b\\cf2\\fs25 BUTTON-nnn: POSITION\\par")) << body;
    EXPECT_TRUE(Has(body, "\\b\\cf2\\fs22 %INTERN%\\par")) << body;
    EXPECT_TRUE(Has(body, "\\sa120 #no heading\\par")) << body;
    const std::vector<std::pair<std::wstring, std::wstring>> expected = {
        {L"The format", L"the-format"},
        {L"Files and where they go", L"files-and-where-they-go"},
        {L"BUTTON-nnn: POSITION", L"button-nnn-position"},
        {L"FUNC=STARTEXE", L"funcstartexe"},
        {L"%INTERN%", L"intern"},
        {L"IMAGE_VIEWER: SIZETYPE", L"image_viewer-sizetype"},
        {L"<\u2026> in parameters", L"-in-parameters"},
        {L"Files and where they go", L"files-and-where-they-go-1"},
    };
    ASSERT_EQ(document.marks.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(document.marks[i].kind, RtfMark::Kind::Heading) << i;
        EXPECT_EQ(document.marks[i].text, expected[i].first) << i;
        EXPECT_EQ(document.marks[i].target, expected[i].second) << i;
    }
    // A heading's marks of code and emphasis do not show, nor count in its anchor.
    const RtfDocument code = MarkdownToRtf(L"### The `LINK` key, *again*\n");
    ASSERT_EQ(code.marks.size(), 1u);
    EXPECT_EQ(code.marks[0].text, L"The LINK key, again");
    EXPECT_EQ(code.marks[0].target, L"the-link-key-again");
}

TEST(MarkdownRtf, TablesAreRowsOfCellsAcrossTheWidth) {
    RtfOptions options;
    options.widthTwips = 6000;
    const std::string rtf =
        Body(MarkdownToRtf(L"| kind | example | how it is read |\n|---|:---:|---:|\n"
                           L"| text | `TITLE=My menu` | as **written** |\n"
                           L"| a \\| b | | [fonts](#fonts) |\n\nAfter.\n",
                           options)
                 .rtf);
    EXPECT_EQ(Count(rtf, "\\trowd"), 3u) << rtf;
    EXPECT_EQ(Count(rtf, "\\row\n"), 3u) << rtf;
    EXPECT_EQ(Count(rtf, "\\cell\n"), 9u) << rtf;
    // Three columns, the last one ending at the width.
    EXPECT_EQ(Count(rtf, "\\cellx"), 9u);
    EXPECT_TRUE(Has(rtf, "\\cellx6000\n")) << rtf;
    EXPECT_TRUE(Has(rtf, "\\intbl\\f0\\fs20\\b kind\\cell")) << "the header is bold: " << rtf;
    EXPECT_TRUE(Has(rtf, "\\intbl\\f0\\fs20\\qc {\\f1\\fs18 TITLE=My menu}\\cell")) << rtf;
    EXPECT_TRUE(Has(rtf, "\\qr as {\\b written}\\cell")) << rtf;
    EXPECT_TRUE(Has(rtf, " a | b\\cell")) << "an escaped bar stays in its cell: " << rtf;
    EXPECT_TRUE(Has(rtf, "{\\cf1\\ul fonts}\\cell")) << rtf;
    EXPECT_FALSE(Has(rtf, "---")) << "the rule under the header is no row";
    EXPECT_TRUE(Has(rtf, "After.\\par"));
}

TEST(MarkdownRtf, CodeEmphasisListsAndQuotes) {
    const struct {
        const char* name;
        std::wstring markdown;
        std::vector<std::string> shown;
    } cases[] = {
        {"indented code keeps its lines and marks",
         L"Form:\n\n    ### SECTION: KEY\n      **x**\n\nAfter\n",
         {"\\f1\\fs18\\li360\\sa120 ### SECTION: KEY\\line   **x**\\par", "After\\par"}},
        {"fenced code",
         L"```\n# not a heading\n```\n",
         {"\\f1\\fs18\\li360\\sa120 # not a heading\\par"}},
        {"emphasis and strong",
         L"*one* **two** ***three*** _four_",
         {"{\\i one} {\\b two} {\\b\\i three} {\\i four}"}},
        {"underscores inside names stay",
         L"IMAGE_VIEWER and FILE_TYPE_X",
         {"IMAGE_VIEWER and FILE_TYPE_X"}},
        {"a lone star stays", L"2 * 3 and *.MENU", {"2 * 3 and *.MENU"}},
        {"double backticks hold one", L"``a`b``", {"{\\f1\\fs18 a`b}"}},
        {"an unclosed backtick stays", L"a `b", {"a `b\\par"}},
        {"lines of a paragraph run on", L"one\ntwo  \nthree", {" one two\\line three\\par"}},
        {"bullets, continued and nested",
         L"- first\n  goes on\n\n- second\n  - inner\n",
         {"\\li360\\tx360 \\u8226?\\tab first goes on\\par",
          "\\li360\\tx360 \\u8226?\\tab second\\par", "\\li720\\tx720 \\u8226?\\tab inner\\par"}},
        {"numbers", L"1. one\n2. two\n", {"\\tx360 1.\\tab one\\par", "\\tx360 2.\\tab two\\par"}},
        {"a quote", L"> said\n> twice\n", {"\\li360\\cf3 said twice\\par"}},
        {"a rule", L"a\n\n---\n", {"\\brdrb\\brdrs"}},
    };
    for (const auto& test : cases) {
        const std::string rtf = MarkdownToRtf(test.markdown).rtf;
        for (const std::string& part : test.shown)
            EXPECT_TRUE(Has(rtf, part)) << test.name << ": " << part << "\n" << rtf;
    }
}

TEST(MarkdownRtf, LinksAreMarkedInTheOrderTheyShow) {
    const RtfDocument document =
        MarkdownToRtf(L"See [Files](#files) and [**the** site](https://example.org/a_b \"Title\"), "
                      L"<mailto:me@example.org>, [a [nested] label](#x) and [broken](#y.\n\n"
                      L"| a |\n|---|\n| [cell](#cell) |\n");
    const std::vector<std::pair<std::wstring, std::wstring>> expected = {
        {L"Files", L"#files"},
        {L"the site", L"https://example.org/a_b"},
        {L"mailto:me@example.org", L"mailto:me@example.org"},
        {L"a [nested] label", L"#x"},
        {L"cell", L"#cell"},
    };
    ASSERT_EQ(document.marks.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(document.marks[i].kind, RtfMark::Kind::Link) << i;
        EXPECT_EQ(document.marks[i].text, expected[i].first) << i;
        EXPECT_EQ(document.marks[i].target, expected[i].second) << i;
    }
    const std::string& rtf = document.rtf;
    EXPECT_TRUE(Has(rtf, "See {\\cf1\\ul Files} and {\\cf1\\ul {\\b the} site}, ")) << rtf;
    EXPECT_TRUE(Has(rtf, "and [broken](#y.\\par")) << "an unclosed link stays as written";
    EXPECT_FALSE(Has(rtf, "Title")) << "a link's title does not show";
}

// A key name from a page file shows as written, never as a link or a mark.
TEST(MarkdownRtf, LiteralTextStaysAsWritten) {
    const std::wstring name = L"[x](https://example.org) `a` *b* _c_ <https://e.org> \\ # | !";
    const RtfDocument document = MarkdownToRtf(L"No entry for " + MarkdownLiteral(name) + L".");
    EXPECT_TRUE(document.marks.empty());
    EXPECT_TRUE(Has(document.rtf, " No entry for " + RtfEscape(name) + ".\\par")) << document.rtf;
}

TEST(MarkdownRtf, OnlyHeadingsAndWebAddressesAreFollowed) {
    const struct {
        const wchar_t* target;
        RtfLinkAction action;
    } cases[] = {
        {L"#values", RtfLinkAction::Scroll},
        {L"https://example.org/x?y=1", RtfLinkAction::Open},
        {L"HTTP://example.org", RtfLinkAction::Open},
        {L"mailto:me@example.org", RtfLinkAction::Open},
        {L"#", RtfLinkAction::None},
        {L"https://", RtfLinkAction::None},
        {L"https://a b", RtfLinkAction::None},
        {L"https://a\"b", RtfLinkAction::None},
        {L"file:///C:/Windows/notepad.exe", RtfLinkAction::None},
        {L"C:\\Windows\\notepad.exe", RtfLinkAction::None},
        {L"notepad.exe", RtfLinkAction::None},
        {L"javascript:alert(1)", RtfLinkAction::None},
        {L"format.md#values", RtfLinkAction::None},
        {L"", RtfLinkAction::None},
    };
    for (const auto& test : cases)
        EXPECT_EQ(LinkActionOf(test.target), test.action) << ToUtf8(test.target);
}

TEST(MarkdownRtf, PicturesComeFromTheCallerOrShowTheirCaption) {
    const std::wstring markdown =
        L"![The designer's window](images/first.png)\n\nText ![x](b.png)\n";
    const std::string without = MarkdownToRtf(markdown).rtf;
    EXPECT_TRUE(Has(without, "{\\i\\cf3\\fs18 [The designer's window]}\\par")) << without;
    EXPECT_TRUE(Has(without, "Text {\\i\\cf3 [x]}\\par")) << without;
    EXPECT_FALSE(Has(without, "\\pict"));

    std::vector<std::wstring> asked;
    RtfOptions options;
    options.picture = [&](const std::wstring& source) {
        asked.push_back(source);
        return source == L"images/first.png" ? std::string("{\\pict FIRST}") : std::string();
    };
    const std::string with = MarkdownToRtf(markdown, options).rtf;
    EXPECT_EQ(asked, (std::vector<std::wstring>{L"images/first.png", L"b.png"}));
    EXPECT_TRUE(Has(with, "\\keepn {\\pict FIRST}\\par")) << with;
    EXPECT_TRUE(Has(with, "{\\i\\cf3\\fs18 The designer's window}\\par")) << "its caption under it";
    EXPECT_TRUE(Has(with, "Text {\\i\\cf3 [x]}")) << "a picture the caller lacks shows its caption";
}

TEST(MarkdownRtf, BitmapPictureIsADibBottomRowFirst) {
    // Two pixels wide, two high: the top row blue and green, the bottom row red and white.
    const uint8_t pixels[] = {255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 255, 255, 255, 0};
    const std::string picture = RtfBitmapPicture(pixels, 2, 2, 9000);
    EXPECT_EQ(picture.rfind("{\\pict\\dibitmap0\\picw2\\pich2\\picwgoal30\\pichgoal30\n", 0), 0u)
        << picture;
    const std::string header = "28000000"
                               "02000000"
                               "02000000"
                               "0100"
                               "2000"
                               "00000000"
                               "10000000"
                               "00000000"
                               "00000000"
                               "00000000"
                               "00000000";
    std::string hex;
    for (const char c : picture.substr(picture.find('\n') + 1))
        if (c != '\n' && c != '}')
            hex += c;
    EXPECT_EQ(hex, header + "0000ff00ffffff00" + "ff00000000ff0000");
    // Wider than the width: shown smaller, in proportion.
    const std::vector<uint8_t> wide(1000 * 10 * 4, 0);
    EXPECT_TRUE(Has(RtfBitmapPicture(wide.data(), 1000, 10, 6000),
                    "\\picw1000\\pich10\\picwgoal6000\\pichgoal60\n"));
    EXPECT_EQ(RtfBitmapPicture(nullptr, 2, 2, 9000), "");
    EXPECT_EQ(RtfBitmapPicture(pixels, 0, 2, 9000), "");
}

// The documents built into the designer: well-formed RTF, every link inside the document names
// one of its headings, every other link is one the window opens, and every picture is there.
TEST(MarkdownRtf, BuiltInDocumentsLinkToTheirOwnHeadings) {
    const struct {
        const char* name;
        const char* path;
    } docs[] = {{"format.md", MENU_FORMAT_DOC}, {"designer.md", MENU_DESIGNER_GUIDE}};
    for (const auto& doc : docs) {
        const std::wstring markdown = ReadDoc(doc.path);
        ASSERT_FALSE(markdown.empty()) << doc.path;
        std::vector<std::wstring> pictures;
        RtfOptions options;
        options.picture = [&](const std::wstring& source) {
            pictures.push_back(source);
            return std::string();
        };
        const RtfDocument document = MarkdownToRtf(markdown, options);
        ExpectWellFormed(document.rtf, doc.name);
        std::set<std::wstring> anchors;
        for (const RtfMark& mark : document.marks)
            if (mark.kind == RtfMark::Kind::Heading)
                anchors.insert(mark.target);
        size_t links = 0;
        for (const RtfMark& mark : document.marks) {
            if (mark.kind != RtfMark::Kind::Link)
                continue;
            ++links;
            const RtfLinkAction action = LinkActionOf(mark.target);
            EXPECT_NE(action, RtfLinkAction::None) << doc.name << ": " << ToUtf8(mark.target);
            if (action == RtfLinkAction::Scroll) {
                EXPECT_EQ(anchors.count(mark.target.substr(1)), 1u)
                    << doc.name << ": " << ToUtf8(mark.target);
            }
        }
        EXPECT_GT(links, 0u) << doc.name;
        const std::string folder =
            std::string(doc.path).substr(0, std::string(doc.path).rfind('/') + 1);
        for (const std::wstring& picture : pictures)
            EXPECT_TRUE(std::ifstream(folder + ToUtf8(picture)).good())
                << doc.name << ": " << ToUtf8(picture);
    }
}
