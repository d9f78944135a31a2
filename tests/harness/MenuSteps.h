#pragma once
// Steps of the end-to-end tests with the running menu: Menu.exe started on a medium (or on the
// demo medium) and its window waited for, its password given, its page captured at rest, and the
// menu closed as a user closes it.
#include "Driver.h"
#include "Fixture.h"
#include "ScreenImage.h"

#include <windows.h>

#include <string>

namespace steps {

// A started menu and its window (null when none showed).
struct RunningMenu {
    driver::Process process;
    HWND window = nullptr;
};

// Copies Menu.exe of the build to the medium's Menu folder and starts it there.
driver::Process StartMenu(const fixture::Medium& medium, const std::wstring& arguments = L"");
// Starts the menu on the pages the medium has and waits for its window with that title.
RunningMenu OpenMenu(const fixture::Medium& medium, const std::wstring& title);
// Writes the page as the medium's START.MENU first.
RunningMenu OpenMenuOnPage(const fixture::Medium& medium, const std::wstring& page,
                           const std::wstring& title);
// Waits until the page is painted (the client point shows the colour) and brings the window to
// the front: real input then goes where the page shows.
void ReadyForInput(const RunningMenu& menu, POINT point, COLORREF color);

// Presses a radio or check button of a dialog of the menu (BM_CLICK: the button changes its
// state and tells the dialog).
void PressButton(HWND dialog, int id);
// Accepts the agreement: "I agree" (1004), then OK.
void AcceptAgreement(HWND agreement);

// Types the password into the menu's password dialog and presses OK; false when no dialog
// showed or it stayed.
bool EnterPassword(DWORD processId, const wchar_t* password);

// Escape, as a user closes the menu; the process is expected to end.
void CloseMenu(RunningMenu& menu);
// The same for a menu window of a process the test did not start (the menu a launcher started);
// its process is ended when the window stays.
void CloseMenuWindow(HWND window);

// The demo medium's main page title.
inline constexpr wchar_t kDemoTitle[] = L"Kestrane Menu Demo";
// Menu.exe of the build on the demo medium's menu folder (/ROOT), its main page shown.
RunningMenu OpenDemoMenu(const std::wstring& demoFolder);
// Clicks a button of the demo's main page and waits for the page it opens, titled so.
bool ShowDemoPage(const RunningMenu& menu, POINT button, const std::wstring& title);
// The page as the window shows it with no button hovered and no tooltip left over; the
// background music's player shows the reference's pixels (screen::ExcludeSoundWindows).
screen::Image CaptureRestingPage(HWND window, const screen::Image& reference);

} // namespace steps
