// Buttons made from their section records, drawn into a DIB in every style and state, and fed
// with mouse messages through a window that counts what they send.
#include "Canvas.h"
#include "ParentWindow.h"
#include "model/CProfile.h"
#include "model/ColorShade.h"
#include "ui/CObjManager.h"
#include "ui/CUIButton.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Builds buttons from record strings, paints them into an in-memory picture and compares pixels,
// rectangles and status bits with expected values. MakeButton creates the button, Put brings it
// into one State by calling its mouse handlers or Enable directly, and Draw then paints it on a
// Canvas filled with kPaper, so a pixel that still has that colour counts as untouched. The state
// has to be set before Draw. CountingWindow replaces the plain parent where a test must see hover
// notifications and commands, and two tests load a profile section through CObjManager instead of
// passing a bare record.
const Color kPaper = MakeColor(100, 150, 200);
const Color kBk = MakeColor(200, 100, 50);
const Color kFrame = MakeColor(0, 0, 128);
const Color kGrey = MakeColor(128, 128, 128);
const Color kWhite = MakeColor(255, 255, 255);

// The caller owns the button. Make may change the rectangle it is given, so tests that need the
// real one ask Position() afterwards. The parent receives the button's messages, so the tests
// declare it first and it is destroyed last.
std::unique_ptr<CUIButton> MakeButton(HWND parent, const std::wstring& record, const Rect& position,
                                      int id = 5000) {
    auto button = std::make_unique<CUIButton>();
    button->Make(record, {0, 0, 640, 480}, parent, id, position);
    return button;
}

enum class State { Normal, Hovered, Pressed, Disabled };

// Aims at the centre of Position(), read back from the button because Make may have moved its
// edges; (10,10,70,40) gives (40,25). Normal sends nothing and therefore relies on a freshly made
// button. Pressed goes straight to the button-down handler, with no move before it.
void Put(CUIButton& button, State state) {
    const Rect p = button.Position();
    const int x = (p.left + p.right) / 2, y = (p.top + p.bottom) / 2;
    if (state == State::Hovered)
        button.OnMouseMove(0, x, y);
    if (state == State::Pressed)
        button.OnLButtonDown(MK_LBUTTON, x, y);
    if (state == State::Disabled)
        button.Enable(false);
}

// What a constant-alpha blend gives, allowing the rounding of the blend.
Color Blend(Color under, Color over, int alpha) {
    // Integer division drops the fraction. kBk over kPaper at alpha 32 gives red (100 * 223 + 200
    // * 32) / 255 = 112, green 143 and blue 181. Alpha must stay within 0 to 255, because the
    // arithmetic is unsigned.
    auto mix = [&](uint32_t d, uint32_t s) { return (d * (255 - alpha) + s * alpha) / 255; };
    return MakeColor(mix(RedOf(under), RedOf(over)), mix(GreenOf(under), GreenOf(over)),
                     mix(BlueOf(under), BlueOf(over)));
}

// Allows each channel to be off by 2 in either direction. The casts to int keep the differences
// signed, so std::abs sees -1 and not a huge unsigned number.
bool Near(Color a, Color b) {
    return std::abs(int(RedOf(a)) - int(RedOf(b))) <= 2 &&
           std::abs(int(GreenOf(a)) - int(GreenOf(b))) <= 2 &&
           std::abs(int(BlueOf(a)) - int(BlueOf(b))) <= 2;
}

struct PixelCase {
    // Points into a string owned by the test, which must live as long as the table.
    const wchar_t* record;
    State state;
    int x, y;
    Color expected;
    bool blended; // blended colours are checked within the blend's rounding
};

const char* Name(State s) {
    // Indexed by the enumerator's value, so the order here must match the order in State.
    static const char* names[] = {"normal", "hovered", "pressed", "disabled"};
    return names[static_cast<int>(s)];
}

} // namespace

