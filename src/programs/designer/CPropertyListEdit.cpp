// The property grid's editors: each row's own (a dialog, a drop-down, a toggle, a box of text)
// and the commit of the value to every object shown.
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
    // The first object kind that lists names for the key decides. An empty result means the key
    // takes no names, which is how EditorOf tells.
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

} // namespace

// The order decides: TEXT and keys with a list of names are settled without looking at the
// section, and only the rest go by the syntax known for that section's keys. A key that is not
// known there is edited as plain text.
CPropertyList::Editor CPropertyList::EditorOf(const std::wstring& section,
                                              const std::wstring& key) {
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

// "(300,-5,20)" gives 255, 0, 20. On false colour is left untouched, which Activate relies on to
// keep black as its start.
bool CPropertyList::ParseColour(const std::wstring& value, COLORREF& colour) {
    int red = 0, green = 0, blue = 0;
    if (swscanf(value.c_str(), L" (%d,%d,%d)", &red, &green, &blue) != 3)
        return false;
    auto clamp = [](int v) { return static_cast<BYTE>(std::clamp(v, 0, 255)); };
    colour = RGB(clamp(red), clamp(green), clamp(blue));
    return true;
}

// Choosing a name or leaving the box takes the value. Hiding a box also makes it lose the focus,
// but CancelEdit has cleared editing_ and active_ by then, so that note is refused here.
bool CPropertyList::OnCommand(UINT code, HWND control) {
    if (editing_ < 0 || control != active_)
        return false;
    if (control == names_.Handle())
        return code == CBN_SELENDOK || code == CBN_KILLFOCUS;
    return code == EN_KILLFOCUS;
}

bool CPropertyList::CellRect(int row, RECT& cell) const {
    if (!ValidRow(row))
        return false;
    return list_.CellRect(row, 1, cell); // the value column
}

void CPropertyList::Activate(int row) {
    if (!ValidRow(row))
        return;
    const Row& entry = rows_[static_cast<size_t>(row)];
    const HWND owner = GetParent(list_.Handle());
    switch (entry.editor) {
    case Editor::None:
        return;
    case Editor::Link:
        // A link has a dialog of its own, which the window opens for its selected button.
        PostMessageW(owner, WM_COMMAND, IDM_EDIT_LINK, 0);
        return;
    case Editor::Text:
        // Where the objects differ there is no single value to show, so the box opens empty.
        BeginEdit(row, edit_, entry.differs ? std::wstring() : entry.value, 1);
        return;
    case Editor::Lines: {
        std::wstring text = entry.differs ? std::wstring() : entry.value;
        ReplaceAll(text, kLineBreak, L"\r\n");
        BeginEdit(row, lines_, text, 5);
        return;
    }
    case Editor::Name:
        BeginNames(row);
        return;
    case Editor::Flag:
        // Toggles what is in effect: an absent flag whose default is 1 becomes 0, and anything
        // other than 1 becomes 1.
        Choose(row, Current(entry) == L"1" ? L"0" : L"1");
        return;
    case Editor::Colour: {
        // The dialog writes the custom colours back into this array; being static, it keeps them
        // for the next time.
        static COLORREF custom[16] = {};
        CHOOSECOLORW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner;
        COLORREF start = RGB(0, 0, 0);
        ParseColour(Current(entry), start);
        dialog.rgbResult = start;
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
        // The dialog starts from this structure and writes the choice back into it. Cancel skips
        // Choose, so nothing is committed.
        dialog.lpLogFont = &log;
        dialog.Flags = CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS | CF_EFFECTS;
        if (ChooseFontW(&dialog))
            Choose(row, FromLogFontW(log).FormatValue());
        return;
    }
    case Editor::File: {
        std::wstring file;
        if (ChooseProjectFile(owner, projectFolder_, FileKindOfKey(entry.grid.key), file))
            Choose(row, file);
        return;
    }
    }
}

// Marks the row as edited without a box, so Commit takes chosenValue_. The message is posted, not
// sent: the commit runs after Activate has returned, which still holds a reference into rows_.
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
    // Moves the box above its siblings in the list without touching the place and size just set.
    SetWindowPos(box.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    box.Show();
    box.Focus();
}

void CPropertyList::BeginEdit(int row, const CEdit& box, const std::wstring& text, int lines) {
    RECT cell{};
    if (!CellRect(row, cell))
        return;
    // Has to come before the new state is set, because it resets editing_ and active_. The cell is
    // looked up earlier, so a row without one leaves a running edit alone.
    CancelEdit();
    editing_ = row;
    active_ = box.Handle();
    box.SetText(text);
    const int height = cell.bottom - cell.top;
    // With a cell 18 high, one line gives a box of 20 and five lines give 96.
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
    const std::vector<std::wstring> names = NamesOf(entry.grid.key);
    for (size_t i = 0; i < names.size(); ++i) {
        names_.AddString(names[i]);
        if (!entry.differs && names[i] == Current(entry))
            current = static_cast<int>(i);
    }
    // -1 selects nothing, for objects that differ or a value not among the names; Commit treats a
    // box still at -1 as cancelled.
    names_.SetSelectedIndex(current);
    editing_ = row;
    active_ = names_.Handle();
    cell.top -= 2;
    ShowOver(names_, cell, 100, 200);
    names_.ShowDropDown(true);
}

// The state is cleared before the box is hidden, because hiding it sends a loss of focus that
// would otherwise pass OnCommand and commit the value being dropped. The list takes the focus only
// if the box had it, so a box that closes because the user went elsewhere does not pull the focus
// back.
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
    // The focus may be in a window inside the combo box, so its children count as the box.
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
            // Sent, not posted, so the owner can commit while the box is still open and holds its
            // text.
            if (owner_)
                SendMessageW(owner_, commitMessage_, 0, 0);
            return true;
        }
        return false;
    }
    if (message.hwnd == list_.Handle() &&
        (message.wParam == VK_RETURN || message.wParam == VK_F2)) {
        const int row = list_.SelectedIndex();
        if (message.wParam == VK_F2 && ValidRow(row)) {
            const Row& entry = rows_[static_cast<size_t>(row)];
            // Only the action row goes to the dialog; a plain LINK key row is edited as the text
            // written in the page.
            if (entry.editor == Editor::Link && entry.grid.kind == GridRowKind::Action)
                Activate(row); // what a link does is edited in its dialog
            else if (!entry.header)
                BeginEdit(row, edit_, entry.differs ? std::wstring() : entry.value, 1);
        } else if (message.wParam == VK_RETURN) {
            Activate(row);
        }
        return true;
    }
    return false;
}

