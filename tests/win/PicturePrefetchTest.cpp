// The first page's pictures decoded on a second thread: which names a page asks for at start, and
// that each picture made there reaches the object that asks for it, once, drawing as a picture
// loaded on the spot does; anything else is left to the caller.
#include "ui/PicturePrefetch.h"
#include "IconFixtures.h"
#include "PictureFixtures.h"
#include "ScratchFolder.h"
#include "archive/CArchiveWriter.h"
#include "archive/CFileArchive.h"
#include "model/CMenuDoc.h"
#include "base/Platform.h"
#include "base/PortableProfileStore.h"
#include "base/Text.h"
#include "ui/CPicture.h"
#include "win/IconMaker.h"
#include "win/WinPlatform.h"

#include "Canvas.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace picture_fixtures;

const Color kRed = RGB(255, 0, 0);
const Color kBlue = RGB(0, 0, 255);

const wchar_t kPage[] = L"[MENU]\r\nNAME=Main\r\nPAGETYPE=MAINPAGE\r\n"
                        L"[WINDOW]\r\nBGIMAGE=1\r\nBGIMAGEFILE=back.png\r\n"
                        L"[IMAGE-000]\r\nIMAGEFILE=photo.bmp\r\n"
                        L"[IMAGE-001]\r\nIMAGEFILE=back.png\r\n"
                        L"[IMAGE-002]\r\nIMAGEFILE=broken.png\r\n"
                        L"[BUTTON-000]\r\nTYPE=IMAGE\r\nIMAGEFILE=button.gif\r\n"
                        L"[BUTTON-001]\r\nTYPE=WINDOWS\r\nIMAGEFILE=unused.gif\r\n"
                        L"[BUTTON-002]\r\nTYPE=BITMAP\r\nIMAGEFILE=strip.bmp\r\n";

class PicturePrefetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallWindowsPlatform();
        platform_.files = &Files(); // the icon file is on disk
        platform_.profiles = &store_;
        scoped_ = std::make_unique<ScopedPlatform>(platform_);
        ASSERT_TRUE(Open(kPage, image_, archive_, doc_));
    }

    // A document over an archive holding the page and the fixture pictures.
    static bool Open(const wchar_t* page, std::vector<uint8_t>& image, CFileArchive& archive,
                     CMenuDoc& doc) {
        CArchiveWriter writer;
        writer.AddEntry(L"START.MENU", EncodeUtf16LeWithBom(page));
        const std::vector<uint8_t> png(kPng, kPng + sizeof kPng);
        const std::vector<uint8_t> bmp(kBmp, kBmp + sizeof kBmp);
        writer.AddEntry(L"back.png", png);
        writer.AddEntry(L"photo.bmp", bmp);
        writer.AddEntry(L"button.gif", std::vector<uint8_t>(kGif, kGif + sizeof kGif));
        writer.AddEntry(L"strip.bmp", bmp);
        writer.AddEntry(L"broken.png", std::vector<uint8_t>(kPng, kPng + 24));
        image = writer.Write();
        return archive.OpenMemory(image.data(), image.size()) &&
               doc.Load(L"START.MENU", L"Z:\\nowhere", &archive);
    }

    // Red on the left, blue on the right, as the fixtures are drawn.
    static void ExpectFixturePixels(CPicture& picture) {
        ASSERT_TRUE(picture.IsValid());
        EXPECT_EQ(16, picture.GetWidth());
        EXPECT_EQ(8, picture.GetHeight());
        Canvas dib(16, 8, RGB(255, 255, 255));
        ASSERT_TRUE(picture.Draw(dib.Dc(), RECT{0, 0, 16, 8}));
        EXPECT_EQ(kRed, dib.At(0, 0));
        EXPECT_EQ(kBlue, dib.At(15, 7));
    }

    PortableProfileStore store_;
    Platform platform_;
    std::unique_ptr<ScopedPlatform> scoped_;
    std::vector<uint8_t> image_;
    CFileArchive archive_;
    CMenuDoc doc_;
};

TEST_F(PicturePrefetchTest, APageAsksForItsBackgroundImagesAndPictureButtons) {
    StartPictures pictures = StartPictureNames(doc_.MainPage());
    EXPECT_TRUE(pictures.background);
    const std::vector<std::wstring> expected = {L"back.png",   L"photo.bmp",  L"back.png",
                                                L"broken.png", L"button.gif", L"strip.bmp"};
    EXPECT_EQ(expected, pictures.names);

    std::vector<uint8_t> image;
    CFileArchive archive;
    CMenuDoc plain;
    ASSERT_TRUE(Open(L"[MENU]\r\nNAME=Plain\r\nPAGETYPE=MAINPAGE\r\n"
                     L"[WINDOW]\r\nBGIMAGE=0\r\nBGIMAGEFILE=back.png\r\n"
                     L"[IMAGE-000]\r\nIMAGEFILE=photo.bmp\r\n",
                     image, archive, plain));
    pictures = StartPictureNames(plain.MainPage());
    EXPECT_FALSE(pictures.background) << "the background picture is off";
    EXPECT_EQ(std::vector<std::wstring>{L"photo.bmp"}, pictures.names);
}

