#include "programs/designer/CLinkDialog.h"

#include "base/Text.h"
#include "programs/designer/ProjectPath.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/Resources.h"

#include <commdlg.h>
#include <shlobj.h>

#include <utility>

// <windows.h> names a macro so; here it is the function kind.
#undef MessageBox

namespace {

constexpr int kFunctionCount = 14;
// Dialog units of the rows of fields.
constexpr int kLabelX = 7, kLabelWidth = 60, kFieldX = 70, kFieldWidth = 244, kEditWidth = 190;
constexpr int kBrowseX = 264, kBrowseWidth = 50, kFirstRow = 28, kRowHeight = 18;
constexpr int kMessageHeight = 48;

std::wstring WindowTextOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

// A label without its mnemonic and colon, for a sentence.
std::wstring Plain(std::wstring label) {
    std::wstring plain;
    for (size_t i = 0; i < label.size(); ++i)
        if (label[i] != L'&' || (i + 1 < label.size() && label[i + 1] == L'&'))
            plain += label[i];
    while (!plain.empty() && (plain.back() == L':' || plain.back() == L' '))
        plain.pop_back();
    return plain;
}

UINT LabelId(FunctionKind kind, const std::wstring& key) {
    if (key == L"DOC_FILE") {
        switch (kind) {
        case FunctionKind::ImageViewer:
            return IDS_LINK_FIELD_PICTURE;
        case FunctionKind::SubMenu:
            return IDS_LINK_FIELD_PAGE;
        case FunctionKind::Email:
            return IDS_LINK_FIELD_ADDRESS;
        case FunctionKind::Unpack:
            return IDS_LINK_FIELD_ARCHIVE;
        case FunctionKind::PlaySound:
            return IDS_LINK_FIELD_SOUND;
        default:
            return IDS_LINK_FIELD_DOCUMENT;
        }
    }
    if (key == L"PARAM_FILE") {
        switch (kind) {
        case FunctionKind::ImageViewer:
            return IDS_LINK_FIELD_SIZING;
        case FunctionKind::Email:
            return IDS_LINK_FIELD_MAIL_TEXT;
        case FunctionKind::MessageBox:
            return IDS_LINK_FIELD_MESSAGE;
        default:
            return IDS_LINK_FIELD_PARAMETERS;
        }
    }
    if (key == L"EXE_FILE")
        return IDS_LINK_FIELD_PROGRAM;
    if (key == L"ERROR_FILE")
        return IDS_LINK_FIELD_ERROR_FILE;
    if (key == L"FOLDER_FILE")
        return IDS_LINK_FIELD_FOLDER;
    if (key == kUnpackMemberField)
        return IDS_LINK_FIELD_MEMBER;
    return 0;
}

UINT ProblemId(LinkValueProblem problem) {
    switch (problem) {
    case LinkValueProblem::Separator:
        return IDS_LINK_REFUSED_SEPARATOR;
    case LinkValueProblem::Comment:
        return IDS_LINK_REFUSED_COMMENT;
    case LinkValueProblem::LineBreak:
        return IDS_LINK_REFUSED_LINE_BREAK;
    case LinkValueProblem::KeyInside:
        return IDS_LINK_REFUSED_KEY;
    case LinkValueProblem::TooLong:
    case LinkValueProblem::None:
        break;
    }
    return IDS_LINK_REFUSED_TOO_LONG;
}

bool IsRowControl(UINT id, UINT first) {
    return id >= first && id < first + LINK_FIELD_ROWS;
}

} // namespace

