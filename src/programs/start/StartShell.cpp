#include "programs/start/StartShell.h"

#include "actions/AutorunLaunch.h"

#include <windows.h>

namespace {

template <typename Function> Function ShellFunction(const char* name) {
    HMODULE shell = LoadLibraryW(L"shell32.dll");
    return shell ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(shell, name)))
                 : nullptr;
}

} // namespace

void ShellOpen(const std::wstring& file, const std::wstring& parameters) {
    using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
    const auto execute = ShellFunction<ShellExecuteFunction>("ShellExecuteW");
    if (!execute)
        return;
    const std::wstring folder = LaunchFolder(file);
    execute(nullptr, L"open", file.c_str(), parameters.empty() ? nullptr : parameters.c_str(),
            folder.empty() ? nullptr : folder.c_str(), SW_SHOWNORMAL);
}

void SetAppUserModelId(const wchar_t* id) {
    using SetIdFunction = HRESULT(WINAPI*)(PCWSTR);
    if (const auto set = ShellFunction<SetIdFunction>("SetCurrentProcessExplicitAppUserModelID"))
        set(id);
}
