// Inserting objects and what a double-click on one opens.
#include "programs/designer/CMainWindow.h"

#include "edit/FileKind.h"
#include "edit/NewObjects.h"
#include "model/CMIRO_LogFont.h"
#include "model/ObjectKinds.h"
#include "programs/designer/ItemsDialog.h"
#include "programs/designer/ProjectFileChooser.h"
#include "programs/designer/resource.h"
#include "ui/CMIRO_Font.h"
#include "win/Resources.h"

#include <algorithm>

namespace {

// Room around the words: a button's frame and the margin its text is drawn inside, a text's and a
// group box title's margin.
SIZE WordsMargin(ObjectKind kind) {
    return kind == ObjectKind::Button ? SIZE{16, 10} : SIZE{8, 6};
}

// The kind's size for a new object, grown to show its words whole in its font, as the menu
// makes that font.
SIZE NewObjectSize(ObjectKind kind) {
    const Rect& standard = KindRow(kind).newRect;
    SIZE size{standard.Width(), standard.Height()};
    const std::wstring caption = NewObjectCaption(kind);
    if (caption.empty())
        return size;
    CMIRO_LogFont description;
    description.ParseValue(NewObjectFont(kind));
    CMIRO_Font font(description);
    const HDC dc = GetDC(nullptr);
    if (!dc)
        return size;
    SIZE extent{};
    const bool selected = font.Select(dc);
    const bool measured =
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    if (selected)
        font.Deselect(dc);
    ReleaseDC(nullptr, dc);
    if (!measured)
        return size;
    const SIZE margin = WordsMargin(kind);
    size.cx = std::max(size.cx, extent.cx + margin.cx);
    // A group box's title stands in its bar, whose own height the box does not set.
    if (kind != ObjectKind::GroupBox)
        size.cy = std::max(size.cy, extent.cy + margin.cy);
    return size;
}

} // namespace

int CMainWindow::AddObject(ObjectKind kind, const KeyValues& overrides) {
    const SIZE size = NewObjectSize(kind);
    const Rect rect = NewObjectRect(editor_->PageRect(), size.cx, size.cy, canvas_.ClickedPoint(),
                                    canvas_.ViewCentre());
    // A new object takes its kind's own keys: a button its caption "Button" in its link.
    const int index = editor_->AddObject(kind, rect, overrides);
    if (index < 0)
        MessageBoxW(hwnd_, LoadResourceString(IDS_NOT_ADDED).c_str(),
                    LoadResourceString(IDS_APP_NAME).c_str(), MB_OK | MB_ICONINFORMATION);
    return index;
}

void CMainWindow::AddItemsButton(bool popup) {
    const SIZE size = NewObjectSize(ObjectKind::Button);
    const Rect button = NewObjectRect(editor_->PageRect(), size.cx, size.cy, canvas_.ClickedPoint(),
                                      canvas_.ViewCentre());
    editor_->BeginGroup();
    const int index = AddObject(ObjectKind::Button,
                                ItemsButtonKeys(popup, ListBoxBelow(button, editor_->PageRect())));
    if (index >= 0) {
        Refresh(); // the new button shows behind its table
        EditButtonItems(hwnd_, *editor_, index);
    }
    editor_->EndGroup();
}

void CMainWindow::OpenObject(int object) {
    if (canvas_.EditWords(object))
        return;
    const ObjectKind kind = editor_->Objects()[static_cast<size_t>(object)].kind;
    const wchar_t* key = kind == ObjectKind::Image        ? L"IMAGEFILE"
                         : kind == ObjectKind::TextViewer ? L"TEXTFILE"
                                                          : nullptr;
    if (!key || !document_)
        return;
    std::wstring file;
    if (ChooseProjectFile(hwnd_, document_->MainPage().Folder(), FileKindOfKey(key), file) &&
        !editor_->SetProperty(object, key, file))
        MessageBeep(MB_ICONWARNING);
    Refresh();
}
