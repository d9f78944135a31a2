#include "programs/designer/CMediumDialog.h"

#include "base/PathUtil.h"
#include "base/Platform.h"
#include "programs/designer/CLauncherDialog.h"
#include "programs/designer/MediumText.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "ui/BrowseForFolder.h"
#include "win/CCheckBox.h"
#include "win/CEdit.h"
#include "win/CListBox.h"
#include "win/PostedText.h"
#include "win/Resources.h"
#include "win/WinProfileStore.h"

#include <shellapi.h>

#include <utility>

namespace {

// A line of the layout (WPARAM 1 for a progress line, which the next one replaces), and its end.
constexpr UINT kJobLine = WM_APP + 20;
constexpr UINT kJobDone = WM_APP + 21;

// The worker's progress, worded here, goes to the dialog's thread as posted lines.
class PostedProgress final : public IMediumProgress {
public:
    explicit PostedProgress(HWND dialog) : dialog_(dialog) {}
    void Copying(size_t files, size_t total) override {
        Post(FormatNumbers(IDS_MEDIUM_COPYING, {Count(files), Count(total)}), true);
    }
    void Packing(size_t files, size_t total, int64_t bytes) override {
        const int tenths = static_cast<int>((bytes * 10 + 512 * 1024) / (1024 * 1024));
        Post(FormatNumbers(IDS_MEDIUM_PACKING,
                           {Count(files), Count(total), tenths / 10, tenths % 10}),
             true);
    }
    // The next line replaces a progress line, as it did while the step ran.
    void StepDone() override {}
    void SkippedSpecialFile(const std::wstring& path) override {
        Post(Format(IDS_MEDIUM_SKIPPED, path), false);
    }

private:
    static int Count(size_t count) { return static_cast<int>(count); }
    void Post(const std::wstring& line, bool progress) {
        PostedText::Post(dialog_, kJobLine, progress ? 1 : 0, line);
    }

    HWND dialog_;
};

std::wstring FindingLine(UINT id, const Finding& finding) {
    std::wstring line = GetFileName(finding.file) + L" ";
    if (!finding.section.empty())
        line += L"[" + finding.section + L"] ";
    if (!finding.key.empty())
        line += finding.key + L": ";
    return Format(id, line + finding.message);
}

const DialogTexts::Entry kTexts[] = {{DialogTexts::kCaption, IDS_MEDIUM_CAPTION},
                                     {IDC_MEDIUM_LAYOUT_GROUP, IDS_MEDIUM_LAYOUT_GROUP},
                                     {IDC_MEDIUM_LOOSE, IDS_MEDIUM_LOOSE},
                                     {IDC_MEDIUM_PACKED, IDS_MEDIUM_PACKED},
                                     {IDC_MEDIUM_SINGLE, IDS_MEDIUM_SINGLE},
                                     {IDC_MEDIUM_FOLDER_LABEL, IDS_MEDIUM_FOLDER_LABEL},
                                     {IDC_MEDIUM_BROWSE, IDS_MEDIUM_BROWSE},
                                     {IDC_MEDIUM_PROTECT, IDS_MEDIUM_PROTECT},
                                     {IDC_MEDIUM_PASSWORD_LABEL, IDS_MEDIUM_PASSWORD_LABEL},
                                     {IDC_MEDIUM_CONFIRM_LABEL, IDS_MEDIUM_CONFIRM_LABEL},
                                     {IDC_MEDIUM_FORCE, IDS_MEDIUM_FORCE},
                                     {IDC_MEDIUM_ALL_FILES, IDS_MEDIUM_ALL_FILES},
                                     {IDC_MEDIUM_OPEN, IDS_MEDIUM_OPEN},
                                     {IDC_MEDIUM_LAUNCHER, IDS_MEDIUM_LAUNCHER},
                                     {IDOK, IDS_MEDIUM_BUILD},
                                     {IDCANCEL, IDS_CANCEL}};

} // namespace

CMediumDialog::CMediumDialog(std::wstring project, std::wstring programs, std::wstring folder,
                             LauncherKeys launcher)
    : CDialog(IDD_MEDIUM, kTexts), project_(std::move(project)), programs_(std::move(programs)),
      folder_(std::move(folder)), launcher_(std::move(launcher)) {}

CMediumDialog::~CMediumDialog() {
    // The dialog only ends once the worker has; this covers a window that went away regardless.
    if (job_)
        job_->cancel = true;
    WaitForWorker();
}

BOOL CMediumDialog::OnInitDialog() {
    CheckRadioButton(hwnd_, IDC_MEDIUM_LOOSE, IDC_MEDIUM_SINGLE, IDC_MEDIUM_PACKED);
    Item<CEdit>(IDC_MEDIUM_FOLDER).SetText(folder_);
    return TRUE;
}

