#pragma once
// The designer's own window messages.
#include <windows.h>

namespace DesignerMessages {

// Canvas to its parent: the page or the selection changed (wParam 1: the page text changed, so
// the objects are made again).
constexpr UINT kCanvasChanged = WM_APP + 1;
// Canvas to its parent: the pointer is over the page at (wParam, lParam) in page pixels.
constexpr UINT kCanvasPointer = WM_APP + 2;

} // namespace DesignerMessages
