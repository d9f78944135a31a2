// The project's pages: the pages list, switching pages (each keeps its editor for the session),
// saving them all, and adding, renaming, removing and duplicating pages. Those change files on
// disk after every changed page was saved; each open page whose file they changed takes the new
// lines as an undo step, so that no page loses its history.
#include "programs/designer/CMainWindow.h"

#include "base/PathUtil.h"
#include "base/Text.h"
#include "model/CMenuPage.h"
#include "model/PageSections.h"
#include "programs/designer/CPageNameDialog.h"
#include "programs/designer/DesignerMessages.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/Resources.h"

namespace {

UINT PageErrorText(PageError error) {
    static constexpr std::pair<PageError, UINT> kTexts[] = {
        {PageError::kEmptyName, IDS_PAGE_ERR_EMPTY},
        {PageError::kBadCharacter, IDS_PAGE_ERR_CHARACTER},
        {PageError::kBadEnd, IDS_PAGE_ERR_END},
        {PageError::kReservedName, IDS_PAGE_ERR_RESERVED},
        {PageError::kTooLong, IDS_PAGE_ERR_LONG},
        {PageError::kExists, IDS_PAGE_ERR_EXISTS},
        {PageError::kUnknownPage, IDS_PAGE_ERR_UNKNOWN},
        {PageError::kMainPage, IDS_PAGE_ERR_MAIN},
        {PageError::kNotEncodable, IDS_PAGE_ERR_ENCODE},
        {PageError::kListFull, IDS_PAGE_ERR_FULL},
        {PageError::kCannotRead, IDS_PAGE_ERR_READ},
        {PageError::kCannotRename, IDS_PAGE_ERR_RENAME},
        {PageError::kCannotRemove, IDS_PAGE_ERR_REMOVE}};
    return TextIdOf(kTexts, error, IDS_PAGE_ERR_WRITE);
}

} // namespace

CMainWindow::OpenPage* CMainWindow::OpenPageFor(const std::wstring& file) {
    for (const std::unique_ptr<OpenPage>& open : openPages_)
        if (EqualsNoCase(open->file, file))
            return open.get();
    if (!document_)
        return nullptr;
    auto open = std::make_unique<OpenPage>();
    open->file = file;
    const std::wstring& folder = document_->MainPage().Folder();
    CMenuPage* settings = &document_->MainPage();
    if (!EqualsNoCase(file, project_.pageFile)) {
        open->page = std::make_unique<CMenuPage>();
        if (!open->page->Read(file, folder))
            return nullptr;
        settings = open->page.get();
    }
    CKeyFileDocument text;
    open->renderer = std::make_unique<CPageRenderer>();
    if (!text.Load(file) || !open->renderer->Attach(*document_, *settings))
        return nullptr;
    open->editor =
        std::make_unique<CPageEditor>(std::move(text), open->renderer->PageRect(), folder);
    openPages_.push_back(std::move(open));
    return openPages_.back().get();
}

void CMainWindow::SizeSubPageWindow() {
    if (!renderer_ || EqualsNoCase(pageFile_, project_.pageFile))
        return;
    const OpenPage* main = OpenPageFor(project_.pageFile);
    if (!main)
        return; // the size of the main page as the document read it stays
    main->renderer->Sync(*main->editor);
    renderer_->SetWindowSize({main->renderer->Width(), main->renderer->Height()});
}

bool CMainWindow::ShowPage(size_t index) {
    if (!pages_ || index >= pages_->Pages().size())
        return false;
    const ProjectPage& page = pages_->Pages()[index];
    OpenPage* open = page.exists ? OpenPageFor(page.file) : nullptr;
    if (!open) {
        ShowMessage(hwnd_, Format(IDS_PAGE_CANNOT_OPEN, page.name, LoadResourceString(IDS_NO_PAGE)),
                    MB_OK | MB_ICONERROR);
        FillPagesList();
        return false;
    }
    if (editor_ && editor_->IsDragging())
        editor_->CancelDrag();
    properties_.Clear();
    editor_ = open->editor.get();
    renderer_ = open->renderer.get();
    pageFile_ = open->file;
    editor_->SetSnap(snap_);
    properties_.SetProjectFolder(document_->MainPage().Folder());
    SizeSubPageWindow();
    renderer_->Sync(*editor_);
    canvas_.SetPage(editor_, renderer_);
    FitToPage();
    findings_.ResetContent();
    findingSections_.clear();
    PostMessageW(hwnd_, DesignerMessages::kListFindings, 0, 0);
    FillPagesList();
    Refresh();
    return true;
}

