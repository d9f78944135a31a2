#include "ui/CMIRO_RichEditCtrl.h"
#include "win/CommonControls.h"

#include <richedit.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr UINT_PTR kSubclassId = 1;

// The rich edit library is loaded with the first control, once.
void LoadRichEditLibrary() {
    if (!GetModuleHandleW(L"riched20.dll"))
        LoadLibraryW(L"riched20.dll");
}

// The disk reader ends a file with two zero bytes so that UTF-16 text is terminated; the control
// would take them (and any other trailing zeros) as characters. They are not part of the text.
int32_t WithoutTrailingZeros(const uint8_t* data, int32_t size, bool unicode) {
    if (unicode) {
        size -= size % 2;
        while (size >= 2 && data[size - 1] == 0 && data[size - 2] == 0)
            size -= 2;
    } else {
        while (size >= 1 && data[size - 1] == 0)
            --size;
    }
    return size;
}

// The control takes a CR at the end of one piece and the LF at the start of the next for two
// line breaks; a piece of plain text therefore never ends between the two.
int32_t KeepLineBreakWhole(const uint8_t* piece, int32_t size, bool unicode) {
    const int32_t unit = unicode ? 2 : 1;
    int32_t whole = size - size % unit;
    if (whole > unit && piece[whole - unit] == '\r' && (!unicode || piece[whole - 1] == 0))
        whole -= unit;
    return whole > 0 ? whole : size;
}

} // namespace

CMIRO_RichEditCtrl::~CMIRO_RichEditCtrl() {
    if (hwnd_)
        DestroyWindow(hwnd_);
}

bool CMIRO_RichEditCtrl::Create(DWORD style, const Rect& rect, HWND parent, int id) {
    if (hwnd_)
        return false;
    LoadRichEditLibrary();
    hwnd_ = CreateWindowExW(0, RICHEDIT_CLASSW, L"", style, rect.left, rect.top,
                            rect.right - rect.left, rect.bottom - rect.top, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            GetModuleHandleW(nullptr), nullptr);
    if (!hwnd_)
        return false;
    commoncontrols::SetWindowSubclass(hwnd_, &SubclassProc, kSubclassId, 0);
    return true;
}

bool CMIRO_RichEditCtrl::StreamIn(const uint8_t* data, int32_t size, bool rtf) {
    if (!hwnd_ || !data || size <= 0)
        return false;
    int format = rtf ? SF_RTF : SF_TEXT;
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
        data += 2;
        size -= 2;
        format |= SF_UNICODE;
    }
    if (!rtf)
        size = WithoutTrailingZeros(data, size, (format & SF_UNICODE) != 0);
    format_ = format;
    if (size > 0 && !data_.Assign(size, data))
        return false;
    remaining_ = size > 0 ? size : 0;
    EDITSTREAM stream{};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(this);
    stream.pfnCallback = &StreamCallback;
    // Windows stops a stream at the control's text limit, 32K characters unless raised.
    SendMessageW(hwnd_, EM_EXLIMITTEXT, 0, 0x7FFFFFFE);
    SendMessageW(hwnd_, EM_STREAMIN, static_cast<WPARAM>(format),
                 reinterpret_cast<LPARAM>(&stream));
    data_.Allocate(0, false);
    remaining_ = 0;
    return stream.dwError == 0;
}

DWORD CALLBACK CMIRO_RichEditCtrl::StreamCallback(DWORD_PTR cookie, LPBYTE buffer, LONG count,
                                                  LONG* done) {
    auto* self = reinterpret_cast<CMIRO_RichEditCtrl*>(cookie);
    int32_t handed = std::max<int32_t>(0, std::min<int32_t>(count, self->remaining_));
    const int32_t offset = self->data_.Size() - self->remaining_;
    if ((self->format_ & SF_TEXT) && handed < self->remaining_)
        handed = KeepLineBreakWhole(self->data_.Data() + offset, handed,
                                    (self->format_ & SF_UNICODE) != 0);
    if (handed > 0) {
        std::memcpy(buffer, self->data_.Data() + offset, static_cast<size_t>(handed));
        self->remaining_ -= handed;
    }
    *done = handed;
    return 0;
}

LRESULT CALLBACK CMIRO_RichEditCtrl::SubclassProc(HWND hwnd, UINT message, WPARAM wParam,
                                                  LPARAM lParam, UINT_PTR idSubclass, DWORD_PTR) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        return 0; // no caret, no selection
    case WM_NCDESTROY:
        commoncontrols::RemoveWindowSubclass(hwnd, &SubclassProc, idSubclass);
        break;
    default:
        break;
    }
    return commoncontrols::DefSubclassProc(hwnd, message, wParam, lParam);
}
