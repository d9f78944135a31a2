#include "programs/menupack/ResultText.h"

#include "base/PathUtil.h"
#include "base/Text.h"
#include "check/FindingPlace.h"

namespace {

std::wstring Quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

std::wstring Number(int64_t number) {
    return DecimalText(number);
}

std::wstring Count(size_t count) {
    return DecimalText(static_cast<int64_t>(count));
}

} // namespace

std::wstring ListingText(const FolderListing& listing, const PathStyle& paths) {
    const std::wstring path = paths.Quoted(listing.path);
    switch (listing.outcome) {
    case FolderListOutcome::kListed:
        break;
    case FolderListOutcome::kCannotList:
        return L"Cannot list the folder " + path + L".";
    case FolderListOutcome::kTooDeep:
        return L"The folder " + path + L" lies too deep: names below it are longer than 239 bytes.";
    case FolderListOutcome::kSeparatorInName:
        return L"Cannot pack " + Quoted(listing.name) + L" in " + path +
               L": archives take a \\ in a name as a folder separator.";
    case FolderListOutcome::kTooManyFiles:
        return L"Too many files: " + path + L" would be number " + Count(listing.limit + 1) +
               L"; an archive holds at most " + Count(listing.limit) + L" entries.";
    }
    return std::wstring();
}

std::wstring StagingText(const StagingResult& staging, const PathStyle& paths) {
    const std::wstring path = paths.Quoted(staging.path);
    switch (staging.outcome) {
    case StagingOutcome::kDone:
        break;
    case StagingOutcome::kTargetNotFolder:
        return path + L" exists and is not a folder.";
    case StagingOutcome::kNoParentFolder:
        return L"The folder " + path + L" does not exist.";
    case StagingOutcome::kCannotCreate:
        return L"Cannot create a folder in " + path + L".";
    case StagingOutcome::kCannotRename:
        return L"Cannot rename " + path + L" to " + paths.Quoted(staging.to) + L".";
    case StagingOutcome::kCannotList:
        return L"Cannot list " + path + L".";
    case StagingOutcome::kCannotMove:
        return L"Cannot move " + path + L" to " + paths.Quoted(staging.to) +
               L"; nothing was changed in " + paths.Quoted(staging.target) + L".";
    }
    return std::wstring();
}

std::wstring TemplateFailureText(const CreateProjectResult& result, const PathStyle& paths) {
    const std::wstring folder = paths.Quoted(result.folder);
    switch (result.outcome) {
    case TemplateOutcome::kCreated:
        break;
    case TemplateOutcome::kUnknownTemplate:
        return L"There is no template " + Quoted(result.templateName) +
               L"; the templates are single, subpages and installer.";
    case TemplateOutcome::kTitleInQuotes:
        return L"The title is in quotes: the menu would show them from MENU.DAT but not from a "
               L"loose page. Give the title without the quotes around it.";
    case TemplateOutcome::kHoldsProject:
        return folder + L" already holds a project (" + paths.Shown(result.name) +
               L"); choose a new or empty folder.";
    case TemplateOutcome::kHoldsName:
        return folder + L" already holds " + paths.Shown(result.name) +
               L", which the template would write; choose a new or empty folder.";
    case TemplateOutcome::kStagingFailed:
        return StagingText(result.staging, paths);
    case TemplateOutcome::kCannotWrite:
        return L"Cannot write " + paths.Quoted(result.path) + L"; nothing was created.";
    }
    return std::wstring();
}

std::wstring PackFailureText(const PackResult& result, const PathStyle& paths) {
    const std::wstring path = paths.Quoted(result.path);
    const std::wstring name = L"Cannot pack " + Quoted(result.name) + L": ";
    switch (result.outcome) {
    case PackOutcome::kPacked:
        break;
    case PackOutcome::kPasswordTooLong:
        return L"the password has " + Number(result.value) +
               L" characters; an archive keeps only the first 30 in its key, so any password "
               L"that starts with them would open it. Use at most 30 characters.";
    case PackOutcome::kNotAFolder:
        return path + L" is not a folder.";
    case PackOutcome::kArchiveIsFolder:
        return path + L" is a folder; name the archive file to write.";
    case PackOutcome::kFolderUnlisted:
        return ListingText(result.listing, paths);
    case PackOutcome::kNameWithBar:
        return name + L"archives cannot list a name with \"|\".";
    case PackOutcome::kNameNotAnsi:
        return name + L"the name has no form in the ANSI code page.";
    case PackOutcome::kNameTooLong:
        return name + L"the name takes " + Number(result.value) +
               L" bytes in the ANSI code page; an archive allows at most 239.";
    case PackOutcome::kEntryRefused:
        return result.detail;
    case PackOutcome::kCannotRead:
        return L"Cannot read " + path + L".";
    case PackOutcome::kChangedWhileRead:
        return L"Cannot read " + path + L", or it changed while it was packed; " +
               paths.Quoted(result.archive) + L" is incomplete.";
    case PackOutcome::kCannotWrite:
        return L"Cannot write " + path + L".";
    }
    return std::wstring();
}

