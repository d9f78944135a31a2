#include "programs/designer/ItemsText.h"

#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"

namespace {

const std::pair<ItemTableError, UINT> kErrorTexts[] = {
    {ItemTableError::kTooManyItems, IDS_ITEMS_TOO_MANY},
    {ItemTableError::kNoText, IDS_ITEMS_NO_TEXT},
    {ItemTableError::kReservedCharacter, IDS_ITEMS_RESERVED},
    {ItemTableError::kKeyInValue, IDS_ITEMS_KEY_IN_VALUE},
    {ItemTableError::kTooLong, IDS_ITEMS_TOO_LONG},
    {ItemTableError::kBadPosition, IDS_ITEMS_BAD_POSITION},
};

} // namespace

void ShowItemTableError(HWND owner, ItemTableError error, const std::wstring& prefix) {
    const UINT id = TextIdOf(kErrorTexts, error, 0);
    if (id != 0) // kNone: nothing to say
        ShowMessage(owner, Format(id, prefix), MB_OK | MB_ICONWARNING);
}
