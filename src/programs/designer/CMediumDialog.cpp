#include "programs/designer/CMediumDialog.h"

#include "base/PathUtil.h"
#include "programs/designer/MediumText.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "ui/BrowseForFolder.h"
#include "win/PostedText.h"
#include "win/Resources.h"

#include <shellapi.h>

#include <algorithm>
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

} // namespace

CMediumDialog::CMediumDialog(std::wstring project, std::wstring programs, std::wstring folder)
    : CDialog(IDD_MEDIUM), project_(std::move(project)), programs_(std::move(programs)),
      folder_(std::move(folder)) {}

CMediumDialog::~CMediumDialog() {
    // The dialog only ends once the worker has; this covers a window that went away regardless.
    if (job_)
        job_->cancel = true;
    WaitForWorker();
}

BOOL CMediumDialog::OnInitDialog() {
    CheckRadioButton(hwnd_, IDC_MEDIUM_LOOSE, IDC_MEDIUM_SINGLE, IDC_MEDIUM_PACKED);
    SetDlgItemTextW(hwnd_, IDC_MEDIUM_FOLDER, folder_.c_str());
    return TRUE;
}

std::wstring CMediumDialog::Text(int id) const {
    const HWND control = GetDlgItem(hwnd_, id);
    std::wstring text(static_cast<size_t>(std::max(0, GetWindowTextLengthW(control))) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool CMediumDialog::OnCommand(UINT id, UINT code, HWND control) {
    switch (id) {
    case IDC_MEDIUM_PROTECT: {
        const bool on = IsDlgButtonChecked(hwnd_, IDC_MEDIUM_PROTECT) == BST_CHECKED;
        EnableWindow(GetDlgItem(hwnd_, IDC_MEDIUM_PASSWORD), on);
        EnableWindow(GetDlgItem(hwnd_, IDC_MEDIUM_CONFIRM), on);
        if (on)
            SetFocus(GetDlgItem(hwnd_, IDC_MEDIUM_PASSWORD));
        return true;
    }
    case IDC_MEDIUM_BROWSE: {
        std::wstring folder = Text(IDC_MEDIUM_FOLDER);
        if (BrowseForFolder(hwnd_, LoadResourceString(IDS_MEDIUM_BROWSE_TITLE), folder))
            SetDlgItemTextW(hwnd_, IDC_MEDIUM_FOLDER, folder.c_str());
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
                         IDC_MEDIUM_BROWSE, IDC_MEDIUM_PROTECT, IDC_MEDIUM_FORCE, IDOK})
        EnableWindow(GetDlgItem(hwnd_, id), enable);
    const bool password = enable && IsDlgButtonChecked(hwnd_, IDC_MEDIUM_PROTECT) == BST_CHECKED;
    EnableWindow(GetDlgItem(hwnd_, IDC_MEDIUM_PASSWORD), password);
    EnableWindow(GetDlgItem(hwnd_, IDC_MEDIUM_CONFIRM), password);
}

void CMediumDialog::OnOK() {
    if (worker_)
        return;
    auto job = std::make_unique<Job>();
    MediumOptions& options = job->options;
    options.project = project_;
    options.programs = programs_;
    options.out = Text(IDC_MEDIUM_FOLDER);
    options.layout =
        IsDlgButtonChecked(hwnd_, IDC_MEDIUM_LOOSE) == BST_CHECKED    ? MediumLayoutKind::Loose
        : IsDlgButtonChecked(hwnd_, IDC_MEDIUM_SINGLE) == BST_CHECKED ? MediumLayoutKind::Single
                                                                      : MediumLayoutKind::Packed;
    options.force = IsDlgButtonChecked(hwnd_, IDC_MEDIUM_FORCE) == BST_CHECKED;
    const auto refuse = [this](UINT text, int focus) {
        ShowMessage(hwnd_, LoadResourceString(text), MB_OK | MB_ICONEXCLAMATION);
        SetFocus(GetDlgItem(hwnd_, focus));
    };
    if (options.out.find_first_not_of(L' ') == std::wstring::npos) {
        refuse(IDS_MEDIUM_NO_FOLDER, IDC_MEDIUM_FOLDER);
        return;
    }
    if (IsDlgButtonChecked(hwnd_, IDC_MEDIUM_PROTECT) == BST_CHECKED) {
        // Asked for twice and hidden: a typing error would lock the medium's users out.
        const std::wstring password = Text(IDC_MEDIUM_PASSWORD);
        if (password.empty()) {
            refuse(IDS_MEDIUM_NO_PASSWORD, IDC_MEDIUM_PASSWORD);
            return;
        }
        if (password != Text(IDC_MEDIUM_CONFIRM)) {
            SetDlgItemTextW(hwnd_, IDC_MEDIUM_CONFIRM, L"");
            refuse(IDS_MEDIUM_PASSWORDS_DIFFER, IDC_MEDIUM_CONFIRM);
            return;
        }
        options.menuPassword = password;
    }
    options.cancel = &job->cancel;
    job->dialog = hwnd_;

    SendDlgItemMessageW(hwnd_, IDC_MEDIUM_LOG, LB_RESETCONTENT, 0, 0);
    lastLineProgress_ = false;
    written_.clear();
    EnableWindow(GetDlgItem(hwnd_, IDC_MEDIUM_OPEN), FALSE);
    SetDlgItemTextW(hwnd_, IDC_MEDIUM_STATUS, LoadResourceString(IDS_MEDIUM_BUILDING).c_str());
    job_ = std::move(job);
    worker_ = CreateThread(nullptr, 0, &CMediumDialog::RunJob, job_.get(), 0, nullptr);
    if (!worker_) {
        // No thread to spare: the layout runs here, the window waits for it.
        RunJob(job_.get());
        return;
    }
    EnableInputs(false);
    SetFocus(GetDlgItem(hwnd_, IDCANCEL));
}

DWORD WINAPI CMediumDialog::RunJob(void* parameter) {
    Job& job = *static_cast<Job*>(parameter);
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
    EnableWindow(GetDlgItem(hwnd_, IDCANCEL), FALSE);
    SetDlgItemTextW(hwnd_, IDC_MEDIUM_STATUS, LoadResourceString(IDS_MEDIUM_STOPPING).c_str());
}

void CMediumDialog::WaitForWorker() {
    if (!worker_)
        return;
    WaitForSingleObject(worker_, INFINITE);
    CloseHandle(worker_);
    worker_ = nullptr;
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
    const HWND log = GetDlgItem(hwnd_, IDC_MEDIUM_LOG);
    const LRESULT count = SendMessageW(log, LB_GETCOUNT, 0, 0);
    if (lastLineProgress_ && count > 0)
        SendMessageW(log, LB_DELETESTRING, static_cast<WPARAM>(count - 1), 0);
    const LRESULT at = SendMessageW(log, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    SendMessageW(log, LB_SETTOPINDEX, static_cast<WPARAM>(std::max<LRESULT>(at, 0)), 0);
    lastLineProgress_ = progress;
    // Wide enough to scroll to the end of a long path.
    const HDC dc = GetDC(log);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(log, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(log, dc);
    const LRESULT extent = SendMessageW(log, LB_GETHORIZONTALEXTENT, 0, 0);
    if (size.cx + 8 > extent)
        SendMessageW(log, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(size.cx + 8), 0);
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
    EnableInputs(true);
    if (!result.LaidOut()) {
        const std::wstring text = result.outcome == MediumOutcome::kCancelled
                                      ? LoadResourceString(IDS_MEDIUM_STOPPED)
                                      : Format(IDS_MEDIUM_REFUSED, MediumFailureText(result));
        SetDlgItemTextW(hwnd_, IDC_MEDIUM_STATUS, text.c_str());
        ShowMessage(hwnd_, text, MB_OK | MB_ICONERROR);
        return;
    }
    written_ = job->options.out;
    for (const std::wstring& name : result.written)
        AddLine(Format(IDS_MEDIUM_WRITTEN, JoinPath(written_, name)), false);
    SetDlgItemTextW(hwnd_, IDC_MEDIUM_STATUS, Format(IDS_MEDIUM_DONE, written_).c_str());
    EnableWindow(GetDlgItem(hwnd_, IDC_MEDIUM_OPEN), TRUE);
    // Written once, the medium is not built over: the dialog is done.
    EnableWindow(GetDlgItem(hwnd_, IDOK), FALSE);
    SetDlgItemTextW(hwnd_, IDCANCEL, LoadResourceString(IDS_MEDIUM_CLOSE).c_str());
    SendMessageW(hwnd_, DM_SETDEFID, IDCANCEL, 0);
    SetFocus(GetDlgItem(hwnd_, IDC_MEDIUM_OPEN));
}
