#pragma once
// The common controls library, loaded when it is first needed instead of with the program: most
// pages use none of it, and loading it costs about a tenth of the menu's start under Wine.
// Standard controls made under the program's manifest (a list box, a message box's buttons) load
// the same library themselves when the first of them is created.
#include <windows.h>

#include <commctrl.h>

namespace commoncontrols {

// The library's subclassing functions; the first call loads the library and initialises all its
// standard classes. Without the library they return FALSE (DefSubclassProc: 0), and no subclass
// is ever installed.
BOOL SetWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data);
BOOL RemoveWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id);
LRESULT DefSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace commoncontrols
