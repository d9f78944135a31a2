// The menu window's input: keys (Escape, Tab, Return), the mouse handed to the page's objects,
// dragging a frameless page, the hand cursor over buttons, and the tooltips of hovered buttons.
#include "programs/menu/CMenuDlg.h"
#include "programs/menu/CMenuDlgScopes.h"
#include "programs/menu/resource.h"

namespace {

// A frameless window is dragged by an image pressed in this top strip of the client area.
constexpr int kDragStripHeight = 30;

} // namespace

bool CMenuDlg::PreTranslateMessage(MSG& msg) {
    if (msg.message != WM_KEYDOWN || !(msg.hwnd == Hwnd() || IsChild(Hwnd(), msg.hwnd)))
        return false;
    switch (msg.wParam) {
    case VK_ESCAPE:
        SendMessageW(Hwnd(), WM_COMMAND, IDCANCEL, 0);
        return true;
    case VK_TAB:
        if (manager_)
            manager_->FocusNextButton();
        return true;
    case VK_RETURN:
        // Without a focused button the dialog manager turns Return into OK.
        if (CUIButton* button = manager_ ? manager_->GetFocusedButton() : nullptr) {
            FunctionScope function(*this);
            if (function.Entered()) {
                // Its popup menu and list box are the ones the function works with.
                currentButton_ = button;
                RunButton(button->Link(), button->Id(), button->Option());
            }
            return true;
        }
        return false;
    default:
        return false;
    }
}

void CMenuDlg::OnLButtonDown(UINT flags, int x, int y) {
    if (!manager_)
        return;
    manager_->OnLButtonDown(flags, x, y);
    if (!currentPage_->Frameless())
        return;
    int hit = manager_->HitTest(x, y);
    bool onImage = hit >= 0 && y < kDragStripHeight &&
                   manager_->Objects()[static_cast<size_t>(hit)]->Kind() == ObjectKind::Image;
    if (hit < 0 || onImage) {
        SetCapture(Hwnd());
        if (!dragCursor_)
            dragCursor_ = LoadCursorW(nullptr, IDC_SIZEALL);
        SetCursor(dragCursor_);
        dragging_ = true;
        dragStart_ = {x, y};
    }
}

void CMenuDlg::OnMouseMove(UINT flags, int x, int y) {
    if (dragging_) {
        RECT window{};
        GetWindowRect(Hwnd(), &window);
        OffsetRect(&window, x - dragStart_.x, y - dragStart_.y);
        MoveWindow(Hwnd(), window.left, window.top, window.right - window.left,
                   window.bottom - window.top, TRUE);
    } else if (manager_) {
        manager_->OnMouseMove(flags, x, y);
    }
}

void CMenuDlg::OnLButtonUp(UINT flags, int x, int y) {
    ReleaseCapture();
    dragging_ = false;
    if (!manager_)
        return;
    // A button runs its function from inside this call; a page switch it asks for waits until
    // the manager has finished with its objects.
    PageInUse inUse(*this);
    manager_->OnLButtonUp(flags, x, y);
}

// Hover follows the cursor even when no mouse-move message comes; buttons show the hand.
bool CMenuDlg::OnSetCursor() {
    if (dragging_) {
        SetCursor(dragCursor_);
        return true;
    }
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(Hwnd(), &point);
    HCURSOR cursor = LoadCursorW(nullptr, IDC_ARROW);
    if (manager_) {
        manager_->OnMouseMove(0, point.x, point.y);
        int hit = manager_->HitTest(point.x, point.y);
        if (hit >= 0 && manager_->Objects()[static_cast<size_t>(hit)]->Kind() == ObjectKind::Button)
            cursor = LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDC_HAND_CURSOR));
    }
    SetCursor(cursor);
    return true;
}

void CMenuDlg::OnButtonHover(const CUIButtonHover& hover) {
    tooltipText_ = hover.tooltip ? hover.tooltip : L"";
    if (!manager_)
        return;
    if (!tooltipText_.empty()) {
        const RECT& r = hover.position;
        manager_->TooltipWindow().Show(tooltipText_, {r.left, r.top, r.right, r.bottom},
                                       static_cast<int>(hover.header.idFrom));
    }
    manager_->SetTooltipText(tooltipText_);
}

// Once no button is hovered any more, the tooltip area goes back to its default text.
void CMenuDlg::CleanUpTooltip() {
    if (tooltipText_.empty() || !manager_ || !manager_->GetTooltipObject() ||
        manager_->GetHoveredButton())
        return;
    tooltipText_.clear();
    manager_->SetTooltipText(tooltipText_);
}
