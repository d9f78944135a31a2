#pragma once
// A dialog's texts by control id from the string table: one template serves every language, the
// string table answering in the user-interface language. A control whose string is missing keeps
// the template's own (English) text.
#include <windows.h>

#include <cstddef>

class DialogTexts {
public:
    // The control id that stands for the dialog's own caption.
    static constexpr int kCaption = 0;

    struct Entry {
        int controlId;
        UINT stringId;
    };

    constexpr DialogTexts() = default;
    // The table is kept by reference: it has to outlive the dialog (a table at namespace scope).
    template <size_t N>
    constexpr DialogTexts(const Entry (&entries)[N]) : entries_(entries), count_(N) {}

    // Puts each string into its control, the caption last: a window found by its caption then
    // already shows its other texts.
    void ApplyTo(HWND dialog) const;

private:
    const Entry* entries_ = nullptr;
    size_t count_ = 0;
};
