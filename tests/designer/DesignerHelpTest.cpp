// Designer.exe's help: its command line asked for (the text shown, in English and German, and the
// designer gone once it is read), the format reference formatted with working links, and the
// designer's guide from the Help menu.
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "RichEditSteps.h"
#include "Steps.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const wchar_t kEnglishUsage[] =
    L"Designer.exe [PROJECT]\n\nOpens the menu project PROJECT: a menu folder, a folder holding "
    L"START.MENU, or a .MENU file. Without PROJECT the designer asks for one.\n\nDesigner.exe "
    L"--help (or /?) shows this text.";
const wchar_t kGermanUsage[] =
    L"Designer.exe [PROJEKT]\n\n\u00D6ffnet das Men\u00FCprojekt PROJEKT: einen Men\u00FCordner, "
    L"einen Ordner mit START.MENU oder eine .MENU-Datei. Ohne PROJEKT fragt der Designer nach "
    L"einem.\n\nDesigner.exe --help (oder /?) zeigt diesen Text.";

// Starts the designer with the argument and reads the message box it shows; expects it to end
// with 0 once the box is closed.
steps::ClosedBox UsageShownFor(const std::wstring& argument) {
    driver::Process designer;
    EXPECT_TRUE(designer.Start(fixture::BinFolder() + L"\\Designer.exe", argument));
    steps::ClosedBox box = steps::CloseMessageBox(designer.Id());
    EXPECT_TRUE(designer.WaitForExit(10000)) << argument;
    EXPECT_EQ(designer.ExitCode(), 0u) << argument;
    return box;
}

} // namespace

TEST(DesignerHelp, CommandLineShown) {
    for (const wchar_t* argument : {L"--help", L"/?", L"-h", L"/HELP"}) {
        const steps::ClosedBox box = UsageShownFor(argument);
        EXPECT_EQ(box.caption, L"Designer") << argument;
        EXPECT_EQ(box.text, kEnglishUsage) << argument;
        EXPECT_TRUE(box.closed) << argument;
    }
}

TEST(DesignerHelp, GermanCommandLineShown) {
    const steps::ClosedBox box = UsageShownFor(L"--help");
    EXPECT_EQ(box.caption, L"Designer");
    EXPECT_EQ(box.text, kGermanUsage);
}

namespace {

const wchar_t kPage[] = L"Menu\\RESOURCE\\START.MENU";

std::wstring HelpPage() {
    return fixture::ProjectText(L"Main", L"Help", 400, 300, L"(255,255,255)",
                                L"[BUTTON-000]\r\nTYPE=COLOR\r\nBKCOLOR=(200,200,200)\r\n"
                                L"POSITION=(100,100,250,140)\r\n"
                                L"LINK=LINKTEXT=First\u00A6FUNC=MESSAGEBOX\u00A6\r\n");
}

bool WaitFor(const std::function<bool()>& condition, DWORD milliseconds = 10000) {
    for (DWORD waited = 0; waited <= milliseconds; waited += 100) {
        if (condition())
            return true;
        Sleep(100);
    }
    return false;
}

// The position of text in the control's text, after from; -1 when it is not there.
long Find(const std::wstring& shown, const std::wstring& text, long from = 0) {
    const size_t at = shown.find(text, static_cast<size_t>(from));
    return at == std::wstring::npos ? -1 : static_cast<long>(at);
}

// The help window of the designer once it shows the text with its rich edit control.
struct HelpWindow {
    HWND window = nullptr;
    HWND text = nullptr;
};
HelpWindow WaitForHelp(DWORD processId, const std::wstring& start) {
    HelpWindow help;
    help.window = steps::WaitForDialog(processId);
    help.text = help.window ? steps::RichEditOf(help.window) : nullptr;
    if (help.text)
        WaitFor(
            [&] { return driver::ControlText(help.text).compare(0, start.size(), start) == 0; });
    return help;
}

} // namespace

