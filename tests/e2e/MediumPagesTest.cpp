// Pages as the menu reads them on every medium that "menupack medium" lays out: a page of
// hexadecimal pairs asks for its password in every layout and gives Autorun.inf its title; a
// page with LF line ends and its title in quotes shows the same title and takes the same
// password loose and packed.
#include "Driver.h"
#include "Fixture.h"
#include "MenuSteps.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

using driver::Process;
using fixture::Medium;
using fixture::Quoted;

namespace {

const wchar_t kPassword[] = L"secret1";
// The access settings that ask for it, in the last section of the page.
const wchar_t kAccess[] = L"[ACCESS]\r\nPASSWORD_EN=1\r\nPASSWORD=07-0000000695-1407212456\r\n";

std::wstring WithLineFeeds(std::wstring text) {
    for (size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at))
        text.erase(at, 1);
    return text;
}

// Lays out the medium's project into its "disc" folder.
void LayOut(const Medium& medium, const wchar_t* layout) {
    const std::wstring arguments = L"medium " + Quoted(medium.Path(L"project")) + L" " +
                                   Quoted(medium.Path(L"disc")) + L" --layout " + layout +
                                   L" --programs " + Quoted(fixture::BinFolder());
    ASSERT_EQ(fixture::RunToEnd(L"menupack.exe", arguments), 0u) << layout;
}

// The medium's menu asks for the password and, given it, opens its window with the title.
void ExpectPasswordThenTitle(const Medium& medium, const std::wstring& title,
                             const wchar_t* layout) {
    Process menu;
    ASSERT_TRUE(menu.Start(medium.Path(L"disc\\Menu\\Menu.exe"))) << layout;
    EXPECT_TRUE(steps::EnterPassword(menu.Id(), kPassword)) << layout << ": no password asked";
    HWND window = driver::WaitForWindow(menu.Id(), title);
    ASSERT_NE(window, nullptr) << layout << ": no window of that title";
    steps::CloseMenuWindow(window);
    EXPECT_TRUE(menu.WaitForExit(10000)) << layout;
}

} // namespace

TEST(MediumPages, HexPairsPageAsksForThePasswordInEveryLayout) {
    for (const wchar_t* layout : {L"loose", L"packed", L"single"}) {
        Medium medium;
        ASSERT_TRUE(
            medium.AddUtf16(L"project\\RESOURCE\\START.MENU",
                            fixture::HexPairsPage(fixture::ProjectText(
                                L"Main", L"Locked menu", 300, 200, L"(0,0,255)", kAccess))));
        LayOut(medium, layout);
        ExpectPasswordThenTitle(medium, L"Locked menu", layout);
        const std::wstring autorun = fixture::FileText(medium.Path(L"disc\\Autorun.inf"));
        EXPECT_NE(autorun.find(L"\r\nlabel=Locked menu\r\n"), std::wstring::npos)
            << layout << ": " << std::string(autorun.begin(), autorun.end());
    }
}

TEST(MediumPages, LineFeedPageWithQuotedTitleReadsTheSameLooseAndPacked) {
    for (const wchar_t* layout : {L"loose", L"packed"}) {
        Medium medium;
        ASSERT_TRUE(
            medium.AddUtf16(L"project\\RESOURCE\\START.MENU",
                            WithLineFeeds(fixture::ProjectText(L"Main", L"\"Quoted menu\"", 300,
                                                               200, L"(0,0,255)", kAccess))));
        LayOut(medium, layout);
        ExpectPasswordThenTitle(medium, L"Quoted menu", layout);
    }
}
