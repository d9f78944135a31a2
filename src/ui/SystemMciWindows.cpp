// The system's MCI windows, made by MCIWndCreateW and driven by the MCI window messages.
#include "ui/IMciWindows.h"

#include <mmsystem.h>
#include <vfw.h>

namespace {

class SystemMci final : public IMciWindows {
public:
    HWND Create(HWND parent, DWORD style, const std::wstring& file) override {
        return MCIWndCreateW(parent, GetModuleHandleW(nullptr), style, file.c_str());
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
