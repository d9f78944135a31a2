#pragma once
// Texts of the designer's string table with their fields filled in, and its message boxes.
#include <windows.h>

#include <initializer_list>
#include <string>
#include <utility>

// The text of id with its "%s" fields filled by first, second and third, in order.
std::wstring Format(UINT id, const std::wstring& first, const std::wstring& second = L"",
                    const std::wstring& third = L"");
// The text of id with its "%d" fields filled by numbers, in order.
std::wstring FormatNumbers(UINT id, std::initializer_list<int> numbers);
// The string table id that a table of (value, id) pairs gives value; otherwise when it has none.
template <typename Value, size_t N>
UINT TextIdOf(const std::pair<Value, UINT> (&table)[N], Value value, UINT otherwise) {
    for (const auto& [key, id] : table)
        if (key == value)
            return id;
    return otherwise;
}
// A message box captioned with the designer's name; returns the button chosen.
int ShowMessage(HWND owner, const std::wstring& text, UINT flags);
