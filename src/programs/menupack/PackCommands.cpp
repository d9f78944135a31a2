// menupack create and embed: the medium's packing and single-file menu, worded.
#include "programs/menupack/ConsoleProgress.h"
#include "programs/menupack/Menupack.h"
#include "programs/menupack/ResultText.h"

#include "base/Text.h"
#include "medium/ArchivePacking.h"
#include "medium/FolderFiles.h"
#include "medium/SingleFileMenu.h"

int CreateArchive(const std::wstring& folder, const std::wstring& archive,
                  const std::wstring& password, const PathStyle& paths, ICommandOutput& output) {
    ConsoleProgress progress(paths, output);
    const PackResult result =
        PackFolder(CorePathOf(folder), CorePathOf(archive), password, progress);
    if (!result.Packed()) {
        output.Err(L"menupack: " + PackFailureText(result, paths));
        return result.outcome == PackOutcome::kPasswordTooLong ? kExitUsage : kExitFailure;
    }
    WritePackNotes(result, paths, output);
    output.Out(L"Packed " + DecimalText(static_cast<int64_t>(result.files)) + L" files (" +
               DecimalText(result.bytes) + L" bytes) into " + paths.Quoted(result.archive) +
               (result.withPassword ? L", protected with a password." : L"."));
    return kExitOk;
}

int EmbedArchive(const std::wstring& menuExe, const std::wstring& archive,
                 const std::wstring& outExe, const PathStyle& paths, ICommandOutput& output) {
    const EmbedResult result =
        BuildSingleFileMenu(CorePathOf(menuExe), CorePathOf(archive), CorePathOf(outExe));
    if (!result.Embedded()) {
        output.Err(L"menupack: " + EmbedFailureText(result, paths));
        return kExitFailure;
    }
    output.Out(L"Wrote " + paths.Quoted(result.out) + L": " + paths.Quoted(result.menuExe) +
               L" with " + paths.Quoted(result.archive) + L" (" + DecimalText(result.size) +
               L" bytes) as its built-in project.");
    return kExitOk;
}
