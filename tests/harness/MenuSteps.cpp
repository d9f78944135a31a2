#include "MenuSteps.h"

#include <gtest/gtest.h>

namespace steps {

namespace {

// The agreement dialog's "I agree" radio button: pressed, it enables OK.
constexpr int kAgreeButton = 1004;

} // namespace

driver::Process StartMenu(const fixture::Medium& medium, const std::wstring& arguments) {
    driver::Process menu;
    EXPECT_TRUE(medium.CopyProgram(L"Menu.exe", fixture::kMenuProgram));
    EXPECT_TRUE(menu.Start(medium.Path(fixture::kMenuProgram), arguments));
    return menu;
}

RunningMenu OpenMenu(const fixture::Medium& medium, const std::wstring& title) {
    RunningMenu menu;
    menu.process = StartMenu(medium);
    menu.window = driver::WaitForWindow(menu.process.Id(), title);
    EXPECT_NE(menu.window, nullptr) << "no menu window titled " << testing::PrintToString(title);
    return menu;
}

RunningMenu OpenMenuOnPage(const fixture::Medium& medium, const std::wstring& page,
                           const std::wstring& title) {
    EXPECT_TRUE(medium.AddUtf16(fixture::kStartPage, page));
    return OpenMenu(medium, title);
}

void ReadyForInput(const RunningMenu& menu, POINT point, COLORREF color) {
    if (!menu.window)
        return;
    driver::WaitForClientPixel(menu.window, point.x, point.y, color);
    EXPECT_TRUE(driver::BringToFront(menu.window));
}

void PressButton(HWND dialog, int id) {
    PostMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

void AcceptAgreement(HWND agreement) {
    PressButton(agreement, kAgreeButton);
    Sleep(300);
    driver::ClickControl(agreement, IDOK);
}

bool EnterPassword(DWORD processId, const wchar_t* password) {
    const HWND dialog = driver::WaitForWindow(processId, L"Password");
    if (!dialog)
        return false;
    SendMessageW(GetDlgItem(dialog, 1006), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(password));
    driver::ClickControl(dialog, IDOK);
    return driver::WaitUntilGone(dialog, 5000);
}

void CloseMenu(RunningMenu& menu) {
    driver::PostKey(menu.window, VK_ESCAPE);
    EXPECT_TRUE(menu.process.WaitForExit(10000));
}

void CloseMenuWindow(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    driver::PostKey(window, VK_ESCAPE);
    if (driver::WaitUntilGone(window))
        return;
    ADD_FAILURE() << "the menu did not close on Escape";
    if (HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, processId)) {
        TerminateProcess(process, 1);
        CloseHandle(process);
    }
}

RunningMenu OpenDemoMenu(const std::wstring& demoFolder) {
    RunningMenu menu;
    menu.window = driver::StartWithWindow(menu.process, fixture::BinFolder() + L"\\Menu.exe",
                                          L"/ROOT=" + fixture::Quoted(demoFolder), kDemoTitle);
    EXPECT_NE(menu.window, nullptr) << "no window of the demo's main page";
    return menu;
}

bool ShowDemoPage(const RunningMenu& menu, POINT button, const std::wstring& title) {
    Sleep(300);
    driver::PostClick(menu.window, button.x, button.y);
    return driver::WaitForWindow(menu.process.Id(), title, 10000) != nullptr;
}

screen::Image CaptureRestingPage(HWND window, const screen::Image& reference) {
    driver::PostMouseMove(window, 2, 2);
    // A hover that has ended may still show the floating tooltip for a while, and the window's
    // 1.5-second timer may still draw the tooltip area's default text straight onto the screen;
    // after both, a full repaint shows the page.
    Sleep(1700);
    for (int wait = 0; wait < 50 && driver::VisibleChild(window, L"MIRO_TooltipWnd"); ++wait)
        Sleep(100);
    // Windows that appear under the pointer meanwhile (the background music's player, just after
    // the first paint) let the window look at the pointer again: leave the buttons once more.
    driver::PostMouseMove(window, 2, 2);
    Sleep(100);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Sleep(300);
    screen::Image shot = screen::CaptureClient(window);
    screen::ExcludeSoundWindows(window, reference, shot);
    return shot;
}

} // namespace steps