std::wstring EmbedFailureText(const EmbedResult& result, const PathStyle& paths) {
    const std::wstring archive = paths.Quoted(result.archive);
    switch (result.outcome) {
    case EmbedOutcome::kEmbedded:
        break;
    case EmbedOutcome::kOutIsInput:
        return L"The program to write must not be one of the inputs.";
    case EmbedOutcome::kCannotReadArchive:
        return L"Cannot read " + archive + L".";
    case EmbedOutcome::kArchiveSize:
        return archive + L" has " + Number(result.size) +
               L" bytes; a built-in project must have 257 to 83,886,080.";
    case EmbedOutcome::kArchiveProtected:
        return archive + L" is protected with a password; the menu cannot open a protected "
                         L"built-in project.";
    case EmbedOutcome::kArchiveDamaged:
        return archive + L" is not a resource archive, or it is damaged.";
    case EmbedOutcome::kNoMainPage:
        return archive + L" holds no START.MENU; the menu would ignore it.";
    case EmbedOutcome::kMainPageLacksMark:
        return L"START.MENU in " + archive + L" lacks " + Quoted(result.mark) +
               L"; the menu would ignore it.";
    case EmbedOutcome::kCannotReadProgram:
        return L"Cannot read " + paths.Quoted(result.menuExe) + L".";
    case EmbedOutcome::kProgramNotUsable:
        return paths.Quoted(result.menuExe) + L": " + result.detail;
    case EmbedOutcome::kCannotWrite:
        return L"Cannot write " + paths.Quoted(result.out) + L".";
    }
    return std::wstring();
}

namespace {

// Why a file named by the project cannot be carried by the medium's archive nor its disk.
std::wstring ContentsText(const MediumResult& result, const PathStyle& paths) {
    const FileReference& at = result.reference;
    const std::wstring named =
        PlaceText(paths.Shown(at.file), at.section, at.key) + L" names " + Quoted(at.name) + L": ";
    switch (result.contents) {
    case ContentsOutcome::kPlanned:
        break;
    case ContentsOutcome::kServedByOther:
        return named + L"the menu would take " + paths.Shown(result.name) +
               L" from the medium's archive for it (the archive finds a name by its file name "
               L"too). Give one of the two files another name.";
    case ContentsOutcome::kProjectOnDisk:
        return named + L"the menu reads it from disk, but " + paths.Shown(result.name) +
               L" on the medium's disk would be opened as the project in place of the archive.";
    }
    return std::wstring();
}

std::wstring OtherFilesText(const MediumFolderState& folder, const std::wstring& out,
                            const PathStyle& paths) {
    switch (folder.reason) {
    case OtherFileReason::kOtherEntry:
        return out + L" holds a medium's files and also " + paths.Quoted(Printable(folder.name));
    case OtherFileReason::kOtherAutorun:
        return out + L" holds an Autorun.inf that menupack did not write";
    case OtherFileReason::kNone:
    case OtherFileReason::kNotMediumEntry:
        break;
    }
    return out + L" holds a medium's files, but " + paths.Shown(folder.name) +
           L" is missing there or is not what a medium holds";
}

std::wstring LauncherKeyText(const LauncherKeyCheck& check, const PathStyle& paths) {
    switch (check.problem) {
    case LauncherKeyProblem::kNone:
        break;
    case LauncherKeyProblem::kLineBreak:
        return check.key + L" cannot hold a line break, another control character or \u00B6.";
    case LauncherKeyProblem::kHoldsKey:
        return check.key + L" cannot hold \"" + check.detail +
               L"\": the launcher would read that as its key.";
    case LauncherKeyProblem::kDelayOutOfRange:
        return check.key + L" takes whole seconds from 1 to 10.";
    case LauncherKeyProblem::kNoPicture:
        return L"There is no picture " + paths.Quoted(check.detail) + L".";
    case LauncherKeyProblem::kPictureKind:
        return L"The launcher shows only gif, jpg, bmp and png pictures, not " +
               paths.Quoted(check.detail) + L".";
    }
    return {};
}

} // namespace

