#include "programs/designer/CLinkDialog.h"

#include "base/PathUtil.h"
#include "base/Text.h"
#include "programs/designer/ProjectFileChooser.h"
#include "programs/designer/ProjectPath.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/CCheckBox.h"
#include "win/CComboBox.h"
#include "win/CEdit.h"
#include "win/FileDialogs.h"
#include "win/Resources.h"

#include <utility>

// <windows.h> names a macro so; here it is the function kind.
#undef MessageBox

namespace {

// Dialog units of the rows of fields.
constexpr int kLabelX = 7, kLabelWidth = 60, kFieldX = 70, kFieldWidth = 244, kEditWidth = 190;
constexpr int kBrowseX = 264, kBrowseWidth = 50, kFirstRow = 64, kRowHeight = 18;
constexpr int kMessageHeight = 48;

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

// The label of a field: the document and parameter fields are named after what the function
// does with them.
// The kind of file a field names: DOC_FILE is the sound a sound link plays and the picture an
// image viewer shows; other keys say it by their names.
FileKind FileKindOf(FunctionKind function, const std::wstring& key) {
    if (function == FunctionKind::PlaySound)
        return FileKind::Sound;
    if (function == FunctionKind::ImageViewer && key == L"DOC_FILE")
        return FileKind::Picture;
    return FileKindOfKey(key);
}

UINT LabelId(int choice, FunctionKind kind, const std::wstring& key) {
    if (choice == kLinkChoiceWebAddress && key == L"DOC_FILE")
        return IDS_LINK_FIELD_WEB;
    static constexpr std::pair<FunctionKind, UINT> kDocuments[] = {
        {FunctionKind::ImageViewer, IDS_LINK_FIELD_PICTURE},
        {FunctionKind::SubMenu, IDS_LINK_FIELD_PAGE},
        {FunctionKind::Email, IDS_LINK_FIELD_ADDRESS},
        {FunctionKind::Unpack, IDS_LINK_FIELD_ARCHIVE},
        {FunctionKind::PlaySound, IDS_LINK_FIELD_SOUND}};
    static constexpr std::pair<FunctionKind, UINT> kParameters[] = {
        {FunctionKind::ImageViewer, IDS_LINK_FIELD_SIZING},
        {FunctionKind::Email, IDS_LINK_FIELD_MAIL_TEXT},
        {FunctionKind::MessageBox, IDS_LINK_FIELD_MESSAGE}};
    if (key == L"DOC_FILE")
        return TextIdOf(kDocuments, kind, IDS_LINK_FIELD_DOCUMENT);
    if (key == L"PARAM_FILE")
        return TextIdOf(kParameters, kind, IDS_LINK_FIELD_PARAMETERS);
    if (key == L"EXE_FILE")
        return IDS_LINK_FIELD_PROGRAM;
    if (key == L"ERROR_FILE")
        return IDS_LINK_FIELD_ERROR_FILE;
    if (key == L"FOLDER_FILE")
        return IDS_LINK_FIELD_FOLDER;
    if (key == L"LINKTEXT")
        return IDS_LINK_CAPTION_LABEL;
    if (key == L"TOOLTIP")
        return IDS_LINK_TOOLTIP_LABEL;
    if (key == kUnpackMemberField)
        return IDS_LINK_FIELD_MEMBER;
    return 0;
}

UINT ProblemId(LinkValueProblem problem) {
    static constexpr std::pair<LinkValueProblem, UINT> kTexts[] = {
        {LinkValueProblem::Separator, IDS_LINK_REFUSED_SEPARATOR},
        {LinkValueProblem::Comment, IDS_LINK_REFUSED_COMMENT},
        {LinkValueProblem::LineBreak, IDS_LINK_REFUSED_LINE_BREAK},
        {LinkValueProblem::KeyInside, IDS_LINK_REFUSED_KEY},
        {LinkValueProblem::NotWebAddress, IDS_LINK_REFUSED_NOT_WEB}};
    return TextIdOf(kTexts, problem, IDS_LINK_REFUSED_TOO_LONG);
}

// The functions whose description names one field's value.
struct OneFieldDescription {
    FunctionKind kind;
    UINT id;
    const wchar_t* key;
};

constexpr OneFieldDescription kOneFieldDescriptions[] = {
    {FunctionKind::OpenDoc, IDS_LINK_DOES_OPENDOC, L"DOC_FILE"},
    {FunctionKind::ImageViewer, IDS_LINK_DOES_IMAGE, L"DOC_FILE"},
    {FunctionKind::SubMenu, IDS_LINK_DOES_SUBMENU, L"DOC_FILE"},
    {FunctionKind::Email, IDS_LINK_DOES_EMAIL, L"DOC_FILE"},
    {FunctionKind::Find, IDS_LINK_DOES_FIND, L"FOLDER_FILE"},
    {FunctionKind::Explore, IDS_LINK_DOES_EXPLORE, L"FOLDER_FILE"},
    {FunctionKind::PlaySound, IDS_LINK_DOES_SOUND, L"DOC_FILE"}};

std::wstring OneFieldText(const LinkDescription& description) {
    for (const OneFieldDescription& one : kOneFieldDescriptions)
        if (one.kind == description.kind)
            return Format(one.id, description.Value(one.key));
    return std::wstring();
}

bool IsRowControl(UINT id, UINT first) {
    return id >= first && id < first + LINK_FIELD_ROWS;
}

// What the function does, without what happens when it fails.
std::wstring DescribeAction(const LinkDescription& description);

// What happens when it fails: the menu's message, or the error file shown in place of the
// document (a program has no error file to show).
std::wstring DescribeFailure(const LinkDescription& description) {
    bool shown = false;
    for (const auto& [key, value] : description.values)
        shown = shown || key == L"ERROR_FILE";
    const std::wstring errorFile = description.Value(L"ERROR_FILE");
    if (!shown || errorFile.empty())
        return std::wstring();
    if (errorFile.rfind(L"%INTERN%", 0) == 0)
        return L" " + LoadResourceString(IDS_LINK_ERROR_INTERN);
    if (description.kind == FunctionKind::StartExe)
        return std::wstring();
    return L" " + Format(IDS_LINK_ERROR_SHOWN, errorFile);
}

} // namespace

