// The designer's pages under real input: the pages list, switching pages (each keeps its changes),
// a double-click on a SUBMENU button, and adding, renaming and removing pages through the Page
// menu and its dialogs, checked in the files' bytes, the title and the canvas's pixels.
#include "DesignerLinkSteps.h"
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "MenuSteps.h"
#include "PagesSteps.h"
#include "ScreenImage.h"
#include "Steps.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using driver::Chord;
using driver::Drag;
using driver::LeftButton;
using driver::PointerTo;
using driver::Type;
using driver::WaitForTitle;
using driver::WaitUntilGone;
using fixture::FileText;
using fixture::kStartPage;
using fixture::Medium;
using fixture::ProjectText;
using steps::WaitForDialog;

namespace {

const wchar_t kDocs[] = L"Menu\\RESOURCE\\DOCS.MENU";

// A white main page whose grey button opens DOCS.MENU; the list names it too.
std::wstring MainPage() {
    return ProjectText(L"Main", L"Pages", 400, 300, L"(255,255,255)",
                       L"[SUBMENUS]\r\nSUBMENU-000=DOCS.MENU\r\n"
                       L"[BUTTON-000]\r\nTYPE=COLOR\r\nBKCOLOR=(200,200,200)\r\n"
                       L"POSITION=(100,100,250,140)  /* to the documents */\r\n"
                       L"LINK=LINKTEXT=Docs\u00A6FUNC=SUBMENU\u00A6DOC_FILE=DOCS.MENU\u00A6\r\n");
}

// A blue sub page with a yellow button that leads back.
std::wstring DocsPage() {
    return fixture::SubPageText(
        L"Docs", L"Documents", 400, 300, L"(0,0,255)",
        L"[BUTTON-000]\r\nTYPE=COLOR\r\nBKCOLOR=(255,255,0)\r\nPOSITION=(20,20,120,60)\r\n"
        L"LINK=FUNC=SUBMENU\u00A6DOC_FILE=START.MENU\u00A6\r\n");
}

void DoubleClick(HWND window, int x, int y) {
    POINT at{x, y};
    ClientToScreen(window, &at);
    PointerTo(at);
    Sleep(100);
    for (int i = 0; i < 2; ++i) {
        LeftButton(MOUSEEVENTF_LEFTDOWN);
        LeftButton(MOUSEEVENTF_LEFTUP);
        Sleep(30);
    }
    Sleep(300);
}

} // namespace

PagesDesigner StartPagesDesigner(const std::wstring& path, const std::wstring& title) {
    steps::Designer started = steps::StartDesigner(path, title);
    PagesDesigner designer;
    designer.process = std::move(started.process);
    designer.window = started.window;
    designer.canvas = started.canvas;
    if (designer.window) {
        designer.pages = GetDlgItem(designer.window, 1100); // IDC_PAGES
        EXPECT_NE(designer.pages, nullptr);
    }
    return designer;
}

// The rows of the pages list, as shown.
std::vector<std::wstring> PageRows(const PagesDesigner& designer) {
    return steps::ListLines(designer.pages);
}

