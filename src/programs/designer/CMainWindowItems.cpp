#include "programs/designer/CMainWindow.h"

#include "programs/designer/ItemsDialog.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/Resources.h"

#include <utility>

namespace {

constexpr std::pair<int, Arrangement> kArrangeCommands[] = {
    {IDM_ARRANGE_ALIGN_LEFTS, Arrangement::kAlignLefts},
    {IDM_ARRANGE_ALIGN_CENTRES, Arrangement::kAlignCentres},
    {IDM_ARRANGE_ALIGN_RIGHTS, Arrangement::kAlignRights},
    {IDM_ARRANGE_ALIGN_TOPS, Arrangement::kAlignTops},
    {IDM_ARRANGE_ALIGN_MIDDLES, Arrangement::kAlignMiddles},
    {IDM_ARRANGE_ALIGN_BOTTOMS, Arrangement::kAlignBottoms},
    {IDM_ARRANGE_SAME_WIDTH, Arrangement::kSameWidth},
    {IDM_ARRANGE_SAME_HEIGHT, Arrangement::kSameHeight},
    {IDM_ARRANGE_SAME_SIZE, Arrangement::kSameSize},
    {IDM_ARRANGE_ACROSS, Arrangement::kDistributeAcross},
    {IDM_ARRANGE_DOWN, Arrangement::kDistributeDown},
    {IDM_ARRANGE_CENTRE_PAGE, Arrangement::kCentreOnPage},
};

} // namespace

bool CMainWindow::Arrange(int command) {
    if (command == IDM_ARRANGE_FRONT || command == IDM_ARRANGE_BACK) {
        if (editor_ && command == IDM_ARRANGE_FRONT)
            editor_->BringToFront();
        else if (editor_)
            editor_->SendToBack();
        return true;
    }
    for (const auto& [id, arrangement] : kArrangeCommands)
        if (id == command) {
            if (editor_ && !editor_->Arrange(arrangement) && !editor_->CanArrange(arrangement))
                MessageBeep(MB_OK);
            return true;
        }
    return false;
}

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

void CMainWindow::GreyArrangeItems(HMENU popup) {
    if (GetMenuState(popup, IDM_ARRANGE_ALIGN_LEFTS, MF_BYCOMMAND) == static_cast<UINT>(-1))
        return;
    for (const auto& [id, arrangement] : kArrangeCommands)
        EnableMenuItem(popup, static_cast<UINT>(id),
                       MF_BYCOMMAND |
                           (editor_ && editor_->CanArrange(arrangement) ? MF_ENABLED : MF_GRAYED));
    const bool any = editor_ && !editor_->Selection().empty();
    for (const int id : {IDM_ARRANGE_FRONT, IDM_ARRANGE_BACK})
        EnableMenuItem(popup, static_cast<UINT>(id), MF_BYCOMMAND | (any ? MF_ENABLED : MF_GRAYED));
}
