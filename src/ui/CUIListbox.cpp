#include "ui/CUIListbox.h"

#include "model/ObjectRecord.h"
#include "model/SectionRecord.h"
#include "win/CListBox.h"

namespace {
const wchar_t kPlaceholder[] = L"%LISTBOX%";
constexpr size_t kMaxPattern = 299;
} // namespace

CUIListbox::~CUIListbox() {
    DestroyControl();
}

void CUIListbox::DestroyControl() {
    if (control_ && IsWindow(control_))
        DestroyWindow(control_);
    control_ = nullptr;
}

void CUIListbox::Make(const std::wstring& value, HWND parent, int id, const Rect& pageRect) {
    const ObjectRecord keys(ObjectKind::ListBox, value);
    const Rect position = keys.Rectangle(L"POSITION");
    folder_ = keys.Text(L"FOLDER");
    fileType_ = keys.Text(L"FILETYPE");
    Create(ObjectKind::ListBox, parent, id, pageRect, position);
    DestroyControl();
    control_ = CreateWindowExW(
        0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_SORT | LBS_NOTIFY,
        position.left, position.top, position.Width(), position.Height(), parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    CListBox(control_).SetFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    Fill();
}

// "*.pdf", ".pdf" and "pdf" all list the PDF files.
void CUIListbox::Fill() {
    std::wstring type = fileType_;
    if (!type.empty() && type[0] == L'*')
        type.erase(0, 1);
    if (!type.empty() && type[0] == L'.')
        type.erase(0, 1);
    if (!control_ || folder_.empty() || type.empty())
        return;
    std::wstring pattern = folder_ + L"\\*." + type;
    if (pattern.size() > kMaxPattern)
        pattern.resize(kMaxPattern);
    const CListBox list(control_);
    list.AddFiles(DDL_READWRITE | DDL_ARCHIVE, pattern);
    if (list.Count() > 0)
        list.SetSelectedIndex(0);
}

void CUIListbox::SetTextFromRecord(const std::wstring& record) {
    Make(record, parent_, id_, pageRect_);
}

void CUIListbox::WriteRecord(std::wstring& record) const {
    AppendEntry(record, L"POSITION", RectValue(position_));
    AppendEntry(record, L"FOLDER", folder_);
    AppendEntry(record, L"FILETYPE", fileType_);
}

bool CUIListbox::SelectedPath(std::wstring& path) const {
    if (!control_)
        return false;
    const CListBox list(control_);
    const int index = list.SelectedIndex();
    if (index < 0)
        return false;
    const std::wstring text = list.ItemText(index);
    if (text.empty())
        return false;
    path = folder_ + L"\\" + text;
    return true;
}

const CLink* CUIListbox::LinkForSelection() {
    std::wstring path;
    if (!SelectedPath(path))
        return nullptr;
    resultLink_.CopyFrom(linkTemplate_);
    resultLink_.ReplaceInFiles(kPlaceholder, path);
    return &resultLink_;
}

void CUIListbox::ApplyToLink(CLink& link) const {
    std::wstring path;
    if (SelectedPath(path))
        link.ReplaceInFiles(kPlaceholder, path);
}
