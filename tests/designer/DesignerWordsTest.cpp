// Editing an object's words on the canvas and inserting objects, in Designer.exe under real
// input: a double click or F2 opens a box over the object in its font at the zoom, Return and a
// click elsewhere take the words, Escape drops them, and the saved file holds them where the menu
// reads them; a new object goes where the designer clicked, and a button with a popup menu or a
// list box opens its table at once.
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "ScreenImage.h"
#include "programs/designer/ItemsResource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using driver::Chord;
using driver::Type;
using driver::WaitForTitle;
using driver::WaitUntilGone;
using fixture::kStartPage;
using fixture::Medium;
using fixture::ProjectText;
using steps::Designer;
using steps::DoubleClick;
using steps::Save;
using steps::StartDesigner;
using steps::WordsBox;
using steps::WrittenValue;

namespace {

const std::wstring kClean = L"START.MENU - Designer";
const std::wstring kChanged = L"START.MENU* - Designer";

// A white 400 x 300 page: a green button without a caption in a serif font, a text, an image
// whose picture is missing, and room around them.
std::wstring WordsPage() {
    return ProjectText(
        L"Main", L"Words page", 400, 300, L"(255,255,255)",
        L"[BUTTON-000]\r\nTYPE=COLOR\r\nBKCOLOR=(0,128,0)\r\nTEXTCOLOR=(255,255,255)\r\n"
        L"POSITION=(20,20,180,60)\r\nFONT=(Times New Roman,-20,0,0,0,700,0,0,0,0,0,0,0,0)\r\n"
        L"LINK=FUNC=NONE\u00A6\r\n"
        L"[TEXT-000]\r\nTEXTCOLOR=(0,0,0)\r\nPOSITION=(20,100,180,130)\r\nTEXT=Hello\r\n"
        L"[IMAGE-000]\r\nPOSITION=(260,100,360,160)\r\nIMAGEFILE=%CURRENTDIR%\\old.png\r\n");
}

bool WordsBoxGone(HWND canvas) {
    for (int waited = 0; waited < 5000; waited += 50) {
        const HWND box = FindWindowExW(canvas, nullptr, L"Edit", nullptr);
        if (!box || !IsWindowVisible(box))
            return true;
        Sleep(50);
    }
    return false;
}

// How many pixels of the canvas inside area show white, once there are some (3 s at most).
int WhitePixelsIn(HWND canvas, const RECT& area) {
    int count = 0;
    for (int waited = 0; waited < 3000 && count == 0; waited += 100) {
        const screen::Image shot = screen::CaptureClient(canvas);
        count = 0;
        for (int y = area.top; y < area.bottom && y < shot.height; ++y)
            for (int x = area.left; x < area.right && x < shot.width; ++x)
                count += (shot.At(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
        if (count == 0)
            Sleep(100);
    }
    return count;
}

Designer OpenWordsPage(const Medium& medium) {
    EXPECT_TRUE(medium.AddUtf16(kStartPage, WordsPage()));
    return StartDesigner(medium.Path(kStartPage));
}

} // namespace

// A double click on the button opens the box over it; the caption typed and Return show it on
// the canvas, and the saved file holds it inside the LINK, with no TEXT. One Ctrl+Z takes it back.
TEST(DesignerWords, DoubleClickTypeAndReturnWriteTheCaptionIntoTheLink) {
    Medium medium;
    Designer designer = OpenWordsPage(medium);
    ASSERT_NE(designer.canvas, nullptr);
    const std::wstring file = medium.Path(kStartPage);
    const RECT button{24, 24, 176, 56};
    ASSERT_EQ(WhitePixelsIn(designer.canvas, button), 0) << "no caption yet";

    DoubleClick(designer.canvas, 100, 40);
    const HWND box = WordsBox(designer.canvas);
    ASSERT_NE(box, nullptr) << "the double click opens the words box";
    EXPECT_EQ(driver::ControlText(box), L"");
    Type(L"Wide caption");
    Chord(0, VK_RETURN);
    EXPECT_TRUE(WordsBoxGone(designer.canvas));
    ASSERT_TRUE(WaitForTitle(designer.window, kChanged));
    EXPECT_GT(WhitePixelsIn(designer.canvas, button), 20) << "the canvas shows the caption";

    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"LINK"),
              L"LINKTEXT=Wide caption\u00A6FUNC=NONE\u00A6");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"TEXT"), L"(none)");

    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'Z');
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"LINK"), L"FUNC=NONE\u00A6");
}