bool ClickPageRow(const PagesDesigner& designer, int row, const std::wstring& title) {
    RECT item{};
    SendMessageW(designer.pages, LB_GETITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
    Drag(designer.pages, (item.left + item.right) / 2, (item.top + item.bottom) / 2, 0, 0);
    const testing::AssertionResult shown = steps::TitleBecomes(designer.window, title);
    EXPECT_TRUE(shown);
    return static_cast<bool>(shown);
}

void PageMenu(const PagesDesigner& designer, wchar_t letter) {
    driver::BringToFront(designer.window);
    Chord(VK_MENU, 'P');
    Chord(0, letter);
}

bool AddPageThroughDialog(const PagesDesigner& designer, const std::wstring& name,
                          const std::wstring& shownTitle) {
    PageMenu(designer, 'A');
    const HWND dialog = WaitForDialog(designer.process.Id());
    if (!dialog)
        return false;
    Type(name);
    Chord(0, VK_RETURN);
    return WaitUntilGone(dialog) && WaitForTitle(designer.window, shownTitle);
}

// Page > Rename page on the page shown: its name replaced by the one typed.
bool RenamePageThroughDialog(const PagesDesigner& designer, const std::wstring& name,
                             const std::wstring& shownTitle) {
    PageMenu(designer, 'R');
    const HWND dialog = WaitForDialog(designer.process.Id());
    if (!dialog)
        return false;
    Type(name); // the old name is selected: typing replaces it
    Chord(0, VK_RETURN);
    return WaitUntilGone(dialog) && WaitForTitle(designer.window, shownTitle);
}

// Adding a page writes a page file the menu opens and lists it in the main page, which changes by
// that line only; the pages list shows it and the canvas shows it.
TEST(DesignerPages, AddPageWritesItsFileAndListsIt) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, MainPage()));
    ASSERT_TRUE(medium.AddUtf16(kDocs, DocsPage()));
    PagesDesigner designer = StartPagesDesigner(medium.Path(kStartPage), L"START.MENU - Designer");
    ASSERT_NE(designer.pages, nullptr);
    EXPECT_EQ(PageRows(designer),
              (std::vector<std::wstring>{L"START.MENU (main page)", L"DOCS.MENU"}));

    ASSERT_TRUE(AddPageThroughDialog(designer, L"Prices", L"Prices.MENU - Designer"));
    const std::wstring file = medium.Path(L"Menu\\RESOURCE\\Prices.MENU");
    const std::string bytes = fixture::ReadBytes(file);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(bytes[1]), 0xFE);
    const std::wstring text = FileText(file);
    EXPECT_NE(text.find(L"[MENU]\r\nNAME=Prices\r\nPAGETYPE=SUBPAGE\r\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"WIDTH=400\r\nHEIGHT=300\r\nTITLE=Pages\r\nBGCOLOR=(255,255,255)\r\n"),
              std::wstring::npos);
    EXPECT_EQ(text.find(L'\n'), text.find(L"\r\n") + 1) << "lines end in CR LF";

    std::wstring main = MainPage();
    main.insert(main.find(L"[BUTTON-000]"), L"SUBMENU-001=Prices.MENU\r\n");
    EXPECT_EQ(FileText(medium.Path(kStartPage)), main);
    EXPECT_EQ(PageRows(designer),
              (std::vector<std::wstring>{L"START.MENU (main page)", L"DOCS.MENU", L"Prices.MENU"}));

    // A name the menu could not open is refused, and why is said.
    PageMenu(designer, 'A');
    const HWND dialog = WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr);
    Type(L"..\\x");
    Chord(0, VK_RETURN);
    const HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(driver::ControlText(box, 0xFFFF).find(L"may not hold"), std::wstring::npos)
        << "the reason is given";
    driver::ClickControl(box, IDOK);
}

// Renaming renames the file and the link that opens it (the rest of the main page stays byte for
// byte); removing asks, naming the file and the link that still opens it.
TEST(DesignerPages, RenameFollowsTheLinksAndRemoveAsksNamingThem) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, MainPage()));
    ASSERT_TRUE(medium.AddUtf16(kDocs, DocsPage()));
    const std::string docsBytes = fixture::ReadBytes(medium.Path(kDocs));
    PagesDesigner designer = StartPagesDesigner(medium.Path(kStartPage), L"START.MENU - Designer");
    ASSERT_NE(designer.pages, nullptr);
    ASSERT_TRUE(ClickPageRow(designer, 1, L"DOCS.MENU - Designer"));

    ASSERT_TRUE(RenamePageThroughDialog(designer, L"Manuals", L"Manuals.MENU - Designer"));
    EXPECT_EQ(GetFileAttributesW(medium.Path(kDocs).c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(fixture::ReadBytes(medium.Path(L"Menu\\RESOURCE\\Manuals.MENU")), docsBytes);
    std::wstring main = MainPage();
    main.replace(main.find(L"SUBMENU-000=DOCS.MENU"), 21, L"SUBMENU-000=Manuals.MENU");
    main.replace(main.find(L"DOC_FILE=DOCS.MENU"), 18, L"DOC_FILE=Manuals.MENU");
    EXPECT_EQ(FileText(medium.Path(kStartPage)), main);
    EXPECT_EQ(PageRows(designer),
              (std::vector<std::wstring>{L"START.MENU (main page)", L"Manuals.MENU"}));

    PageMenu(designer, 'M');
    HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr);
    const std::wstring question = driver::ControlText(box, 0xFFFF);
    EXPECT_NE(question.find(L"Remove the page Manuals.MENU?"), std::wstring::npos)
        << question.c_str();
    EXPECT_NE(question.find(medium.Path(L"Menu\\RESOURCE\\Manuals.MENU")), std::wstring::npos);
    EXPECT_NE(question.find(L"START.MENU [BUTTON-000] LINK"), std::wstring::npos);
    EXPECT_TRUE(driver::ClickControl(box, IDNO));
    Sleep(300);
    EXPECT_NE(GetFileAttributesW(medium.Path(L"Menu\\RESOURCE\\Manuals.MENU").c_str()),
              INVALID_FILE_ATTRIBUTES)
        << "No keeps the page";

    PageMenu(designer, 'M');
    box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(driver::ClickControl(box, IDYES));
    EXPECT_TRUE(WaitForTitle(designer.window, L"START.MENU - Designer"));
    EXPECT_EQ(GetFileAttributesW(medium.Path(L"Menu\\RESOURCE\\Manuals.MENU").c_str()),
              INVALID_FILE_ATTRIBUTES);
    main.replace(main.find(L"SUBMENU-000=Manuals.MENU\r\n"), 26, L"");
    EXPECT_EQ(FileText(medium.Path(kStartPage)), main) << "the link stays";
    EXPECT_EQ(PageRows(designer),
              (std::vector<std::wstring>{L"START.MENU (main page)", L"Manuals.MENU (missing)"}));
}

