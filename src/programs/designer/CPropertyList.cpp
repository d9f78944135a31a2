#include "programs/designer/CPropertyList.h"

#include "base/CEnumValue.h"
#include "base/PortableProfileStore.h"
#include "base/Text.h"
#include "check/KnownKeys.h"
#include "model/CMIRO_LogFont.h"
#include "model/HexPairs.h"
#include "model/ObjectKinds.h"
#include "model/SectionRecord.h"
#include "programs/designer/ProjectFileChooser.h"
#include "programs/designer/ProjectPath.h"
#include "programs/designer/PropertyKeys.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "ui/CMIRO_Font.h"
#include "win/Resources.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <cwchar>

namespace {

constexpr wchar_t kLineBreak[] = L"<BR>";

// The names a name key takes, in the order the menu lists them ("A,B,|DEFAULT").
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

// The colour the chooser starts with: "(red,green,blue)", each part held to 0..255; black when the
// value is not one.
COLORREF ParseColour(const std::wstring& value) {
    int red = 0, green = 0, blue = 0;
    if (swscanf(value.c_str(), L" (%d,%d,%d)", &red, &green, &blue) != 3)
        return RGB(0, 0, 0);
    auto clamp = [](int v) { return static_cast<BYTE>(std::clamp(v, 0, 255)); };
    return RGB(clamp(red), clamp(green), clamp(blue));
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
    list_.Attach(CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | LVS_REPORT |
                                     LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                                 0, 0, 10, 10, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(listId)), instance,
                                 nullptr));
    if (!list_)
        return false;
    list_.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
                           LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list_.InsertColumn(0, LoadResourceString(IDS_COLUMN_KEY), 100);
    list_.InsertColumn(1, LoadResourceString(IDS_COLUMN_VALUE), 130);
    list_.InsertColumn(2, LoadResourceString(IDS_COLUMN_DEFAULT), 90);
    // The in-place editors are children of the list, so that they scroll and clip with it; the
    // list passes their notifications on to its parent.
    const HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(editId));
    edit_.Attach(CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 10,
                                 10, list_.Handle(), id, instance, nullptr));
    lines_.Attach(CreateWindowExW(0, L"EDIT", L"",
                                  WS_CHILD | WS_BORDER | WS_VSCROLL | ES_MULTILINE |
                                      ES_AUTOVSCROLL | ES_WANTRETURN,
                                  0, 0, 10, 10, list_.Handle(), id, instance, nullptr));
    names_.Attach(CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
                                  0, 10, 200, list_.Handle(), id, instance, nullptr));
    SetWindowSubclass(list_.Handle(), &ForwardEditorCommands, 1, 0);
    const HFONT font = list_.Font();
    for (const CWindow& box : {CWindow(edit_), CWindow(lines_), CWindow(names_)})
        if (box)
            box.SetFont(font);
    return edit_ && lines_ && names_;
}

void CPropertyList::Move(const RECT& area) {
    list_.Move(area);
}

void CPropertyList::Show(const CPageEditor& editor, int index) {
    CancelEdit();
    list_.SetRedraw(false);
    list_.DeleteAllItems();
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
            Row entry{key.name, present ? PageValue(document, object.section, key.name) : L"",
                      key.defaultValue, EditorOf(object.section, key.name)};
            list_.InsertItem(row, entry.key);
            list_.SetItemText(row, 1, entry.value);
            list_.SetItemText(row, 2, key.defaultValue);
            rows_.push_back(std::move(entry));
        }
    }
    list_.SetRedraw(true);
    list_.Invalidate();
}

bool CPropertyList::CurrentRow(std::wstring& section, std::wstring& key,
                               std::wstring& value) const {
    const int row = list_.SelectedIndex();
    if (row < 0 || static_cast<size_t>(row) >= rows_.size())
        return false;
    section = section_;
    key = rows_[static_cast<size_t>(row)].key;
    value = rows_[static_cast<size_t>(row)].value;
    return true;
}

void CPropertyList::Clear() {
    CancelEdit();
    list_.DeleteAllItems();
    rows_.clear();
    object_ = -1;
    section_.clear();
}

bool CPropertyList::OnNotify(const NMHDR& header) {
    if (header.hwndFrom != list_.Handle())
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
    if (control == names_.Handle())
        return code == CBN_SELENDOK || code == CBN_KILLFOCUS;
    return code == EN_KILLFOCUS;
}