std::wstring MediumFailureText(const MediumResult& result, const PathStyle& paths) {
    const std::wstring project = paths.Quoted(result.project);
    const std::wstring out = paths.Quoted(result.out);
    switch (result.outcome) {
    case MediumOutcome::kLaidOut:
        break;
    case MediumOutcome::kPasswordRefused:
        return L"A medium takes no --password: the menu opens its MENU.DAT without one, so a "
               L"protected project would not open. Ask for a password with PASSWORD_EN and "
               L"PASSWORD in the [ACCESS] section of START.MENU.";
    case MediumOutcome::kNotAProject:
        return project + L" is not a project folder: it must hold " +
               paths.Shown(L"RESOURCE\\START.MENU") + L".";
    case MediumOutcome::kOutInsideProject:
        return out + L" lies inside the project " + project + L"; choose a folder outside it.";
    case MediumOutcome::kMissingProgram:
        return L"There is no " + paths.Quoted(result.path) +
               L"; name the folder that holds Menu.exe, Start.exe, LICENSE and "
               L"THIRD-PARTY-NOTICES.txt with --programs.";
    case MediumOutcome::kUnreadable:
        return project + L": " + result.detail + L".";
    case MediumOutcome::kCheckerErrors:
        return L"The checker found " + Count(result.errors.size()) +
               (result.errors.size() == 1 ? L" error" : L" errors") +
               L" in the project; nothing was written. Correct them, or lay out the medium "
               L"anyway with --force.";
    case MediumOutcome::kFolderUnlisted:
        return ListingText(result.listing, paths);
    case MediumOutcome::kOutHoldsName:
        return OtherFilesText(result.folder, out, paths) +
               L"; a folder that holds other files is never replaced. Choose an empty folder, "
               L"or remove what is there first.";
    case MediumOutcome::kOutHoldsMedium:
        return out + L" already holds a medium laid out before; give --replace to replace it.";
    case MediumOutcome::kLauncherKeyRefused:
        return LauncherKeyText(result.launcher, paths);
    case MediumOutcome::kTitleHoldsKey:
        return L"The project's title holds \"" + result.detail +
               L"\", which the launcher would read from Autorun.inf as its key; change the title.";
    case MediumOutcome::kCannotReadMainPage:
        return L"Cannot read " + paths.Quoted(result.path) + L".";
    case MediumOutcome::kCancelled:
        return L"Stopped; nothing was written to " + out + L".";
    case MediumOutcome::kStagingFailed:
        return StagingText(result.staging, paths);
    case MediumOutcome::kCannotMake:
        return L"Cannot make " + paths.Shown(result.name) + L"; nothing was written to " + out +
               L".";
    case MediumOutcome::kProjectHoldsName:
        return project + L" holds " + paths.Shown(result.name) +
               L" beside RESOURCE, where the medium puts the programs' own " + result.name +
               L"; rename it or move it into a folder.";
    case MediumOutcome::kContentsRefused:
        return ContentsText(result, paths) + L" Nothing was written to " + out + L".";
    case MediumOutcome::kMediumErrors:
        if (result.mediumErrors.empty())
            return L"The checker cannot read the medium built: " + result.detail +
                   L". Nothing was written to " + out + L".";
        return L"The checker found " + Count(result.mediumErrors.size()) +
               (result.mediumErrors.size() == 1 ? L" error" : L" errors") +
               L" on the medium as the menu would find it; nothing was written to " + out + L".";
    }
    return std::wstring();
}

void WriteSpecialFileNotes(const std::vector<std::wstring>& special, const std::wstring& folder,
                           const PathStyle& paths, ICommandOutput& output) {
    for (const auto& name : special)
        output.Err(L"menupack: note: skipped " +
                   Quoted(Printable(paths.Shown(JoinPath(folder, name)))) +
                   L": not a regular file (a pipe, a device, a socket or a broken link).");
}

void WritePackNotes(const PackResult& result, const PathStyle& paths, ICommandOutput& output) {
    if (result.skippedItself)
        output.Err(L"menupack: note: " + paths.Quoted(result.archive) +
                   L" lies inside the folder and was not packed into itself.");
    WriteSpecialFileNotes(result.special, result.folder, paths, output);
    WriteLinkNotes(result.links, result.folder, paths, output);
}

void WriteLinkNotes(const std::vector<std::wstring>& links, const std::wstring& folder,
                    const PathStyle& paths, ICommandOutput& output) {
    for (const auto& name : links)
        output.Err(L"menupack: note: skipped " +
                   Quoted(Printable(paths.Shown(JoinPath(folder, name)))) +
                   L": a link; links are not followed.");
}
