#include "programs/designer/CMainWindow.h"

#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/Text.h"
#include "check/ProjectCheck.h"
#include "edit/ViewSettings.h"
#include "model/ObjectKinds.h"
#include "model/SectionRecord.h"
#include "programs/designer/DesignerMessages.h"
#include "programs/designer/DesignerSettings.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/FileDialogs.h"
#include "win/Resources.h"
#include "win/StartupTrace.h"
#include "win/WinPlatform.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>

namespace {

const wchar_t kMainClass[] = L"KestraneMenuDesigner";
constexpr int kMargin = 8;
constexpr int kPropertiesWidth = 330;
constexpr int kFindingsHeight = 110;
constexpr int kPagesHeight = 110;
constexpr UINT kCommitProperty = WM_APP + 10;
constexpr UINT kFocusCanvas = WM_APP + 40;
constexpr wchar_t kViewSettings[] = L"view.txt";

UINT SaveErrorText(FileReplaceResult error) {
    static constexpr std::pair<FileReplaceResult, UINT> kTexts[] = {
        {FileReplaceResult::kCannotCreate, IDS_SAVE_CANNOT_CREATE},
        {FileReplaceResult::kCannotReplace, IDS_SAVE_CANNOT_REPLACE}};
    return TextIdOf(kTexts, error, IDS_SAVE_CANNOT_WRITE);
}

// A key that moves through a list box is held down (the list's selection changed by the keys).
bool ListKeyDown() {
    for (const int key : {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_PRIOR, VK_NEXT})
        if (GetKeyState(key) < 0)
            return true;
    return false;
}

// The Add menu's commands and the kinds of object they add.
constexpr std::pair<int, ObjectKind> kAddCommands[] = {
    {IDM_ADD_BUTTON, ObjectKind::Button},         {IDM_ADD_STATIC, ObjectKind::Static},
    {IDM_ADD_IMAGE, ObjectKind::Image},           {IDM_ADD_GROUPBOX, ObjectKind::GroupBox},
    {IDM_ADD_TEXTVIEWER, ObjectKind::TextViewer}, {IDM_ADD_TOOLTIP, ObjectKind::Tooltip}};

} // namespace

bool CMainWindow::Create() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &CWindowBase::WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(IDI_DESIGNER));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kMainClass;
    RegisterClassExW(&windowClass);
    const HMENU menu = LoadMenuW(windowClass.hInstance, MAKEINTRESOURCEW(IDR_MAINMENU));
    accelerators_ = LoadAcceleratorsW(windowClass.hInstance, MAKEINTRESOURCEW(IDR_ACCELERATORS));
    return CreateWindowExW(0, kMainClass, LoadResourceString(IDS_APP_NAME).c_str(),
                           WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT, 900,
                           700, nullptr, menu, windowClass.hInstance, this) != nullptr;
}

void CMainWindow::Show(int showCommand) {
    ShowWindow(hwnd_, showCommand);
    UpdateWindow(hwnd_);
    SetFocus(canvas_.Hwnd());
}

bool CMainWindow::OnCreate() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    status_.Attach(CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP,
                                   0, 0, 0, 0, hwnd_, reinterpret_cast<HMENU>(IDC_STATUS), instance,
                                   nullptr));
    const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const auto listBox = [&](int id) {
        const CListBox list(CreateWindowExW(
            WS_EX_CLIENTEDGE, L"LISTBOX", L"",
            WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0,
            0, 10, 10, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
            nullptr));
        list.SetFont(font);
        return list;
    };
    findings_ = listBox(IDC_FINDINGS);
    pagesList_ = listBox(IDC_PAGES);
    if (!status_ || !findings_ || !pagesList_ || !canvas_.Create(hwnd_, IDC_CANVAS) ||
        !properties_.Create(hwnd_, IDC_PROPERTIES, IDC_PROPERTY_EDIT, IDC_PROPERTY_REFERENCE))
        return false;
    // The canvas lies below the other children: a zoomed page never covers them.
    SetWindowPos(canvas_.Hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowLongPtrW(canvas_.Hwnd(), GWL_STYLE,
                      GetWindowLongPtrW(canvas_.Hwnd(), GWL_STYLE) | WS_CLIPSIBLINGS);
    properties_.SetCommitTarget(hwnd_, kCommitProperty);
    properties_.SetKeyNames(
        ReadViewSettings(Files(), DesignerSettingsFile(kViewSettings)).keyNames);
    CheckMenuItem(GetMenu(hwnd_), IDM_VIEW_KEY_NAMES, properties_.KeyNames() ? MF_CHECKED : 0);
    SetStatusParts();
    return true;
}

