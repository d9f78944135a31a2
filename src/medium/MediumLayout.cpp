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
constexpr size_t kShortestEntry = 5;
const wchar_t kMainPage[] = L"RESOURCE\\START.MENU";
// The staging folder's copy of RESOURCE that a protected main page is packed from.
const wchar_t kPackedCopy[] = L"project";

constexpr size_t kProgressFiles = 100;

// What the programs' folder provides for every medium: the launcher, the menu and the licences
// that go with them.
const wchar_t* const kPrograms[] = {L"Menu.exe", L"Start.exe", L"LICENSE",
                                    L"THIRD-PARTY-NOTICES.txt"};
const wchar_t* const kNotices[] = {L"LICENSE", L"THIRD-PARTY-NOTICES.txt"};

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
        result_.launcher = CheckLauncherKeys(options_.launcher);
        if (!result_.launcher.Ok())
            return Refuse(MediumOutcome::kLauncherKeyRefused);
        startMenu_ = JoinPath(project, kMainPage);
        if (!Files().IsFolder(project) || !Files().Exists(startMenu_))
            return Refuse(MediumOutcome::kNotAProject);
        if (IsInside(options_.out, project))
            return Refuse(MediumOutcome::kOutInsideProject);
        menuExe_ = JoinPath(options_.programs, L"Menu.exe");
        for (const wchar_t* program : kPrograms) {
            const std::wstring path = JoinPath(options_.programs, program);
            if (Files().KindOf(path) != PathKind::kFile)
                return Refuse(MediumOutcome::kMissingProgram, path);
        }
        check_ = CheckProjectAsWindowsDoes(project);
        if (!check_.readable) {
            result_.detail = check_.error;
            return Refuse(MediumOutcome::kUnreadable);
        }
        protect_ = !options_.menuPassword.empty();
        for (const Finding& finding : check_.findings) {
            // The medium's main page gets the password's code.
            if (protect_ && finding.kind == FindingKind::PasswordWithoutCode)
                continue;
            (SeverityOf(finding.kind) == FindingSeverity::Error ? result_.errors : result_.warnings)
                .push_back(finding);
        }
        if (!result_.errors.empty() && !options_.force)
            return Refuse(MediumOutcome::kCheckerErrors);
        result_.title = ProjectTitle(startMenu_);
        result_.detail = LauncherKeyInside(result_.title);
        if (!result_.detail.empty())
            return Refuse(MediumOutcome::kTitleHoldsKey);
        result_.label = MediumLabel(result_.title);
        result_.labelShortened = result_.title.size() > kMaxMediumLabel;
        return true;
    }

    // What the project folder holds, listed before anything is written, and where each of its
    // files goes.
    bool ListProject() {
        FolderListing listing = CollectFolderFiles(options_.project, std::wstring(), 100000);
        if (!listing.Listed()) {
            result_.listing = std::move(listing);
            return Refuse(MediumOutcome::kFolderUnlisted);
        }
        files_ = std::move(listing.files);
        result_.links = std::move(listing.links);
        for (const auto& name : listing.special)
            progress_.SkippedSpecialFile(JoinPath(options_.project, name));
        for (const auto& file : files_) {
            for (const wchar_t* notice : kNotices) {
                if (EqualsNoCase(file.name, notice)) {
                    result_.name = file.name;
                    return Refuse(MediumOutcome::kProjectHoldsName);
                }
            }
        }

        result_.folder = InspectMediumFolder(options_.out);
        if (result_.folder.kind == MediumFolderKind::kOtherFiles) {
            result_.name = result_.folder.name;
            return Refuse(MediumOutcome::kOutHoldsName);
        }
        if (result_.folder.kind == MediumFolderKind::kOurMedium && !options_.replace)
            return Refuse(MediumOutcome::kOutHoldsMedium);
        if (protect_) {
            std::vector<uint8_t> bytes;
            if (!Files().ReadFile(startMenu_, bytes) ||
                !ProtectMainPage(bytes, options_.menuPassword, mainPage_))
                return Refuse(MediumOutcome::kCannotReadMainPage, startMenu_);
        }
        if (options_.layout != MediumLayoutKind::Loose) {
            contents_ = PlanMediumContents(options_.project, files_, check_, options_.allFiles);
            if (!contents_.Planned()) {
                result_.contents = contents_.outcome;
                result_.reference = contents_.reference;
                result_.name = contents_.entry;
                return Refuse(MediumOutcome::kContentsRefused);
            }
            result_.unnamed = contents_.unnamed;
        }
        return !Cancelled(options_) || Stopped();
    }

    bool Stage() {
        result_.staging = staging_.Begin(options_.out);
        if (!result_.staging.Done())
            return Refuse(MediumOutcome::kStagingFailed);
        if (result_.folder.kind == MediumFolderKind::kOurMedium)
            staging_.ReplaceOnCommit(result_.folder.entries);
        return true;
    }

    bool Copy(const std::wstring& from, const std::wstring& relative) {
        return CopyFile(from, staging_.PathOf(relative), options_.cancel) || CannotCopy(relative);
    }

    // A project file into the staging folder at relative, the protected main page as changed.
    // Each file checks for a cancel first, so that a failure it caused is not reported as one.
    bool Place(const FolderFile& file, const std::wstring& relative, CopyProgress& copied) {
        if (Cancelled(options_))
            return Stopped();
        if (protect_ && ToUpper(file.name) == kMainPage) {
            if (!staging_.WriteFile(relative, mainPage_))
                return CannotMake(relative);
            result_.written.push_back(relative);
            return true;
        }
        const size_t slash = relative.find_last_of(L'\\');
        if (!staging_.MakeFolders(relative.substr(0, slash)))
            return CannotCopy(relative);
        if (!Copy(file.path, relative))
            return false;
        copied.Add();
        result_.written.push_back(relative);
        return true;
    }

    // The project's files that lie on the medium's disk: all of them loose; else those beside
    // RESOURCE and those of RESOURCE that the menu reads from disk.
    std::vector<FolderFile> DiskFiles() const {
        if (options_.layout == MediumLayoutKind::Loose)
            return files_;
        std::vector<FolderFile> files;
        for (const auto& file : files_)
            if (ToUpper(FirstPart(file.name)) != L"RESOURCE")
                files.push_back(file);
        files.insert(files.end(), contents_.onDisk.begin(), contents_.onDisk.end());
        return files;
    }

    bool Build() {
        if (!Copy(JoinPath(options_.programs, L"Start.exe"), L"Start.exe"))
            return false;
        if (!staging_.WriteFile(L"Autorun.inf", MediumAutorunInf(result_.title, options_.launcher)))
            return CannotMake(L"Autorun.inf");
        if (!staging_.MakeFolders(L"Menu"))
            return CannotMake(L"Menu");
        result_.written = {L"Start.exe", L"Autorun.inf"};
        const std::wstring& picture = options_.launcher.picture;
        if (!picture.empty()) {
            const std::wstring name = LauncherPictureName(picture);
            if (!Copy(picture, name))
                return false;
            result_.written.push_back(name);
        }

        std::vector<FolderFile> disk;
        for (auto& file : DiskFiles())
            if (!IsLeftOut(file.name))
                disk.push_back(std::move(file));
        {
            CopyProgress copied(progress_, disk.size());
            for (const auto& file : disk)
                if (!Place(file, L"Menu\\" + file.name, copied))
                    return false;
        }
        // The programs' licences go beside the menu program.
        for (const wchar_t* notice : kNotices) {
            if (!Copy(JoinPath(options_.programs, notice), std::wstring(L"Menu\\") + notice))
                return false;
            result_.written.push_back(std::wstring(L"Menu\\") + notice);
        }
        if (Cancelled(options_))
            return Stopped();
        if (!BuildMenu())
            return false;
        if (protect_ && options_.layout != MediumLayoutKind::Loose &&
            !RemoveTree(staging_.PathOf(kPackedCopy)))
            return CannotMake(kPackedCopy);
        if (!CheckMedium())
            return false;
        // The last moment to stop: after it the medium is in place.
        if (Cancelled(options_))
            return Stopped();
        result_.staging = staging_.Commit();
        result_.replaced =
            result_.staging.Done() && result_.folder.kind == MediumFolderKind::kOurMedium;
        return result_.staging.Done() || Refuse(MediumOutcome::kStagingFailed);
    }

    // The entries of the medium's archive; a protected main page is packed from a changed copy.
    bool Entries(std::vector<FolderFile>& entries) {
        entries = contents_.packed;
        if (!protect_)
            return true;
        const std::wstring copy = std::wstring(kPackedCopy) + L"\\START.MENU";
        if (!staging_.WriteFile(copy, mainPage_))
            return CannotMake(kPackedCopy);
        for (auto& entry : entries)
            if (ToUpper(entry.name) == L"START.MENU")
                entry.path = staging_.PathOf(copy);
        return true;
    }

    // Menu\Menu.exe, and the project beside it or in it.
    bool BuildMenu() {
        const std::wstring menu = L"Menu\\Menu.exe";
        std::vector<FolderFile> entries;
        if (options_.layout != MediumLayoutKind::Loose && !Entries(entries))
            return false;
        if (options_.layout == MediumLayoutKind::Single) {
            const std::wstring archive = staging_.PathOf(L"project.dat");
            result_.pack = PackFiles(entries, archive, L"", progress_);
            result_.pack->folder = JoinPath(options_.project, L"RESOURCE");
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
            result_.pack = PackFiles(entries, staging_.PathOf(packed), L"", progress_);
            result_.pack->folder = JoinPath(options_.project, L"RESOURCE");
            if (!result_.pack->Packed())
                return CannotMake(packed);
            result_.written.push_back(packed);
        }
        return true;
    }

    // The medium as the menu will find it has no error that the project did not have (with
    // force, the project's own errors pass).
    bool CheckMedium() {
        const ProjectCheckResult medium = CheckProjectAsWindowsDoes(staging_.PathOf(L"Menu"));
        if (!medium.readable) {
            result_.detail = medium.error;
            return Refuse(MediumOutcome::kMediumErrors);
        }
        const auto same = [](const Finding& a, const Finding& b) {
            return a.kind == b.kind && EqualsNoCase(GetFileName(a.file), GetFileName(b.file)) &&
                   a.section == b.section && a.key == b.key;
        };
        for (const Finding& finding : medium.findings) {
            if (SeverityOf(finding.kind) != FindingSeverity::Error)
                continue;
            bool known = false;
            for (const Finding& before : result_.errors)
                known = known || same(before, finding);
            if (known)
                continue;
            // The medium is checked before it is moved into out: its paths are told as there.
            Finding told = finding;
            ReplaceAll(told.message, staging_.Path(), options_.out);
            result_.mediumErrors.push_back(told);
        }
        return result_.mediumErrors.empty() || Refuse(MediumOutcome::kMediumErrors);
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
    ProjectCheckResult check_;
    MediumContents contents_;
};

} // namespace

MediumResult LayOutMedium(const MediumOptions& options, IMediumProgress& progress) {
    return Layout(options, progress).Run();
}