bool CMediumDialog::Checked(int id) const {
    return Item<CCheckBox>(id).IsChecked();
}

void CMediumDialog::Refuse(UINT textId, int fieldId) {
    ShowMessage(hwnd_, LoadResourceString(textId), MB_OK | MB_ICONEXCLAMATION);
    Item(fieldId).Focus();
}

bool CMediumDialog::OnCommand(UINT id, UINT code, HWND control) {
    switch (id) {
    case IDC_MEDIUM_PROTECT: {
        const bool on = Checked(IDC_MEDIUM_PROTECT);
        Item(IDC_MEDIUM_PASSWORD).Enable(on);
        Item(IDC_MEDIUM_CONFIRM).Enable(on);
        if (on)
            Item(IDC_MEDIUM_PASSWORD).Focus();
        return true;
    }
    case IDC_MEDIUM_BROWSE: {
        const auto field = Item<CEdit>(IDC_MEDIUM_FOLDER);
        std::wstring folder = field.Text();
        if (BrowseForFolder(hwnd_, LoadResourceString(IDS_MEDIUM_BROWSE_TITLE), folder))
            field.SetText(folder);
        return true;
    }
    case IDC_MEDIUM_LAUNCHER: {
        CLauncherDialog dialog(launcher_);
        if (dialog.DoModal(hwnd_) == IDOK)
            launcher_ = dialog.Keys();
        return true;
    }
    case IDC_MEDIUM_OPEN:
        if (!written_.empty())
            ShellExecuteW(hwnd_, L"open", written_.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        return true;
    default:
        break;
    }
    return CDialog::OnCommand(id, code, control);
}

void CMediumDialog::EnableInputs(bool enable) {
    for (const int id : {IDC_MEDIUM_LOOSE, IDC_MEDIUM_PACKED, IDC_MEDIUM_SINGLE, IDC_MEDIUM_FOLDER,
                         IDC_MEDIUM_BROWSE, IDC_MEDIUM_PROTECT, IDC_MEDIUM_FORCE,
                         IDC_MEDIUM_ALL_FILES, IDC_MEDIUM_LAUNCHER, IDOK})
        Item(id).Enable(enable);
    const bool password = enable && Checked(IDC_MEDIUM_PROTECT);
    Item(IDC_MEDIUM_PASSWORD).Enable(password);
    Item(IDC_MEDIUM_CONFIRM).Enable(password);
}

void CMediumDialog::OnOK() {
    if (worker_)
        return;
    auto job = std::make_unique<Job>();
    MediumOptions& options = job->options;
    options.project = project_;
    options.programs = programs_;
    options.out = Item<CEdit>(IDC_MEDIUM_FOLDER).Text();
    options.layout = Checked(IDC_MEDIUM_LOOSE)    ? MediumLayoutKind::Loose
                     : Checked(IDC_MEDIUM_SINGLE) ? MediumLayoutKind::Single
                                                  : MediumLayoutKind::Packed;
    options.force = Checked(IDC_MEDIUM_FORCE);
    options.allFiles = Checked(IDC_MEDIUM_ALL_FILES);
    if (options.out.find_first_not_of(L' ') == std::wstring::npos) {
        Refuse(IDS_MEDIUM_NO_FOLDER, IDC_MEDIUM_FOLDER);
        return;
    }
    if (Checked(IDC_MEDIUM_PROTECT)) {
        // Asked for twice and hidden: a typing error would lock the medium's users out.
        const std::wstring password = Item<CEdit>(IDC_MEDIUM_PASSWORD).Text();
        const auto confirm = Item<CEdit>(IDC_MEDIUM_CONFIRM);
        if (password.empty()) {
            Refuse(IDS_MEDIUM_NO_PASSWORD, IDC_MEDIUM_PASSWORD);
            return;
        }
        if (password != confirm.Text()) {
            confirm.SetText(L"");
            Refuse(IDS_MEDIUM_PASSWORDS_DIFFER, IDC_MEDIUM_CONFIRM);
            return;
        }
        options.menuPassword = password;
    }
    options.launcher = launcher_;
    // A medium built before is replaced only when the designer says so; a folder with other
    // files in it the layout refuses with its reason.
    if (InspectMediumFolder(options.out).kind == MediumFolderKind::kOurMedium) {
        if (ShowMessage(hwnd_, Format(IDS_MEDIUM_REPLACE_QUESTION, options.out),
                        MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return;
        options.replace = true;
    }
    options.cancel = &job->cancel;
    job->dialog = hwnd_;

    Item<CListBox>(IDC_MEDIUM_LOG).ResetContent();
    lastLineProgress_ = false;
    written_.clear();
    Item(IDC_MEDIUM_OPEN).Enable(false);
    Item(IDC_MEDIUM_STATUS).SetText(LoadResourceString(IDS_MEDIUM_BUILDING));
    job_ = std::move(job);
    worker_.Reset(CreateThread(nullptr, 0, &CMediumDialog::RunJob, job_.get(), 0, nullptr));
    if (!worker_) {
        // No thread to spare: the layout runs here, the window waits for it.
        RunJob(job_.get());
        return;
    }
    EnableInputs(false);
    Item(IDCANCEL).Focus();
}

DWORD WINAPI CMediumDialog::RunJob(void* parameter) {
    Job& job = *static_cast<Job*>(parameter);
    // The window's profile store keeps an index of the file it read last, which is no state to
    // share with another thread: the layout reads through a store of its own.
    WinProfileStore profiles;
    const ScopedThreadProfiles own(profiles);
    PostedProgress progress(job.dialog);
    job.result = LayOutMedium(job.options, progress);
    PostMessageW(job.dialog, kJobDone, 0, 0);
    return 0;
}

void CMediumDialog::OnCancel() {
    if (!job_) {
        EndDialog(IDCANCEL);
        return;
    }
    // The worker stops at its next step; the dialog closes when it has.
    job_->cancel = true;
    closeWhenDone_ = true;
    Item(IDCANCEL).Enable(false);
    Item(IDC_MEDIUM_STATUS).SetText(LoadResourceString(IDS_MEDIUM_STOPPING));
}

void CMediumDialog::WaitForWorker() {
    if (!worker_)
        return;
    WaitForSingleObject(worker_.Get(), INFINITE);
    worker_.Reset();
}

bool CMediumDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case kJobLine:
        AddLine(PostedText::Take(lParam), wParam != 0);
        result = 0;
        return true;
    case kJobDone:
        OnDone();
        result = 0;
        return true;
    case WM_DESTROY:
        PostedText::Discard(hwnd_, kJobLine);
        return false;
    default:
        return false;
    }
}

void CMediumDialog::AddLine(const std::wstring& line, bool progress) {
    const auto log = Item<CListBox>(IDC_MEDIUM_LOG);
    const int count = log.Count();
    if (lastLineProgress_ && count > 0)
        log.DeleteString(count - 1);
    const int at = log.AddString(line);
    log.SetTopIndex(at < 0 ? 0 : at);
    lastLineProgress_ = progress;
    // Wide enough to scroll to the end of a long path.
    log.WidenFor(line);
}

void CMediumDialog::OnDone() {
    WaitForWorker();
    const std::unique_ptr<Job> job = std::move(job_);
    if (!job)
        return;
    const MediumResult& result = job->result;
    if (closeWhenDone_) {
        EndDialog(IDCANCEL);
        return;
    }
    lastLineProgress_ = false;
    for (const std::wstring& line : BuildStepLines(result))
        AddLine(line, false);
    for (const Finding& finding : result.errors)
        AddLine(FindingLine(IDS_MEDIUM_ERROR, finding), false);
    for (const Finding& finding : result.warnings)
        AddLine(FindingLine(IDS_MEDIUM_WARNING, finding), false);
    for (const Finding& finding : result.mediumErrors)
        AddLine(FindingLine(IDS_MEDIUM_ERROR_ON_MEDIUM, finding), false);
    EnableInputs(true);
    if (!result.LaidOut()) {
        const std::wstring text = result.outcome == MediumOutcome::kCancelled
                                      ? LoadResourceString(IDS_MEDIUM_STOPPED)
                                      : Format(IDS_MEDIUM_REFUSED, MediumFailureText(result));
        Item(IDC_MEDIUM_STATUS).SetText(text);
        ShowMessage(hwnd_, text, MB_OK | MB_ICONERROR);
        return;
    }
    written_ = job->options.out;
    writtenLauncher_ = job->options.launcher;
    for (const std::wstring& name : result.written)
        AddLine(Format(IDS_MEDIUM_WRITTEN, JoinPath(written_, name)), false);
    for (const std::wstring& name : result.unnamed)
        AddLine(Format(IDS_MEDIUM_UNNAMED, name), false);
    Item(IDC_MEDIUM_STATUS)
        .SetText(Format(result.replaced ? IDS_MEDIUM_REPLACED : IDS_MEDIUM_DONE, written_));
    Item(IDC_MEDIUM_OPEN).Enable(true);
    // Written once, the medium is not built over: the dialog is done.
    Item(IDOK).Enable(false);
    Item(IDCANCEL).SetText(LoadResourceString(IDS_MEDIUM_CLOSE));
    SetDefaultButton(IDCANCEL);
    Item(IDC_MEDIUM_OPEN).Focus();
}