bool CMainWindow::Open(const std::wstring& path) {
    OpenedProject project;
    std::wstring error;
    if (!OpenProjectAt(path, project, error)) {
        MessageBoxW(hwnd_, Format(IDS_CANNOT_OPEN, path, error).c_str(),
                    LoadResourceString(IDS_APP_NAME).c_str(), MB_OK | MB_ICONERROR);
        return false;
    }
    // Edited in place, a packed project would lose its archive; it is unpacked first.
    if (project.archive)
        return OpenPacked(project);
    // The old pages go before the new document registers itself as the process's.
    ForgetOpenPages();
    pages_.reset();
    document_.reset();
    project_ = std::move(project);
    document_ = std::make_unique<CMenuDoc>();
    if (!LoadOpenedProject(project_, *document_) || !OpenPageFor(project_.pageFile)) {
        MessageBoxW(hwnd_, Format(IDS_CANNOT_OPEN, path, LoadResourceString(IDS_NO_PAGE)).c_str(),
                    LoadResourceString(IDS_APP_NAME).c_str(), MB_OK | MB_ICONERROR);
        openPages_.clear();
        document_.reset();
        FillPagesList();
        Refresh();
        return false;
    }
    StartupMark("designer: page loaded");
    pages_ = std::make_unique<CProjectPages>(project_.pageFile, project_.resourceFolder);
    pages_->Scan();
    ShowPage(0);
    RememberRecent(project_.projectPath);
    return true;
}

void CMainWindow::AskAndOpen() {
    if (!ConfirmDiscard())
        return;
    FileDialogOptions options;
    options.title = LoadResourceString(IDS_OPEN_TITLE);
    options.filter = LoadResourceString(IDS_OPEN_FILTER);
    // The current folder follows the dialog to where the project was picked.
    options.keepCurrentFolder = false;
    const std::wstring file = ChooseFileToOpen(hwnd_, options);
    if (!file.empty())
        Open(file);
}

bool CMainWindow::PreTranslate(MSG& message) {
    if (canvas_.PreTranslate(message))
        return true;
    if (help_ && help_->IsModelessMessage(message))
        return true;
    if (guide_ && guide_->IsModelessMessage(message))
        return true;
    if (properties_.PreTranslate(message))
        return true;
    // Keys typed into the value editors are their own (Ctrl+C, Ctrl+Z, Delete).
    if (properties_.Editing())
        return false;
    wchar_t className[16] = L"";
    GetClassNameW(GetFocus(), className, 16);
    if (_wcsicmp(className, L"EDIT") == 0)
        return false;
    if (!accelerators_)
        return false;
    // A key's command is greyed as its menu item would be: then the key does nothing.
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN)
        UpdateMenuItems(GetMenu(hwnd_));
    return TranslateAcceleratorW(hwnd_, accelerators_, &message);
}

