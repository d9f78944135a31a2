#pragma once
// The table of a button's popup menu items or list box entries, edited in a dialog.
#include "edit/PageEditor.h"

#include <windows.h>

// Edits the items of the button that is object of editor; true when something was changed (one
// undo step).
bool EditButtonItems(HWND owner, CPageEditor& editor, int object);
