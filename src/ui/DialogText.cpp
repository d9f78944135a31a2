#include "ui/DialogText.h"

#include "model/MessageCaption.h"
#include "win/Resources.h"

std::wstring GetItemText(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    if (!item)
        return {};
    const int length = GetWindowTextLengthW(item);
    if (length <= 0)
        return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(item, text.data(), length + 1);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

void SetItemText(HWND dialog, int id, const std::wstring& text) {
    SetDlgItemTextW(dialog, id, text.c_str());
}

void ShowStringBox(HWND owner, UINT id) {
    const std::wstring text = LoadResourceString(id);
    MessageBoxW(owner, text.c_str(), kMessageCaption, MB_OK);
}
