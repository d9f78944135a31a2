#pragma once
// Drives a dialog that the test thread runs modally from a second thread: finds it by its caption
// or its owner, reads control texts and presses buttons. Whatever the script leaves open is
// cancelled afterwards, so a failing test ends instead of waiting for a human.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace dialog_driver {

const DWORD kPatience = 5000; // ms to wait for a window to show up or change

// Window text through a bounded send, so a busy or finished test thread cannot hang the driver.
inline std::wstring TextOf(HWND window) {
    wchar_t buffer[512] = {};
    DWORD_PTR copied = 0;
    if (!window || !SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer),
                                        SMTO_ABORTIFHUNG, 1000, &copied))
        return {};
    return std::wstring(buffer, copied);
}

inline bool IsDialogClass(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return std::wstring(name) == L"#32770";
}

// A visible dialog window of this process: with that caption, or owned by owner when it is set.
inline HWND FindDialog(const std::wstring& caption, HWND owner) {
    struct Search {
        const std::wstring* caption;
        HWND owner;
        HWND found;
    } search{&caption, owner, nullptr};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(param);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process != GetCurrentProcessId() || !IsWindowVisible(window) ||
                !IsDialogClass(window))
                return TRUE;
            if (s.owner ? GetWindow(window, GW_OWNER) == s.owner : TextOf(window) == *s.caption) {
                s.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

inline bool WaitFor(const std::function<bool()>& condition, DWORD patience = kPatience) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > patience)
            return false;
        Sleep(20);
    }
    return true;
}

inline HWND WaitForDialog(const std::wstring& caption, HWND owner = nullptr,
                          DWORD patience = kPatience) {
    HWND found = nullptr;
    WaitFor([&] { return (found = FindDialog(caption, owner)) != nullptr; }, patience);
    return found;
}

// What the driver saw; checked on the test thread once the dialog is gone.
struct Seen {
    std::vector<std::wstring> texts;
    std::vector<std::string> failures;
    void Fail(const std::string& what) { failures.push_back(what); }
};

inline void ExpectNoFailures(const Seen& seen) {
    for (const auto& failure : seen.failures)
        ADD_FAILURE() << failure;
}

// Which dialog the driver waits for: by caption, or by owner when one is given.
struct DialogToDrive {
    std::wstring caption;
    HWND owner = nullptr;
    DWORD patience = kPatience;
};

// Calls modal, which shows a dialog and returns when it has closed, while script drives that
// dialog from a second thread.
inline void RunWhileDriven(const std::function<void()>& modal, const DialogToDrive& which,
                           const std::function<void(HWND, Seen&)>& script, Seen& seen) {
    const DWORD testThread = GetCurrentThreadId();
    std::thread driver([&] {
        HWND window = WaitForDialog(which.caption, which.owner, which.patience);
        if (!window) {
            seen.Fail("the dialog did not show");
            // Whatever the test thread shows instead must not wait for a human.
            EnumThreadWindows(
                testThread,
                [](HWND other, LPARAM) -> BOOL {
                    if (IsWindowVisible(other) && IsDialogClass(other))
                        PostMessageW(other, WM_COMMAND, IDCANCEL, 0);
                    return TRUE;
                },
                0);
            return;
        }
        script(window, seen);
        for (int tries = 0; tries < 20; ++tries) {
            HWND box = FindDialog(L"", window);
            if (!box)
                break;
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            Sleep(50);
        }
        if (IsWindow(window))
            PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    });
    modal();
    driver.join();
}

} // namespace dialog_driver
