#pragma once
// Steps that drive the designer's link editor with real input (DesignerLinkTest.cpp), for tests
// that go across the designer's parts.
#include <windows.h>

#include <string>
#include <vector>

// Selects the object at a canvas point and opens the link editor with Ctrl+L; the dialog or null.
HWND OpenLinkEditor(HWND window, HWND canvas, DWORD processId, int x, int y);
// Chooses a function in the open editor by its number (FUNC's list: 0 UNDEF ... 13 LISTBOX).
void ChooseLinkFunction(HWND dialog, int function);
// Links the selected button to a sub page chosen from the editor's list of pages and takes it
// with OK; false (with a failure saying which step) when a step did not come about.
bool LinkSelectedButtonToPage(HWND window, DWORD processId, const std::wstring& page);
// The pages the link editor offers for a SUBMENU link of the selected button (the editor is
// opened with Ctrl+L and closed with Cancel); empty when it did not open.
std::vector<std::wstring> LinkEditorPages(HWND window, DWORD processId);
