#include "win/WinExecuteHost.h"

#include "win/PostedText.h"

#include <shellapi.h>

#include <vector>

int WinExecuteHost::RunShell(const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                             const wchar_t* directory) {
    HINSTANCE result = ShellExecuteW(nullptr, verb, file, parameters, directory, SW_SHOWNORMAL);
    return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

bool WinExecuteHost::FindProgramFor(const std::wstring& document, std::wstring& program) {
    // FindExecutableW writes a full path without being told the buffer's size: give it room
    // beyond MAX_PATH and end the text ourselves.
    std::vector<wchar_t> buffer(2 * MAX_PATH + 1, L'\0');
    HINSTANCE result = FindExecutableW(document.c_str(), L"", buffer.data());
    if (reinterpret_cast<INT_PTR>(result) <= 32)
        return false;
    buffer.back() = L'\0';
    program = buffer.data();
    return !program.empty();
}

void WinExecuteHost::Sleep(unsigned milliseconds) {
    ::Sleep(milliseconds);
}

void WinExecuteHost::WaitCursor(bool on) {
    SetCursor(LoadCursorW(nullptr, on ? IDC_WAIT : IDC_ARROW));
}

void WinExecuteHost::ShowMessage(const std::wstring& text) {
    MessageBoxW(window_, text.c_str(), title_.c_str(), MB_OK);
}

bool WinExecuteHost::AskPassword(std::wstring& password) {
    (void)password; // the password dialog comes with its own class
    return false;
}

bool WinExecuteHost::AskTargetFolder(std::wstring& folder) {
    (void)folder; // the unpack target dialog comes with its own class
    return false;
}

bool WinExecuteHost::CopyAppDialog(const std::wstring& parameters, std::wstring& destination,
                                   std::wstring& commandLine) {
    // The copy-application dialog comes with its own class.
    (void)parameters;
    (void)destination;
    (void)commandLine;
    return false;
}

void WinExecuteHost::ShowImageViewer(const std::wstring& picture, const std::wstring& sizing) {
    // The image viewer comes with its own class.
    (void)picture;
    (void)sizing;
}

void WinExecuteHost::PostPlaySound(const std::wstring& file) {
    PostedText::Post(window_, kPlaySoundMessage, 0, file);
}

void WinExecuteHost::CloseMenu() {
    if (window_)
        SendMessageW(window_, WM_COMMAND, IDCANCEL, 0);
}
