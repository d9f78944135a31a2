// What the checker says of a page reaches the designer's findings list, also when it cannot read
// the page at all; the designer then says so when it opens the page.
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "PagesSteps.h"
#include "base/Text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using driver::Process;
using fixture::Medium;

namespace {

constexpr int kFindingsList = 1003;
constexpr int kPagesList = 1100;

std::vector<uint8_t> Garbage() {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 600; ++i)
        bytes.push_back(static_cast<uint8_t>((i * 37 + 11) % 256));
    return bytes;
}

} // namespace

TEST(DesignerFindings, APageTheCheckerCannotReadIsSaidToBeSo) {
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const wchar_t* reason; // the checker's words
    } cases[] = {
        {"garbage", Garbage(), L"the project names no main page"},
        {"0 bytes", {}, L"the project file is empty"},
    };
    for (const auto& page : cases) {
        SCOPED_TRACE(page.name);
        Medium medium;
        ASSERT_TRUE(medium.AddFile(fixture::kStartPage, page.bytes));
        Process designer;
        ASSERT_TRUE(designer.Start(fixture::BinFolder() + L"\\Designer.exe",
                                   fixture::Quoted(medium.Path(fixture::kStartPage))));
        HWND box = driver::WaitForMessageBox(designer.Id(), 20000);
        ASSERT_NE(box, nullptr);
        const std::wstring text = driver::ControlText(box, 0xFFFF);
        EXPECT_NE(text.find(L"The page \"START.MENU\" cannot be read as a page: "),
                  std::wstring::npos)
            << ToUtf8(text);
        EXPECT_NE(text.find(page.reason), std::wstring::npos) << ToUtf8(text);
        EXPECT_TRUE(driver::ClickControl(box, IDOK));

        HWND window = driver::WaitForWindow(designer.Id(), L"START.MENU - Designer");
        ASSERT_NE(window, nullptr);
        const std::vector<std::wstring> lines = steps::ListLines(GetDlgItem(window, kFindingsList));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].rfind(L"The project cannot be read: ", 0), 0u) << ToUtf8(lines[0]);
        EXPECT_NE(lines[0].find(page.reason), std::wstring::npos) << ToUtf8(lines[0]);
        for (const std::wstring& line : lines)
            EXPECT_NE(line, L"No findings");
        designer.Kill();
    }
}

// A sub page of garbage: the checker's verdict on it is listed when it is shown, and showing it
// says so; the main page has no such finding.
TEST(DesignerFindings, ASubPageTheCheckerCannotReadIsSaidToBeSo) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(
        fixture::kStartPage, fixture::ProjectText(L"Main", L"Pages", 400, 300, L"(255,255,255)",
                                                  L"[SUBMENUS]\r\nSUBMENU-000=BROKEN.MENU\r\n")));
    ASSERT_TRUE(medium.AddFile(L"Menu\\RESOURCE\\BROKEN.MENU", Garbage()));
    PagesDesigner designer;
    designer.window = driver::StartWithWindow(
        designer.process, fixture::BinFolder() + L"\\Designer.exe",
        fixture::Quoted(medium.Path(fixture::kStartPage)), L"START.MENU - Designer");
    ASSERT_NE(designer.window, nullptr);
    designer.pages = GetDlgItem(designer.window, kPagesList);
    ASSERT_TRUE(driver::BringToFront(designer.window));
    ASSERT_TRUE(ClickPageRow(designer, 1, L"BROKEN.MENU - Designer"));

    HWND box = driver::WaitForMessageBox(designer.process.Id(), 20000);
    ASSERT_NE(box, nullptr);
    const std::wstring text = driver::ControlText(box, 0xFFFF);
    EXPECT_NE(text.find(L"The page \"BROKEN.MENU\" cannot be read as a page: "), std::wstring::npos)
        << ToUtf8(text);
    EXPECT_TRUE(driver::ClickControl(box, IDOK));
    const std::vector<std::wstring> lines =
        steps::ListLines(GetDlgItem(designer.window, kFindingsList));
    ASSERT_FALSE(lines.empty());
    // The reason in the box is the checker's line in the list.
    const std::wstring reason =
        text.substr(text.find(L": ") + 2, text.find(L"\n") - text.find(L": ") - 2);
    bool listed = false;
    for (const std::wstring& line : lines)
        listed = listed || line == reason;
    EXPECT_TRUE(listed) << ToUtf8(reason);
}

