#include "MemoryFileSystem.h"
#include "base/CByteBuffer2.h"
#include "model/CMenuDoc.h"
#include "base/PortableProfileStore.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::wstring Lines(std::initializer_list<std::wstring> lines) {
    std::wstring text;
    for (const auto& line : lines)
        text += line + L"\r\n";
    return text;
}

const wchar_t kProject[] = L"C:\\M\\START.MENU";

class MenuDocTest : public ::testing::Test {
protected:
    // The store keeps the file it parsed last; a rewritten file must be parsed again.
    void Write(const std::wstring& path, const std::wstring& text) {
        fs.AddUtf16File(path, text);
        store.Forget();
    }
    void WriteProject(const std::wstring& extraLines) {
        Write(kProject,
              Lines({L"[APPLICATION]", L"LANGUAGE=GERMAN", L"[MENU]", L"NAME=Main",
                     L"PAGETYPE=MAINPAGE", L"[WINDOW]", L"WIDTH=800", L"HEIGHT=600", L"[SUBMENUS]",
                     L"SUBMENU-000=a.menu", L"SUBMENU-001=x.menu|y.menu", extraLines}));
    }

    MemoryFileSystem fs;
    PortableProfileStore store;
    ScopedPlatform platform{{&fs, &store}};
    CMenuDoc doc;
};

TEST(MenuDocCurrent, FollowsConstructionAndDestruction) {
    EXPECT_EQ(CMenuDoc::Current(), nullptr);
    auto first = std::make_unique<CMenuDoc>();
    EXPECT_EQ(CMenuDoc::Current(), first.get());
    auto second = std::make_unique<CMenuDoc>();
    EXPECT_EQ(CMenuDoc::Current(), second.get());
    first.reset();
    EXPECT_EQ(CMenuDoc::Current(), second.get()) << "an older document does not clear a newer";
    second.reset();
    EXPECT_EQ(CMenuDoc::Current(), nullptr);
}

TEST_F(MenuDocTest, LoadReadsTheMainPageAndRegistersItsSubpages) {
    WriteProject(L"");
    ASSERT_TRUE(doc.Load(kProject, L"C:\\M"));
    EXPECT_TRUE(doc.MainPage().IsValid());
    EXPECT_EQ(doc.Language(), L"GERMAN");
    EXPECT_EQ(doc.Folder(), L"C:\\M");
    const CSubmenuManager& submenus = doc.SubmenuManager();
    EXPECT_EQ(submenus.IndexOf(L"A.MENU"), 0);
    // A value holding "|" gives two names.
    EXPECT_EQ(submenus.IndexOf(L"x.menu"), 1);
    EXPECT_EQ(submenus.IndexOf(L"y.menu"), 2);
    EXPECT_EQ(doc.GetSubPage(L"a.menu"), nullptr) << "listed, not read yet";
}

TEST_F(MenuDocTest, LanguageDefaultsToEnglish) {
    Write(kProject, Lines({L"[MENU]", L"NAME=Main"}));
    ASSERT_TRUE(doc.Load(kProject, L"C:\\M"));
    EXPECT_EQ(doc.Language(), L"ENGLISH");
    EXPECT_EQ(doc.MainPage().Language(), L"ENGLISH");

    CMenuDoc missing;
    EXPECT_FALSE(missing.Load(L"C:\\M\\NONE.MENU", L"C:\\M"));
    EXPECT_EQ(missing.Language(), L"ENGLISH");
    EXPECT_EQ(missing.Folder(), L"C:\\M");
}

TEST_F(MenuDocTest, SubpageTakesTheMainPagesSizeFolderAndLanguage) {
    WriteProject(L"");
    Write(L"C:\\M\\RESOURCE\\A.MENU",
          Lines({L"[APPLICATION]", L"LANGUAGE=ENGLISH", L"[MENU]", L"NAME=Own name", L"[WINDOW]",
                 L"WIDTH=300", L"HEIGHT=200", L"TITLE=Sub", L"BGIMAGEFILE=%CURRENTDIR%\\b.jpg"}));
    ASSERT_TRUE(doc.Load(kProject, L"C:\\M"));

    CMenuPage* page = doc.LoadSubPage(L"A.menu", L"C:\\M\\RESOURCE\\A.MENU");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Title(), L"Sub");
    EXPECT_EQ(page->BgImageFile(), L"C:\\M\\b.jpg");
    EXPECT_EQ(page->Name(), L"A.menu");
    EXPECT_TRUE(page->PageType().IsName(L"SUBPAGE"));
    EXPECT_FALSE(page->IsMainPage());
    EXPECT_EQ(page->Width(), 800);
    EXPECT_EQ(page->Height(), 600);
    EXPECT_EQ(page->Language(), L"GERMAN");
    EXPECT_EQ(page->Folder(), L"C:\\M");
    EXPECT_EQ(doc.GetSubPage(L"a.menu"), page);
    EXPECT_EQ(doc.SubmenuManager().IndexOf(L"a.menu"), 0) << "the listed entry holds it";

    // Read once: a later call returns the page as it is.
    Write(L"C:\\M\\RESOURCE\\A.MENU", Lines({L"[WINDOW]", L"TITLE=Changed"}));
    EXPECT_EQ(doc.LoadSubPage(L"a.menu", L"C:\\M\\RESOURCE\\A.MENU"), page);
    EXPECT_EQ(page->Title(), L"Sub");
}

