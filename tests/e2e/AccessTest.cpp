// The agreement, the note and the password that a project can ask for before its menu opens.
#include "Driver.h"
#include "Fixture.h"
#include "MenuSteps.h"
#include "Steps.h"

#include <windows.h>

#include <gtest/gtest.h>

using driver::Process;
using fixture::Medium;
using fixture::ProjectText;

namespace {

// The code the project stores for the password "secret1".
const wchar_t kSecretCode[] = L"07-0000000695-1407212456";

// The menu on a page with its access settings and a terms file to show.
Process StartProtectedMenu(const Medium& medium, const std::wstring& access) {
    medium.AddAnsi(L"Menu\\RESOURCE\\terms.txt", "Terms of use\r\nRead them all.\r\n");
    EXPECT_TRUE(
        medium.AddUtf16(fixture::kStartPage, ProjectText(L"Main", L"Protected menu", 300, 200,
                                                         L"(0,0,255)", L"[ACCESS]\r\n" + access)));
    return steps::StartMenu(medium);
}

void CloseWrongPasswordMessage(Process& menu) {
    const steps::ClosedBox box = steps::CloseMessageBox(menu.Id());
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.text, L"The password is not correct!");
    EXPECT_EQ(box.caption, L"Menu");
    EXPECT_TRUE(box.closed);
}

} // namespace

TEST(Access, RightPasswordAtTheSixthTryOpensTheMenu) {
    Medium medium;
    Process menu = StartProtectedMenu(medium, L"PASSWORD_EN=1\r\nPASSWORD=" +
                                                  std::wstring(kSecretCode) + L"\r\n");
    for (int attempt = 0; attempt < 5; ++attempt) {
        EXPECT_TRUE(steps::EnterPassword(menu.Id(), L"wrong!"));
        CloseWrongPasswordMessage(menu);
    }
    EXPECT_TRUE(steps::EnterPassword(menu.Id(), L"secret1"));
    HWND window = driver::WaitForWindow(menu.Id(), L"Protected menu", 10000);
    ASSERT_NE(window, nullptr);
    driver::PostKey(window, VK_ESCAPE);
    EXPECT_TRUE(menu.WaitForExit(10000));
}

TEST(Access, SixWrongPasswordsCloseTheMenu) {
    Medium medium;
    Process menu = StartProtectedMenu(medium, L"PASSWORD_EN=1\r\nPASSWORD=" +
                                                  std::wstring(kSecretCode) + L"\r\n");
    for (int attempt = 0; attempt < 6; ++attempt) {
        // Comes back padded, and still wrong.
        EXPECT_TRUE(steps::EnterPassword(menu.Id(), L"abc"));
        CloseWrongPasswordMessage(menu);
    }
    EXPECT_TRUE(menu.WaitForExit(10000));
    EXPECT_EQ(driver::WaitForWindow(menu.Id(), L"Protected menu", 100), nullptr);
}

TEST(Access, AgreementOkFollowsTheRadioButtonsThenTheNote) {
    Medium medium;
    Process menu = StartProtectedMenu(
        medium, L"LICENSE_EN=1\r\nLICENSEFILE=%CURRENTDIR%\\RESOURCE\\terms.txt"
                L"\r\nNOTE_EN=1\r\nNOTEFILE=%CURRENTDIR%\\RESOURCE\\terms.txt\r\n");
    HWND agreement = driver::WaitForWindow(menu.Id(), L"Agreement");
    ASSERT_NE(agreement, nullptr);
    HWND ok = GetDlgItem(agreement, IDOK);
    EXPECT_FALSE(IsWindowEnabled(ok));
    steps::PressButton(agreement, 1004);
    Sleep(300);
    EXPECT_TRUE(IsWindowEnabled(ok)) << "accepting enables OK";
    steps::PressButton(agreement, 1005);
    Sleep(300);
    EXPECT_FALSE(IsWindowEnabled(ok)) << "declining disables it again";
    // The viewer shows the agreement text.
    std::wstring shown = driver::ControlText(agreement, 2000);
    EXPECT_NE(shown.find(L"Read them all."), std::wstring::npos) << shown;
    steps::AcceptAgreement(agreement);
    // The note follows; closing it lets the menu open.
    HWND note = driver::WaitForWindow(menu.Id(), L"Note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(GetDlgItem(note, IDOK), nullptr) << "the note has only Close";
    driver::PostKey(note, VK_ESCAPE);
    HWND window = driver::WaitForWindow(menu.Id(), L"Protected menu", 10000);
    ASSERT_NE(window, nullptr);
    driver::PostKey(window, VK_ESCAPE);
    EXPECT_TRUE(menu.WaitForExit(10000));
}

TEST(Access, DecliningTheAgreementClosesTheMenu) {
    Medium medium;
    Process menu = StartProtectedMenu(
        medium, L"LICENSE_EN=1\r\nLICENSEFILE=%CURRENTDIR%\\RESOURCE\\terms.txt\r\n");
    HWND agreement = driver::WaitForWindow(menu.Id(), L"Agreement");
    ASSERT_NE(agreement, nullptr);
    driver::ClickControl(agreement, IDCANCEL);
    EXPECT_TRUE(menu.WaitForExit(10000));
}

TEST(Access, GermanTemplatesUnderAGermanUserInterface) {
    Medium medium;
    Process menu =
        StartProtectedMenu(medium, L"LICENSE_EN=1\r\nLICENSEFILE=%CURRENTDIR%\\RESOURCE\\terms.txt"
                                   L"\r\nPASSWORD_EN=1\r\nPASSWORD=" +
                                       std::wstring(kSecretCode) + L"\r\n");
    HWND agreement = driver::WaitForWindow(menu.Id(), L"Vereinbarung");
    ASSERT_NE(agreement, nullptr);
    EXPECT_EQ(driver::ControlText(agreement, 1004),
              L"Ich stimme den Bedingungen der Vereinbarung zu");
    steps::AcceptAgreement(agreement);
    HWND password = driver::WaitForWindow(menu.Id(), L"Passwort");
    ASSERT_NE(password, nullptr);
    driver::ClickControl(password, IDCANCEL);
    EXPECT_TRUE(menu.WaitForExit(10000));
}
