#include "edit/ProjectPages.h"
#include "MemoryFileSystem.h"
#include "base/Text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

void PrintTo(const PageReference& reference, std::ostream* out) {
    *out << ToUtf8(reference.file) << " [" << ToUtf8(reference.section) << "] "
         << ToUtf8(reference.key);
}

namespace {

const wchar_t kFolder[] = L"C:\\M\\RESOURCE";
const wchar_t kMain[] = L"C:\\M\\RESOURCE\\START.MENU";

std::wstring In(const std::wstring& name) {
    return std::wstring(kFolder) + L"\\" + name;
}

// A SUBMENU link as a button writes it, with the broken bar between its entries.
std::wstring ButtonLink(const std::wstring& page) {
    return L"LINK=LINKTEXT=Go\u00A6FUNC=SUBMENU\u00A6DOC_FILE=" + page + L"\u00A6";
}

class ProjectPagesTest : public ::testing::Test {
protected:
    void Page(const std::wstring& name, const std::wstring& text) {
        fs.AddUtf16File(In(name), text);
    }
    std::wstring Text(const std::wstring& name) const {
        const std::vector<uint8_t>* bytes = fs.FileBytes(In(name));
        if (!bytes)
            return L"(missing)";
        return DecodeText(bytes->data(), bytes->size());
    }
    std::vector<uint8_t> Bytes(const std::wstring& name) const {
        const std::vector<uint8_t>* bytes = fs.FileBytes(In(name));
        return bytes ? *bytes : std::vector<uint8_t>();
    }
    CProjectPages Scanned() {
        CProjectPages pages(kMain, kFolder);
        pages.Scan();
        return pages;
    }
    static std::vector<std::wstring> Names(const CProjectPages& pages) {
        std::vector<std::wstring> names;
        for (const ProjectPage& page : pages.Pages())
            names.push_back(page.name + (page.exists ? L"" : L" (missing)"));
        return names;
    }

