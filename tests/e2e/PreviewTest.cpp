// menupreview against the running menu: its pictures of the demo pages equal what Menu.exe shows
// on screen, and a hovered button changes that button only.
#include "Driver.h"
#include "Fixture.h"
#include "MenuSteps.h"
#include "ScreenImage.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using fixture::Quoted;
using screen::Image;

namespace {

uint32_t BigEndian(const std::vector<uint8_t>& bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
           uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// The PNGs menupreview writes: 8-bit RGB, stored deflate blocks, no row filters.
bool ReadPreview(const std::wstring& path, Image& image) {
    const std::vector<uint8_t> png = fixture::FileBytes(path);
    std::vector<uint8_t> zlib;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = BigEndian(png, at);
        const std::string type(png.begin() + at + 4, png.begin() + at + 8);
        if (at + 12 + length > png.size())
            return false;
        if (type == "IHDR") {
            image.width = static_cast<int>(BigEndian(png, at + 8));
            image.height = static_cast<int>(BigEndian(png, at + 12));
        } else if (type == "IDAT") {
            zlib.insert(zlib.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
        }
        at += 12 + length;
    }
    std::vector<uint8_t> raw;
    for (size_t at = 2; at + 5 <= zlib.size();) {
        const bool last = zlib[at] & 1;
        const size_t length = zlib[at + 1] | zlib[at + 2] << 8;
        raw.insert(raw.end(), zlib.begin() + at + 5, zlib.begin() + at + 5 + length);
        at += 5 + length;
        if (last)
            break;
    }
    const size_t stride = 1 + static_cast<size_t>(image.width) * 3;
    if (image.width <= 0 || raw.size() != stride * image.height)
        return false;
    image.pixels.clear();
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = raw.data() + y * stride + 1;
        for (int x = 0; x < image.width; ++x)
            image.pixels.push_back(uint32_t{row[x * 3]} << 16 | uint32_t{row[x * 3 + 1]} << 8 |
                                   row[x * 3 + 2]);
    }
    return true;
}

// menupreview's exit code.
unsigned long RunPreview(const std::wstring& arguments) {
    return fixture::RunToEnd(L"menupreview.exe", arguments);
}

} // namespace

// The X pointer rests in the middle of the screen, over a button of the demo's main page: it is
// put in the top left corner, outside the centred menu window, before the menu starts. Each page
// also gets a mouse move to its empty top left corner before it is captured, so no button is
// hovered and no tooltip shows, whatever else moved the pointer.
TEST(Preview, DemoPagesEqualTheRunningMenu) {
    const std::wstring demo = fixture::DemoMenuFolder();
    ASSERT_FALSE(demo.empty());
    fixture::Medium out;
    ASSERT_EQ(RunPreview(Quoted(demo) + L" " + Quoted(out.Root())), 0u);

    struct PageCase {
        const wchar_t* file;  // the preview
        POINT button;         // clicked on the main page to get there; x < 0: the main page
        const wchar_t* title; // of the window showing the page
        bool required;        // the pages every demo has; the others are compared when drawn
    };
    const PageCase pages[] = {
        {L"Demo.png", {-1, -1}, L"Kestrane Menu Demo", true},
        {L"Styles.png", {392, 242}, L"Kestrane Menu Demo - Styles.menu", true},
        {L"Tooltips.png", {568, 242}, L"Kestrane Menu Demo - Tooltips.menu", true},
        {L"Lists.png", {148, 248}, L"Kestrane Menu Demo - Lists.menu", false},
        {L"Functions.png", {148, 388}, L"Kestrane Menu Demo - Functions.menu", false},
    };
    for (const PageCase& page : pages) {
        SCOPED_TRACE(std::string(page.file, page.file + wcslen(page.file)));
        if (!page.required &&
            GetFileAttributesW(out.Path(page.file).c_str()) == INVALID_FILE_ATTRIBUTES)
            continue;
        Image preview;
        ASSERT_TRUE(ReadPreview(out.Path(page.file), preview));
        driver::ParkPointer();
        const steps::RunningMenu menu = steps::OpenDemoMenu(demo);
        ASSERT_NE(menu.window, nullptr);
        if (page.button.x >= 0)
            ASSERT_TRUE(steps::ShowDemoPage(menu, page.button, page.title));
        const Image shot = steps::CaptureRestingPage(menu.window, preview);
        EXPECT_EQ(screen::Difference(shot, preview, "on screen", "preview"), "");
    }
}

// --hover and --pressed draw the button of that section differently and leave everything
// outside it alone (the main page has no tooltip area that would take the button's tooltip).
TEST(Preview, HoverAndPressedChangeThatButtonOnly) {
    const std::wstring demo = fixture::DemoMenuFolder();
    ASSERT_FALSE(demo.empty());
    fixture::Medium plain, hover, pressed;
    ASSERT_EQ(RunPreview(Quoted(demo) + L" " + Quoted(plain.Root())), 0u);
    ASSERT_EQ(RunPreview(Quoted(demo) + L" " + Quoted(hover.Root()) + L" --hover 2"), 0u);
    ASSERT_EQ(RunPreview(Quoted(demo) + L" " + Quoted(pressed.Root()) + L" --pressed 2"), 0u);
    Image normal, hovered, down;
    ASSERT_TRUE(ReadPreview(plain.Path(L"Demo.png"), normal));
    ASSERT_TRUE(ReadPreview(hover.Path(L"Demo.png"), hovered));
    ASSERT_TRUE(ReadPreview(pressed.Path(L"Demo.png"), down));
    // BUTTON-002 at (44,234,252,262); its frame takes the right and bottom edges too.
    const RECT button{44, 234, 253, 263};
    for (const Image* changed : {&hovered, &down}) {
        int inside = 0, outside = 0;
        for (int y = 0; y < normal.height; ++y)
            for (int x = 0; x < normal.width; ++x)
                if (normal.At(x, y) != changed->At(x, y))
                    ++(x >= button.left && x < button.right && y >= button.top && y < button.bottom
                           ? inside
                           : outside);
        EXPECT_GT(inside, 0);
        EXPECT_EQ(outside, 0);
    }
    EXPECT_NE(screen::Difference(hovered, down, "on screen", "preview"), "")
        << "pressed is not drawn like hovered";
    EXPECT_EQ(RunPreview(Quoted(demo + L"\\Docs") + L" " + Quoted(plain.Root())), 2u);
}
