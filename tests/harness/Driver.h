#pragma once
// The end-to-end driver: starts programs, finds their windows by title, reads control texts by
// id (a message box's text is control 0xFFFF), posts clicks, keys and mouse moves, and samples
// pixels of what is on screen.
#include <windows.h>

#include <string>
#include <vector>

namespace driver {

// A started program; killed at the end of the scope if it still runs.
class Process {
public:
    Process() = default;
    ~Process();
    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Starts program with the command-line arguments (already quoted as needed) in folder
    // (empty: the program's own folder).
    bool Start(const std::wstring& program, const std::wstring& arguments = L"",
               const std::wstring& folder = L"");
    DWORD Id() const { return id_; }
    bool Running() const;
    // True when the process ended within the time.
    bool WaitForExit(DWORD milliseconds);
    DWORD ExitCode() const;
    void Kill();

private:
    HANDLE handle_ = nullptr;
    DWORD id_ = 0;
};

// Top-level visible windows of a process (all processes when id is 0).
std::vector<HWND> WindowsOf(DWORD processId);
// Waits for a visible top-level window of the process with exactly that title.
HWND WaitForWindow(DWORD processId, const std::wstring& title, DWORD milliseconds = 20000);
// Starts the program (see Process::Start) and waits for its window with exactly that title; null
// when it did not start or no such window showed in time.
HWND StartWithWindow(Process& process, const std::wstring& program, const std::wstring& arguments,
                     const std::wstring& title, DWORD milliseconds = 20000);
// Waits for a message box of the process: a dialog that has the static control 0xFFFF.
HWND WaitForMessageBox(DWORD processId, DWORD milliseconds = 20000);
bool IsMessageBox(HWND window);

// True once the window's title reads as given (within the time).
bool WaitForTitle(HWND window, const std::wstring& title, DWORD milliseconds = 5000);
// True once the window is gone.
bool WaitUntilGone(HWND window, DWORD milliseconds = 10000);

std::wstring WindowText(HWND window);
std::wstring ControlText(HWND window, int id);
// The text of a control of another process, however long (not of a password field: Windows
// keeps those).
std::wstring ControlText(HWND control);
SIZE ClientSize(HWND window);
RECT WindowRect(HWND window);
// The colour on screen at a point of the window's client area.
COLORREF ClientPixel(HWND window, int x, int y);
// Waits until the client point shows the colour (a window is shown before it is painted, and on
// a machine under load the paint may follow a while later); the colour it shows at the end.
COLORREF WaitForClientPixel(HWND window, int x, int y, COLORREF expected,
                            DWORD milliseconds = 3000);

void PostKey(HWND window, UINT virtualKey);
void PostClick(HWND window, int x, int y);
void PostMouseMove(HWND window, int x, int y);
// Clicks a control (a button of a dialog, say) by its id.
bool ClickControl(HWND window, int id);

// Real input, as a person gives it (SendInput): it goes where the system sends such input, not
// to a window of the test's choosing, so a window that is disabled behind a modal box gets none.
// Brings the window to the front, so that keys go to it.
bool BringToFront(HWND window);
// Moves the pointer to the client point of the window and presses and releases the left button
// there, without bringing the window to the front first.
void SendClick(HWND window, int x, int y);
// Presses and releases a key; it goes to the window that has the keyboard focus.
void SendKey(UINT virtualKey);
// Moves the mouse pointer to a point of the screen.
void PointerTo(POINT screen);
// Presses or lets go of the left button (MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP).
void LeftButton(DWORD flag);
// A client point of the window on the screen.
POINT OnScreen(HWND window, int x, int y);
// Presses at a client point of the window, moves by (dx, dy) in eight steps and lets go. The
// screen points are fixed first, as the window may move under the pointer.
void Drag(HWND window, int x, int y, int dx, int dy);
// A key pressed together with a modifier (VK_CONTROL, VK_SHIFT, VK_MENU), or alone for 0.
void Chord(UINT modifier, UINT key);
// Types text as Unicode key presses into the window that has the focus; a line break is the
// Return key.
void Type(const std::wstring& text);
// Puts the pointer in the screen's top left corner, away from every button. Wine moves the real
// pointer only for a process with a window in front, so a small one is shown meanwhile.
void ParkPointer();

// The visible child window of that class, or null.
HWND VisibleChild(HWND window, const wchar_t* className);

// Saves what the screen shows of the window (the whole screen when window is null) as PNG.
bool SaveScreenshot(HWND window, const std::wstring& path);

} // namespace driver
