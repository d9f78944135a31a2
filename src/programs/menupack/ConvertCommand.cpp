#include "programs/menupack/ConvertCommand.h"

#include "base/Text.h"
#include "medium/FolderFiles.h"
#include "medium/PageTextConversion.h"
#include "programs/menupack/Menupack.h"

namespace {

std::wstring ConversionText(const PageFileConversion& file) {
    switch (file.outcome) {
    case ConversionOutcome::kConverted:
        return std::wstring(L"converted from ") + TextEncodingName(file.from) + L" to UTF-16 LE";
    case ConversionOutcome::kAlreadyUtf16:
        return L"already UTF-16 LE";
    case ConversionOutcome::kEmpty:
        return L"empty: left alone";
    case ConversionOutcome::kNotRegular:
        return L"not a regular file that can be read: left alone";
    case ConversionOutcome::kUndecodable:
        return L"cannot be decoded as UTF-16, UTF-8 or ANSI text: left alone";
    case ConversionOutcome::kCannotWrite:
        return L"could not be written: left as it was";
    }
    return std::wstring();
}

} // namespace

int ConvertProjectTexts(const std::wstring& folderArgument, const PathStyle& paths,
                        ICommandOutput& output) {
    const PageTextsResult result = ConvertPageTexts(CorePathOf(folderArgument));
    if (!result.folderFound) {
        output.Err(L"menupack: " + folderArgument + L" is not a folder.");
        return kExitFailure;
    }
    for (const PageFileConversion& file : result.files) {
        const std::wstring line = paths.Shown(file.name) + L": " + ConversionText(file);
        if (file.Failed())
            output.Err(line);
        else
            output.Out(line);
    }
    const size_t failed = result.Failures();
    const size_t unchanged =
        result.Count(ConversionOutcome::kAlreadyUtf16) + result.Count(ConversionOutcome::kEmpty);
    output.Out(DecimalText(static_cast<int64_t>(result.Count(ConversionOutcome::kConverted))) +
               L" converted, " + DecimalText(static_cast<int64_t>(unchanged)) +
               L" left as they were, " + DecimalText(static_cast<int64_t>(failed)) + L" failed");
    return failed == 0 ? kExitOk : kExitFailure;
}