TEST_F(MenuDocTest, UnlistedSubpageGetsAFreeEntryAndKeepsAMainPageType) {
    WriteProject(L"");
    Write(L"C:\\M\\GONE.MENU", Lines({L"[WINDOW]", L"TITLE=Unlisted"}));
    Write(L"C:\\M\\MAIN2.MENU",
          Lines({L"[MENU]", L"PAGETYPE=MAINPAGE", L"[WINDOW]", L"TITLE=Second main"}));
    ASSERT_TRUE(doc.Load(kProject, L"C:\\M"));

    CMenuPage* unlisted = doc.LoadSubPage(L"gone.menu", L"C:\\M\\GONE.MENU");
    ASSERT_NE(unlisted, nullptr);
    EXPECT_EQ(doc.SubmenuManager().IndexOf(L"gone.menu"), 3) << "first free entry";
    EXPECT_TRUE(unlisted->PageType().IsName(L"SUBPAGE"));
    EXPECT_EQ(unlisted->Width(), 800);

    CMenuPage* main2 = doc.LoadSubPage(L"main2.menu", L"C:\\M\\MAIN2.MENU");
    ASSERT_NE(main2, nullptr);
    EXPECT_TRUE(main2->IsMainPage()) << "a page file of type MAINPAGE keeps it";
    EXPECT_EQ(main2->Title(), L"Second main");
    EXPECT_EQ(doc.SubmenuManager().IndexOf(L"main2.menu"), 4);
}

// A page file that cannot be opened gives no page (an empty grey window is no page to show), and
// nothing is kept of it: once the file is there, the next call reads it.
TEST_F(MenuDocTest, SubpageWhoseFileCannotBeOpenedGivesNoneUntilItCan) {
    WriteProject(L"");
    fs.AddFolder(L"C:\\M\\RESOURCE\\DIR.MENU");
    ASSERT_TRUE(doc.Load(kProject, L"C:\\M"));

    EXPECT_FALSE(doc.CanOpenPageFile(L"C:\\M\\RESOURCE\\A.MENU"));
    EXPECT_FALSE(doc.CanOpenPageFile(L"C:\\M\\RESOURCE\\DIR.MENU")) << "a folder";
    EXPECT_EQ(doc.LoadSubPage(L"a.menu", L"C:\\M\\RESOURCE\\A.MENU"), nullptr);
    EXPECT_EQ(doc.LoadSubPage(L"dir.menu", L"C:\\M\\RESOURCE\\DIR.MENU"), nullptr);

    Write(L"C:\\M\\RESOURCE\\A.MENU", Lines({L"[MENU]", L"NAME=A", L"[WINDOW]", L"TITLE=Late"}));
    CMenuPage* page = doc.LoadSubPage(L"a.menu", L"C:\\M\\RESOURCE\\A.MENU");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Title(), L"Late");
    EXPECT_TRUE(page->IsValid());
}

TEST_F(MenuDocTest, ReadFileBytesAddsTwoZeroBytes) {
    fs.AddTextFile(L"C:\\M\\a.txt", "abc");
    fs.AddTextFile(L"C:\\M\\empty.txt", "");
    CByteBuffer2 buffer;
    ASSERT_TRUE(doc.ReadFileBytes(L"C:\\M\\a.txt", buffer));
    ASSERT_EQ(buffer.Size(), 5);
    EXPECT_EQ(std::vector<uint8_t>(buffer.Data(), buffer.Data() + 5),
              (std::vector<uint8_t>{'a', 'b', 'c', 0, 0}));
    EXPECT_FALSE(doc.ReadFileBytes(L"C:\\M\\empty.txt", buffer));
    EXPECT_EQ(buffer.Size(), 0);
    EXPECT_FALSE(doc.ReadFileBytes(L"C:\\M\\none.txt", buffer));
}

} // namespace
