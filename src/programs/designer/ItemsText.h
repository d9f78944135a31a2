#pragma once
// What the item dialogs share: the message for a table that cannot be written.
#include "edit/ItemTable.h"

#include <windows.h>

#include <string>

// Says why (prefix names the item, or is empty) in a box owned by owner.
void ShowItemTableError(HWND owner, ItemTableError error, const std::wstring& prefix);
