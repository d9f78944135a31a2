#include "medium/MediumLayout.h"

#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/Text.h"
#include "model/CAccessControl.h"
#include "model/HexPairs.h"
#include "model/KeyFileDocument.h"
#include "model/PageSections.h"

#ifndef _WIN32
#include "base/PortableProfileStore.h"
#include "medium/CaseFoldingFiles.h"
#endif

namespace {

constexpr size_t kCopyPiece = 1024 * 1024;
constexpr size_t kMaxLabel = 100;
constexpr size_t kShortestEntry = 5;
const wchar_t kMainPage[] = L"RESOURCE\\START.MENU";
// The staging folder's copy of RESOURCE that a protected main page is packed from.
const wchar_t kPackedCopy[] = L"project";

constexpr size_t kProgressFiles = 100;

// Progress every 100 files copied, so only large projects show any.
class CopyProgress {
public:
    CopyProgress(IMediumProgress& progress, size_t total) : progress_(progress), total_(total) {}
    ~CopyProgress() {
        if (copied_ >= kProgressFiles)
            progress_.StepDone();
    }
    CopyProgress(const CopyProgress&) = delete;
    CopyProgress& operator=(const CopyProgress&) = delete;
    void Add() {
        if (++copied_ % kProgressFiles == 0)
            progress_.Copying(copied_, total_);
    }

private:
    IMediumProgress& progress_;
    size_t total_;
    size_t copied_ = 0;
};

bool Cancelled(const MediumOptions& options) {
    return options.cancel && options.cancel->load();
}

bool CopyFile(const std::wstring& from, const std::wstring& to,
              const std::atomic<bool>* cancel = nullptr) {
    const auto input = Files().OpenForRead(from);
    if (!input)
        return false;
    const auto output = Files().OpenForWrite(to, WriteMode::kCreateNew);
    if (!output)
        return false;
    std::vector<uint8_t> piece(kCopyPiece);
    bool ok = true;
    for (;;) {
        const size_t got = input->Read(piece.data(), piece.size());
        if (got == 0)
            break;
        if (cancel && cancel->load()) {
            ok = false;
            break;
        }
        ok = ok && output->Write(piece.data(), got);
    }
    return output->Close() && ok;
}

std::wstring FirstPart(const std::wstring& name) {
    return name.substr(0, name.find(L'\\'));
}

bool IsInside(const std::wstring& path, const std::wstring& folder) {
    const std::wstring a = ToLower(AbsolutePathOf(path));
    const std::wstring b = ToLower(AbsolutePathOf(folder));
    return a == b ||
           (a.size() > b.size() && a.compare(0, b.size(), b) == 0 && a[b.size()] == L'\\');
}

std::wstring Label(const std::wstring& title) {
    std::wstring label;
    for (wchar_t c : title.substr(0, kMaxLabel))
        label += (c < 0x20 || c == L'\u00B6') ? L' ' : c;
    return label.empty() ? std::wstring(L"Menu") : label;
}

// The medium's own program and project are the ones laid out, not copies that lie beside the
// project's RESOURCE folder: Menu.exe would find START.MENU or MENU.DAT there before its own.
bool IsLeftOut(const std::wstring& name) {
    const std::wstring upper = ToUpper(name);
    return upper == L"MENU.EXE" || upper == L"MENU.DAT" || upper == L"START.MENU";
}

// The main page's window title, read as the menu reads it.
std::wstring ProjectTitle(const std::wstring& startMenu) {
    CKeyFileDocument page;
    if (!page.Load(startMenu))
        return std::wstring();
    return PageValue(page, PageSections::kWindow, L"TITLE");
}

} // namespace

bool MediumLayoutByName(const std::wstring& name, MediumLayoutKind& layout) {
    const std::wstring lower = ToLower(name);
    if (lower == L"loose")
        layout = MediumLayoutKind::Loose;
    else if (lower == L"packed")
        layout = MediumLayoutKind::Packed;
    else if (lower == L"single")
        layout = MediumLayoutKind::Single;
    else
        return false;
    return true;
}

std::wstring MenuPasswordCode(const std::wstring& password) {
    return CAccessControl::PasswordCode(password.size() < kShortestEntry ? password + L"     "
                                                                         : password);
}

bool ProtectMainPage(const std::vector<uint8_t>& page, const std::wstring& password,
                     std::vector<uint8_t>& protectedPage) {
    CKeyFileDocument document;
    document.Parse(page);
    if (!SetPageValue(document, PageSections::kAccess, L"PASSWORD_EN", L"1") ||
        !SetPageValue(document, PageSections::kAccess, L"PASSWORD", MenuPasswordCode(password)))
        return false;
    protectedPage = document.Serialize();
    return true;
}

ProjectCheckResult CheckProjectAsWindowsDoes(const std::wstring& project) {
#ifdef _WIN32
    return CheckProject(project);
#else
    CaseFoldingFiles files(Files());
    PortableProfileStore profiles;
    Platform platform;
    platform.files = &files;
    platform.profiles = &profiles;
    const ScopedPlatform scope(platform);
    return CheckProject(project);
#endif
}

