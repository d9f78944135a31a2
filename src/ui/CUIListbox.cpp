#include "ui/CUIListbox.h"

#include "model/ObjectRecord.h"
#include "model/SectionRecord.h"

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
    if (control_)
        SendMessageW(control_, WM_SETFONT,
                     reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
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
    SendMessageW(control_, LB_DIR, DDL_READWRITE | DDL_ARCHIVE,
                 reinterpret_cast<LPARAM>(pattern.c_str()));
    if (SendMessageW(control_, LB_GETCOUNT, 0, 0) > 0)
        SendMessageW(control_, LB_SETCURSEL, 0, 0);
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
    const LRESULT index = SendMessageW(control_, LB_GETCURSEL, 0, 0);
    if (index == LB_ERR)
        return false;
    const LRESULT length = SendMessageW(control_, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR || length <= 0)
        return false;
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(control_, LB_GETTEXT, static_cast<WPARAM>(index),
                                        reinterpret_cast<LPARAM>(text.data()));
    if (copied == LB_ERR || copied <= 0)
        return false;
    text.resize(static_cast<size_t>(copied));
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