void CMainWindow::FillPagesList() {
    pagesList_.SetRedraw(false);
    pagesList_.ResetContent();
    int shown = -1;
    if (pages_ && document_) {
        for (const ProjectPage& page : pages_->Pages()) {
            const std::wstring text = page.main     ? Format(IDS_PAGE_MAIN, page.name)
                                      : page.exists ? page.name
                                                    : Format(IDS_PAGE_MISSING, page.name);
            const int at = pagesList_.AddString(text);
            if (EqualsNoCase(page.file, pageFile_))
                shown = at;
        }
    }
    pagesList_.SetSelectedIndex(shown);
    pagesList_.SetRedraw(true);
    pagesList_.Invalidate();
}

void CMainWindow::OnPagesListChanged() {
    const int index = pagesList_.SelectedIndex();
    if (!pages_ || index < 0 || static_cast<size_t>(index) >= pages_->Pages().size())
        return;
    if (!EqualsNoCase(pages_->Pages()[static_cast<size_t>(index)].file, pageFile_))
        ShowPage(static_cast<size_t>(index));
}

void CMainWindow::OnCanvasDoubleClick(int object) {
    if (!editor_ || object < 0)
        return;
    std::wstring name;
    if (!pages_ || !SubPageLinkName(editor_->Property(object, L"LINK"), name)) {
        OpenObject(object);
        return;
    }
    int index = pages_->IndexOf(name);
    if (index < 0) {
        // A link made since the pages were last read: its page may be there all the same.
        pages_->Scan();
        FillPagesList();
        index = pages_->IndexOf(name);
    }
    if (index < 0 || !ShowPage(static_cast<size_t>(index)))
        MessageBeep(MB_OK);
}

std::vector<std::wstring> CMainWindow::PageNames() const {
    std::vector<std::wstring> names;
    if (pages_)
        for (const ProjectPage& page : pages_->Pages())
            if (!page.main)
                names.push_back(page.name);
    return names;
}

std::wstring CMainWindow::ChangedPageNames() const {
    std::wstring names;
    for (const std::unique_ptr<OpenPage>& open : openPages_)
        if (open->editor->IsModified())
            names += (names.empty() ? L"" : L", ") + GetFileName(open->file);
    return names;
}

bool CMainWindow::SaveBeforeProjectChange() {
    const std::wstring changed = ChangedPageNames();
    if (!changed.empty() && (ShowMessage(hwnd_, Format(IDS_PAGE_SAVE_FIRST, changed),
                                         MB_OKCANCEL | MB_ICONQUESTION) != IDOK ||
                             !SaveAll(false)))
        return false;
    // A check still reading the project's files would keep them from being replaced; the page
    // shown after the change is checked anew.
    findingsCheck_.WaitForAll();
    return true;
}

void CMainWindow::ForgetOpenPages() {
    canvas_.SetPage(nullptr, nullptr);
    properties_.Clear();
    editor_ = nullptr;
    renderer_ = nullptr;
    pageFile_.clear();
    openPages_.clear();
}

void CMainWindow::TakePageChange(ChangeName name, const std::wstring& renamedFrom,
                                 const std::wstring& renamedTo, const std::wstring& show) {
    canvas_.SetPage(nullptr, nullptr);
    properties_.Clear();
    editor_ = nullptr;
    renderer_ = nullptr;
    pageFile_.clear();
    const std::wstring& folder = document_->MainPage().Folder();
    for (auto it = openPages_.begin(); it != openPages_.end();) {
        OpenPage& open = **it;
        if (!renamedFrom.empty() && EqualsNoCase(open.file, renamedFrom)) {
            open.file = renamedTo;
            if (open.page)
                open.page->Read(open.file, folder);
        }
        // A page whose file is gone (removed) goes with it.
        CKeyFileDocument file;
        if (!file.Load(open.file)) {
            it = openPages_.erase(it);
            continue;
        }
        open.editor->TakeFileChange(file, name);
        ++it;
    }
    pages_->Scan();
    const int index = pages_->IndexOf(show);
    if (index < 0 || !ShowPage(static_cast<size_t>(index)))
        ShowPage(0);
}

