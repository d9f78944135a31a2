#include "programs/designer/CMainWindow.h"

#include "programs/designer/ItemsDialog.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/Resources.h"

void CMainWindow::EditItems() {
    if (!editor_)
        return;
    const std::vector<int> selection = editor_->Selection();
    if (selection.size() != 1 ||
        editor_->Objects()[static_cast<size_t>(selection.front())].kind != ObjectKind::Button) {
        ShowMessage(hwnd_, LoadResourceString(IDS_ITEMS_SELECT_BUTTON), MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (EditButtonItems(hwnd_, *editor_, selection.front()))
        Refresh();
}
