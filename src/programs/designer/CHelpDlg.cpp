#include "programs/designer/CHelpDlg.h"

#include "base/Text.h"
#include "edit/MarkdownText.h"
#include "programs/designer/resource.h"
#include "win/CEdit.h"

#include <algorithm>
#include <utility>

namespace {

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
    const auto box = Item<CEdit>(IDC_HELP_TEXT);
    // The whole reference is longer than an edit control takes by default.
    box.SetLimit(0x7FFFFFFE);
    box.SetFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    ShowText(text_);
    Arrange();
    box.Focus();
    box.SetSelection(0, 0);
    return FALSE;
}

void CHelpDlg::ShowText(const std::wstring& text) {
    const auto box = Item<CEdit>(IDC_HELP_TEXT);
    box.SetText(ReadableMarkdown(text));
    box.SetSelection(0, 0);
    box.ScrollCaret();
}

bool CHelpDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (id == IDC_HELP_WHOLE && code == BN_CLICKED) {
        ShowText(whole_);
        Item(IDC_HELP_TEXT).Focus();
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
    const CWindow box = Item(IDC_HELP_TEXT);
    const CWindow whole = Item(IDC_HELP_WHOLE);
    const CWindow close = Item(IDCANCEL);
    if (!box || !whole || !close)
        return;
    RECT client{}, margin{7, 7, 7, 7};
    GetClientRect(Hwnd(), &client);
    MapDialogRect(Hwnd(), &margin);
    const RECT wholeRect = whole.ScreenRect();
    const RECT closeRect = close.ScreenRect();
    const LONG m = margin.left;
    const LONG buttonHeight = wholeRect.bottom - wholeRect.top;
    const LONG buttonTop = client.bottom - m - buttonHeight;
    whole.Move({m, buttonTop, m + wholeRect.right - wholeRect.left, buttonTop + buttonHeight});
    const LONG closeWidth = closeRect.right - closeRect.left;
    close.Move(
        {client.right - m - closeWidth, buttonTop, client.right - m, buttonTop + buttonHeight});
    box.Move({m, m, m + std::max(10L, client.right - 2 * m), m + std::max(10L, buttonTop - 2 * m)});
}
