// Pictures in every format the program meets, loaded from memory, files, resources and archives,
// drawn into a 32-bit DIB and checked pixel by pixel; bad input must leave no picture behind.
#include "PictureFixtures.h"
#include "ScratchFolder.h"
#include "archive/CArchiveWriter.h"
#include "archive/CFileArchive.h"
#include "base/Platform.h"
#include "base/PortableProfileStore.h"
#include "base/Text.h"
#include "model/CMenuDoc.h"
#include "ui/CPicture.h"
#include "ui/WicBitmap.h"
#include "win/ComApartment.h"

#include "Canvas.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace picture_fixtures;

// One sample picture. It only points at its bytes, so a vector behind it must outlive it.
struct Format {
    const char* name;
    const uint8_t* data;
    size_t size;
};

// TIFF is a format the OLE loader never takes, so it goes through the imaging codecs everywhere.
const Format kFormats[] = {
    {"BMP", kBmp, sizeof kBmp}, {"GIF", kGif, sizeof kGif},    {"JPEG", kJpeg, sizeof kJpeg},
    {"PNG", kPng, sizeof kPng}, {"TIFF", kTiff, sizeof kTiff},
};

// A 16 x 8 icon of 24-bit colour, left half red, right half blue, all opaque.
std::vector<uint8_t> MakeIcon() {
    std::vector<uint8_t> b;
    // Icon files store numbers with the low byte first. put32 is two put16 calls, low half first.
    auto put16 = [&](uint32_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto put32 = [&](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    // A colour row is 16 x 3 = 48 bytes, already a multiple of four, so it needs no padding; eight
    // rows make 384. A mask row is 16 bits, two bytes padded to four; eight rows make 32.
    const uint32_t colourBytes = 16 * 3 * 8, maskBytes = 4 * 8;
    put16(0); // reserved
    put16(1); // icon
    put16(1); // one image
    // Width and height take one byte each, followed by the colour count and a reserved byte, both
    // zero.
    b.push_back(16);
    b.push_back(8);
    b.push_back(0);
    b.push_back(0);
    put16(1);
    put16(24);
    // The size of the image data: 40 + 384 + 32 = 456 bytes, made up of header, colour rows and
    // mask rows.
    put32(40 + colourBytes + maskBytes);
    // The offset of the image data: 6 bytes of file header plus 16 for the single directory entry.
    put32(22);
    // The bitmap header starts here, with its own size first. The fields up to the bit count take
    // 16 bytes and the six zeros after them 24, which makes the 40.
    put32(40);
    put32(16);
    put32(16); // colour rows and mask rows
    put16(1);
    put16(24);
    for (int i = 0; i < 6; ++i)
        put32(0);
    // Bitmap rows are stored from the bottom up. Every row here is the same, so the order doesn't
    // show.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool red = x < 8;
            b.push_back(red ? 0 : 255); // blue
            b.push_back(0);
            b.push_back(red ? 255 : 0);
        }
    // A zero mask bit means the pixel is drawn, so the whole icon is opaque.
    b.insert(b.end(), maskBytes, 0);
    return b;
}

// kGif with its blue (colour 1) made the transparent colour.
std::vector<uint8_t> MakeTransparentGif() {
    std::vector<uint8_t> gif(kGif, kGif + sizeof kGif);
    gif[4] = '9';                            // GIF89a: graphic control extensions
    // 6 + 7 + 12 = 25. The extension must stand directly before the image it applies to, so it is
    // inserted at that offset.
    const size_t imageStart = 6 + 7 + 4 * 3; // header, screen descriptor, four colours
    const uint8_t control[] = {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x01, 0x00};
    gif.insert(gif.begin() + imageStart, std::begin(control), std::end(control));
    return gif;
}

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Lossy formats (JPEG) come back near, not exactly at, their colours.
::testing::AssertionResult Near(COLORREF expected, COLORREF actual) {
    // Each channel may be off by up to 24: for an expected 255, 231 still passes and 230 doesn't.
    // The parameters are int so that the difference can go below zero before abs.
    auto off = [](int a, int b) { return std::abs(a - b) > 24; };
    if (off(GetRValue(expected), GetRValue(actual)) ||
        off(GetGValue(expected), GetGValue(actual)) || off(GetBValue(expected), GetBValue(actual)))
        return ::testing::AssertionFailure()
               << "expected (" << int(GetRValue(expected)) << "," << int(GetGValue(expected)) << ","
               << int(GetBValue(expected)) << ") got (" << int(GetRValue(actual)) << ","
               << int(GetGValue(actual)) << "," << int(GetBValue(actual)) << ")";
    return ::testing::AssertionSuccess();
}

// RECT is a plain Windows struct without an equality operator, so EXPECT_EQ can't compare two of
// them.
bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void WriteBytes(const std::wstring& path, const uint8_t* data, size_t size) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    DWORD written = 0;
    // With size 0 nothing is written and data may be null; CREATE_ALWAYS has already left an empty
    // file.
    ASSERT_TRUE(size == 0 || WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr));
    CloseHandle(file);
}

