#pragma once
// The floating tooltip of a page: a small light-yellow child window with a black frame that
// appears below the hovered button one second after Show and hides itself two seconds later.
// It never takes the focus. The object must stay in place while its window exists (the window
// procedure finds it through the window), so it can be neither copied nor moved.
#include "base/Geometry.h"
#include "model/MenuMessages.h"
#include "ui/CMIRO_Font.h"
#include "win/CWindowBase.h"

#include <windows.h>

#include <string>

class CMIRO_TooltipWnd final : public CWindowBase {
public:
    static constexpr int kControlId = MenuCommands::kTooltipWindow;
    static constexpr UINT_PTR kShowTimer = 1;
    static constexpr UINT_PTR kHideTimer = 2;
    static constexpr UINT kShowDelay = 1000;
    static constexpr UINT kHideDelay = 2000;

    CMIRO_TooltipWnd();
    ~CMIRO_TooltipWnd() override;

    // A hidden child of the page window; a window made before is destroyed first.
    bool Create(HWND parent, const RECT& parentClient);
    // Starts the wait for the tooltip of owner (a button id, never 0). Nothing changes when the
    // owner's tooltip is already pending or shown; without a window nothing happens.
    void Show(const std::wstring& text, const Rect& anchor, int owner);
    void Hide();
    // Stops both timers and destroys the window (safe when there is none).
    void Destroy();

    int Owner() const { return owner_; }
    const std::wstring& Text() const { return text_; }

private:
    LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Also reached when the page window goes first and takes its children with it.
    void OnFinalMessage() override;
    void OnTimer(UINT_PTR id);
    void StopTimer(int& timer);
    // Moves the window to where its text belongs next to the anchor.
    void Place(bool raise);
    void Paint(HDC dc);

    std::wstring text_;
    Rect anchor_;
    int owner_ = 0;
    int parentWidth_ = 0;
    int parentHeight_ = 0;
    int showTimer_ = -1;
    int hideTimer_ = -1;
    Color bkColor_ = MakeColor(255, 255, 225);
    Color textColor_ = MakeColor(0, 0, 0);
    CMIRO_Font font_;
};
