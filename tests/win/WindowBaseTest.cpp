// The window base: a window finds its object from its first message to its last, and an
// exception in a handler never reaches Windows.
#include "win/CWindowBase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// Taken from the WM_APP range, which Windows leaves to applications, so no system message can set
// off the throw by accident.
const UINT kThrow = WM_APP + 7;
const wchar_t kClassName[] = L"WindowBaseTestWindow";

class TestWindow final : public CWindowBase {
public:
    bool Create() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &CWindowBase::WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        RegisterClassW(&windowClass); // fails harmlessly when a test registered it before
        // The object travels through Windows as an untyped pointer, so it is cast to CWindowBase
        // first, the class whose WindowProc receives it.
        return CreateWindowExW(0, kClassName, L"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                               GetModuleHandleW(nullptr),
                               static_cast<CWindowBase*>(this)) != nullptr;
    }

    std::vector<UINT> seen;
    HWND handleAtCreate = nullptr;
    HWND handleAtDestroy = nullptr;
    int finalMessages = 0;

private:
    // Notes the handle at both ends of the window's life and passes messages on to the base. The
    // throw leaves before push_back, so kThrow does not enter the list.
    LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_CREATE:
            handleAtCreate = Hwnd();
            break;
        case WM_DESTROY:
            handleAtDestroy = Hwnd();
            break;
        case kThrow:
            throw std::runtime_error("handler failed");
        default:
            break;
        }
        seen.push_back(message);
        return CWindowBase::WindowMessage(message, wParam, lParam);
    }
    // Counted and not just flagged, so that a second call would be noticed.
    void OnFinalMessage() override { ++finalMessages; }
};

} // namespace

TEST(WindowBase, TheObjectAnswersFromCreationToItsLastMessage) {
    TestWindow window;
    ASSERT_TRUE(window.Create());
    const HWND hwnd = window.Hwnd();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(window.handleAtCreate, hwnd);

    // The caller gets 0 as the answer of the failed handler.
    EXPECT_EQ(SendMessageW(hwnd, kThrow, 0, 0), 0) << "the exception stays inside";
    EXPECT_TRUE(IsWindow(hwnd)) << "and the window lives on";

    // Sends WM_DESTROY and WM_NCDESTROY before it returns, so the results can be checked without
    // pumping messages.
    DestroyWindow(hwnd);
    EXPECT_EQ(window.handleAtDestroy, hwnd) << "WM_DESTROY still finds the object";
    EXPECT_EQ(window.Hwnd(), nullptr);
    EXPECT_EQ(window.finalMessages, 1);
    ASSERT_FALSE(window.seen.empty());
    // WM_NCDESTROY is the last message a window gets, and it must still have reached the object.
    EXPECT_EQ(window.seen.back(), static_cast<UINT>(WM_NCDESTROY));
}