    MemoryFileSystem fs;
    ScopedPlatform platform{{&fs}};
};

const wchar_t kMainText[] =
    L"[APPLICATION]\r\nLANGUAGE=GERMAN\r\n[MENU]\r\nNAME=Main\r\nPAGETYPE=MAINPAGE\r\n"
    L"[WINDOW]\r\nWIDTH=500\r\nHEIGHT=300\r\nTITLE=My medium\r\nBGCOLOR=(1,2,3)\r\n"
    L"[SUBMENUS]\r\nSUBMENU-002=docs.menu|Gone.menu\r\nSUBMENU-000=notes.txt\r\n"
    L"SUBMENU-001=||late.menu\r\n"
    L"[BUTTON-000]\r\nTEXT=Docs\r\nLINK=LINKTEXT=Docs\u00A6FUNC=SUBMENU\u00A6DOC_FILE=DOCS."
    L"MENU\u00A6"
    L"  /* to docs */\r\n"
    L"[BUTTON-001]\r\nTEXT=Pop\r\nOPTION=POPUPMENU\r\n"
    L"Item-00=TEXT=Soft\u00B6FUNC=SUBMENU\u00B6DOC_FILE=sub\\Software.menu\u00B6\r\n"
    L"Item-01=TEXT=Off\u00B6FUNC=submenu\u00B6DOC_FILE=lower.menu\u00B6\r\n"
    L"[BUTTON-002]\r\nTEXT=Open\r\nLINK=FUNC=OPENDOC\u00A6DOC_FILE=other.menu\u00A6\r\n";

// Every page the menu can reach, once each, whichever way it is named; the main page first.
TEST_F(ProjectPagesTest, ListsEveryPageTheListAndTheLinksReach) {
    Page(L"START.MENU", kMainText);
    Page(L"DOCS.MENU", L"[MENU]\r\nNAME=Docs\r\n[BUTTON-000]\r\n" + ButtonLink(L"start.menu") +
                           L"\r\n[BUTTON-001]\r\n" + ButtonLink(L"Deep.MENU") + L"\r\n");
    Page(L"Software.MENU", L"[MENU]\r\nNAME=Soft\r\n[BUTTON-000]\r\n" + ButtonLink(L"docs.MENU"));
    Page(L"Deep.MENU", L"[MENU]\r\nNAME=Deep\r\n[BUTTON-003]\r\n" + ButtonLink(L"Software.menu"));
    Page(L"late.menu", L"[MENU]\r\nNAME=Late\r\n");

    const CProjectPages pages = Scanned();
    EXPECT_EQ(Names(pages), (std::vector<std::wstring>{L"START.MENU", L"late.menu", L"docs.menu",
                                                       L"Gone.menu (missing)",
                                                       L"sub\\Software.menu", L"Deep.MENU"}));
    EXPECT_TRUE(pages.Pages().front().main);
    EXPECT_EQ(pages.Pages()[4].file, In(L"Software.MENU"));
    EXPECT_EQ(pages.IndexOf(L"SOFTWARE.MENU"), 4);
    EXPECT_EQ(pages.IndexOf(In(L"deep.menu")), 5);
    EXPECT_EQ(pages.IndexOf(L"notes.txt"), -1);

    EXPECT_EQ(pages.ReferencesTo(L"DOCS.menu"),
              (std::vector<PageReference>{{kMain, L"SUBMENUS", L"SUBMENU-002"},
                                          {kMain, L"BUTTON-000", L"LINK"},
                                          {In(L"Software.MENU"), L"BUTTON-000", L"LINK"}}));
    EXPECT_EQ(pages.ReferencesTo(L"Software.menu"),
              (std::vector<PageReference>{{kMain, L"BUTTON-001", L"Item-00"},
                                          {In(L"Deep.MENU"), L"BUTTON-003", L"LINK"}}));
    EXPECT_EQ(pages.ReferencesTo(L"START.MENU"),
              (std::vector<PageReference>{{In(L"docs.MENU"), L"BUTTON-000", L"LINK"}}));
}

// A long chain of pages that ends where it began is read once each, without end or overflow.
TEST_F(ProjectPagesTest, AThousandPagesInACycleAreEachListedOnce) {
    constexpr int kPages = 1000;
    Page(L"START.MENU", L"[MENU]\r\nNAME=Main\r\n[BUTTON-000]\r\n" + ButtonLink(L"P0.MENU"));
    for (int i = 0; i < kPages; ++i)
        Page(L"P" + DecimalText(i) + L".MENU",
             L"[BUTTON-000]\r\n" + ButtonLink(L"P" + DecimalText((i + 1) % kPages) + L".MENU") +
                 L"\r\n[BUTTON-001]\r\n" + ButtonLink(L"START.MENU"));
    const CProjectPages pages = Scanned();
    ASSERT_EQ(pages.Pages().size(), static_cast<size_t>(kPages + 1));
    EXPECT_EQ(pages.Pages().back().name, L"P999.MENU");
    EXPECT_EQ(pages.ReferencesTo(L"START.MENU").size(), static_cast<size_t>(kPages));
}

TEST_F(ProjectPagesTest, NamesAreMadeIntoPageFilesOrRefusedWithAReason) {
    struct Case {
        std::wstring typed;
        PageError error;
        std::wstring made;
    };
    const Case cases[] = {
        {L"Prices", PageError::kNone, L"Prices.MENU"},
        {L"docs.menu", PageError::kNone, L"docs.menu"},
        {L"a.b", PageError::kNone, L"a.b.MENU"},
        {L"Two words", PageError::kNone, L"Two words.MENU"},
        {L"", PageError::kEmptyName, L""},
        {L"a\\b", PageError::kBadCharacter, L""},
        {L"../x", PageError::kBadCharacter, L""},
        {L"C:x", PageError::kBadCharacter, L""},
        {L"a|b", PageError::kBadCharacter, L""},
        {L"what?", PageError::kBadCharacter, L""},
        {L"%CURRENTDIR%", PageError::kBadCharacter, L""},
        {L"a\u00A6b", PageError::kBadCharacter, L""},
        {L"tab\there", PageError::kBadCharacter, L""},
        {L"..", PageError::kBadEnd, L""},
        {L".MENU", PageError::kBadEnd, L""},
        {L"a.", PageError::kBadEnd, L""},
        {L"a..menu", PageError::kBadEnd, L""},
        {L" a", PageError::kBadEnd, L""},
        {L"a ", PageError::kBadEnd, L""},
        {L"CON", PageError::kReservedName, L""},
        {L"nul.menu", PageError::kReservedName, L""},
        {L"Com1.x", PageError::kReservedName, L""},
        {L"lpt9", PageError::kReservedName, L""},
        {std::wstring(96, L'x'), PageError::kTooLong, L""},
    };
    for (const Case& c : cases) {
        std::wstring made = L"left over";
        EXPECT_EQ(MakePageName(c.typed, made), c.error) << "\"" << ToUtf8(c.typed) << "\"";
        EXPECT_EQ(made, c.made) << ToUtf8(c.typed);
    }
}

// A new page opens in the menu like the main page and is listed after the last list entry; the
// main page changes by that one line.
TEST_F(ProjectPagesTest, AddWritesAPageLikeTheMainPageAndListsIt) {
    Page(L"START.MENU", kMainText);
    CProjectPages pages = Scanned();
    const PageChange change = pages.Add(L"Prices");
    ASSERT_TRUE(change.Ok());
    EXPECT_EQ(change.name, L"Prices.MENU");
    EXPECT_EQ(change.file, In(L"Prices.MENU"));

    const std::vector<uint8_t> bytes = Bytes(L"Prices.MENU");
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFE);
    EXPECT_EQ(Text(L"Prices.MENU"),
              L"ENCODING=UNICODE\r\n[APPLICATION]\r\nCREATOR=MIRO-KestraneMenu\r\n"
              L"LANGUAGE=GERMAN\r\n[MENU]\r\nNAME=Prices\r\nPAGETYPE=SUBPAGE\r\n[WINDOW]\r\n"
              L"WIDTH=500\r\nHEIGHT=300\r\nTITLE=My medium\r\nBGCOLOR=(1,2,3)\r\n");
    std::wstring expected = kMainText;
    expected.insert(expected.find(L"[BUTTON-000]"), L"SUBMENU-003=Prices.MENU\r\n");
    EXPECT_EQ(Text(L"START.MENU"), expected);
    const int added = pages.IndexOf(L"prices.menu");
    ASSERT_GE(added, 0);
    EXPECT_TRUE(pages.Pages()[static_cast<size_t>(added)].exists);

