// The demo's "Texts" page in the running menu: its two text viewers show the long plain text
// completely and in order, and the RTF file as formatted text rather than its codes.
#include "Driver.h"
#include "Fixture.h"
#include "MenuSteps.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kTextsTitle[] = L"Kestrane Menu Demo - Texts.menu";
// The "Texts" button of the main page, inside (664,228,752,256).
constexpr POINT kTextsButton{708, 242};

// The page's rich edit controls, left to right.
std::vector<HWND> TextViewers(HWND window) {
    std::vector<HWND> viewers;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM found) -> BOOL {
            wchar_t name[64] = {};
            GetClassNameW(child, name, 64);
            if (_wcsnicmp(name, L"RichEdit", 8) == 0)
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&viewers));
    std::sort(viewers.begin(), viewers.end(), [](HWND a, HWND b) {
        return driver::WindowRect(a).left < driver::WindowRect(b).left;
    });
    return viewers;
}

std::wstring ViewerText(HWND window, HWND viewer) {
    return driver::ControlText(window, GetDlgCtrlID(viewer));
}

// The control keeps its own line ends: texts are compared without them.
std::wstring WithoutLineEnds(std::wstring text) {
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](wchar_t c) { return c == L'\r' || c == L'\n'; }),
               text.end());
    return text;
}

} // namespace

TEST(DemoTexts, ViewersShowTheLongPlainTextAndTheRtf) {
    const std::wstring demo = fixture::DemoMenuFolder();
    ASSERT_FALSE(demo.empty());
    const std::wstring reference =
        WithoutLineEnds(fixture::FileText(demo + L"\\RESOURCE\\Reference.txt"));
    // Longer than the 32K characters a rich edit control takes unless told otherwise.
    ASSERT_GT(reference.size(), 32768u);

    steps::RunningMenu menu = steps::OpenDemoMenu(demo);
    ASSERT_NE(menu.window, nullptr);
    // The first click may come before the page is painted and ready: try again a few times.
    bool switched = false;
    for (int attempt = 0; attempt < 3 && !switched; ++attempt) {
        Sleep(500);
        ASSERT_TRUE(driver::BringToFront(menu.window));
        driver::SendClick(menu.window, kTextsButton.x, kTextsButton.y);
        switched = driver::WaitForTitle(menu.window, kTextsTitle, 5000);
    }
    ASSERT_TRUE(switched) << "the Texts button did not open its page";

    const std::vector<HWND> viewers = TextViewers(menu.window);
    ASSERT_EQ(viewers.size(), 2u);
    const std::wstring plain = WithoutLineEnds(ViewerText(menu.window, viewers[0]));
    EXPECT_EQ(plain.size(), reference.size());
    const auto differ =
        std::mismatch(plain.begin(), plain.end(), reference.begin(), reference.end());
    EXPECT_TRUE(plain == reference) << "the plain text differs from Reference.txt at character "
                                    << (differ.first - plain.begin());

    const std::wstring rtf = ViewerText(menu.window, viewers[1]);
    EXPECT_NE(rtf.find(L"About the Kestrane Menu"), std::wstring::npos);
    EXPECT_NE(rtf.find(L"Gr\u00F6\u00DFe, fa\u00E7ade"), std::wstring::npos);
    EXPECT_EQ(rtf.find(L"\\rtf"), std::wstring::npos) << "RTF codes are shown as text";
    EXPECT_EQ(rtf.find(L"\\b "), std::wstring::npos) << "RTF codes are shown as text";

    steps::CloseMenu(menu);
}
