/*
 * Builds the grid's windows, fills them from the selected objects and paints the rows that need
 * more than plain text. Show copies the editor's rows into rows_, where the index of a row is also
 * its item number in the list view; drawing, notifications and edits look their data up by that
 * index, so the two must change together. Choosing another row leads through OnNotify to
 * ShowReference, which looks up the reference entry for it. Create must succeed before the other
 * methods have windows to work on, and an edit in progress is dropped before rows_ is emptied.
 */
#include "programs/designer/CPropertyList.h"

#include "base/Text.h"
#include "edit/FormatReference.h"
#include "edit/LinkEdit.h"
#include "edit/MarkdownText.h"
#include "programs/designer/BuiltInHelp.h"
#include "programs/designer/CHelpDlg.h"
#include "programs/designer/CLinkDialog.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/Resources.h"

#include <commctrl.h>

#include <algorithm>

namespace {

constexpr int kReferenceHeight = 64;
constexpr int kGap = 4;
constexpr int kNameMargin = 16; // the list's padding on both sides of a cell's text
constexpr int kDefaultWidth = 80;
constexpr int kLeastValueWidth = 40;

// The list view keeps the notifications of children it did not make; its parent gets them.
LRESULT CALLBACK ForwardEditorCommands(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR) {
    // A menu or accelerator command has lParam 0 and stays with the list, as does a command from a
    // window that is not its direct child.
    if (message == WM_COMMAND && lParam && GetParent(reinterpret_cast<HWND>(lParam)) == window)
        return SendMessageW(GetParent(window), WM_COMMAND, wParam, lParam);
    return DefSubclassProc(window, message, wParam, lParam);
}

const CFormatReference& Reference() {
    // Built at the first lookup and then shared by every grid for the rest of the run.
    static const CFormatReference reference(BuiltInFormatReference());
    return reference;
}

// An entry as one reads it in a line: its heading without the rule under it, then its text.
std::wstring ReferenceLine(const std::wstring& entry) {
    // The lines "Size", "----", "", "Width first" come out as "Size" and "Width first": the rule
    // goes, then the blank lines that followed it. Blank lines further down are kept.
    std::vector<std::wstring> lines = SplitLines(ReadableMarkdown(entry));
    for (std::wstring& line : lines)
        line = TrimIncludingCr(line);
    // The test for an empty line is needed because find_first_not_of gives npos for one too, and
    // it would pass as a rule.
    if (lines.size() > 1 && !lines[1].empty() &&
        lines[1].find_first_not_of(L"-=") == std::wstring::npos) {
        lines.erase(lines.begin() + 1);
        while (lines.size() > 1 && lines[1].empty())
            lines.erase(lines.begin() + 1);
    }
    std::wstring text;
    for (const std::wstring& line : lines)
        text += (text.empty() ? L"" : L"\r\n") + line;
    return text;
}

// The key alone is not enough: a LINK key can belong to a caption row as well as to a plain key
// row.
bool SameRow(const GridRow& a, const GridRow& b) {
    return a.kind == b.kind && a.key == b.key;
}

} // namespace

