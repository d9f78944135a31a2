#include "programs/menu/CMenuDlg.h"

#include "actions/SubPageLink.h"
#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/Text.h"
#include "model/Layout.h"
#include "model/MenuMessages.h"
#include "model/MessageCaption.h"
#include "model/ProjectOpen.h"
#include "programs/menu/CMenuApp.h"
#include "programs/menu/CMenuDlgScopes.h"
#include "programs/menu/resource.h"
#include "ui/CPasswordDlg.h"
#include "ui/CTextFileDlg.h"
#include "ui/CUIListbox.h"
#include "ui/CUIPopupMenu.h"
#include "ui/DialogIds.h"
#include "ui/PageBackground.h"
#include "ui/PagePainter.h"
#include "win/Resources.h"
#include "win/StartupTrace.h"
#include "win/WinPlatform.h"

#include <windowsx.h>

namespace {

constexpr UINT_PTR kTooltipTimer = 2;
constexpr UINT kTooltipTimerMs = 1500;
static_assert(MenuSounds::kPlaySoundMessage == WinExecuteHost::kPlaySoundMessage,
              "the dispatcher asks the window's sounds to play");
static_assert(MenuCommands::kOk == IDOK && MenuCommands::kCancel == IDCANCEL,
              "the dialog manager's OK and Cancel close the window");
constexpr WPARAM kAboutCommand = 0x10;
const wchar_t kAboutText[] = L"Kestrane Menu 1.0\n\nThe autorun menu of this medium.";

} // namespace

CMenuDlg::CMenuDlg(CMenuPage* page) : CDialog(IDD_MENU), currentPage_(page) {
    // The template is a borderless pop-up; a framed page gets a caption and border from the
    // start (changing the frame of a window that exists costs as much as making it).
    if (HasValidPage() && !currentPage_->Frameless())
        AddTemplateStyle(WS_CAPTION);
}

CMenuDlg::~CMenuDlg() = default;

bool CMenuDlg::HasValidPage() const {
    return currentPage_ && !currentPage_->PageType().IsName(L"UNDEF") &&
           !currentPage_->Name().empty();
}

BOOL CMenuDlg::OnInitDialog() {
    StartupMark("menu: window made");
    // Every box the menu shows belongs to its window, which stays disabled while one is open.
    previousBoxOwner_ = SetMessageBoxOwner(Hwnd());
    if (!HasValidPage())
        return TRUE;
    // Behind a desktop cover the cover stays the main window.
    if (CMenuApp* app = CMenuApp::Current(); app && !app->HasCover())
        app->SetMainWindow(Hwnd());
    // What the window reads when it is created: the icons of the page's icon file on disk.
    if (!currentPage_->IconFile().empty() && Files().Exists(currentPage_->IconFile()))
        LoadIcons(currentPage_->IconFile());
    manager_ = &CObjManager::OfPage(*currentPage_);
    manager_->SetBaseFolder(currentPage_->Folder());
    SetUpTitleAndIcons();
    StartupMark("menu: title and icons set");
    bgColor_ = currentPage_->BgColor();
    bgBrush_.Reset(CreateSolidBrush(bgColor_));
    LoadBackground();
    StartupMark("menu: background loaded");
    SizeAndPlace();
    BindAndLoadObjects();
    StartupMark("menu: objects loaded");
    if (!PassAccessChecks())
        return TRUE;
    host_ = std::make_unique<MenuExecuteHost>(Hwnd(), kMessageCaption);
    if (CMenuApp* app = CMenuApp::Current()) {
        dispatcher_.SetHtmlViewer(app->HtmlViewerPath());
        dispatcher_.SetMessageManager(&app->Messages());
    }
    dispatcher_.SetHost(host_.get());
    manager_->TooltipWindow().Create(Hwnd(), ClientRect());
    dragging_ = false;
    sounds_.SetWindow(Hwnd());
    // Opening the sound device takes longer than drawing the page: the page is shown first.
    backgroundSoundPending_ = true;
    // Timer 2 clears the tooltip area once no button is hovered any more.
    SetTimer(Hwnd(), kTooltipTimer, kTooltipTimerMs, nullptr);
    StartupMark("menu: page ready");
    tooltipText_.clear();
    return TRUE;
}

bool CMenuDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (id == MenuCommands::kShowPendingPage) {
        if (pageInUse_ > 0)
            pageSwitchWaiting_ = true; // what asked for it is still on the stack
        else if (pendingPage_ && !pendingPage_->PageType().IsName(L"UNDEF") &&
                 !pendingPage_->Name().empty())
            ShowPage(pendingPage_);
        return true;
    }
    if (id == MenuCommands::kCleanUpTooltip) {
        CleanUpTooltip();
        return true;
    }
    if (MenuCommands::kButtons.Contains(id)) {
        OnButtonCommand(static_cast<int>(id));
        return true;
    }
    if (MenuCommands::kPopupItems.Contains(id)) {
        OnPopupItem(static_cast<int>(id));
        return true;
    }
    if (MenuCommands::kListBoxes.Contains(id) && code == LBN_DBLCLK) {
        FunctionScope function(*this);
        CUIListbox* listBox = manager_ ? manager_->FindListBox(static_cast<int>(id)) : nullptr;
        const CLink* link = listBox ? listBox->LinkForSelection() : nullptr;
        if (link && function.Entered())
            ExecuteLink(*link);
        return true;
    }
    return CDialog::OnCommand(id, code, control);
}

void CMenuDlg::OnOK() {
    if (manager_)
        manager_->TooltipWindow().Hide();
    CDialog::OnOK();
}