// The value comes from one of three places: a choice already made, the drop-down, or the text of
// the open box. It is read before CancelEdit, which forgets all three.
bool CPropertyList::Commit(CPageEditor& editor) {
    if (!ValidRow(editing_))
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
    // Copied while editing_ still names the row. Closing the box before a message appears also
    // keeps the focus it loses to that message from starting a second commit.
    const Row row = rows_[static_cast<size_t>(editing_)];
    CancelEdit();
    // An unchanged value is no edit, but when the objects differ even the first one's value is
    // written, since the others do not have it yet.
    if (row.header || row.grid.kind == GridRowKind::Action || (value == row.value && !row.differs))
        return false;
    // A key's value, or a text's caption (its TEXT), that holds a key the menu would read there.
    const bool keyValue = row.grid.kind == GridRowKind::Key ||
                          (row.grid.kind == GridRowKind::Caption && row.grid.key == L"TEXT");
    if (keyValue) {
        // Every object is checked before anything is written, so a refusal here leaves them all as
        // they were.
        for (const int object : objects_) {
            const std::wstring inside = editor.KeyInsideProperty(object, row.grid.key, value);
            if (!inside.empty()) {
                ShowMessage(owner_, Format(IDS_VALUE_HOLDS_KEY, row.grid.key, inside, inside),
                            MB_OK | MB_ICONWARNING);
                return false;
            }
        }
    }
    // Only one refusal is explained: a key's value that would not read back alike in a document
    // that does not store hex pairs. Other refusals return false without a message.
    if (!SetSelectionRow(editor, objects_, row.grid, value)) {
        if (row.grid.kind == GridRowKind::Key && !StoresHexPairs(editor.Document()) &&
            !ValueReadsAlike(value))
            ShowMessage(owner_, Format(IDS_VALUE_READS_APART, row.grid.key),
                        MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}