// The 10 by 10 sizes only hold until Move and ShowOver place the windows. The three in-place boxes
// share editId, so a notification is told apart by its window handle, as OnCommand does.
bool CPropertyList::Create(HWND parent, int listId, int editId, int referenceId) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // LVS_SHOWSELALWAYS keeps the row marked while the focus is in an in-place box.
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
    list_.InsertColumn(0, LoadResourceString(IDS_GRID_COLUMN_NAME), 100);
    list_.InsertColumn(1, LoadResourceString(IDS_COLUMN_VALUE), 130);
    list_.InsertColumn(2, LoadResourceString(IDS_COLUMN_DEFAULT), 90);
    // The in-place editors are children of the list, so that they scroll and clip with it; the
    // list passes their notifications on to its parent.
    const HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(editId));
    edit_.Attach(CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 10,
                                 10, list_.Handle(), id, instance, nullptr));
    // ES_WANTRETURN lets Return break the line even where a dialog would press its default button.
    lines_.Attach(CreateWindowExW(0, L"EDIT", L"",
                                  WS_CHILD | WS_BORDER | WS_VSCROLL | ES_MULTILINE |
                                      ES_AUTOVSCROLL | ES_WANTRETURN,
                                  0, 0, 10, 10, list_.Handle(), id, instance, nullptr));
    // For a combo box the height of 200 covers the opened list as well. Without CBS_SORT the names
    // stay in the order they are added.
    names_.Attach(CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
                                  0, 10, 200, list_.Handle(), id, instance, nullptr));
    reference_.Attach(CreateWindowExW(
        WS_EX_CLIENTEDGE, L"EDIT", L"",
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0, 0, 10,
        10, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(referenceId)), instance, nullptr));
    SetWindowSubclass(list_.Handle(), &ForwardEditorCommands, 1, 0);
    const HFONT font = list_.Font();
    for (const CWindow& box :
         {CWindow(edit_), CWindow(lines_), CWindow(names_), CWindow(reference_)})
        if (box)
            box.SetFont(font);
    LOGFONTW bold{};
    // A window without a font of its own draws with the system's, so the bold copy for header rows
    // then starts from the default GUI font.
    if (GetObjectW(font ? font : GetStockObject(DEFAULT_GUI_FONT), sizeof bold, &bold)) {
        bold.lfWeight = FW_BOLD;
        headerFont_.Reset(CreateFontIndirectW(&bold));
    }
    // headerFont_ is left out of the result because drawing and measuring both fall back to the
    // normal font without it.
    return edit_ && lines_ && names_ && reference_;
}

void CPropertyList::Move(const RECT& area) {
    // With an area from 0 to 400 the split is at 336: the list ends at 332, the gap is 4 and the
    // reference takes the last 64. In an area only 50 high the split is held at 1, which leaves
    // the list one pixel and the reference the rest.
    const LONG split = std::max(area.top + 1, area.bottom - kReferenceHeight);
    list_.Move({area.left, area.top, area.right, std::max(area.top + 1, split - kGap)});
    reference_.Move({area.left, split, area.right, area.bottom});
    FitValueColumns();
}

std::wstring CPropertyList::NameOf(const Row& row) const {
    // The resource number is the base plus the group's enum value, so the strings must stand in
    // the order of PropertyGroup.
    if (row.header)
        return LoadResourceString(IDS_PROPERTY_GROUPS + static_cast<UINT>(row.grid.group));
    const bool button = row.grid.key == L"LINK";
    std::wstring key = row.grid.key;
    switch (row.grid.kind) {
    case GridRowKind::Caption:
        // The LINK key alone would not say which part of the button is meant, so its caption row
        // goes by LINKTEXT; any other caption is a TEXT.
        key = button ? L"LINKTEXT" : L"TEXT";
        break;
    case GridRowKind::Tooltip:
        key = L"TOOLTIP";
        break;
    case GridRowKind::Action:
        key = L"FUNC";
        break;
    case GridRowKind::Key:
        break;
    }
    const int number = PropertyNameNumber(row.grid);
    // A row without a number, or whose string is missing, falls back to its key, so the name cell
    // is not left blank.
    if (keyNames_ || number < 0)
        return key;
    const std::wstring words = LoadResourceString(IDS_PROPERTY_NAMES + static_cast<UINT>(number));
    return words.empty() ? key : words;
}

std::wstring CPropertyList::ShownValue(const Row& row) const {
    if (row.header)
        return std::wstring();
    // This comes before the Action case because value then holds only the first object's link, and
    // describing it would speak for all of them.
    if (row.differs)
        return LoadResourceString(IDS_GRID_DIFFERENT);
    if (row.grid.kind == GridRowKind::Action)
        return DescribeLink(CLinkEdit(row.value, option_).Describe());
    return row.value;
}