std::vector<uint8_t> MediumAutorunInf(const std::wstring& title) {
    const std::wstring label = Label(title);
    // Windows takes open=, icon= and label=; the launcher shows MIRO-LABEL in its window.
    return EncodeUtf16LeWithBom(L"[autorun]\r\nopen=Start.exe\r\nicon=Start.exe\r\nlabel=" + label +
                                L"\r\n\r\nMIRO-LABEL=" + label + L"\r\n");
}

namespace {

// One medium's layout, step by step: each step that fails sets the outcome and returns false.
class Layout {
public:
    Layout(const MediumOptions& options, IMediumProgress& progress)
        : options_(options), progress_(progress) {
        result_.project = options.project;
        result_.out = options.out;
    }

    MediumResult Run() {
        if (Check() && ListProject() && Stage())
            Build();
        return std::move(result_);
    }

private:
    bool Refuse(MediumOutcome outcome, const std::wstring& path = std::wstring()) {
        result_.outcome = outcome;
        result_.path = path;
        return false;
    }
    bool Stopped() { return Refuse(MediumOutcome::kCancelled); }
    bool CannotMake(const std::wstring& what) {
        result_.name = what;
        return Refuse(MediumOutcome::kCannotMake);
    }
    // A copy that failed may have been stopped by a cancel: that is not reported as a failure.
    bool CannotCopy(const std::wstring& what) {
        return Cancelled(options_) ? Stopped() : CannotMake(what);
    }

    // What can be told before anything is read beyond the project's main page and its check.
    bool Check() {
        const std::wstring& project = options_.project;
        if (!options_.password.empty()) {
            // The menu opens Menu\MENU.DAT (and a built-in project) without a password: a
            // protected one would not open at all. Access is set in the project's [ACCESS].
            return Refuse(MediumOutcome::kPasswordRefused);
        }
        startMenu_ = JoinPath(project, kMainPage);
        if (!Files().IsFolder(project) || !Files().Exists(startMenu_))
            return Refuse(MediumOutcome::kNotAProject);
        if (IsInside(options_.out, project))
            return Refuse(MediumOutcome::kOutInsideProject);
        menuExe_ = JoinPath(options_.programs, L"Menu.exe");
        for (const auto& program : {menuExe_, JoinPath(options_.programs, L"Start.exe")}) {
            if (Files().KindOf(program) != PathKind::kFile)
                return Refuse(MediumOutcome::kMissingProgram, program);
        }
        const ProjectCheckResult check = CheckProjectAsWindowsDoes(project);
        if (!check.readable) {
            result_.detail = check.error;
            return Refuse(MediumOutcome::kUnreadable);
        }
        protect_ = !options_.menuPassword.empty();
        for (const Finding& finding : check.findings) {
            // The medium's main page gets the password's code.
            if (protect_ && finding.kind == FindingKind::PasswordWithoutCode)
                continue;
            (SeverityOf(finding.kind) == FindingSeverity::Error ? result_.errors : result_.warnings)
                .push_back(finding);
        }
        if (!result_.errors.empty() && !options_.force)
            return Refuse(MediumOutcome::kCheckerErrors);
        result_.title = ProjectTitle(startMenu_);
        return true;
    }

    // What the project folder holds, listed before anything is written.
    bool ListProject() {
        FolderListing listing = CollectFolderFiles(options_.project, std::wstring(), 100000);
        if (!listing.Listed()) {
            result_.listing = std::move(listing);
            return Refuse(MediumOutcome::kFolderUnlisted);
        }
        files_ = std::move(listing.files);
        for (const auto& name : listing.special)
            progress_.SkippedSpecialFile(JoinPath(options_.project, name));

        const std::wstring& out = options_.out;
        if (Files().IsFolder(out)) {
            for (const wchar_t* name : {L"Start.exe", L"Autorun.inf", L"Menu"}) {
                if (Files().KindOf(JoinPath(out, name)) != PathKind::kNone) {
                    result_.name = name;
                    return Refuse(MediumOutcome::kOutHoldsName);
                }
            }
        }
        if (protect_) {
            std::vector<uint8_t> bytes;
            if (!Files().ReadFile(startMenu_, bytes) ||
                !ProtectMainPage(bytes, options_.menuPassword, mainPage_))
                return Refuse(MediumOutcome::kCannotReadMainPage, startMenu_);
        }
        return !Cancelled(options_) || Stopped();
    }

    bool Stage() {
        result_.staging = staging_.Begin(options_.out);
        return result_.staging.Done() || Refuse(MediumOutcome::kStagingFailed);
    }

    bool Copy(const std::wstring& from, const std::wstring& relative) {
        return CopyFile(from, staging_.PathOf(relative), options_.cancel) || CannotCopy(relative);
    }

