#include "programs/designer/CMainWindow.h"

#include "base/Text.h"
#include "edit/LinkEdit.h"
#include "edit/ProjectPages.h"
#include "model/HexPairs.h"
#include "programs/designer/CLinkDialog.h"
#include "programs/designer/ItemsDialog.h"

#include <algorithm>

namespace {

constexpr wchar_t kLinkKey[] = L"LINK";
constexpr wchar_t kOptionKey[] = L"OPTION";

} // namespace

int CMainWindow::SelectedButton() const {
    const std::vector<int> selection = editor_->Selection();
    if (selection.size() != 1 ||
        editor_->Objects()[static_cast<size_t>(selection.front())].kind != ObjectKind::Button)
        return -1;
    return selection.front();
}

void CMainWindow::EditLink() {
    if (!editor_)
        return;
    const int object = SelectedButton();
    if (object < 0) {
        MessageBeep(MB_OK);
        return;
    }
    CLinkEdit link(editor_->Property(object, kLinkKey), editor_->Property(object, kOptionKey));
    link.SetStoredAsHexPairs(StoresHexPairs(editor_->Document()));

    if (pages_)
        pages_->Scan(); // pages made or linked since the last change are offered too
    // Every page, the main page first, each marked when its file is missing.
    std::vector<LinkDialogPage> pages;
    if (pages_) {
        for (const ProjectPage& page : pages_->Pages()) {
            pages.push_back({page.name, page.exists});
            if (page.main)
                link.SetMainPage(page.name);
        }
    } else if (document_) {
        // The project's registered sub pages, while no list of pages is kept.
        const CSubmenuManager& table = document_->SubmenuManager();
        for (int entry = 0; entry < table.Limit(); ++entry)
            if (!table.EntryName(entry).empty())
                pages.push_back({table.EntryName(entry), true});
    }
    const std::wstring current =
        link.Kind() == FunctionKind::SubMenu ? link.Field(L"DOC_FILE") : std::wstring();
    if (!current.empty() &&
        std::none_of(pages.begin(), pages.end(),
                     [&](const LinkDialogPage& page) { return EqualsNoCase(page.name, current); }))
        pages.push_back({current, !pages_}); // unknown without a list of pages

    // Everything the dialog changes, the items too, is one undo step; Cancel takes it back and
    // leaves nothing to redo.
    editor_->BeginGroup(ChangeName::Link);
    CLinkDialog dialog(link, std::move(pages), document_ ? document_->MainPage().Folder() : L"",
                       [&](HWND owner, const CLinkEdit& edited) {
                           // The items dialog edits what the option makes: a popup or a list.
                           editor_->SetProperty(object, kOptionKey, edited.Option());
                           EditButtonItems(owner, *editor_, object);
                           Refresh();
                       });
    const bool taken = dialog.DoModal(hwnd_) == IDOK;
    if (taken) {
        const LinkWriteResult written = dialog.Link().Write();
        // The option only goes with its link: a link the page cannot hold (a character that a
        // hexadecimal page has no pair for) leaves both as they were.
        if (written.problem == LinkValueProblem::None)
            editor_->SetProperty(object, kLinkKey, written.value);
        if (written.problem == LinkValueProblem::None &&
            editor_->Property(object, kLinkKey) == written.value)
            editor_->SetProperty(object, kOptionKey, dialog.Link().Option());
        else
            MessageBeep(MB_ICONWARNING);
    }
    if (taken)
        editor_->EndGroup();
    else
        editor_->CancelGroup();
    Refresh();
}