// Takes the place of the real message box, so no dialog holds up the test run. It keeps every text
// and caption but only the last flags, and answers OK at once.
class RecordingMessageBox final : public IMessageBox {
public:
    std::vector<std::wstring> texts, captions;
    unsigned flags = 0;
    int Show(const std::wstring& text, const std::wstring& caption, unsigned f) override {
        texts.push_back(text);
        captions.push_back(caption);
        flags = f;
        return kIdOk;
    }
};

TEST(Picture, EveryFormatLoadsAndDrawsStretched) {
    // The ICO entry added below points into this vector, so the vector must stay alive and
    // unchanged for the whole loop.
    const std::vector<uint8_t> icon = MakeIcon();
    std::vector<Format> formats(std::begin(kFormats), std::end(kFormats));
    formats.push_back({"ICO", icon.data(), icon.size()});
    for (const auto& format : formats) {
        SCOPED_TRACE(format.name);
        CPicture picture;
        ASSERT_TRUE(picture.LoadFromMemory(format.data, format.size));
        EXPECT_TRUE(picture.IsValid());
        EXPECT_EQ(16, picture.GetWidth());
        EXPECT_EQ(8, picture.GetHeight());
        // The data size is that of the encoded bytes handed in, not of the decoded pixels.
        EXPECT_EQ(format.size, picture.GetDataSize());

        Canvas dib(80, 40, kWhite);
        const RECT rect{8, 4, 72, 36}; // four times the picture's size
        ASSERT_TRUE(picture.Draw(dib.Dc(), rect));
        EXPECT_TRUE(SameRect(rect, picture.GetDrawnRect()));
        // The 16 pixels become 64, so red meets blue at x = 8 + 32 = 40. The probes at 36 and 44
        // keep four pixels away from that edge, where scaling may mix the colours.
        EXPECT_TRUE(Near(kRed, dib.At(12, 6)));
        EXPECT_TRUE(Near(kRed, dib.At(36, 33)));
        EXPECT_TRUE(Near(kBlue, dib.At(44, 6)));
        EXPECT_TRUE(Near(kBlue, dib.At(70, 33)));
        EXPECT_EQ(kWhite, dib.At(7, 20)); // nothing outside the rectangle
        // The right and bottom edges are exclusive: with right = 72 the last column drawn is 71,
        // so 72 must still be white.
        EXPECT_EQ(kWhite, dib.At(72, 20));
        EXPECT_EQ(kWhite, dib.At(40, 3));
        EXPECT_EQ(kWhite, dib.At(40, 36));
    }
}