TEST(Button, EveryStyleInEveryState) {
    ParentWindow window;
    const std::wstring colour = L"BKCOLOR=(200,100,50)\u00B6FRCOLOR=(0,0,128)\u00B6";
    const std::wstring windows = L"TYPE=WINDOWS\u00B6";
    const std::wstring plain = L"TYPE=COLOR\u00B6" + colour;
    const std::wstring gradient = L"TYPE=COLORGRADIENT\u00B6" + colour;
    const std::wstring half = L"TYPE=HALFTRANSPARENT\u00B6FRAMETYPE=FRAMECOLOR\u00B6" + colour;
    const std::wstring clear = L"TYPE=TRANSPARENT\u00B6FRAMETYPE=FRAMEFOCUS\u00B6" + colour;
    const std::wstring unknown = L"TYPE=Fancy\u00B6FRAMETYPE=Thick\u00B6" + colour;
    // Position (10,10,70,40). A raised 3D frame leaves (11,11,71,41), a pressed one (12,12,72,42);
    // a one-pixel frame is drawn on (10,10,71,41).
    const PixelCase cases[] = {
        {windows.c_str(), State::Normal, 40, 14, MakeColor(240, 240, 240), false},
        {windows.c_str(), State::Normal, 40, 36, MakeColor(214, 214, 214), false},
        {windows.c_str(), State::Normal, 40, 10, MakeColor(112, 112, 112), false},
        {windows.c_str(), State::Normal, 40, 11, MakeColor(250, 250, 250), false},
        {windows.c_str(), State::Hovered, 40, 14, MakeColor(230, 245, 253), false},
        {windows.c_str(), State::Hovered, 40, 36, MakeColor(188, 229, 252), false},
        {windows.c_str(), State::Hovered, 40, 10, MakeColor(60, 127, 177), false},
        {windows.c_str(), State::Pressed, 40, 14, MakeColor(216, 238, 250), false},
        {windows.c_str(), State::Pressed, 40, 36, MakeColor(134, 198, 232), false},
        {windows.c_str(), State::Pressed, 40, 11, MakeColor(188, 176, 186), false},
        {windows.c_str(), State::Disabled, 40, 14, MakeColor(128, 128, 128), false},
        {windows.c_str(), State::Disabled, 40, 36, MakeColor(160, 160, 160), false},
        {windows.c_str(), State::Disabled, 40, 10, MakeColor(64, 64, 64), false},
        {windows.c_str(), State::Disabled, 40, 11, MakeColor(96, 96, 96), false},

        {plain.c_str(), State::Normal, 40, 25, kBk, false},
        {plain.c_str(), State::Normal, 10, 10, kWhite, false},
        {plain.c_str(), State::Hovered, 40, 25, Lighter(kBk, 24), false},
        {plain.c_str(), State::Pressed, 40, 25, Darker(kBk, 24), false},
        {plain.c_str(), State::Pressed, 10, 10, MakeColor(0, 0, 0), false},
        {plain.c_str(), State::Disabled, 40, 25, kBk, false},
        {plain.c_str(), State::Disabled, 10, 10, kGrey, false},

        {gradient.c_str(), State::Normal, 40, 11, Lighter(kBk, 24), false},
        {gradient.c_str(), State::Hovered, 40, 11, Lighter(Lighter(kBk, 24), 24), false},
        {gradient.c_str(), State::Pressed, 40, 12, Lighter(Darker(kBk, 24), 24), false},
        {gradient.c_str(), State::Disabled, 40, 11, Lighter(kBk, 24), false},

        {half.c_str(), State::Normal, 40, 25, Blend(kPaper, kBk, 32), true},
        {half.c_str(), State::Normal, 10, 10, kFrame, false},
        {half.c_str(), State::Hovered, 40, 25, Blend(kPaper, kBk, 64), true},
        {half.c_str(), State::Hovered, 10, 10, Lighter(kFrame, 24), false},
        {half.c_str(), State::Pressed, 40, 25, Blend(kPaper, kBk, 96), true},
        {half.c_str(), State::Pressed, 10, 10, Darker(kFrame, 24), false},
        {half.c_str(), State::Disabled, 40, 25, Blend(kPaper, kGrey, 32), true},
        {half.c_str(), State::Disabled, 10, 10, kGrey, false},

        {clear.c_str(), State::Normal, 40, 25, kPaper, false},
        {clear.c_str(), State::Normal, 10, 10, kPaper, false},
        {clear.c_str(), State::Hovered, 40, 25, Blend(kPaper, 0, 16), true},
        {clear.c_str(), State::Hovered, 10, 10, kFrame, false},
        {clear.c_str(), State::Pressed, 10, 10, Darker(kFrame, 24), false},
        {clear.c_str(), State::Disabled, 40, 25, kPaper, false},
        {clear.c_str(), State::Disabled, 10, 10, kPaper, false},

        // Unknown names: drawn like TRANSPARENT, without a frame.
        {unknown.c_str(), State::Hovered, 40, 25, Blend(kPaper, 0, 16), true},
        {unknown.c_str(), State::Hovered, 10, 10, Blend(kPaper, 0, 16), true},
    };
    for (const PixelCase& c : cases) {
        // A new button and a new canvas for each case keep one state or picture from carrying over
        // into the next.
        auto button = MakeButton(window.Get(), c.record, {10, 10, 70, 40});
        Put(*button, c.state);
        Canvas canvas(100, 60, kPaper);
        button->Draw(canvas.Dc());
        const Color got = canvas.At(c.x, c.y);
        // Solid colours must match exactly. Only blended ones get the tolerance, so a small error
        // in a plain fill still fails.
        const bool ok = c.blended ? Near(got, c.expected) : got == c.expected;
        // The record is narrowed character by character for the message. Its first 24 characters
        // hold the whole TYPE field even for the longest name, TYPE=HALFTRANSPARENT, which takes
        // 20.
        EXPECT_TRUE(ok) << std::string(c.record, c.record + wcslen(c.record)).substr(0, 24) << " "
                        << Name(c.state) << " at (" << c.x << "," << c.y << "): " << Rgb(got)
                        << ", expected " << Rgb(c.expected);
    }
}

