#include "programs/designer/MediumText.h"

#include "base/PathUtil.h"
#include "check/FindingPlace.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/Resources.h"

namespace {

std::wstring Number(int64_t number) {
    return std::to_wstring(number);
}

std::wstring ListingText(const FolderListing& listing) {
    switch (listing.outcome) {
    case FolderListOutcome::kListed:
        break;
    case FolderListOutcome::kCannotList:
        return Format(IDS_LISTING_CANNOT_LIST, listing.path);
    case FolderListOutcome::kTooDeep:
        return Format(IDS_LISTING_TOO_DEEP, listing.path);
    case FolderListOutcome::kSeparatorInName:
        return Format(IDS_LISTING_SEPARATOR, listing.name, listing.path);
    case FolderListOutcome::kTooManyFiles:
        return Format(IDS_LISTING_TOO_MANY, listing.path,
                      Number(static_cast<int64_t>(listing.limit) + 1),
                      Number(static_cast<int64_t>(listing.limit)));
    }
    return std::wstring();
}

std::wstring StagingText(const StagingResult& staging) {
    switch (staging.outcome) {
    case StagingOutcome::kDone:
        break;
    case StagingOutcome::kTargetNotFolder:
        return Format(IDS_STAGING_NOT_FOLDER, staging.path);
    case StagingOutcome::kNoParentFolder:
        return Format(IDS_STAGING_NO_PARENT, staging.path);
    case StagingOutcome::kCannotCreate:
        return Format(IDS_STAGING_CANNOT_CREATE, staging.path);
    case StagingOutcome::kCannotRename:
        return Format(IDS_STAGING_CANNOT_RENAME, staging.path, staging.to);
    case StagingOutcome::kCannotList:
        return Format(IDS_STAGING_CANNOT_LIST, staging.path);
    case StagingOutcome::kCannotMove:
        return Format(IDS_STAGING_CANNOT_MOVE, staging.path, staging.to, staging.target);
    }
    return std::wstring();
}

std::wstring PackFailureText(const PackResult& result) {
    switch (result.outcome) {
    case PackOutcome::kPacked:
        break;
    case PackOutcome::kPasswordTooLong:
        return Format(IDS_PACK_PASSWORD_TOO_LONG, Number(result.value));
    case PackOutcome::kNotAFolder:
        return Format(IDS_PACK_NOT_FOLDER, result.path);
    case PackOutcome::kArchiveIsFolder:
        return Format(IDS_PACK_ARCHIVE_IS_FOLDER, result.path);
    case PackOutcome::kFolderUnlisted:
        return ListingText(result.listing);
    case PackOutcome::kNameWithBar:
        return Format(IDS_PACK_NAME_WITH_BAR, result.name);
    case PackOutcome::kNameNotAnsi:
        return Format(IDS_PACK_NAME_NOT_ANSI, result.name);
    case PackOutcome::kNameTooLong:
        return Format(IDS_PACK_NAME_TOO_LONG, result.name, Number(result.value));
    case PackOutcome::kEntryRefused:
        return result.detail;
    case PackOutcome::kCannotRead:
        return Format(IDS_MEDIUM_CANNOT_READ, result.path);
    case PackOutcome::kChangedWhileRead:
        return Format(IDS_PACK_CHANGED, result.path, result.archive);
    case PackOutcome::kCannotWrite:
        return Format(IDS_PACK_CANNOT_WRITE, result.path);
    }
    return std::wstring();
}

std::wstring EmbedFailureText(const EmbedResult& result) {
    switch (result.outcome) {
    case EmbedOutcome::kEmbedded:
        break;
    case EmbedOutcome::kOutIsInput:
        return LoadResourceString(IDS_EMBED_OUT_IS_INPUT);
    case EmbedOutcome::kCannotReadArchive:
        return Format(IDS_MEDIUM_CANNOT_READ, result.archive);
    case EmbedOutcome::kArchiveSize:
        return Format(IDS_EMBED_SIZE, result.archive, Number(result.size));
    case EmbedOutcome::kArchiveProtected:
        return Format(IDS_EMBED_PROTECTED, result.archive);
    case EmbedOutcome::kArchiveDamaged:
        return Format(IDS_EMBED_DAMAGED, result.archive);
    case EmbedOutcome::kNoMainPage:
        return Format(IDS_EMBED_NO_MAIN_PAGE, result.archive);
    case EmbedOutcome::kMainPageLacksMark:
        return Format(IDS_EMBED_LACKS_MARK, result.archive, result.mark);
    case EmbedOutcome::kCannotReadProgram:
        return Format(IDS_MEDIUM_CANNOT_READ, result.menuExe);
    case EmbedOutcome::kProgramNotUsable:
        return Format(IDS_EMBED_NOT_USABLE, result.menuExe, result.detail);
    case EmbedOutcome::kCannotWrite:
        return Format(IDS_PACK_CANNOT_WRITE, result.out);
    }
    return std::wstring();
}

} // namespace

