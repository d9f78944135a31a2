#include "win/CWindowBase.h"

namespace {

// The window data slot for each kind of procedure.
constexpr int kWindowSlot = GWLP_USERDATA;
constexpr int kDialogSlot = DWLP_USER;

} // namespace

void CWindowBase::Release(CWindowBase& self, HWND hwnd, int slot) {
    SetWindowLongPtrW(hwnd, slot, 0);
    self.hwnd_ = nullptr;
    try {
        self.OnFinalMessage();
    } catch (...) {
    }
}

LRESULT CALLBACK CWindowBase::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = static_cast<CWindowBase*>(
            reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        if (created) {
            created->hwnd_ = hwnd;
            SetWindowLongPtrW(hwnd, kWindowSlot, reinterpret_cast<LONG_PTR>(created));
        }
    }
    auto* self = reinterpret_cast<CWindowBase*>(GetWindowLongPtrW(hwnd, kWindowSlot));
    if (!self || self->hwnd_ != hwnd)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    LRESULT result = 0;
    try {
        result = self->WindowMessage(message, wParam, lParam);
    } catch (...) {
        result = DefWindowProcW(hwnd, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY)
        Release(*self, hwnd, kWindowSlot);
    return result;
}

INT_PTR CALLBACK CWindowBase::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* created = reinterpret_cast<CWindowBase*>(lParam);
        if (created) {
            created->hwnd_ = hwnd;
            SetWindowLongPtrW(hwnd, kDialogSlot, lParam);
        }
    }
    auto* self = reinterpret_cast<CWindowBase*>(GetWindowLongPtrW(hwnd, kDialogSlot));
    if (!self || self->hwnd_ != hwnd)
        return FALSE;
    INT_PTR result = FALSE;
    try {
        result = self->DialogMessage(message, wParam, lParam);
    } catch (...) {
        result = FALSE;
    }
    if (message == WM_NCDESTROY)
        Release(*self, hwnd, kDialogSlot);
    return result;
}

LRESULT CWindowBase::WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

INT_PTR CWindowBase::DialogMessage(UINT, WPARAM, LPARAM) {
    return FALSE;
}
