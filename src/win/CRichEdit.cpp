#include "win/CRichEdit.h"

#include "win/GdiHandles.h"

#include <algorithm>
#include <vector>

namespace {

// The class of the newest rich edit the system has. The library stays loaded for the process's
// life: its windows need it for as long as they exist.
const wchar_t* RichEditClass() {
    static const wchar_t* const name = [] {
        if (LoadLibraryW(L"Msftedit.dll"))
            return MSFTEDIT_CLASS;
        if (LoadLibraryW(L"Riched20.dll"))
            return RICHEDIT_CLASSW;
        return static_cast<const wchar_t*>(nullptr);
    }();
    return name;
}

struct StreamSource {
    const std::string* text;
    size_t offset;
};

DWORD CALLBACK ReadRtf(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* read) {
    auto* source = reinterpret_cast<StreamSource*>(cookie);
    const size_t left = source->text->size() - source->offset;
    const size_t count = std::min(left, static_cast<size_t>(std::max(size, 0L)));
    std::copy_n(source->text->data() + source->offset, count, buffer);
    source->offset += count;
    *read = static_cast<LONG>(count);
    return 0;
}

} // namespace

CRichEdit CRichEdit::CreateReadOnly(HWND parent, int id, const RECT& rect) {
    const wchar_t* name = RichEditClass();
    if (!name)
        return CRichEdit();
    HWND control = CreateWindowExW(
        WS_EX_CLIENTEDGE, name, L"",
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY |
            ES_AUTOVSCROLL | ES_NOHIDESEL,
        rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    const CRichEdit edit(control);
    if (control) {
        edit.Send(EM_SETEVENTMASK, 0, ENM_LINK);
        edit.Send(EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(GetSysColor(COLOR_WINDOW)));
        edit.Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(8, 8));
    }
    return edit;
}

bool CRichEdit::SetRtf(const std::string& rtf) const {
    StreamSource source{&rtf, 0};
    EDITSTREAM stream{};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    stream.pfnCallback = ReadRtf;
    Send(EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
    return stream.dwError == 0 && Length() > 0;
}

long CRichEdit::Length() const {
    GETTEXTLENGTHEX length{GTL_NUMCHARS | GTL_PRECISE, 1200};
    return static_cast<long>(Send(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
}

std::wstring CRichEdit::TextRange(long begin, long end) const {
    if (end <= begin)
        return std::wstring();
    std::vector<wchar_t> buffer(static_cast<size_t>(end - begin) + 1, L'\0');
    TEXTRANGEW range{{begin, end}, buffer.data()};
    const LRESULT copied = Send(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    return std::wstring(buffer.data(), static_cast<size_t>(std::max<LRESULT>(copied, 0)));
}

CHARFORMAT2W CRichEdit::FormatOf(long begin, long end) const {
    CHARRANGE range{begin, end};
    Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    Send(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return format;
}

void CRichEdit::MakeLink(long begin, long end) const {
    CHARRANGE range{begin, end};
    Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_LINK;
    format.dwEffects = CFE_LINK;
    Send(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

void CRichEdit::ScrollToTop(long position) const {
    CHARRANGE caret{position, position};
    Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    // By pixels: lines of headings, tables and pictures differ in height.
    POINT scroll{};
    Send(EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll));
    POINTL at{};
    Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), position);
    POINT target{0, std::max(0L, scroll.y + at.y)};
    Send(EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&target));
}

int CRichEdit::TextWidthTwips() const {
    RECT client{};
    GetClientRect(Handle(), &client);
    const WindowDC screen(nullptr);
    const int dpi = screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSX) : 96;
    const int pixels = std::max(200L, client.right - client.left - 24);
    return MulDiv(pixels, 1440, dpi > 0 ? dpi : 96);
}
