// The menu window with its page: background picture, objects on screen, window icons, dragging.
#include "Driver.h"
#include "Fixture.h"
#include "MenuSteps.h"
#include "Steps.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using fixture::Medium;
using fixture::ProjectText;
using steps::CloseMenu;
using steps::OpenMenuOnPage;
using steps::RunningMenu;

TEST(MenuWindow, BackgroundPictureSetsTheClientSize) {
    Medium medium;
    // The picture is larger than the 640 x 480 the page asks for, so a client area of 800 x 600
    // can only come from the picture.
    medium.AddFile(L"Menu\\RESOURCE\\bg.bmp", fixture::PlainBmp(800, 600, RGB(20, 140, 60)));
    RunningMenu menu =
        OpenMenuOnPage(medium,
                       ProjectText(L"Main", L"Picture page", 640, 480, L"(0,0,0)",
                                   L"BGIMAGE=1\r\nBGIMAGEFILE=%CURRENTDIR%\\RESOURCE\\bg.bmp\r\n"),
                       L"Picture page");
    ASSERT_NE(menu.window, nullptr);
    SIZE client = driver::ClientSize(menu.window);
    EXPECT_EQ(client.cx, 800);
    EXPECT_EQ(client.cy, 600);
    // The middle of the client area must have the picture's colour, not the page's black.
    EXPECT_EQ(driver::WaitForClientPixel(menu.window, 400, 300, RGB(20, 140, 60)),
              RGB(20, 140, 60));
}

TEST(MenuWindow, ObjectsAreDrawnInTheRealWindow) {
    Medium medium;
    // The picture is only 10 x 10 but its position is 100 x 50, so it has to be stretched to cover
    // the point tested below.
    medium.AddFile(L"Menu\\RESOURCE\\red.bmp", fixture::PlainBmp(10, 10, RGB(255, 0, 0)));
    RunningMenu menu = OpenMenuOnPage(
        medium,
        ProjectText(
            L"Main", L"Objects page", 400, 300, L"(255,255,255)",
            L"[IMAGE-000]\r\nIMAGEFILE=%CURRENTDIR%\\RESOURCE\\red.bmp\r\n"
            L"POSITION=(700,10,800,60)\r\n"
            L"[GROUPBOX-000]\r\nOBJECT=GROUPBOX\r\nTEXT=Box\r\nPOSITION=(20,100,220,200)\r\n"
            L"[TEXT-000]\r\nTEXTCOLOR=(0,0,0)\r\nPOSITION=(20,220,220,250)\r\n"
            L"BKTRANSPARENT=0\r\nBKCOLOR=(255,255,0)\r\nTEXT=Yellow\r\n"),
        L"Objects page");
    ASSERT_NE(menu.window, nullptr);
    // The page is 400 wide and the image 100, so its left edge may be at most 300; it then covers
    // x 300 to 400, and (350,30) lies well inside.
    EXPECT_EQ(driver::WaitForClientPixel(menu.window, 350, 30, RGB(255, 0, 0)), RGB(255, 0, 0))
        << "the image at x 700 is moved in to 300";
    // x 20 is the left edge of the box and y 150 is halfway down it; the next point is halfway
    // across, 10 pixels below the top edge.
    EXPECT_EQ(driver::ClientPixel(menu.window, 20, 150), RGB(0, 0, 128)) << "group box frame";
    EXPECT_EQ(driver::ClientPixel(menu.window, 120, 110), RGB(0, 0, 128)) << "group box bar";
    // This point is 5 pixels in from the right and bottom edges of the text's rectangle, away from
    // the letters, so it shows the background colour.
    EXPECT_EQ(driver::ClientPixel(menu.window, 215, 245), RGB(255, 255, 0)) << "text background";
}