// The box ends three ways: Return and a click elsewhere on the page take the words, Escape drops
// them; F2 opens it on the selected text as the double click does.
TEST(DesignerWords, ReturnAndAClickElsewhereTakeTheWordsEscapeDropsThem) {
    const struct {
        const char* name;
        bool f2;
        void (*end)(const Designer& designer);
        const wchar_t* saved;
    } cases[] = {
        {"Return", true, [](const Designer&) { Chord(0, VK_RETURN); }, L"Taken"},
        {"a click elsewhere", false,
         [](const Designer& designer) { driver::SendClick(designer.canvas, 300, 250); }, L"Taken"},
        {"Escape", true, [](const Designer&) { Chord(0, VK_ESCAPE); }, L"Hello"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Medium medium;
        Designer designer = OpenWordsPage(medium);
        ASSERT_NE(designer.canvas, nullptr);
        if (c.f2) {
            driver::SendClick(designer.canvas, 100, 115);
            Sleep(300);
            Chord(0, VK_F2);
        } else {
            DoubleClick(designer.canvas, 100, 115);
        }
        const HWND box = WordsBox(designer.canvas);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(driver::ControlText(box), L"Hello");
        Type(L"Taken");
        c.end(designer);
        EXPECT_TRUE(WordsBoxGone(designer.canvas));
        const bool taken = std::wstring(c.saved) != L"Hello";
        EXPECT_EQ(WaitForTitle(designer.window, kChanged, taken ? 5000 : 1000), taken);
        if (taken)
            Save(designer);
        EXPECT_EQ(WrittenValue(medium.Path(kStartPage), L"TEXT-000", L"TEXT"), c.saved);
    }
}

// A command chosen from the menu bar while the box is open comes after the words: File > Save
// saves them.
TEST(DesignerWords, SavingFromTheMenuTakesTheWordsFirst) {
    Medium medium;
    Designer designer = OpenWordsPage(medium);
    ASSERT_NE(designer.canvas, nullptr);
    DoubleClick(designer.canvas, 100, 115);
    ASSERT_NE(WordsBox(designer.canvas), nullptr);
    Type(L"Saved at once");
    Chord(VK_MENU, 'F');
    Chord(0, 'S');
    EXPECT_TRUE(WordsBoxGone(designer.canvas));
    for (int waited = 0; waited < 5000 && WrittenValue(medium.Path(kStartPage), L"TEXT-000",
                                                       L"TEXT") != L"Saved at once";
         waited += 100)
        Sleep(100);
    EXPECT_EQ(WrittenValue(medium.Path(kStartPage), L"TEXT-000", L"TEXT"), L"Saved at once");
    EXPECT_TRUE(WaitForTitle(designer.window, kClean));
}

// Words the menu would read as something else are refused with a message; the object keeps its
// own.
TEST(DesignerWords, RefusedWordsAreSaidAndTheOldOnesStay) {
    Medium medium;
    Designer designer = OpenWordsPage(medium);
    ASSERT_NE(designer.canvas, nullptr);
    DoubleClick(designer.canvas, 100, 40);
    ASSERT_NE(WordsBox(designer.canvas), nullptr);
    Type(L"A\u00A6FUNC=EXIT");
    Chord(0, VK_RETURN);
    const HWND message = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(message, nullptr) << "the refusal is said";
    EXPECT_NE(driver::ControlText(message, 0xFFFF).find(L"not written"), std::wstring::npos);
    driver::ClickControl(message, IDOK);
    WaitUntilGone(message);
    EXPECT_FALSE(WaitForTitle(designer.window, kChanged, 1000)) << "nothing changed";
}

namespace {

// The width of text from its first character to its last in a font of the test's own making.
int SpanIn(const wchar_t* face, int height, int weight, const std::wstring& text) {
    const HFONT font =
        CreateFontW(height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE all{}, last{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &all);
    GetTextExtentPoint32W(dc, text.c_str() + text.size() - 1, 1, &last);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return all.cx - last.cx;
}

} // namespace

// At 200 % the box writes in the object's own face at twice its height: the font the menu makes
// of its FONT, zoomed. (Its font handle belongs to the designer's process, so the test measures
// what the box lays out: the distance from the first character to the last.)
TEST(DesignerWords, TheBoxTakesTheObjectsFontAtTheZoom) {
    Medium medium;
    Designer designer = OpenWordsPage(medium);
    ASSERT_NE(designer.canvas, nullptr);
    driver::SendClick(designer.canvas, 100, 40);
    Sleep(300);
    Chord(VK_CONTROL, VK_ADD);
    Chord(VK_CONTROL, VK_ADD); // 150 %, 200 %
    Sleep(300);
    Chord(0, VK_F2);
    const HWND box = WordsBox(designer.canvas);
    ASSERT_NE(box, nullptr);
    const std::wstring text = L"MWMWM";
    Type(text);
    ASSERT_EQ(driver::ControlText(box), text);
    const auto x = [&](int index) {
        return static_cast<int>(
            static_cast<short>(LOWORD(SendMessageW(box, EM_POSFROMCHAR, index, 0))));
    };
    const int span = x(static_cast<int>(text.size()) - 1) - x(0);
    EXPECT_EQ(span, SpanIn(L"Times New Roman", -40, 700, text));
    EXPECT_NE(span, SpanIn(L"Times New Roman", -20, 700, text)) << "not at 100 %";
    EXPECT_NE(span, SpanIn(L"Arial", -40, 700, text)) << "not another face";
    Chord(0, VK_ESCAPE);
}

// A new object's top left is where the designer last clicked on the page, on empty page or on an
// object; without a click it lies in the middle of the view. A new button shows "Button" from its
// link and has no TEXT.
TEST(DesignerWords, NewObjectsGoWhereTheDesignerClicked) {
    Medium medium;
    Designer designer = OpenWordsPage(medium);
    ASSERT_NE(designer.canvas, nullptr);
    const std::wstring file = medium.Path(kStartPage);
    driver::BringToFront(designer.window);
    Chord(VK_MENU, 'I');
    Chord(0, 'B'); // no click yet: the middle of the page, which is all in view
    ASSERT_TRUE(WaitForTitle(designer.window, kChanged));
    driver::SendClick(designer.canvas, 250, 200); // empty page
    Sleep(300);
    Chord(VK_MENU, 'I');
    Chord(0, 'S');
    driver::SendClick(designer.canvas, 60, 110); // on the text
    Sleep(300);
    Chord(VK_MENU, 'I');
    Chord(0, 'G');
    Sleep(300);
    Save(designer);

    const SIZE view = driver::ClientSize(designer.canvas);
    const int centreX = std::min<int>(view.cx, 400) / 2, centreY = std::min<int>(view.cy, 300) / 2;
    EXPECT_EQ(WrittenValue(file, L"BUTTON-001", L"POSITION"),
              L"(" + std::to_wstring(centreX - 60) + L"," + std::to_wstring(centreY - 15) + L"," +
                  std::to_wstring(centreX + 60) + L"," + std::to_wstring(centreY + 15) + L")");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-001", L"LINK"), L"LINKTEXT=Button\u00A6");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-001", L"TEXT"), L"(none)");
    // Kept inside the page: the text is 160 pixels wide, and high enough for a line of its
    // 14-pixel Arial with its margins.
    EXPECT_EQ(WrittenValue(file, L"TEXT-001", L"POSITION"), L"(240,200,400,222)");
    EXPECT_EQ(WrittenValue(file, L"GROUPBOX-000", L"POSITION"), L"(60,110,260,230)");
}

