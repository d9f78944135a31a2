// New project, recent projects, test run and the format reference.
#include "programs/designer/CMainWindow.h"

#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/Text.h"
#include "check/FindingPlace.h"
#include "check/ProjectCheck.h"
#include "edit/FormatReference.h"
#include "edit/MarkdownRtf.h"
#include "edit/RecentProjects.h"
#include "medium/ProjectTemplates.h"
#include "programs/designer/BuiltInHelp.h"
#include "programs/designer/CHelpDlg.h"
#include "programs/designer/CNewProjectDlg.h"
#include "programs/designer/CRunErrorsDlg.h"
#include "programs/designer/DesignerSettings.h"
#include "programs/designer/MediumText.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/ProgramFolder.h"
#include "win/Resources.h"

namespace {

// The recent projects live per user: %APPDATA%\Kestrane\Designer\recent.txt. Without APPDATA the
// designer keeps no list.
std::wstring RecentFile() {
    return DesignerSettingsFile(L"recent.txt");
}

std::vector<std::wstring> StoredRecent() {
    const std::wstring file = RecentFile();
    return file.empty() ? std::vector<std::wstring>() : ReadRecentProjects(Files(), file);
}

// Another designer may be reading the list just then, which keeps it from being replaced for a
// moment: a few more tries before the list stays as it was.
void StoreRecent(const std::vector<std::wstring>& list) {
    const std::wstring file = RecentFile();
    for (int attempt = 0; !file.empty() && attempt < 10; ++attempt) {
        if (WriteRecentProjects(Files(), file, list))
            return;
        Sleep(30);
    }
}

bool IsRecentPopup(HMENU popup) {
    const int count = GetMenuItemCount(popup);
    for (int i = 0; i < count; ++i) {
        const UINT id = GetMenuItemID(popup, i);
        if (id >= IDM_FILE_RECENT_FIRST && id <= IDM_FILE_RECENT_LAST)
            return true;
    }
    return false;
}

// "&1 C:\path" with any "&" of the path shown as itself.
std::wstring RecentItemText(size_t index, const std::wstring& path) {
    std::wstring number = std::to_wstring(index + 1);
    number.insert(number.size() - 1, L"&");
    std::wstring shown;
    for (const wchar_t c : path) {
        if (c == L'&')
            shown += L'&';
        shown += c;
    }
    return number + L" " + shown;
}

std::wstring FindingLine(const Finding& finding) {
    return Format(IDS_RUN_FINDING, PlaceText(finding.file, finding.section, finding.key),
                  finding.message);
}

} // namespace

void CMainWindow::NewProject() {
    if (!ConfirmDiscard())
        return;
    CNewProjectDlg dialog;
    if (dialog.DoModal(hwnd_) != IDOK)
        return;
    const CreateProjectResult result =
        CreateProjectFromTemplate(dialog.Folder(), dialog.TemplateName(), dialog.Title());
    if (!result.Created()) {
        ShowMessage(hwnd_, Format(IDS_NEW_FAILED, TemplateFailureText(result)),
                    MB_OK | MB_ICONERROR);
        return;
    }
    Open(dialog.Folder());
}

void CMainWindow::OnMenuPopup(HMENU popup) {
    UpdateMenuItems(popup);
    if (!IsRecentPopup(popup))
        return;
    while (GetMenuItemCount(popup) > 0)
        DeleteMenu(popup, 0, MF_BYPOSITION);
    recentShown_ = StoredRecent();
    if (recentShown_.empty()) {
        AppendMenuW(popup, MF_STRING | MF_GRAYED, IDM_FILE_RECENT_FIRST,
                    LoadResourceString(IDS_RECENT_NONE).c_str());
        return;
    }
    for (size_t i = 0; i < recentShown_.size(); ++i)
        AppendMenuW(popup, MF_STRING, IDM_FILE_RECENT_FIRST + i,
                    RecentItemText(i, recentShown_[i]).c_str());
}

void CMainWindow::OpenRecent(int index) {
    if (index < 0 || static_cast<size_t>(index) >= recentShown_.size())
        return;
    const std::wstring path = recentShown_[static_cast<size_t>(index)];
    if (!Files().Exists(path)) {
        ShowMessage(hwnd_, Format(IDS_RECENT_MISSING, path), MB_OK | MB_ICONINFORMATION);
        StoreRecent(WithoutRecent(StoredRecent(), path));
        return;
    }
    if (!ConfirmDiscard())
        return;
    Open(path);
}

void CMainWindow::RememberRecent(const std::wstring& path) {
    StoreRecent(WithRecent(StoredRecent(), path));
}

void CMainWindow::TestRun() {
    if (!editor_ || !SaveAll())
        return;
    const std::wstring menu = JoinPath(ProgramFolder(), L"Menu.exe");
    if (!Files().Exists(menu) || Files().IsFolder(menu)) {
        ShowMessage(hwnd_, Format(IDS_RUN_NO_MENU, menu), MB_OK | MB_ICONERROR);
        return;
    }
    const HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    // The project as Menu.exe finds it from the folder it is given: it must be the one open here.
    const std::wstring root = project_.baseFolder;
    const ProjectCheckResult check = CheckProject(root);
    SetCursor(previous);
    if (!check.readable || !EqualsNoCase(check.projectFile, project_.projectPath)) {
        ShowMessage(hwnd_, Format(IDS_RUN_NOT_FOUND, root), MB_OK | MB_ICONWARNING);
        return;
    }
    std::vector<std::wstring> errors;
    for (const Finding& finding : check.findings)
        if (SeverityOf(finding.kind) == FindingSeverity::Error)
            errors.push_back(FindingLine(finding));
    if (!errors.empty() && CRunErrorsDlg(std::move(errors)).DoModal(hwnd_) != IDOK)
        return;
    std::wstring error;
    if (!testRun_.Start(hwnd_, menu, root, error))
        ShowMessage(hwnd_, Format(IDS_RUN_FAILED, error), MB_OK | MB_ICONERROR);
}

void CMainWindow::ShowHelp() {
    const std::wstring whole = BuiltInFormatReference();
    if (whole.empty()) {
        ShowMessage(hwnd_, LoadResourceString(IDS_HELP_MISSING), MB_OK | MB_ICONERROR);
        return;
    }
    const CFormatReference reference(whole);
    std::wstring section, key, value, text;
    if (editor_ && properties_.CurrentRow(section, key, value)) {
        text = reference.ForProperty(section, key, value);
        if (text.empty())
            text = Format(IDS_HELP_NO_ENTRY, MarkdownLiteral(section + L": " + key)) +
                   reference.Start();
    } else {
        text = reference.Start();
    }
    // One window, kept beside the designer: F1 again shows the new entry in it.
    if (help_ && help_->Hwnd()) {
        help_->ShowEntry(text);
        SetForegroundWindow(help_->Hwnd());
        return;
    }
    help_ = std::make_unique<CHelpDlg>(CHelpDlg::Document::FormatReference, text, reference.Text());
    if (!help_->CreateModeless(hwnd_))
        help_.reset();
}

void CMainWindow::ShowGuide() {
    if (guide_ && guide_->Hwnd()) {
        SetForegroundWindow(guide_->Hwnd());
        return;
    }
    const std::wstring guide = BuiltInDesignerGuide();
    if (guide.empty()) {
        ShowMessage(hwnd_, LoadResourceString(IDS_GUIDE_MISSING), MB_OK | MB_ICONERROR);
        return;
    }
    guide_ = std::make_unique<CHelpDlg>(CHelpDlg::Document::DesignerGuide, guide, guide);
    if (!guide_->CreateModeless(hwnd_))
        guide_.reset();
}
