#include "programs/designer/ResourceText.h"

#include "programs/designer/resource.h"
#include "win/Resources.h"

std::wstring Format(UINT id, const std::wstring& first, const std::wstring& second,
                    const std::wstring& third) {
    const std::wstring pattern = LoadResourceString(id);
    const std::wstring* const fields[] = {&first, &second, &third};
    std::wstring text;
    size_t used = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == L'%' && i + 1 < pattern.size() && pattern[i + 1] == L's') {
            text += *fields[used < 2 ? used++ : 2];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::wstring FormatNumbers(UINT id, std::initializer_list<int> numbers) {
    const std::wstring pattern = LoadResourceString(id);
    std::wstring text;
    auto next = numbers.begin();
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == L'%' && i + 1 < pattern.size() && pattern[i + 1] == L'd' &&
            next != numbers.end()) {
            text += std::to_wstring(*next++);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

int ShowMessage(HWND owner, const std::wstring& text, UINT flags) {
    return MessageBoxW(owner, text.c_str(), LoadResourceString(IDS_APP_NAME).c_str(), flags);
}
