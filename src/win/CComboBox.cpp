#include "win/CComboBox.h"

#include <cwchar>

std::wstring CComboBox::ItemText(int index) const {
    const int length = ItemTextLength(index);
    if (length <= 0)
        return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT copied =
        Send(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied > 0 ? wcsnlen(text.c_str(), static_cast<size_t>(length)) : 0);
    return text;
}

int CComboBox::FindExact(const std::wstring& text) const {
    const LRESULT at =
        Send(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
    return at == CB_ERR ? -1 : static_cast<int>(at);
}