// A click in the pages list shows that page on the canvas; a double-click on a SUBMENU button
// opens the page it names.
TEST(DesignerPages, ListClickAndSubmenuDoubleClickSwitchTheCanvas) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, MainPage()));
    ASSERT_TRUE(medium.AddUtf16(kDocs, DocsPage()));
    PagesDesigner designer = StartPagesDesigner(medium.Path(kStartPage), L"START.MENU - Designer");
    ASSERT_NE(designer.pages, nullptr);
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 10, 10, RGB(255, 255, 255)),
              RGB(255, 255, 255));

    ASSERT_TRUE(ClickPageRow(designer, 1, L"DOCS.MENU - Designer"));
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 200, 200, RGB(0, 0, 255)),
              RGB(0, 0, 255));
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 60, 40, RGB(255, 255, 0)),
              RGB(255, 255, 0));
    ASSERT_TRUE(ClickPageRow(designer, 0, L"START.MENU - Designer"));
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 10, 10, RGB(255, 255, 255)),
              RGB(255, 255, 255));

    DoubleClick(designer.canvas, 170, 120);
    EXPECT_TRUE(WaitForTitle(designer.window, L"DOCS.MENU - Designer"));
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 200, 200, RGB(0, 0, 255)),
              RGB(0, 0, 255));
    EXPECT_EQ(SendMessageW(designer.pages, LB_GETCURSEL, 0, 0), 1) << "the list follows";
    // Its Back button leads to the main page.
    DoubleClick(designer.canvas, 60, 40);
    EXPECT_TRUE(WaitForTitle(designer.window, L"START.MENU - Designer"));
}

// A page picked in the pages list takes the keys meant for the page: an arrow moves the selected
// button, Ctrl+D duplicates it, Delete removes the copy, with no click on the canvas between.
TEST(DesignerPages, KeysReachThePageAfterAClickInThePagesList) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, MainPage()));
    ASSERT_TRUE(medium.AddUtf16(kDocs, DocsPage()));
    const std::wstring file = medium.Path(kStartPage);
    PagesDesigner designer = StartPagesDesigner(file, L"START.MENU - Designer");
    ASSERT_NE(designer.pages, nullptr);
    steps::Click(designer.canvas, 120, 110); // selects the grey button

    const struct {
        UINT modifier;
        UINT key;
        const wchar_t* section;
        const wchar_t* position;
    } keys[] = {
        {0, VK_RIGHT, L"BUTTON-000", L"(101,100,251,140)  /* to the documents */"},
        {0, VK_DOWN, L"BUTTON-000", L"(101,101,251,141)  /* to the documents */"},
        {VK_CONTROL, 'D', L"BUTTON-001", L"(111,111,261,151)"},
        {0, VK_DELETE, L"BUTTON-001", L"(no section)"},
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(key.key);
        ASSERT_TRUE(ClickPageRow(designer, 1, L"DOCS.MENU - Designer"));
        ASSERT_TRUE(ClickPageRow(designer, 0, L"START.MENU - Designer"));
        Chord(key.modifier, key.key);
        Chord(VK_CONTROL, 'S');
        ASSERT_TRUE(WaitForTitle(designer.window, L"START.MENU - Designer"));
        EXPECT_EQ(steps::WrittenValue(file, key.section, L"POSITION"), key.position);
    }
}

