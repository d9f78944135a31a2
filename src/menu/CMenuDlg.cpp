#include "menu/CMenuDlg.h"

#include "core/Layout.h"
#include "core/MenuMessages.h"
#include "core/MessageCaption.h"
#include "core/PathUtil.h"
#include "core/Platform.h"
#include "core/ProjectOpen.h"
#include "core/SubPageLink.h"
#include "core/Text.h"
#include "menu/CMenuApp.h"
#include "menu/resource.h"
#include "ui/CPasswordDlg.h"
#include "ui/CTextFileDlg.h"
#include "ui/CUIListbox.h"
#include "ui/CUIPopupMenu.h"
#include "ui/DialogIds.h"
#include "ui/PagePainter.h"
#include "win/Resources.h"
#include "win/StartupTrace.h"
#include "win/WinPlatform.h"

#include <windowsx.h>

namespace {

const wchar_t kDefaultTitle[] = L"Kestrane Menu";
// A frameless window is dragged by an image pressed in this top strip of the client area.
constexpr int kDragStripHeight = 30;
constexpr UINT_PTR kTooltipTimer = 2;
constexpr UINT kTooltipTimerMs = 1500;
static_assert(MenuSounds::kPlaySoundMessage == WinExecuteHost::kPlaySoundMessage,
              "the dispatcher asks the window's sounds to play");
static_assert(MenuCommands::kOk == IDOK && MenuCommands::kCancel == IDCANCEL,
              "the dialog manager's OK and Cancel close the window");
constexpr int kPasswordTries = 6;
constexpr WPARAM kAboutCommand = 0x10;
const wchar_t kAboutText[] = L"Kestrane Menu 1.0\n\nThe autorun menu of this medium.";

} // namespace

// While one lives, the page's objects are on the stack (a click being handled, a function
// running): a page switch asked for meanwhile waits until the last one ends, so that no object
// is deleted under the call that uses it.
class CMenuDlg::PageInUse {
public:
    explicit PageInUse(CMenuDlg& window) : window_(window) { ++window_.pageInUse_; }
    ~PageInUse() {
        if (--window_.pageInUse_ > 0 || !window_.pageSwitchWaiting_)
            return;
        window_.pageSwitchWaiting_ = false;
        PostMessageW(window_.Hwnd(), WM_COMMAND, MenuCommands::kShowPendingPage, 0);
    }
    PageInUse(const PageInUse&) = delete;
    PageInUse& operator=(const PageInUse&) = delete;

private:
    CMenuDlg& window_;
};

// One function at a time. A box or dialog of a running function lets messages through; what
// arrives there (a command posted or sent to the window) must not start a second function
// inside the first one. Entered() is false while another one runs.
class CMenuDlg::FunctionScope {
public:
    explicit FunctionScope(CMenuDlg& window)
        : window_(window), inUse_(window), entered_(!window.functionRunning_) {
        window_.functionRunning_ = true;
    }
    ~FunctionScope() {
        if (entered_)
            window_.functionRunning_ = false;
    }
    FunctionScope(const FunctionScope&) = delete;
    FunctionScope& operator=(const FunctionScope&) = delete;
    bool Entered() const { return entered_; }

private:
    CMenuDlg& window_;
    PageInUse inUse_;
    bool entered_;
};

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

// The program's own icon, loaded when it is first needed: most pages bring their own.
HICON CMenuDlg::DefaultIcon() {
    if (!defaultIcon_)
        defaultIcon_ = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_MENU));
    return defaultIcon_;
}

void CMenuDlg::LoadIcons(const std::wstring& file) {
    const int depth = ScreenColorDepth(Hwnd());
    CMenuApp* app = CMenuApp::Current();
    iconsLoaded_ = (app && app->Prefetch().TakeIcons(file, depth, icons_)) ||
                   LoadIconPair(file, depth, icons_);
}