    // A project file into the staging folder at relative, the protected main page as changed.
    // Each file checks for a cancel first, so that a failure it caused is not reported as one.
    bool Place(const FolderFile& file, const std::wstring& relative, CopyProgress& copied) {
        if (Cancelled(options_))
            return Stopped();
        if (protect_ && ToUpper(file.name) == kMainPage)
            return staging_.WriteFile(relative, mainPage_) || CannotMake(relative);
        const size_t slash = relative.find_last_of(L'\\');
        if (!staging_.MakeFolders(relative.substr(0, slash)))
            return CannotCopy(relative);
        if (!Copy(file.path, relative))
            return false;
        copied.Add();
        return true;
    }

    bool Build() {
        if (!Copy(JoinPath(options_.programs, L"Start.exe"), L"Start.exe"))
            return false;
        if (!staging_.WriteFile(L"Autorun.inf", MediumAutorunInf(result_.title)))
            return CannotMake(L"Autorun.inf");
        if (!staging_.MakeFolders(L"Menu"))
            return CannotMake(L"Menu");
        result_.written = {L"Start.exe", L"Autorun.inf"};

        const bool loose = options_.layout == MediumLayoutKind::Loose;
        size_t toCopy = 0;
        for (const auto& file : files_) {
            const bool resource = ToUpper(FirstPart(file.name)) == L"RESOURCE";
            toCopy += (loose || !resource) && !IsLeftOut(file.name) ? 1 : 0;
            toCopy += protect_ && !loose && resource ? 1 : 0;
        }
        CopyProgress copied(progress_, toCopy);
        for (const auto& file : files_) {
            const bool resource = ToUpper(FirstPart(file.name)) == L"RESOURCE";
            if ((resource && !loose) || IsLeftOut(file.name))
                continue;
            if (!Place(file, L"Menu\\" + file.name, copied))
                return false;
        }
        // A packed project with a protected main page is packed from a copy of its RESOURCE.
        std::wstring resource = JoinPath(options_.project, L"RESOURCE");
        if (protect_ && !loose) {
            resource = staging_.PathOf(kPackedCopy);
            if (!staging_.MakeFolders(kPackedCopy))
                return CannotMake(kPackedCopy);
            for (const auto& file : files_) {
                const std::wstring top = ToUpper(FirstPart(file.name));
                if (top != L"RESOURCE" || file.name.size() <= top.size())
                    continue;
                const std::wstring inside = file.name.substr(top.size() + 1);
                if (!Place(file, std::wstring(kPackedCopy) + L"\\" + inside, copied))
                    return false;
            }
        }
        if (Cancelled(options_))
            return Stopped();
        if (!BuildMenu(resource))
            return false;
        for (const auto& file : files_) {
            const std::wstring top = ToUpper(FirstPart(file.name));
            if ((loose || top != L"RESOURCE") && !IsLeftOut(file.name))
                result_.written.push_back(L"Menu\\" + file.name);
        }
        if (protect_ && !loose && !RemoveTree(staging_.PathOf(kPackedCopy)))
            return CannotMake(kPackedCopy);
        // The last moment to stop: after it the medium is in place.
        if (Cancelled(options_))
            return Stopped();
        result_.staging = staging_.Commit();
        return result_.staging.Done() || Refuse(MediumOutcome::kStagingFailed);
    }

    // Menu\Menu.exe, and the project beside it or in it, from the RESOURCE folder resource.
    bool BuildMenu(const std::wstring& resource) {
        const std::wstring menu = L"Menu\\Menu.exe";
        if (options_.layout == MediumLayoutKind::Single) {
            const std::wstring archive = staging_.PathOf(L"project.dat");
            result_.pack = PackFolder(resource, archive, L"", progress_);
            if (!result_.pack->Packed())
                return CannotMake(L"project.dat");
            result_.embed = BuildSingleFileMenu(menuExe_, archive, staging_.PathOf(menu));
            if (!result_.embed->Embedded())
                return CannotMake(menu);
            Files().Remove(archive);
            result_.written.push_back(menu);
            return true;
        }
        if (!Copy(menuExe_, menu))
            return false;
        result_.written.push_back(menu);
        if (options_.layout == MediumLayoutKind::Packed) {
            const std::wstring packed = L"Menu\\MENU.DAT";
            result_.pack = PackFolder(resource, staging_.PathOf(packed), L"", progress_);
            if (!result_.pack->Packed())
                return CannotMake(packed);
            result_.written.push_back(packed);
        }
        return true;
    }

    const MediumOptions& options_;
    IMediumProgress& progress_;
    MediumResult result_;
    StagingFolder staging_;
    std::wstring startMenu_;
    std::wstring menuExe_;
    bool protect_ = false;
    std::vector<uint8_t> mainPage_;
    std::vector<FolderFile> files_;
};

} // namespace

MediumResult LayOutMedium(const MediumOptions& options, IMediumProgress& progress) {
    return Layout(options, progress).Run();
}
