#include "programs/designer/CPropertyList.h"

#include "base/CEnumValue.h"
#include "check/KnownKeys.h"
#include "model/CMIRO_LogFont.h"
#include "model/ObjectKinds.h"
#include "programs/designer/ProjectPath.h"
#include "programs/designer/PropertyKeys.h"
#include "programs/designer/resource.h"
#include "win/Resources.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <cwchar>

namespace {

constexpr wchar_t kLineBreak[] = L"<BR>";

void ReplaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to) {
    for (size_t at = text.find(from); at != std::wstring::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The names a name key takes, in the order the menu lists them.
std::vector<std::wstring> NamesOf(const std::wstring& key) {
    std::vector<std::wstring> names;
    for (const ObjectKindRow& kind : ObjectKinds())
        if (const wchar_t* list = kind.NamesOf(key)) {
            const CEnumValue values(list);
            for (int index = 0; index <= values.LastIndex(); ++index)
                names.push_back(values.NameAt(index));
            break;
        }
    return names;
}

CPropertyList::Editor EditorOf(const std::wstring& section, const std::wstring& key) {
    using Editor = CPropertyList::Editor;
    if (key == L"TEXT")
        return Editor::Lines;
    if (!NamesOf(key).empty())
        return Editor::Name;
    for (const KnownKey& known : KnownKeysOf(SectionKindOf(section, true))) {
        if (_wcsicmp(known.name.c_str(), key.c_str()) != 0)
            continue;
        switch (known.syntax) {
        case ValueSyntax::Colour:
            return Editor::Colour;
        case ValueSyntax::Font:
            return Editor::Font;
        case ValueSyntax::File:
            return Editor::File;
        case ValueSyntax::Flag:
            return Editor::Flag;
        default:
            return Editor::Text;
        }
    }
    return Editor::Text;
}

// "(red,green,blue)" as the menu reads colours; black when the value is not one.
COLORREF ParseColour(const std::wstring& value) {
    int red = 0, green = 0, blue = 0;
    if (swscanf(value.c_str(), L" (%d,%d,%d)", &red, &green, &blue) != 3)
        return RGB(0, 0, 0);
    auto clamp = [](int v) { return static_cast<BYTE>(std::clamp(v, 0, 255)); };
    return RGB(clamp(red), clamp(green), clamp(blue));
}

std::wstring FormatColour(COLORREF colour) {
    return L"(" + std::to_wstring(GetRValue(colour)) + L"," + std::to_wstring(GetGValue(colour)) +
           L"," + std::to_wstring(GetBValue(colour)) + L")";
}

LOGFONTW ToLogFont(const CMIRO_LogFont& font) {
    LOGFONTW log{};
    log.lfHeight = font.lfHeight;
    log.lfWidth = font.lfWidth;
    log.lfEscapement = font.lfEscapement;
    log.lfOrientation = font.lfOrientation;
    log.lfWeight = font.lfWeight;
    log.lfItalic = font.lfItalic;
    log.lfUnderline = font.lfUnderline;
    log.lfStrikeOut = font.lfStrikeOut;
    log.lfCharSet = font.lfCharSet;
    log.lfOutPrecision = font.lfOutPrecision;
    log.lfClipPrecision = font.lfClipPrecision;
    log.lfQuality = font.lfQuality;
    log.lfPitchAndFamily = font.lfPitchAndFamily;
    wcsncpy(log.lfFaceName, font.lfFaceName.c_str(), LF_FACESIZE - 1);
    return log;
}

CMIRO_LogFont FromLogFont(const LOGFONTW& log) {
    CMIRO_LogFont font;
    font.lfHeight = log.lfHeight;
    font.lfWidth = log.lfWidth;
    font.lfEscapement = log.lfEscapement;
    font.lfOrientation = log.lfOrientation;
    font.lfWeight = log.lfWeight;
    font.lfItalic = log.lfItalic;
    font.lfUnderline = log.lfUnderline;
    font.lfStrikeOut = log.lfStrikeOut;
    font.lfCharSet = log.lfCharSet;
    font.lfOutPrecision = log.lfOutPrecision;
    font.lfClipPrecision = log.lfClipPrecision;
    font.lfQuality = log.lfQuality;
    font.lfPitchAndFamily = log.lfPitchAndFamily;
    // A face name holds no comma: it would end the field.
    std::wstring face = log.lfFaceName;
    face.erase(std::remove(face.begin(), face.end(), L','), face.end());
    font.lfFaceName = face.substr(0, CMIRO_LogFont::kMaxFaceLength);
    return font;
}

void AddColumn(HWND list, int index, UINT textId, int width) {
    std::wstring text = LoadResourceString(textId);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = text.data();
    column.cx = width;
    column.iSubItem = index;
    SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&column));
}