std::wstring TemplateFailureText(const CreateProjectResult& result) {
    switch (result.outcome) {
    case TemplateOutcome::kCreated:
        break;
    case TemplateOutcome::kUnknownTemplate:
        return Format(IDS_NEW_UNKNOWN_TEMPLATE, result.templateName);
    case TemplateOutcome::kTitleInQuotes:
        return LoadResourceString(IDS_NEW_TITLE_IN_QUOTES);
    case TemplateOutcome::kHoldsProject:
        return Format(IDS_NEW_HOLDS_PROJECT, result.folder, result.name);
    case TemplateOutcome::kHoldsName:
        return Format(IDS_NEW_HOLDS_NAME, result.folder, result.name);
    case TemplateOutcome::kStagingFailed:
        return StagingText(result.staging);
    case TemplateOutcome::kCannotWrite:
        return Format(IDS_NEW_CANNOT_WRITE, result.path);
    }
    return std::wstring();
}

std::wstring LauncherKeyText(const LauncherKeyCheck& check) {
    switch (check.problem) {
    case LauncherKeyProblem::kNone:
        break;
    case LauncherKeyProblem::kLineBreak:
        return Format(IDS_LAUNCHER_LINE_BREAK, check.key);
    case LauncherKeyProblem::kHoldsKey:
        return Format(IDS_LAUNCHER_HOLDS_KEY, check.key, check.detail);
    case LauncherKeyProblem::kDelayOutOfRange:
        return Format(IDS_LAUNCHER_DELAY, check.key);
    case LauncherKeyProblem::kNoPicture:
        return Format(IDS_LAUNCHER_NO_PICTURE, check.detail);
    case LauncherKeyProblem::kPictureKind:
        return Format(IDS_LAUNCHER_PICTURE_KIND, check.detail);
    }
    return std::wstring();
}

std::wstring OtherFilesText(const MediumFolderState& folder, const std::wstring& out) {
    switch (folder.reason) {
    case OtherFileReason::kOtherEntry:
        return Format(IDS_MEDIUM_OUT_OTHER_ENTRY, out, folder.name);
    case OtherFileReason::kOtherAutorun:
        return Format(IDS_MEDIUM_OUT_OTHER_AUTORUN, out);
    case OtherFileReason::kNone:
    case OtherFileReason::kNotMediumEntry:
        break;
    }
    return Format(IDS_MEDIUM_OUT_NOT_MEDIUM, out, folder.name);
}

