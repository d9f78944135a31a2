/*
 * Works the build-medium dialog from opening it to reading its report. The dialog is opened and
 * filled in first; starting the build then leads into a polling wait that collects the outcome.
 */
#include "MediumSteps.h"

#include "Driver.h"

#include <algorithm>

namespace medium_steps {

using driver::Chord;
using steps::Designer;
using steps::ListLines;
using steps::TypeInto;

void ClickItem(HWND dialog, int id) {
    const HWND control = GetDlgItem(dialog, id);
    const SIZE size = driver::ClientSize(control);
    // Clicks at most 6 pixels from the left edge, at half height: a control 200 wide is hit at x =
    // 6, one 8 wide at x = 4.
    driver::SendClick(control, std::min<LONG>(size.cx / 2, 6), size.cy / 2);
    Sleep(200);
}

HWND OpenBuildMediumDialog(const Designer& designer, const std::wstring& caption) {
    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'B');
    return driver::WaitForWindow(designer.process.Id(), caption);
}

// An option left false is not clicked, so it keeps the state the dialog gave it.
void ChooseMediumOptions(HWND dialog, const MediumChoice& choice) {
    driver::BringToFront(dialog);
    ClickItem(dialog, choice.layout);
    TypeInto(dialog, kFolder, choice.folder);
    if (choice.protect) {
        ClickItem(dialog, kProtect);
        TypeInto(dialog, kPassword, choice.password);
        TypeInto(dialog, kConfirm, choice.confirm);
    }
    if (choice.force)
        ClickItem(dialog, kForce);
    if (choice.allFiles)
        ClickItem(dialog, kAllFiles);
}

BuildOutcome WaitForBuild(const Designer& designer, HWND dialog) {
    BuildOutcome outcome;
    // Looks up to 1200 times, 100 ms apart, so about two minutes. On a time-out finished is false
    // and messageBox null, yet the status and log are still read below.
    for (int i = 0; i < 1200 && !outcome.finished && !outcome.messageBox; ++i) {
        Sleep(100);
        outcome.finished = IsWindowEnabled(GetDlgItem(dialog, kOpenFolder)) != FALSE;
        for (HWND window : driver::WindowsOf(designer.process.Id()))
            if (driver::IsMessageBox(window))
                outcome.messageBox = window;
    }
    outcome.status = driver::ControlText(dialog, kStatus);
    outcome.lines = ListLines(GetDlgItem(dialog, kLog));
    return outcome;
}

BuildOutcome BuildInDialog(const Designer& designer, HWND dialog) {
    ClickItem(dialog, IDOK);
    return WaitForBuild(designer, dialog);
}

} // namespace medium_steps