TEST(Button, HypertextColoursPerState) {
    ParentWindow window;
    const Color text = MakeColor(0, 100, 0);
    const std::wstring record = L"TYPE=HYPERTEXT\u00B6FRAMETYPE=NULL\u00B6TEXTCOLOR=(0,100,0)\u00B6"
                                L"LINKTEXT=IIIIIIII\u00B6";
    // The text colour moves by 32 for hover and press, where the fills and frames in the table
    // above move by 24. Disabled ignores TEXTCOLOR and uses grey.
    const std::pair<State, Color> states[] = {{State::Normal, text},
                                              {State::Hovered, Lighter(text, 32)},
                                              {State::Pressed, Darker(text, 32)},
                                              {State::Disabled, kGrey}};
    for (const auto& [state, expected] : states) {
        auto button = MakeButton(window.Get(), record, {10, 10, 12, 12});
        // The record's rectangle is only 2 pixels wide, so this holds only if Make widens the
        // button.
        EXPECT_GE(button->Position().Width(), 10);
        Put(*button, state);
        Canvas canvas(200, 60, kPaper);
        button->Draw(canvas.Dc());
        // Looks for one pixel with exactly the expected colour. Smoothed edge pixels are mixtures
        // with the background and do not count, so some stroke has to reach the pure text colour.
        bool found = false;
        for (int y = 0; y < 60 && !found; ++y)
            for (int x = 0; x < 200 && !found; ++x)
                found = canvas.At(x, y) == expected;
        EXPECT_TRUE(found) << Name(state) << ": no pixel in " << Rgb(expected);
        // Columns 0 to 9 must remain paper, whatever width the text takes to the right.
        EXPECT_GE(canvas.BoundsOfAllBut(kPaper).left, 10) << "text starts at the position";
    }
}

