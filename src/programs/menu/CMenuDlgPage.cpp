// The menu window's page set-up: title and icons, background, size and place, the page's objects,
// the access checks before the menu opens, and painting.
#include "base/Platform.h"
#include "model/Layout.h"
#include "model/MessageCaption.h"
#include "programs/menu/CMenuApp.h"
#include "programs/menu/CMenuDlg.h"
#include "programs/menu/resource.h"
#include "ui/CPasswordDlg.h"
#include "ui/CTextFileDlg.h"
#include "ui/DialogIds.h"
#include "ui/PageBackground.h"
#include "ui/PagePainter.h"
#include "win/Resources.h"
#include "win/StartupTrace.h"
#include "win/WinPlatform.h"

namespace {

const wchar_t kDefaultTitle[] = L"Kestrane Menu";
constexpr int kPasswordTries = 6;

} // namespace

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
    CMenuDoc* document = CMenuDoc::Current();
    useBgPicture_ = document && LoadPageBackground(*document, *currentPage_, bgPicture_);
    const ClientSize size = OpeningClientSize(currentPage_->Width(), currentPage_->Height(),
                                              useBgPicture_ ? &bgPicture_ : nullptr);
    pageWidth_ = size.width;
    pageHeight_ = size.height;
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

void CMenuDlg::OnPaint() {
    {
        const PaintDC paint(Hwnd());
        const HDC dc = paint.Get();
        const RECT& client = paint.Client();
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
    }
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

RECT CMenuDlg::ClientRect() const {
    RECT client{};
    GetClientRect(Hwnd(), &client);
    return client;
}
