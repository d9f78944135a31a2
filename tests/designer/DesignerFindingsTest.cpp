// What the checker says of a page reaches the designer's findings list, also when it cannot read
// the page at all; the designer then says so when it opens the page.
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "base/Text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using driver::Process;
using fixture::Medium;

namespace {

constexpr int kFindingsList = 1003;

std::vector<uint8_t> Garbage() {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 600; ++i)
        bytes.push_back(static_cast<uint8_t>((i * 37 + 11) % 256));
    return bytes;
}

} // namespace

TEST(DesignerFindings, APageTheCheckerCannotReadIsSaidToBeSo) {
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const wchar_t* reason; // the checker's words
    } cases[] = {
        {"garbage", Garbage(), L"the project names no main page"},
        {"0 bytes", {}, L"the project file is empty"},
    };
    for (const auto& page : cases) {
        SCOPED_TRACE(page.name);
        Medium medium;
        ASSERT_TRUE(medium.AddFile(fixture::kStartPage, page.bytes));
        Process designer;
        ASSERT_TRUE(designer.Start(fixture::BinFolder() + L"\\Designer.exe",
                                   fixture::Quoted(medium.Path(fixture::kStartPage))));
        HWND box = driver::WaitForMessageBox(designer.Id(), 20000);
        ASSERT_NE(box, nullptr);
        const std::wstring text = driver::ControlText(box, 0xFFFF);
        EXPECT_NE(text.find(L"The page \"START.MENU\" cannot be read as a page: "),
                  std::wstring::npos)
            << ToUtf8(text);
        EXPECT_NE(text.find(page.reason), std::wstring::npos) << ToUtf8(text);
        EXPECT_TRUE(driver::ClickControl(box, IDOK));

        HWND window = driver::WaitForWindow(designer.Id(), L"START.MENU - Designer");
        ASSERT_NE(window, nullptr);
        const std::vector<std::wstring> lines = steps::ListLines(GetDlgItem(window, kFindingsList));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].rfind(L"The project cannot be read: ", 0), 0u) << ToUtf8(lines[0]);
        EXPECT_NE(lines[0].find(page.reason), std::wstring::npos) << ToUtf8(lines[0]);
        for (const std::wstring& line : lines)
            EXPECT_NE(line, L"No findings");
        designer.Kill();
    }
}
