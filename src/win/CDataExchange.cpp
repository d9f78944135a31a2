#include "win/CDataExchange.h"

#include "win/CCheckBox.h"
#include "win/CWindow.h"

#include <cwchar>

void CDataExchange::Text(int id, std::wstring& value) const {
    const CWindow control(GetDlgItem(dialog_, id));
    if (ToControls())
        control.SetText(value);
    else
        value = control.Text();
}

void CDataExchange::Check(int id, bool& value) const {
    const CCheckBox box(GetDlgItem(dialog_, id));
    if (ToControls())
        box.SetChecked(value);
    else
        value = box.IsChecked();
}

bool CDataExchange::Number(int id, int& value, int low, int high) const {
    const CWindow control(GetDlgItem(dialog_, id));
    if (ToControls()) {
        control.SetText(std::to_wstring(value));
        return true;
    }
    const std::wstring text = control.Text();
    if (text == std::to_wstring(value))
        return true;
    wchar_t* end = nullptr;
    const long number = std::wcstol(text.c_str(), &end, 10);
    while (end && (*end == L' ' || *end == L'\t'))
        ++end;
    if (text.empty() || !end || *end != L'\0' || number < low || number > high)
        return false;
    value = static_cast<int>(number);
    return true;
}
