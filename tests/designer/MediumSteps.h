#pragma once
// Steps that drive the designer's build-medium dialog (File > Build medium) with real input, for
// the medium's tests and for tests that go across the designer's parts.
#include "DesignerSteps.h"

#include <windows.h>

#include <string>
#include <vector>

namespace medium_steps {

// Control ids of the build-medium dialog.
constexpr int kLoose = 1601, kPacked = 1602, kSingle = 1603, kFolder = 1604, kProtect = 1606,
              kPassword = 1607, kConfirm = 1608, kForce = 1609, kStatus = 1610, kLog = 1611,
              kOpenFolder = 1612, kAllFiles = 1630, kLauncher = 1640;

// Clicks the middle of a dialog's control, as a user would.
void ClickItem(HWND dialog, int id);

// Ctrl+B: the build-medium dialog (captioned as the user interface's language has it).
HWND OpenBuildMediumDialog(const steps::Designer& designer,
                           const std::wstring& caption = L"Build medium");

struct MediumChoice {
    int layout = kPacked; // kLoose, kPacked or kSingle
    std::wstring folder;
    std::wstring password; // with protect: typed into the first field
    std::wstring confirm;  // and into the second
    bool protect = false;
    bool force = false;
    bool allFiles = false;
};

// Fills the dialog in as a user would: clicks and typed text.
void ChooseMediumOptions(HWND dialog, const MediumChoice& choice);

struct BuildOutcome {
    bool finished = false;     // the report shows (Open folder enabled)
    HWND messageBox = nullptr; // or a message box came
    std::wstring status;
    std::vector<std::wstring> lines;
};

// Waits for the report of a build that was started, or a message box.
BuildOutcome WaitForBuild(const steps::Designer& designer, HWND dialog);
// Clicks Build and waits for the report or a message box.
BuildOutcome BuildInDialog(const steps::Designer& designer, HWND dialog);

} // namespace medium_steps