TEST(Button, KeyboardFocusLooksLikeHoverButShowsNoFocusFrame) {
    ParentWindow window;
    auto colour =
        MakeButton(window.Get(), L"TYPE=COLOR\u00B6BKCOLOR=(200,100,50)\u00B6", {10, 10, 70, 40});
    // Focus is set without a mouse message, so the lighter fill expected below can come from the
    // focus alone.
    colour->SetFocused(true);
    Canvas canvas(100, 60, kPaper);
    colour->Draw(canvas.Dc());
    EXPECT_EQ(canvas.At(40, 25), Lighter(kBk, 24));

    auto focusFrame = MakeButton(window.Get(), L"TYPE=TRANSPARENT\u00B6FRAMETYPE=FRAMEFOCUS\u00B6",
                                 {10, 10, 70, 40});
    focusFrame->SetFocused(true);
    Canvas second(100, 60, kPaper);
    focusFrame->Draw(second.Dc());
    // The mouse hover case for this record has kFrame in the corner; with the keyboard focus the
    // corner stays paper.
    EXPECT_EQ(second.At(10, 10), kPaper);
    // The inside is still darkened as for hover: black at alpha 16 turns kPaper (100,150,200) into
    // about (93,140,187).
    EXPECT_TRUE(Near(second.At(40, 25), Blend(kPaper, 0, 16)));
}

TEST(Button, FrameThicknessGrowsTheOuterRectangle) {
    ParentWindow window;
    // The number is what the frame adds to the right and bottom edges. NULL and a name that is not
    // known both add nothing.
    const std::pair<const wchar_t*, int> frames[] = {
        {L"FRAME3D", 3}, {L"FRAMECOLOR", 2}, {L"FRAMEFOCUS", 2}, {L"NULL", 0}, {L"Other", 0}};
    for (const auto& [frame, thickness] : frames) {
        auto button = MakeButton(
            window.Get(), std::wstring(L"TYPE=TRANSPARENT\u00B6FRAMETYPE=") + frame + L"\u00B6",
            {10, 10, 70, 40});
        // Left and top stay where they are. With FRAME3D the rectangle (10,10,70,40) becomes
        // (10,10,73,43).
        EXPECT_EQ(button->OuterRect(), (Rect{10, 10, 70 + thickness, 40 + thickness}));
    }
    // A raised 3D frame reaches the last column and row of the outer rectangle.
    auto button = MakeButton(window.Get(), L"TYPE=COLOR\u00B6", {10, 10, 70, 40});
    Canvas canvas(100, 60, kPaper);
    button->Draw(canvas.Dc());
    // Right and bottom are exclusive, so 73 and 43 mean that column 72 and row 42 were the last
    // ones drawn.
    EXPECT_EQ(canvas.BoundsOfAllBut(kPaper), (Rect{10, 10, 73, 43}));
}

TEST(Button, SectionWithoutFrameTypeGetsTheRaised3DFrame) {
    ParentWindow window;
    CProfile profile;
    // The section has no FRAMETYPE on purpose: the default has to come from loading it. The values
    // are otherwise those of the plain colour cases.
    ASSERT_TRUE(profile.OpenText(L"[BUTTON-000]\r\nTYPE=COLOR\r\nPOSITION=(10,10,70,40)\r\n"
                                 L"BKCOLOR=(200,100,50)\r\n"));
    CObjManager manager;
    // Bind comes before LoadObjects, as the objects are made for the window and page given here.
    manager.Bind(window.Get(), {0, 0, 640, 480});
    manager.LoadObjects(profile);
    ASSERT_EQ(manager.Objects().size(), 2u) << "the button and the page's tooltip object";
    Canvas canvas(100, 60, kPaper);
    manager.DrawAll(canvas.Dc());
    EXPECT_EQ(canvas.BoundsOfAllBut(kPaper), (Rect{10, 10, 73, 43}));
    EXPECT_EQ(canvas.At(10, 10), kWhite);
    // The raised frame leaves (11,11,71,41) for the inside, so (71,41) is the first pixel past its
    // lower right corner and belongs to the dark edge, opposite the white one at (10,10).
    EXPECT_EQ(canvas.At(71, 41), MakeColor(0, 0, 0));
    EXPECT_EQ(canvas.At(40, 25), kBk);
}

