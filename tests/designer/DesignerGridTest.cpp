// The property grid beside the canvas under real input: a button's words and action first, rows
// named in words (English and German) under their groups, names never cut, a swatch before each
// colour, the format reference's entry under the grid, View > Key names, and several objects
// edited at once in one undo step.
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "GridSteps.h"
#include "base/Text.h"
#include "programs/designer/LinkResource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using driver::Chord;
using driver::Type;
using driver::WaitForTitle;
using fixture::kStartPage;
using fixture::Medium;
using fixture::ProjectText;
using steps::Click;
using steps::Designer;
using steps::GridCell;
using steps::GridColumn;
using steps::GridOf;
using steps::GridReference;
using steps::GridRowNamed;
using steps::OpenGridRow;
using steps::Save;
using steps::SelectGridRow;
using steps::StartDesigner;
using steps::WaitForDialog;
using steps::WrittenValue;

namespace {

const COLORREF kFirstColour = RGB(0, 128, 255);
const COLORREF kSecondColour = RGB(200, 200, 200);

// Two buttons and one object of every other kind, each at its own place.
std::wstring GridPage() {
    return ProjectText(
        L"Main", L"Grid page", 400, 300, L"(255,255,255)",
        L"[IMAGE-000]\r\nPOSITION=(10,10,60,50)\r\nIMAGEFILE=%CURRENTDIR%\\pic.bmp\r\n"
        L"[GROUPBOX-000]\r\nOBJECT=GROUPBOX\r\nPOSITION=(70,10,170,80)\r\nTEXT=Group\r\n"
        L"[TEXT-000]\r\nTEXTCOLOR=(0,0,0)\r\nPOSITION=(180,10,260,30)\r\nTEXT=Hello\r\n"
        L"[BUTTON-000]\r\nTYPE=COLOR\r\nBKCOLOR=(0,128,255)\r\nPOSITION=(10,100,110,130)\r\n"
        L"LINK=LINKTEXT=First\u00A6FUNC=MESSAGEBOX\u00A6PARAM_FILE=Hello there\u00A6"
        L"TOOLTIP=Tip\u00A6\r\n"
        L"[BUTTON-001]\r\nTYPE=COLOR\r\nBKCOLOR=(200,200,200)\r\nPOSITION=(10,200,110,230)\r\n"
        L"LINK=LINKTEXT=Second\u00A6FUNC=NONE\u00A6\r\n"
        L"[TEXTAREA-000]\r\nPOSITION=(130,100,230,180)\r\nTEXTFILE=%CURRENTDIR%\\t.txt\r\n"
        L"[TOOLTIP]\r\nPOSITION=(250,100,350,140)\r\nTOOLTIPEN=1\r\n");
}

const POINT kFirstButton{60, 115};
const POINT kSecondButton{60, 215};

// Waits until the grid shows a row of that name (the selection reached it); its names then.
std::vector<std::wstring> WaitForRow(HWND grid, const std::wstring& name) {
    std::vector<std::wstring> names;
    for (int i = 0; i < 100; ++i) {
        names = GridColumn(grid, 0);
        if (std::find(names.begin(), names.end(), name) != names.end())
            return names;
        Sleep(50);
    }
    ADD_FAILURE() << "no row " << ToUtf8(name);
    return names;
}

// The value the grid shows in the row of that name.
std::wstring ValueOf(HWND grid, const std::wstring& name) {
    const int row = GridRowNamed(grid, name);
    const std::vector<std::wstring> values = GridColumn(grid, 1);
    return row >= 0 && static_cast<size_t>(row) < values.size() ? values[static_cast<size_t>(row)]
                                                                : L"(no row)";
}

// Waits until the grid shows a row of that name; false when it does not within the time.
bool GridShows(HWND grid, const std::wstring& name) {
    for (int i = 0; i < 60; ++i) {
        if (GridRowNamed(grid, name) >= 0)
            return true;
        Sleep(50);
    }
    return false;
}

// View > Key names, pressed again when the keys were lost on the way (a busy machine); true when
// the grid then shows the row of that name.
bool SwitchKeyNames(const Designer& designer, const std::wstring& shown) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        driver::BringToFront(designer.window);
        Chord(VK_MENU, 'V');
        Chord(0, 'K');
        if (GridShows(GridOf(designer), shown))
            return true;
        Chord(0, VK_ESCAPE);
        Chord(0, VK_ESCAPE);
    }
    return false;
}