LRESULT CMainWindow::WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return OnCreate() ? 0 : -1;
    case WM_SIZE:
        OnSize();
        return 0;
    case WM_SETFOCUS:
        SetFocus(canvas_.Hwnd());
        return 0;
    case WM_ACTIVATEAPP:
        if (!wParam)
            testRun_.StopBringingToFront(hwnd_);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_FINDINGS) {
            if (HIWORD(wParam) == LBN_DBLCLK)
                OnFindingActivated();
            return 0;
        }
        if (LOWORD(wParam) == IDC_PAGES) {
            if (HIWORD(wParam) == LBN_SELCHANGE) {
                OnPagesListChanged();
                // A page picked with the mouse is for editing: the keys go to it. Posted, so
                // that the list ends its click first; picked with the keys, the list keeps them.
                if (!ListKeyDown())
                    PostMessageW(hwnd_, kFocusCanvas, 0, 0);
            }
            return 0;
        }
        if (LOWORD(wParam) == IDC_PROPERTY_EDIT) {
            if (properties_.OnCommand(HIWORD(wParam), reinterpret_cast<HWND>(lParam)))
                PostMessageW(hwnd_, kCommitProperty, 0, 0);
            return 0;
        }
        OnCommand(LOWORD(wParam));
        return 0;
    case WM_MENUSELECT:
        OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
        return 0;
    case WM_INITMENUPOPUP:
        OnMenuPopup(reinterpret_cast<HMENU>(wParam));
        return 0;
    case WM_NOTIFY: {
        LRESULT result = 0;
        if (properties_.OnNotify(*reinterpret_cast<const NMHDR*>(lParam), result))
            return result;
        break;
    }
    case kCommitProperty:
        if (editor_ && properties_.Editing()) {
            if (!properties_.Commit(*editor_))
                MessageBeep(MB_OK);
            Refresh();
        }
        return 0;
    case DesignerMessages::kListFindings:
        CheckFindings(true);
        return 0;
    case DesignerMessages::kFindingsChecked:
        OnFindingsChecked(wParam, lParam);
        return 0;
    case kFocusCanvas:
        SetFocus(canvas_.Hwnd());
        return 0;
    case DesignerMessages::kCanvasChanged:
        Refresh();
        return 0;
    case DesignerMessages::kCanvasDoubleClick:
        OnCanvasDoubleClick(static_cast<int>(wParam));
        return 0;
    case DesignerMessages::kCanvasPointer:
        pointer_ = {static_cast<LONG>(wParam), static_cast<LONG>(lParam)};
        UpdateStatus();
        return 0;
    case WM_CLOSE:
        if (OnClose())
            DestroyWindow(hwnd_);
        return 0;
    case WM_DESTROY:
        CFindingsCheck::Discard(hwnd_, DesignerMessages::kFindingsChecked);
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return CWindowBase::WindowMessage(message, wParam, lParam);
}

void CMainWindow::OnFinalMessage() {
    canvas_.SetPage(nullptr, nullptr);
    editor_ = nullptr;
    renderer_ = nullptr;
    openPages_.clear();
}

