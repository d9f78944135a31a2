#pragma once
// Steps of the designer's project commands under real input, for any end-to-end test: a new
// project through File > New, a test run with F5 and the menu it starts.
#include "DesignerSteps.h"

#include <windows.h>

#include <string>

namespace project_steps {

// The shared input steps, under the names these steps were first declared with.
using driver::Chord;
using driver::Type;
using steps::WaitForDialog;

// File > New with Ctrl+N in the designer's window: picks the template at index in the dialog's
// list (0 single, 1 subpages, 2 installer), types the title and the folder and presses Return.
// True when the dialog showed and closed.
bool NewProjectThroughDialog(DWORD designerProcess, HWND designerWindow, int templateIndex,
                             const std::wstring& title, const std::wstring& folder);

// A menu that the designer started.
struct StartedMenu {
    HWND window = nullptr;
    DWORD processId = 0;
};
// The first visible window of a program the designer started, once one shows.
// A process to pass over may be given (the menu of an earlier run that is on its way out).
StartedMenu WaitForStartedMenu(DWORD designerProcess, DWORD milliseconds = 20000,
                               DWORD passOver = 0);
// Brings the designer's window to the front, presses F5 and returns the window of the menu it
// started (null window when none showed; a dialog or box of the designer is not waited out).
StartedMenu PressF5(DWORD designerProcess, HWND designerWindow, DWORD milliseconds = 20000,
                    DWORD passOver = 0);
// Ends every program the designer started.
void EndStartedPrograms(DWORD designerProcess);

} // namespace project_steps