// Every object's rows are named in words, in the language of the user interface: no name is a
// raw key, and a name each kind alone has shows for it.
void ExpectEveryKindNamedInWords(const Designer& designer, bool german) {
    const HWND grid = GridOf(designer);
    const struct {
        POINT at;
        const wchar_t* english;
        const wchar_t* german;
    } kinds[] = {
        {{30, 30}, L"Picture", L"Bild"},
        {{120, 60}, L"Title bar height", L"H\u00F6he der Titelleiste"},
        {{220, 20}, L"Text colour", L"Textfarbe"},
        {kFirstButton, L"Action", L"Aktion"},
        {{180, 150}, L"Text file", L"Textdatei"},
        {{300, 120},
         L"Shows the buttons' tooltips",
         L"Zeigt die QuickInfos der Schaltfl\u00E4chen"},
    };
    for (const auto& kind : kinds) {
        const std::wstring expected = german ? kind.german : kind.english;
        SCOPED_TRACE(ToUtf8(expected));
        driver::BringToFront(designer.window);
        Click(designer.canvas, kind.at.x, kind.at.y);
        const std::vector<std::wstring> names = WaitForRow(grid, expected);
        const int nameWidth = steps::GridColumnWidth(grid, 0);
        for (const std::wstring& name : names) {
            EXPECT_TRUE(std::any_of(name.begin(), name.end(), iswlower)) << ToUtf8(name);
            // The list pads a cell's text on both sides.
            EXPECT_GE(nameWidth, steps::GridTextWidth(grid, name) + 10) << "cut: " << ToUtf8(name);
        }
    }
}

} // namespace

// A button's first rows are its caption, tooltip and what its link does, then its keys under
// their groups, the raw link among the advanced ones. A caption typed into the grid is written
// inside the link; Return on the action opens the link dialog.
TEST(DesignerGrid, ButtonShowsItsWordsFirstAndACaptionTypedReachesTheLink) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, GridPage()));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);
    const HWND grid = GridOf(designer);
    ASSERT_NE(grid, nullptr);
    Click(designer.canvas, kFirstButton.x, kFirstButton.y);
    const std::vector<std::wstring> names = WaitForRow(grid, L"Action");
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(std::vector<std::wstring>(names.begin(), names.begin() + 3),
              (std::vector<std::wstring>{L"Caption", L"Tooltip", L"Action"}));
    EXPECT_EQ(ValueOf(grid, L"Caption"), L"First");
    EXPECT_EQ(ValueOf(grid, L"Tooltip"), L"Tip");
    EXPECT_EQ(ValueOf(grid, L"Action"), L"Shows the message \"Hello there\".");
    // The groups in their order, each with its rows under it.
    const std::vector<std::wstring> order = {L"Position and size", L"Position", L"Appearance",
                                             L"Background colour", L"Text",     L"Font",
                                             L"Advanced",          L"Link"};
    int last = 2;
    for (const std::wstring& name : order) {
        const auto at = std::find(names.begin() + last + 1, names.end(), name);
        EXPECT_NE(at, names.end()) << ToUtf8(name) << " after row " << last;
        if (at != names.end())
            last = static_cast<int>(at - names.begin());
    }
    EXPECT_EQ(ValueOf(grid, L"Link").find(L"LINKTEXT=First\u00A6"), 0u);

    // Return on the caption, the words typed, Return: written as the link's LINKTEXT.
    ASSERT_NE(OpenGridRow(designer, L"Caption"), nullptr);
    Type(L"Manual");
    Chord(0, VK_RETURN);
    ASSERT_TRUE(WaitForTitle(designer.window, L"START.MENU* - Designer"));
    EXPECT_EQ(ValueOf(grid, L"Caption"), L"Manual");
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"LINK"),
              L"LINKTEXT=Manual\u00A6FUNC=MESSAGEBOX\u00A6PARAM_FILE=Hello there\u00A6"
              L"TOOLTIP=Tip\u00A6");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"TEXT"), L"(none)");

    // The action's own editor is the link dialog.
    ASSERT_NE(OpenGridRow(designer, L"Action"), nullptr);
    const HWND dialog = WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr) << "Return on the action opens the link dialog";
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_CAPTION)), L"Manual");
    steps::ClickControl(dialog, IDCANCEL);
    EXPECT_TRUE(driver::WaitUntilGone(dialog));
}

