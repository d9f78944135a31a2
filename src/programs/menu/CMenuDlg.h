#pragma once
// The one window of the menu program: shows a menu page sized, placed and coloured by the page,
// framed or frameless, draws the page's objects through its object manager and hands them the
// mouse. Escape closes it; a frameless page is dragged by its background.
#include "actions/CExecute.h"
#include "model/CMenuPage.h"
#include "programs/menu/MenuExecuteHost.h"
#include "ui/CObjManager.h"
#include "ui/CPicture.h"
#include "ui/CUIButton.h"
#include "ui/MenuSounds.h"
#include "win/CDialog.h"
#include "win/GdiHandles.h"
#include "win/IconMaker.h"

#include <memory>

class CMenuDlg : public CDialog {
public:
    explicit CMenuDlg(CMenuPage* page);
    ~CMenuDlg() override;

    // Switches the window to another page of the document.
    void ShowPage(CMenuPage* page);
    // What a button (or the Return key on a focused one) asks for.
    void RunButton(const CLink& link, int id, const std::wstring& option);
    // Runs a function link under the wait cursor.
    void ExecuteLink(const CLink& link);

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnOK() override;
    bool PreTranslateMessage(MSG& msg) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    class PageInUse;
    class FunctionScope;

    bool HasValidPage() const;
    HICON DefaultIcon();
    void LoadIcons(const std::wstring& file);
    void SetUpTitleAndIcons();
    void LoadBackground();
    void SizeAndPlace();
    void BindAndLoadObjects();
    // The agreement, the note and the password before the menu opens; false when refused (the
    // window is then closing).
    bool PassAccessChecks();
    bool AskPassword(const CAccessControl& access);
    void OnPaint();
    void DrawPage(HDC dc, const RECT& client);
    void OnLButtonDown(UINT flags, int x, int y);
    void OnMouseMove(UINT flags, int x, int y);
    void OnLButtonUp(UINT flags, int x, int y);
    bool OnSetCursor();
    void OnButtonCommand(int id);
    void OnPopupItem(int id);
    void OnButtonHover(const CUIButtonHover& hover);
    void CleanUpTooltip();
    void OpenSubPage(const std::wstring& docFile);
    RECT ClientRect() const;

    CMenuPage* currentPage_;
    CMenuPage* pendingPage_ = nullptr;
    CObjManager* manager_ = nullptr;
    CUIButton* currentButton_ = nullptr; // whose command or Return key came last
    bool functionRunning_ = false;       // see FunctionScope
    int pageInUse_ = 0;                  // see PageInUse
    bool pageSwitchWaiting_ = false;
    HWND previousBoxOwner_ = nullptr; // of core's message boxes, put back when the window goes
    CPicture bgPicture_;
    bool useBgPicture_ = false;
    Color bgColor_ = 0;
    UniqueBrush bgBrush_;
    int pageWidth_ = 0;
    int pageHeight_ = 0;
    HCURSOR dragCursor_ = nullptr;
    bool dragging_ = false;
    POINT dragStart_{};
    HICON defaultIcon_ = nullptr; // see DefaultIcon()
    IconPair icons_;              // from the page's icon file; destroyed with the window
    bool iconsLoaded_ = false;
    std::wstring tooltipText_;              // of the button hovered last
    std::unique_ptr<MenuExecuteHost> host_; // the shell and the dialogs, over this window
    CExecute dispatcher_;
    MenuSounds sounds_;
    bool backgroundSoundPending_ = false; // until the page has been painted once
};
