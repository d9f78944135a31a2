#pragma once
// Steps that drive the designer's pages with real input (DesignerPagesTest.cpp), for tests that
// go across the designer's parts.
#include "Driver.h"

#include <windows.h>

#include <string>

// What the designer shows, and the steps a person takes with its pages.
struct PagesDesigner {
    driver::Process process;
    HWND window = nullptr;
    HWND canvas = nullptr;
    HWND pages = nullptr; // the pages list
};

// Clicks a row of the pages list (0 is the main page) and waits for the title of that page.
bool ClickPageRow(const PagesDesigner& designer, int row, const std::wstring& title);
// A command of the Page menu through its keys: Alt+P, then the item's letter (A: add, R: rename,
// U: duplicate, M: remove).
void PageMenu(const PagesDesigner& designer, wchar_t letter);
// Page > Add page, the name typed into its dialog and OK; true when the new page is shown.
bool AddPageThroughDialog(const PagesDesigner& designer, const std::wstring& name,
                          const std::wstring& shownTitle);
