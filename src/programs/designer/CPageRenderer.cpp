#include "programs/designer/CPageRenderer.h"

#include "model/CMenuDoc.h"
#include "model/CMenuPage.h"
#include "model/CurrentDirPlaceholder.h"
#include "ui/CUIButton.h"
#include "ui/ChildPrinter.h"
#include "ui/PagePainter.h"

#include <algorithm>
#include <memory>

namespace {

const wchar_t kHostClass[] = L"DesignerPageHost";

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

bool CPageRenderer::IsSubPage() const {
    return document_ && page_ != &document_->MainPage();
}

bool CPageRenderer::Attach(CMenuDoc& document, CMenuPage& page) {
    document_ = &document;
    page_ = &page;
    if (IsSubPage())
        windowSize_ = MenuClientSize(document, document.MainPage());
    PageProperties settings = DefaultPageProperties();
    settings.width = page.Width();
    settings.height = page.Height();
    settings.bgColor = page.BgColor();
    settings.useBgImage = page.UseBgImage();
    settings.bgImageFile = page.BgImageFile();
    settings.frameless = page.Frameless();
    settingsTaken_ = false;
    ApplySettings(settings);
    if (width_ <= 0 || height_ <= 0)
        return false;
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

void CPageRenderer::ApplySettings(const PageProperties& settings) {
    if (!settingsTaken_ || settings.bgColor != settings_.bgColor)
        background_.Reset(CreateSolidBrush(settings.bgColor));
    if (!settingsTaken_ || settings.useBgImage != settings_.useBgImage ||
        settings.bgImageFile != settings_.bgImageFile) {
        picture_.Clear();
        usePicture_ = document_ && LoadPageBackground(*document_, settings.useBgImage,
                                                      settings.bgImageFile, picture_);
    }
    settings_ = settings;
    settingsTaken_ = true;
    const ClientSize size = IsSubPage() ? windowSize_
                                        : OpeningClientSize(settings.width, settings.height,
                                                            usePicture_ ? &picture_ : nullptr);
    width_ = size.width;
    height_ = size.height;
}

void CPageRenderer::SetWindowSize(const ClientSize& size) {
    if (!IsSubPage() || size == windowSize_)
        return;
    windowSize_ = size;
    stale_ = true; // made again at the new size by the next Sync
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
    profile_.SetPathSubstitution(page_->Folder(), kCurrentDirPlaceholder);
    manager_.LoadObjects(profile_);
}

void CPageRenderer::Sync(const CPageEditor& editor) {
    if (!stale_ && madeRevision_ == editor.Revision())
        return;
    const std::wstring text = editor.Document().ProfileText();
    if (page_ && host_) {
        const PageProperties settings = ReadPageProperties(text, page_->Folder());
        const int width = width_, height = height_;
        ApplySettings(settings);
        // A page always has a size: the properties dialog takes none below one pixel.
        width_ = std::max(width_, 1);
        height_ = std::max(height_, 1);
        if (width_ != width || height_ != height)
            SetWindowPos(host_, nullptr, 0, 0, width_, height_,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    LoadObjects(text);
    madeRevision_ = editor.Revision();
    stale_ = false;
}

void CPageRenderer::BeginDrag(const CPageEditor& editor,
                              const std::vector<std::wstring>& sections) {
    EndDrag();
    if (!host_ || sections.empty())
        return;
    PagePlan rest = editor.Plan();
    bool movingControl = false;
    rest.objects.erase(
        std::remove_if(rest.objects.begin(), rest.objects.end(),
                       [&](const PlannedObject& planned) {
                           const bool moving = std::find(sections.begin(), sections.end(),
                                                         planned.section) != sections.end();
                           // A text viewer is a control window: drawn in full.
                           movingControl =
                               movingControl || (moving && planned.kind == ObjectKind::TextViewer);
                           return moving;
                       }),
        rest.objects.end());
    if (movingControl)
        return;
    manager_.RemoveAll();
    manager_.Reset();
    manager_.SetBaseFolder(page_->Folder());
    manager_.Bind(host_, {0, 0, width_, height_});
    manager_.LoadPlan(rest);
    stale_ = true;
    const MemoryDC dc(nullptr);
    drag_.base = CreateTopDownDib(nullptr, width_, height_);
    if (!dc || !drag_.base)
        return;
    {
        const ScopedSelect select(dc.Get(), drag_.base.Get());
        Paint(dc.Get());
    }
    drag_.editor = &editor;
    drag_.sections = sections;
}

void CPageRenderer::EndDrag() {
    drag_ = Drag();
}

// The moving objects are made afresh from the editor's plan at each step, in the manager's
// drawing order, over the page without them.
void CPageRenderer::PaintDrag(HDC dc) {
    {
        const MemoryDC base(dc);
        const ScopedSelect select(base.Get(), drag_.base.Get());
        BitBlt(dc, 0, 0, width_, height_, base.Get(), 0, 0, SRCCOPY);
    }
    const ScopedDCState state(dc);
    SetBkMode(dc, TRANSPARENT);
    static constexpr ObjectKind kOrder[] = {ObjectKind::Image,      ObjectKind::Tooltip,
                                            ObjectKind::GroupBox,   ObjectKind::Static,
                                            ObjectKind::TextViewer, ObjectKind::Button};
    const CObjManager::Makers& makers = CObjManager::KindMakers();
    for (const ObjectKind kind : kOrder) {
        for (const PlannedObject& planned : drag_.editor->Plan().objects) {
            if (planned.kind != kind || std::find(drag_.sections.begin(), drag_.sections.end(),
                                                  planned.section) == drag_.sections.end())
                continue;
            const std::unique_ptr<CUIBasisObj> object = makers[static_cast<size_t>(kind)](
                planned, manager_.PageRect(), host_, manager_.Grid());
            if (object)
                object->Draw(dc);
        }
    }
}

void CPageRenderer::Paint(HDC dc) {
    if (drag_.editor && drag_.base) {
        PaintDrag(dc);
        return;
    }
    const RECT client{0, 0, width_, height_};
    PaintPage(dc, client, background_.Get(), usePicture_ ? &picture_ : nullptr, settings_.frameless,
              &manager_);
    if (host_)
        PrintChildren(host_, dc);
}
