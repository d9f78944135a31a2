// One designer's whole way through, under real input: a new project from a template, a sub page
// added, a button on the main page linked to it, saved, and the test run's menu switching to the
// sub page when that button is clicked.
#include "DesignerLinkSteps.h"
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "PagesSteps.h"
#include "ProjectSteps.h"
#include "Steps.h"
#include "programs/designer/PagesResource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using steps::TitleBecomes;
using steps::WrittenValue;

// More patient than the harness's wait: the title follows a save on a busy machine too.
constexpr DWORD kTitleWait = 10000;

// Ends the programs the designer started, also when a step fails halfway.
struct EndStartedMenus {
    const PagesDesigner& designer;
    ~EndStartedMenus() {
        if (designer.process.Id())
            project_steps::EndStartedPrograms(designer.process.Id());
    }
};

} // namespace

TEST(DesignerJourney, TemplateSubPageLinkedButtonSavedAndSwitchedToInTheTestRun) {
    using project_steps::Chord;
    fixture::Medium medium;
    PagesDesigner designer;
    const EndStartedMenus endMenus{designer};
    designer.window = driver::StartWithWindow(
        designer.process, fixture::BinFolder() + L"\\Designer.exe", L"", L"Designer");
    ASSERT_NE(designer.window, nullptr);
    // Without a project the designer asks for one; the designer makes a new one instead.
    ASSERT_NE(project_steps::WaitForDialog(designer.process.Id(), nullptr, 30000), nullptr);
    Sleep(500);
    Chord(0, VK_ESCAPE);
    const std::wstring folder = medium.Path(L"Journey");
    ASSERT_TRUE(project_steps::NewProjectThroughDialog(designer.process.Id(), designer.window, 0,
                                                       L"Journey", folder));
    ASSERT_TRUE(TitleBecomes(designer.window, L"START.MENU - Designer", kTitleWait));
    designer.canvas = FindWindowExW(designer.window, nullptr, L"DesignerCanvas", nullptr);
    designer.pages = GetDlgItem(designer.window, IDC_PAGES);

    ASSERT_TRUE(AddPageThroughDialog(designer, L"Prices", L"Prices.MENU - Designer"));
    ASSERT_TRUE(ClickPageRow(designer, 0, L"START.MENU - Designer"));
    driver::BringToFront(designer.window);
    driver::SendClick(designer.canvas, 60, 30); // where the new button goes
    Sleep(300);
    Chord(VK_MENU, 'I');
    Chord(0, 'B'); // Insert > Button: a new button at (60,30,180,60), selected
    ASSERT_TRUE(TitleBecomes(designer.window, L"START.MENU* - Designer", kTitleWait));
    ASSERT_TRUE(LinkSelectedButtonToPage(designer.window, designer.process.Id(), L"Prices.MENU"));
    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'S');
    ASSERT_TRUE(TitleBecomes(designer.window, L"START.MENU - Designer", kTitleWait));

    const std::wstring main = folder + L"\\RESOURCE\\START.MENU";
    EXPECT_EQ(WrittenValue(main, L"SUBMENUS", L"SUBMENU-000"), L"Prices.MENU");
    // The template's page has four buttons; the inserted one comes after them, its text kept.
    EXPECT_EQ(WrittenValue(main, L"BUTTON-004", L"LINK"),
              L"LINKTEXT=Button\u00A6FUNC=SUBMENU\u00A6DOC_FILE=Prices.MENU\u00A6");
    const std::wstring subPage = folder + L"\\RESOURCE\\Prices.MENU";
    EXPECT_EQ(WrittenValue(subPage, L"MENU", L"PAGETYPE"), L"SUBPAGE");
    int red = -1, green = -1, blue = -1;
    ASSERT_EQ(swscanf(WrittenValue(subPage, L"WINDOW", L"BGCOLOR").c_str(), L"(%d,%d,%d)", &red,
                      &green, &blue),
              3);
    const COLORREF subBackground = RGB(red, green, blue);
    const COLORREF panel = RGB(240, 244, 248); // the template's "Start here" panel
    ASSERT_NE(subBackground, panel);

    const project_steps::StartedMenu menu =
        project_steps::PressF5(designer.process.Id(), designer.window);
    ASSERT_NE(menu.window, nullptr) << "F5 started no menu";
    EXPECT_TRUE(TitleBecomes(menu.window, L"Journey", kTitleWait));
    // Inside the panel, below its buttons: the main page is shown.
    EXPECT_EQ(driver::WaitForClientPixel(menu.window, 200, 340, panel), panel);
    driver::SendClick(menu.window, 80, 35);
    EXPECT_TRUE(TitleBecomes(menu.window, L"Journey - Prices.MENU", kTitleWait));
    EXPECT_EQ(driver::WaitForClientPixel(menu.window, 200, 340, subBackground), subBackground)
        << "the sub page is drawn";
}
