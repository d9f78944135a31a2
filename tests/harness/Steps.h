#pragma once
// Steps that any end-to-end test takes with a program under test, checked through GoogleTest:
// a title waited for, a message box read and closed.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace steps {

// Waits for the window's title to read as given; the failure says what it reads instead.
testing::AssertionResult TitleBecomes(HWND window, const std::wstring& title,
                                      DWORD milliseconds = 5000);

// A message box of a process as it was shown, once closed with OK.
struct ClosedBox {
    bool shown = false;
    std::wstring caption;
    std::wstring text = L"(no message box)";
    bool closed = false; // gone after OK
};
// Waits for a message box of the process, reads it and presses its OK (expected to be there).
ClosedBox CloseMessageBox(DWORD processId, DWORD milliseconds = 20000);

} // namespace steps