// The same picture is drawn twice, the second time against a newly loaded one. Anything the first
// draw leaves in the picture, such as the white it was drawn over, would show up as a difference.
TEST(Picture, DrawingAgainAtTheSameSizeGivesTheSamePixels) {
    const std::vector<uint8_t> icon = MakeIcon();
    std::vector<Format> formats(std::begin(kFormats), std::end(kFormats));
    formats.push_back({"ICO", icon.data(), icon.size()});
    formats.push_back({"PNG with alpha", kPngAlpha, sizeof kPngAlpha});
    for (const auto& format : formats) {
        SCOPED_TRACE(format.name);
        CPicture picture;
        ASSERT_TRUE(picture.LoadFromMemory(format.data, format.size));
        const RECT rect{8, 4, 72, 36};
        Canvas first(80, 40, kWhite);
        ASSERT_TRUE(picture.Draw(first.Dc(), rect));
        // Again, on another background: what is transparent shows that background.
        const Color green = RGB(0, 160, 0);
        // "fresh" takes the first draw of the reloaded picture and "again" the second draw of the
        // used one, both on green.
        Canvas fresh(80, 40, green), again(80, 40, green);
        CPicture reloaded;
        ASSERT_TRUE(reloaded.LoadFromMemory(format.data, format.size));
        ASSERT_TRUE(reloaded.Draw(fresh.Dc(), rect));
        ASSERT_TRUE(picture.Draw(again.Dc(), rect));
        again.ExpectPixels([&](int x, int y) { return fresh.At(x, y); });
    }
}

// A picture decoded on a thread of the multithreaded apartment reaches this thread as plain pixels
// (no COM object crosses) and draws as the same picture loaded here, at its size and scaled, its
// transparent parts too; an icon, rendered anew at every size, stays with its loader.
TEST(Picture, PixelsTakenOnAnotherThreadDrawAsThePictureLoadedHere) {
    const std::vector<uint8_t> icon = MakeIcon(), gif = MakeTransparentGif();
    std::vector<Format> formats(std::begin(kFormats), std::end(kFormats));
    formats.push_back({"ICO", icon.data(), icon.size()});
    formats.push_back({"PNG with alpha", kPngAlpha, sizeof kPngAlpha});
    formats.push_back({"GIF with a transparent colour", gif.data(), gif.size()});
    for (const auto& format : formats) {
        SCOPED_TRACE(format.name);
        // Samples are told apart by the address of their bytes, so this works only while the
        // entries point at the original arrays and vectors.
        const bool renderedEachTime = format.data == icon.data();
        const bool rightHalfClear = format.data == kPngAlpha || format.data == gif.data();
        PicturePixels pixels;
        // Both flags start as false, so a picture that doesn't load on the thread fails the check
        // after the join instead of passing unnoticed.
        bool taken = false, keptWhenNotTaken = false;
        // The thread only fills local variables. The assertions run on the test's own thread,
        // after join has made sure that nothing is still being written.
        std::thread decoder([&] {
            CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            {
                // The inner block destroys the picture before CoUninitialize, because COM objects
                // have to be released while their apartment still exists.
                CPicture picture;
                if (picture.LoadFromMemory(format.data, format.size)) {
                    taken = picture.TakePixels(pixels);
                    // Exactly one of the two must hold: the pixels were taken and the picture is
                    // now empty, or they were refused and the picture is still whole.
                    keptWhenNotTaken = taken != picture.IsValid();
                }
            }
            CoUninitialize(); // the apartment is gone before the pixels are drawn
        });
        decoder.join();
        EXPECT_TRUE(keptWhenNotTaken);
        // Only the icon refuses to give up its pixels.
        EXPECT_EQ(!renderedEachTime, taken);
        if (!taken) {
            // What is rendered at each draw stays with its loader.
            EXPECT_FALSE(pixels.bitmap);
            continue;
        }
        ASSERT_TRUE(pixels.bitmap);
        // GetObjectW fills a whole DIBSECTION only for a DIB section. For other bitmaps it returns
        // the smaller size of a BITMAP, so the returned size itself is the test.
        DIBSECTION section{};
        ASSERT_EQ(int(sizeof section), GetObjectW(pixels.bitmap.Get(), sizeof section, &section))
            << "a DIB section";
        EXPECT_EQ(32, section.dsBm.bmBitsPixel);

        CPicture here, handed;
        ASSERT_TRUE(here.LoadFromMemory(format.data, format.size));
        // The bitmap moves into the new picture, so pixels isn't used after this line.
        ASSERT_TRUE(handed.AdoptPixels(std::move(pixels)));
        EXPECT_TRUE(handed.IsPlainPixels());
        EXPECT_EQ(here.GetWidth(), handed.GetWidth());
        EXPECT_EQ(here.GetHeight(), handed.GetHeight());
        EXPECT_EQ(here.GetDataSize(), handed.GetDataSize());
        // The picture's own size (16 x 8), four times that (64 x 32), and an uneven 11 x 28 that
        // narrows the picture while stretching its height.
        const RECT rects[] = {{3, 5, 19, 13}, {8, 4, 72, 36}, {1, 2, 12, 30}};
        for (const RECT& rect : rects)
            for (Color background : {kWhite, RGB(0, 160, 0)}) {
                SCOPED_TRACE(rect.right - rect.left);
                Canvas expected(80, 40, background), actual(80, 40, background);
                ASSERT_TRUE(here.Draw(expected.Dc(), rect));
                ASSERT_TRUE(handed.Draw(actual.Dc(), rect));
                actual.ExpectPixels([&](int x, int y) { return expected.At(x, y); });
                // The last pixel inside the rectangle lies in the right half, which is clear in
                // these samples, so it must show the untouched background.
                if (rightHalfClear)
                    EXPECT_EQ(background, actual.At(rect.right - 1, rect.bottom - 1));
            }
    }
}