// Insert > "Button with popup menu" opens the popup table at once: its items and the button are
// one undo step. "Button with list box" opens the list box's table; cancelled, the button stays
// with its list box below it, listing the page's folder.
TEST(DesignerWords, ButtonsWithItemsOpenTheirTableAtOnce) {
    Medium medium;
    Designer designer = OpenWordsPage(medium);
    ASSERT_NE(designer.canvas, nullptr);
    const std::wstring file = medium.Path(kStartPage);
    const std::string before = fixture::ReadBytes(file);

    driver::SendClick(designer.canvas, 220, 20);
    Sleep(300);
    Chord(VK_MENU, 'I');
    Chord(0, 'P');
    HWND dialog = steps::WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr) << "the popup table opens";
    ASSERT_NE(GetDlgItem(dialog, IDC_ITEMS_TABLE), nullptr);
    steps::ClickControl(dialog, IDC_ITEMS_ADD);
    steps::TypeInto(dialog, IDC_ITEMS_TEXT, L"Alpha");
    Chord(0, VK_TAB);
    Chord(0, 'M'); // MESSAGEBOX
    steps::TypeInto(dialog, IDC_ITEMS_PARAM, L"hello");
    steps::ClickControl(dialog, IDOK);
    ASSERT_TRUE(WaitUntilGone(dialog));
    ASSERT_TRUE(WaitForTitle(designer.window, kChanged));
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-001", L"POSITION"), L"(220,20,340,50)");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-001", L"LINK"),
              L"LINKTEXT=Button\u00A6FUNC=POPUPMENU\u00A6");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-001", L"OPTION"), L"POPUPMENU");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-001", L"Item-00"),
              L"TEXT=Alpha\u00B6FUNC=MESSAGEBOX\u00B6PARAM_FILE=hello\u00B6");
    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'Z');
    Save(designer);
    EXPECT_EQ(fixture::ReadBytes(file), before) << "one undo step takes button and items back";

    driver::SendClick(designer.canvas, 220, 20);
    Sleep(300);
    Chord(VK_MENU, 'I');
    Chord(0, 'L');
    dialog = steps::WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr) << "the list box table opens";
    EXPECT_EQ(driver::ControlText(dialog, IDC_LISTBOX_POSITION), L"(200,54,400,204)");
    steps::ClickControl(dialog, IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(dialog));
    ASSERT_TRUE(WaitForTitle(designer.window, kChanged)) << "the button stays";
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-001", L"OPTION"), L"LISTBOX");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-001", L"LINK"),
              L"LINKTEXT=Button\u00A6FUNC=OPENDOC\u00A6DOC_FILE=%LISTBOX%\u00A6");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-001", L"LISTBOX"),
              L"POSITION=(200,54,400,204)\u00B6FOLDER=%CURRENTDIR%\u00B6");
}