void CMainWindow::OnCommand(int id) {
    // A command chosen with the mouse while words are typed on the canvas comes after them.
    canvas_.EndWordsEdit(true);
    if (id == IDM_FILE_OPEN) {
        AskAndOpen();
        return;
    }
    if (id == IDM_FILE_EXIT) {
        PostMessageW(hwnd_, WM_CLOSE, 0, 0);
        return;
    }
    if (id == IDM_FILE_NEW) {
        NewProject();
        return;
    }
    if (id >= IDM_FILE_RECENT_FIRST && id <= IDM_FILE_RECENT_LAST) {
        OpenRecent(id - IDM_FILE_RECENT_FIRST);
        return;
    }
    if (id == IDM_HELP_FORMAT) {
        ShowHelp();
        return;
    }
    if (id == IDM_VIEW_KEY_NAMES) {
        ShowKeyNames(!properties_.KeyNames());
        return;
    }
    if (id == IDM_HELP_GUIDE) {
        ShowGuide();
        return;
    }
    if (!editor_ || !CanRun(id))
        return;
    // Nudges merge only while nothing else is done in between.
    editor_->StopMerging();
    if (id == IDM_ADD_POPUP_BUTTON || id == IDM_ADD_LISTBOX_BUTTON) {
        AddItemsButton(id == IDM_ADD_POPUP_BUTTON);
        Refresh();
        return;
    }
    for (const auto& [command, kind] : kAddCommands)
        if (id == command) {
            AddObject(kind);
            Refresh();
            return;
        }
    if (Arrange(id)) {
        Refresh();
        return;
    }
    switch (id) {
    case IDM_FILE_SAVE:
        SaveAll();
        break;
    case IDM_EDIT_UNDO:
        editor_->Undo();
        break;
    case IDM_EDIT_REDO:
        editor_->Redo();
        break;
    case IDM_EDIT_COPY:
        if (!editor_->Selection().empty())
            clipboard_ = editor_->CopySelection();
        break;
    case IDM_EDIT_CUT:
        if (!editor_->Selection().empty()) {
            clipboard_ = editor_->CopySelection();
            editor_->BeginGroup(ChangeName::Cut);
            editor_->DeleteSelection();
            editor_->EndGroup();
        }
        break;
    case IDM_EDIT_SELECT_ALL:
        editor_->SelectAll();
        break;
    case IDM_EDIT_PASTE:
        if (!clipboard_.IsEmpty() && !editor_->Paste(clipboard_))
            MessageBeep(MB_OK);
        break;
    case IDM_EDIT_DUPLICATE:
        editor_->DuplicateSelection();
        break;
    case IDM_EDIT_DELETE:
        editor_->DeleteSelection();
        break;
    case IDM_EDIT_NEXT:
        editor_->SelectNext();
        break;
    case IDM_EDIT_LINK:
        EditLink();
        break;
    case IDM_EDIT_ITEMS:
        EditItems();
        break;
    case IDM_FILE_TEST_RUN:
        TestRun();
        break;
    case IDM_FILE_BUILD_MEDIUM:
        BuildMedium();
        break;
    case IDM_PAGE_ADD:
    case IDM_PAGE_RENAME:
    case IDM_PAGE_REMOVE:
    case IDM_PAGE_DUPLICATE:
        OnPageCommand(id);
        break;
    case IDM_PAGE_PROPERTIES:
        EditPageProperties();
        break;
    case IDM_PAGE_ACCESS:
        EditAccess();
        break;
    case IDM_VIEW_ZOOM_IN:
        canvas_.StepZoom(1);
        break;
    case IDM_VIEW_ZOOM_OUT:
        canvas_.StepZoom(-1);
        break;
    case IDM_VIEW_ZOOM_FIT:
        canvas_.ZoomToFit();
        break;
    case IDM_VIEW_ZOOM_100:
        SetZoom(100);
        break;
    case IDM_VIEW_GRID:
        canvas_.ShowGrid(!canvas_.GridShown());
        CheckMenuItem(GetMenu(hwnd_), IDM_VIEW_GRID, canvas_.GridShown() ? MF_CHECKED : 0);
        break;
    case IDM_VIEW_SNAP:
        snap_ = !snap_;
        editor_->SetSnap(snap_);
        CheckMenuItem(GetMenu(hwnd_), IDM_VIEW_SNAP, snap_ ? MF_CHECKED : 0);
        break;
    default:
        return;
    }
    Refresh();
}

void CMainWindow::SetZoom(int percent) {
    canvas_.SetZoom(percent);
}

void CMainWindow::Refresh() {
    if (editor_ && renderer_) {
        SizeSubPageWindow();
        renderer_->Sync(*editor_);
        // The page took another size (its properties, or undo): the objects are kept inside it
        // and the window shows it whole.
        if (editor_->PageRect() != renderer_->PageRect()) {
            editor_->SetPageRect(renderer_->PageRect());
            renderer_->Sync(*editor_);
            FitToPage();
        }
    }
    canvas_.Redraw();
    if (editor_) {
        const std::vector<int> selection = editor_->Selection();
        properties_.Show(*editor_, selection);
    } else {
        properties_.Clear();
    }
    UpdateTitle();
    UpdateStatus();
}