TEST(Button, SizeRulesAndFrameFixes) {
    ParentWindow window;
    auto narrow = MakeButton(window.Get(), L"TYPE=WINDOWS\u00B6", {-3, 5, 4, 9});
    // The negative left edge is pulled to 0. The record asked for 7 by 4 pixels and the button
    // ends up 14 wide and 10 high, while the top edge stays at 5.
    EXPECT_EQ(narrow->Position(), (Rect{0, 5, 14, 15}));
    EXPECT_TRUE(narrow->Frame().Is(FrameType::Null)) << "WINDOWS draws no frame";

    auto colour = MakeButton(window.Get(), L"TYPE=COLOR\u00B6FRAMETYPE=NULL\u00B6", {0, 0, 50, 30});
    // A COLOR button does not accept NULL as its frame and gets the 3D one back. The two pixels
    // below check that it is really drawn and not just reported.
    EXPECT_TRUE(colour->Frame().Is(FrameType::Frame3D));
    Canvas canvas(60, 40, kPaper);
    colour->Draw(canvas.Dc());
    EXPECT_EQ(canvas.At(0, 0), kWhite);
    EXPECT_EQ(canvas.At(51, 31), MakeColor(0, 0, 0));

    auto noImage =
        MakeButton(window.Get(), L"TYPE=BITMAP\u00B6FRAMETYPE=FRAMECOLOR\u00B6", {0, 0, 50, 30});
    // A BITMAP record without an image file falls back to the WINDOWS style, but keeps the frame
    // that the record names.
    EXPECT_TRUE(noImage->Style().Is(ButtonStyle::Windows));
    EXPECT_TRUE(noImage->Frame().Is(FrameType::FrameColor));
}

namespace {

// A 100 x 61 bitmap: strips red, green and blue of 20 rows; the first 10 columns of every strip
// and the last row in the key colour.
std::vector<uint8_t> StripBmp(Color key) {
    // A row takes 100 * 3 = 300 bytes. BMP rows are padded to a multiple of 4, which 300 already
    // is, so no padding is written; another width may need some. The image has 18300 bytes and the
    // file 18354.
    const int width = 100, height = 61, rowBytes = 300;
    const uint32_t imageBytes = rowBytes * height, fileBytes = 54 + imageBytes;
    std::vector<uint8_t> bmp(54, 0);
    // Writes the value with the lowest byte first, as BMP headers need it: 18354 is 0x47B2 and
    // becomes B2 47 00 00.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, fileBytes);
    // The pixels start right after the 14-byte file header and the 40-byte info header.
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    // A positive height tells readers that the rows are stored from the bottom up, which the loop
    // below must follow.
    put32(22, height);
    bmp[26] = 1;
    // With 24 bits per pixel there is no colour table, so the pixels can follow the headers
    // directly.
    bmp[28] = 24;
    put32(34, imageBytes);
    const Color strips[] = {MakeColor(255, 0, 0), MakeColor(0, 255, 0), MakeColor(0, 0, 255)};
    for (int row = height - 1; row >= 0; --row) // bottom-up
        for (int x = 0; x < width; ++x) {
            // The test for row 60 has to come first: 60 / 20 is 3, one past the end of strips. Row
            // 45 gives index 2, blue.
            const Color c = (row == 60 || x < 10) ? key : strips[row / 20];
            // BMP stores each pixel as blue, green, red.
            bmp.insert(bmp.end(),
                       {static_cast<uint8_t>(BlueOf(c)), static_cast<uint8_t>(GreenOf(c)),
                        static_cast<uint8_t>(RedOf(c))});
        }
    return bmp;
}

// Returns the full path, and the caller deletes the file. An existing file of that name is
// replaced. GetTempPathW ends its result with a backslash, so the name is appended as it is.
std::wstring WriteTemp(const std::wstring& name, const std::vector<uint8_t>& bytes) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring path = std::wstring(temp) + name;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return path;
}

} // namespace

