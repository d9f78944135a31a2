#include "ProjectSteps.h"

#include "Driver.h"

#include <tlhelp32.h>

#include <vector>

namespace project_steps {

namespace {

std::vector<DWORD> ChildrenOf(DWORD parent) {
    std::vector<DWORD> children;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return children;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry))
        if (entry.th32ParentProcessID == parent && entry.th32ProcessID != parent)
            children.push_back(entry.th32ProcessID);
    CloseHandle(snapshot);
    return children;
}

} // namespace

bool NewProjectThroughDialog(DWORD designerProcess, HWND designerWindow, int templateIndex,
                             const std::wstring& title, const std::wstring& folder) {
    driver::BringToFront(designerWindow);
    Sleep(200);
    Chord(VK_CONTROL, 'N');
    HWND dialog = WaitForDialog(designerProcess);
    if (!dialog)
        return false;
    Sleep(300);
    // The template list has the focus; Tab selects the whole text of each box it enters.
    Chord(0, VK_HOME);
    for (int i = 0; i < templateIndex; ++i)
        Chord(0, VK_DOWN);
    Chord(0, VK_TAB);
    Type(title);
    Chord(0, VK_TAB);
    Type(folder);
    Chord(0, VK_RETURN);
    return driver::WaitUntilGone(dialog, 5000);
}

StartedMenu WaitForStartedMenu(DWORD designerProcess, DWORD milliseconds, DWORD passOver) {
    for (DWORD waited = 0; waited <= milliseconds; waited += 100) {
        for (DWORD child : ChildrenOf(designerProcess)) {
            if (child == passOver)
                continue;
            const std::vector<HWND> windows = driver::WindowsOf(child);
            if (!windows.empty())
                return {windows.front(), child};
        }
        Sleep(100);
    }
    return {};
}

StartedMenu PressF5(DWORD designerProcess, HWND designerWindow, DWORD milliseconds,
                    DWORD passOver) {
    driver::BringToFront(designerWindow);
    Sleep(200);
    Chord(0, VK_F5);
    return WaitForStartedMenu(designerProcess, milliseconds, passOver);
}

void EndStartedPrograms(DWORD designerProcess) {
    for (DWORD child : ChildrenOf(designerProcess)) {
        const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, child);
        if (!process)
            continue;
        TerminateProcess(process, 0);
        WaitForSingleObject(process, 5000);
        CloseHandle(process);
    }
}

} // namespace project_steps