TEST(Picture, DrawFittedCentresSmallPicturesAndScalesLargeOnes) {
    CPicture picture;
    ASSERT_TRUE(picture.LoadFromMemory(kBmp, sizeof kBmp));
    {
        // A picture smaller than the area keeps its size: (100 - 16) / 2 = 42 and (100 - 8) / 2 =
        // 46, which gives 42..58 by 46..54.
        Canvas dib(100, 100, kWhite);
        ASSERT_TRUE(picture.DrawFitted(dib.Dc(), RECT{0, 0, 100, 100}));
        EXPECT_TRUE(SameRect(RECT{42, 46, 58, 54}, picture.GetDrawnRect()));
        EXPECT_EQ(kRed, dib.At(42, 46));
        EXPECT_EQ(kBlue, dib.At(57, 53));
        EXPECT_EQ(kWhite, dib.At(41, 50));
        EXPECT_EQ(kWhite, dib.At(58, 50));
        EXPECT_EQ(kWhite, dib.At(50, 45));
        EXPECT_EQ(kWhite, dib.At(50, 54));
    }
    {
        // Twice as wide as tall into a square of the picture's height: full width, centred.
        Canvas dib(20, 20, kWhite);
        // The area is 8 x 8, so the 16 x 8 picture is halved to 8 x 4. The four rows left over are
        // shared, two above and two below: 2 + 2 = 4 is the top and 8 the bottom.
        ASSERT_TRUE(picture.DrawFitted(dib.Dc(), RECT{2, 2, 10, 10}));
        EXPECT_TRUE(SameRect(RECT{2, 4, 10, 8}, picture.GetDrawnRect()));
        EXPECT_EQ(kRed, dib.At(2, 4));
        EXPECT_EQ(kBlue, dib.At(9, 7));
        EXPECT_EQ(kWhite, dib.At(5, 3));
        EXPECT_EQ(kWhite, dib.At(5, 8));
    }
}

TEST(Picture, DrawingNeedsAPictureADcAndAnArea) {
    Canvas dib(20, 20, kWhite);
    CPicture picture;
    EXPECT_FALSE(picture.Draw(dib.Dc(), RECT{0, 0, 10, 10}));
    ASSERT_TRUE(picture.LoadFromMemory(kBmp, sizeof kBmp));
    EXPECT_FALSE(picture.Draw(nullptr, RECT{0, 0, 10, 10}));
    // An area with no width, and then one whose bottom lies above its top, are both refused.
    EXPECT_FALSE(picture.Draw(dib.Dc(), RECT{5, 5, 5, 10}));
    EXPECT_FALSE(picture.Draw(dib.Dc(), RECT{5, 5, 10, 4}));
    // None of the refused draws may have touched the canvas. The check is fatal so that a failure
    // reports one pixel rather than up to 400.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(kWhite, dib.At(x, y)) << x << "," << y;
}

