#include "programs/menu/CMenuApp.h"

#include "base/PathUtil.h"
#include "base/Text.h"
#include "model/MessageCaption.h"
#include "model/ProjectOpen.h"
#include "model/ProjectSearch.h"
#include "programs/menu/CDesktopCoverDlg.h"
#include "programs/menu/CMenuDlg.h"
#include "programs/menu/CSplashScreen.h"
#include "programs/menu/resource.h"
#include "win/ProgramFolder.h"
#include "win/Resources.h"
#include "win/StartupTrace.h"
#include "win/WinPlatform.h"

#include <shellapi.h>

namespace {

CMenuApp* gApp = nullptr;
const wchar_t kAppUserModelId[] = L"MIRO.KestraneMenu.Menu.V1";

// The taskbar identity; the function is looked up because older systems lack it.
void SetAppUserModelId() {
    HMODULE shell = LoadLibraryW(L"shell32.dll");
    if (!shell)
        return;
    using SetIdFunction = HRESULT(WINAPI*)(PCWSTR);
    auto setId = reinterpret_cast<SetIdFunction>(
        reinterpret_cast<void*>(GetProcAddress(shell, "SetCurrentProcessExplicitAppUserModelID")));
    if (setId)
        setId(kAppUserModelId);
}

std::vector<std::wstring> CommandLineArguments() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> result;
    for (int i = 1; arguments && i < count; ++i)
        result.emplace_back(arguments[i]);
    if (arguments)
        LocalFree(arguments);
    return result;
}

void ShowStartupError(const std::wstring& text) {
    MessageBoxW(nullptr, text.c_str(), kMessageCaption, MB_OK | MB_ICONERROR);
}

} // namespace

CMenuApp::CMenuApp() {
    StartupMark("menu: start");
    gApp = this;
    SetAppUserModelId();
}

CMenuApp::~CMenuApp() {
    document_.SetPictureSupply(nullptr);
    if (gApp == this)
        gApp = nullptr;
}

CMenuApp* CMenuApp::Current() {
    return gApp;
}

bool CMenuApp::InitInstance() {
    // A second thread readies the picture codecs while this one reads the project.
    prefetch_.Begin();
    // The common controls and rich edit 2.0 are loaded by the first text viewer
    // (win/CommonControls) or standard control that needs them: most pages use neither.
    InstallWindowsPlatform();

    programFolder_ = ::ProgramFolder();
    commandLine_.ParseArguments(CommandLineArguments());
    bool located = false, loaded = false;
    {
        ProfileReadBatch batch; // the project file is read in one go
        located = OpenBuiltInProject() || LocateProject();
        loaded = located && LoadProject();
        // The first page's pictures are decoded on a second thread while its window is made.
        if (loaded && mainPage_)
            prefetch_.Start(document_, StartPictureNames(*mainPage_));
    }
    StartupMark("menu: project read");
    if (!located) {
        ShowStartupError(LoadResourceString(IDS_NO_PROJECT));
        return false;
    }
    if (project_.damagedArchive) {
        ShowStartupError(
            FormatValues(LoadResourceString(IDS_DAMAGED_ARCHIVE), {project_.projectPath}));
        return false;
    }
    if (!loaded)
        return false;
    if (!mainPage_) {
        // The project was read but names no main page: say so rather than end without a word.
        const std::wstring& shown = project_.builtIn ? project_.pageFile : project_.projectPath;
        ShowStartupError(FormatValues(LoadResourceString(IDS_NO_MAIN_PAGE), {shown}));
        return false;
    }
    document_.SetPictureSupply(&prefetch_);
    messages_.SetLanguage(document_.Language());
    messages_.RegisterAll();
    if (mainPage_->DesktopCoverOn()) {
        CDesktopCoverDlg cover(mainPage_->DesktopCoverColor());
        cover_ = &cover;
        cover.DoModal(); // runs the menu from its first paint
        cover_ = nullptr;
    } else {
        RunMenu();
    }
    return false;
}

// A project built into the program counts only when its START.MENU carries both marks.
bool CMenuApp::OpenBuiltInProject() {
    auto archive = std::make_unique<CFileArchive>();
    if (!archive->OpenResource())
        return false;
    const std::wstring base =
        UsableRootFolder(commandLine_) ? commandLine_.RootFolder() : programFolder_;
    return AdoptBuiltInArchive(std::move(archive), base, project_);
}

bool CMenuApp::LocateProject() {
    ProjectLocation location;
    if (!FindProjectFile(programFolder_, commandLine_, location))
        return false;
    // A candidate that exists only as a folder leaves START.MENU next to the program.
    if (!FileExists(location.projectPath)) {
        location.projectPath = JoinPath(programFolder_, kProjectEntryName);
        if (!FileExists(location.projectPath))
            return false;
    }
    OpenFoundProject(location, project_);
    return true;
}

bool CMenuApp::LoadProject() {
    if (!LoadOpenedProject(project_, document_))
        return false;
    mainPage_ = document_.MainPage().IsValid() ? &document_.MainPage() : nullptr;
    return true;
}

void CMenuApp::RunMenu() {
    std::wstring viewer = JoinPath(project_.baseFolder, L"FILES\\MIRO_HtmlViewer.exe");
    if (!FileExists(viewer))
        viewer = JoinPath(project_.baseFolder, L"MIRO_HtmlViewer.exe");
    htmlViewerPath_ = FileExists(viewer) ? viewer : L"iexplore.exe";

    CMenuPage* page = mainPage_ && mainPage_->IsValid() ? mainPage_ : nullptr;
    if (page && page->SplashOn()) {
        CSplashScreen splash(page->SplashFile(), page->SplashAutoClose(), page->SplashDuration());
        splash.DoModal(cover_ ? cover_->Hwnd() : nullptr);
    }
    CMenuDlg dialog(page);
    dialog.DoModal(cover_ ? cover_->Hwnd() : nullptr);
    if (cover_)
        PostMessageW(cover_->Hwnd(), WM_COMMAND, CDesktopCoverDlg::kAppExitCommand, 0);
}

// The taskbar shows the cover with the menu's title and icon.
void CMenuApp::SetCoverCaption(int iconKind, HICON icon, const std::wstring& title) {
    if (!cover_ || !cover_->Hwnd())
        return;
    SetWindowTextW(cover_->Hwnd(), title.c_str());
    SendMessageW(cover_->Hwnd(), WM_SETICON, static_cast<WPARAM>(iconKind),
                 reinterpret_cast<LPARAM>(icon));
}