void CMenuDlg::OnButtonCommand(int id) {
    if (!manager_)
        return;
    manager_->TooltipWindow().Hide();
    CUIBasisObj* object = manager_->FindById(id);
    FunctionScope function(*this);
    CUIButton* button = object ? object->AsButton() : nullptr;
    if (!button || !function.Entered())
        return;
    currentButton_ = button;
    RunButton(currentButton_->Link(), id, currentButton_->Option());
}

// An item of the current button's popup menu runs like a button of its own.
void CMenuDlg::OnPopupItem(int id) {
    FunctionScope function(*this);
    CUIPopupMenu* popup = currentButton_ ? currentButton_->PopupMenu() : nullptr;
    const CUIPopupMenu::Item* item = popup ? popup->FindByCommand(id) : nullptr;
    if (item && function.Entered())
        RunButton(item->link, 0, L"");
}

void CMenuDlg::RunButton(const CLink& link, int id, const std::wstring& option) {
    if (option.rfind(L"POPUPMENU", 0) == 0) {
        POINT point{};
        if (HMENU menu = manager_ ? manager_->GetPopupMenu(id, point) : nullptr)
            TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, point.x, point.y,
                           0, Hwnd(), nullptr);
        return;
    }
    if (option.rfind(L"LISTBOX", 0) == 0) {
        if (currentButton_ && currentButton_->ListBox()) {
            CLink chosen;
            chosen.CopyFrom(link);
            currentButton_->ListBox()->ApplyToLink(chosen);
            ExecuteLink(chosen);
        }
        return;
    }
    if (!link.Function().Is(FunctionKind::SubMenu)) {
        ExecuteLink(link);
        return;
    }
    OpenSubPage(link.DocFile());
}

// A sub page is the file of that name in the resource folder, read on first use.
void CMenuDlg::OpenSubPage(const std::wstring& docFile) {
    CMenuDoc* document = CMenuDoc::Current();
    CMenuApp* app = CMenuApp::Current();
    if (!document || !app)
        return;
    CMenuPage* page = nullptr;
    {
        ProfileReadBatch batch; // the page file is read in one go
        page = LoadLinkedSubPage(*document, app->ResourceFolder(), docFile, &app->Messages());
    }
    if (!page)
        return;
    pendingPage_ = page;
    PostMessageW(Hwnd(), WM_COMMAND, MenuCommands::kShowPendingPage, 0);
}

void CMenuDlg::ExecuteLink(const CLink& link) {
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    const bool exit = link.Function().Is(FunctionKind::Exit);
    dispatcher_.Prepare(link, currentPage_ ? currentPage_->Folder() : std::wstring());
    dispatcher_.Execute();
    if (exit)
        return; // the window is closing
    Sleep(500);
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

void CMenuDlg::ShowPage(CMenuPage* page) {
    if (!page || !manager_)
        return;
    manager_->RemoveAll();
    currentButton_ = nullptr;
    useBgPicture_ = false;
    currentPage_ = page;
    manager_ = &CObjManager::OfPage(*page);
    manager_->TooltipWindow().Destroy();
    manager_->SetBaseFolder(page->Folder());
    bgColor_ = page->BgColor();
    bgBrush_.Reset(CreateSolidBrush(bgColor_));
    // The window keeps its size: a background picture is stretched into it.
    CMenuDoc* document = CMenuDoc::Current();
    useBgPicture_ = document && LoadPageBackground(*document, *page, bgPicture_);
    BindAndLoadObjects();
    manager_->TooltipWindow().Create(Hwnd(), ClientRect());
    std::wstring title = document ? document->MainPage().Title() : currentPage_->Title();
    if (!page->IsMainPage())
        title += L" - " + page->Name();
    SetWindowTextW(Hwnd(), title.c_str());
    sounds_.PlayBackgroundSound(*page, document);
    InvalidateRect(Hwnd(), nullptr, TRUE);
    UpdateWindow(Hwnd());
}

bool CMenuDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_ERASEBKGND:
        result = 0; // painting covers the whole client area
        return true;
    case WM_PAINT:
        OnPaint();
        return true;
    case WM_QUERYDRAGICON:
        result = reinterpret_cast<LRESULT>(DefaultIcon());
        return true;
    case WM_LBUTTONDOWN:
        OnLButtonDown(static_cast<UINT>(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return true;
    case WM_MOUSEMOVE:
        OnMouseMove(static_cast<UINT>(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return true;
    case WM_LBUTTONUP:
        OnLButtonUp(static_cast<UINT>(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return true;
    case WM_SETCURSOR:
        result = OnSetCursor() ? TRUE : FALSE;
        return true;
    case WM_TIMER:
        if (wParam == kTooltipTimer)
            CleanUpTooltip();
        return false;
    case CUIButton::kHoverMessage:
        if (lParam)
            OnButtonHover(*reinterpret_cast<const CUIButtonHover*>(lParam));
        result = 0;
        return true;
    case WM_DESTROY:
        sounds_.CloseAll(); // while the players' windows still exist
        SetMessageBoxOwner(previousBoxOwner_);
        return false;
    case MenuMessages::kPlayBackgroundSound:
        if (currentPage_)
            sounds_.PlayBackgroundSound(*currentPage_, CMenuDoc::Current());
        return true;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) != kAboutCommand)
            return false;
        MessageBoxW(Hwnd(), kAboutText, kMessageCaption, MB_OK | MB_ICONINFORMATION);
        return true;
    default:
        if (sounds_.OnMessage(message, wParam, lParam)) {
            result = 0;
            return true;
        }
        return false;
    }
}