TEST(Picture, MakeBitmapHoldsThePictureStretched) {
    CPicture picture;
    ASSERT_TRUE(picture.LoadFromMemory(kGif, sizeof kGif));
    Canvas dib(40, 10, kWhite);
    UniqueBitmap bitmap;
    // Twice the width and half the height of the 16 x 8 picture, so red meets blue at x = 16; the
    // probes below at 14 and 17 lie on either side of it.
    ASSERT_TRUE(picture.MakeBitmap(dib.Dc(), bitmap, 32, 4));
    ASSERT_TRUE(bitmap);
    BITMAP info{};
    ASSERT_TRUE(GetObjectW(bitmap.Get(), sizeof info, &info));
    EXPECT_EQ(32, info.bmWidth);
    EXPECT_EQ(4, info.bmHeight);
    // A bitmap's pixels reach another canvas through a memory DC. The inner block ends the
    // selection before the DC is deleted, as GDI wants a bitmap out of a DC before either is
    // freed.
    HDC source = CreateCompatibleDC(dib.Dc());
    {
        ScopedSelect select(source, bitmap.Get());
        BitBlt(dib.Dc(), 0, 0, 32, 4, source, 0, 0, SRCCOPY);
    }
    DeleteDC(source);
    EXPECT_EQ(kRed, dib.At(1, 1));
    EXPECT_EQ(kRed, dib.At(14, 3));
    EXPECT_EQ(kBlue, dib.At(17, 0));
    EXPECT_EQ(kBlue, dib.At(31, 3));
}

// The imaging codecs keep transparency: premultiplied, blended over what is there.
TEST(Picture, CodecsDecodeToPremultipliedBgraAndBlend) {
    // The codecs are COM objects and DecodeWithWic is called directly here, so this thread needs
    // an apartment first.
    ASSERT_TRUE(EnsureComApartment());
    WicBitmap decoded;
    ASSERT_TRUE(DecodeWithWic(kPngAlpha, sizeof kPngAlpha, decoded));
    EXPECT_EQ(16, decoded.width);
    EXPECT_EQ(8, decoded.height);
    DIBSECTION section{};
    ASSERT_EQ(int(sizeof section), GetObjectW(decoded.bitmap.Get(), sizeof section, &section));
    EXPECT_EQ(32, section.dsBm.bmBitsPixel);
    const auto* bits = static_cast<const uint32_t*>(section.dsBm.bmBits);
    // Each pixel is read as one 32-bit number with alpha in the top byte, then red, green and
    // blue. A row has 16 pixels, so index 8 + 16 is the first pixel of the right half in the
    // second row.
    EXPECT_EQ(0xFFFF0000u, bits[0]);      // opaque red
    EXPECT_EQ(0x00000000u, bits[8 + 16]); // transparent blue premultiplies to nothing

    Canvas dib(32, 16, kWhite);
    ASSERT_TRUE(DrawWicBitmap(dib.Dc(), decoded, RECT{0, 0, 32, 16}));
    EXPECT_EQ(kRed, dib.At(2, 2));
    EXPECT_EQ(kWhite, dib.At(24, 8));

    // decoded still holds the bitmap from above, so this also shows that a failed decode empties
    // its output.
    EXPECT_FALSE(DecodeWithWic(kPngAlpha, 20, decoded));
    EXPECT_FALSE(decoded.bitmap);
}