// Each page keeps its unsaved change while another is shown; Ctrl+S saves both.
TEST(DesignerPages, ChangesSurviveSwitchingAndCtrlSSavesEveryPage) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, MainPage()));
    ASSERT_TRUE(medium.AddUtf16(kDocs, DocsPage()));
    PagesDesigner designer = StartPagesDesigner(medium.Path(kStartPage), L"START.MENU - Designer");
    ASSERT_NE(designer.pages, nullptr);

    Drag(designer.canvas, 150, 120, 40, 30);
    ASSERT_TRUE(WaitForTitle(designer.window, L"START.MENU* - Designer"));
    ASSERT_TRUE(ClickPageRow(designer, 1, L"DOCS.MENU - Designer"));
    Drag(designer.canvas, 60, 40, 100, 100);
    ASSERT_TRUE(WaitForTitle(designer.window, L"DOCS.MENU* - Designer"));
    ASSERT_TRUE(ClickPageRow(designer, 0, L"START.MENU* - Designer"));
    // The button is where it was dragged to.
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 280, 160, RGB(200, 200, 200)),
              RGB(200, 200, 200));
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 110, 110, RGB(255, 255, 255)),
              RGB(255, 255, 255));

    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'S');
    EXPECT_TRUE(WaitForTitle(designer.window, L"START.MENU - Designer"));
    EXPECT_NE(FileText(medium.Path(kStartPage))
                  .find(L"POSITION=(140,130,290,170)  /* to the documents */"),
              std::wstring::npos);
    EXPECT_NE(FileText(medium.Path(kDocs)).find(L"POSITION=(120,120,220,160)\r\n"),
              std::wstring::npos);
    // Nothing is left to save: closing asks nothing.
    PostMessageW(designer.window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(designer.process.WaitForExit(10000));
}

// A link made in the link editor and saved, then its page renamed: the link follows, and the
// running menu's button opens the renamed page. After every change of the project's pages the
// link editor offers the pages as they are.
TEST(DesignerPages, RenameFollowsALinkSavedSinceAndTheLinkEditorOffersTheCurrentPages) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(
        kStartPage, ProjectText(L"Main", L"Pages", 400, 300, L"(255,255,255)",
                                L"[SUBMENUS]\r\nSUBMENU-000=Extras.MENU\r\n" +
                                    fixture::ButtonSection(0, 100, 100, 250, 140, L"(200,200,200)",
                                                           L"LINK=LINKTEXT=Go\u00A6\r\n"))));
    ASSERT_TRUE(medium.AddUtf16(L"Menu\\RESOURCE\\Extras.MENU", DocsPage()));
    const std::wstring mainTitle = L"START.MENU - Designer";
    PagesDesigner designer = StartPagesDesigner(medium.Path(kStartPage), mainTitle);
    ASSERT_NE(designer.pages, nullptr);
    const DWORD id = designer.process.Id();
    const auto selectTheButton = [&] {
        driver::BringToFront(designer.window);
        driver::SendClick(designer.canvas, 170, 120);
        Sleep(300);
    };

    selectTheButton();
    ASSERT_TRUE(LinkSelectedButtonToPage(designer.window, id, L"Extras.MENU"));
    ASSERT_TRUE(WaitForTitle(designer.window, L"START.MENU* - Designer"));
    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'S');
    ASSERT_TRUE(WaitForTitle(designer.window, mainTitle));
    ASSERT_TRUE(ClickPageRow(designer, 1, L"Extras.MENU - Designer"));
    ASSERT_TRUE(RenamePageThroughDialog(designer, L"More", L"More.MENU - Designer"));
    const std::wstring main = medium.Path(kStartPage);
    EXPECT_EQ(steps::WrittenValue(main, L"BUTTON-000", L"LINK"),
              L"LINKTEXT=Go\u00A6FUNC=SUBMENU\u00A6DOC_FILE=More.MENU\u00A6");
    EXPECT_EQ(steps::WrittenValue(main, L"SUBMENUS", L"SUBMENU-000"), L"More.MENU");

    ASSERT_TRUE(ClickPageRow(designer, 0, mainTitle));
    selectTheButton();
    EXPECT_EQ(LinkEditorPages(designer.window, id),
              (std::vector<std::wstring>{L"START.MENU", L"More.MENU"}));
    ASSERT_TRUE(AddPageThroughDialog(designer, L"Prices", L"Prices.MENU - Designer"));
    PageMenu(designer, 'U'); // duplicates the page shown
    ASSERT_TRUE(WaitForTitle(designer.window, L"Prices-2.MENU - Designer"));
    ASSERT_TRUE(ClickPageRow(designer, 0, mainTitle));
    selectTheButton();
    EXPECT_EQ(
        LinkEditorPages(designer.window, id),
        (std::vector<std::wstring>{L"START.MENU", L"More.MENU", L"Prices.MENU", L"Prices-2.MENU"}));
    ASSERT_TRUE(ClickPageRow(designer, 3, L"Prices-2.MENU - Designer"));
    PageMenu(designer, 'M');
    const HWND box = driver::WaitForMessageBox(id, 10000);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(driver::ClickControl(box, IDYES));
    ASSERT_TRUE(WaitForTitle(designer.window, mainTitle));
    selectTheButton();
    EXPECT_EQ(LinkEditorPages(designer.window, id),
              (std::vector<std::wstring>{L"START.MENU", L"More.MENU", L"Prices.MENU"}));

    steps::RunningMenu menu = steps::OpenMenu(medium, L"Pages");
    ASSERT_NE(menu.window, nullptr);
    steps::ReadyForInput(menu, {170, 120}, RGB(200, 200, 200));
    driver::SendClick(menu.window, 170, 120);
    EXPECT_TRUE(WaitForTitle(menu.window, L"Pages - More.MENU"));
    EXPECT_EQ(driver::WaitForClientPixel(menu.window, 200, 200, RGB(0, 0, 255)), RGB(0, 0, 255))
        << "the renamed page is shown";
    steps::CloseMenu(menu);
}