TEST_F(PicturePrefetchTest, EachPictureMadeAheadIsHandedOverOnce) {
    PicturePrefetch prefetch;
    prefetch.Start(doc_, StartPictureNames(doc_.MainPage()));
    doc_.SetPictureSupply(&prefetch);

    // Named twice, made twice: the background and the image showing the same file.
    for (int taker = 0; taker < 2; ++taker) {
        SCOPED_TRACE(taker);
        CPicture picture;
        ASSERT_TRUE(prefetch.Take(L"back.png", picture));
        ExpectFixturePixels(picture);
    }
    CPicture picture;
    EXPECT_FALSE(prefetch.Take(L"back.png", picture)) << "both were taken";
    EXPECT_FALSE(picture.IsValid());
    EXPECT_FALSE(prefetch.Take(L"unused.gif", picture)) << "a WINDOWS button shows no picture";
    EXPECT_FALSE(prefetch.Take(L"broken.png", picture)) << "a failed picture is the caller's";

    // Through the document: from the supply first, from the archive once the supply has none.
    for (const wchar_t* name : {L"button.gif", L"button.gif", L"strip.bmp"}) {
        SCOPED_TRACE(ToUtf8(name));
        CPicture loaded;
        ASSERT_TRUE(doc_.LoadPicture(name, loaded));
        ExpectFixturePixels(loaded);
    }
    CPicture broken;
    EXPECT_FALSE(doc_.LoadPicture(L"broken.png", broken));
    doc_.SetPictureSupply(nullptr);
}

// The second thread hands over plain pixels, never its COM objects: what is taken holds none,
// still draws once that thread has ended, and draws as the same picture loaded on this thread.
TEST_F(PicturePrefetchTest, PicturesCrossAsPlainPixelsDrawnAsLoadedHere) {
    const wchar_t* const names[] = {L"back.png", L"photo.bmp", L"button.gif", L"strip.bmp"};
    std::vector<CPicture> taken(std::size(names));
    {
        PicturePrefetch prefetch;
        prefetch.Start(doc_, StartPictureNames(doc_.MainPage()));
        for (size_t i = 0; i < taken.size(); ++i) {
            SCOPED_TRACE(ToUtf8(names[i]));
            ASSERT_TRUE(prefetch.Take(names[i], taken[i]));
            EXPECT_TRUE(taken[i].IsPlainPixels()) << "a COM object came from the second thread";
        }
    } // the thread has ended
    for (size_t i = 0; i < taken.size(); ++i) {
        SCOPED_TRACE(ToUtf8(names[i]));
        ExpectFixturePixels(taken[i]);
        CPicture here;
        ASSERT_TRUE(doc_.DecodePicture(names[i], here));
        EXPECT_EQ(here.GetDataSize(), taken[i].GetDataSize());
        for (const RECT& rect : {RECT{0, 0, 16, 8}, RECT{2, 1, 50, 31}, RECT{5, 3, 13, 27}}) {
            Canvas expected(52, 32, kRed), actual(52, 32, kRed);
            ASSERT_TRUE(here.Draw(expected.Dc(), rect));
            ASSERT_TRUE(taken[i].Draw(actual.Dc(), rect));
            actual.ExpectPixels([&](int x, int y) { return expected.At(x, y); });
        }
    }
}

TEST_F(PicturePrefetchTest, PicturesNobodyTookEndWithThePrefetch) {
    {
        PicturePrefetch idle;
        idle.Begin(); // the project never came: the thread ends with the object
    }
    PicturePrefetch prefetch;
    prefetch.Begin();
    prefetch.Start(doc_, StartPictureNames(doc_.MainPage()));
    CPicture picture;
    EXPECT_FALSE(prefetch.Take(L"photo.BMP", picture)) << "names are taken as they are written";
    // The destructor waits for the thread and frees what it made.
}

TEST_F(PicturePrefetchTest, TheWindowIconsAreMadeAheadForTheirFileAndScreenDepth) {
    ScratchFolder folder;
    const std::wstring iconFile = folder.Write(
        L"page.ico", icon_fixtures::IconFileBytes({icon_fixtures::SolidImage(16, 32, 0x00C800),
                                                   icon_fixtures::SolidImage(32, 32, 0x00C800)}));
    std::vector<uint8_t> image;
    CFileArchive archive;
    CMenuDoc doc;
    ASSERT_TRUE(Open(
        (L"[MENU]\r\nNAME=Icons\r\nPAGETYPE=MAINPAGE\r\n[WINDOW]\r\nICONFILE=" + iconFile + L"\r\n")
            .c_str(),
        image, archive, doc));
    const StartPictures pictures = StartPictureNames(doc.MainPage());
    EXPECT_EQ(iconFile, pictures.iconFile);
    const int depth = ScreenColorDepth(nullptr);
    struct Case {
        const char* what;
        std::wstring file;
        int depth;
        bool made;
    };
    const Case cases[] = {
        {"another file", folder.Path(L"other.ico"), depth, false},
        {"another depth", iconFile, depth == 8 ? 32 : 8, false},
        {"the page's file at the screen's depth", iconFile, depth, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PicturePrefetch prefetch;
        prefetch.Start(doc, pictures);
        IconPair icons;
        EXPECT_EQ(c.made, prefetch.TakeIcons(c.file, c.depth, icons));
        EXPECT_EQ(c.made, icons.bigIcon.Get() != nullptr);
        EXPECT_EQ(c.made, icons.smallIcon.Get() != nullptr);
        if (c.made)
            EXPECT_FALSE(prefetch.TakeIcons(c.file, c.depth, icons)) << "handed over once";
    }
}

} // namespace
