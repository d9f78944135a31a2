#include "win/CDialog.h"
#include "win/StartupTrace.h"

#include <cstring>
#include <vector>

CDialog::~CDialog() {
    // Derived parts are already gone here, so messages sent during this destruction reach only the
    // handlers of this class.
    if (hwnd_)
        DestroyWindow(hwnd_);
}

namespace {

// Where a template keeps its style: after dlgVer, signature, helpID and exStyle in the extended
// form, first in the plain one.
constexpr size_t kExtendedStyleOffset = 12;

} // namespace

HWND CDialog::CreateFromTemplate(HWND parent) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto param = reinterpret_cast<LPARAM>(static_cast<CWindowBase*>(this));
    if (!extraStyle_)
        return CreateDialogParamW(instance, MAKEINTRESOURCEW(templateId_), parent,
                                  &CWindowBase::DialogProc, param);
    HRSRC info = FindResourceW(instance, MAKEINTRESOURCEW(templateId_), RT_DIALOG);
    HGLOBAL handle = info ? LoadResource(instance, info) : nullptr;
    const auto* data = static_cast<const BYTE*>(handle ? LockResource(handle) : nullptr);
    const DWORD size = info ? SizeofResource(instance, info) : 0;
    if (!data || size < kExtendedStyleOffset + sizeof(DWORD))
        return nullptr;
    std::vector<DWORD> copy((size + sizeof(DWORD) - 1) / sizeof(DWORD)); // DWORD-aligned
    auto* bytes = reinterpret_cast<BYTE*>(copy.data());
    std::memcpy(bytes, data, size);
    WORD signature = 0;
    std::memcpy(&signature, bytes + 2, sizeof signature);
    const size_t offset = signature == 0xFFFF ? kExtendedStyleOffset : 0;
    DWORD style = 0;
    std::memcpy(&style, bytes + offset, sizeof style);
    style |= extraStyle_;
    std::memcpy(bytes + offset, &style, sizeof style);
    return CreateDialogIndirectParamW(instance, reinterpret_cast<LPCDLGTEMPLATEW>(bytes), parent,
                                      &CWindowBase::DialogProc, param);
}

INT_PTR CDialog::DoModal(HWND parent) {
    ended_ = false;
    result_ = -1;
    HWND created = CreateFromTemplate(parent);
    if (!created)
        return -1;
    StartupMark("dialog: created");
    const bool parentWasEnabled = parent && IsWindowEnabled(parent);
    if (parentWasEnabled)
        EnableWindow(parent, FALSE);
    if (!ended_ && !IsWindowVisible(created))
        ShowWindow(created, SW_SHOW);
    StartupMark("dialog: shown");

    MSG msg;
    bool quit = false;
    while (!ended_) {
        BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            quit = got == 0;
            break;
        }
        if (!PreTranslateMessage(msg) && !IsDialogMessageW(hwnd_, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    if (parentWasEnabled)
        EnableWindow(parent, TRUE);
    // The dialog still answers while it is destroyed (WM_DESTROY); the handle goes with its
    // last message.
    if (hwnd_)
        DestroyWindow(hwnd_);
    if (quit)
        PostQuitMessage(static_cast<int>(msg.wParam));
    return result_;
}

bool CDialog::CreateModeless(HWND owner) {
    modeless_ = true;
    ended_ = false;
    HWND created = CreateFromTemplate(owner);
    if (!created)
        return false;
    if (!IsWindowVisible(created))
        ShowWindow(created, SW_SHOW);
    return true;
}

bool CDialog::IsModelessMessage(MSG& msg) {
    if (!modeless_ || !hwnd_ || (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd)))
        return false;
    return PreTranslateMessage(msg) || IsDialogMessageW(hwnd_, &msg);
}

void CDialog::EndDialog(INT_PTR result) {
    result_ = result;
    ended_ = true;
    if (modeless_) {
        if (hwnd_)
            DestroyWindow(hwnd_);
        return;
    }
    // Wake the modal loop in case the call came from outside a message.
    if (hwnd_)
        PostMessageW(hwnd_, WM_NULL, 0, 0);
}

bool CDialog::OnCommand(UINT id, UINT, HWND) {
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

bool CDialog::PreTranslateMessage(MSG&) {
    return false;
}

bool CDialog::OnMessage(UINT, WPARAM, LPARAM, LRESULT&) {
    return false;
}

INT_PTR CDialog::DialogMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        texts_.ApplyTo(hwnd_);
        return OnInitDialog();
    case WM_COMMAND:
        return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)) ? TRUE
                                                                                         : FALSE;
    default:
        break;
    }
    LRESULT result = 0;
    if (!OnMessage(message, wParam, lParam, result))
        return FALSE;
    switch (message) {
    // These messages return their value directly from a dialog procedure.
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
        return static_cast<INT_PTR>(result);
    default:
        SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, result);
        return TRUE;
    }
}