void SetCell(HWND list, int row, int column, const std::wstring& text) {
    std::wstring copy = text;
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.iSubItem = column;
    item.pszText = copy.data();
    if (column == 0)
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    else
        SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
}

bool Listed(const std::vector<PropertyKey>& keys, const std::wstring& name) {
    return std::any_of(keys.begin(), keys.end(), [&](const PropertyKey& key) {
        return _wcsicmp(key.name.c_str(), name.c_str()) == 0;
    });
}

// The list view keeps the notifications of children it did not make; its parent gets them.
LRESULT CALLBACK ForwardEditorCommands(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR) {
    if (message == WM_COMMAND && lParam && GetParent(reinterpret_cast<HWND>(lParam)) == window)
        return SendMessageW(GetParent(window), WM_COMMAND, wParam, lParam);
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

bool CPropertyList::Create(HWND parent, int listId, int editId) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    list_ =
        CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | LVS_REPORT |
                            LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                        0, 0, 10, 10, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(listId)),
                        instance, nullptr);
    if (!list_)
        return false;
    SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
                 LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    AddColumn(list_, 0, IDS_COLUMN_KEY, 100);
    AddColumn(list_, 1, IDS_COLUMN_VALUE, 130);
    AddColumn(list_, 2, IDS_COLUMN_DEFAULT, 90);
    // The in-place editors are children of the list, so that they scroll and clip with it; the
    // list passes their notifications on to its parent.
    const HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(editId));
    edit_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 10, 10,
                            list_, id, instance, nullptr);
    lines_ = CreateWindowExW(0, L"EDIT", L"",
                             WS_CHILD | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL |
                                 ES_WANTRETURN,
                             0, 0, 10, 10, list_, id, instance, nullptr);
    names_ = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 0,
                             10, 200, list_, id, instance, nullptr);
    SetWindowSubclass(list_, &ForwardEditorCommands, 1, 0);
    const WPARAM font = SendMessageW(list_, WM_GETFONT, 0, 0);
    for (HWND box : {edit_, lines_, names_})
        if (box)
            SendMessageW(box, WM_SETFONT, font, FALSE);
    return edit_ && lines_ && names_;
}

void CPropertyList::Move(const RECT& area) {
    MoveWindow(list_, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
}

void CPropertyList::Show(const CPageEditor& editor, int index) {
    CancelEdit();
    SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
    rows_.clear();
    object_ = index;
    section_.clear();
    const auto& objects = editor.Objects();
    if (index >= 0 && static_cast<size_t>(index) < objects.size()) {
        const EditorObject& object = objects[static_cast<size_t>(index)];
        section_ = object.section;
        const CKeyFileDocument& document = editor.Document();
        std::vector<PropertyKey> keys = PropertyKeysOf(object.kind);
        // Keys the kind does not read stay in the file; they are listed after its own.
        for (const std::wstring& name : document.Keys(object.section))
            if (!Listed(keys, name))
                keys.push_back({name, L""});
        for (const PropertyKey& key : keys) {
            if (std::any_of(rows_.begin(), rows_.end(), [&](const Row& row) {
                    return _wcsicmp(row.key.c_str(), key.name.c_str()) == 0;
                }))
                continue; // a key some kinds list twice
            const int row = static_cast<int>(rows_.size());
            const bool present = document.HasKey(object.section, key.name);
            Row entry{key.name, present ? document.Get(object.section, key.name) : L"",
                      key.defaultValue, EditorOf(object.section, key.name)};
            SetCell(list_, row, 0, entry.key);
            SetCell(list_, row, 1, entry.value);
            SetCell(list_, row, 2, key.defaultValue);
            rows_.push_back(std::move(entry));
        }
    }
    SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_, nullptr, TRUE);
}