    // A missing page the list names already gets its file, and no second entry.
    ASSERT_TRUE(pages.Add(L"gone").Ok());
    EXPECT_EQ(Text(L"START.MENU"), expected);
    EXPECT_TRUE(fs.Exists(In(L"gone.MENU")));
}

// The new page's title is the main page's as the menu shows it loose, in a form that the
// archive's reader reads alike; a title that has no such form gives way to the page's name.
TEST_F(ProjectPagesTest, AddWritesATitleBothReadersReadAlike) {
    const struct {
        const wchar_t* header;
        const wchar_t* title; // as the main page writes it
        const wchar_t* written;
    } cases[] = {
        {L"", L"\"My medium\"", L"TITLE=My medium\r\n"},
        {L"", L"  My medium  ", L"TITLE=My medium\r\n"},
        {L"", L"\"\"twice\"\"", L"TITLE=Prices\r\n"},
        {L"PW=1\r\n", L"4D79206D656469756D", L"TITLE=My medium\r\n"},
    };
    for (const auto& c : cases) {
        fs = MemoryFileSystem();
        Page(L"START.MENU", std::wstring(L"[APPLICATION]\r\n") + c.header +
                                L"[MENU]\r\nNAME=Main\r\n[WINDOW]\r\nTITLE=" + c.title + L"\r\n");
        CProjectPages pages = Scanned();
        ASSERT_TRUE(pages.Add(L"Prices").Ok()) << ToUtf8(c.title);
        EXPECT_NE(Text(L"Prices.MENU").find(c.written), std::wstring::npos)
            << ToUtf8(c.title) << ": " << ToUtf8(Text(L"Prices.MENU"));
    }
}