TEST(Picture, TransparentPartsOfAPngLeaveTheBackground) {
    CPicture picture;
    ASSERT_TRUE(picture.LoadFromMemory(kPngAlpha, sizeof kPngAlpha));
    // The canvas is twice the picture's size, so the clear half starts at x = 16 and the probe at
    // 24 lies well inside it.
    Canvas dib(32, 16, kWhite);
    ASSERT_TRUE(picture.Draw(dib.Dc(), RECT{0, 0, 32, 16}));
    EXPECT_TRUE(Near(kRed, dib.At(4, 8)));
    EXPECT_EQ(kWhite, dib.At(24, 8));
}

TEST(Picture, BadBytesLoadNothingAndDropThePreviousPicture) {
    std::vector<uint8_t> garbage(300);
    // A fixed seed gives the same bytes on every run, so a failure can be repeated. The unsigned
    // multiplication wraps by definition, and the byte comes from bits 16 to 23 because the low
    // bits of such a generator repeat quickly.
    uint32_t seed = 7;
    for (auto& b : garbage) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<uint8_t>(seed >> 16);
    }
    std::vector<std::pair<std::string, std::vector<uint8_t>>> cases = {
        {"garbage", garbage}, {"one byte", {0x42}}, {"zeros", std::vector<uint8_t>(64)}};
    // Each format cut after its signature and a little header.
    for (const auto& format : kFormats)
        cases.push_back({std::string(format.name) + " cut",
                         std::vector<uint8_t>(format.data, format.data + 20)});
    const std::vector<uint8_t> icon = MakeIcon();
    // The icon is 22 + 456 = 478 bytes long. A cut at 20 falls within the directory, one at 100
    // within the colour rows, which start at 62, and the last one loses a single mask byte.
    for (size_t size : {size_t{20}, size_t{100}, icon.size() - 1})
        cases.push_back({"ICO cut at " + std::to_string(size),
                         std::vector<uint8_t>(icon.begin(), icon.begin() + size)});
    // A bitmap cut anywhere, even one byte short of its last row: the loader would take it.
    for (size_t size : {size_t{8}, size_t{36}, size_t{300}, sizeof kBmp - 1})
        cases.push_back(
            {"BMP cut at " + std::to_string(size), std::vector<uint8_t>(kBmp, kBmp + size)});
    Canvas dib(16, 16, kWhite);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        CPicture picture;
        // Each case starts from a loaded picture. Without it the checks for an empty picture would
        // pass even if a failed load left the old one in place.
        ASSERT_TRUE(picture.LoadFromMemory(kBmp, sizeof kBmp));
        EXPECT_FALSE(picture.LoadFromMemory(c.second.data(), c.second.size()));
        EXPECT_FALSE(picture.IsValid());
        EXPECT_EQ(0, picture.GetWidth());
        EXPECT_EQ(0, picture.GetHeight());
        EXPECT_EQ(0u, picture.GetDataSize());
        EXPECT_FALSE(picture.Draw(dib.Dc(), RECT{0, 0, 16, 16}));
    }
    // No data with a size, and data with no size, are refused too, and each drops the picture
    // loaded just before.
    CPicture picture;
    ASSERT_TRUE(picture.LoadFromMemory(kBmp, sizeof kBmp));
    EXPECT_FALSE(picture.LoadFromMemory(nullptr, 100));
    EXPECT_FALSE(picture.IsValid());
    ASSERT_TRUE(picture.LoadFromMemory(kBmp, sizeof kBmp));
    EXPECT_FALSE(picture.LoadFromMemory(kBmp, 0));
    EXPECT_FALSE(picture.IsValid());
}