std::wstring DescribeLink(const LinkDescription& description) {
    auto value = [&](const wchar_t* key) { return description.Value(key); };
    if (!description.missing.empty())
        return Format(IDS_LINK_DOES_NOTHING_YET,
                      Plain(LoadResourceString(LabelId(description.kind, description.missing))));
    switch (description.kind) {
    case FunctionKind::Undef:
        return LoadResourceString(IDS_LINK_DOES_UNDEF);
    case FunctionKind::OpenDoc:
        return Format(IDS_LINK_DOES_OPENDOC, value(L"DOC_FILE"));
    case FunctionKind::StartExe:
        if (description.copyApp)
            return Format(IDS_LINK_DOES_COPYAPP, value(L"EXE_FILE"));
        if (!value(L"PARAM_FILE").empty())
            return Format(IDS_LINK_DOES_STARTEXE_PARAMS, value(L"EXE_FILE"), value(L"PARAM_FILE"));
        return Format(IDS_LINK_DOES_STARTEXE, value(L"EXE_FILE"));
    case FunctionKind::ImageViewer:
        return Format(IDS_LINK_DOES_IMAGE, value(L"DOC_FILE"));
    case FunctionKind::SubMenu:
        return Format(IDS_LINK_DOES_SUBMENU, value(L"DOC_FILE"));
    case FunctionKind::Email:
        return Format(IDS_LINK_DOES_EMAIL, value(L"DOC_FILE"));
    case FunctionKind::Find:
        return Format(IDS_LINK_DOES_FIND, value(L"FOLDER_FILE"));
    case FunctionKind::Explore:
        return Format(IDS_LINK_DOES_EXPLORE, value(L"FOLDER_FILE"));
    case FunctionKind::Exit:
        if (!value(L"DOC_FILE").empty())
            return Format(IDS_LINK_DOES_EXIT_DOC, value(L"DOC_FILE"));
        if (!value(L"EXE_FILE").empty())
            return Format(IDS_LINK_DOES_EXIT_EXE, value(L"EXE_FILE"));
        return LoadResourceString(IDS_LINK_DOES_EXIT);
    case FunctionKind::Unpack:
        if (!value(kUnpackMemberField).empty())
            return Format(IDS_LINK_DOES_UNPACK_MEMBER, value(L"DOC_FILE"),
                          value(kUnpackMemberField));
        return Format(IDS_LINK_DOES_UNPACK, value(L"DOC_FILE"));
    case FunctionKind::PlaySound:
        return Format(IDS_LINK_DOES_SOUND, value(L"DOC_FILE"));
    case FunctionKind::MessageBox: {
        std::wstring text = value(L"PARAM_FILE");
        ReplaceAll(text, L"\r\n", L" ");
        return Format(IDS_LINK_DOES_MESSAGE, text);
    }
    case FunctionKind::PopupMenu:
        return LoadResourceString(IDS_LINK_DOES_POPUP);
    case FunctionKind::ListBox:
        return LoadResourceString(IDS_LINK_DOES_LISTBOX);
    }
    return std::wstring();
}

CLinkDialog::CLinkDialog(CLinkEdit link, std::vector<std::wstring> pages,
                         std::wstring projectFolder, ItemsHandler items)
    : CDialog(IDD_LINK), link_(std::move(link)), pages_(std::move(pages)),
      projectFolder_(std::move(projectFolder)), items_(std::move(items)) {}

BOOL CLinkDialog::OnInitDialog() {
    HWND functions = GetDlgItem(hwnd_, IDC_LINK_FUNCTION);
    for (int kind = 0; kind < kFunctionCount; ++kind)
        SendMessageW(functions, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(LoadResourceString(IDS_LINK_KIND0 + kind).c_str()));
    SendMessageW(functions, CB_SETCURSEL, static_cast<WPARAM>(link_.Kind()), 0);
    HWND pages = GetDlgItem(hwnd_, IDC_LINK_PAGE);
    for (const std::wstring& page : pages_)
        SendMessageW(pages, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(page.c_str()));
    CheckDlgButton(hwnd_, IDC_LINK_COPYAPP, link_.CopyApp() ? BST_CHECKED : BST_UNCHECKED);
    ShowFields();
    SetFocus(functions);
    return FALSE;
}

std::wstring CLinkDialog::Label(const std::wstring& key) const {
    return LoadResourceString(LabelId(link_.Kind(), key));
}

HWND CLinkDialog::FieldControl(int row, LinkFieldKind kind) const {
    switch (kind) {
    case LinkFieldKind::Page:
        return GetDlgItem(hwnd_, IDC_LINK_PAGE);
    case LinkFieldKind::Message:
        return GetDlgItem(hwnd_, IDC_LINK_MESSAGE);
    case LinkFieldKind::Flag:
        return GetDlgItem(hwnd_, IDC_LINK_TARGET);
    default:
        return GetDlgItem(hwnd_, IDC_LINK_EDIT0 + row);
    }
}

