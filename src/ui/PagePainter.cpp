#include "ui/PagePainter.h"

namespace {
const wchar_t kEmptyFramelessHint[] = L"press key \"ESC\" to exit menu!";
} // namespace

void PaintPage(HDC dc, const RECT& client, HBRUSH background, CPicture* picture, bool frameless,
               CObjManager* manager) {
    SetBkMode(dc, TRANSPARENT);
    FillRect(dc, &client, background);
    if (picture)
        picture->Draw(dc, client);
    // A frameless page without objects would be a window nobody knows how to close. The tooltip
    // object every page has does not count: the designer did not place it.
    if (frameless &&
        (!manager || manager->Objects().size() <= (manager->GetTooltipObject() ? 1u : 0u))) {
        TextOutW(dc, 20, 40, kEmptyFramelessHint,
                 static_cast<int>(sizeof kEmptyFramelessHint / sizeof(wchar_t) - 1));
    }
    if (manager)
        manager->DrawAll(dc);
}
