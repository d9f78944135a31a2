// Designer.exe [PATH]: the menu designer. PATH names a project (a menu folder, a folder holding
// START.MENU, or a .MENU file); without it the designer asks for one.
#include "programs/designer/CMainWindow.h"
#include "programs/designer/resource.h"
#include "win/FullPath.h"
#include "win/StartupTrace.h"
#include "win/WinPlatform.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <string>

namespace {

std::wstring PathArgument() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::wstring path;
    if (arguments && count > 1)
        path = arguments[1];
    LocalFree(arguments);
    return path.empty() ? path : FullPath(path);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    StartupMark("designer: start");
    InstallWindowsPlatform();
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    CMainWindow window;
    if (!window.Create())
        return 1;
    StartupMark("designer: window made");
    const std::wstring path = PathArgument();
    if (!path.empty())
        window.Open(path);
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
