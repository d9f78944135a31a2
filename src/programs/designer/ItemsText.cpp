#include "programs/designer/ItemsText.h"

#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"

void ShowItemTableError(HWND owner, ItemTableError error, const std::wstring& prefix) {
    UINT id = 0;
    switch (error) {
    case ItemTableError::kNone:
        return;
    case ItemTableError::kTooManyItems:
        id = IDS_ITEMS_TOO_MANY;
        break;
    case ItemTableError::kNoText:
        id = IDS_ITEMS_NO_TEXT;
        break;
    case ItemTableError::kReservedCharacter:
        id = IDS_ITEMS_RESERVED;
        break;
    case ItemTableError::kKeyInValue:
        id = IDS_ITEMS_KEY_IN_VALUE;
        break;
    case ItemTableError::kTooLong:
        id = IDS_ITEMS_TOO_LONG;
        break;
    case ItemTableError::kBadPosition:
        id = IDS_ITEMS_BAD_POSITION;
        break;
    }
    ShowMessage(owner, Format(id, prefix), MB_OK | MB_ICONWARNING);
}