// A sub page is shown in the window its main page opens: at the main page's picture's size (not
// its own size or its picture's), its picture stretched to it and its objects where the menu
// places them. The canvas shows it as the running menu's window does, pixel for pixel.
TEST(DesignerPages, SubPageCanvasEqualsTheRunningMenusWindow) {
    Medium medium;
    ASSERT_TRUE(medium.AddFile(L"Menu\\RESOURCE\\main.bmp",
                               fixture::PlainBmp(400, 300, RGB(250, 240, 230))));
    ASSERT_TRUE(
        medium.AddFile(L"Menu\\RESOURCE\\sub.bmp", fixture::PlainBmp(200, 150, RGB(0, 160, 0))));
    const std::wstring picture = L"BGIMAGE=1\r\nBGIMAGEFILE=%CURRENTDIR%\\RESOURCE\\";
    ASSERT_TRUE(medium.AddUtf16(
        kStartPage, ProjectText(L"Main", L"Pictures", 620, 450, L"(255,255,255)",
                                picture + L"main.bmp\r\n[SUBMENUS]\r\nSUBMENU-000=SUB.MENU\r\n" +
                                    fixture::ButtonSection(
                                        0, 100, 100, 250, 140, L"(200,200,200)",
                                        L"LINK=FUNC=SUBMENU\u00A6DOC_FILE=SUB.MENU\u00A6\r\n"))));
    ASSERT_TRUE(medium.AddUtf16(
        L"Menu\\RESOURCE\\SUB.MENU",
        fixture::SubPageText(
            L"Sub", L"Sub", 200, 150, L"(0,0,255)",
            picture + L"sub.bmp\r\n" +
                fixture::ButtonSection(0, 300, 200, 380, 260, L"(255,255,0)",
                                       L"LINK=FUNC=SUBMENU\u00A6DOC_FILE=START.MENU\u00A6\r\n"))));

    driver::ParkPointer();
    PagesDesigner designer = StartPagesDesigner(medium.Path(kStartPage), L"START.MENU - Designer");
    ASSERT_NE(designer.pages, nullptr);
    ASSERT_TRUE(ClickPageRow(designer, 1, L"SUB.MENU - Designer"));
    driver::ParkPointer();
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 340, 230, RGB(255, 255, 0)),
              RGB(255, 255, 0))
        << "the button stays where the menu shows it";
    RedrawWindow(designer.canvas, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Sleep(200);
    const screen::Image canvas = screen::CaptureClient(designer.canvas);
    EXPECT_EQ(canvas.width, 400);
    EXPECT_EQ(canvas.height, 300);
    designer.process.Kill();

    steps::RunningMenu menu = steps::OpenMenu(medium, L"Pictures");
    ASSERT_NE(menu.window, nullptr);
    steps::ReadyForInput(menu, {170, 120}, RGB(200, 200, 200));
    driver::SendClick(menu.window, 170, 120);
    ASSERT_TRUE(WaitForTitle(menu.window, L"Pictures - SUB.MENU"));
    EXPECT_EQ(driver::WaitForClientPixel(menu.window, 340, 230, RGB(255, 255, 0)),
              RGB(255, 255, 0));
    const screen::Image shot = steps::CaptureRestingPage(menu.window, canvas);
    steps::CloseMenu(menu);
    EXPECT_EQ(screen::Difference(shot, canvas, "menu", "designer"), "");
}