void CLinkDialog::Place(int id, int x, int y, int width, int height, bool visible) {
    HWND control = GetDlgItem(hwnd_, id);
    if (!control)
        return;
    RECT rect{x, y, x + width, y + height};
    MapDialogRect(hwnd_, &rect);
    SetWindowPos(control, nullptr, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(control, visible ? SW_SHOWNA : SW_HIDE);
}

void CLinkDialog::ShowFields() {
    filling_ = true;
    fields_ = LinkFieldsOf(link_.Kind());
    for (int row = 0; row < LINK_FIELD_ROWS; ++row) {
        ShowWindow(GetDlgItem(hwnd_, IDC_LINK_LABEL0 + row), SW_HIDE);
        ShowWindow(GetDlgItem(hwnd_, IDC_LINK_EDIT0 + row), SW_HIDE);
        ShowWindow(GetDlgItem(hwnd_, IDC_LINK_BROWSE0 + row), SW_HIDE);
    }
    for (int id :
         {IDC_LINK_PAGE, IDC_LINK_MESSAGE, IDC_LINK_TARGET, IDC_LINK_COPYAPP, IDC_LINK_ITEMS})
        ShowWindow(GetDlgItem(hwnd_, id), SW_HIDE);

    int y = kFirstRow;
    for (size_t i = 0; i < fields_.size() && i < LINK_FIELD_ROWS; ++i) {
        const int row = static_cast<int>(i);
        const LinkField& field = fields_[i];
        const std::wstring value = link_.Field(field.key);
        if (field.kind == LinkFieldKind::Flag) {
            Place(IDC_LINK_TARGET, kFieldX, y, kFieldWidth, 10, true);
            CheckDlgButton(hwnd_, IDC_LINK_TARGET, value.empty() ? BST_UNCHECKED : BST_CHECKED);
            y += 14;
            continue;
        }
        SetDlgItemTextW(hwnd_, IDC_LINK_LABEL0 + row, Label(field.key).c_str());
        Place(IDC_LINK_LABEL0 + row, kLabelX, y + 2, kLabelWidth, 8, true);
        const bool browse =
            field.kind == LinkFieldKind::File || field.kind == LinkFieldKind::Folder;
        int id = IDC_LINK_EDIT0 + row, height = 12, width = browse ? kEditWidth : kFieldWidth;
        if (field.kind == LinkFieldKind::Page) {
            id = IDC_LINK_PAGE;
            height = 150; // with its list dropped down
        } else if (field.kind == LinkFieldKind::Message) {
            id = IDC_LINK_MESSAGE;
            height = kMessageHeight;
        }
        // The label goes right before its control, so that its mnemonic reaches it.
        SetWindowPos(GetDlgItem(hwnd_, id), GetDlgItem(hwnd_, IDC_LINK_LABEL0 + row), 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        Place(id, kFieldX, y, width, height, true);
        SetDlgItemTextW(hwnd_, id, value.c_str());
        if (browse)
            Place(IDC_LINK_BROWSE0 + row, kBrowseX, y - 1, kBrowseWidth, 14, true);
        y += field.kind == LinkFieldKind::Message ? kMessageHeight + 6 : kRowHeight;
    }
    if (link_.Kind() == FunctionKind::StartExe)
        Place(IDC_LINK_COPYAPP, kFieldX, y + 2, kFieldWidth, 10, true);
    if (link_.Kind() == FunctionKind::PopupMenu || link_.Kind() == FunctionKind::ListBox)
        Place(IDC_LINK_ITEMS, kFieldX, y, 70, 14, true);
    filling_ = false;
    UpdateDescription();
}

void CLinkDialog::Collect() {
    for (size_t i = 0; i < fields_.size() && i < LINK_FIELD_ROWS; ++i) {
        const LinkField& field = fields_[i];
        HWND control = FieldControl(static_cast<int>(i), field.kind);
        if (field.kind == LinkFieldKind::Flag)
            link_.SetField(field.key,
                           IsDlgButtonChecked(hwnd_, IDC_LINK_TARGET) == BST_CHECKED ? L"1" : L"");
        else
            link_.SetField(field.key, WindowTextOf(control));
    }
    link_.SetCopyApp(IsDlgButtonChecked(hwnd_, IDC_LINK_COPYAPP) == BST_CHECKED);
}

void CLinkDialog::UpdateDescription() {
    SetDlgItemTextW(hwnd_, IDC_LINK_DESCRIPTION, DescribeLink(link_.Describe()).c_str());
}

bool CLinkDialog::OnCommand(UINT id, UINT code, HWND control) {
    if (id == IDC_LINK_FUNCTION) {
        if (code == CBN_SELCHANGE) {
            Collect();
            const LRESULT chosen = SendMessageW(control, CB_GETCURSEL, 0, 0);
            if (chosen >= 0 && chosen < kFunctionCount)
                link_.SetKind(static_cast<FunctionKind>(chosen));
            ShowFields();
        }
        return true;
    }
    if (IsRowControl(id, IDC_LINK_BROWSE0) && code == BN_CLICKED) {
        Browse(static_cast<int>(id - IDC_LINK_BROWSE0));
        return true;
    }
    if (id == IDC_LINK_ITEMS && code == BN_CLICKED) {
        Collect();
        if (items_)
            items_(hwnd_, link_);
        return true;
    }
    const bool edited =
        ((IsRowControl(id, IDC_LINK_EDIT0) || id == IDC_LINK_MESSAGE) && code == EN_CHANGE) ||
        (id == IDC_LINK_PAGE && (code == CBN_EDITCHANGE || code == CBN_SELCHANGE)) ||
        ((id == IDC_LINK_TARGET || id == IDC_LINK_COPYAPP) && code == BN_CLICKED);
    if (edited) {
        if (!filling_) {
            Collect();
            if (id == IDC_LINK_PAGE && code == CBN_SELCHANGE) {
                // The edit part shows the chosen name only after this notification.
                const LRESULT index = SendMessageW(control, CB_GETCURSEL, 0, 0);
                if (index >= 0 && static_cast<size_t>(index) < pages_.size())
                    link_.SetField(L"DOC_FILE", pages_[static_cast<size_t>(index)]);
            }
            UpdateDescription();
        }
        return true;
    }
    return CDialog::OnCommand(id, code, control);
}

void CLinkDialog::Browse(int row) {
    if (row < 0 || static_cast<size_t>(row) >= fields_.size())
        return;
    const LinkField& field = fields_[static_cast<size_t>(row)];
    HWND edit = GetDlgItem(hwnd_, IDC_LINK_EDIT0 + row);
    std::wstring chosen;
    if (field.kind == LinkFieldKind::Folder) {
        const std::wstring title = LoadResourceString(IDS_LINK_FOLDER_TITLE);
        BROWSEINFOW info{};
        info.hwndOwner = hwnd_;
        info.lpszTitle = title.c_str();
        info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_EDITBOX;
        PIDLIST_ABSOLUTE list = SHBrowseForFolderW(&info);
        if (!list)
            return;
        wchar_t path[MAX_PATH] = L"";
        if (SHGetPathFromIDListW(list, path))
            chosen = path;
        CoTaskMemFree(list);
    } else {
        wchar_t file[MAX_PATH] = L"";
        const std::wstring title = Plain(Label(field.key));
        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = hwnd_;
        dialog.lpstrFile = file;
        dialog.nMaxFile = MAX_PATH;
        dialog.lpstrTitle = title.c_str();
        dialog.lpstrInitialDir = projectFolder_.empty() ? nullptr : projectFolder_.c_str();
        dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
        if (!GetOpenFileNameW(&dialog))
            return;
        chosen = file;
    }
    if (chosen.empty())
        return;
    SetWindowTextW(edit, ProjectPath(projectFolder_, chosen).c_str());
    SetFocus(edit);
}

void CLinkDialog::OnOK() {
    Collect();
    const LinkWriteResult result = link_.Write();
    if (result.problem == LinkValueProblem::None) {
        EndDialog(IDOK);
        return;
    }
    std::wstring field = Plain(Label(result.field));
    if (field.empty())
        field = L"LINK";
    ShowMessage(hwnd_,
                Format(IDS_LINK_REFUSED, field, LoadResourceString(ProblemId(result.problem))),
                MB_OK | MB_ICONWARNING);
    // Back to the field, where it can be mended.
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].key == result.field)
            SetFocus(FieldControl(static_cast<int>(i), fields_[i].kind));
}
