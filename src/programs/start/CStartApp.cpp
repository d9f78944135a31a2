#include "programs/start/CStartApp.h"

#include "actions/AutorunInf.h"
#include "actions/AutorunLaunch.h"
#include "programs/start/CMainFrame.h"
#include "programs/start/StartFileSystem.h"
#include "programs/start/StartShell.h"
#include "programs/start/resource.h"
#include "win/ProgramFolder.h"
#include "win/Resources.h"
#include "win/StartupTrace.h"

#include <commctrl.h>
#include <ole2.h>

CStartApp::CStartApp() : files_(std::make_unique<StartFileSystem>()) {
    StartupMark("start: start");
    SetAppUserModelId(L"MIRO.KestraneMenu.Start.V1");
}

CStartApp::~CStartApp() {
    ExitInstance();
}

bool CStartApp::InitInstance(HINSTANCE instance) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    if (FAILED(OleInitialize(nullptr))) {
        MessageBoxW(nullptr,
                    L"OLE initialization failed.  Make sure that the OLE libraries are the correct "
                    L"version.",
                    LoadResourceString(IDS_APP_TITLE).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    oleReady_ = true;
    Platform platform;
    platform.files = files_.get();
    platform_ = std::make_unique<ScopedPlatform>(platform);

    folder_ = ProgramFolder();

    const std::wstring page = ReadSettings();
    if (!page.empty()) {
        // No program but an HTML start page: the default browser shows it, the launcher ends.
        ShellOpen(page, L"");
        return false;
    }
    settings_.german = IsGermanLanguage(GetSystemDefaultLangID());
    StartupMark("start: settings read");

    frame_ = std::make_unique<CMainFrame>(*this, CStartDoc(LoadResourceString(IDS_DOC_TITLE)));
    if (!frame_->Create(instance))
        return false;
    StartupMark("start: window made");
    ShowWindow(frame_->Hwnd(), SW_SHOWNORMAL);
    StartupMark("start: shown");
    UpdateWindow(frame_->Hwnd());
    return true;
}

std::wstring CStartApp::ReadSettings() {
    const AutorunSettings autorun = ReadAutorunInf(folder_);
    const LaunchChoice choice = ChooseLaunch(autorun, folder_);
    settings_.parameters = autorun.param;
    settings_.label = autorun.label;
    settings_.info1 = autorun.info1;
    settings_.info2 = autorun.info2;
    settings_.startDelay = autorun.startDelay;
    settings_.closeDelay = autorun.closeDelay;
    settings_.programFound = choice.programFound;
    settings_.program = choice.program;
    // Loading errors stay silent: without the picture the text lines are shown.
    if (!choice.picture.empty() && picture_.LoadFromFile(choice.picture))
        settings_.imageShown = IsStartPictureSize(picture_.GetWidth(), picture_.GetHeight());
    if (!settings_.imageShown)
        picture_.Clear();
    return choice.page;
}

int CStartApp::Run() {
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0 && got != -1) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    exitCode_ = got == 0 ? static_cast<int>(message.wParam) : 0;
    return exitCode_;
}

int CStartApp::ExitInstance() {
    frame_.reset();
    picture_.Clear();
    platform_.reset();
    if (oleReady_) {
        oleReady_ = false;
        OleUninitialize();
    }
    return exitCode_;
}