TEST(Button, BitmapStripsWithKeyColour) {
    ParentWindow window;
    const Color key = MakeColor(255, 0, 255);
    const std::wstring path = WriteTemp(L"menu-button-strips.bmp", StripBmp(key));
    // The picture has three strips for four states, so a disabled button shows the normal, red
    // one.
    const std::pair<State, Color> states[] = {{State::Normal, MakeColor(255, 0, 0)},
                                              {State::Hovered, MakeColor(0, 255, 0)},
                                              {State::Pressed, MakeColor(0, 0, 255)},
                                              {State::Disabled, MakeColor(255, 0, 0)}};
    for (const auto& [state, expected] : states) {
        auto button = MakeButton(
            window.Get(), L"TYPE=BITMAP\u00B6FRAMETYPE=FRAME3D\u00B6IMAGEFILE=" + path + L"\u00B6",
            {10, 10, 30, 30});
        ASSERT_TRUE(button->Style().Is(ButtonStyle::Bitmap));
        // The width comes from the picture, 10 + 100 = 110, and not from the 20 pixels in the
        // record.
        EXPECT_EQ(button->Position(), (Rect{10, 10, 110, 30}));
        // The record asks for FRAME3D, but a bitmap button drops it.
        EXPECT_TRUE(button->Frame().Is(FrameType::Null));
        // A third of the picture's height, 61 / 3 = 20 in whole numbers. The odd last row belongs
        // to no strip.
        EXPECT_EQ(button->StateHeight(), 20);
        Put(*button, state);
        Canvas canvas(130, 50, kPaper);
        button->Draw(canvas.Dc());
        // This is column 50 and row 10 of the strip. The next check takes the last pixel of the
        // button, which must come from the same strip.
        EXPECT_EQ(canvas.At(60, 20), expected) << Name(state);
        EXPECT_EQ(canvas.At(109, 29), expected) << Name(state);
        EXPECT_EQ(canvas.At(15, 20), kPaper) << Name(state) << ": key colour left transparent";
        // The first 10 columns have the key colour, so the drawing starts at 10 + 10 = 20. Row 30
        // stays paper, which shows that the next strip does not leak in.
        EXPECT_EQ(canvas.BoundsOfAllBut(kPaper), (Rect{20, 10, 110, 30})) << Name(state);
    }
    DeleteFileW(path.c_str());
}

TEST(Button, ImageTakesThePictureSizeAndStretchesIt) {
    ParentWindow window;
    const std::wstring path = WriteTemp(L"menu-button-image.bmp", StripBmp(MakeColor(255, 0, 255)));
    auto button = MakeButton(window.Get(),
                             L"TYPE=IMAGE\u00B6FRAMETYPE=NULL\u00B6IMAGEFILE=" + path + L"\u00B6",
                             {10, 10, 30, 30});
    ASSERT_TRUE(button->Style().Is(ButtonStyle::Image));
    // IMAGE takes the whole picture, all 61 rows, where BITMAP takes one strip.
    EXPECT_EQ(button->Position(), (Rect{10, 10, 110, 71}));
    Canvas canvas(130, 80, kPaper);
    button->Draw(canvas.Dc());
    // Row 15 on the canvas is picture row 5, in the red strip; row 60 below is picture row 50, in
    // the blue one.
    EXPECT_EQ(canvas.At(60, 15), MakeColor(255, 0, 0));
    EXPECT_EQ(canvas.At(60, 60), MakeColor(0, 0, 255));
    EXPECT_EQ(canvas.At(12, 15), MakeColor(255, 0, 255)) << "no key colour for IMAGE";
    DeleteFileW(path.c_str());
}

TEST(Button, LinkTextLinesCentredAsABlock) {
    ParentWindow window;
    const std::wstring record =
        L"TYPE=TRANSPARENT\u00B6FRAMETYPE=NULL\u00B6LINKTEXT=Ab<BR>Cd\u00B6TEXT=ignored\u00B6";
    auto tall = MakeButton(window.Get(), record, {0, 0, 100, 40});
    // LINKTEXT wins over TEXT, and <BR> is turned into a carriage return and line feed.
    EXPECT_EQ(tall->Text(), L"Ab\r\nCd");
    Canvas two(100, 40, kPaper);
    tall->Draw(two.Dc());
    const Rect both = two.BoundsOfAllBut(kPaper);
    ASSERT_FALSE(both.IsEmpty());
    EXPECT_GT(both.Height(), 20) << "two lines";
    // Compares the margin above the text with the one below. The 4 pixels of slack are for glyphs
    // that do not fill their line evenly.
    EXPECT_LE(std::abs(both.top - (40 - both.bottom)), 4) << "the block is centred";
    EXPECT_LE(std::abs(both.left - (100 - both.right)), 4) << "the lines are centred";

    auto low = MakeButton(window.Get(), record, {0, 0, 100, 20});
    // The canvas is twice as high as the button, so a second line drawn below the button would
    // show up in the bounds.
    Canvas one(100, 40, kPaper);
    low->Draw(one.Dc());
    const Rect first = one.BoundsOfAllBut(kPaper);
    ASSERT_FALSE(first.IsEmpty());
    EXPECT_LT(first.Height(), 16) << "only the first line";
    EXPECT_LE(first.bottom, 20);
}

