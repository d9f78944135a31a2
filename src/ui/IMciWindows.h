#pragma once
// The few calls the sound slots make on media control interface (MCI) windows. The menu uses
// the system's MCI windows; tests put a stand-in in their place.
#include <windows.h>

#include <string>

class IMciWindows {
public:
    virtual ~IMciWindows() = default;
    // A child window of parent with that style that has opened the file; null when none could
    // be made. An MCI window is made even for a file its device cannot open; it then plays
    // nothing.
    virtual HWND Create(HWND parent, DWORD style, const std::wstring& file) = 0;
    virtual void Play(HWND window) = 0;
    virtual void Pause(HWND window) = 0;
    virtual void Resume(HWND window) = 0;
    // Closes the device and destroys the window.
    virtual void Close(HWND window) = 0;
    // Posts a slot's end-of-playback notification to its parent window.
    virtual void Notify(HWND parent, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

// The system's MCI windows (MCIWndCreateW and the MCI window messages).
IMciWindows& SystemMciWindows();
