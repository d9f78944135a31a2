#include "medium/MediumLayout.h"

#include "model/CAccessControl.h"
#include "model/KeyFileDocument.h"
#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/Text.h"
#include "medium/FolderFiles.h"
#include "programs/menupack/Menupack.h"
#include "cli/ShownPath.h"
#include "medium/StagingFolder.h"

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

// A progress line every 100 files copied, so only large projects show any.
class CopyProgress {
public:
    CopyProgress(ICommandOutput& output, size_t total) : output_(output), total_(total) {}
    ~CopyProgress() {
        if (copied_ >= kProgressFiles)
            output_.EndProgress();
    }
    CopyProgress(const CopyProgress&) = delete;
    CopyProgress& operator=(const CopyProgress&) = delete;
    void Add() {
        if (++copied_ % kProgressFiles == 0)
            output_.Progress(L"Copying: " + DecimalText(static_cast<int64_t>(copied_)) + L" of " +
                             DecimalText(static_cast<int64_t>(total_)) + L" files");
    }

private:
    ICommandOutput& output_;
    size_t total_;
    size_t copied_ = 0;
};

bool Cancelled(const MediumOptions& options) {
    return options.cancel && options.cancel->load();
}

// Messages of the packer go on as progress; its result lines are not the medium's.
class PackerOutput final : public ICommandOutput {
public:
    explicit PackerOutput(ICommandOutput& inner) : inner_(inner) {}
    void Out(const std::wstring& line) override { (void)line; }
    void Err(const std::wstring& line) override { inner_.Err(line); }
    void Progress(const std::wstring& line) override { inner_.Progress(line); }
    void EndProgress() override { inner_.EndProgress(); }

private:
    ICommandOutput& inner_;
};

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
#ifdef _WIN32
    return Profiles().ReadString(startMenu, L"WINDOW", L"TITLE", L"");
#else
    PortableProfileStore profiles;
    return profiles.ReadString(startMenu, L"WINDOW", L"TITLE", L"");
#endif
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
    if (!document.Set(L"ACCESS", L"PASSWORD_EN", L"1") ||
        !document.Set(L"ACCESS", L"PASSWORD", MenuPasswordCode(password)))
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

