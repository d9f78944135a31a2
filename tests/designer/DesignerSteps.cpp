#include "DesignerSteps.h"

#include "Driver.h"
#include "Fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <vector>

namespace steps {

using driver::Chord;
using driver::PointerTo;
using driver::Type;
using driver::WaitForTitle;

Designer StartDesigner(const std::wstring& path, const std::wstring& title) {
    Designer designer;
    designer.window = driver::StartWithWindow(
        designer.process, fixture::BinFolder() + L"\\Designer.exe", fixture::Quoted(path), title);
    EXPECT_NE(designer.window, nullptr) << "no window titled as the page";
    if (!designer.window)
        return designer;
    designer.canvas = FindWindowExW(designer.window, nullptr, L"DesignerCanvas", nullptr);
    EXPECT_NE(designer.canvas, nullptr);
    EXPECT_TRUE(driver::BringToFront(designer.window));
    Sleep(300);
    return designer;
}

std::wstring WrittenValue(const std::wstring& path, const std::wstring& section,
                          const std::wstring& key) {
    const std::wstring text = fixture::FileText(path);
    const size_t start = text.find(L"[" + section + L"]");
    if (start == std::wstring::npos)
        return L"(no section)";
    const size_t end = text.find(L"\r\n[", start + 1);
    const size_t at = text.find(L"\r\n" + key + L"=", start);
    if (at == std::wstring::npos || (end != std::wstring::npos && at > end))
        return L"(none)";
    const size_t from = at + key.size() + 3;
    return text.substr(from, text.find(L"\r\n", from) - from);
}

void Click(HWND window, int x, int y) {
    driver::Drag(window, x, y, 0, 0);
}

void CtrlClick(HWND window, int x, int y) {
    PointerTo(driver::OnScreen(window, x, y));
    Sleep(100);
    INPUT inputs[4] = {};
    inputs[0].type = inputs[3].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = inputs[3].ki.wVk = VK_CONTROL;
    inputs[3].ki.dwFlags = KEYEVENTF_KEYUP;
    inputs[1].type = inputs[2].type = INPUT_MOUSE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(4, inputs, sizeof(INPUT));
    Sleep(300);
}

void DoubleClick(HWND window, int x, int y) {
    PointerTo(driver::OnScreen(window, x, y));
    Sleep(100);
    for (int i = 0; i < 2; ++i) {
        driver::LeftButton(MOUSEEVENTF_LEFTDOWN);
        driver::LeftButton(MOUSEEVENTF_LEFTUP);
        Sleep(30);
    }
}

HWND WordsBox(HWND canvas) {
    for (int waited = 0; waited < 5000; waited += 50) {
        const HWND box = FindWindowExW(canvas, nullptr, L"Edit", nullptr);
        if (box && IsWindowVisible(box))
            return box;
        Sleep(50);
    }
    return nullptr;
}

void MenuKeys(UINT menu, UINT entry) {
    driver::Chord(VK_MENU, menu);
    driver::Chord(0, entry);
}

void ClickAt(POINT screen) {
    PointerTo(screen);
    Sleep(100);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, input, sizeof(INPUT));
    Sleep(300);
}

bool PressUntilTitle(HWND window, UINT modifier, UINT key, const std::wstring& title) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        driver::BringToFront(window);
        Chord(modifier, key);
        if (WaitForTitle(window, title))
            return true;
    }
    return false;
}

void Save(const Designer& designer, const std::wstring& clean) {
    EXPECT_TRUE(PressUntilTitle(designer.window, VK_CONTROL, 'S', clean));
}

HWND WaitForDialog(DWORD processId, HWND except, DWORD milliseconds) {
    for (DWORD waited = 0; waited <= milliseconds; waited += 50) {
        for (HWND window : driver::WindowsOf(processId)) {
            wchar_t className[16] = L"";
            GetClassNameW(window, className, 16);
            if (window != except && wcscmp(className, L"#32770") == 0 && IsWindowVisible(window) &&
                !driver::IsMessageBox(window))
                return window;
        }
        Sleep(50);
    }
    return nullptr;
}

void ClickControl(HWND dialog, int id) {
    const HWND control = GetDlgItem(dialog, id);
    EXPECT_NE(control, nullptr) << id;
    if (!control)
        return;
    const SIZE size = driver::ClientSize(control);
    driver::SendClick(control, size.cx / 2, size.cy / 2);
    Sleep(300);
}

void TypeInto(HWND dialog, int id, const std::wstring& text) {
    const HWND field = GetDlgItem(dialog, id);
    const bool hidden = (GetWindowLongPtrW(field, GWL_STYLE) & ES_PASSWORD) != 0;
    auto arrived = [&] {
        const auto length = static_cast<size_t>(SendMessageW(field, WM_GETTEXTLENGTH, 0, 0));
        return length == text.size() && (hidden || driver::ControlText(dialog, id) == text);
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
        ClickControl(dialog, id);
        Chord(0, VK_END);
        Chord(VK_SHIFT, VK_HOME);
        Chord(0, VK_DELETE);
        Type(text);
        for (int i = 0; i < 40; ++i) {
            if (arrived())
                return;
            Sleep(50);
        }
    }
    ADD_FAILURE() << "the field " << id << " did not take the typed text";
}

std::vector<std::wstring> ListLines(HWND list) {
    std::vector<std::wstring> lines;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        DWORD_PTR length = 0;
        if (!SendMessageTimeoutW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0, SMTO_ABORTIFHUNG,
                                 2000, &length) ||
            static_cast<LRESULT>(length) < 0)
            length = 0;
        std::wstring line(length + 1, L'\0');
        DWORD_PTR copied = 0;
        SendMessageTimeoutW(list, LB_GETTEXT, static_cast<WPARAM>(i),
                            reinterpret_cast<LPARAM>(line.data()), SMTO_ABORTIFHUNG, 2000, &copied);
        line.resize(static_cast<LRESULT>(copied) < 0 ? 0 : std::min<size_t>(copied, length));
        lines.push_back(line);
    }
    return lines;
}

namespace {

bool PopupShown(DWORD processId) {
    for (HWND window : driver::WindowsOf(processId)) {
        wchar_t className[16] = L"";
        GetClassNameW(window, className, 16);
        if (wcscmp(className, L"#32768") == 0)
            return true;
    }
    return false;
}

} // namespace

std::vector<std::wstring> HighlightedCommands(HWND window, DWORD processId, UINT menuKey,
                                              size_t count) {
    const HWND status = GetDlgItem(window, 1004); // IDC_STATUS
    std::vector<std::wstring> said;
    for (int attempt = 0; attempt < 3 && said.empty(); ++attempt) {
        driver::BringToFront(window);
        const std::wstring before = driver::ControlText(status);
        Chord(VK_MENU, menuKey);
        std::wstring last = before;
        for (size_t i = 0; i < count; ++i) {
            if (i > 0)
                Chord(0, VK_DOWN);
            std::wstring now = driver::ControlText(status);
            for (int wait = 0; wait < 60 && (now == last || now.empty()); ++wait) {
                Sleep(50);
                now = driver::ControlText(status);
            }
            if (now == last || now.empty())
                break;
            said.push_back(now);
            last = now;
        }
        // The popup, then the menu bar.
        for (int i = 0; i < 2; ++i)
            Chord(0, VK_ESCAPE);
        for (int i = 0; i < 100 && PopupShown(processId); ++i)
            Sleep(50);
    }
    said.resize(count, L"(not highlighted)");
    return said;
}

} // namespace steps