std::wstring DescribeLink(const LinkDescription& description) {
    if (!description.missing.empty())
        return Format(IDS_LINK_DOES_NOTHING_YET,
                      Plain(LoadResourceString(
                          LabelId(description.choice, description.kind, description.missing))));
    return DescribeAction(description) + DescribeFailure(description);
}

namespace {

std::wstring DescribeAction(const LinkDescription& description) {
    auto value = [&](const wchar_t* key) { return description.Value(key); };
    if (description.choice == kLinkChoiceWebAddress)
        return Format(IDS_LINK_DOES_WEB, value(L"DOC_FILE"));
    if (description.choice == kLinkChoiceMainPage)
        return LoadResourceString(IDS_LINK_DOES_MAIN);
    switch (description.kind) {
    case FunctionKind::Undef:
        return LoadResourceString(IDS_LINK_DOES_UNDEF);
    case FunctionKind::OpenDoc:
    case FunctionKind::ImageViewer:
    case FunctionKind::SubMenu:
    case FunctionKind::Email:
    case FunctionKind::Find:
    case FunctionKind::Explore:
    case FunctionKind::PlaySound:
        return OneFieldText(description);
    case FunctionKind::StartExe:
        if (description.copyApp)
            return Format(IDS_LINK_DOES_COPYAPP, value(L"EXE_FILE"));
        if (!value(L"PARAM_FILE").empty())
            return Format(IDS_LINK_DOES_STARTEXE_PARAMS, value(L"EXE_FILE"), value(L"PARAM_FILE"));
        return Format(IDS_LINK_DOES_STARTEXE, value(L"EXE_FILE"));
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

const DialogTexts::Entry kTexts[] = {{DialogTexts::kCaption, IDS_LINK_CAPTION},
                                     {IDC_LINK_FUNCTION_LABEL, IDS_LINK_FUNCTION_LABEL},
                                     {IDC_LINK_CAPTION_LABEL, IDS_LINK_CAPTION_LABEL},
                                     {IDC_LINK_TOOLTIP_LABEL, IDS_LINK_TOOLTIP_LABEL},
                                     {IDC_LINK_BROWSE0 + 0, IDS_BROWSE},
                                     {IDC_LINK_BROWSE0 + 1, IDS_BROWSE},
                                     {IDC_LINK_BROWSE0 + 2, IDS_BROWSE},
                                     {IDC_LINK_BROWSE0 + 3, IDS_BROWSE},
                                     {IDC_LINK_BROWSE0 + 4, IDS_BROWSE},
                                     {IDC_LINK_TARGET, IDS_LINK_TARGET},
                                     {IDC_LINK_COPYAPP, IDS_LINK_COPYAPP},
                                     {IDC_LINK_ITEMS, IDS_LINK_ITEMS},
                                     {IDCANCEL, IDS_CANCEL}};

} // namespace

CLinkDialog::CLinkDialog(CLinkEdit link, std::vector<LinkDialogPage> pages,
                         std::wstring projectFolder, ItemsHandler items)
    : CDialog(IDD_LINK, kTexts), link_(std::move(link)), pages_(std::move(pages)),
      projectFolder_(std::move(projectFolder)), items_(std::move(items)) {}

BOOL CLinkDialog::OnInitDialog() {
    const auto functions = Item<CComboBox>(IDC_LINK_FUNCTION);
    for (int choice = 0; choice < kLinkChoiceCount; ++choice)
        functions.AddString(LoadResourceString(choice == kLinkChoiceWebAddress ? IDS_LINK_CHOICE_WEB
                                               : choice == kLinkChoiceMainPage
                                                   ? IDS_LINK_CHOICE_MAIN
                                                   : IDS_LINK_KIND0 + choice));
    functions.SetSelectedIndex(link_.Choice());
    const auto pages = Item<CComboBox>(IDC_LINK_PAGE);
    for (const LinkDialogPage& page : pages_) {
        pageLabels_.push_back(page.exists ? page.name : Format(IDS_LINK_PAGE_MISSING, page.name));
        pages.AddString(pageLabels_.back());
    }
    Item<CCheckBox>(IDC_LINK_COPYAPP).SetChecked(link_.CopyApp());
    filling_ = true;
    Item(IDC_LINK_CAPTION).SetText(link_.Field(L"LINKTEXT"));
    Item(IDC_LINK_TOOLTIP).SetText(link_.Field(L"TOOLTIP"));
    ShowFields();
    functions.Focus();
    return FALSE;
}

std::wstring CLinkDialog::Label(const std::wstring& key) const {
    return LoadResourceString(LabelId(link_.Choice(), link_.Kind(), key));
}

CWindow CLinkDialog::FieldControl(int row, LinkFieldKind kind) const {
    switch (kind) {
    case LinkFieldKind::Page:
        return Item(IDC_LINK_PAGE);
    case LinkFieldKind::Message:
        return Item(IDC_LINK_MESSAGE);
    case LinkFieldKind::Flag:
        return Item(IDC_LINK_TARGET);
    default:
        return Item(IDC_LINK_EDIT0 + row);
    }
}

void CLinkDialog::Place(int id, int x, int y, int width, int height, bool visible) {
    const CWindow control = Item(id);
    if (!control)
        return;
    RECT rect{x, y, x + width, y + height};
    MapDialogRect(hwnd_, &rect);
    SetWindowPos(control.Handle(), nullptr, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
    control.Show(visible ? SW_SHOWNA : SW_HIDE);
}

void CLinkDialog::ShowFields() {
    filling_ = true;
    fields_ = link_.Fields();
    for (int row = 0; row < LINK_FIELD_ROWS; ++row)
        for (const int first : {IDC_LINK_LABEL0, IDC_LINK_EDIT0, IDC_LINK_BROWSE0})
            Item(first + row).Hide();
    for (int id :
         {IDC_LINK_PAGE, IDC_LINK_MESSAGE, IDC_LINK_TARGET, IDC_LINK_COPYAPP, IDC_LINK_ITEMS})
        Item(id).Hide();

    int y = kFirstRow;
    for (size_t i = 0; i < fields_.size() && i < LINK_FIELD_ROWS; ++i) {
        const int row = static_cast<int>(i);
        const LinkField& field = fields_[i];
        const std::wstring value = link_.Field(field.key);
        if (field.kind == LinkFieldKind::Flag) {
            Place(IDC_LINK_TARGET, kFieldX, y, kFieldWidth, 10, true);
            Item<CCheckBox>(IDC_LINK_TARGET).SetChecked(!value.empty());
            y += 14;
            continue;
        }
        Item(IDC_LINK_LABEL0 + row).SetText(Label(field.key));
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
        SetWindowPos(Item(id).Handle(), Item(IDC_LINK_LABEL0 + row).Handle(), 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        Place(id, kFieldX, y, width, height, true);
        Item(id).SetText(value);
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
    link_.SetField(L"LINKTEXT", Item(IDC_LINK_CAPTION).Text());
    link_.SetField(L"TOOLTIP", Item(IDC_LINK_TOOLTIP).Text());
    for (size_t i = 0; i < fields_.size() && i < LINK_FIELD_ROWS; ++i) {
        const LinkField& field = fields_[i];
        if (field.kind == LinkFieldKind::Flag) {
            link_.SetField(field.key, Item<CCheckBox>(IDC_LINK_TARGET).IsChecked() ? L"1" : L"");
            continue;
        }
        std::wstring text = FieldControl(static_cast<int>(i), field.kind).Text();
        // A page chosen from the list shows its label, which marks a missing page.
        if (field.kind == LinkFieldKind::Page)
            for (size_t page = 0; page < pageLabels_.size(); ++page)
                if (text == pageLabels_[page])
                    text = pages_[page].name;
        link_.SetField(field.key, text);
    }
    link_.SetCopyApp(Item<CCheckBox>(IDC_LINK_COPYAPP).IsChecked());
}

void CLinkDialog::UpdateDescription() {
    Item(IDC_LINK_DESCRIPTION).SetText(DescribeLink(link_.Describe()));
}

bool CLinkDialog::OnCommand(UINT id, UINT code, HWND control) {
    if (id == IDC_LINK_FUNCTION) {
        if (code == CBN_SELCHANGE) {
            Collect();
            const int chosen = CComboBox(control).SelectedIndex();
            link_.SetChoice(chosen);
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
        ((IsRowControl(id, IDC_LINK_EDIT0) || id == IDC_LINK_MESSAGE || id == IDC_LINK_CAPTION ||
          id == IDC_LINK_TOOLTIP) &&
         code == EN_CHANGE) ||
        (id == IDC_LINK_PAGE && (code == CBN_EDITCHANGE || code == CBN_SELCHANGE)) ||
        ((id == IDC_LINK_TARGET || id == IDC_LINK_COPYAPP) && code == BN_CLICKED);
    if (edited) {
        if (!filling_) {
            Collect();
            if (id == IDC_LINK_PAGE && code == CBN_SELCHANGE) {
                // The edit part shows the chosen name only after this notification.
                const int index = CComboBox(control).SelectedIndex();
                if (index >= 0 && static_cast<size_t>(index) < pages_.size())
                    link_.SetField(L"DOC_FILE", pages_[static_cast<size_t>(index)].name);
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
    const auto edit = Item<CEdit>(IDC_LINK_EDIT0 + row);
    std::wstring chosen;
    if (field.kind == LinkFieldKind::Folder) {
        const std::wstring folder =
            ChooseFolder(hwnd_, {LoadResourceString(IDS_LINK_FOLDER_TITLE), std::wstring()});
        if (folder.empty())
            return;
        chosen = ProjectPath(projectFolder_, folder);
    } else if (!ChooseProjectFile(hwnd_, projectFolder_, FileKindOf(link_.Kind(), field.key),
                                  chosen)) {
        return;
    }
    edit.SetText(chosen);
    edit.Focus();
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
            FieldControl(static_cast<int>(i), fields_[i].kind).Focus();
    if (result.field == L"LINKTEXT")
        Item(IDC_LINK_CAPTION).Focus();
    if (result.field == L"TOOLTIP")
        Item(IDC_LINK_TOOLTIP).Focus();
}