std::wstring MediumFailureText(const MediumResult& result) {
    switch (result.outcome) {
    case MediumOutcome::kLaidOut:
        break;
    case MediumOutcome::kPasswordRefused:
        return LoadResourceString(IDS_MEDIUM_PASSWORD_REFUSED);
    case MediumOutcome::kNotAProject:
        return Format(IDS_MEDIUM_NOT_A_PROJECT, result.project);
    case MediumOutcome::kOutInsideProject:
        return Format(IDS_MEDIUM_OUT_INSIDE, result.out, result.project);
    case MediumOutcome::kMissingProgram:
        return Format(IDS_MEDIUM_MISSING_PROGRAM, result.path);
    case MediumOutcome::kUnreadable:
        return Format(IDS_MEDIUM_UNREADABLE, result.project, result.detail);
    case MediumOutcome::kCheckerErrors:
        return result.errors.size() == 1
                   ? LoadResourceString(IDS_MEDIUM_CHECKER_ERROR)
                   : Format(IDS_MEDIUM_CHECKER_ERRORS,
                            Number(static_cast<int64_t>(result.errors.size())));
    case MediumOutcome::kFolderUnlisted:
        return ListingText(result.listing);
    case MediumOutcome::kOutHoldsName:
        return OtherFilesText(result.folder, result.out);
    case MediumOutcome::kOutHoldsMedium:
        return Format(IDS_MEDIUM_OUT_HOLDS_MEDIUM, result.out);
    case MediumOutcome::kLauncherKeyRefused:
        return LauncherKeyText(result.launcher);
    case MediumOutcome::kTitleHoldsKey:
        return Format(IDS_MEDIUM_TITLE_HOLDS_KEY, result.detail);
    case MediumOutcome::kCannotReadMainPage:
        return Format(IDS_MEDIUM_CANNOT_READ, result.path);
    case MediumOutcome::kCancelled:
        return LoadResourceString(IDS_MEDIUM_STOPPED);
    case MediumOutcome::kStagingFailed:
        return StagingText(result.staging);
    case MediumOutcome::kCannotMake:
        return Format(IDS_MEDIUM_CANNOT_MAKE, result.name, result.out);
    case MediumOutcome::kProjectHoldsName:
        return Format(IDS_MEDIUM_PROJECT_HOLDS, result.project, result.name);
    case MediumOutcome::kContentsRefused:
        return Format(
            result.contents == ContentsOutcome::kServedByOther ? IDS_MEDIUM_SERVED_BY_OTHER
                                                               : IDS_MEDIUM_PROJECT_ON_DISK,
            PlaceText(result.reference.file, result.reference.section, result.reference.key),
            result.reference.name, result.name);
    case MediumOutcome::kMediumErrors:
        if (result.mediumErrors.empty())
            return Format(IDS_MEDIUM_MEDIUM_UNREADABLE, result.detail, result.out);
        return result.mediumErrors.size() == 1
                   ? Format(IDS_MEDIUM_MEDIUM_ERROR, result.out)
                   : Format(IDS_MEDIUM_MEDIUM_ERRORS,
                            Number(static_cast<int64_t>(result.mediumErrors.size())), result.out);
    }
    return std::wstring();
}

std::vector<std::wstring> BuildStepLines(const MediumResult& result) {
    std::vector<std::wstring> lines;
    for (const std::wstring& name : result.links)
        lines.push_back(Format(IDS_MEDIUM_SKIPPED_LINK, JoinPath(result.project, name)));
    if (result.pack && !result.pack->Packed())
        lines.push_back(PackFailureText(*result.pack));
    if (result.pack && result.pack->Packed()) {
        for (const std::wstring& name : result.pack->special)
            lines.push_back(Format(IDS_PACK_SKIPPED_SPECIAL, JoinPath(result.pack->folder, name)));
    }
    if (result.embed && !result.embed->Embedded())
        lines.push_back(EmbedFailureText(*result.embed));
    if (result.LaidOut() && result.labelShortened)
        lines.push_back(Format(IDS_MEDIUM_LABEL_SHORTENED, result.label));
    if (result.LaidOut() && !result.staging.leftOver.empty())
        lines.push_back(Format(IDS_MEDIUM_LEFT_OVER, result.staging.leftOver));
    return lines;
}