bool CPropertyList::CurrentRow(std::wstring& section, std::wstring& key,
                               std::wstring& value) const {
    const LRESULT row =
        SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
    if (row < 0 || static_cast<size_t>(row) >= rows_.size())
        return false;
    section = section_;
    key = rows_[static_cast<size_t>(row)].key;
    value = rows_[static_cast<size_t>(row)].value;
    return true;
}

void CPropertyList::Clear() {
    CancelEdit();
    SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
    rows_.clear();
    object_ = -1;
    section_.clear();
}

bool CPropertyList::OnNotify(const NMHDR& header) {
    if (header.hwndFrom != list_)
        return false;
    if (header.code == NM_DBLCLK) {
        const auto& activate = reinterpret_cast<const NMITEMACTIVATE&>(header);
        Activate(activate.iItem);
        return true;
    }
    return false;
}

bool CPropertyList::OnCommand(UINT code, HWND control) {
    if (editing_ < 0 || control != active_)
        return false;
    if (control == names_)
        return code == CBN_SELENDOK || code == CBN_KILLFOCUS;
    return code == EN_KILLFOCUS;
}

bool CPropertyList::CellRect(int row, RECT& cell) const {
    if (row < 0 || static_cast<size_t>(row) >= rows_.size())
        return false;
    cell = {};
    cell.top = 1; // the value column
    cell.left = LVIR_BOUNDS;
    return SendMessageW(list_, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row),
                        reinterpret_cast<LPARAM>(&cell)) != 0;
}

void CPropertyList::Activate(int row) {
    if (row < 0 || static_cast<size_t>(row) >= rows_.size())
        return;
    const Row& entry = rows_[static_cast<size_t>(row)];
    const HWND owner = GetParent(list_);
    // A link has a dialog of its own, which the window opens for its selected button.
    if (entry.key == L"LINK") {
        PostMessageW(owner, WM_COMMAND, IDM_EDIT_LINK, 0);
        return;
    }
    switch (entry.editor) {
    case Editor::Text:
        BeginEdit(row, edit_, entry.value, 1);
        return;
    case Editor::Lines: {
        std::wstring text = entry.value;
        ReplaceAll(text, kLineBreak, L"\r\n");
        BeginEdit(row, lines_, text, 5);
        return;
    }
    case Editor::Name:
        BeginNames(row);
        return;
    case Editor::Flag:
        Choose(row, Current(entry) == L"1" ? L"0" : L"1");
        return;
    case Editor::Colour: {
        static COLORREF custom[16] = {};
        CHOOSECOLORW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner;
        dialog.rgbResult = ParseColour(Current(entry));
        dialog.lpCustColors = custom;
        dialog.Flags = CC_RGBINIT | CC_FULLOPEN;
        if (ChooseColorW(&dialog))
            Choose(row, FormatColour(dialog.rgbResult));
        return;
    }
    case Editor::Font: {
        CMIRO_LogFont font;
        font.ParseValue(entry.value);
        LOGFONTW log = ToLogFont(font);
        CHOOSEFONTW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner;
        dialog.lpLogFont = &log;
        dialog.Flags = CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS | CF_EFFECTS;
        if (ChooseFontW(&dialog))
            Choose(row, FromLogFont(log).FormatValue());
        return;
    }
    case Editor::File: {
        wchar_t file[MAX_PATH] = L"";
        std::wstring title = entry.key;
        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner;
        dialog.lpstrFile = file;
        dialog.nMaxFile = MAX_PATH;
        dialog.lpstrTitle = title.c_str();
        dialog.lpstrInitialDir = projectFolder_.empty() ? nullptr : projectFolder_.c_str();
        dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
        if (GetOpenFileNameW(&dialog))
            Choose(row, ProjectPath(projectFolder_, file));
        return;
    }
    }
}

void CPropertyList::Choose(int row, const std::wstring& value) {
    editing_ = row;
    active_ = nullptr;
    chosen_ = true;
    chosenValue_ = value;
    if (owner_)
        PostMessageW(owner_, commitMessage_, 0, 0);
}

