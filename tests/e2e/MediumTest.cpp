// What menupack.exe makes for a designer, run for real: a project from each built-in template
// opens in Menu.exe, and a medium laid out by "menupack medium" (loose, packed, single) starts its
// menu from Start.exe as Windows would start an inserted medium, its launcher window as the
// options set it.
#include "Driver.h"
#include "Fixture.h"
#include "MenuSteps.h"

#include <windows.h>

#include <gtest/gtest.h>

using driver::Process;
using fixture::Medium;
using fixture::Quoted;
using steps::CloseMenuWindow;

namespace {

const wchar_t kLauncherCaption[] = L"Start - Kestrane Menu";
constexpr int kPageWidth = 640;
constexpr int kPageHeight = 420;

// The menu window shows the page at the size of its background picture, drawn beneath the
// objects: a pixel above the heading is the picture's own.
void ExpectPageShown(HWND window, const std::wstring& background, const std::wstring& what) {
    const SIZE size = driver::ClientSize(window);
    EXPECT_EQ(size.cx, kPageWidth) << what;
    EXPECT_EQ(size.cy, kPageHeight) << what;
    const COLORREF expected = fixture::BmpPixel(background, 330, 10);
    EXPECT_EQ(driver::WaitForClientPixel(window, 330, 10, expected), expected) << what;
}

} // namespace

TEST(Medium, EachTemplateOpensInTheMenu) {
    for (const wchar_t* name : {L"single", L"subpages", L"installer"}) {
        Medium medium;
        const std::wstring title = std::wstring(L"Template ") + name;
        ASSERT_TRUE(fixture::NewProject(medium.Path(L"project"), name, title)) << name;
        ASSERT_TRUE(medium.CopyProgram(L"Menu.exe", L"project\\Menu.exe"));
        Process menu;
        ASSERT_TRUE(menu.Start(medium.Path(L"project\\Menu.exe")));
        if (std::wstring(name) == L"installer") {
            // The agreement comes first; accepting it opens the menu.
            HWND agreement = driver::WaitForWindow(menu.Id(), L"Agreement");
            ASSERT_NE(agreement, nullptr);
            const std::wstring shown = driver::ControlText(agreement, 2000);
            EXPECT_NE(shown.find(L"Licence agreement"), std::wstring::npos) << shown;
            steps::AcceptAgreement(agreement);
        }
        HWND window = driver::WaitForWindow(menu.Id(), title);
        ASSERT_NE(window, nullptr) << name;
        ExpectPageShown(window, medium.Path(L"project\\RESOURCE\\background.bmp"), name);
        CloseMenuWindow(window);
        EXPECT_TRUE(menu.WaitForExit(10000)) << name;
    }
}

TEST(Medium, StartExeOfALaidOutMediumStartsItsMenu) {
    for (const wchar_t* layout : {L"loose", L"packed", L"single"}) {
        Medium medium;
        const std::wstring title = std::wstring(L"Medium ") + layout;
        ASSERT_TRUE(fixture::NewProject(medium.Path(L"project"), L"subpages", title));
        const std::wstring arguments = L"medium " + Quoted(medium.Path(L"project")) + L" " +
                                       Quoted(medium.Path(L"disc")) + L" --layout " + layout +
                                       L" --programs " + Quoted(fixture::BinFolder());
        ASSERT_EQ(fixture::RunToEnd(L"menupack.exe", arguments), 0u) << layout;
        Process start;
        ASSERT_TRUE(start.Start(medium.Path(L"disc\\Start.exe")));
        // The launcher read the label from the medium's Autorun.inf.
        HWND launcher = driver::WaitForWindow(start.Id(), kLauncherCaption);
        ASSERT_NE(launcher, nullptr) << layout;
        EXPECT_EQ(driver::ControlText(GetWindow(launcher, GW_CHILD), 1000), title) << layout;
        HWND window = driver::WaitForWindow(0, title, 30000);
        ASSERT_NE(window, nullptr) << layout;
        DWORD menuProcess = 0;
        GetWindowThreadProcessId(window, &menuProcess);
        EXPECT_NE(menuProcess, start.Id()) << layout;
        ExpectPageShown(window, medium.Path(L"project\\RESOURCE\\background.bmp"), layout);
        CloseMenuWindow(window);
        EXPECT_TRUE(start.WaitForExit(20000)) << layout;
    }
}

// The launcher's keys given to "menupack medium" are what the medium's Start.exe shows: first its
// texts; then, laid out again into the same folder with --replace, its start picture.
TEST(Medium, LauncherOptionsShowInStartExeAndReplaceTheMediumBuiltBefore) {
    Medium medium;
    ASSERT_TRUE(fixture::NewProject(medium.Path(L"project"), L"single", L"Launcher keys"));
    ASSERT_TRUE(medium.AddFile(L"start.bmp", fixture::PlainBmp(488, 330, RGB(200, 30, 40))));
    const std::wstring common = L"medium " + Quoted(medium.Path(L"project")) + L" " +
                                Quoted(medium.Path(L"disc")) + L" --programs " +
                                Quoted(fixture::BinFolder()) + L" --launcher-start-delay 10";
    ASSERT_EQ(fixture::RunToEnd(L"menupack.exe",
                                common + L" --launcher-label \"Demo CD\" --launcher-info1 "
                                         L"\"Gleich geht es los\" --launcher-info2=Bitte"),
              0u);
    {
        Process start;
        ASSERT_TRUE(start.Start(medium.Path(L"disc\\Start.exe")));
        HWND launcher = driver::WaitForWindow(start.Id(), kLauncherCaption);
        ASSERT_NE(launcher, nullptr);
        const HWND form = GetWindow(launcher, GW_CHILD);
        EXPECT_EQ(driver::ControlText(form, 1000), L"Demo CD");
        EXPECT_EQ(driver::ControlText(form, 1001), L"Gleich geht es los");
        EXPECT_EQ(driver::ControlText(form, 1002), L"Bitte");
        start.Kill();
    }
    // Without --replace the medium there stays; with it, the new one takes its place.
    const std::wstring picture = L" --launcher-picture " + Quoted(medium.Path(L"start.bmp"));
    EXPECT_EQ(fixture::RunToEnd(L"menupack.exe", common + picture), 1u);
    ASSERT_EQ(fixture::RunToEnd(L"menupack.exe", common + picture + L" --replace"), 0u);
    Process start;
    ASSERT_TRUE(start.Start(medium.Path(L"disc\\Start.exe")));
    HWND launcher = driver::WaitForWindow(start.Id(), kLauncherCaption);
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(driver::WaitForClientPixel(launcher, 240, 160, RGB(200, 30, 40)), RGB(200, 30, 40));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(GetWindow(launcher, GW_CHILD), 1001)));
    start.Kill();
}
