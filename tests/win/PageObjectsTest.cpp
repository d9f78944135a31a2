// Static texts, images and group boxes read from their sections and drawn into a DIB.
#include "Canvas.h"
#include "base/Text.h"
#include "model/CProfile.h"
#include "model/ColorShade.h"
#include "model/ObjectKinds.h"
#include "model/SectionRecord.h"
#include "ui/CObjManager.h"
#include "ui/CUIGroupBox.h"
#include "ui/CUIImage.h"
#include "ui/CUIStatic.h"
#include "ui/CUITextViewer.h"
#include "ui/CUITooltip.h"

#include "ParentWindow.h"

#include <gtest/gtest.h>

namespace {

const Color kPaper = MakeColor(100, 150, 200);
const Color kNavy = MakeColor(0, 0, 128);
const Color kWhite = MakeColor(255, 255, 255);

// A page of one project text, loaded by a real manager.
class Page {
public:
    explicit Page(const std::wstring& text) {
        profile_.OpenText(text);
        manager_.Bind(window_.Get(), {0, 0, 640, 480});
        manager_.LoadObjects(profile_);
    }
    CObjManager& Manager() { return manager_; }
    template <typename T> T* Object(size_t index) {
        return index < manager_.Objects().size() ? dynamic_cast<T*>(manager_.Objects()[index].get())
                                                 : nullptr;
    }

private:
    ParentWindow window_;
    CProfile profile_;
    CObjManager manager_;
};

// A 4 x 2 picture: left half red, right half blue, as a 24-bit BMP.
std::vector<uint8_t> TwoColourBmp() {
    std::vector<uint8_t> bmp = {'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0,  0,
                                4,   0,   0,  0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0,  0, 24, 0,
                                0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0,  0};
    // 54 header bytes, then two rows of 4 pixels (12 bytes each, no padding needed).
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < 4; ++x) {
            bool red = x < 2;
            bmp.insert(bmp.end(), {static_cast<uint8_t>(red ? 0 : 255), 0,
                                   static_cast<uint8_t>(red ? 255 : 0)});
        }
    return bmp;
}

} // namespace

// Every page has a tooltip object, which hit tests like any other object: keep it away.
const wchar_t kTooltipOutOfTheWay[] = L"[TOOLTIP]\r\nPOSITION=(300,300,400,400)\r\n";

TEST(StaticText, DefaultsAreBlackArialWithoutBackgroundOrFrame) {
    Page page(L"[TEXT-000]\r\nTEXTCOLOR=(0,0,0)\r\nPOSITION=(10,10,110,40)\r\nTEXT=Hello\r\n");
    auto* text = page.Object<CUIStatic>(0);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->BkTransparent());
    EXPECT_FALSE(text->Frame());
    EXPECT_EQ(text->Font().LogFont().lfFaceName, L"ARIAL");
    EXPECT_EQ(text->Font().LogFont().lfHeight, -13);
    Canvas canvas(200, 60, kPaper);
    page.Manager().DrawAll(canvas.Dc());
    Rect ink = canvas.BoundsOfAllBut(kPaper);
    EXPECT_GE(ink.left, 12);
    EXPECT_GE(ink.top, 12);
    EXPECT_LE(ink.right, 108);
    EXPECT_LE(ink.bottom, 38);
    EXPECT_FALSE(ink.IsEmpty());
}