namespace {

// A window that counts the hover notifications and commands its buttons send.
class CountingWindow {
public:
    // Each object registers the same class name again. From the second time on the call fails and
    // changes nothing, and the class registered first is used.
    CountingWindow() {
        WNDCLASSW cls{};
        cls.lpfnWndProc = &Proc;
        cls.hInstance = GetModuleHandleW(nullptr);
        cls.lpszClassName = L"ButtonTestCounter";
        RegisterClassW(&cls);
        hwnd_ = CreateWindowExW(0, cls.lpszClassName, L"", WS_POPUP, 0, 0, 300, 200, nullptr,
                                nullptr, cls.hInstance, nullptr);
        // Set only after creation, so Proc finds no object for the messages sent while the window
        // is being created and passes them on.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    // Proc can still run during this call; the members are alive until the destructor's body has
    // ended.
    ~CountingWindow() { DestroyWindow(hwnd_); }
    // The window keeps the address of this object, and a copy would destroy the same window a
    // second time.
    CountingWindow(const CountingWindow&) = delete;
    CountingWindow& operator=(const CountingWindow&) = delete;
    HWND Get() const { return hwnd_; }

    int hovers = 0;
    // Button ids in the order in which they arrived.
    std::vector<int> commands;
    int lastHoverId = 0;
    RECT lastHoverRect{};
    std::wstring lastTooltip;

private:
    // Runs inside the button's own call. The tests have no message loop, so a notification must be
    // sent to be counted; a posted one would stay in the queue.
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<CountingWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self && message == CUIButton::kHoverMessage) {
            ++self->hovers;
            self->lastHoverId = static_cast<int>(wParam);
            const auto* hover = reinterpret_cast<const CUIButtonHover*>(lParam);
            // The position and the text are copied here, so nothing refers to the button's
            // structure after the message returns. A null tooltip is stored as an empty string.
            self->lastHoverRect = hover->position;
            self->lastTooltip = hover->tooltip ? hover->tooltip : L"";
            return 0;
        }
        if (self && message == WM_COMMAND) {
            // The low word holds the button's id; the notification code in the high word is
            // ignored.
            self->commands.push_back(LOWORD(wParam));
            return 0;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    HWND hwnd_ = nullptr;
};

} // namespace

TEST(Button, HoverNotifiedOncePerEntry) {
    CountingWindow window;
    ASSERT_NE(window.Get(), nullptr);
    auto button =
        MakeButton(window.Get(), L"TYPE=COLOR\u00B6TOOLTIP=Help me\u00B6", {10, 10, 70, 40}, 5003);
    button->OnMouseMove(0, 20, 20);
    button->OnMouseMove(0, 30, 25);
    button->OnMouseMove(0, 72, 42); // still inside the 3D frame
    // Three moves inside count as one entry. The point (72,42) is outside the position but within
    // the outer rectangle, which ends at 73 and 43.
    EXPECT_EQ(window.hovers, 1);
    EXPECT_EQ(window.lastHoverId, 5003);
    EXPECT_EQ(window.lastHoverRect.left, 10);
    // The notification carries the position, not the outer rectangle, whose bottom would be 43.
    EXPECT_EQ(window.lastHoverRect.bottom, 40);
    EXPECT_EQ(window.lastTooltip, L"Help me");
    EXPECT_TRUE(button->Status().Has(CMIRO_ObjStatus::kHover));
    // Leaving clears the hover bit and sends no notification of its own; only then can the next
    // move inside count as a new entry.
    button->OnMouseMove(0, 200, 100);
    EXPECT_FALSE(button->Status().Has(CMIRO_ObjStatus::kHover));
    button->OnMouseMove(0, 20, 20);
    EXPECT_EQ(window.hovers, 2);
    EXPECT_TRUE(window.commands.empty());
}

TEST(Button, ReleaseOverTheButtonRunsIt) {
    CountingWindow window;
    auto button = MakeButton(window.Get(), L"TYPE=COLOR\u00B6", {10, 10, 70, 40}, 5007);
    button->OnLButtonDown(MK_LBUTTON, 20, 20);
    EXPECT_TRUE(button->Pressed());
    EXPECT_TRUE(button->Status().Has(CMIRO_ObjStatus::kPressed));
    button->OnLButtonUp(0, 20, 20);
    EXPECT_FALSE(button->Pressed());
    // The command has the id given to Make and is sent on release, not on press.
    EXPECT_EQ(window.commands, std::vector<int>{5007});

    // Pressed elsewhere, released over it: runs. Pressed on it, released on its frame: does not.
    button->OnLButtonDown(MK_LBUTTON, 200, 100);
    EXPECT_FALSE(button->Pressed());
    // The last pixel that still belongs to the position, as 70 and 40 are exclusive.
    button->OnLButtonUp(0, 69, 39);
    button->OnLButtonDown(MK_LBUTTON, 20, 20);
    // Within the outer rectangle, which ends at 73 and 43, but past the position. It ends the
    // press without a command, so the list stays at two entries.
    button->OnLButtonUp(0, 71, 41);
    EXPECT_EQ(window.commands, (std::vector<int>{5007, 5007}));
    EXPECT_FALSE(button->Status().Has(CMIRO_ObjStatus::kPressed));
}

TEST(Button, ReadFromItsSectionWithTheLinkAppended) {
    ParentWindow window;
    CProfile profile;
    profile.OpenText(
        L"[BUTTON-000]\r\nTYPE=COLOR\r\nPOSITION=(10,10,110,40)\r\nOPTION=POPUPMENU\r\n"
        L"LINK=LINKTEXT=Go\u00A6FUNC=SUBMENU\u00A6DOC_FILE=page2\u00A6OPTION=x\u00A6"
        L"TOOLTIP=Tip /* note */\r\n"
        L"[BUTTON-001]\r\nTEXTCOLOR=(0,0,0)\r\n");
    CObjManager manager;
    manager.Bind(window.Get(), {0, 0, 640, 480});
    manager.LoadObjects(profile);
    // The two are the button and the page's tooltip object, so BUTTON-001 has added nothing.
    ASSERT_EQ(manager.Objects().size(), 2u) << "a section without TYPE makes no button";
    auto* button = dynamic_cast<CUIButton*>(manager.Objects()[0].get());
    ASSERT_NE(button, nullptr);
    EXPECT_GE(button->Id(), 5000);
    EXPECT_LE(button->Id(), 5099);
    EXPECT_EQ(button->Text(), L"Go");
    EXPECT_EQ(button->Link().FunctionName(), L"SUBMENU");
    EXPECT_EQ(button->Link().DocFile(), L"page2");
    EXPECT_EQ(button->Link().Tooltip(), L"Tip");
    // The section's own OPTION wins over the x in the link.
    EXPECT_EQ(button->Link().Option(), L"POPUPMENU");
    // The section names no colours, so this and the next two checks show the defaults.
    EXPECT_EQ(button->BkColor(), kWhite);
    EXPECT_EQ(button->FrameColor(), kFrame);
    EXPECT_TRUE(button->BkTransparent());
    EXPECT_TRUE(button->Kind() == ObjectKind::Button);
}

TEST(Button, EnableTogglesTheDisabledBit) {
    ParentWindow window;
    auto button = MakeButton(window.Get(), L"TYPE=WINDOWS\u00B6", {0, 0, 50, 20});
    button->OnMouseMove(0, 5, 5);
    button->Enable(false);
    EXPECT_TRUE(button->Status().Has(CMIRO_ObjStatus::kDisabled));
    button->Enable(true);
    EXPECT_FALSE(button->Status().Has(CMIRO_ObjStatus::kDisabled));
    // Hover and disabled are separate bits: the hover set before disabling is still there
    // afterwards, without another mouse move.
    EXPECT_TRUE(button->Status().Has(CMIRO_ObjStatus::kHover));
}