void CMainWindow::ShowKeyNames(bool on) {
    properties_.SetKeyNames(on);
    CheckMenuItem(GetMenu(hwnd_), IDM_VIEW_KEY_NAMES, on ? MF_CHECKED : 0);
    WriteViewSettings(Files(), DesignerSettingsFile(kViewSettings), {on});
    Refresh();
}

void CMainWindow::UpdateTitle() {
    std::wstring title;
    if (!pageFile_.empty()) {
        title = GetFileName(pageFile_);
        if (editor_ && editor_->IsModified())
            title += L"*";
        title += L" - ";
    }
    title += LoadResourceString(IDS_APP_NAME);
    wchar_t current[512] = L"";
    GetWindowTextW(hwnd_, current, 512);
    if (title != current)
        SetWindowTextW(hwnd_, title.c_str());
}

void CMainWindow::SetStatusParts() {
    status_.SetParts({180, 280, -1});
}

void CMainWindow::UpdateStatus() {
    std::wstring pointer;
    if (pointer_.x >= 0 && pointer_.y >= 0)
        pointer = FormatNumbers(IDS_STATUS_POINTER, {pointer_.x, pointer_.y});
    status_.SetPartText(0, pointer);
    status_.SetPartText(1, FormatNumbers(IDS_STATUS_ZOOM, {canvas_.Zoom()}));
    std::wstring selection;
    if (editor_) {
        bool any = false;
        Rect bounds;
        for (const EditorObject& object : editor_->Objects()) {
            if (!object.selected)
                continue;
            const Rect& r = object.position;
            bounds = any ? Rect{std::min(bounds.left, r.left), std::min(bounds.top, r.top),
                                std::max(bounds.right, r.right), std::max(bounds.bottom, r.bottom)}
                         : r;
            any = true;
        }
        if (any)
            selection = FormatNumbers(IDS_STATUS_SELECTION,
                                      {bounds.left, bounds.top, bounds.right, bounds.bottom});
    }
    status_.SetPartText(2, selection);
}

void CMainWindow::CheckFindings(bool reportUnreadable) {
    findings_.ResetContent();
    findingSections_.clear();
    if (pageFile_.empty())
        return;
    reportUnreadable_ = reportUnreadable;
    findings_.AddString(LoadResourceString(IDS_CHECKING));
    findingsCheck_.Start(hwnd_, DesignerMessages::kFindingsChecked, project_.pageFile);
}

void CMainWindow::OnFindingsChecked(WPARAM number, LPARAM result) {
    const std::unique_ptr<ProjectCheckResult> checked = findingsCheck_.Take(number, result);
    if (!checked)
        return; // a newer check runs
    // A page shown just now: one the checker cannot read as a page is said to be so.
    const std::wstring unreadable = ShowFindings(*checked);
    StartupMark("designer: findings listed");
    if (reportUnreadable_ && !unreadable.empty())
        ShowMessage(hwnd_, Format(IDS_PAGE_UNREADABLE, GetFileName(pageFile_), unreadable),
                    MB_OK | MB_ICONWARNING);
}

std::wstring CMainWindow::ShowFindings(const ProjectCheckResult& result) {
    findings_.ResetContent();
    findingSections_.clear();
    if (pageFile_.empty())
        return L"";
    const auto add = [&](const std::wstring& line, const std::wstring& section) {
        findings_.AddString(line);
        findingSections_.push_back(section);
    };
    // Why the page cannot be read as one, as the checker says it.
    std::wstring unreadable;
    if (!result.readable) {
        unreadable = result.error;
        add(Format(IDS_PROJECT_UNREADABLE, result.error), L"");
    }
    // The findings of the page shown, which the checker names as it reached it.
    const CheckedPage* shown = nullptr;
    for (const CheckedPage& page : result.pages)
        if (EqualsNoCase(page.path, pageFile_))
            shown = &page;
    if (result.readable && shown) {
        for (const Finding& finding : result.findings) {
            if (finding.file != shown->file)
                continue;
            if (unreadable.empty() && (finding.kind == FindingKind::UnreadableText ||
                                       finding.kind == FindingKind::NoPage))
                unreadable = finding.message;
            std::wstring line;
            if (!finding.section.empty())
                line += L"[" + finding.section + L"] ";
            if (!finding.key.empty())
                line += finding.key + L": ";
            line += finding.message;
            add(line, finding.section);
        }
    }
    if (findingSections_.empty())
        findings_.AddString(LoadResourceString(IDS_NO_FINDINGS));
    return unreadable;
}