TEST(StaticText, OpaqueBackgroundFrameWrappingAndClipping) {
    Page page(L"[TEXT-000]\r\nTEXTCOLOR=(0,0,0)\r\nPOSITION=(10,10,70,40)\r\nBKTRANSPARENT=0\r\n"
              L"BKCOLOR=(255,255,255)\r\nBFRAME=1\r\nFRCOLOR=(0,0,128)\r\n"
              L"TEXT=one two three four five six seven eight nine ten\r\n");
    Canvas canvas(100, 60, kPaper);
    page.Manager().DrawAll(canvas.Dc());
    EXPECT_EQ(canvas.At(10, 10), kNavy) << "frame on the inside of the position";
    EXPECT_EQ(canvas.At(69, 39), kNavy);
    EXPECT_EQ(canvas.At(68, 38), kWhite) << "filled also where there is no text";
    EXPECT_EQ(canvas.BoundsOfAllBut(kPaper), (Rect{10, 10, 70, 40})) << "nothing outside";
    // Wrapped lines below the shrunk rectangle are cut: the rows at its bottom stay white.
    int inkRows = 0;
    for (int y = 12; y < 38; ++y)
        for (int x = 12; x < 68; ++x)
            if (canvas.At(x, y) != kWhite) {
                ++inkRows;
                break;
            }
    EXPECT_GT(inkRows, 14) << "more than one line is drawn";
}

TEST(Image, StretchedIntoItsFrame) {
    std::vector<uint8_t> bmp = TwoColourBmp();
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring path = std::wstring(temp) + L"menu-image-test.bmp";
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, bmp.data(), static_cast<DWORD>(bmp.size()), &written, nullptr);
    CloseHandle(file);

    Page page(L"[IMAGE-000]\r\nIMAGEFILE=" + path + L"\r\nPOSITION=(0,0,100,100)\r\nBFRAME=1\r\n");
    auto* image = page.Object<CUIImage>(0);
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->Picture().IsValid());
    Canvas canvas(120, 120, kPaper);
    page.Manager().DrawAll(canvas.Dc());
    EXPECT_EQ(canvas.At(0, 0), kNavy);
    EXPECT_EQ(canvas.At(99, 99), kNavy);
    EXPECT_EQ(canvas.At(1, 1), MakeColor(255, 0, 0)) << "the picture fills the inner 98 x 98";
    EXPECT_EQ(canvas.At(98, 98), MakeColor(0, 0, 255));
    EXPECT_EQ(canvas.At(100, 50), kPaper);
    DeleteFileW(path.c_str());

    Page missing(L"[IMAGE-000]\r\nIMAGEFILE=C:\\no\\such.bmp\r\nPOSITION=(0,0,100,100)\r\n");
    Canvas empty(120, 120, kPaper);
    missing.Manager().DrawAll(empty.Dc());
    EXPECT_EQ(empty.BoundsOfAllBut(kPaper), Rect{}) << "a missing picture draws nothing";
}

TEST(GroupBox, GeometryOfTheThreeBarStyles) {
    struct Case {
        const wchar_t* style;
        int lineY;     // the line under the bar
        int fillInset; // the bar fill's distance from the frame
    } cases[] = {{L"SOLID", 19, 1}, {L"WIN8", 20, 2}, {L"GRADIENT", 19, 1}};
    for (const auto& c : cases) {
        Page page(L"[GROUPBOX-000]\r\nOBJECT=GROUPBOX\r\nPOSITION=(10,10,110,90)\r\nBARSTYLE=" +
                  std::wstring(c.style) + L"\r\n" + kTooltipOutOfTheWay);
        auto* box = page.Object<CUIGroupBox>(0);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Position(), (Rect{10, 10, 110, 30})) << "its position is the bar";
        Canvas canvas(130, 100, kPaper);
        page.Manager().DrawAll(canvas.Dc());
        EXPECT_EQ(canvas.At(10, 10), kNavy);
        EXPECT_EQ(canvas.At(60, 10 + c.lineY), kNavy) << "line under the bar";
        EXPECT_EQ(canvas.At(60, 60), kPaper) << "inside stays transparent";
        Color fill = canvas.At(10 + c.fillInset, 10 + c.fillInset);
        if (std::wstring(c.style) == L"GRADIENT")
            EXPECT_EQ(fill, Lighter(kNavy, 32)) << "first row is the lighter colour";
        else
            EXPECT_EQ(fill, kNavy);
        if (c.fillInset == 2)
            EXPECT_EQ(canvas.At(11, 11), kPaper) << "WIN8 leaves a gap inside the frame";
        EXPECT_EQ(page.Manager().HitTest(60, 60), -1) << "below the bar is no hit";
        EXPECT_EQ(page.Manager().HitTest(60, 15), 0);
    }
}

