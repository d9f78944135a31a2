#include "programs/menupack/ConvertCommand.h"

#include "base/Text.h"
#include "medium/FolderFiles.h"
#include "medium/PageTextConversion.h"
#include "programs/menupack/Menupack.h"

int ConvertProjectTexts(const std::wstring& folderArgument, const PathStyle& paths,
                        ICommandOutput& output) {
    const PageTextsResult result = ConvertPageTexts(CorePathOf(folderArgument));
    if (!result.folderFound) {
        output.Err(L"menupack: " + folderArgument + L" is not a folder.");
        return kExitFailure;
    }
    for (const PageFileConversion& file : result.files) {
        const std::wstring name = paths.Shown(file.name);
        switch (file.outcome) {
        case ConversionOutcome::kConverted:
            output.Out(name + L": converted from " + TextEncodingName(file.from) +
                       L" to UTF-16 LE");
            break;
        case ConversionOutcome::kAlreadyUtf16:
            output.Out(name + L": already UTF-16 LE");
            break;
        case ConversionOutcome::kEmpty:
            output.Out(name + L": empty: left alone");
            break;
        case ConversionOutcome::kNotRegular:
            output.Err(name + L": not a regular file that can be read: left alone");
            break;
        case ConversionOutcome::kUndecodable:
            output.Err(name + L": cannot be decoded as UTF-16, UTF-8 or ANSI text: left alone");
            break;
        case ConversionOutcome::kCannotWrite:
            output.Err(name + L": could not be written: left as it was");
            break;
        }
    }
    const size_t failed = result.Failures();
    const size_t unchanged =
        result.Count(ConversionOutcome::kAlreadyUtf16) + result.Count(ConversionOutcome::kEmpty);
    output.Out(DecimalText(static_cast<int64_t>(result.Count(ConversionOutcome::kConverted))) +
               L" converted, " + DecimalText(static_cast<int64_t>(unchanged)) +
               L" left as they were, " + DecimalText(static_cast<int64_t>(failed)) + L" failed");
    return failed == 0 ? kExitOk : kExitFailure;
}