void CPropertyList::Show(const CPageEditor& editor, const std::vector<int>& objects) {
    // editing_ is an index into the rows about to be replaced, so the edit has to end first; its
    // text is dropped, not committed.
    CancelEdit();
    // The row selected stays selected while the same objects are shown.
    const int selected = list_.SelectedIndex();
    // Compared before objects_ is overwritten, and the row is copied because rows_ is cleared
    // below. It is found again by what it is, since its index may shift when rows come or go.
    const bool same = objects == objects_ && ValidRow(selected);
    const Row kept = same ? rows_[static_cast<size_t>(selected)] : Row{};
    list_.SetRedraw(false);
    list_.DeleteAllItems();
    rows_.clear();
    objects_.clear();
    section_.clear();
    option_.clear();
    const std::vector<SelectionRow> shown = SelectionRows(editor, objects);
    // With no rows objects_ and section_ stay empty, which makes ReferenceOf answer false. Taking
    // front() relies on SelectionRows giving no rows for an empty selection.
    if (!shown.empty()) {
        objects_ = objects;
        section_ = editor.Objects()[static_cast<size_t>(objects.front())].section;
        option_ = editor.Property(objects.front(), L"OPTION");
    }
    bool grouped = false;
    PropertyGroup group = PropertyGroup::Position;
    for (const SelectionRow& entry : shown) {
        // Caption, tooltip and action rows get no header. grouped is needed because group starts
        // as Position: without it a first key row of that group would go without its header. Rows
        // of one group must arrive together, or the header is repeated.
        if (entry.row.kind == GridRowKind::Key && (!grouped || entry.row.group != group)) {
            grouped = true;
            group = entry.row.group;
            Row header;
            header.header = true;
            header.grid.group = group;
            header.editor = Editor::None;
            rows_.push_back(header);
        }
        Row row;
        row.grid = entry.row;
        // An absent value is kept empty instead of being filled with the default, so the grid
        // shows what is written; Current falls back to the default where an editor or swatch needs
        // one.
        row.value = entry.present ? entry.value : std::wstring();
        row.differs = entry.differs;
        switch (entry.row.kind) {
        case GridRowKind::Caption:
            row.editor = entry.row.key == L"TEXT" ? Editor::Lines : Editor::Text;
            break;
        case GridRowKind::Tooltip:
            row.editor = Editor::Text;
            break;
        case GridRowKind::Action:
            row.editor = Editor::Link;
            break;
        case GridRowKind::Key:
            row.editor =
                entry.row.key == L"LINK" ? Editor::Link : EditorOf(section_, entry.row.key);
            break;
        }
        rows_.push_back(std::move(row));
    }
    int reselect = -1;
    // rows_ is complete before the first item goes in, so a notification sent while inserting
    // already finds its row.
    for (size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        const int index = static_cast<int>(i);
        list_.InsertItem(index, NameOf(row));
        list_.SetItemText(index, 1, ShownValue(row));
        list_.SetItemText(index, 2, row.header ? std::wstring() : row.grid.defaultValue);
        // Header rows have no kind or key of their own to compare, so their group decides.
        if (same && row.header == kept.header && SameRow(row.grid, kept.grid) &&
            (!row.header || row.grid.group == kept.grid.group))
            reselect = index;
    }
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT;
    std::wstring title = LoadResourceString(keyNames_ ? IDS_COLUMN_KEY : IDS_GRID_COLUMN_NAME);
    column.pszText = title.data();
    list_.Send(LVM_SETCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    FitNameColumn();
    if (reselect >= 0)
        list_.Select(reselect);
    list_.SetRedraw(true);
    list_.Invalidate();
    // Needed even after a reselect was not possible: the reference would otherwise still describe
    // a row that is gone.
    ShowReference();
}

// The name column fits the longest name (the headers in their bold font), so that none is cut.
void CPropertyList::FitNameColumn() {
    const HDC dc = GetDC(list_.Handle());
    if (!dc)
        return;
    const HFONT font =
        list_.Font() ? list_.Font() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const HGDIOBJ old = SelectObject(dc, font);
    int widest = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const std::wstring name = NameOf(rows_[i]);
        // Each name is measured in the font it is drawn with; bold text is wider, so measuring a
        // header in the normal font could cut it.
        SelectObject(dc, rows_[i].header && headerFont_ ? headerFont_.Get() : font);
        SIZE size{};
        GetTextExtentPoint32W(dc, name.c_str(), static_cast<int>(name.size()), &size);
        widest = std::max<int>(widest, size.cx);
    }
    // The old font goes back before the context is released, so that no font of ours stays
    // selected in it.
    SelectObject(dc, old);
    ReleaseDC(list_.Handle(), dc);
    nameWidth_ = std::max(60, widest + kNameMargin);
    list_.Send(LVM_SETCOLUMNWIDTH, 0, nameWidth_);
    FitValueColumns();
}

