// The agreement, the note and the password that a project can ask for before its menu opens.
#include "Driver.h"
#include "Fixture.h"

#include <windows.h>

#include <gtest/gtest.h>

using driver::Process;
using fixture::Medium;
using fixture::ProjectText;

namespace {

// The code the project stores for the password "secret1".
const wchar_t kSecretCode[] = L"07-0000000695-1407212456";

Process StartMenu(const Medium& medium, const std::wstring& access) {
    Process menu;
    medium.AddAnsi(L"Menu\\RESOURCE\\terms.txt", "Terms of use\r\nRead them all.\r\n");
    EXPECT_TRUE(medium.AddUtf16(
        L"Menu\\RESOURCE\\START.MENU",
        ProjectText(L"Main", L"Protected menu", 300, 200, L"(0,0,255)", L"[ACCESS]\r\n" + access)));
    EXPECT_TRUE(medium.CopyProgram(L"Menu.exe", L"Menu\\Menu.exe"));
    EXPECT_TRUE(menu.Start(medium.Path(L"Menu\\Menu.exe")));
    return menu;
}

// A real click: the button changes its state and tells the dialog.
void Press(HWND dialog, int id) {
    PostMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

bool WaitUntilGone(HWND window) {
    for (int i = 0; i < 100 && IsWindow(window); ++i)
        Sleep(50);
    return !IsWindow(window);
}

// Types into the password dialog and presses OK; the dialog is then gone.
void EnterPassword(Process& menu, const wchar_t* password) {
    HWND dialog = driver::WaitForWindow(menu.Id(), L"Password");
    ASSERT_NE(dialog, nullptr);
    SendMessageW(GetDlgItem(dialog, 1006), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(password));
    driver::ClickControl(dialog, IDOK);
    ASSERT_TRUE(WaitUntilGone(dialog));
}

void CloseWrongPasswordMessage(Process& menu) {
    HWND box = driver::WaitForMessageBox(menu.Id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(driver::ControlText(box, 0xFFFF), L"The password is not correct!");
    EXPECT_EQ(driver::WindowText(box), L"Menu");
    driver::ClickControl(box, IDOK);
    ASSERT_TRUE(WaitUntilGone(box));
}

} // namespace

TEST(Access, RightPasswordAtTheSixthTryOpensTheMenu) {
    Medium medium;
    Process menu =
        StartMenu(medium, L"PASSWORD_EN=1\r\nPASSWORD=" + std::wstring(kSecretCode) + L"\r\n");
    for (int attempt = 0; attempt < 5; ++attempt) {
        EnterPassword(menu, L"wrong!");
        CloseWrongPasswordMessage(menu);
    }
    EnterPassword(menu, L"secret1");
    HWND window = driver::WaitForWindow(menu.Id(), L"Protected menu", 10000);
    ASSERT_NE(window, nullptr);
    driver::PostKey(window, VK_ESCAPE);
    EXPECT_TRUE(menu.WaitForExit(10000));
}

TEST(Access, SixWrongPasswordsCloseTheMenu) {
    Medium medium;
    Process menu =
        StartMenu(medium, L"PASSWORD_EN=1\r\nPASSWORD=" + std::wstring(kSecretCode) + L"\r\n");
    for (int attempt = 0; attempt < 6; ++attempt) {
        EnterPassword(menu, L"abc"); // comes back padded, and still wrong
        CloseWrongPasswordMessage(menu);
    }
    EXPECT_TRUE(menu.WaitForExit(10000));
    EXPECT_EQ(driver::WaitForWindow(menu.Id(), L"Protected menu", 100), nullptr);
}

TEST(Access, AgreementOkFollowsTheRadioButtonsThenTheNote) {
    Medium medium;
    Process menu =
        StartMenu(medium, L"LICENSE_EN=1\r\nLICENSEFILE=%CURRENTDIR%\\RESOURCE\\terms.txt"
                          L"\r\nNOTE_EN=1\r\nNOTEFILE=%CURRENTDIR%\\RESOURCE\\terms.txt\r\n");
    HWND agreement = driver::WaitForWindow(menu.Id(), L"Agreement");
    ASSERT_NE(agreement, nullptr);
    HWND ok = GetDlgItem(agreement, IDOK);
    EXPECT_FALSE(IsWindowEnabled(ok));
    Press(agreement, 1004);
    Sleep(300);
    EXPECT_TRUE(IsWindowEnabled(ok)) << "accepting enables OK";
    Press(agreement, 1005);
    Sleep(300);
    EXPECT_FALSE(IsWindowEnabled(ok)) << "declining disables it again";
    // The viewer shows the agreement text.
    std::wstring shown = driver::ControlText(agreement, 2000);
    EXPECT_NE(shown.find(L"Read them all."), std::wstring::npos) << shown;
    Press(agreement, 1004);
    Sleep(300);
    driver::ClickControl(agreement, IDOK);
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
    Process menu =
        StartMenu(medium, L"LICENSE_EN=1\r\nLICENSEFILE=%CURRENTDIR%\\RESOURCE\\terms.txt\r\n");
    HWND agreement = driver::WaitForWindow(menu.Id(), L"Agreement");
    ASSERT_NE(agreement, nullptr);
    driver::ClickControl(agreement, IDCANCEL);
    EXPECT_TRUE(menu.WaitForExit(10000));
}

TEST(Access, GermanTemplatesUnderAGermanUserInterface) {
    Medium medium;
    Process menu =
        StartMenu(medium, L"LICENSE_EN=1\r\nLICENSEFILE=%CURRENTDIR%\\RESOURCE\\terms.txt"
                          L"\r\nPASSWORD_EN=1\r\nPASSWORD=" +
                              std::wstring(kSecretCode) + L"\r\n");
    HWND agreement = driver::WaitForWindow(menu.Id(), L"Vereinbarung");
    ASSERT_NE(agreement, nullptr);
    EXPECT_EQ(driver::ControlText(agreement, 1004),
              L"Ich stimme den Bedingungen der Vereinbarung zu");
    Press(agreement, 1004);
    Sleep(300);
    driver::ClickControl(agreement, IDOK);
    HWND password = driver::WaitForWindow(menu.Id(), L"Passwort");
    ASSERT_NE(password, nullptr);
    driver::ClickControl(password, IDCANCEL);
    EXPECT_TRUE(menu.WaitForExit(10000));
}