// Every kind's rows have words, none cut by its column; each colour has its swatch, and the line
// under the grid shows the format reference's entry of the selected row.
TEST(DesignerGrid, NamesInWordsSwatchesAndTheReferenceLine) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, GridPage()));
    Designer designer = StartDesigner(medium.Path(kStartPage));
    ASSERT_NE(designer.canvas, nullptr);
    ExpectEveryKindNamedInWords(designer, false);

    const HWND grid = GridOf(designer);
    driver::BringToFront(designer.window);
    Click(designer.canvas, kFirstButton.x, kFirstButton.y);
    WaitForRow(grid, L"Action");
    // Selected, the row is scrolled into view.
    ASSERT_TRUE(SelectGridRow(designer, L"Background colour"));
    const int row = GridRowNamed(grid, L"Background colour");
    const RECT cell = GridCell(grid, row, 1);
    ASSERT_GT(cell.right, cell.left);
    const int middle = (cell.top + cell.bottom) / 2;
    EXPECT_EQ(driver::WaitForClientPixel(grid, cell.left + 8, middle, kFirstColour), kFirstColour)
        << "the swatch shows the colour";
    EXPECT_EQ(ValueOf(grid, L"Background colour"), L"(0,128,255)") << "beside the value";

    const struct {
        const wchar_t* row;
        const wchar_t* entry;
    } entries[] = {
        {L"Background colour", L"BUTTON-nnn: BKCOLOR"},
        {L"Caption", L"LINK: LINKTEXT"},
        {L"Locked in place", L"BUTTON-nnn: POSLOCK"},
    };
    for (const auto& test : entries) {
        SCOPED_TRACE(ToUtf8(test.row));
        ASSERT_TRUE(SelectGridRow(designer, test.row));
        std::wstring shown;
        for (int i = 0; i < 60 && shown.find(test.entry) == std::wstring::npos; ++i, Sleep(50))
            shown = GridReference(designer);
        EXPECT_EQ(shown.find(test.entry), 0u) << ToUtf8(shown);
    }
}

// View > Key names shows the raw keys and is remembered for the next start; again, it shows the
// words.
TEST(DesignerGrid, KeyNamesSwitchAndAreRemembered) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, GridPage()));
    const std::wstring file = medium.Path(kStartPage);
    const steps::ScopedAppData appData(medium.Path(L"AppData"));
    {
        Designer designer = StartDesigner(file);
        ASSERT_NE(designer.canvas, nullptr);
        Click(designer.canvas, kFirstButton.x, kFirstButton.y);
        const HWND grid = GridOf(designer);
        WaitForRow(grid, L"Background colour");
        ASSERT_TRUE(SwitchKeyNames(designer, L"BKCOLOR"));
        const std::vector<std::wstring> names = GridColumn(grid, 0);
        ASSERT_GE(names.size(), 3u);
        EXPECT_EQ(std::vector<std::wstring>(names.begin(), names.begin() + 3),
                  (std::vector<std::wstring>{L"LINKTEXT", L"TOOLTIP", L"FUNC"}));
        EXPECT_EQ(GridRowNamed(grid, L"Background colour"), -1);
        EXPECT_NE(GridRowNamed(grid, L"POSLOCK"), -1);
        EXPECT_NE(GridRowNamed(grid, L"Appearance"), -1) << "the groups keep their words";
        PostMessageW(designer.window, WM_CLOSE, 0, 0);
        EXPECT_TRUE(designer.process.WaitForExit(10000));
    }
    Designer designer = StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);
    Click(designer.canvas, kFirstButton.x, kFirstButton.y);
    const HWND grid = GridOf(designer);
    EXPECT_TRUE(GridShows(grid, L"BKCOLOR")) << "remembered";
    EXPECT_TRUE(SwitchKeyNames(designer, L"Background colour"));
    EXPECT_EQ(GridRowNamed(grid, L"BKCOLOR"), -1);
}

