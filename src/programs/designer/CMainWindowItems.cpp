#include "programs/designer/CMainWindow.h"

#include "programs/designer/ItemsDialog.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/Resources.h"

void CMainWindow::EditItems() {
    if (!editor_)
        return;
    const int button = SelectedButton();
    if (button < 0) {
        ShowMessage(hwnd_, LoadResourceString(IDS_ITEMS_SELECT_BUTTON), MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (EditButtonItems(hwnd_, *editor_, button))
        Refresh();
}
