#include "medium/PageTextConversion.h"

#include "base/FileReplace.h"
#include "base/PathUtil.h"
#include "base/Platform.h"
#include "medium/FolderFiles.h"

#include <algorithm>

namespace {

// Deeper folders than this are not a menu project; the limit also stops a folder cycle.
constexpr int kDeepestFolder = 32;

bool IsPageFile(const std::wstring& name) {
    return HasExtension(name, L"menu");
}

// The page files below folder, sorted; links are not followed, so the walk stays inside it.
void CollectPageFiles(const std::wstring& folder, const std::wstring& prefix, int depth,
                      std::vector<FolderFile>& files) {
    std::vector<FolderEntry> entries;
    if (depth > kDeepestFolder || !Files().ListFolder(folder, entries))
        return;
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    for (const FolderEntry& entry : entries) {
        const std::wstring path = folder + L"\\" + entry.name;
        const std::wstring name = prefix + entry.name;
        const PathKind kind = Files().KindOf(path);
        if (kind == PathKind::kFolder)
            CollectPageFiles(path, name + L"\\", depth + 1, files);
        else if (IsPageFile(entry.name) && (kind == PathKind::kFile || kind == PathKind::kLink))
            files.push_back({name, path});
    }
}

PageFileConversion Convert(const FolderFile& file) {
    PageFileConversion result;
    result.name = file.name;
    const auto outcome = [&result](ConversionOutcome what) {
        result.outcome = what;
        return result;
    };
    std::vector<uint8_t> bytes;
    // A link is left alone: rewriting it would replace the link, not the file it names.
    if (Files().KindOf(file.path) != PathKind::kFile || !Files().ReadFile(file.path, bytes))
        return outcome(ConversionOutcome::kNotRegular);
    result.from = DetectTextEncoding(bytes.data(), bytes.size());
    if (result.from == TextEncoding::Utf16Le)
        return outcome(ConversionOutcome::kAlreadyUtf16);
    if (result.from == TextEncoding::Empty)
        return outcome(ConversionOutcome::kEmpty);
    std::wstring text;
    if (!DecodeWithEncoding(bytes.data(), bytes.size(), result.from, text))
        return outcome(ConversionOutcome::kUndecodable);
    if (ReplaceFileContents(Files(), file.path, EncodeProjectText(text), L".~convert") !=
        FileReplaceResult::kReplaced)
        return outcome(ConversionOutcome::kCannotWrite);
    return outcome(ConversionOutcome::kConverted);
}

} // namespace

bool PageFileConversion::Failed() const {
    return outcome == ConversionOutcome::kNotRegular ||
           outcome == ConversionOutcome::kUndecodable || outcome == ConversionOutcome::kCannotWrite;
}

size_t PageTextsResult::Count(ConversionOutcome outcome) const {
    return static_cast<size_t>(
        std::count_if(files.begin(), files.end(), [outcome](const PageFileConversion& file) {
            return file.outcome == outcome;
        }));
}

size_t PageTextsResult::Failures() const {
    return static_cast<size_t>(std::count_if(
        files.begin(), files.end(), [](const PageFileConversion& file) { return file.Failed(); }));
}

PageTextsResult ConvertPageTexts(const std::wstring& folder) {
    PageTextsResult result;
    if (!Files().IsFolder(folder)) {
        result.folderFound = false;
        return result;
    }
    std::vector<FolderFile> files;
    CollectPageFiles(folder, L"", 0, files);
    for (const FolderFile& file : files)
        result.files.push_back(Convert(file));
    return result;
}
