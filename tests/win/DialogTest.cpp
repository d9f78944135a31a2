// The modal dialog base, driven by messages that the dialog posts to itself from OnInitDialog.
#include "ThreadLanguage.h"
#include "WinTestsResource.h"
#include "win/CDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const UINT kEnd = WM_APP + 1;   // ends the dialog with wParam as result
const UINT kThrow = WM_APP + 2; // a handler that fails
const UINT_PTR kWatchdog = 99;
const INT_PTR kTimedOut = -2;

class TestDialog : public CDialog {
public:
    explicit TestDialog(DialogTexts texts = {}) : CDialog(IDD_TEST_DIALOG, texts) {}

    // What the dialog does to itself once it is initialised.
    std::function<void(HWND)> script;
    bool throwInInit = false;
    int initCount = 0;
    HWND window = nullptr;
    std::vector<std::string> events;

protected:
    BOOL OnInitDialog() override {
        ++initCount;
        window = Hwnd();
        // A test that goes wrong ends with a failure instead of waiting for a human.
        SetTimer(Hwnd(), kWatchdog, 5000, nullptr);
        if (script)
            script(Hwnd());
        if (throwInInit)
            throw std::runtime_error("init failed");
        return TRUE;
    }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT&) override {
        if (message == WM_TIMER && wParam == kWatchdog) {
            events.push_back("watchdog");
            EndDialog(kTimedOut);
            return true;
        }
        if (message == kEnd) {
            EndDialog(static_cast<INT_PTR>(wParam));
            return true;
        }
        if (message == kThrow) {
            events.push_back("throw");
            throw std::runtime_error("handler failed");
        }
        return false;
    }
    void OnOK() override {
        events.push_back("ok");
        CDialog::OnOK();
    }
    void OnCancel() override {
        events.push_back("cancel");
        CDialog::OnCancel();
    }
};

// Sees the Escape key first and consumes it or lets it go on to the dialog manager.
class EscapeDialog : public TestDialog {
public:
    explicit EscapeDialog(bool consume) : consume_(consume) {}

protected:
    bool PreTranslateMessage(MSG& msg) override {
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
            events.push_back("pre escape");
            return consume_;
        }
        return false;
    }

private:
    bool consume_;
};

// Looks at its window when it is told that the window goes away.
class DestroyWatchDialog : public TestDialog {
public:
    HWND destroyed = nullptr; // what Hwnd() was then
    bool hadChildren = false; // the OK button still existed

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message == WM_DESTROY) {
            destroyed = Hwnd();
            hadChildren = GetDlgItem(Hwnd(), IDOK) != nullptr;
        }
        return TestDialog::OnMessage(message, wParam, lParam, result);
    }
};

using Events = std::vector<std::string>;

// The caption and Cancel from the string table; OK names a string that no language has.
const DialogTexts::Entry kTestTexts[] = {{DialogTexts::kCaption, IDS_TEST_CAPTION},
                                         {IDCANCEL, IDS_TEST_CANCEL},
                                         {IDOK, IDS_TEST_MISSING}};

std::wstring TextOf(HWND window) {
    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    return text;
}

} // namespace

TEST(DialogTest, DoModalReturnsTheEndDialogResult) {
    TestDialog dialog;
    dialog.script = [](HWND hwnd) { PostMessageW(hwnd, kEnd, 42, 0); };
    EXPECT_EQ(dialog.DoModal(), 42);
    EXPECT_EQ(dialog.initCount, 1);
    EXPECT_EQ(dialog.events, Events{});
    EXPECT_EQ(dialog.Hwnd(), nullptr);
    EXPECT_FALSE(IsWindow(dialog.window));

    // The same object runs again.
    dialog.script = [](HWND hwnd) { PostMessageW(hwnd, kEnd, 7, 0); };
    EXPECT_EQ(dialog.DoModal(), 7);
    EXPECT_EQ(dialog.initCount, 2);
}

// A dialog closes what lives in its window (players, timers) while the window and its children
// still exist.
TEST(DialogTest, TheDialogSeesItsWindowDestroyed) {
    DestroyWatchDialog dialog;
    dialog.script = [](HWND hwnd) { PostMessageW(hwnd, kEnd, 1, 0); };
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_NE(dialog.window, nullptr);
    EXPECT_EQ(dialog.destroyed, dialog.window);
    EXPECT_TRUE(dialog.hadChildren);
    EXPECT_EQ(dialog.Hwnd(), nullptr);
    EXPECT_FALSE(IsWindow(dialog.window));
}

TEST(DialogTest, EndDialogDuringInitialisation) {
    TestDialog dialog;
    dialog.script = [&dialog](HWND) { dialog.EndDialog(3); };
    EXPECT_EQ(dialog.DoModal(), 3);
    EXPECT_EQ(dialog.initCount, 1);
    EXPECT_FALSE(IsWindow(dialog.window));
}

TEST(DialogTest, PreTranslateMessageSeesKeysBeforeTheDialogManager) {
    const auto script = [](HWND hwnd) {
        PostMessageW(hwnd, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
        PostMessageW(hwnd, kEnd, 77, 0);
    };
    EscapeDialog consuming(true);
    consuming.script = script;
    EXPECT_EQ(consuming.DoModal(), 77);
    EXPECT_EQ(consuming.events, Events{"pre escape"});

    EscapeDialog passing(false);
    passing.script = script;
    EXPECT_EQ(passing.DoModal(), IDCANCEL);
    EXPECT_EQ(passing.events, (Events{"pre escape", "cancel"}));
}

TEST(DialogTest, OkButtonEndsWithIdOk) {
    TestDialog dialog;
    dialog.script = [](HWND hwnd) { PostMessageW(GetDlgItem(hwnd, IDOK), BM_CLICK, 0, 0); };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.events, Events{"ok"});
}

TEST(DialogTest, ExceptionsStayInsideTheDialog) {
    TestDialog inHandler;
    inHandler.script = [](HWND hwnd) {
        PostMessageW(hwnd, kThrow, 0, 0);
        PostMessageW(hwnd, kEnd, 5, 0);
    };
    EXPECT_EQ(inHandler.DoModal(), 5);
    EXPECT_EQ(inHandler.events, Events{"throw"});

    TestDialog inInit;
    inInit.script = [](HWND hwnd) { PostMessageW(hwnd, kEnd, 6, 0); };
    inInit.throwInInit = true;
    EXPECT_EQ(inInit.DoModal(), 6);
    EXPECT_EQ(inInit.initCount, 1);
}

// The texts are in place when the dialog's own OnInitDialog runs, in the thread's language; a
// string that is missing leaves the template's text.
TEST(DialogTest, TextsComeByControlIdInTheThreadLanguage) {
    const struct {
        LANGID language;
        const wchar_t* caption;
        const wchar_t* cancel;
    } cases[] = {{ThreadLanguage::kEnglish, L"Dialog in English", L"Close"},
                 {ThreadLanguage::kGerman, L"Dialog auf Deutsch", L"Schlie\u00DFen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << std::hex << c.language);
        const ThreadLanguage language(c.language);
        TestDialog dialog(kTestTexts);
        std::vector<std::wstring> seen;
        dialog.script = [&seen](HWND hwnd) {
            seen = {TextOf(hwnd), TextOf(GetDlgItem(hwnd, IDCANCEL)),
                    TextOf(GetDlgItem(hwnd, IDOK))};
            PostMessageW(hwnd, kEnd, 1, 0);
        };
        EXPECT_EQ(dialog.DoModal(), 1);
        EXPECT_EQ(seen, (std::vector<std::wstring>{c.caption, c.cancel, L"OK"}));
    }
}
