#include "ui/DialogText.h"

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

namespace {

std::wstring ProgramName() {
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name(path, length < MAX_PATH ? length : 0);
    const size_t slash = name.find_last_of(L"\\/");
    if (slash != std::wstring::npos)
        name.erase(0, slash + 1);
    const size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos && dot > 0)
        name.erase(dot);
    return name;
}

} // namespace

void ShowStringBox(HWND owner, UINT id) {
    const std::wstring text = LoadResourceString(id);
    MessageBoxW(owner, text.c_str(), ProgramName().c_str(), MB_OK);
}
