// The commands' table: when each one can act. The menus grey the others when they open, and the
// keys of a greyed command do nothing either. Undo and Redo say what they would take back.
#include "programs/designer/CMainWindow.h"

#include "base/Text.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/Resources.h"

#include <utility>

namespace {

// What the commands' rules ask about the window, gathered once for a menu.
struct CommandFacts {
    const CPageEditor* editor = nullptr;
    bool clipboardFull = false;
    bool anyChanged = false;
    bool oneButton = false;
    bool projectPages = false;
    bool subPageShown = false;
    bool pageListed = false;
};

bool HasPage(const CommandFacts& f) {
    return f.editor != nullptr;
}

bool AnySelected(const CommandFacts& f) {
    return f.editor && !f.editor->Selection().empty();
}

bool AnyObject(const CommandFacts& f) {
    return f.editor && !f.editor->Objects().empty();
}

// The page has a place left for an object of the kind.
template <ObjectKind kind> bool CanAdd(const CommandFacts& f) {
    return f.editor && f.editor->CanAdd(kind);
}

struct CommandRule {
    int id;
    bool (*canRun)(const CommandFacts&);
};

// Commands that are not listed (open, new, recent projects, exit, help) can always act.
constexpr CommandRule kRules[] = {
    {IDM_FILE_SAVE, [](const CommandFacts& f) { return f.anyChanged; }},
    {IDM_FILE_TEST_RUN, HasPage},
    {IDM_FILE_BUILD_MEDIUM, HasPage},
    {IDM_EDIT_UNDO, [](const CommandFacts& f) { return f.editor && f.editor->CanUndo(); }},
    {IDM_EDIT_REDO, [](const CommandFacts& f) { return f.editor && f.editor->CanRedo(); }},
    {IDM_EDIT_CUT, AnySelected},
    {IDM_EDIT_COPY, AnySelected},
    {IDM_EDIT_PASTE, [](const CommandFacts& f) { return f.editor && f.clipboardFull; }},
    {IDM_EDIT_DUPLICATE, AnySelected},
    {IDM_EDIT_DELETE, AnySelected},
    {IDM_EDIT_SELECT_ALL, AnyObject},
    {IDM_EDIT_NEXT, AnyObject},
    {IDM_EDIT_LINK, [](const CommandFacts& f) { return f.oneButton; }},
    {IDM_EDIT_ITEMS, [](const CommandFacts& f) { return f.oneButton; }},
    {IDM_VIEW_ZOOM_IN, HasPage},
    {IDM_VIEW_ZOOM_OUT, HasPage},
    {IDM_VIEW_ZOOM_100, HasPage},
    {IDM_VIEW_ZOOM_FIT, HasPage},
    {IDM_VIEW_GRID, HasPage},
    {IDM_VIEW_SNAP, HasPage},
    {IDM_ADD_BUTTON, CanAdd<ObjectKind::Button>},
    {IDM_ADD_STATIC, CanAdd<ObjectKind::Static>},
    {IDM_ADD_IMAGE, CanAdd<ObjectKind::Image>},
    {IDM_ADD_GROUPBOX, CanAdd<ObjectKind::GroupBox>},
    {IDM_ADD_TEXTVIEWER, CanAdd<ObjectKind::TextViewer>},
    {IDM_ADD_TOOLTIP, CanAdd<ObjectKind::Tooltip>},
    {IDM_ADD_POPUP_BUTTON, CanAdd<ObjectKind::Button>},
    {IDM_ADD_LISTBOX_BUTTON, CanAdd<ObjectKind::Button>},
    {IDM_ARRANGE_FRONT, AnySelected},
    {IDM_ARRANGE_BACK, AnySelected},
    {IDM_PAGE_ADD, [](const CommandFacts& f) { return f.editor && f.projectPages; }},
    {IDM_PAGE_RENAME, [](const CommandFacts& f) { return f.subPageShown; }},
    {IDM_PAGE_REMOVE, [](const CommandFacts& f) { return f.subPageShown; }},
    {IDM_PAGE_DUPLICATE, [](const CommandFacts& f) { return f.pageListed; }},
    {IDM_PAGE_PROPERTIES, HasPage},
    {IDM_PAGE_ACCESS, HasPage},
};

constexpr std::pair<int, Arrangement> kArrangeCommands[] = {
    {IDM_ARRANGE_ALIGN_LEFTS, Arrangement::kAlignLefts},
    {IDM_ARRANGE_ALIGN_CENTRES, Arrangement::kAlignCentres},
    {IDM_ARRANGE_ALIGN_RIGHTS, Arrangement::kAlignRights},
    {IDM_ARRANGE_ALIGN_TOPS, Arrangement::kAlignTops},
    {IDM_ARRANGE_ALIGN_MIDDLES, Arrangement::kAlignMiddles},
    {IDM_ARRANGE_ALIGN_BOTTOMS, Arrangement::kAlignBottoms},
    {IDM_ARRANGE_SAME_WIDTH, Arrangement::kSameWidth},
    {IDM_ARRANGE_SAME_HEIGHT, Arrangement::kSameHeight},
    {IDM_ARRANGE_SAME_SIZE, Arrangement::kSameSize},
    {IDM_ARRANGE_ACROSS, Arrangement::kDistributeAcross},
    {IDM_ARRANGE_DOWN, Arrangement::kDistributeDown},
    {IDM_ARRANGE_CENTRE_PAGE, Arrangement::kCentreOnPage},
};

std::wstring ChangeText(ChangeName name) {
    return LoadResourceString(IDS_CHANGE_FIRST + static_cast<UINT>(name));
}

void SetItemText(HMENU menu, UINT id, const std::wstring& text) {
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STRING;
    item.dwTypeData = const_cast<wchar_t*>(text.c_str());
    SetMenuItemInfoW(menu, id, FALSE, &item);
}

} // namespace

