#include "win/PostedText.h"

#include "model/MenuMessages.h"

#include <memory>

static_assert(MenuMessages::kAppBase == WM_APP, "the program's messages start at WM_APP");

namespace PostedText {

bool Post(HWND window, UINT message, WPARAM wParam, const std::wstring& text) {
    auto copy = std::make_unique<std::wstring>(text);
    if (!window || !PostMessageW(window, message, wParam, reinterpret_cast<LPARAM>(copy.get())))
        return false;
    copy.release(); // the message owns it now
    return true;
}

std::wstring Take(LPARAM lParam) {
    std::unique_ptr<std::wstring> copy(reinterpret_cast<std::wstring*>(lParam));
    return copy ? std::move(*copy) : std::wstring();
}

void Discard(HWND window, UINT message) {
    if (!window)
        return;
    MSG msg;
    while (PeekMessageW(&msg, window, message, message, PM_REMOVE))
        Take(msg.lParam);
}

} // namespace PostedText
