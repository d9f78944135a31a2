#include "programs/designer/CCanvasWordsBox.h"

#include <algorithm>
#include <vector>

CCanvasWordsBox::~CCanvasWordsBox() {
    Destroy();
}

void CCanvasWordsBox::Destroy() {
    if (box_)
        DestroyWindow(box_);
    box_ = nullptr;
    open_ = false;
}

bool CCanvasWordsBox::Open(HWND canvas, int id, const RECT& object, const LOGFONTW& font,
                           bool centred, const std::wstring& words) {
    // Made anew each time: the alignment of an edit box is fixed when it is made, and a box is
    // never destroyed while it handles its own loss of the focus.
    Destroy();
    font_.Reset(CreateFontIndirectW(&font));
    box_ = CreateWindowExW(0, L"EDIT", L"",
                           WS_CHILD | WS_BORDER | ES_AUTOHSCROLL | (centred ? ES_CENTER : ES_LEFT),
                           0, 0, 1, 1, canvas, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
    if (!box_)
        return false;
    if (font_)
        SendMessageW(box_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    int lineHeight = 16;
    if (const HDC dc = GetDC(box_)) {
        const HGDIOBJ old = font_ ? SelectObject(dc, font_.Get()) : nullptr;
        TEXTMETRICW metrics{};
        if (GetTextMetricsW(dc, &metrics))
            lineHeight = metrics.tmHeight;
        if (old)
            SelectObject(dc, old);
        ReleaseDC(box_, dc);
    }
    // One line high: around the middle of a caption drawn centred, at the top of a text.
    const int height = lineHeight + 6;
    const int top = centred ? (object.top + object.bottom) / 2 - height / 2 : object.top;
    const int width = std::max<int>(object.right - object.left, 40);
    SetWindowTextW(box_, words.c_str());
    SetWindowPos(box_, HWND_TOP, object.left, top, width, height, SWP_SHOWWINDOW);
    SendMessageW(box_, EM_SETSEL, 0, -1);
    SetFocus(box_);
    open_ = true;
    return true;
}

std::wstring CCanvasWordsBox::Close() {
    if (!open_)
        return std::wstring();
    open_ = false;
    std::vector<wchar_t> text(static_cast<size_t>(GetWindowTextLengthW(box_)) + 1, L'\0');
    GetWindowTextW(box_, text.data(), static_cast<int>(text.size()));
    ShowWindow(box_, SW_HIDE);
    return std::wstring(text.data());
}
