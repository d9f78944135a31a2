#pragma once
// Steps that the designer's end-to-end tests share: the designer started on a page file, clicks
// on it, saving, a dialog waited for and typed into, and the keys of a saved page file read back.
// Plain key and mouse input (a drag too), starting a program and waiting for a title are the
// harness's (Driver.h), and so is reading a file back (Fixture.h).
#include "Driver.h"

#include <windows.h>

#include <string>
#include <vector>

namespace steps {

// A designer started on a page file: its process, main window and canvas.
struct Designer {
    driver::Process process;
    HWND window = nullptr;
    HWND canvas = nullptr;
};
// Starts Designer.exe on a page file and waits until its window shows the title, then brings it
// to the front.
Designer StartDesigner(const std::wstring& path,
                       const std::wstring& title = L"START.MENU - Designer");

// The value of a key in a section of a UTF-16 page file, as written; "(none)" when missing,
// "(no section)" when the section is.
std::wstring WrittenValue(const std::wstring& path, const std::wstring& section,
                          const std::wstring& key);

// A left click at a client point of the window.
void Click(HWND window, int x, int y);
// A left click at a point of the screen.
void ClickAt(POINT screen);
// A click with Ctrl held at a client point, sent as one run of input at the pointer.
void CtrlClick(HWND window, int x, int y);
// Two presses of the left button at a client point, quick enough to be a double click.
void DoubleClick(HWND window, int x, int y);
// The canvas's box for an object's words once it shows; null when none shows in time.
HWND WordsBox(HWND canvas);
// Opens a menu of the menu bar by its Alt key and picks an entry by its letter.
void MenuKeys(UINT menu, UINT entry);

// Brings the window to the front and presses a key chord until its title reads as given (keys
// can be lost on a busy machine); false when it never does.
bool PressUntilTitle(HWND window, UINT modifier, UINT key, const std::wstring& title);
// Saves with Ctrl+S and expects the title to say the page is clean.
void Save(const Designer& designer, const std::wstring& clean = L"START.MENU - Designer");
// A dialog of the process (not a message box) other than except, once it shows; null after the
// time.
HWND WaitForDialog(DWORD processId, HWND except = nullptr, DWORD milliseconds = 10000);
// Clicks a control of a dialog in its middle (a click sent to the control).
void ClickControl(HWND dialog, int id);
// Replaces the text of an edit field of a dialog by typing, and expects the field to show it;
// typed again when keys were lost on the way (a busy machine). A password field is checked by its
// length only.
void TypeInto(HWND dialog, int id, const std::wstring& text);
// The lines of a list box of another process.
std::vector<std::wstring> ListLines(HWND list);

// Opens a popup of the menu bar by its Alt key and goes down its commands with the Down key, as a
// person does, and closes it again with Escape: what the status bar says of each of the first
// count commands highlighted (the designer names a highlighted command there, and says when it is
// greyed); "(not highlighted)" for those it did not reach.
std::vector<std::wstring> HighlightedCommands(HWND window, DWORD processId, UINT menuKey,
                                              size_t count);

// The designer's settings (recent projects, last folders) go to %APPDATA%: the test's own for the
// scope, for the designers started in it.
class ScopedAppData {
public:
    explicit ScopedAppData(const std::wstring& folder) {
        wchar_t old[MAX_PATH] = L"";
        had_ = GetEnvironmentVariableW(L"APPDATA", old, MAX_PATH) > 0;
        old_ = old;
        SetEnvironmentVariableW(L"APPDATA", folder.c_str());
    }
    ~ScopedAppData() { SetEnvironmentVariableW(L"APPDATA", had_ ? old_.c_str() : nullptr); }

private:
    bool had_ = false;
    std::wstring old_;
};

} // namespace steps