TEST(MenuWindow, IconsComeFromThePagesIconFile) {
    Medium medium;
    // A 16 x 16 and a 32 x 32 icon, 32 bits each, all opaque green.
    std::vector<uint8_t> ico{0, 0, 1, 0, 2, 0};
    // Builds one icon image: a 40-byte bitmap header, the colour pixels, then the mask.
    auto image = [](int size) {
        std::vector<uint8_t> bytes(40, 0);
        bytes[0] = 40;
        bytes[4] = static_cast<uint8_t>(size);
        // The height in an icon's header counts the colour rows and the mask rows together, so it
        // is twice the visible height. At most it is 64, which fits in one byte.
        bytes[8] = static_cast<uint8_t>(size * 2);
        bytes[12] = 1;
        bytes[14] = 32;
        // The bytes of a pixel are blue, green, red and alpha, which gives the RGB(0, 200, 0)
        // searched for on screen.
        for (int i = 0; i < size * size; ++i)
            bytes.insert(bytes.end(), {0, 200, 0, 255});
        // Mask rows are padded to four bytes: 16 pixels need two bytes and 32 need four, so both
        // sizes take size * 4 bytes in all.
        bytes.insert(bytes.end(), static_cast<size_t>(size * 4), 0); // mask rows of 32 bits
        return bytes;
    };
    std::vector<uint8_t> small = image(16), big = image(32);
    // The images follow the 6-byte header and two directory entries of 16 bytes, so the first
    // starts at 38. It is 40 + 1024 + 64 = 1128 bytes long, which puts the second at 1166.
    uint32_t offset = 6 + 2 * 16;
    for (auto* img : {&small, &big}) {
        uint8_t size = img == &small ? 16 : 32;
        std::vector<uint8_t> entry{size, size, 0, 0, 1, 0, 32, 0};
        // Length and offset complete the entry as 32-bit values, lowest byte first.
        for (uint32_t v : {static_cast<uint32_t>(img->size()), offset})
            for (int i = 0; i < 4; ++i)
                entry.push_back(static_cast<uint8_t>(v >> (8 * i)));
        ico.insert(ico.end(), entry.begin(), entry.end());
        offset += static_cast<uint32_t>(img->size());
    }
    // The images must be appended in the order of the directory loop, or the offsets written there
    // point to the wrong data.
    ico.insert(ico.end(), small.begin(), small.end());
    ico.insert(ico.end(), big.begin(), big.end());
    medium.AddFile(L"Menu\\RESOURCE\\page.ico", ico);

    RunningMenu menu = OpenMenuOnPage(medium,
                                      ProjectText(L"Main", L"Icon page", 300, 200, L"(0,0,0)",
                                                  L"ICONFILE=%CURRENTDIR%\\RESOURCE\\page.ico\r\n"),
                                      L"Icon page");
    ASSERT_NE(menu.window, nullptr);
    // The caption shows the small icon: green pixels at its left end.
    Sleep(300);
    // The caption is outside the client area, so the pixels are read from the screen in screen
    // coordinates; a window covering this corner would spoil the count.
    RECT outer = driver::WindowRect(menu.window);
    HDC screen = GetDC(nullptr);
    int green = 0;
    // An unscaled 16 x 16 icon has 256 green pixels. The 24 x 24 square leaves room for the border
    // before it, and the limit of 100 allows for some that do not match exactly.
    for (int y = outer.top; y < outer.top + 24; ++y)
        for (int x = outer.left; x < outer.left + 24; ++x)
            green += GetPixel(screen, x, y) == RGB(0, 200, 0);
    ReleaseDC(nullptr, screen);
    EXPECT_GT(green, 100);
}

