#include "Driver.h"

#include "win/GdiHandles.h"
#include "win/PngWriter.h"

#include <cstdio>
#include <utility>

namespace driver {

Process::~Process() {
    Kill();
}

Process::Process(Process&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), id_(std::exchange(other.id_, 0)) {}

Process& Process::operator=(Process&& other) noexcept {
    if (this != &other) {
        Kill();
        handle_ = std::exchange(other.handle_, nullptr);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

bool Process::Start(const std::wstring& program, const std::wstring& arguments,
                    const std::wstring& folder) {
    Kill();
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!arguments.empty())
        commandLine += L" " + arguments;
    std::wstring workFolder = folder;
    if (workFolder.empty()) {
        auto slash = program.find_last_of(L'\\');
        workFolder = slash == std::wstring::npos ? L"." : program.substr(0, slash);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workFolder.c_str(), &startup, &info)) {
        // Said here so that a failed start shows why in the test's output.
        std::fwprintf(stderr, L"CreateProcessW(\"%ls\") failed with error %lu\n", program.c_str(),
                      GetLastError());
        return false;
    }
    CloseHandle(info.hThread);
    handle_ = info.hProcess;
    id_ = info.dwProcessId;
    WaitForInputIdle(handle_, 10000);
    return true;
}

bool Process::Running() const {
    return handle_ && WaitForSingleObject(handle_, 0) == WAIT_TIMEOUT;
}

bool Process::WaitForExit(DWORD milliseconds) {
    return handle_ && WaitForSingleObject(handle_, milliseconds) == WAIT_OBJECT_0;
}

DWORD Process::ExitCode() const {
    DWORD code = STILL_ACTIVE;
    if (handle_)
        GetExitCodeProcess(handle_, &code);
    return code;
}

void Process::Kill() {
    if (!handle_)
        return;
    if (Running()) {
        TerminateProcess(handle_, 1);
        WaitForSingleObject(handle_, 5000);
    }
    CloseHandle(handle_);
    handle_ = nullptr;
    id_ = 0;
}

namespace {

struct EnumState {
    DWORD processId;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM parameter) {
    auto* state = reinterpret_cast<EnumState*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if ((state->processId == 0 || owner == state->processId) && IsWindowVisible(window))
        state->windows.push_back(window);
    return TRUE;
}

template <typename Predicate> HWND WaitFor(DWORD processId, DWORD milliseconds, Predicate match) {
    DWORD start = GetTickCount();
    for (;;) {
        for (HWND window : WindowsOf(processId))
            if (match(window))
                return window;
        if (GetTickCount() - start >= milliseconds)
            return nullptr;
        Sleep(50);
    }
}

} // namespace

std::vector<HWND> WindowsOf(DWORD processId) {
    EnumState state{processId, {}};
    EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&state));
    return state.windows;
}

HWND WaitForWindow(DWORD processId, const std::wstring& title, DWORD milliseconds) {
    return WaitFor(processId, milliseconds, [&](HWND window) {
        return WindowText(window) == title && !IsMessageBox(window);
    });
}

HWND StartWithWindow(Process& process, const std::wstring& program, const std::wstring& arguments,
                     const std::wstring& title, DWORD milliseconds) {
    if (!process.Start(program, arguments))
        return nullptr;
    return WaitForWindow(process.Id(), title, milliseconds);
}

bool IsMessageBox(HWND window) {
    return GetDlgItem(window, 0xFFFF) != nullptr;
}

HWND WaitForMessageBox(DWORD processId, DWORD milliseconds) {
    return WaitFor(processId, milliseconds, [](HWND window) { return IsMessageBox(window); });
}

std::wstring WindowText(HWND window) {
    int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    length = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

std::wstring ControlText(HWND window, int id) {
    HWND control = GetDlgItem(window, id);
    return control ? ControlText(control) : std::wstring();
}

// Asked with WM_GETTEXT: across processes GetWindowText only gives a window's stored title,
// which an edit or rich edit control does not keep.
std::wstring ControlText(HWND control) {
    DWORD_PTR length = 0;
    if (!control ||
        !SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return std::wstring();
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 5000, &copied);
    text.resize(static_cast<size_t>(copied));
    return text;
}

SIZE ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

COLORREF ClientPixel(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    HDC screen = GetDC(nullptr);
    COLORREF color = GetPixel(screen, point.x, point.y);
    ReleaseDC(nullptr, screen);
    return color;
}

COLORREF WaitForClientPixel(HWND window, int x, int y, COLORREF expected, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    COLORREF color = ClientPixel(window, x, y);
    while (color != expected && GetTickCount() - start < milliseconds) {
        Sleep(20);
        color = ClientPixel(window, x, y);
    }
    return color;
}

void PostKey(HWND window, UINT virtualKey) {
    UINT scan = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    PostMessageW(window, WM_KEYDOWN, virtualKey, 1 | (scan << 16));
    PostMessageW(window, WM_KEYUP, virtualKey, 1 | (scan << 16) | (3u << 30));
}

void PostClick(HWND window, int x, int y) {
    LPARAM point = MAKELPARAM(x, y);
    PostMessageW(window, WM_MOUSEMOVE, 0, point);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageW(window, WM_LBUTTONUP, 0, point);
}

void PostMouseMove(HWND window, int x, int y) {
    PostMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
}

bool ClickControl(HWND window, int id) {
    HWND control = GetDlgItem(window, id);
    if (!control)
        return false;
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
    return true;
}

bool BringToFront(HWND window) {
    for (int i = 0; i < 40; ++i) {
        SetForegroundWindow(window);
        if (GetForegroundWindow() == window)
            return true;
        Sleep(50);
    }
    return false;
}

void SendClick(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
    Sleep(50);
    INPUT input[2] = {};
    input[0].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].type = INPUT_MOUSE;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, input, sizeof(INPUT));
}