TEST(Picture, FilesLoadWithOrWithoutQuotes) {
    ScratchFolder folder;
    // The name has a space in it, the usual reason for a path to arrive in quotes.
    const std::wstring path = folder.Path() + L"\\back ground.jpg";
    WriteBytes(path, kJpeg, sizeof kJpeg);

    CPicture picture;
    ASSERT_TRUE(picture.Load(path));
    EXPECT_EQ(16, picture.GetWidth());
    EXPECT_EQ(path, picture.GetFileName());
    // The quotes are taken off before the file is opened, and GetFileName returns the path without
    // them.
    ASSERT_TRUE(picture.Load(L"\"" + path + L"\""));
    EXPECT_EQ(8, picture.GetHeight());
    EXPECT_EQ(sizeof kJpeg, picture.GetDataSize());
    EXPECT_EQ(path, picture.GetFileName());

    // A file that is not there takes the previous picture with it.
    EXPECT_FALSE(picture.Load(folder.Path() + L"\\missing.jpg"));
    EXPECT_FALSE(picture.IsValid());
    EXPECT_EQ(0, picture.GetWidth());
    // This refers to the picture's own text rather than a copy, so it is checked before the next
    // Load can change it.
    const std::wstring& error = picture.GetLastErrorText();
    ASSERT_FALSE(error.empty());
    // Error texts end with a tab, which the exact comparisons in the tests below include as well.
    EXPECT_EQ(L'\t', error.back());
    EXPECT_NE(std::wstring::npos, error.find(L"missing.jpg"));

    // A file without a single byte and a PNG cut after 30 bytes both exist and open, so here it is
    // the content that has to be refused.
    const std::wstring empty = folder.Path() + L"\\empty.bmp";
    WriteBytes(empty, nullptr, 0);
    EXPECT_FALSE(picture.Load(empty));
    const std::wstring cut = folder.Path() + L"\\cut.png";
    WriteBytes(cut, kPng, 30);
    EXPECT_FALSE(picture.Load(cut));
    EXPECT_FALSE(picture.IsValid());
}

TEST(Picture, ErrorsReachAMessageBoxOnlyWhenAskedTo) {
    // The box and the platform are declared before the ScopedPlatform made from them, so they
    // outlive it.
    RecordingMessageBox box;
    Platform platform;
    platform.messageBox = &box;
    ScopedPlatform scoped(platform);
    CPicture picture;
    EXPECT_FALSE(picture.Load(L"Z:\\no\\such\\picture.bmp"));
    // Reporting is off until SetReportErrors turns it on; a failed load then shows nothing.
    EXPECT_TRUE(box.texts.empty());

    picture.SetReportErrors(true);
    EXPECT_FALSE(picture.Load(L"Z:\\no\\such\\picture.bmp"));
    ASSERT_EQ(1u, box.texts.size());
    EXPECT_EQ(picture.GetLastErrorText(), box.texts[0]);
    EXPECT_EQ(L"CPicture Error", box.captions[0]);
    EXPECT_EQ(unsigned(kMbOk | kMbIconError), box.flags);

    // Load takes resource names as well as paths. The second text shows that each failure is
    // reported once.
    EXPECT_FALSE(picture.Load(L"RESSOURCE:00999|NOSUCHTYPE"));
    ASSERT_EQ(2u, box.texts.size());
    EXPECT_EQ(L"FindResource() Failed\t", box.texts[1]);
}

