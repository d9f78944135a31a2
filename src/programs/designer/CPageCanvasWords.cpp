// The canvas's in-place editing of an object's words, and the points a new object is placed by.
#include "programs/designer/CPageCanvas.h"

#include "edit/ObjectWords.h"
#include "model/CMIRO_LogFont.h"
#include "programs/designer/CanvasResource.h"
#include "programs/designer/DesignerMessages.h"
#include "programs/designer/ResourceText.h"
#include "ui/CMIRO_Font.h"
#include "win/Resources.h"

#include <algorithm>
#include <cwchar>

namespace {

constexpr int kWordsBoxId = 1;

// The menu centres a caption in a button (a HYPERTEXT button writes it from its top left) and a
// group box's title unless ALIGNCENTER is off; a text starts at its top left.
bool CaptionCentred(const CPageEditor& editor, int index) {
    switch (editor.Objects()[static_cast<size_t>(index)].kind) {
    case ObjectKind::Button:
        return _wcsicmp(editor.Property(index, L"TYPE").c_str(), L"HYPERTEXT") != 0;
    case ObjectKind::GroupBox: {
        const std::wstring centred = editor.Property(index, L"ALIGNCENTER");
        return centred.empty() || _wtoi(centred.c_str()) != 0;
    }
    default:
        return false;
    }
}

} // namespace

bool CPageCanvas::EditWords(int index) {
    if (!editor_ || index < 0 || static_cast<size_t>(index) >= editor_->Objects().size())
        return false;
    const EditorObject& object = editor_->Objects()[static_cast<size_t>(index)];
    if (!HasObjectWords(object.kind, ObjectWords::Caption))
        return false;
    EndWordsEdit(true);
    // The font the menu makes of the object's FONT, at the zoom.
    CMIRO_LogFont description;
    description.ParseValue(editor_->Property(index, L"FONT"));
    LOGFONTW font = ToLogFontW(description);
    font.lfHeight = ToClient(font.lfHeight);
    font.lfWidth = ToClient(font.lfWidth);
    RECT over = ClientRectOf(object.position);
    OffsetRect(&over, -scroll_.x, -scroll_.y);
    wordsSection_ = object.section;
    return wordsBox_.Open(hwnd_, kWordsBoxId, over, font, CaptionCentred(*editor_, index),
                          ObjectWordsOf(*editor_, index, ObjectWords::Caption));
}

void CPageCanvas::EndWordsEdit(bool take) {
    if (!wordsBox_.IsOpen())
        return;
    const bool focused = GetFocus() == wordsBox_.Hwnd();
    const std::wstring words = wordsBox_.Close();
    // Return and Escape give the keys back to the canvas; a click elsewhere keeps its focus.
    if (focused)
        SetFocus(hwnd_);
    if (!editor_)
        return;
    const int index = editor_->IndexOf(wordsSection_);
    if (!take || index < 0 || words == ObjectWordsOf(*editor_, index, ObjectWords::Caption)) {
        Redraw();
        return;
    }
    if (SetObjectWords(*editor_, index, ObjectWords::Caption, words)) {
        Notify(true);
        return;
    }
    MessageBeep(MB_ICONWARNING);
    PostMessageW(hwnd_, DesignerMessages::kWordsRefused, 0, 0);
}

bool CPageCanvas::PreTranslate(const MSG& message) {
    if (!wordsBox_.IsOpen() || message.hwnd != wordsBox_.Hwnd() || message.message != WM_KEYDOWN)
        return false;
    if (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE)
        return false;
    EndWordsEdit(message.wParam == VK_RETURN);
    return true;
}

void CPageCanvas::OnWordsRefused() {
    ShowMessage(GetParent(hwnd_), LoadResourceString(IDS_WORDS_REFUSED), MB_OK | MB_ICONWARNING);
}

void CPageCanvas::PostDoubleClick() {
    if (!doubleClicked_)
        return;
    const int object = *doubleClicked_;
    doubleClicked_.reset();
    PostMessageW(GetParent(hwnd_), DesignerMessages::kCanvasDoubleClick,
                 static_cast<WPARAM>(object), 0);
}

Rect CPageCanvas::PageInView() const {
    RECT client{};
    GetClientRect(hwnd_, &client);
    const SIZE page = Size();
    return {ToPage(scroll_.x), ToPage(scroll_.y),
            ToPage(scroll_.x + std::min<int>(client.right, page.cx)),
            ToPage(scroll_.y + std::min<int>(client.bottom, page.cy))};
}

std::optional<PagePoint> CPageCanvas::ClickedPoint() const {
    const Rect view = PageInView();
    if (!clicked_ || clicked_->x < view.left || clicked_->x >= view.right ||
        clicked_->y < view.top || clicked_->y >= view.bottom)
        return std::nullopt;
    return clicked_;
}

PagePoint CPageCanvas::ViewCentre() const {
    const Rect view = PageInView();
    return {(view.left + view.right) / 2, (view.top + view.bottom) / 2};
}
