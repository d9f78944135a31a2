#pragma once
// The one place where a window or a dialog finds its object. The object comes with the window's
// creation (the create parameters at WM_NCCREATE, the dialog parameter at WM_INITDIALOG), is kept
// in the window's own data and let go at WM_NCDESTROY, when the handle is cleared. Every message
// reaches the object's handler inside a try/catch: no exception ever crosses into Windows.
#include "win/CWindow.h"

#include <windows.h>

class CWindowBase {
public:
    CWindowBase(const CWindowBase&) = delete;
    CWindowBase& operator=(const CWindowBase&) = delete;

    HWND Hwnd() const { return hwnd_; }
    // The child window of that id as a typed control (CEdit, CComboBox, CListView...); a null
    // one when there is none.
    template <typename Control = CWindow> Control Item(int id) const {
        return Control(GetDlgItem(hwnd_, id));
    }

protected:
    CWindowBase() = default;
    virtual ~CWindowBase() = default;

    // The window procedure of a registered class; CreateWindowEx's last parameter is the object.
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // The dialog procedure; CreateDialogParam's parameter is the object.
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    // A window's message; the default passes it to DefWindowProc.
    virtual LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A dialog's message, as a dialog procedure answers it; the default handles none (FALSE).
    virtual INT_PTR DialogMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // After the last message (WM_NCDESTROY), once the handle is cleared.
    virtual void OnFinalMessage() {}

    HWND hwnd_ = nullptr;

private:
    // At WM_NCDESTROY: the window lets go of its object, which hears its last message.
    static void Release(CWindowBase& self, HWND hwnd, int slot);
};