TEST_F(ProjectPagesTest, AddNeverWritesOverAFile) {
    Page(L"START.MENU", kMainText);
    Page(L"taken.MENU", L"mine");
    CProjectPages pages = Scanned();
    const std::wstring before = Text(L"START.MENU");
    for (const wchar_t* name : {L"TAKEN", L"start", L"START.menu"}) {
        EXPECT_EQ(pages.Add(name).error, PageError::kExists) << ToUtf8(name);
        EXPECT_EQ(Text(L"taken.MENU"), L"mine");
        EXPECT_EQ(Text(L"START.MENU"), before);
    }
    EXPECT_EQ(pages.Add(L"a/b").error, PageError::kBadCharacter);
}

// Renaming a page renames its file and every name of it, in every page; nothing else changes.
TEST_F(ProjectPagesTest, RenameRewritesTheListAndEveryLinkAndNothingElse) {
    Page(L"START.MENU", kMainText);
    const std::wstring docs = L"[MENU]\r\nNAME=Docs\r\n[BUTTON-000]\r\n" +
                              ButtonLink(L"docs.menu") + L"\r\n[BUTTON-001]\r\n" +
                              ButtonLink(L"Software.menu") + L"\r\n";
    Page(L"DOCS.MENU", docs);
    const std::wstring soft = L"[MENU]\r\nNAME=Soft\r\n[BUTTON-000]\r\nOPTION=POPUPMENU\r\n"
                              L"Item-05=TEXT=D\u00B6FUNC=SUBMENU\u00B6DOC_FILE=%CURRENTDIR%"
                              L"\\RESOURCE\\Docs.Menu\u00B6\r\n";
    Page(L"Software.MENU", soft);
    CProjectPages pages = Scanned();

    const PageChange change = pages.Rename(L"DOCS.MENU", L"Manuals");
    ASSERT_TRUE(change.Ok()) << static_cast<int>(change.error);
    EXPECT_EQ(change.file, In(L"Manuals.MENU"));
    EXPECT_FALSE(fs.Exists(In(L"DOCS.MENU")));

    std::wstring main = kMainText;
    main.replace(main.find(L"docs.menu|"), 9, L"Manuals.MENU");
    main.replace(main.find(L"DOCS.MENU"), 9, L"Manuals.MENU");
    EXPECT_EQ(Text(L"START.MENU"), main);
    std::wstring renamed = docs;
    renamed.replace(renamed.find(L"docs.menu"), 9, L"Manuals.MENU");
    EXPECT_EQ(Text(L"Manuals.MENU"), renamed);
    std::wstring software = soft;
    software.replace(software.find(L"Docs.Menu"), 9, L"Manuals.MENU");
    EXPECT_EQ(Text(L"Software.MENU"), software);
    EXPECT_EQ(pages.IndexOf(L"docs.menu"), -1);
    EXPECT_EQ(pages.ReferencesTo(L"manuals.menu").size(), 4u);

    // The old name is free again; the new one is taken.
    EXPECT_EQ(pages.Rename(L"Software.menu", L"manuals").error, PageError::kExists);
    EXPECT_EQ(pages.Rename(L"START.MENU", L"Other").error, PageError::kMainPage);
    EXPECT_EQ(pages.Rename(L"nothing.menu", L"Other").error, PageError::kUnknownPage);
    EXPECT_EQ(pages.Rename(L"Software.menu", L"x:y").error, PageError::kBadCharacter);
    EXPECT_TRUE(pages.Rename(L"manuals.menu", L"MANUALS").Ok()) << "a new letter case";
    EXPECT_TRUE(fs.Exists(In(L"MANUALS.MENU")));
}