void CMenuDlg::SetUpTitleAndIcons() {
    if (currentPage_->Title().empty())
        currentPage_->SetTitle(kDefaultTitle);
    SetWindowTextW(Hwnd(), currentPage_->Title().c_str());
    HICON small = icons_.smallIcon.Get();
    HICON big = icons_.bigIcon.Get();
    if (small)
        SendMessageW(Hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    if (big)
        SendMessageW(Hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    if (!small && !big)
        SendMessageW(Hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(DefaultIcon()));
    CMenuApp* app = CMenuApp::Current();
    if (!app)
        return;
    if (big)
        app->SetCoverCaption(ICON_BIG, big, currentPage_->Title());
    else if (small)
        app->SetCoverCaption(ICON_SMALL, small, currentPage_->Title());
    else
        app->SetCoverCaption(ICON_BIG, DefaultIcon(), currentPage_->Title());
}

// The background picture's size wins over the page's WIDTH and HEIGHT when it loads.
void CMenuDlg::LoadBackground() {
    pageWidth_ = currentPage_->Width();
    pageHeight_ = currentPage_->Height();
    useBgPicture_ = false;
    CMenuDoc* document = CMenuDoc::Current();
    if (currentPage_->UseBgImage() && document &&
        document->LoadPicture(currentPage_->BgImageFile(), bgPicture_) && bgPicture_.IsValid()) {
        pageWidth_ = bgPicture_.GetWidth();
        pageHeight_ = bgPicture_.GetHeight();
        useBgPicture_ = true;
    }
}

void CMenuDlg::SizeAndPlace() {
    RECT window{}, client{};
    GetWindowRect(Hwnd(), &window);
    GetClientRect(Hwnd(), &client);
    int windowWidth = pageWidth_ + (window.right - window.left) - (client.right - client.left);
    int windowHeight = pageHeight_ + (window.bottom - window.top) - (client.bottom - client.top);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    Point origin =
        MenuWindowOrigin({work.left, work.top, work.right, work.bottom}, windowWidth, windowHeight);
    MoveWindow(Hwnd(), origin.x, origin.y, windowWidth, windowHeight, TRUE);
}

void CMenuDlg::BindAndLoadObjects() {
    ProfileReadBatch batch; // the page file is read in one go
    RECT client{};
    GetClientRect(Hwnd(), &client);
    manager_->Bind(Hwnd(), {client.left, client.top, client.right, client.bottom});
    if (currentPage_->Profile().IsOpen())
        manager_->LoadObjects(currentPage_->Profile());
}

bool CMenuDlg::PassAccessChecks() {
    const CAccessControl& access = manager_->Access();
    if (access.AgreementOn()) {
        CAgreementDlg agreement(access.AgreementFile());
        if (agreement.DoModal(Hwnd()) != IDOK) {
            PostMessageW(Hwnd(), WM_COMMAND, IDCANCEL, 0);
            return false;
        }
    }
    if (access.NoteOn()) {
        CNoteDlg note(access.NoteFile());
        note.DoModal(Hwnd());
    }
    if (access.PasswordOn() && !AskPassword(access)) {
        PostMessageW(Hwnd(), WM_COMMAND, IDCANCEL, 0);
        return false;
    }
    return true;
}

// Up to six tries; a cancelled dialog ends them. The right password opens protected archives.
bool CMenuDlg::AskPassword(const CAccessControl& access) {
    for (int attempt = 0; attempt < kPasswordTries; ++attempt) {
        CPasswordDlg dialog;
        if (dialog.DoModal(Hwnd()) != IDOK)
            return false;
        if (access.PasswordMatches(dialog.GetPassword())) {
            dispatcher_.SetMenuPassword(dialog.GetPassword());
            return true;
        }
        const std::wstring text = LoadResourceString(IDS_WRONG_PASSWORD);
        MessageBoxW(Hwnd(), text.c_str(), kMessageCaption, MB_OK);
    }
    return false;
}

bool CMenuDlg::PreTranslateMessage(MSG& msg) {
    if (msg.message != WM_KEYDOWN || !(msg.hwnd == Hwnd() || IsChild(Hwnd(), msg.hwnd)))
        return false;
    switch (msg.wParam) {
    case VK_ESCAPE:
        SendMessageW(Hwnd(), WM_COMMAND, IDCANCEL, 0);
        return true;
    case VK_TAB:
        if (manager_)
            manager_->FocusNextButton();
        return true;
    case VK_RETURN:
        // Without a focused button the dialog manager turns Return into OK.
        if (CUIButton* button = manager_ ? manager_->GetFocusedButton() : nullptr) {
            FunctionScope function(*this);
            if (function.Entered()) {
                // Its popup menu and list box are the ones the function works with.
                currentButton_ = button;
                RunButton(button->Link(), button->Id(), button->Option());
            }
            return true;
        }
        return false;
    default:
        return false;
    }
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
    if (!object || !object->IsKind(L"BUTTON") || !function.Entered())
        return;
    currentButton_ = static_cast<CUIButton*>(object);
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
    if (!link.Function().IsName(L"SUBMENU")) {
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
    const bool exit = link.FunctionName() == L"EXIT";
    dispatcher_.Prepare(link, currentPage_ ? currentPage_->Folder() : std::wstring());
    dispatcher_.Execute();
    if (exit)
        return; // the window is closing
    Sleep(500);
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

RECT CMenuDlg::ClientRect() const {
    RECT client{};
    GetClientRect(Hwnd(), &client);
    return client;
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
    if (page->UseBgImage() && document && document->LoadPicture(page->BgImageFile(), bgPicture_) &&
        bgPicture_.IsValid())
        useBgPicture_ = true;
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

void CMenuDlg::OnButtonHover(const CUIButtonHover& hover) {
    tooltipText_ = hover.tooltip ? hover.tooltip : L"";
    if (!manager_)
        return;
    if (!tooltipText_.empty()) {
        const RECT& r = hover.position;
        manager_->TooltipWindow().Show(tooltipText_, {r.left, r.top, r.right, r.bottom},
                                       static_cast<int>(hover.header.idFrom));
    }
    manager_->SetTooltipText(tooltipText_);
}

// Once no button is hovered any more, the tooltip area goes back to its default text.
void CMenuDlg::CleanUpTooltip() {
    if (tooltipText_.empty() || !manager_ || !manager_->GetTooltipObject() ||
        manager_->GetHoveredButton())
        return;
    tooltipText_.clear();
    manager_->SetTooltipText(tooltipText_);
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

void CMenuDlg::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Hwnd(), &paint);
    RECT client{};
    GetClientRect(Hwnd(), &client);
    if (IsIconic(Hwnd())) {
        SendMessageW(Hwnd(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        int x = (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
        int y = (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
        DrawIcon(dc, x, y, DefaultIcon());
    } else if (client.right > 0 && client.bottom > 0) {
        OffscreenBuffer buffer(dc, client.right, client.bottom);
        DrawPage(buffer.Dc(), client);
        buffer.Present();
    }
    EndPaint(Hwnd(), &paint);
    StartupMark("menu: painted");
    if (backgroundSoundPending_) {
        backgroundSoundPending_ = false;
        PostMessageW(Hwnd(), MenuMessages::kPlayBackgroundSound, 0, 0);
    }
}

void CMenuDlg::DrawPage(HDC dc, const RECT& client) {
    if (!bgBrush_) {
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    PaintPage(dc, client, bgBrush_.Get(), useBgPicture_ ? &bgPicture_ : nullptr,
              currentPage_->Frameless(), manager_);
}

void CMenuDlg::OnLButtonDown(UINT flags, int x, int y) {
    if (!manager_)
        return;
    manager_->OnLButtonDown(flags, x, y);
    if (!currentPage_->Frameless())
        return;
    int hit = manager_->HitTest(x, y);
    bool onImage = hit >= 0 && y < kDragStripHeight &&
                   manager_->Objects()[static_cast<size_t>(hit)]->IsKind(L"IMAGE");
    if (hit < 0 || onImage) {
        SetCapture(Hwnd());
        if (!dragCursor_)
            dragCursor_ = LoadCursorW(nullptr, IDC_SIZEALL);
        SetCursor(dragCursor_);
        dragging_ = true;
        dragStart_ = {x, y};
    }
}

void CMenuDlg::OnMouseMove(UINT flags, int x, int y) {
    if (dragging_) {
        RECT window{};
        GetWindowRect(Hwnd(), &window);
        OffsetRect(&window, x - dragStart_.x, y - dragStart_.y);
        MoveWindow(Hwnd(), window.left, window.top, window.right - window.left,
                   window.bottom - window.top, TRUE);
    } else if (manager_) {
        manager_->OnMouseMove(flags, x, y);
    }
}

void CMenuDlg::OnLButtonUp(UINT flags, int x, int y) {
    ReleaseCapture();
    dragging_ = false;
    if (!manager_)
        return;
    // A button runs its function from inside this call; a page switch it asks for waits until
    // the manager has finished with its objects.
    PageInUse inUse(*this);
    manager_->OnLButtonUp(flags, x, y);
}

// Hover follows the cursor even when no mouse-move message comes; buttons show the hand.
bool CMenuDlg::OnSetCursor() {
    if (dragging_) {
        SetCursor(dragCursor_);
        return true;
    }
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(Hwnd(), &point);
    HCURSOR cursor = LoadCursorW(nullptr, IDC_ARROW);
    if (manager_) {
        manager_->OnMouseMove(0, point.x, point.y);
        int hit = manager_->HitTest(point.x, point.y);
        if (hit >= 0 && manager_->Objects()[static_cast<size_t>(hit)]->IsKind(L"BUTTON"))
            cursor = LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDC_HAND_CURSOR));
    }
    SetCursor(cursor);
    return true;
}