// The value takes the room the name leaves, beside a narrow default.
void CPropertyList::FitValueColumns() {
    RECT client{};
    GetClientRect(list_.Handle(), &client);
    // Room for a vertical scroll bar is set aside even when none is shown. With 400 left and a
    // name of 120, the default gets 80 and the value 200. With 200 left the default gets 50 and
    // the value would get 30, so it is raised to 40 and the columns run past the edge.
    const int room = client.right - client.left - GetSystemMetrics(SM_CXVSCROLL);
    const int defaultWidth = std::min(kDefaultWidth, std::max(0, room / 4));
    list_.Send(LVM_SETCOLUMNWIDTH, 1, std::max(kLeastValueWidth, room - nameWidth_ - defaultWidth));
    list_.Send(LVM_SETCOLUMNWIDTH, 2, defaultWidth);
}

void CPropertyList::Clear() {
    CancelEdit();
    list_.DeleteAllItems();
    rows_.clear();
    objects_.clear();
    section_.clear();
    option_.clear();
    ShowReference();
}

// A button's caption and tooltip are described under LINK, whatever section the object has; other
// rows use the object's own section and key. On false the outputs are left as they were.
bool CPropertyList::ReferenceOf(const Row& row, std::wstring& section, std::wstring& key) const {
    if (row.header || section_.empty())
        return false;
    section = section_;
    key = row.grid.key;
    const bool button = row.grid.key == L"LINK";
    if (row.grid.kind == GridRowKind::Caption && button) {
        section = L"LINK";
        key = L"LINKTEXT";
    } else if (row.grid.kind == GridRowKind::Tooltip) {
        section = L"LINK";
        key = L"TOOLTIP";
    }
    return true;
}

bool CPropertyList::CurrentRow(std::wstring& section, std::wstring& key,
                               std::wstring& value) const {
    const int row = list_.SelectedIndex();
    if (!ValidRow(row) || !ReferenceOf(rows_[static_cast<size_t>(row)], section, key))
        return false;
    // The stored value, not the text in the cell: for objects that differ it is the first one's.
    value = rows_[static_cast<size_t>(row)].value;
    return true;
}

void CPropertyList::ShowReference() {
    std::wstring section, key, value, text;
    if (CurrentRow(section, key, value)) {
        text = Reference().Entry(section, key);
        text = text.empty() ? LoadResourceString(IDS_GRID_NO_ENTRY) : ReferenceLine(text);
    }
    // Setting the text scrolls an edit box back to its top, so an unchanged entry is left alone.
    if (reference_.Text() != text)
        reference_.SetText(text);
}