void CPropertyList::BeginEdit(int row, HWND box, const std::wstring& text, int lines) {
    RECT cell{};
    if (!CellRect(row, cell))
        return;
    CancelEdit();
    editing_ = row;
    active_ = box;
    SetWindowTextW(box, text.c_str());
    const int height = cell.bottom - cell.top;
    MoveWindow(box, cell.left, cell.top, std::max(60L, cell.right - cell.left),
               height * lines + 2 + (lines > 1 ? 4 : 0), TRUE);
    SetWindowPos(box, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(box, SW_SHOW);
    SetFocus(box);
    SendMessageW(box, EM_SETSEL, 0, -1);
}

void CPropertyList::BeginNames(int row) {
    RECT cell{};
    if (!CellRect(row, cell))
        return;
    CancelEdit();
    const Row& entry = rows_[static_cast<size_t>(row)];
    SendMessageW(names_, CB_RESETCONTENT, 0, 0);
    int current = -1;
    const std::vector<std::wstring> names = NamesOf(entry.key);
    for (size_t i = 0; i < names.size(); ++i) {
        SendMessageW(names_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(names[i].c_str()));
        if (names[i] == Current(entry))
            current = static_cast<int>(i);
    }
    SendMessageW(names_, CB_SETCURSEL, static_cast<WPARAM>(current), 0);
    editing_ = row;
    active_ = names_;
    MoveWindow(names_, cell.left, cell.top - 2, std::max(100L, cell.right - cell.left), 200, TRUE);
    SetWindowPos(names_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(names_, SW_SHOW);
    SetFocus(names_);
    SendMessageW(names_, CB_SHOWDROPDOWN, TRUE, 0);
}

void CPropertyList::CancelEdit() {
    editing_ = -1;
    chosen_ = false;
    const HWND box = active_;
    active_ = nullptr;
    if (box && IsWindowVisible(box)) {
        const HWND focus = GetFocus();
        const bool hadFocus = focus == box || IsChild(box, focus);
        if (box == names_)
            SendMessageW(names_, CB_SHOWDROPDOWN, FALSE, 0);
        ShowWindow(box, SW_HIDE);
        if (hadFocus)
            SetFocus(list_);
    }
}

bool CPropertyList::PreTranslate(const MSG& message) {
    if (message.message != WM_KEYDOWN)
        return false;
    const bool inBox = active_ && (message.hwnd == active_ || IsChild(active_, message.hwnd));
    if (inBox && editing_ >= 0) {
        if (message.wParam == VK_ESCAPE) {
            CancelEdit();
            return true;
        }
        // In the lines of a text Return breaks the line; Ctrl+Return takes the text.
        const bool take = message.wParam == VK_RETURN &&
                          (active_ != lines_ || (GetKeyState(VK_CONTROL) & 0x8000));
        if (take) {
            if (owner_)
                SendMessageW(owner_, commitMessage_, 0, 0);
            return true;
        }
        return false;
    }
    if (message.hwnd == list_ && (message.wParam == VK_RETURN || message.wParam == VK_F2)) {
        const int row = static_cast<int>(
            SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
        if (message.wParam == VK_F2) {
            if (row >= 0 && static_cast<size_t>(row) < rows_.size())
                BeginEdit(row, edit_, rows_[static_cast<size_t>(row)].value, 1);
        } else {
            Activate(row);
        }
        return true;
    }
    return false;
}

bool CPropertyList::Commit(CPageEditor& editor) {
    if (editing_ < 0 || static_cast<size_t>(editing_) >= rows_.size())
        return false;
    std::wstring value;
    if (chosen_) {
        value = chosenValue_;
    } else if (active_ == names_) {
        const LRESULT index = SendMessageW(names_, CB_GETCURSEL, 0, 0);
        if (index < 0) {
            CancelEdit();
            return false;
        }
        const LRESULT length = SendMessageW(names_, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
        value.assign(static_cast<size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
        SendMessageW(names_, CB_GETLBTEXT, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(value.data()));
        value.resize(wcslen(value.c_str()));
    } else if (active_) {
        const int length = GetWindowTextLengthW(active_);
        value.assign(static_cast<size_t>(length) + 1, L'\0');
        GetWindowTextW(active_, value.data(), length + 1);
        value.resize(static_cast<size_t>(length));
        if (active_ == lines_) {
            // A page file holds one line a key: its line breaks are written as <BR>.
            ReplaceAll(value, L"\r\n", kLineBreak);
            ReplaceAll(value, L"\n", kLineBreak);
            ReplaceAll(value, L"\r", kLineBreak);
        }
    }
    const Row row = rows_[static_cast<size_t>(editing_)];
    CancelEdit();
    if (value == row.value)
        return false;
    return editor.SetProperty(object_, row.key, value);
}
