#include "designer/CPageRenderer.h"

#include "core/CMenuDoc.h"
#include "core/CMenuPage.h"
#include "ui/CUIButton.h"
#include "ui/ChildPrinter.h"
#include "ui/PagePainter.h"

#include <map>

namespace {

const wchar_t kHostClass[] = L"DesignerPageHost";
const wchar_t kPlaceholder[] = L"%CURRENTDIR%";

// The menu window hands a hovered button's tooltip to the page's tooltip area; in the designer
// nothing is hovered, and the objects' other messages are of no use here.
LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == CUIButton::kHoverMessage)
        return 0;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

CPageRenderer::~CPageRenderer() {
    manager_.RemoveAll(); // the controls go before their window
    if (host_)
        DestroyWindow(host_);
}

bool CPageRenderer::Attach(CMenuDoc& document, CMenuPage& page) {
    page_ = &page;
    width_ = page.Width();
    height_ = page.Height();
    usePicture_ = page.UseBgImage() && document.LoadPicture(page.BgImageFile(), picture_) &&
                  picture_.IsValid();
    if (usePicture_) {
        width_ = picture_.GetWidth();
        height_ = picture_.GetHeight();
    }
    if (width_ <= 0 || height_ <= 0)
        return false;
    background_.Reset(CreateSolidBrush(page.BgColor()));
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &HostProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kHostClass;
    RegisterClassExW(&windowClass); // a second registration fails harmlessly
    // A borderless pop-up that is never shown: its window is its client area.
    host_ = CreateWindowExW(WS_EX_TOOLWINDOW, kHostClass, L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0,
                            width_, height_, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!host_)
        return false;
    manager_.SetBaseFolder(page.Folder());
    manager_.Bind(host_, {0, 0, width_, height_}); // the page rectangle is known from here on
    return true;
}

void CPageRenderer::LoadObjects(const std::wstring& profileText) {
    manager_.RemoveAll();
    manager_.Reset();
    if (!host_ || !page_)
        return;
    manager_.SetBaseFolder(page_->Folder());
    manager_.Bind(host_, {0, 0, width_, height_});
    profile_ = CProfile();
    if (profileText.empty() || !profile_.OpenText(profileText))
        return;
    profile_.SetPathSubstitution(page_->Folder(), kPlaceholder);
    manager_.LoadObjects(profile_);
}

void CPageRenderer::FollowPositions(const std::vector<EditorObject>& objects) {
    std::map<std::wstring, const Rect*> bySection;
    for (const EditorObject& object : objects)
        bySection[object.section] = &object.position;
    for (const auto& object : manager_.Objects()) {
        const auto found = bySection.find(object->Section());
        if (found == bySection.end())
            continue;
        const Rect& r = *found->second;
        if (object->Position() != r)
            object->SetRect(r.left, r.top, r.right, r.bottom, false);
    }
}

void CPageRenderer::Paint(HDC dc) {
    const RECT client{0, 0, width_, height_};
    PaintPage(dc, client, background_.Get(), usePicture_ ? &picture_ : nullptr,
              page_ && page_->Frameless(), &manager_);
    if (host_)
        PrintChildren(host_, dc);
}
