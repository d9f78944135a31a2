#include "programs/designer/CHelpDlg.h"

#include "base/Text.h"
#include "programs/designer/resource.h"

#include <algorithm>
#include <utility>

namespace {

// An edit control breaks lines only at CR LF.
std::wstring WithCrLf(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r'))
            out += L'\r';
        out += text[i];
    }
    return out;
}

const DialogTexts::Entry kTexts[] = {{DialogTexts::kCaption, IDS_HELP_CAPTION},
                                     {IDC_HELP_WHOLE, IDS_HELP_WHOLE},
                                     {IDCANCEL, IDS_HELP_CLOSE}};

} // namespace

std::wstring BuiltInFormatReference() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const HRSRC info = FindResourceW(instance, MAKEINTRESOURCEW(IDR_FORMAT_REFERENCE), RT_RCDATA);
    const HGLOBAL handle = info ? LoadResource(instance, info) : nullptr;
    const auto* data = static_cast<const char*>(handle ? LockResource(handle) : nullptr);
    const DWORD size = info ? SizeofResource(instance, info) : 0;
    if (!data || size == 0)
        return std::wstring();
    std::string bytes(data, size);
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes.erase(0, 3);
    return FromUtf8(bytes);
}

CHelpDlg::CHelpDlg(std::wstring text, std::wstring whole)
    : CDialog(IDD_HELP, kTexts), text_(std::move(text)), whole_(std::move(whole)) {}

BOOL CHelpDlg::OnInitDialog() {
    const HWND box = GetDlgItem(Hwnd(), IDC_HELP_TEXT);
    // The whole reference is longer than an edit control takes by default.
    SendMessageW(box, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    ShowText(text_);
    Arrange();
    SetFocus(box);
    SendMessageW(box, EM_SETSEL, 0, 0);
    return FALSE;
}

void CHelpDlg::ShowText(const std::wstring& text) {
    const HWND box = GetDlgItem(Hwnd(), IDC_HELP_TEXT);
    SetWindowTextW(box, WithCrLf(text).c_str());
    SendMessageW(box, EM_SETSEL, 0, 0);
    SendMessageW(box, EM_SCROLLCARET, 0, 0);
}

bool CHelpDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (id == IDC_HELP_WHOLE && code == BN_CLICKED) {
        ShowText(whole_);
        SetFocus(GetDlgItem(Hwnd(), IDC_HELP_TEXT));
        return true;
    }
    // Return in the text closes nothing; only Close and Escape end the window.
    if (id == IDOK)
        return true;
    return CDialog::OnCommand(id, code, control);
}

bool CHelpDlg::OnMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message == WM_SIZE) {
        Arrange();
        result = 0;
        return true;
    }
    if (message == WM_GETMINMAXINFO) {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {320, 200};
        result = 0;
        return true;
    }
    return false;
}

// The text fills the window above a row of the two buttons, at their sizes from the template.
void CHelpDlg::Arrange() {
    const HWND box = GetDlgItem(Hwnd(), IDC_HELP_TEXT);
    const HWND whole = GetDlgItem(Hwnd(), IDC_HELP_WHOLE);
    const HWND close = GetDlgItem(Hwnd(), IDCANCEL);
    if (!box || !whole || !close)
        return;
    RECT client{}, margin{7, 7, 7, 7}, wholeRect{}, closeRect{};
    GetClientRect(Hwnd(), &client);
    MapDialogRect(Hwnd(), &margin);
    GetWindowRect(whole, &wholeRect);
    GetWindowRect(close, &closeRect);
    const int m = margin.left;
    const int buttonHeight = wholeRect.bottom - wholeRect.top;
    const int buttonTop = client.bottom - m - buttonHeight;
    MoveWindow(whole, m, buttonTop, wholeRect.right - wholeRect.left, buttonHeight, TRUE);
    const int closeWidth = closeRect.right - closeRect.left;
    MoveWindow(close, client.right - m - closeWidth, buttonTop, closeWidth, buttonHeight, TRUE);
    MoveWindow(box, m, m, std::max(10L, client.right - 2 * m),
               std::max(10L, static_cast<LONG>(buttonTop - 2 * m)), TRUE);
}
