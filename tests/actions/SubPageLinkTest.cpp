/*
 * Checks how loading a linked sub page reports failure, with an in-memory file system and a
 * message box that records its texts. Each test first calls Open, which builds a small project and
 * loads it, and then follows links whose return value and recorded boxes it compares.
 */
#include "actions/SubPageLink.h"
#include "MemoryFileSystem.h"
#include "model/CMenuDoc.h"
#include "model/CMessageManager.h"
#include "base/PortableProfileStore.h"

#include <gtest/gtest.h>

namespace {

class SubPageLinkTest : public ::testing::Test {
protected:
    void Open(const wchar_t* language) {
        fs.AddUtf16File(L"C:\\M\\START.MENU",
                        std::wstring(L"[APPLICATION]\r\nLANGUAGE=") + language +
                            L"\r\n[MENU]\r\nNAME=Main\r\nPAGETYPE=MAINPAGE\r\n");
        fs.AddUtf16File(L"C:\\M\\RESOURCE\\SUB.MENU", L"[MENU]\r\nNAME=Sub\r\n");
        // A folder under a page file's name exists but cannot be read as a file, which yields the
        // access-denied text instead of not-found.
        fs.AddFolder(L"C:\\M\\RESOURCE\\DIR.MENU");
        ASSERT_TRUE(doc.Load(L"C:\\M\\START.MENU", L"C:\\M"));
        // The language comes from the loaded document, so Load has to run first.
        messages.SetLanguage(doc.Language());
        messages.RegisterAll();
    }
    CMenuPage* Link(const std::wstring& docFile) {
        return LoadLinkedSubPage(doc, L"C:\\M\\RESOURCE", docFile, &messages);
    }

    MemoryFileSystem fs;
    PortableProfileStore store;
    RecordingMessageBox boxes;
    // Declared after the three objects it points to and before doc and messages, so those two are
    // destroyed while the platform is still in place.
    ScopedPlatform platform{{&fs, &store, &boxes}};
    CMenuDoc doc;
    CMessageManager messages;
};

// The window stays on its page and says which file it could not open, in the project's language.
TEST_F(SubPageLinkTest, APageFileThatCannotBeOpenedIsReported) {
    Open(L"ENGLISH");
    struct Case {
        const wchar_t* docFile;
        std::wstring shown;
    } cases[] = {
        {L"missing.menu", L"Error\n\nFile: \n\"C:\\M\\RESOURCE\\missing.MENU\"\n cannot be "
                          L"opened.\nSystem error:\n\"The specified file was not found\""},
        {L"dir.menu", L"Error\n\nFile: \n\"C:\\M\\RESOURCE\\dir.MENU\"\n cannot be opened.\n"
                      L"System error:\n\"The operating system denied access to the specified "
                      L"file\""},
    };
    for (const Case& c : cases) {
        // The recorder accumulates, so without this the second case would count two boxes.
        boxes.shown.clear();
        EXPECT_EQ(Link(c.docFile), nullptr) << c.docFile;
        ASSERT_EQ(boxes.shown.size(), 1u) << c.docFile;
        EXPECT_EQ(boxes.shown[0].text, c.shown);
    }
}

TEST_F(SubPageLinkTest, GermanProjectGetsTheGermanText) {
    Open(L"GERMAN");
    EXPECT_EQ(Link(L"missing.menu"), nullptr);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // With start position 0, rfind can match only at the beginning; the system error after it
    // stays unchecked.
    EXPECT_EQ(
        boxes.shown[0].text.rfind(L"Fehler\n\nDie Datei: \n\"C:\\M\\RESOURCE\\missing.MENU\"", 0),
        0u)
        << boxes.shown[0].text;
}

TEST_F(SubPageLinkTest, AReadablePageOrANameThatIsNoPageFileShowsNothing) {
    Open(L"ENGLISH");
    CMenuPage* page = Link(L"sub.menu");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Name(), L"sub.menu");
    // A name without the page extension is refused silently, unlike a missing page file.
    EXPECT_EQ(Link(L"notes.txt"), nullptr);
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
