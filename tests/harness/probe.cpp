// The probe stands in for any program that the system starts: it records the command line and
// the working folder it was started with, then ends. The record goes to the file named by the
// environment variable PROBE_LOG, or else next to the probe as <its own file name>.log; one
// line "cmdline=..." and one line "cwd=..." per start, in UTF-16 with byte-order mark.
#include <windows.h>

#include <string>

namespace {

std::wstring LogPath() {
    wchar_t buffer[MAX_PATH];
    DWORD length = GetEnvironmentVariableW(L"PROBE_LOG", buffer, MAX_PATH);
    if (length > 0 && length < MAX_PATH)
        return std::wstring(buffer, length);
    length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return std::wstring(buffer, length) + L".log";
}

void Append(const std::wstring& path, const std::wstring& text) {
    HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    if (GetFileSize(file, nullptr) == 0) {
        const wchar_t mark = 0xFEFF;
        WriteFile(file, &mark, sizeof mark, &written, nullptr);
    }
    WriteFile(file, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &written,
              nullptr);
    CloseHandle(file);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    wchar_t folder[MAX_PATH];
    DWORD length = GetCurrentDirectoryW(MAX_PATH, folder);
    Append(LogPath(), std::wstring(L"cmdline=") + GetCommandLineW() + L"\r\ncwd=" +
                          std::wstring(folder, length) + L"\r\n");
    return 0;
}