void CMainWindow::OnFindingActivated() {
    const int index = findings_.SelectedIndex();
    if (!editor_ || index < 0 || static_cast<size_t>(index) >= findingSections_.size())
        return;
    const int object = editor_->IndexOf(findingSections_[static_cast<size_t>(index)]);
    if (object < 0)
        return;
    editor_->Select(object);
    Refresh();
}

bool CMainWindow::SaveAll(bool check) {
    for (const std::unique_ptr<OpenPage>& open : openPages_) {
        if (!open->editor->IsModified())
            continue;
        const FileReplaceResult error = open->editor->Save(open->file);
        if (error != FileReplaceResult::kReplaced) {
            ShowMessage(
                hwnd_,
                Format(IDS_SAVE_FAILED, open->file, LoadResourceString(SaveErrorText(error))),
                MB_OK | MB_ICONERROR);
            return false;
        }
    }
    // The saved pages may name pages of their own: the list shows them.
    if (pages_) {
        pages_->Scan();
        FillPagesList();
    }
    if (check)
        CheckFindings(false);
    Refresh();
    return true;
}

bool CMainWindow::ConfirmDiscard() {
    const std::wstring changed = ChangedPageNames();
    if (changed.empty())
        return true;
    switch (MessageBoxW(hwnd_, Format(IDS_SAVE_CHANGES, changed).c_str(),
                        LoadResourceString(IDS_APP_NAME).c_str(),
                        MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return SaveAll();
    case IDNO:
        return true;
    default:
        return false;
    }
}

bool CMainWindow::OnClose() {
    return ConfirmDiscard();
}

void CMainWindow::OnSize() {
    status_.FitParent();
    Layout();
}

void CMainWindow::Layout() {
    RECT client{};
    GetClientRect(hwnd_, &client);
    const RECT status = status_.ScreenRect();
    const int bottom = client.bottom - (status.bottom - status.top);
    const int findingsTop = bottom - kMargin - kFindingsHeight;
    const int propertiesLeft = std::max<int>(kMargin, client.right - kMargin - kPropertiesWidth);
    const int canvasRight = std::max(kMargin + 1, propertiesLeft - kMargin);
    canvas_.Place({kMargin, kMargin, canvasRight, std::max(kMargin + 1, findingsTop - kMargin)});
    // The property grid takes the whole height beside the canvas and the findings under it.
    pagesList_.Move({propertiesLeft, kMargin, client.right - kMargin, kMargin + kPagesHeight});
    properties_.Move({propertiesLeft, kMargin + kPagesHeight + kMargin, client.right - kMargin,
                      std::max(kMargin + kPagesHeight + kMargin + 1, bottom - kMargin)});
    findings_.Move({kMargin, findingsTop, canvasRight, findingsTop + kFindingsHeight});
}

// The window grows to show the page at its zoom beside the properties, inside the work area.
void CMainWindow::FitToPage() {
    const SIZE page = canvas_.Size();
    const RECT status = status_.ScreenRect();
    RECT wanted{0, 0, kMargin + page.cx + kMargin + kPropertiesWidth + kMargin,
                kMargin + page.cy + kMargin + kFindingsHeight + kMargin +
                    (status.bottom - status.top)};
    AdjustWindowRectEx(&wanted, static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)), TRUE, 0);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int width = std::min<int>(wanted.right - wanted.left, work.right - work.left);
    const int height = std::min<int>(wanted.bottom - wanted.top, work.bottom - work.top);
    SetWindowPos(hwnd_, nullptr, work.left, work.top, width, height, SWP_NOZORDER);
    Layout();
}
