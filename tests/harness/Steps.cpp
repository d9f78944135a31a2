#include "Steps.h"

#include "Driver.h"

namespace steps {

testing::AssertionResult TitleBecomes(HWND window, const std::wstring& title, DWORD milliseconds) {
    if (driver::WaitForTitle(window, title, milliseconds))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "the title is " << testing::PrintToString(driver::WindowText(window)) << ", not "
           << testing::PrintToString(title);
}

ClosedBox CloseMessageBox(DWORD processId, DWORD milliseconds) {
    ClosedBox seen;
    const HWND box = driver::WaitForMessageBox(processId, milliseconds);
    if (!box)
        return seen;
    seen.shown = true;
    seen.caption = driver::WindowText(box);
    seen.text = driver::ControlText(box, 0xFFFF);
    EXPECT_TRUE(driver::ClickControl(box, IDOK));
    // Gone before the next one is looked for.
    seen.closed = driver::WaitUntilGone(box, 5000);
    return seen;
}

} // namespace steps
