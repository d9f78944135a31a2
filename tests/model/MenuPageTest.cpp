#include "MemoryFileSystem.h"
#include "model/CMenuPage.h"
#include "base/PortableProfileStore.h"
#include "base/Text.h"

#include <gtest/gtest.h>

namespace {

std::wstring Lines(std::initializer_list<std::wstring> lines) {
    std::wstring text;
    for (const auto& line : lines)
        text += line + L"\r\n";
    return text;
}

class MenuPageTest : public ::testing::Test {
protected:
    // The store keeps the file it parsed last; a rewritten file must be parsed again.
    void Write(const std::wstring& path, const std::wstring& text) {
        fs.AddUtf16File(path, text);
        store.Forget();
    }

    MemoryFileSystem fs;
    PortableProfileStore store;
    ScopedPlatform platform{{&fs, &store}};
    CMenuPage page;
};

TEST_F(MenuPageTest, ReadsEveryFieldAndSubstitutesTheBaseFolder) {
    Write(L"E:\\START.MENU", Lines({L"ENCODING=UNICODE",
                                    L"[APPLICATION]",
                                    L"LANGUAGE=GERMAN",
                                    L"[MENU]",
                                    L"NAME=Main",
                                    L"PAGETYPE=MAINPAGE",
                                    L"[WINDOW]",
                                    L"WIDTH=800",
                                    L"HEIGHT=600",
                                    L"TITLE=  My menu  ",
                                    L"BGIMAGE=1",
                                    L"BGIMAGEFILE=%CURRENTDIR%\\bg.jpg",
                                    L"BFRAMELESS=1",
                                    L"BGCOLOR=(255,128,0)",
                                    L"ICONFILE=%CURRENTDIR%\\a.ico",
                                    L"BBGSOUND=1",
                                    L"BGSOUNDFILE=%CURRENTDIR%\\s.wav",
                                    L"BGSOUNDREPEAT=1",
                                    L"[DESKTOP]",
                                    L"ENABLE=1",
                                    L"BGCOLOR=(1,2,3)",
                                    L"[SPLASHSCREEN]",
                                    L"ENABLE=1",
                                    L"BGIMAGEFILE=%CURRENTDIR%\\splash.png",
                                    L"AUTOCLOSE=1",
                                    L"DURATION=9",
                                    L"[SUBMENUS]",
                                    L"SUBMENU-005=b.menu",
                                    L"SUBMENU-000=a.menu",
                                    L"SUBMENU-001=",
                                    L"SUBMENU-999=z.menu"}));
    ASSERT_TRUE(page.Read(L"E:\\START.MENU", L"E:"));

    EXPECT_EQ(page.Language(), L"GERMAN");
    EXPECT_EQ(page.Name(), L"Main");
    EXPECT_TRUE(page.IsValid());
    EXPECT_TRUE(page.IsMainPage());
    EXPECT_EQ(page.PageType().Index(), 1);
    EXPECT_EQ(page.Folder(), L"E:");
    EXPECT_EQ(page.Width(), 800);
    EXPECT_EQ(page.Height(), 600);
    EXPECT_EQ(page.Title(), L"My menu");
    EXPECT_EQ(page.BgColor(), MakeColor(255, 128, 0));
    EXPECT_TRUE(page.UseBgImage());
    EXPECT_EQ(page.BgImageFile(), L"E:\\bg.jpg");
    EXPECT_TRUE(page.Frameless());
    EXPECT_EQ(page.IconFile(), L"E:\\a.ico");
    EXPECT_TRUE(page.BgSoundOn());
    EXPECT_EQ(page.BgSoundFile(), L"E:\\s.wav");
    EXPECT_TRUE(page.BgSoundRepeat());
    EXPECT_TRUE(page.DesktopCoverOn());
    EXPECT_EQ(page.DesktopCoverColor(), MakeColor(1, 2, 3));
    EXPECT_TRUE(page.SplashOn());
    EXPECT_EQ(page.SplashFile(), L"E:\\splash.png");
    EXPECT_TRUE(page.SplashAutoClose());
    EXPECT_EQ(page.SplashDuration(), 9);
    // Key order, not file order; gaps and empty values are skipped.
    EXPECT_EQ(page.SubmenuList(), L"a.menu|b.menu|z.menu|");
    EXPECT_EQ(page.Profile().FilePath(), L"E:\\START.MENU");
}

TEST_F(MenuPageTest, PageTypeDecidesValidity) {
    struct Case {
        const wchar_t* menuSection;
        bool valid;
        bool mainPage;
        int index;
    } cases[] = {
        {L"NAME=Main", true, false, 0}, // no PAGETYPE: empty name, index 0
        {L"NAME=Main\r\nPAGETYPE=UNDEF", false, false, 0},
        {L"NAME=Main\r\nPAGETYPE=Subpage", true, false, 0},
        {L"NAME=Main\r\nPAGETYPE=SUBPAGE", true, false, 2},
        {L"NAME=Main\r\nPAGETYPE=MAINPAGE", true, true, 1},
        {L"PAGETYPE=MAINPAGE", false, true, 1}, // no name
    };
    for (const auto& c : cases) {
        Write(L"C:\\M\\START.MENU", Lines({L"[MENU]", c.menuSection}));
        ASSERT_TRUE(page.Read(L"C:\\M\\START.MENU", L"C:\\M"));
        SCOPED_TRACE(ToUtf8(c.menuSection));
        EXPECT_EQ(page.IsValid(), c.valid);
        EXPECT_EQ(page.IsMainPage(), c.mainPage);
        EXPECT_EQ(page.PageType().Index(), c.index);
    }
    EXPECT_TRUE(CMenuPage().PageType().IsName(L"UNDEF")) << "a new page is not valid";
    EXPECT_FALSE(CMenuPage().IsValid());
}

TEST_F(MenuPageTest, MissingSectionsGiveDefaults) {
    Write(L"C:\\M\\START.MENU", Lines({L"[MENU]", L"NAME=Main", L"[SPLASHSCREEN]", L"ENABLE=1"}));
    ASSERT_TRUE(page.Read(L"C:\\M\\START.MENU", L"C:\\M"));
    EXPECT_EQ(page.Width(), 620);
    EXPECT_EQ(page.Height(), 450);
    EXPECT_EQ(page.BgColor(), MakeColor(192, 192, 192));
    EXPECT_EQ(page.Title(), L"");
    EXPECT_FALSE(page.DesktopCoverOn());
    EXPECT_EQ(page.DesktopCoverColor(), MakeColor(224, 224, 224));
    EXPECT_FALSE(page.SplashOn()) << "a splash screen without a picture stays off";
    EXPECT_EQ(page.SplashDuration(), 5);
    EXPECT_EQ(page.SubmenuList(), L"");
    EXPECT_EQ(page.Language(), L"");
}

TEST_F(MenuPageTest, BadInputReadsWithDefaults) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const char rawGarbage[] = "\x01\x02[MENU\x00]\xFF\xFE\x03NAME=Main";
    const std::string garbage(rawGarbage, sizeof rawGarbage - 1);
    std::vector<uint8_t> oddUtf16 = EncodeUtf16LeWithBom(L"[MENU]\r\nNAME=x");
    oddUtf16.resize(oddUtf16.size() - 1); // "x" loses its high byte: the value is empty
    Case cases[] = {{"empty file", {}},
                    {"binary garbage", std::vector<uint8_t>(garbage.begin(), garbage.end())},
                    {"UTF-16 cut in a character", oddUtf16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs.AddFile(L"C:\\M\\START.MENU", c.bytes);
        store.Forget();
        CMenuPage fresh;
        ASSERT_TRUE(fresh.Read(L"C:\\M\\START.MENU", L"C:\\M"));
        EXPECT_EQ(fresh.Name(), L"");
        EXPECT_FALSE(fresh.IsValid());
        EXPECT_EQ(fresh.Width(), 620);
        EXPECT_EQ(fresh.BgColor(), MakeColor(192, 192, 192));
        EXPECT_EQ(fresh.SubmenuList(), L"");
    }
}

TEST_F(MenuPageTest, MalformedValuesFollowTheGetters) {
    Write(
        L"C:\\M\\START.MENU",
        Lines({L"[MENU]", L"NAME=Main", L"[WINDOW]", L"WIDTH=abc", L"HEIGHT=   ", L"BGCOLOR=(1,2)",
               L"BGIMAGE=TRUE", L"BFRAMELESS=-1", L"TITLE=" + std::wstring(5000, L'x'),
               L"[DESKTOP]", L"BGCOLOR=(256,0,0)", L"[SPLASHSCREEN]", L"DURATION=7s"}));
    ASSERT_TRUE(page.Read(L"C:\\M\\START.MENU", L"C:\\M"));
    EXPECT_EQ(page.Width(), 0) << "a value without digits converts to 0";
    EXPECT_EQ(page.Height(), 450) << "blanks only read as a missing value";
    EXPECT_EQ(page.BgColor(), MakeColor(192, 192, 192));
    EXPECT_FALSE(page.UseBgImage());
    EXPECT_TRUE(page.Frameless());
    EXPECT_EQ(page.Title(), std::wstring(PortableProfileStore::kBufferSize - 1, L'x'));
    EXPECT_EQ(page.DesktopCoverColor(), MakeColor(0, 0, 0));
    EXPECT_EQ(page.SplashDuration(), 7);
}

TEST_F(MenuPageTest, AnsiFileReadsInTheCodePage) {
    fs.AddTextFile(L"C:\\M\\START.MENU", "[MENU]\r\nNAME=K\xE4se\r\n[WINDOW]\r\nWIDTH=300\r\n");
    ASSERT_TRUE(page.Read(L"C:\\M\\START.MENU", L"C:\\M"));
    EXPECT_EQ(page.Name(), L"K\u00E4se");
    EXPECT_EQ(page.Width(), 300);
}

TEST_F(MenuPageTest, MissingFileKeepsThePage) {
    EXPECT_FALSE(page.Read(L"", L"C:\\M")) << "no file and none opened before";
    Write(L"C:\\M\\START.MENU", Lines({L"[MENU]", L"NAME=Main", L"[WINDOW]", L"WIDTH=300"}));
    ASSERT_TRUE(page.Read(L"C:\\M\\START.MENU", L"C:\\M"));
    EXPECT_FALSE(page.Read(L"C:\\M\\OTHER.MENU", L"D:"));
    EXPECT_EQ(page.Name(), L"Main");
    EXPECT_EQ(page.Width(), 300);
    EXPECT_EQ(page.Folder(), L"C:\\M");
}

TEST_F(MenuPageTest, RereadResetsButKeepsTheLanguage) {
    Write(L"C:\\M\\START.MENU",
          Lines({L"[APPLICATION]", L"LANGUAGE=GERMAN", L"[MENU]", L"NAME=Main", L"[WINDOW]",
                 L"WIDTH=300", L"[SUBMENUS]", L"SUBMENU-000=a.menu"}));
    ASSERT_TRUE(page.Read(L"C:\\M\\START.MENU", L"C:\\M"));
    Write(L"C:\\M\\START.MENU", Lines({L"[MENU]", L"NAME=Again"}));
    // An empty file name reads the file the profile opened last.
    ASSERT_TRUE(page.Read(L"", L"C:\\N"));
    EXPECT_EQ(page.Name(), L"Again");
    EXPECT_EQ(page.Folder(), L"C:\\N");
    EXPECT_EQ(page.Width(), 620);
    EXPECT_EQ(page.SubmenuList(), L"");
    EXPECT_EQ(page.Language(), L"GERMAN");
}

} // namespace
