#include "win/CListBox.h"

#include "win/GdiHandles.h"

namespace {

// Room beside the text for the item's margins.
constexpr int kTextMargin = 8;

} // namespace

std::wstring CListBox::ItemText(int index) const {
    const LRESULT length = Send(LB_GETTEXTLEN, static_cast<WPARAM>(index));
    if (length == LB_ERR || length <= 0)
        return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT copied =
        Send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

void CListBox::WidenFor(const std::wstring& text) const {
    SIZE size{};
    {
        const WindowDC dc(Handle());
        const ScopedSelect font(dc.Get(), Font());
        GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &size);
    }
    if (size.cx + kTextMargin > HorizontalExtent())
        SetHorizontalExtent(size.cx + kTextMargin);
}
