#pragma once
// Child controls of a page (list boxes, text viewers) paint themselves; drawing a page off screen
// asks each of them to draw into the page's DC.
#include <windows.h>

// Draws the visible children of parent into dc, bottom of the z-order first, as on screen.
void PrintChildren(HWND parent, HDC dc);