MediumReport LayOutMedium(const MediumOptions& options, ICommandOutput& progress) {
    MediumReport report;
    const std::wstring& project = options.project;
    const std::wstring& out = options.out;
    if (!options.password.empty()) {
        // The menu opens Menu\MENU.DAT (and a built-in project) without a password: a protected
        // one would not open at all. Access to a menu is set in the project's [ACCESS] section.
        report.usage = true;
        report.error = L"A medium takes no --password: the menu opens its MENU.DAT without one, "
                       L"so a protected project would not open. Ask for a password with "
                       L"PASSWORD_EN and PASSWORD in the [ACCESS] section of START.MENU.";
        return report;
    }
    const std::wstring startMenu = JoinPath(project, L"RESOURCE\\START.MENU");
    if (!Files().IsFolder(project) || !Files().Exists(startMenu)) {
        report.error = QuotedPath(project) + L" is not a project folder: it must hold RESOURCE" +
                       (SlashPaths() ? L"/" : L"\\") + L"START.MENU.";
        return report;
    }
    if (IsInside(out, project)) {
        report.error = QuotedPath(out) + L" lies inside the project " + QuotedPath(project) +
                       L"; choose a folder outside it.";
        return report;
    }
    const std::wstring menuExe = JoinPath(options.programs, L"Menu.exe");
    const std::wstring startExe = JoinPath(options.programs, L"Start.exe");
    for (const auto& program : {menuExe, startExe}) {
        if (Files().KindOf(program) != PathKind::kFile) {
            report.error = L"There is no " + QuotedPath(program) +
                           L"; name the folder that holds Menu.exe and Start.exe with --programs.";
            return report;
        }
    }

    const ProjectCheckResult check = CheckProjectAsWindowsDoes(project);
    if (!check.readable) {
        report.error = QuotedPath(project) + L": " + check.error + L".";
        return report;
    }
    const bool protect = !options.menuPassword.empty();
    for (const Finding& finding : check.findings) {
        // The medium's main page gets the password's code.
        if (protect && finding.kind == FindingKind::PasswordWithoutCode)
            continue;
        (SeverityOf(finding.kind) == FindingSeverity::Error ? report.errors : report.warnings)
            .push_back(finding);
    }
    if (!report.errors.empty() && !options.force) {
        report.error = L"The checker found " +
                       DecimalText(static_cast<int64_t>(report.errors.size())) +
                       (report.errors.size() == 1 ? L" error" : L" errors") +
                       L" in the project; nothing was written. Correct them, or lay out the "
                       L"medium anyway with --force.";
        return report;
    }
    report.title = ProjectTitle(startMenu);

    // What the project folder holds, listed before anything is written.
    std::vector<FolderFile> files;
    std::vector<std::wstring> special;
    bool skipped = false;
    if (!CollectFolderFiles(project, std::wstring(), 100000, files, skipped, special, report.error))
        return report;
    for (const auto& name : special)
        progress.Err(L"menupack: note: skipped " + QuotedPath(JoinPath(project, name)) +
                     L": not a regular file.");

    if (Files().IsFolder(out)) {
        for (const wchar_t* name : {L"Start.exe", L"Autorun.inf", L"Menu"}) {
            if (Files().KindOf(JoinPath(out, name)) != PathKind::kNone) {
                report.error = QuotedPath(out) + L" already holds " + name +
                               L"; choose an empty folder or remove it first.";
                return report;
            }
        }
    }
    std::vector<uint8_t> mainPage;
    if (protect) {
        std::vector<uint8_t> bytes;
        if (!Files().ReadFile(startMenu, bytes) ||
            !ProtectMainPage(bytes, options.menuPassword, mainPage)) {
            report.error = L"Cannot read " + QuotedPath(startMenu) + L".";
            return report;
        }
    }
    const auto cancelled = [&report, &out]() {
        report.cancelled = true;
        report.error = L"Stopped; nothing was written to " + QuotedPath(out) + L".";
        return report;
    };
    if (Cancelled(options))
        return cancelled();

    StagingFolder staging;
    if (!staging.Begin(out, report.error))
        return report;
    const auto fail = [&report, &out](const std::wstring& what) {
        report.error = L"Cannot make " + ShownPath(what) + L"; nothing was written to " +
                       QuotedPath(out) + L".";
        return report;
    };

    // Each step checks for a cancel first, so that a failure it caused is not reported as one.
    const auto copy = [&](const std::wstring& from, const std::wstring& relative) {
        return CopyFile(from, staging.PathOf(relative), options.cancel);
    };
    if (!copy(startExe, L"Start.exe"))
        return Cancelled(options) ? cancelled() : fail(L"Start.exe");
    if (!staging.WriteFile(L"Autorun.inf", MediumAutorunInf(report.title)))
        return fail(L"Autorun.inf");
    if (!staging.MakeFolders(L"Menu"))
        return fail(L"Menu");
    report.written = {L"Start.exe", L"Autorun.inf"};

    const bool loose = options.layout == MediumLayoutKind::Loose;
    size_t toCopy = 0;
    for (const auto& file : files) {
        const bool resource = ToUpper(FirstPart(file.name)) == L"RESOURCE";
        toCopy += (loose || !resource) && !IsLeftOut(file.name) ? 1 : 0;
        toCopy += protect && !loose && resource ? 1 : 0;
    }
    CopyProgress copied(progress, toCopy);
    for (const auto& file : files) {
        const std::wstring top = ToUpper(FirstPart(file.name));
        if (!loose && top == L"RESOURCE")
            continue;
        if (IsLeftOut(file.name))
            continue;
        if (Cancelled(options))
            return cancelled();
        const std::wstring relative = L"Menu\\" + file.name;
        if (protect && ToUpper(file.name) == kMainPage) {
            if (!staging.WriteFile(relative, mainPage))
                return fail(relative);
            continue;
        }
        const size_t slash = relative.find_last_of(L'\\');
        if (!staging.MakeFolders(relative.substr(0, slash)) || !copy(file.path, relative))
            return Cancelled(options) ? cancelled() : fail(relative);
        copied.Add();
    }
    // A packed project with a protected main page is packed from a copy of its RESOURCE folder.
    std::wstring resource = JoinPath(project, L"RESOURCE");
    if (protect && !loose) {
        resource = staging.PathOf(kPackedCopy);
        if (!staging.MakeFolders(kPackedCopy))
            return fail(kPackedCopy);
        for (const auto& file : files) {
            const std::wstring top = ToUpper(FirstPart(file.name));
            if (top != L"RESOURCE" || file.name.size() <= top.size())
                continue;
            if (Cancelled(options))
                return cancelled();
            const std::wstring relative =
                std::wstring(kPackedCopy) + L"\\" + file.name.substr(top.size() + 1);
            if (ToUpper(file.name) == kMainPage) {
                if (!staging.WriteFile(relative, mainPage))
                    return fail(relative);
                continue;
            }
            const size_t slash = relative.find_last_of(L'\\');
            if (!staging.MakeFolders(relative.substr(0, slash)) || !copy(file.path, relative))
                return Cancelled(options) ? cancelled() : fail(relative);
            copied.Add();
        }
    }
    PackerOutput packer(progress);
    if (Cancelled(options))
        return cancelled();
    if (options.layout == MediumLayoutKind::Loose) {
        if (!copy(menuExe, L"Menu\\Menu.exe"))
            return Cancelled(options) ? cancelled() : fail(L"Menu\\Menu.exe");
        report.written.push_back(L"Menu\\Menu.exe");
    } else if (options.layout == MediumLayoutKind::Packed) {
        if (!copy(menuExe, L"Menu\\Menu.exe"))
            return Cancelled(options) ? cancelled() : fail(L"Menu\\Menu.exe");
        report.written.push_back(L"Menu\\Menu.exe");
        if (CreateArchive(resource, staging.PathOf(L"Menu\\MENU.DAT"), L"", packer) != kExitOk)
            return fail(L"Menu\\MENU.DAT");
        report.written.push_back(L"Menu\\MENU.DAT");
    } else {
        const std::wstring archive = staging.PathOf(L"project.dat");
        if (CreateArchive(resource, archive, L"", packer) != kExitOk)
            return fail(L"project.dat");
        if (EmbedArchive(menuExe, archive, staging.PathOf(L"Menu\\Menu.exe"), packer) != kExitOk)
            return fail(L"Menu\\Menu.exe");
        Files().Remove(archive);
        report.written.push_back(L"Menu\\Menu.exe");
    }
    for (const auto& file : files) {
        const std::wstring top = ToUpper(FirstPart(file.name));
        if ((loose || top != L"RESOURCE") && !IsLeftOut(file.name))
            report.written.push_back(L"Menu\\" + file.name);
    }
    if (protect && !loose && !RemoveTree(staging.PathOf(kPackedCopy)))
        return fail(kPackedCopy);
    // The last moment to stop: after it the medium is in place.
    if (Cancelled(options))
        return cancelled();
    if (!staging.Commit(report.error))
        return report;
    report.ok = true;
    return report;
}