// F1 with nothing selected shows the reference's start formatted: its title large and bold in
// the text face, code in a monospace face, the contents as links. A click on a link to a
// chapter shows the whole reference at that chapter's heading; its tables are rows whose cells
// line up in columns.
TEST(DesignerHelp, ReferenceShownFormattedWithWorkingLinks) {
    fixture::Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kPage, HelpPage()));
    const steps::ScopedAppData appData(medium.Path(L"AppData"));
    steps::Designer designer = steps::StartDesigner(medium.Path(kPage));
    ASSERT_NE(designer.canvas, nullptr);
    steps::Click(designer.canvas, 390, 290);
    driver::Chord(0, VK_F1);
    const HelpWindow help =
        WaitForHelp(designer.process.Id(), L"The menu file format: a reference for menu designers");
    ASSERT_NE(help.text, nullptr) << "the help window shows its rich text";
    const steps::RemoteRichEdit edit(help.text);
    ASSERT_TRUE(edit.Ready());
    const std::wstring shown = edit.Text();
    for (const wchar_t* mark : {L"**", L"`", L"](", L"|---"})
        EXPECT_EQ(shown.find(mark), std::wstring::npos) << "no Markdown marks";

    const long body = Find(shown, L"This is what ");
    const long code = Find(shown, L"Menu.exe", body);
    ASSERT_GE(body, 0);
    ASSERT_GE(code, 0);
    const CHARFORMAT2W title = edit.Format(0, 10);
    const CHARFORMAT2W text = edit.Format(body, body + 7);
    const CHARFORMAT2W monospace = edit.Format(code, code + 8);
    EXPECT_TRUE(title.dwEffects & CFE_BOLD);
    EXPECT_GE(title.yHeight, text.yHeight * 3 / 2) << "the title is larger";
    EXPECT_FALSE(text.dwEffects & CFE_BOLD);
    EXPECT_STREQ(text.szFaceName, L"Arial");
    EXPECT_STREQ(monospace.szFaceName, L"Courier New");
    EXPECT_EQ(monospace.bPitchAndFamily & 0xF0, FF_MODERN);

    // "Contents: ... Values ..." leads to the chapter "Values", which is past the start: the
    // window shows the whole reference with that heading at the top.
    const long link = Find(shown, L"Values", Find(shown, L"Contents: "));
    ASSERT_GE(link, 0);
    EXPECT_TRUE(edit.Format(link, link + 6).dwEffects & CFE_LINK);
    EXPECT_FALSE(edit.Format(body, body + 7).dwEffects & CFE_LINK);
    const POINT at = edit.PointOf(link + 2);
    ASSERT_GE(at.y, 0);
    driver::BringToFront(help.window);
    driver::SendClick(help.text, at.x + 2, at.y + 6);
    long heading = -1;
    EXPECT_TRUE(WaitFor([&] {
        const std::wstring now = edit.Text();
        heading = Find(now, L"\rValues\r");
        return heading >= 0 && Find(now, L"Packing rules (menupack)") >= 0 &&
               edit.FirstVisibleLine() == edit.LineOf(heading + 1);
    })) << "the heading is at the top: line "
        << edit.LineOf(heading + 1) << ", showing " << edit.FirstVisibleLine();
    EXPECT_TRUE(edit.Format(heading + 1, heading + 7).dwEffects & CFE_BOLD);
    EXPECT_FALSE(edit.Format(heading + 1, heading + 7).dwEffects & CFE_LINK);

    const std::wstring all = edit.Text();
    const long values = Find(all, L"Values");
    const long kind = Find(all, L"kind", values);
    const long writtenAs = Find(all, L"written as", kind);
    const long text1 = Find(all, L"text", writtenAs);
    const long upTo = Find(all, L"anything up to the line end", text1);
    ASSERT_TRUE(values >= 0 && kind > 0 && writtenAs > 0 && text1 > 0 && upTo > 0);
    EXPECT_TRUE(edit.Paragraph(kind).wEffects & PFE_TABLE) << "the cells are a table's";
    EXPECT_FALSE(edit.Paragraph(values).wEffects & PFE_TABLE);
    EXPECT_TRUE(edit.Format(kind, kind + 4).dwEffects & CFE_BOLD) << "the header row is bold";
    // Scrolled to the table, its cells line up: one row at one height, one column at one left.
    SendMessageW(help.text, EM_LINESCROLL, 0, edit.LineOf(kind) - edit.FirstVisibleLine());
    const POINT kindAt = edit.PointOf(kind), writtenAt = edit.PointOf(writtenAs);
    const POINT textAt = edit.PointOf(text1), upToAt = edit.PointOf(upTo);
    EXPECT_EQ(kindAt.y, writtenAt.y);
    EXPECT_EQ(textAt.y, upToAt.y);
    EXPECT_GT(textAt.y, kindAt.y);
    EXPECT_EQ(kindAt.x, textAt.x);
    EXPECT_EQ(writtenAt.x, upToAt.x);
    EXPECT_GT(writtenAt.x, kindAt.x);

    driver::BringToFront(help.window);
    driver::Chord(0, VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(help.window); })) << "Escape closes it";
}

