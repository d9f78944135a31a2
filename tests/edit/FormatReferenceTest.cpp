// The designer's help finds the entry of a key, a function or a link in the real format reference.
#include "edit/FormatReference.h"
#include "base/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#ifndef MENU_FORMAT_DOC
#error "MENU_FORMAT_DOC names docs/format.md"
#endif

namespace {

const CFormatReference& Reference() {
    static const CFormatReference reference = [] {
        std::ifstream file(MENU_FORMAT_DOC, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return CFormatReference(FromUtf8(bytes.str()));
    }();
    return reference;
}

bool Has(const std::wstring& text, const wchar_t* part) {
    return text.find(part) != std::wstring::npos;
}

// Lines of the text that are headings of level three or higher.
int HeadingLines(const std::wstring& text) {
    int count = 0;
    for (const std::wstring& line : SplitLines(text))
        if (line.compare(0, 4, L"### ") == 0 || line.compare(0, 3, L"## ") == 0 ||
            line.compare(0, 2, L"# ") == 0)
            ++count;
    return count;
}

} // namespace

// Every key heading of the reference is found from a numbered section and key as a page writes
// them, and its entry holds that one heading only.
TEST(FormatReference, EveryKeyHeadingIsFoundFromANumberedSection) {
    ASSERT_FALSE(Reference().Text().empty()) << "cannot read " << MENU_FORMAT_DOC;
    int keys = 0;
    for (const std::wstring& line : SplitLines(Reference().Text())) {
        if (line.compare(0, 4, L"### ") != 0 || line.find(L": ") == std::wstring::npos)
            continue;
        const std::wstring heading = line.substr(4);
        std::wstring section = heading.substr(0, heading.find(L": "));
        std::wstring key = heading.substr(heading.find(L": ") + 2);
        for (std::wstring* name : {&section, &key}) {
            const size_t n = name->find(L"-nn");
            if (n != std::wstring::npos)
                name->replace(n + 1, name->size() - n - 1,
                              std::wstring(name->size() - n - 1, L'7'));
        }
        const std::wstring entry = Reference().Entry(section, key);
        EXPECT_EQ(entry.compare(0, line.size(), line), 0) << ToUtf8(section + L": " + key);
        EXPECT_EQ(HeadingLines(entry), 1) << ToUtf8(line);
        ++keys;
    }
    EXPECT_GT(keys, 100);
}

TEST(FormatReference, PropertyEntries) {
    struct Case {
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* value;
        std::vector<const wchar_t*> shown;
        std::vector<const wchar_t*> notShown;
    } cases[] = {
        // A name key's entry holds its names, and ends before the next key.
        {L"BUTTON-012",
         L"TYPE",
         L"BITMAP",
         {L"### BUTTON-nnn: TYPE", L"#### TYPE=BITMAP", L"#### TYPE=WINDOWS"},
         {L"### BUTTON-nnn: TEXTCOLOR"}},
        {L"button-000", L"position", L"", {L"### BUTTON-nnn: POSITION"}, {L"### BUTTON-nnn: TYPE"}},
        {L"WINDOW", L"WIDTH", L"", {L"### WINDOW: WIDTH"}, {L"### WINDOW: HEIGHT"}},
        // The last key of a chapter ends where the next chapter begins.
        {L"TOOLTIP", L"FONT", L"", {L"### TOOLTIP: FONT"}, {L"## The function link"}},
        {L"SUBMENUS", L"SUBMENU-004", L"", {L"### SUBMENUS: SUBMENU-nnn"}, {}},
        // A link: its function and each key it holds; the comment is no key.
        {L"BUTTON-001",
         L"LINK",
         L"LINKTEXT=Styles\u00A6FUNC=SUBMENU\u00A6DOC_FILE=Styles.menu\u00A6 /* EXE_FILE=x */",
         {L"### BUTTON-nnn: LINK", L"### FUNC=SUBMENU", L"### LINK: LINKTEXT",
          L"### LINK: DOC_FILE"},
         {L"### FUNC=OPENDOC", L"### LINK: EXE_FILE", L"### LINK: TOOLTIP"}},
        // No function, or one the menu does not know (names are exact): not linked.
        {L"BUTTON-001",
         L"LINK",
         L"LINKTEXT=Soon\u00A6",
         {L"### FUNC=UNDEF"},
         {L"### FUNC=OPENDOC"}},
        {L"BUTTON-001",
         L"LINK",
         L"LINKTEXT=Doc\u00A6FUNC=opendoc\u00A6",
         {L"### FUNC=UNDEF"},
         {L"### FUNC=OPENDOC"}},
        // A popup item: its text, its function and its link keys.
        {L"BUTTON-003",
         L"Item-07",
         L"TEXT=Hi\u00B6FUNC=MESSAGEBOX\u00B6PARAM_FILE=x\u00B6",
         {L"### BUTTON-nnn: Item-nn", L"### Item-nn: TEXT", L"### FUNC=MESSAGEBOX",
          L"### LINK: PARAM_FILE"},
         {L"### LINK: DOC_FILE"}},
        {L"BUTTON-003",
         L"LISTBOX",
         L"POSITION=(1,2,3,4)\u00B6FOLDER=x\u00B6",
         {L"### BUTTON-nnn: LISTBOX", L"### LISTBOX: POSITION", L"### LISTBOX: FOLDER"},
         {L"### LISTBOX: FILETYPE", L"### FUNC="}},
    };
    for (const Case& test : cases) {
        const std::wstring text = Reference().ForProperty(test.section, test.key, test.value);
        const std::string name = ToUtf8(std::wstring(test.section) + L" " + test.key);
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_EQ(text.compare(0, 4, L"### "), 0) << name;
        for (const wchar_t* part : test.shown)
            EXPECT_TRUE(Has(text, part)) << name << " shows " << ToUtf8(part);
        for (const wchar_t* part : test.notShown)
            EXPECT_FALSE(Has(text, part)) << name << " does not show " << ToUtf8(part);
    }
}

TEST(FormatReference, WhatHasNoEntryGivesNothing) {
    const struct {
        const wchar_t* section;
        const wchar_t* key;
    } cases[] = {{L"BUTTON-000", L"NOSUCHKEY"}, {L"BUTTON-0a1", L"TYPE"}, {L"", L"TYPE"},
                 {L"BUTTON-000", L""},          {L"FUNC=OPENDOC", L""},   {L"BUTTON", L"TYPE"}};
    for (const auto& test : cases)
        EXPECT_EQ(Reference().ForProperty(test.section, test.key, L"x"), L"")
            << ToUtf8(std::wstring(test.section) + L": " + test.key);
    EXPECT_EQ(Reference().Function(L"NOSUCH"), L"");
}

TEST(FormatReference, StartIsTheTextBeforeTheFirstChapter) {
    const std::wstring start = Reference().Start();
    EXPECT_EQ(start.compare(0, 2, L"# "), 0);
    EXPECT_TRUE(Has(start, L"How to find an entry"));
    EXPECT_FALSE(Has(start, L"## Files and where they go"));
}

// Line ends of either kind; the last entry runs to the end of the text; a line of hashes without
// a blank is no heading; names match without regard to blanks around them.
TEST(FormatReference, SmallTexts) {
    const CFormatReference reference(
        L"# Title\r\nIntro\r\n## Chapter\r\n### A: B  \r\ntext of b\r\n####C=D\r\n"
        L"#### B=E\r\nname e\r\n### FUNC=GO\r\ngoes\r\n### A: LAST\r\nlast line");
    EXPECT_EQ(reference.Start(), L"# Title\nIntro\n");
    EXPECT_EQ(reference.Entry(L" a ", L"b"), L"### A: B  \ntext of b\n####C=D\n#### B=E\nname e\n");
    EXPECT_EQ(reference.Entry(L"A", L"LAST"), L"### A: LAST\nlast line\n");
    EXPECT_EQ(reference.Function(L"GO"), L"### FUNC=GO\ngoes\n");
    EXPECT_EQ(reference.Function(L"go"), L"");
    EXPECT_EQ(CFormatReference(L"").Start(), L"");
    EXPECT_EQ(CFormatReference(L"###").Entry(L"A", L"B"), L"");
}

TEST(FormatReference, KindNames) {
    const struct {
        const wchar_t* name;
        const wchar_t* kind;
    } cases[] = {{L"BUTTON-007", L"BUTTON-nnn"},
                 {L"Item-03", L"Item-nn"},
                 {L"WINDOW", L"WINDOW"},
                 {L"BUTTON-", L"BUTTON-"},
                 {L"BUTTON-0x7", L"BUTTON-0x7"},
                 {L"-12", L"-nn"},
                 {L"", L""}};
    for (const auto& test : cases)
        EXPECT_EQ(ReferenceKindName(test.name), test.kind) << ToUtf8(test.name);
}