bool CMainWindow::CanRun(int id) const {
    for (const auto& [command, arrangement] : kArrangeCommands)
        if (command == id)
            return editor_ && editor_->CanArrange(arrangement);
    const CommandRule* rule = nullptr;
    for (const CommandRule& entry : kRules)
        if (entry.id == id)
            rule = &entry;
    if (!rule)
        return true;
    CommandFacts facts;
    facts.editor = editor_;
    facts.clipboardFull = !clipboard_.IsEmpty();
    // Words being typed on the canvas are a change: a command from the menu takes them first.
    facts.anyChanged = !ChangedPageNames().empty() || canvas_.EditingWords();
    facts.oneButton = editor_ && SelectedButton() >= 0;
    facts.projectPages = pages_ != nullptr;
    if (pages_ && editor_) {
        const int shown = pages_->IndexOf(pageFile_);
        facts.pageListed = shown >= 0;
        facts.subPageShown = shown >= 0 && !pages_->Pages()[static_cast<size_t>(shown)].main;
    }
    return rule->canRun(facts);
}

void CMainWindow::UpdateMenuItems(HMENU menu) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (const HMENU popup = GetSubMenu(menu, i)) {
            UpdateMenuItems(popup);
            continue;
        }
        const UINT id = GetMenuItemID(menu, i);
        if (id == 0 || id == static_cast<UINT>(-1) ||
            (id >= IDM_FILE_RECENT_FIRST && id <= IDM_FILE_RECENT_LAST))
            continue;
        const bool can = CanRun(static_cast<int>(id));
        EnableMenuItem(menu, static_cast<UINT>(i), MF_BYPOSITION | (can ? MF_ENABLED : MF_GRAYED));
        if (id == IDM_EDIT_UNDO)
            SetItemText(menu, id,
                        can ? Format(IDS_UNDO_NAMED, ChangeText(editor_->UndoName()))
                            : LoadResourceString(IDS_UNDO));
        else if (id == IDM_EDIT_REDO)
            SetItemText(menu, id,
                        can ? Format(IDS_REDO_NAMED, ChangeText(editor_->RedoName()))
                            : LoadResourceString(IDS_REDO));
    }
}

void CMainWindow::OnMenuSelect(UINT id, UINT flags, HMENU menu) {
    if (flags == 0xFFFF && !menu) {
        SetStatusParts();
        UpdateStatus();
        return;
    }
    // The whole bar, while the menu is open.
    status_.SetParts({-1});
    if ((flags & (MF_POPUP | MF_SEPARATOR)) != 0) {
        status_.SetPartText(0, L"");
        return;
    }
    wchar_t text[256] = L"";
    GetMenuStringW(menu, id, text, 256, MF_BYCOMMAND);
    // Without its key's text and its access key's mark.
    std::wstring name;
    for (const wchar_t* c = text; *c && *c != L'\t'; ++c)
        if (*c != L'&' || c[1] == L'&')
            name += *c;
    if ((flags & (MF_GRAYED | MF_DISABLED)) != 0)
        name = Format(IDS_COMMAND_GREYED, name);
    status_.SetPartText(0, name);
}

bool CMainWindow::Arrange(int command) {
    if (command == IDM_ARRANGE_FRONT || command == IDM_ARRANGE_BACK) {
        if (editor_ && command == IDM_ARRANGE_FRONT)
            editor_->BringToFront();
        else if (editor_)
            editor_->SendToBack();
        return true;
    }
    for (const auto& [id, arrangement] : kArrangeCommands)
        if (id == command) {
            if (editor_)
                editor_->Arrange(arrangement);
            return true;
        }
    return false;
}