// False leaves the cell to the list view's own drawing. An absent value still gets a swatch, in
// the default's colour, while the text beside it stays empty because ShownValue gives only what is
// written.
bool CPropertyList::DrawColourCell(const NMLVCUSTOMDRAW& draw) const {
    const int index = static_cast<int>(draw.nmcd.dwItemSpec);
    if (draw.iSubItem != 1 || !ValidRow(index))
        return false;
    const Row& row = rows_[static_cast<size_t>(index)];
    COLORREF colour = 0;
    if (row.editor != Editor::Colour || row.differs || !ParseColour(Current(row), colour))
        return false;
    RECT cell{};
    if (!list_.CellRect(index, 1, cell))
        return false;
    const HDC dc = draw.nmcd.hdc;
    // The list is asked for the state because the selected flag in the draw notification is not
    // reliable with LVS_SHOWSELALWAYS.
    const bool selected = (list_.Send(LVM_GETITEMSTATE, static_cast<WPARAM>(index), LVIS_SELECTED) &
                           LVIS_SELECTED) != 0;
    const bool focused = GetFocus() == list_.Handle();
    const int back = selected ? (focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE) : COLOR_WINDOW;
    const int fore = selected && focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT;
    RECT inside = cell;
    inside.bottom -= 1; // the grid line stays
    FillRect(dc, &inside, GetSysColorBrush(back));
    // A cell 18 high leaves 17 above the grid line and gives a swatch of 13, with 2 pixels free
    // above and below.
    const int side = std::max<int>(4, inside.bottom - inside.top - 4);
    RECT swatch{inside.left + 4, inside.top + 2, inside.left + 4 + side, inside.top + 2 + side};
    const UniqueBrush fill(CreateSolidBrush(colour));
    FillRect(dc, &swatch, fill.Get());
    FrameRect(dc, &swatch, GetSysColorBrush(COLOR_WINDOWTEXT));
    RECT text = inside;
    text.left = swatch.right + 4;
    const std::wstring value = ShownValue(row);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(fore));
    DrawTextW(dc, value.c_str(), static_cast<int>(value.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    return true;
}

bool CPropertyList::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.hwndFrom != list_.Handle())
        return false;
    if (header.code == NM_DBLCLK) {
        const auto& activate = reinterpret_cast<const NMITEMACTIVATE&>(header);
        // A double click beside the rows gives item -1, which Activate ignores.
        Activate(activate.iItem);
        result = 0;
        return true;
    }
    if (header.code == LVN_ITEMCHANGED) {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        // Only a change of the selected state counts; a move of the focus mark alone does not.
        // Choosing another row reports both the old and the new one, and ShowReference reads the
        // current selection each time.
        if ((change.uChanged & LVIF_STATE) &&
            ((change.uNewState ^ change.uOldState) & LVIS_SELECTED))
            ShowReference();
        result = 0;
        return true;
    }
    if (header.code != NM_CUSTOMDRAW)
        return false;
    // The list view takes the colours back through this same structure, so it has to be writable.
    auto& draw = const_cast<NMLVCUSTOMDRAW&>(reinterpret_cast<const NMLVCUSTOMDRAW&>(header));
    const int index = static_cast<int>(draw.nmcd.dwItemSpec);
    const bool isHeader = ValidRow(index) && rows_[static_cast<size_t>(index)].header;
    // Each stage is sent only if the one before asked for it: prepaint asks for items, an item
    // asks for its cells, and only then can the swatch be drawn.
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        result = CDRF_NOTIFYITEMDRAW;
        return true;
    case CDDS_ITEMPREPAINT:
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        if (draw.nmcd.dwDrawStage & CDDS_SUBITEM) {
            if (DrawColourCell(draw)) {
                result = CDRF_SKIPDEFAULT;
                return true;
            }
        }
        result = (draw.nmcd.dwDrawStage & CDDS_SUBITEM) ? CDRF_DODEFAULT : CDRF_NOTIFYSUBITEMDRAW;
        if (isHeader) {
            draw.clrTextBk = GetSysColor(COLOR_BTNFACE);
            draw.clrText = GetSysColor(COLOR_BTNTEXT);
            // The same font FitNameColumn measured with. CDRF_NEWFONT tells the list view that the
            // font in the context was changed.
            if (headerFont_) {
                SelectObject(draw.nmcd.hdc, headerFont_.Get());
                result |= CDRF_NEWFONT;
            }
        }
        return true;
    default:
        result = CDRF_DODEFAULT;
        return true;
    }
}