// A change follows the files as they are when it is made: links saved since the pages were read
// are renamed with their page and reported by a removal, and a page listed since is no new name.
TEST_F(ProjectPagesTest, EveryChangeFollowsLinksSavedSinceThePagesWereRead) {
    const std::wstring main = L"[MENU]\r\nNAME=Main\r\n[SUBMENUS]\r\nSUBMENU-000=Extras.menu\r\n";
    Page(L"START.MENU", main);
    Page(L"Extras.menu", L"[MENU]\r\nNAME=Extras\r\n");
    CProjectPages pages = Scanned();
    const std::wstring linked = main + L"[BUTTON-000]\r\n" + ButtonLink(L"Extras.menu") + L"\r\n";
    Page(L"START.MENU", linked); // saved by the designer after the scan

    ASSERT_TRUE(pages.Rename(L"Extras.menu", L"More").Ok());
    std::wstring renamed = linked;
    renamed.replace(renamed.find(L"Extras.menu"), 11, L"More.MENU");
    renamed.replace(renamed.find(L"Extras.menu"), 11, L"More.MENU");
    EXPECT_EQ(Text(L"START.MENU"), renamed);

    Page(L"Other.menu", L"[BUTTON-004]\r\n" + ButtonLink(L"more.menu") + L"\r\n");
    std::wstring listed = renamed;
    listed.insert(listed.find(L"[BUTTON-000]"), L"SUBMENU-001=Other.menu\r\n");
    Page(L"START.MENU", listed);
    const PageChange removed = pages.Remove(L"More.MENU");
    ASSERT_TRUE(removed.Ok());
    EXPECT_EQ(removed.links,
              (std::vector<PageReference>{{In(L"START.MENU"), L"BUTTON-000", L"LINK"},
                                          {In(L"Other.MENU"), L"BUTTON-004", L"LINK"}}));

    Page(L"START.MENU", main + L"SUBMENU-001=Late.menu\r\n");
    Page(L"Late.menu", L"[MENU]\r\nNAME=Late\r\n");
    EXPECT_EQ(pages.Add(L"late").error, PageError::kExists);
    const PageChange copy = pages.Duplicate(L"Late.menu");
    ASSERT_TRUE(copy.Ok());
    EXPECT_EQ(copy.name, L"Late-2.MENU");
    EXPECT_EQ(Names(pages), (std::vector<std::wstring>{L"START.MENU", L"Extras.menu (missing)",
                                                       L"Late.menu", L"Late-2.MENU"}));
}

// When one page cannot be written, every file is as it was, under its old name.
TEST_F(ProjectPagesTest, AFailedRenameLeavesEveryFileAsItWas) {
    Page(L"START.MENU", kMainText);
    Page(L"DOCS.MENU", L"[MENU]\r\nNAME=Docs\r\n");
    Page(L"Software.MENU", L"[BUTTON-000]\r\n" + ButtonLink(L"docs.menu"));
    CProjectPages pages = Scanned();
    const std::vector<uint8_t> main = Bytes(L"START.MENU");
    const std::vector<uint8_t> software = Bytes(L"Software.MENU");
    fs.Lock(In(L"Software.MENU"));
    const PageChange change = pages.Rename(L"docs.menu", L"Manuals");
    EXPECT_EQ(change.error, PageError::kCannotWrite);
    EXPECT_EQ(change.file, In(L"Software.MENU"));
    EXPECT_EQ(Bytes(L"START.MENU"), main);
    EXPECT_EQ(Bytes(L"Software.MENU"), software);
    EXPECT_TRUE(fs.Exists(In(L"DOCS.MENU")));
    EXPECT_FALSE(fs.Exists(In(L"Manuals.MENU")));
}