void SendKey(UINT virtualKey) {
    INPUT input[2] = {};
    input[0].type = INPUT_KEYBOARD;
    input[0].ki.wVk = static_cast<WORD>(virtualKey);
    input[0].ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input[1] = input[0];
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
}

bool SaveScreenshot(HWND window, const std::wstring& path) {
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (window)
        GetWindowRect(window, &area);
    int width = area.right - area.left, height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return false;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    UniqueBitmap bitmap = CreateTopDownDib(screen, width, height, &bits);
    bool ok = false;
    if (bitmap) {
        HGDIOBJ previous = SelectObject(memory, bitmap.Get());
        BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
        GdiFlush();
        ok = WritePng(path, static_cast<const uint8_t*>(bits), width, height);
        SelectObject(memory, previous);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return ok;
}

void ParkPointer() {
    HWND front = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 4, 4,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(front);
    SetCursorPos(0, 0);
    MSG msg;
    for (int i = 0; i < 10; ++i) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        Sleep(20);
    }
    DestroyWindow(front);
}

HWND VisibleChild(HWND window, const wchar_t* className) {
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[64] = L"";
        GetClassNameW(child, name, 64);
        if (IsWindowVisible(child) && _wcsicmp(name, className) == 0)
            return child;
    }
    return nullptr;
}

void PointerTo(POINT screen) {
    SetCursorPos(screen.x, screen.y);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 over the screen; rounded up so that they land on
    // the pixel itself.
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    input.mi.dx = static_cast<LONG>((screen.x * 65536LL + width - 1) / width);
    input.mi.dy = static_cast<LONG>((screen.y * 65536LL + height - 1) / height);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
}

void LeftButton(DWORD flag) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flag;
    SendInput(1, &input, sizeof input);
}

POINT OnScreen(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    return point;
}

void Drag(HWND window, int x, int y, int dx, int dy) {
    const POINT from = OnScreen(window, x, y);
    PointerTo(from);
    Sleep(100);
    LeftButton(MOUSEEVENTF_LEFTDOWN);
    for (int step = 1; step <= 8; ++step) {
        Sleep(30);
        PointerTo({from.x + dx * step / 8, from.y + dy * step / 8});
    }
    Sleep(30);
    LeftButton(MOUSEEVENTF_LEFTUP);
    Sleep(300);
}

void Chord(UINT modifier, UINT key) {
    std::vector<INPUT> inputs;
    auto add = [&](UINT vk, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = static_cast<WORD>(vk);
        // The scan code goes along, as a real keyboard sends it.
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    if (modifier)
        add(modifier, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    if (modifier)
        add(modifier, KEYEVENTF_KEYUP);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Sleep(200);
}

void Type(const std::wstring& text) {
    for (const wchar_t c : text) {
        if (c == L'\n') {
            Chord(0, VK_RETURN);
            continue;
        }
        INPUT input[2] = {};
        input[0].type = input[1].type = INPUT_KEYBOARD;
        input[0].ki.wScan = input[1].ki.wScan = c;
        input[0].ki.dwFlags = KEYEVENTF_UNICODE;
        input[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        SendInput(2, input, sizeof(INPUT));
        Sleep(20);
    }
    Sleep(100);
}

bool WaitForTitle(HWND window, const std::wstring& title, DWORD milliseconds) {
    for (DWORD waited = 0; waited < milliseconds; waited += 50) {
        if (WindowText(window) == title)
            return true;
        Sleep(50);
    }
    return false;
}

bool WaitUntilGone(HWND window, DWORD milliseconds) {
    for (DWORD waited = 0; waited < milliseconds && IsWindow(window); waited += 50)
        Sleep(50);
    return !IsWindow(window);
}

} // namespace driver
