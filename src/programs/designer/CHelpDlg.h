#pragma once
// The format reference's entry in a window of its own: read-only text laid out for reading (no
// Markdown marks) that can be selected and copied, a frame that resizes, Escape or Close to end it,
// a button that shows the whole reference instead; it stays open beside the designer.
#include "win/CDialog.h"

#include <string>

class CHelpDlg final : public CDialog {
public:
    // text: what to show first; whole: the whole reference.
    CHelpDlg(std::wstring text, std::wstring whole);
    // Shows another entry in the open window.
    void ShowEntry(const std::wstring& text) { ShowText(text); }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void ShowText(const std::wstring& text);
    void Arrange();

    std::wstring text_;
    std::wstring whole_;
};

// The reference built into the program (docs/format.md); empty when it is not there.
std::wstring BuiltInFormatReference();