namespace {

// A list's lines once they are no longer the word that the check still runs; empty when the check
// never ends in time. Read twice alike: the findings may replace that word between the reads of
// the list's count and of its lines.
std::vector<std::wstring> WaitForFindings(HWND list) {
    for (int i = 0; i < 600; ++i) {
        const std::vector<std::wstring> lines = steps::ListLines(list);
        if (!lines.empty() && lines != std::vector<std::wstring>{L"Checking..."} &&
            lines == steps::ListLines(list))
            return lines;
        Sleep(100);
    }
    return {};
}

bool HasLineStarting(const std::vector<std::wstring>& lines, const std::wstring& start) {
    for (const std::wstring& line : lines)
        if (line.rfind(start, 0) == 0)
            return true;
    return false;
}

// A project of 200 sub pages of 20 buttons each; the main page's button 1 has a frame the menu
// does not know, and button 0 is at the page's right edge.
void AddLargeProject(Medium& medium) {
    std::wstring list = L"[SUBMENUS]\r\n";
    for (int page = 0; page < 200; ++page) {
        const std::wstring number = std::to_wstring(1000 + page).substr(1);
        list += L"SUBMENU-" + number + L"=P" + number + L".MENU\r\n";
        std::wstring buttons;
        for (int b = 0; b < 20; ++b)
            buttons += fixture::ButtonSection(b, 10, 10 + 12 * b, 90, 20 + 12 * b, L"(200,200,200)",
                                              L"LINK=LINKTEXT=Go\u00A6FUNC=NONE\r\n");
        ASSERT_TRUE(medium.AddUtf16(
            L"Menu\\RESOURCE\\P" + number + L".MENU",
            fixture::SubPageText(L"P" + number, L"Page", 400, 300, L"(255,255,255)", buttons)));
    }
    ASSERT_TRUE(medium.AddUtf16(
        fixture::kStartPage,
        fixture::ProjectText(L"Main", L"Large", 400, 300, L"(255,255,255)",
                             list +
                                 fixture::ButtonSection(0, 300, 100, 399, 140, L"(200,200,200)",
                                                        L"LINK=LINKTEXT=Edge\u00A6FUNC=NONE\r\n") +
                                 fixture::ButtonSection(
                                     1, 20, 200, 80, 230, L"(0,0,255)",
                                     L"FRAMETYPE=SHINY\r\nLINK=LINKTEXT=Odd\u00A6FUNC=NONE\r\n"))));
}

} // namespace

// The check of a large project runs beside the window: a key on the canvas moves the object while
// the list still says the check runs; the findings follow, and after a save the list says the
// check runs again and then names what the change made.
TEST(DesignerFindings, ChecksBesideTheWindowAfterOpenAndSave) {
    Medium medium;
    AddLargeProject(medium);
    if (HasFailure())
        return;
    steps::Designer designer = steps::StartDesigner(medium.Path(fixture::kStartPage));
    ASSERT_NE(designer.canvas, nullptr);
    const HWND list = GetDlgItem(designer.window, kFindingsList);
    steps::Click(designer.canvas, 350, 120);
    ASSERT_TRUE(steps::PressUntilTitle(designer.window, 0, VK_RIGHT, L"START.MENU* - Designer"));
    EXPECT_EQ(steps::ListLines(list), std::vector<std::wstring>{L"Checking..."})
        << "the key was answered after the check's findings had arrived";

    for (int i = 0; i < 4; ++i)
        driver::Chord(0, VK_RIGHT);

    std::vector<std::wstring> lines = WaitForFindings(list);
    EXPECT_TRUE(HasLineStarting(lines, L"[BUTTON-001] FRAMETYPE: ")) << lines.size();
    EXPECT_FALSE(HasLineStarting(lines, L"[BUTTON-000] POSITION: "));

    steps::Save(designer);
    lines = WaitForFindings(list);
    EXPECT_TRUE(HasLineStarting(lines, L"[BUTTON-001] FRAMETYPE: "));
    EXPECT_TRUE(HasLineStarting(lines, L"[BUTTON-000] POSITION: "))
        << "the button moved past the page's edge";
    designer.process.Kill();
}