TEST(GroupBox, WithoutPositionTheBoxIs100By100AtTheTopLeft) {
    Page page(L"[GROUPBOX-000]\r\nOBJECT=GROUPBOX\r\nTEXT=Box\r\n");
    ASSERT_NE(page.Object<CUIGroupBox>(0), nullptr);
    Canvas canvas(130, 130, kPaper);
    page.Manager().DrawAll(canvas.Dc());
    EXPECT_EQ(canvas.BoundsOfAllBut(kPaper), (Rect{0, 0, 100, 100}));
    EXPECT_EQ(canvas.At(0, 60), kNavy);
    EXPECT_EQ(canvas.At(99, 60), kNavy);
    EXPECT_EQ(canvas.At(50, 99), kNavy);
    EXPECT_EQ(canvas.At(50, 19), kNavy) << "line under the bar";
    EXPECT_EQ(canvas.At(50, 60), kPaper);
}

TEST(PageObjects, ImagesAreDrawnUnderTextsButHitTestFindsTheLaterObject) {
    Page page(L"[TEXT-000]\r\nTEXTCOLOR=(0,0,0)\r\nPOSITION=(0,0,50,50)\r\nBKTRANSPARENT=0\r\n"
              L"BKCOLOR=(255,255,255)\r\nTEXT=\r\n"
              L"[IMAGE-000]\r\nIMAGEFILE=C:\\none.bmp\r\nPOSITION=(0,0,50,50)\r\nBFRAME=1\r\n" +
              std::wstring(kTooltipOutOfTheWay));
    ASSERT_EQ(page.Manager().Objects().size(), 3u) << "and the page's tooltip object";
    EXPECT_TRUE(page.Manager().Objects()[0]->Kind() == ObjectKind::Image)
        << "images are made first";
    Canvas canvas(60, 60, kPaper);
    page.Manager().DrawAll(canvas.Dc());
    EXPECT_EQ(canvas.At(0, 0), kWhite) << "the text covers the image's frame";
    EXPECT_EQ(page.Manager().HitTest(10, 10), 1) << "the text was made later";
}

// Each reader, given a section that writes none of its keys, writes back its kind's defaults: the
// ones the designer shows. The object base's shared keys and the font have readers of their own;
// images and static texts are placed by the page plan, not by their readers.
TEST(PageObjects, ReadersTakeTheDefaultsOfTheirKind) {
    CUIImage image;
    CUIGroupBox box;
    CUIStatic text;
    CUITextViewer viewer;
    CUITooltip tooltip;
    const std::pair<ObjectKind, CUIBasisObj*> readers[] = {{ObjectKind::Image, &image},
                                                           {ObjectKind::GroupBox, &box},
                                                           {ObjectKind::Static, &text},
                                                           {ObjectKind::TextViewer, &viewer},
                                                           {ObjectKind::Tooltip, &tooltip}};
    for (const auto& [kind, reader] : readers) {
        SCOPED_TRACE(ToUtf8(ObjectKindName(kind)));
        reader->ReadRecord(L"");
        std::wstring written;
        reader->WriteRecord(written);
        const bool placed = kind == ObjectKind::Image || kind == ObjectKind::Static;
        int compared = 0;
        for (const ObjectKey& key : KindRow(kind).keys) {
            const std::wstring name = key.name;
            if (name == L"TEXT" || name == L"OBJECT" || name == L"OPTION" || name == L"POSLOCK" ||
                name == L"FONT" || (placed && name == L"POSITION"))
                continue;
            EXPECT_EQ(ToUtf8(GetString(written, name, L"")), ToUtf8(key.defaultValue))
                << ToUtf8(name);
            ++compared;
        }
        EXPECT_GE(compared, 3);
    }
}