TEST(MenuWindow, FramelessPageIsDraggedByItsBackground) {
    Medium medium;
    RunningMenu menu = OpenMenuOnPage(
        medium, ProjectText(L"Main", L"Drag page", 300, 200, L"(0,0,0)", L"BFRAMELESS=1\r\n"),
        L"Drag page");
    ASSERT_NE(menu.window, nullptr);
    RECT before = driver::WindowRect(menu.window);
    // The three messages are queued in order and leave the real pointer alone. From (50,50) to
    // (80,70) the window has to move by 30 and 20.
    PostMessageW(menu.window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
    PostMessageW(menu.window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(80, 70));
    PostMessageW(menu.window, WM_LBUTTONUP, 0, MAKELPARAM(80, 70));
    // Posting returns at once, so the window needs time to handle the messages before it is
    // measured again.
    Sleep(500);
    RECT after = driver::WindowRect(menu.window);
    EXPECT_EQ(after.left - before.left, 30);
    EXPECT_EQ(after.top - before.top, 20);
}

namespace {

// The cursor the window shows with the pointer resting on a client point.
HCURSOR CursorOver(HWND window, int x, int y) {
    // This moves the real pointer; the pause lets the window react and set its cursor.
    driver::PointerTo(driver::OnScreen(window, x, y));
    Sleep(300);
    CURSORINFO info{};
    // GetCursorInfo fails unless the size is filled in. It reports the cursor on screen, whichever
    // process set it.
    info.cbSize = sizeof info;
    GetCursorInfo(&info);
    return info.hCursor;
}

// How far a drag from a client point by (dx, dy) moves the window.
POINT MovedByDrag(HWND window, int x, int y, int dx, int dy) {
    // Comparing the window's position before and after gives (0, 0) when the drag did not move it.
    const RECT before = driver::WindowRect(window);
    driver::Drag(window, x, y, dx, dy);
    const RECT after = driver::WindowRect(window);
    return {after.left - before.left, after.top - before.top};
}

} // namespace

// A page without a TOOLTIP section still has its tooltip object at (0,0,100,20), which shows
// nothing: the button, the image and the background under it behave as if it were not there.
TEST(MenuWindow, InvisibleTooltipAreaTakesNoMouse) {
    Medium medium;
    medium.AddFile(L"Menu\\RESOURCE\\red.bmp", fixture::PlainBmp(30, 16, RGB(255, 0, 0)));
    // The strip of the tooltip holds a button from x 5 to 40 and an image from 45 to 75, and
    // leaves bare background from 75 to 100. The second button lies outside it for comparison.
    RunningMenu menu =
        OpenMenuOnPage(medium,
                       ProjectText(L"Main", L"Tooltip page", 300, 200, L"(255,255,255)",
                                   L"BFRAMELESS=1\r\n"
                                   L"[IMAGE-000]\r\nIMAGEFILE=%CURRENTDIR%\\RESOURCE\\red.bmp\r\n"
                                   L"POSITION=(45,2,75,18)\r\n"
                                   L"[BUTTON-000]\r\nTYPE=COLOR\r\nPOSITION=(5,2,40,18)\r\n"
                                   L"[BUTTON-001]\r\nTYPE=COLOR\r\nPOSITION=(150,100,250,140)\r\n"),
                       L"Tooltip page");
    ASSERT_NE(menu.window, nullptr);
    ASSERT_EQ(driver::WaitForClientPixel(menu.window, 60, 10, RGB(255, 0, 0)), RGB(255, 0, 0));
    // The cursor belongs to the window under the pointer, so the menu must not be covered by
    // another one.
    SetForegroundWindow(menu.window);

    // Both reference cursors are taken below the strip, one on the second button and one on bare
    // background.
    const HCURSOR hand = CursorOver(menu.window, 200, 120);
    const HCURSOR arrow = CursorOver(menu.window, 200, 60);
    // If the two were equal, the comparisons below would prove nothing, so the test stops here.
    ASSERT_NE(hand, arrow) << "a button shows the hand";
    EXPECT_EQ(CursorOver(menu.window, 20, 10), hand) << "the button under the tooltip area";
    EXPECT_EQ(CursorOver(menu.window, 88, 10), arrow);

    // The background and an image in the top strip drag the frameless window.
    const POINT byBackground = MovedByDrag(menu.window, 88, 10, 30, 20);
    // Each drag is measured from where the previous one left the window, so the distances do not
    // add up.
    EXPECT_EQ(byBackground.x, 30);
    EXPECT_EQ(byBackground.y, 20);
    const POINT byImage = MovedByDrag(menu.window, 60, 10, -20, 10);
    EXPECT_EQ(byImage.x, -20);
    EXPECT_EQ(byImage.y, 10);
    // The press belongs to the button here, so the same gesture must leave the window where it is.
    const POINT byButton = MovedByDrag(menu.window, 20, 10, 25, 25);
    EXPECT_EQ(byButton.x, 0) << "a button is no handle";
    EXPECT_EQ(byButton.y, 0);
    CloseMenu(menu);
}

TEST(MenuWindow, SystemCommand16ShowsTheAboutBox) {
    Medium medium;
    RunningMenu menu = OpenMenuOnPage(
        medium, ProjectText(L"Main", L"About page", 300, 200, L"(255,255,255)"), L"About page");
    ASSERT_NE(menu.window, nullptr);
    // The message is posted because sending it would block this thread until the modal box closes,
    // and this thread is the one that closes it.
    PostMessageW(menu.window, WM_SYSCOMMAND, 0x10, 0);
    const steps::ClosedBox box = steps::CloseMessageBox(menu.process.Id());
    ASSERT_TRUE(box.shown);
    EXPECT_NE(box.text.find(L"Kestrane Menu"), std::wstring::npos);
    EXPECT_EQ(box.caption, L"Menu") << "the caption of every message box";
    CloseMenu(menu);
}

namespace {

// Half a second of an 8-bit mono square wave at 8 kHz.
std::vector<uint8_t> SquareWave() {
    // At 8000 samples per second, 4000 samples last half a second; with one byte each, the count
    // is also the data size.
    const uint32_t samples = 4000;
    std::vector<uint8_t> bytes;
    // Writes the lowest byte first, as WAV files need: 8000 is 0x1F40, so four bytes come out as
    // 40 1F 00 00.
    auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    // The size counts what follows this field: 36 bytes of headers plus the samples. The whole
    // file is 8 bytes longer, 4044.
    put(36 + samples, 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2);    // PCM
    put(1, 2);    // mono
    put(8000, 4); // samples per second
    put(8000, 4); // bytes per second
    put(1, 2);    // block align
    put(8, 2);    // bits per sample
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    put(samples, 4);
    // The level changes every 20 samples, so a period is 40 samples, or 200 Hz. The two values lie
    // 32 below and above 0x80, the silent level of 8-bit sound.
    for (uint32_t i = 0; i < samples; ++i)
        bytes.push_back((i / 20) % 2 ? 0xA0 : 0x60);
    return bytes;
}

} // namespace

// The music's player is a window on the page with no picture: nothing of it may stay on screen.
TEST(MenuWindow, BackgroundMusicLeavesNoTraceOnThePage) {
    Medium medium;
    medium.AddFile(L"Menu\\RESOURCE\\loop.wav", SquareWave());
    // The clip lasts half a second, less than the wait below, so it is set to repeat.
    RunningMenu menu =
        OpenMenuOnPage(medium,
                       ProjectText(L"Main", L"Music page", 400, 200, L"(10,120,200)",
                                   L"BBGSOUND=1\r\nBGSOUNDFILE=%CURRENTDIR%\\RESOURCE\\loop.wav\r\n"
                                   L"BGSOUNDREPEAT=1\r\n"),
                       L"Music page");
    ASSERT_NE(menu.window, nullptr);
    Sleep(1500); // the music starts after the first paint
    int others = 0;
    // Samples every second column of the top 8 rows, 1600 points in all; a single one in another
    // colour fails the test.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 400; x += 2)
            others += driver::ClientPixel(menu.window, x, y) != RGB(10, 120, 200);
    EXPECT_EQ(others, 0) << "pixels of the top rows not in the page's colour";
}
