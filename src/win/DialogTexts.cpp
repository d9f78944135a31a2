#include "win/DialogTexts.h"

#include "win/Resources.h"

#include <string>

void DialogTexts::ApplyTo(HWND dialog) const {
    const Entry* caption = nullptr;
    for (size_t i = 0; i < count_; ++i) {
        const Entry& entry = entries_[i];
        if (entry.controlId == kCaption) {
            caption = &entry;
            continue;
        }
        const std::wstring text = LoadResourceString(entry.stringId);
        if (!text.empty())
            SetDlgItemTextW(dialog, entry.controlId, text.c_str());
    }
    if (!caption)
        return;
    const std::wstring text = LoadResourceString(caption->stringId);
    if (!text.empty())
        SetWindowTextW(dialog, text.c_str());
}