// A double click on an image chooses its picture anew in the open dialog; a file inside the
// project is written relative to it.
TEST(DesignerWords, DoubleClickOnAnImageChoosesItsPicture) {
    Medium medium;
    ASSERT_TRUE(medium.AddAnsi(L"Menu\\Pictures\\new.png", "not read here"));
    Designer designer = OpenWordsPage(medium);
    ASSERT_NE(designer.canvas, nullptr);
    DoubleClick(designer.canvas, 300, 130);
    const HWND open = steps::WaitForDialog(designer.process.Id());
    ASSERT_NE(open, nullptr) << "the open dialog shows";
    Sleep(500);
    Type(medium.Path(L"Menu\\Pictures\\new.png"));
    Chord(0, VK_RETURN);
    ASSERT_TRUE(WaitUntilGone(open));
    ASSERT_TRUE(WaitForTitle(designer.window, kChanged));
    Save(designer);
    EXPECT_EQ(WrittenValue(medium.Path(kStartPage), L"IMAGE-000", L"IMAGEFILE"),
              L"%CURRENTDIR%\\Pictures\\new.png");
}

// Under a German user interface the Insert menu offers the button with a popup menu, and a
// refusal is said in German.
TEST(DesignerWords, GermanInsertMenuAndRefusal) {
    Medium medium;
    Designer designer = OpenWordsPage(medium);
    ASSERT_NE(designer.canvas, nullptr);
    // Einfügen > "Schaltfläche mit &Popup-Menü...": its table opens.
    driver::BringToFront(designer.window);
    Chord(VK_MENU, 'E');
    Chord(0, 'P');
    const HWND dialog = steps::WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr) << "the German Insert menu offers the button with a popup menu";
    ASSERT_NE(GetDlgItem(dialog, IDC_ITEMS_TABLE), nullptr);
    steps::ClickControl(dialog, IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(dialog));

    DoubleClick(designer.canvas, 100, 40);
    ASSERT_NE(WordsBox(designer.canvas), nullptr);
    Type(L"A /* B");
    Chord(0, VK_RETURN);
    const HWND message = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(message, nullptr) << "a comment in a button's link is refused";
    EXPECT_NE(driver::ControlText(message, 0xFFFF).find(L"nicht geschrieben"), std::wstring::npos);
    driver::ClickControl(message, IDOK);
    WaitUntilGone(message);
}
