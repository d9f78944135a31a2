#include "programs/menupreview/CPagePreviewer.h"

#include "model/CMenuDoc.h"
#include "model/PagePlan.h"
#include "ui/CObjManager.h"
#include "ui/CPicture.h"
#include "ui/CUIButton.h"
#include "ui/CUIPopupMenu.h"
#include "ui/ChildPrinter.h"
#include "ui/PageBackground.h"
#include "ui/PagePainter.h"
#include "win/GdiHandles.h"

#include <cstring>
#include <memory>

namespace {

const wchar_t kWindowClass[] = L"MenuPreviewPage";

// The button made from the button section of that number.
CUIButton* ButtonOfSection(const CObjManager& manager, int number) {
    const std::wstring wanted = SectionName(KindRow(ObjectKind::Button), number);
    for (const auto& object : manager.Objects())
        if (object->Section() == wanted)
            return object->AsButton();
    return nullptr;
}

} // namespace

CPagePreviewer::CPagePreviewer(CMenuDoc& document, CMenuPage& mainPage) : document_(document) {
    const ClientSize size = MenuClientSize(document, mainPage);
    width_ = size.width;
    height_ = size.height;
}

CPagePreviewer::~CPagePreviewer() {
    if (window_)
        DestroyWindow(window_);
}

// The menu window hands a hovered button's tooltip to the page's tooltip area.
LRESULT CALLBACK CPagePreviewer::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == CUIButton::kHoverMessage) {
        auto* manager = reinterpret_cast<CObjManager*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        const auto* hover = reinterpret_cast<const CUIButtonHover*>(lParam);
        if (manager && hover)
            manager->SetTooltipText(hover->tooltip ? hover->tooltip : L"");
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool CPagePreviewer::CreatePageWindow() {
    if (window_)
        return true;
    if (width_ <= 0 || height_ <= 0)
        return false;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &CPagePreviewer::WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass); // fails harmlessly when a second previewer registers again
    // A borderless pop-up that is never shown: its window is its client area.
    window_ =
        CreateWindowExW(WS_EX_TOOLWINDOW, kWindowClass, L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0,
                        width_, height_, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    return window_ != nullptr;
}

bool CPagePreviewer::Render(CMenuPage& page, const PointerState& pointer, PagePixels& pixels) {
    submenuLinks_.clear();
    if (!CreatePageWindow())
        return false;
    CObjManager& manager = CObjManager::OfPage(page);
    manager.SetBaseFolder(page.Folder());
    RECT client{};
    GetClientRect(window_, &client);
    manager.Bind(window_, {client.left, client.top, client.right, client.bottom});
    if (page.Profile().IsOpen())
        manager.LoadObjects(page.Profile());
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&manager));
    CollectSubmenuLinks(manager);
    ApplyPointer(manager, pointer);
    const bool painted = Paint(page, manager, pixels);
    // As when the menu window leaves the page: the objects and their controls go.
    manager.RemoveAll();
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    return painted;
}

void CPagePreviewer::CollectSubmenuLinks(const CObjManager& manager) {
    for (const auto& object : manager.Objects()) {
        const CUIButton* found = object->AsButton();
        if (!found)
            continue;
        const CUIButton& button = *found;
        if (button.Link().Function().Is(FunctionKind::SubMenu))
            submenuLinks_.push_back(button.Link().DocFile());
        const CUIPopupMenu* popup = button.PopupMenu();
        for (int i = 0; popup && i < CUIPopupMenu::kMaxItems; ++i) {
            const CUIPopupMenu::Item& item = popup->ItemAt(i);
            if (!item.text.empty() && item.link.Function().Is(FunctionKind::SubMenu))
                submenuLinks_.push_back(item.link.DocFile());
        }
    }
}

// What the button's mouse handlers make of the pointer at its centre (and the left button down).
void CPagePreviewer::ApplyPointer(CObjManager& manager, const PointerState& pointer) {
    const bool pressed = pointer.pressedButton >= 0;
    const int number = pressed ? pointer.pressedButton : pointer.hoverButton;
    if (number < 0)
        return;
    CUIButton* button = ButtonOfSection(manager, number);
    if (!button)
        return;
    const Rect& r = button->Position();
    const int x = r.left + r.Width() / 2, y = r.top + r.Height() / 2;
    manager.OnMouseMove(0, x, y);
    if (pressed)
        manager.OnLButtonDown(MK_LBUTTON, x, y);
}

bool CPagePreviewer::Paint(CMenuPage& page, CObjManager& manager, PagePixels& pixels) {
    void* bits = nullptr;
    UniqueBitmap bitmap = CreateTopDownDib(nullptr, width_, height_, &bits);
    const MemoryDC memory(nullptr);
    if (!bitmap || !bits || !memory)
        return false;
    const ScopedSelect select(memory.Get(), bitmap.Get());
    const HDC dc = memory.Get();
    const RECT client{0, 0, width_, height_};
    UniqueBrush brush(CreateSolidBrush(page.BgColor()));
    CPicture picture;
    const bool usePicture = LoadPageBackground(document_, page, picture);
    PaintPage(dc, client, brush.Get(), usePicture ? &picture : nullptr, page.Frameless(), &manager);
    PrintChildren(window_, dc);
    GdiFlush();
    pixels.width = width_;
    pixels.height = height_;
    pixels.bgrx.assign(static_cast<const uint8_t*>(bits),
                       static_cast<const uint8_t*>(bits) +
                           static_cast<size_t>(width_) * height_ * 4);
    return true;
}
