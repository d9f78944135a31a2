#include "programs/designer/CTestRun.h"

#include "base/CommandLineArgument.h"

#include <vector>

namespace {

constexpr UINT_PTR kFrontTimer = 0x7E57;
constexpr UINT kFrontPollMs = 100;
constexpr DWORD kFrontWaitMs = 20000;
constexpr DWORD kCloseWaitMs = 3000;

// The run whose window is awaited; one at a time per process, as there is one designer window.
struct FrontWatch {
    DWORD processId = 0;
    HANDLE process = nullptr;
    DWORD started = 0;
};
FrontWatch g_watch;

std::vector<HWND> VisibleWindowsOf(DWORD processId) {
    std::vector<HWND> windows;
    struct Search {
        DWORD processId;
        std::vector<HWND>* windows;
    } search{processId, &windows};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* s = reinterpret_cast<Search*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s->processId && IsWindowVisible(window))
                s->windows->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return windows;
}

void CALLBACK BringMenuToFront(HWND owner, UINT, UINT_PTR id, DWORD) {
    const bool ended = !g_watch.process || WaitForSingleObject(g_watch.process, 0) != WAIT_TIMEOUT;
    if (!ended) {
        const std::vector<HWND> windows = VisibleWindowsOf(g_watch.processId);
        if (windows.empty() && GetTickCount() - g_watch.started < kFrontWaitMs)
            return;
        if (!windows.empty())
            SetForegroundWindow(windows.front());
    }
    KillTimer(owner, id);
    g_watch = FrontWatch{};
}

} // namespace

CTestRun::~CTestRun() {
    Release();
}

void CTestRun::Release() {
    if (g_watch.process == process_.Get())
        g_watch = FrontWatch{};
    process_.Reset();
    processId_ = 0;
}

void CTestRun::StopBringingToFront(HWND owner) {
    if (!g_watch.process || g_watch.process != process_.Get())
        return;
    KillTimer(owner, kFrontTimer);
    g_watch = FrontWatch{};
}

bool CTestRun::Running() const {
    return process_ && WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT;
}

std::wstring CTestRun::CommandLine(const std::wstring& program, const std::wstring& root) {
    return QuoteCommandLineArgument(program) + L" " + QuoteCommandLineArgument(L"/ROOT=" + root);
}

void CTestRun::CloseRunning() {
    if (!Running())
        return;
    for (HWND window : VisibleWindowsOf(processId_))
        PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.Get(), kCloseWaitMs) == WAIT_TIMEOUT) {
        TerminateProcess(process_.Get(), 1);
        WaitForSingleObject(process_.Get(), kCloseWaitMs);
    }
}

bool CTestRun::Start(HWND owner, const std::wstring& program, const std::wstring& root,
                     std::wstring& error) {
    CloseRunning();
    Release();
    std::wstring commandLine = CommandLine(program, root);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        root.c_str(), &startup, &started)) {
        const DWORD code = GetLastError();
        wchar_t* text = nullptr;
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                           FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
        error = text ? text : L"error " + std::to_wstring(code);
        if (text)
            LocalFree(text);
        return false;
    }
    UniqueKernelHandle(started.hThread).Close(); // only the process is watched
    process_.Reset(started.hProcess);
    processId_ = started.dwProcessId;
    // The menu may take the foreground itself; the designer, in front now, lets it.
    AllowSetForegroundWindow(processId_);
    g_watch = FrontWatch{processId_, process_.Get(), GetTickCount()};
    SetTimer(owner, kFrontTimer, kFrontPollMs, &BringMenuToFront);
    return true;
}