void CMainWindow::ReportPageError(const std::wstring& name, PageError error) {
    CheckFindings(false); // the pages saved before are checked all the same
    ShowMessage(hwnd_, Format(IDS_PAGE_FAILED, name, LoadResourceString(PageErrorText(error))),
                MB_OK | MB_ICONERROR);
}

void CMainWindow::OnPageCommand(int id) {
    if (!pages_)
        return;
    switch (id) {
    case IDM_PAGE_ADD:
        AddPage();
        break;
    case IDM_PAGE_RENAME:
        RenamePage();
        break;
    case IDM_PAGE_REMOVE:
        RemovePage();
        break;
    case IDM_PAGE_DUPLICATE:
        DuplicatePage();
        break;
    default:
        break;
    }
}

void CMainWindow::AddPage() {
    CPageNameDialog dialog(LoadResourceString(IDS_PAGE_ADD_TITLE), L"");
    if (dialog.DoModal(hwnd_) != IDOK || !SaveBeforeProjectChange())
        return;
    const PageChange change = pages_->Add(dialog.Name());
    if (!change.Ok()) {
        ReportPageError(dialog.Name(), change.error);
        return;
    }
    TakePageChange(ChangeName::AddPage, L"", L"", change.file);
}

bool CMainWindow::ShownSubPage(ProjectPage& page) {
    const int index = pages_->IndexOf(pageFile_);
    if (index < 0)
        return false;
    page = pages_->Pages()[static_cast<size_t>(index)];
    if (page.main) {
        ShowMessage(hwnd_, LoadResourceString(IDS_PAGE_NOT_MAIN), MB_OK | MB_ICONINFORMATION);
        return false;
    }
    return true;
}

void CMainWindow::RenamePage() {
    ProjectPage page;
    if (!ShownSubPage(page))
        return;
    CPageNameDialog dialog(LoadResourceString(IDS_PAGE_RENAME_TITLE), GetFileName(page.name));
    if (dialog.DoModal(hwnd_) != IDOK || !SaveBeforeProjectChange())
        return;
    const PageChange change = pages_->Rename(page.name, dialog.Name());
    if (!change.Ok()) {
        ReportPageError(page.name, change.error);
        return;
    }
    TakePageChange(ChangeName::RenamePage, page.file, change.file, change.file);
}

void CMainWindow::RemovePage() {
    pages_->Scan(); // the links as the files have them now
    FillPagesList();
    ProjectPage page;
    if (!ShownSubPage(page))
        return;
    std::wstring question = Format(IDS_PAGE_REMOVE_ASK, page.name, page.file);
    std::wstring links;
    for (const PageReference& link : pages_->ReferencesTo(page.name)) {
        if (EqualsNoCase(link.section, PageSections::kSubmenus) ||
            EqualsNoCase(link.file, page.file))
            continue;
        links += L"\n" + GetFileName(link.file) + L" [" + link.section + L"] " + link.key;
    }
    if (!links.empty())
        question += L"\n\n" + LoadResourceString(IDS_PAGE_REMOVE_LINKS) + links;
    if (ShowMessage(hwnd_, question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES ||
        !SaveBeforeProjectChange())
        return;
    const PageChange change = pages_->Remove(page.name);
    if (!change.Ok()) {
        ReportPageError(page.name, change.error);
        return;
    }
    TakePageChange(ChangeName::RemovePage, L"", L"", project_.pageFile);
}

void CMainWindow::DuplicatePage() {
    const int index = pages_->IndexOf(pageFile_);
    if (index < 0 || !SaveBeforeProjectChange())
        return;
    const std::wstring name = pages_->Pages()[static_cast<size_t>(index)].name;
    const PageChange change = pages_->Duplicate(name);
    if (!change.Ok()) {
        ReportPageError(name, change.error);
        return;
    }
    TakePageChange(ChangeName::DuplicatePage, L"", L"", change.file);
}
