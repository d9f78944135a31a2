#pragma once
// The designer's own window messages.
#include <windows.h>

namespace DesignerMessages {

// Canvas to its parent: the page or the selection changed (wParam 1: the page text changed, so
// the objects are made again).
constexpr UINT kCanvasChanged = WM_APP + 1;
// Canvas to its parent: the pointer is over the page at (wParam, lParam) in page pixels.
constexpr UINT kCanvasPointer = WM_APP + 2;
// Canvas to its parent: a double-click on the object of index wParam (-1: none).
constexpr UINT kCanvasDoubleClick = WM_APP + 3;
// The canvas to itself: the words typed over an object could not be written. Said once the box
// has lost the focus, which a message box inside that change would disturb.
constexpr UINT kWordsRefused = WM_APP + 4;
// The window to itself: list the checker's findings for the page shown. Checking the whole
// project takes longer than opening a page (seconds on a large one), so it follows the showing.
constexpr UINT kListFindings = WM_APP + 11;
// The project checker's thread to the window: the check numbered wParam ended with the result
// lParam points to, which the message owns (CFindingsCheck::Take).
constexpr UINT kFindingsChecked = WM_APP + 27;

} // namespace DesignerMessages