// Two buttons selected: the grid shows what they share, a differing value as such; a colour set
// once changes both, and one Ctrl+Z takes both back.
TEST(DesignerGrid, TwoButtonsTakeOneColourInOneUndoStep) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, GridPage()));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);
    const POINT firstPixel{100, 125}, secondPixel{100, 225};
    ASSERT_EQ(driver::WaitForClientPixel(designer.canvas, firstPixel.x, firstPixel.y, kFirstColour),
              kFirstColour);
    Click(designer.canvas, kFirstButton.x, kFirstButton.y);
    steps::CtrlClick(designer.canvas, kSecondButton.x, kSecondButton.y);
    const HWND grid = GridOf(designer);
    const std::vector<std::wstring> names = WaitForRow(grid, L"Background colour");
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(std::vector<std::wstring>(names.begin(), names.begin() + 3),
              (std::vector<std::wstring>{L"Caption", L"Tooltip", L"Position and size"}))
        << "each button has an action of its own";
    EXPECT_EQ(ValueOf(grid, L"Caption"), L"(different)");
    EXPECT_EQ(ValueOf(grid, L"Style"), L"COLOR");

    ASSERT_NE(OpenGridRow(designer, L"Background colour", VK_F2), nullptr);
    Type(L"(255,0,0)");
    Chord(0, VK_RETURN);
    for (const POINT& at : {firstPixel, secondPixel})
        EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, at.x, at.y, RGB(255, 0, 0)),
                  RGB(255, 0, 0));
    EXPECT_EQ(ValueOf(grid, L"Background colour"), L"(255,0,0)");
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"BKCOLOR"), L"(255,0,0)");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-001", L"BKCOLOR"), L"(255,0,0)");

    driver::BringToFront(designer.window);
    Click(designer.canvas, 390, 290);
    Chord(VK_CONTROL, 'Z');
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, firstPixel.x, firstPixel.y, kFirstColour),
              kFirstColour);
    EXPECT_EQ(
        driver::WaitForClientPixel(designer.canvas, secondPixel.x, secondPixel.y, kSecondColour),
        kSecondColour);
    EXPECT_TRUE(WaitForTitle(designer.window, L"START.MENU* - Designer"));
}

// Under a German user interface the rows, groups and the mark of differing values are German.
TEST(DesignerGrid, GermanNames) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, GridPage()));
    Designer designer = StartDesigner(medium.Path(kStartPage));
    ASSERT_NE(designer.canvas, nullptr);
    ExpectEveryKindNamedInWords(designer, true);

    const HWND grid = GridOf(designer);
    driver::BringToFront(designer.window);
    Click(designer.canvas, kFirstButton.x, kFirstButton.y);
    const std::vector<std::wstring> names = WaitForRow(grid, L"Aktion");
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(std::vector<std::wstring>(names.begin(), names.begin() + 3),
              (std::vector<std::wstring>{L"Beschriftung", L"QuickInfo", L"Aktion"}));
    for (const wchar_t* name :
         {L"Position und Gr\u00F6\u00DFe", L"Fest an seinem Platz", L"Hintergrundfarbe", L"Rahmen",
          L"Textfarbe", L"Schrift", L"Erweitert", L"Verkn\u00FCpfung"})
        EXPECT_NE(GridRowNamed(grid, name), -1) << ToUtf8(name);
    EXPECT_EQ(ValueOf(grid, L"Aktion"), L"Zeigt die Meldung \u201EHello there\u201C.");
    steps::CtrlClick(designer.canvas, kSecondButton.x, kSecondButton.y);
    for (int i = 0; i < 60 && ValueOf(grid, L"Beschriftung") != L"(verschieden)"; ++i)
        Sleep(50);
    EXPECT_EQ(ValueOf(grid, L"Beschriftung"), L"(verschieden)");
}
