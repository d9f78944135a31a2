#pragma once
// The one window of the menu program: shows a menu page sized, placed and coloured by the page,
// framed or frameless, and closes on Escape.
#include "core/CMenuPage.h"
#include "win/CDialog.h"
#include "win/GdiHandles.h"

class CMenuDlg : public CDialog {
public:
    explicit CMenuDlg(CMenuPage* page);

protected:
    BOOL OnInitDialog() override;
    bool PreTranslateMessage(MSG& msg) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    bool HasValidPage() const;
    void SetUpTitleAndIcons();
    void SizeAndPlace();
    void OnPaint();
    void DrawPage(HDC dc, const RECT& client);

    CMenuPage* currentPage_;
    Color bgColor_ = 0;
    UniqueBrush bgBrush_;
    int pageWidth_ = 0;
    int pageHeight_ = 0;
    HICON defaultIcon_ = nullptr;
};