// Help > Designer's guide (by the keyboard, as Alt+H, G) opens the guide beside the designer:
// its headings formatted, its pictures shown with their captions; a second time brings the same
// window back. It comes back where it was left, and F1's window keeps a place of its own.
TEST(DesignerHelp, GuideFromTheHelpMenu) {
    fixture::Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kPage, HelpPage()));
    const steps::ScopedAppData appData(medium.Path(L"AppData"));
    steps::Designer designer = steps::StartDesigner(medium.Path(kPage));
    ASSERT_NE(designer.canvas, nullptr);
    driver::Chord(VK_MENU, 'H');
    driver::SendKey('G');
    const HelpWindow guide =
        WaitForHelp(designer.process.Id(), L"The designer's guide: your first menu");
    ASSERT_NE(guide.text, nullptr);
    EXPECT_EQ(driver::WindowText(guide.window), L"Designer's guide");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(guide.window, 1522))) << "no whole reference here";
    EXPECT_TRUE(IsWindowEnabled(designer.window)) << "the designer stays usable";
    const steps::RemoteRichEdit edit(guide.text);
    const std::wstring shown = edit.Text();
    const long heading = Find(shown, L"1. A new project from a template");
    ASSERT_GE(heading, 0);
    EXPECT_TRUE(edit.Format(heading, heading + 10).dwEffects & CFE_BOLD);
    // A picture shows with its caption under it; a missing one would show "[caption]" alone.
    EXPECT_GE(Find(shown, L"The new project dialog: a template"), 0);
    EXPECT_LT(Find(shown, L"[The new project dialog"), 0) << "the picture is built in";

    // Moved by its caption, closed and opened again: where it was left.
    const RECT before = driver::WindowRect(guide.window);
    driver::BringToFront(guide.window);
    driver::Drag(guide.window, 120, -10, 60, 40);
    ASSERT_TRUE(WaitFor([&] { return driver::WindowRect(guide.window).left == before.left + 60; }))
        << "the drag moves the window";
    driver::Chord(0, VK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(guide.window); }));
    driver::BringToFront(designer.window);
    driver::Chord(VK_MENU, 'H');
    driver::SendKey('G');
    const HelpWindow again =
        WaitForHelp(designer.process.Id(), L"The designer's guide: your first menu");
    ASSERT_NE(again.window, nullptr);
    const RECT after = driver::WindowRect(again.window);
    EXPECT_EQ(after.left, before.left + 60);
    EXPECT_EQ(after.top, before.top + 40);
    EXPECT_EQ(after.right - after.left, before.right - before.left);

    driver::BringToFront(designer.window);
    driver::Chord(VK_MENU, 'H');
    driver::SendKey('G');
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == again.window; }));
    EXPECT_EQ(steps::WaitForDialog(designer.process.Id(), again.window, 1000), nullptr)
        << "no second guide";
}

// Under a German user interface the guide is Hilfe > Leitfaden für Designer (Alt+H, L), and its
// window says so; the guide's text stays English.
TEST(DesignerHelp, GermanGuideMenu) {
    fixture::Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kPage, HelpPage()));
    steps::Designer designer = steps::StartDesigner(medium.Path(kPage));
    ASSERT_NE(designer.canvas, nullptr);
    driver::Chord(VK_MENU, 'H');
    driver::SendKey('L');
    const HelpWindow guide =
        WaitForHelp(designer.process.Id(), L"The designer's guide: your first menu");
    ASSERT_NE(guide.window, nullptr);
    EXPECT_EQ(driver::WindowText(guide.window), L"Leitfaden f\u00FCr Designer");
}

// A place left on a screen that is gone (or a window larger than this one) brings the help back
// whole on the screen, at most as large as it.
TEST(DesignerHelp, StoredPlaceOffTheScreenComesBackOnIt) {
    fixture::Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kPage, HelpPage()));
    ASSERT_TRUE(medium.AddUtf16(L"AppData\\Kestrane\\Designer\\windows.txt",
                                L"help=-9000,-9000,-8000,-8500\r\nguide=100,100,9100,9100\r\n"));
    const steps::ScopedAppData appData(medium.Path(L"AppData"));
    steps::Designer designer = steps::StartDesigner(medium.Path(kPage));
    ASSERT_NE(designer.canvas, nullptr);
    steps::Click(designer.canvas, 390, 290);
    driver::Chord(0, VK_F1);
    const HelpWindow help =
        WaitForHelp(designer.process.Id(), L"The menu file format: a reference for menu designers");
    ASSERT_NE(help.window, nullptr);
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT rect = driver::WindowRect(help.window);
    EXPECT_TRUE(rect.left >= screen.left && rect.top >= screen.top && rect.right <= screen.right &&
                rect.bottom <= screen.bottom)
        << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
    EXPECT_EQ(rect.right - rect.left, 1000) << "its width kept";
    driver::Chord(0, VK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(help.window); }));

    driver::BringToFront(designer.window);
    driver::Chord(VK_MENU, 'H');
    driver::SendKey('G');
    const HelpWindow guide =
        WaitForHelp(designer.process.Id(), L"The designer's guide: your first menu");
    ASSERT_NE(guide.window, nullptr);
    rect = driver::WindowRect(guide.window);
    EXPECT_TRUE(rect.left >= screen.left && rect.top >= screen.top && rect.right <= screen.right &&
                rect.bottom <= screen.bottom)
        << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
}