// A page that stores its values as hexadecimal pairs gets the new name in that form.
TEST_F(ProjectPagesTest, RenameWritesHexadecimalPagesInTheirForm) {
    auto hex = [](const std::wstring& text) {
        static const wchar_t kDigits[] = L"0123456789ABCDEF";
        std::wstring out;
        for (const wchar_t c : text) {
            out += kDigits[(c >> 4) & 0xF];
            out += kDigits[c & 0xF];
        }
        return out;
    };
    Page(L"START.MENU", L"[APPLICATION]\r\nPW=1\r\n[SUBMENUS]\r\nSUBMENU-000=" + hex(L"a.menu") +
                            L"\r\n[BUTTON-000]\r\nLINK=" +
                            hex(L"FUNC=SUBMENU\u00A6DOC_FILE=a.menu") + L"\r\n");
    Page(L"a.menu", L"[MENU]\r\nNAME=A\r\n");
    CProjectPages pages = Scanned();
    ASSERT_EQ(pages.Pages().size(), 2u);
    const std::wstring before = Text(L"START.MENU");
    EXPECT_EQ(pages.Rename(L"a.menu", L"\u0416").error, PageError::kNotEncodable);
    EXPECT_EQ(Text(L"START.MENU"), before);
    EXPECT_TRUE(fs.Exists(In(L"a.menu")));

    ASSERT_TRUE(pages.Rename(L"a.menu", L"b").Ok());
    EXPECT_EQ(Text(L"START.MENU"), L"[APPLICATION]\r\nPW=1\r\n[SUBMENUS]\r\nSUBMENU-000=" +
                                       hex(L"b.MENU") + L"\r\n[BUTTON-000]\r\nLINK=" +
                                       hex(L"FUNC=SUBMENU\u00A6DOC_FILE=b.MENU") + L"\r\n");
}

// Removing a page takes its file and its list entries; the links stay and are named.
TEST_F(ProjectPagesTest, RemoveTakesTheFileAndListEntryAndReportsTheLinks) {
    Page(L"START.MENU", kMainText);
    Page(L"DOCS.MENU", L"[BUTTON-000]\r\n" + ButtonLink(L"docs.menu"));
    Page(L"late.menu", L"[BUTTON-007]\r\n" + ButtonLink(L"DOCS.MENU"));
    CProjectPages pages = Scanned();
    const PageChange change = pages.Remove(L"Docs.Menu");
    ASSERT_TRUE(change.Ok());
    EXPECT_FALSE(fs.Exists(In(L"DOCS.MENU")));
    std::wstring main = kMainText;
    main.replace(main.find(L"docs.menu|"), 10, L"");
    EXPECT_EQ(Text(L"START.MENU"), main);
    EXPECT_EQ(change.links,
              (std::vector<PageReference>{{kMain, L"BUTTON-000", L"LINK"},
                                          {In(L"late.MENU"), L"BUTTON-007", L"LINK"}}));
    // Linked still, so listed as missing.
    ASSERT_GE(pages.IndexOf(L"docs.menu"), 0);
    EXPECT_FALSE(pages.Pages()[static_cast<size_t>(pages.IndexOf(L"docs.menu"))].exists);

    // An entry that named only the page goes with it.
    ASSERT_TRUE(pages.Remove(L"late.menu").Ok());
    EXPECT_EQ(Text(L"START.MENU").find(L"SUBMENU-001"), std::wstring::npos);
    EXPECT_EQ(pages.Remove(L"START.MENU").error, PageError::kMainPage);

    Page(L"Gone.menu", L"x");
    fs.Lock(In(L"Gone.menu"));
    pages.Scan();
    const std::wstring before = Text(L"START.MENU");
    EXPECT_EQ(pages.Remove(L"gone.menu").error, PageError::kCannotRemove);
    EXPECT_EQ(Text(L"START.MENU"), before) << "the list entry is back";
}

TEST_F(ProjectPagesTest, DuplicateCopiesUnderTheFirstFreeNameAndListsIt) {
    Page(L"START.MENU", kMainText);
    Page(L"DOCS.MENU", L"[MENU]\r\nNAME=Docs\r\n");
    Page(L"DOCS-2.MENU", L"taken");
    CProjectPages pages = Scanned();
    const PageChange change = pages.Duplicate(L"docs.menu");
    ASSERT_TRUE(change.Ok());
    EXPECT_EQ(change.name, L"docs-3.MENU") << "after the name the list gives";
    EXPECT_EQ(Bytes(L"DOCS-3.MENU"), Bytes(L"DOCS.MENU"));
    EXPECT_EQ(Text(L"DOCS-2.MENU"), L"taken");
    EXPECT_NE(Text(L"START.MENU").find(L"SUBMENU-003=docs-3.MENU\r\n"), std::wstring::npos);
    EXPECT_GE(pages.IndexOf(L"docs-3.menu"), 0);
    EXPECT_EQ(pages.Duplicate(L"gone.menu").error, PageError::kUnknownPage);
}

} // namespace
