// What menupack.exe makes for a designer, run for real: a project from each built-in template
// opens in Menu.exe, and a medium laid out by "menupack medium" (loose, packed, single) from each
// template passes menucheck and starts its menu, with the template's icon, from Start.exe as
// Windows would start an inserted medium, its launcher window as the options set it.
#include "Driver.h"
#include "Fixture.h"
#include "MenuSteps.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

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

// The accent colours of the templates' icons: a disc in that colour with a white ring.
struct TemplateIcon {
    const wchar_t* name;
    COLORREF accent;
};
const TemplateIcon kTemplates[] = {{L"single", RGB(0xF3, 0xB3, 0x3D)},
                                   {L"subpages", RGB(0xEC, 0x70, 0x63)},
                                   {L"installer", RGB(0x5E, 0xBA, 0x7D)}};

bool Near(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 24 &&
           std::abs(GetGValue(a) - GetGValue(b)) <= 24 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 24;
}

// How many pixels of the caption's icon, at the left end of the window's caption, show colour.
int CaptionIconPixels(HWND window, COLORREF colour) {
    const RECT outer = driver::WindowRect(window);
    HDC screen = GetDC(nullptr);
    int count = 0;
    for (int y = outer.top; y < outer.top + 24; ++y)
        for (int x = outer.left; x < outer.left + 24; ++x)
            count += Near(GetPixel(screen, x, y), colour) ? 1 : 0;
    ReleaseDC(nullptr, screen);
    return count;
}

// The caption shows the page's icon: a good part of its small icon in the icon's colour.
bool WaitForCaptionIcon(HWND window, COLORREF colour) {
    constexpr int kEnough = 40;
    for (int tries = 0; tries < 100; ++tries) {
        if (CaptionIconPixels(window, colour) >= kEnough)
            return true;
        Sleep(50);
    }
    return false;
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
    for (const TemplateIcon& icon : kTemplates) {
        for (const wchar_t* layout : {L"loose", L"packed", L"single"}) {
            const std::wstring what = std::wstring(icon.name) + L" " + layout;
            Medium medium;
            const std::wstring title = L"Medium " + what;
            ASSERT_TRUE(fixture::NewProject(medium.Path(L"project"), icon.name, title)) << what;
            const std::wstring arguments = L"medium " + Quoted(medium.Path(L"project")) + L" " +
                                           Quoted(medium.Path(L"disc")) + L" --layout " + layout +
                                           L" --programs " + Quoted(fixture::BinFolder());
            ASSERT_EQ(fixture::RunToEnd(L"menupack.exe", arguments), 0u) << what;
            // The checker finds nothing on the medium, read as the menu reads it.
            EXPECT_EQ(fixture::RunToEnd(L"menucheck.exe", Quoted(medium.Path(L"disc\\Menu"))), 0u)
                << what;
            for (const wchar_t* notice : {L"LICENSE", L"THIRD-PARTY-NOTICES.txt"})
                EXPECT_EQ(fixture::ReadBytes(medium.Path(std::wstring(L"disc\\Menu\\") + notice)),
                          fixture::ReadBytes(fixture::BinFolder() + L"\\" + notice))
                    << what;
            Process start;
            ASSERT_TRUE(start.Start(medium.Path(L"disc\\Start.exe")));
            // The launcher read the label from the medium's Autorun.inf.
            HWND launcher = driver::WaitForWindow(start.Id(), kLauncherCaption);
            ASSERT_NE(launcher, nullptr) << what;
            EXPECT_EQ(driver::ControlText(GetWindow(launcher, GW_CHILD), 1000), title) << what;
            if (std::wstring(icon.name) == L"installer") {
                HWND agreement = driver::WaitForWindow(0, L"Agreement", 30000);
                ASSERT_NE(agreement, nullptr) << what;
                steps::AcceptAgreement(agreement);
            }
            HWND window = driver::WaitForWindow(0, title, 30000);
            ASSERT_NE(window, nullptr) << what;
            DWORD menuProcess = 0;
            GetWindowThreadProcessId(window, &menuProcess);
            EXPECT_NE(menuProcess, start.Id()) << what;
            ExpectPageShown(window, medium.Path(L"project\\RESOURCE\\background.bmp"), what);
            EXPECT_TRUE(WaitForCaptionIcon(window, icon.accent))
                << what << ": " << CaptionIconPixels(window, icon.accent)
                << " pixels of the icon's colour in the caption";
            CloseMenuWindow(window);
            EXPECT_TRUE(start.WaitForExit(20000)) << what;
        }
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
