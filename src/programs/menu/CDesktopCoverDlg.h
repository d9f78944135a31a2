#pragma once
// A borderless window in one colour over the desktop's work area, behind the menu for as long
// as the menu runs. The menu is started from its first paint, so the cover is on screen first.
#include "base/Geometry.h"
#include "model/MenuMessages.h"
#include "win/CDialog.h"
#include "win/GdiHandles.h"

class CDesktopCoverDlg : public CDialog {
public:
    // The command that runs the menu, and the application-exit command that closes the cover.
    static constexpr UINT kRunMenuCommand = MenuCommands::kRunMenu;
    static constexpr UINT kAppExitCommand = MenuCommands::kAppExit;

    explicit CDesktopCoverDlg(Color color);

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void OnPaint();

    Color color_;
    UniqueBrush brush_;
    bool menuStarted_ = false;
    HWND previousBoxOwner_ = nullptr; // of core's message boxes, put back when the cover goes
};
