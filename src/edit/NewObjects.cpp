#include "edit/NewObjects.h"

#include "edit/ItemTable.h"
#include "edit/LinkEdit.h"

#include <algorithm>

namespace {

constexpr int32_t kListBoxWidth = 200;
constexpr int32_t kListBoxHeight = 150;
constexpr int32_t kListBoxGap = 4;

std::wstring NewKey(ObjectKind kind, const wchar_t* key) {
    for (const auto& [name, value] : KindRow(kind).newKeys)
        if (name == key)
            return value;
    return std::wstring();
}

// Moves the rectangle inside the page; a rectangle larger than the page keeps its top left at
// the page's.
Rect KeptInside(Rect rect, const Rect& page) {
    const int32_t width = rect.Width(), height = rect.Height();
    rect.left = std::max(page.left, std::min(rect.left, page.right - width));
    rect.top = std::max(page.top, std::min(rect.top, page.bottom - height));
    return {rect.left, rect.top, rect.left + width, rect.top + height};
}

} // namespace

Rect NewObjectRect(const Rect& page, int32_t width, int32_t height,
                   const std::optional<PagePoint>& clicked, PagePoint viewCentre) {
    const PagePoint corner =
        clicked ? *clicked : PagePoint{viewCentre.x - width / 2, viewCentre.y - height / 2};
    return KeptInside({corner.x, corner.y, corner.x + width, corner.y + height}, page);
}

std::wstring NewObjectCaption(ObjectKind kind) {
    if (kind == ObjectKind::Button)
        return CLinkEdit(NewKey(kind, L"LINK"), L"").Field(L"LINKTEXT");
    if (kind == ObjectKind::Static || kind == ObjectKind::GroupBox)
        return NewKey(kind, L"TEXT");
    return std::wstring();
}

std::wstring NewObjectFont(ObjectKind kind) {
    return NewKey(kind, L"FONT");
}

Rect ListBoxBelow(const Rect& button, const Rect& page) {
    Rect list{button.left, button.bottom + kListBoxGap, button.left + kListBoxWidth,
              button.bottom + kListBoxGap + kListBoxHeight};
    if (list.bottom > page.bottom)
        list = {button.left, button.top - kListBoxGap - kListBoxHeight, button.left + kListBoxWidth,
                button.top - kListBoxGap};
    return KeptInside(list, page);
}

KeyValues ItemsButtonKeys(bool popup, const Rect& listBox) {
    CLinkEdit link(NewKey(ObjectKind::Button, L"LINK"), L"");
    link.SetKind(popup ? FunctionKind::PopupMenu : FunctionKind::ListBox);
    KeyValues keys{{L"LINK", link.Write().value}, {L"OPTION", link.Option()}};
    if (!popup) {
        ListBoxSettings settings;
        settings.position = L"(" + std::to_wstring(listBox.left) + L"," +
                            std::to_wstring(listBox.top) + L"," + std::to_wstring(listBox.right) +
                            L"," + std::to_wstring(listBox.bottom) + L")";
        settings.folder = L"%CURRENTDIR%";
        keys.emplace_back(L"LISTBOX", ListBoxRecord(settings));
    }
    return keys;
}