TEST(Picture, ProgramResourcesLoadByNumberAndType) {
    // A copy of this program with a picture resource, opened as data: what the program would
    // find among its own resources.
    ScratchFolder folder;
    // The path of the running test program. Windows doesn't let the file of a running program be
    // changed, so the resource goes into a copy.
    wchar_t own[MAX_PATH * 2] = {};
    GetModuleFileNameW(nullptr, own, MAX_PATH * 2);
    const std::wstring copy = folder.Path() + L"\\with-picture.exe";
    ASSERT_TRUE(CopyFileW(own, copy.c_str(), FALSE));
    HANDLE update = BeginUpdateResourceW(copy.c_str(), FALSE);
    ASSERT_NE(nullptr, update);
    // The type is a name and the resource a number, the two parts of a name such as
    // RESSOURCE:00201|PICTURE. The cast is there because the function takes a non-const pointer.
    ASSERT_TRUE(UpdateResourceW(update, L"PICTURE", MAKEINTRESOURCEW(201),
                                MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                                const_cast<uint8_t*>(kGif), sizeof kGif));
    // FALSE means keep the changes; TRUE would throw them away. The file isn't written until this
    // call, so it must come before the copy is loaded.
    ASSERT_TRUE(EndUpdateResourceW(update, FALSE));
    // Loaded as a data file, the copy runs no code and only its resources can be read.
    HMODULE module = LoadLibraryExW(copy.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, module);

    CPicture picture;
    EXPECT_TRUE(picture.LoadFromResource(L"RESSOURCE:00201|PICTURE", module));
    EXPECT_EQ(16, picture.GetWidth());
    EXPECT_EQ(8, picture.GetHeight());
    EXPECT_EQ(sizeof kGif, picture.GetDataSize());

    // Names are strict: five digits, a bar and a type. The number must also fit 16 bits: 65737 -
    // 65536 = 201, so a silent cut would find the picture that does exist.
    const wchar_t* const bad[] = {
        L"RESSOURCE:00202|PICTURE", // no such number
        L"RESSOURCE:00201|BITMAP",  // no such type
        L"RESSOURCE:00201|",        // no type
        L"RESSOURCE:201|PICTURE",   // number too short
        L"RESSOURCE:0020x|PICTURE",
        L"RESSOURCE:65737|PICTURE", // 201 once cut to 16 bits
        L"RESSOURCE:",
    };
    for (const wchar_t* name : bad) {
        EXPECT_FALSE(picture.LoadFromResource(name, module)) << ToUtf8(name);
        // The first name in the list also has to drop the picture that loaded from the good name
        // above.
        EXPECT_FALSE(picture.IsValid());
        EXPECT_EQ(L"FindResource() Failed\t", picture.GetLastErrorText());
    }
    // The copy can't be deleted while it is mapped, so it is released before the scratch folder
    // goes at the end of the test.
    FreeLibrary(module);
}

TEST(Picture, TheDocumentLoadsPicturesFromItsArchive) {
    PortableProfileStore store;
    Platform platform;
    platform.profiles = &store;
    ScopedPlatform scoped(platform);
    CArchiveWriter writer;
    writer.AddEntry(L"START.MENU",
                    EncodeUtf16LeWithBom(L"[MENU]\r\nNAME=Packed\r\nPAGETYPE=MAINPAGE\r\n"));
    writer.AddEntry(L"pics\\logo.png", std::vector<uint8_t>(kPng, kPng + sizeof kPng));
    // Only the first 24 bytes of the PNG are stored, so the archive has the entry but it can't be
    // decoded.
    writer.AddEntry(L"broken.png", std::vector<uint8_t>(kPng, kPng + 24));
    // The bytes are declared before the archive opened from them, so they outlive it.
    const std::vector<uint8_t> image = writer.Write();
    CFileArchive archive;
    ASSERT_TRUE(archive.OpenMemory(image.data(), image.size()));
    CMenuDoc doc;
    // The base folder doesn't exist on disk, so a picture that loads can only have come from the
    // archive.
    ASSERT_TRUE(doc.Load(L"START.MENU", L"Z:\\nowhere", &archive));

    CPicture picture;
    ASSERT_TRUE(doc.LoadPicture(L"pics\\logo.png", picture));
    EXPECT_EQ(16, picture.GetWidth());
    Canvas dib(16, 8, kWhite);
    ASSERT_TRUE(picture.Draw(dib.Dc(), RECT{0, 0, 16, 8}));
    // Drawn at its own size from a lossless format, the picture must match exactly in two opposite
    // corners.
    EXPECT_EQ(kRed, dib.At(0, 0));
    EXPECT_EQ(kBlue, dib.At(15, 7));

    // A broken entry or one the archive lacks falls back to the disk, where there is nothing.
    EXPECT_FALSE(doc.LoadPicture(L"Z:\\nowhere\\broken.png", picture));
    // The logo loaded above must be gone as well, not left in place by the failed load.
    EXPECT_FALSE(picture.IsValid());
    EXPECT_FALSE(doc.LoadPicture(L"Z:\\nowhere\\other.png", picture));
    EXPECT_FALSE(picture.IsValid());
}

} // namespace
