// The system's MCI windows, made by MCIWndCreateW and driven by the MCI window messages. The
// video-for-Windows library is loaded when the first sound plays: linked in, it and the
// multimedia drivers it pulls in would be loaded at every start of the menu.
#include "ui/IMciWindows.h"

#include <mmsystem.h>
#include <vfw.h>

namespace {

class SystemMci final : public IMciWindows {
public:
    HWND Create(HWND parent, DWORD style, const std::wstring& file) override {
        using CreateFunction = HWND(VFWAPIV*)(HWND, HINSTANCE, DWORD, LPCWSTR);
        static const CreateFunction create = [] {
            HMODULE library = LoadLibraryW(L"msvfw32.dll");
            return library ? reinterpret_cast<CreateFunction>(
                                 reinterpret_cast<void*>(GetProcAddress(library, "MCIWndCreateW")))
                           : nullptr;
        }();
        HWND window =
            create ? create(parent, GetModuleHandleW(nullptr), style, file.c_str()) : nullptr;
        // A sound has no picture: the player window would show as a strip on the page. What it
        // drew while it had a size is painted over by the page.
        if (window)
            SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return window;
    }
    void Play(HWND window) override { SendMessageW(window, MCI_PLAY, 0, 0); }
    void Pause(HWND window) override { SendMessageW(window, MCI_PAUSE, 0, 0); }
    void Resume(HWND window) override { SendMessageW(window, MCI_RESUME, 0, 0); }
    void Close(HWND window) override { SendMessageW(window, WM_CLOSE, 0, 0); }
    void Notify(HWND parent, UINT message, WPARAM wParam, LPARAM lParam) override {
        PostMessageW(parent, message, wParam, lParam);
    }
};

} // namespace

IMciWindows& SystemMciWindows() {
    static SystemMci mci;
    return mci;
}
