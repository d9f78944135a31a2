// Designer.exe [PATH]: the menu designer. PATH names a project (a menu folder, a folder holding
// START.MENU, or a .MENU file); without it the designer asks for one. Designer.exe --help (or /?)
// shows the command line.
#include "programs/designer/CMainWindow.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/FullPath.h"
#include "win/Resources.h"
#include "win/StartupTrace.h"
#include "win/WinPlatform.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <string>

namespace {

std::wstring FirstArgument() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::wstring first;
    if (arguments && count > 1)
        first = arguments[1];
    LocalFree(arguments);
    return first;
}

// The ways people ask a Windows program for its command line; no project path looks like these.
bool AsksForHelp(const std::wstring& argument) {
    for (const wchar_t* help : {L"--help", L"-help", L"-h", L"-?", L"/?", L"/h", L"/help"})
        if (_wcsicmp(argument.c_str(), help) == 0)
            return true;
    return false;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    StartupMark("designer: start");
    InstallWindowsPlatform();
    const std::wstring argument = FirstArgument();
    if (AsksForHelp(argument)) {
        ShowMessage(nullptr, LoadResourceString(IDS_USAGE), MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    CMainWindow window;
    if (!window.Create())
        return 1;
    StartupMark("designer: window made");
    if (!argument.empty())
        window.Open(FullPath(argument));
    StartupMark("designer: project opened");
    window.Show(showCommand);
    StartupMark("designer: shown");
    if (!window.HasPage())
        PostMessageW(window.Hwnd(), WM_COMMAND, IDM_FILE_OPEN, 0);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window.PreTranslate(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