bool CPropertyList::CellRect(int row, RECT& cell) const {
    if (row < 0 || static_cast<size_t>(row) >= rows_.size())
        return false;
    return list_.CellRect(row, 1, cell); // the value column
}

void CPropertyList::Activate(int row) {
    if (row < 0 || static_cast<size_t>(row) >= rows_.size())
        return;
    const Row& entry = rows_[static_cast<size_t>(row)];
    const HWND owner = GetParent(list_.Handle());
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
            Choose(row, ColorValue(dialog.rgbResult));
        return;
    }
    case Editor::Font: {
        CMIRO_LogFont font;
        font.ParseValue(Current(entry));
        LOGFONTW log = ToLogFontW(font);
        CHOOSEFONTW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner;
        dialog.lpLogFont = &log;
        dialog.Flags = CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS | CF_EFFECTS;
        if (ChooseFontW(&dialog))
            Choose(row, FromLogFontW(log).FormatValue());
        return;
    }
    case Editor::File: {
        std::wstring file;
        if (ChooseProjectFile(owner, projectFolder_, FileKindOfKey(entry.key), file))
            Choose(row, file);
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

void CPropertyList::ShowOver(const CWindow& box, const RECT& cell, int minimumWidth, int height) {
    box.Move({cell.left, cell.top, cell.left + std::max<LONG>(minimumWidth, cell.right - cell.left),
              cell.top + height});
    SetWindowPos(box.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    box.Show();
    box.Focus();
}

void CPropertyList::BeginEdit(int row, const CEdit& box, const std::wstring& text, int lines) {
    RECT cell{};
    if (!CellRect(row, cell))
        return;
    CancelEdit();
    editing_ = row;
    active_ = box.Handle();
    box.SetText(text);
    const int height = cell.bottom - cell.top;
    ShowOver(box, cell, 60, height * lines + 2 + (lines > 1 ? 4 : 0));
    box.SelectAll();
}

void CPropertyList::BeginNames(int row) {
    RECT cell{};
    if (!CellRect(row, cell))
        return;
    CancelEdit();
    const Row& entry = rows_[static_cast<size_t>(row)];
    names_.ResetContent();
    int current = -1;
    const std::vector<std::wstring> names = NamesOf(entry.key);
    for (size_t i = 0; i < names.size(); ++i) {
        names_.AddString(names[i]);
        if (names[i] == Current(entry))
            current = static_cast<int>(i);
    }
    names_.SetSelectedIndex(current);
    editing_ = row;
    active_ = names_.Handle();
    cell.top -= 2;
    ShowOver(names_, cell, 100, 200);
    names_.ShowDropDown(true);
}

void CPropertyList::CancelEdit() {
    editing_ = -1;
    chosen_ = false;
    const HWND box = active_;
    active_ = nullptr;
    if (box && IsWindowVisible(box)) {
        const HWND focus = GetFocus();
        const bool hadFocus = focus == box || IsChild(box, focus);
        if (box == names_.Handle())
            names_.ShowDropDown(false);
        CWindow(box).Hide();
        if (hadFocus)
            list_.Focus();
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
                          (active_ != lines_.Handle() || (GetKeyState(VK_CONTROL) & 0x8000));
        if (take) {
            if (owner_)
                SendMessageW(owner_, commitMessage_, 0, 0);
            return true;
        }
        return false;
    }
    if (message.hwnd == list_.Handle() &&
        (message.wParam == VK_RETURN || message.wParam == VK_F2)) {
        const int row = list_.SelectedIndex();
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
    } else if (active_ == names_.Handle()) {
        const int index = names_.SelectedIndex();
        if (index < 0) {
            CancelEdit();
            return false;
        }
        value = names_.ItemText(index);
    } else if (active_) {
        value = CWindow(active_).Text();
        if (active_ == lines_.Handle()) {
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
    const std::wstring inside = editor.KeyInsideProperty(object_, row.key, value);
    if (!inside.empty()) {
        ShowMessage(owner_, Format(IDS_VALUE_HOLDS_KEY, row.key, inside, inside),
                    MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!editor.SetProperty(object_, row.key, value)) {
        if (!StoresHexPairs(editor.Document()) && !ValueReadsAlike(value))
            ShowMessage(owner_, Format(IDS_VALUE_READS_APART, row.key), MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}
