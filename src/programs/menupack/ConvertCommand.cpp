#include "programs/menupack/ConvertCommand.h"

#include "base/FileReplace.h"
#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/Text.h"
#include "base/TextEncoding.h"
#include "medium/FolderFiles.h"
#include "programs/menupack/Menupack.h"
#include "cli/ShownPath.h"

#include <algorithm>
#include <vector>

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

} // namespace

int ConvertProjectTexts(const std::wstring& folderArgument, ICommandOutput& output) {
    const std::wstring folder = CorePathOf(folderArgument);
    if (!Files().IsFolder(folder)) {
        output.Err(L"menupack: " + folderArgument + L" is not a folder.");
        return kExitFailure;
    }
    std::vector<FolderFile> files;
    CollectPageFiles(folder, L"", 0, files);
    int converted = 0, unchanged = 0, failed = 0;
    for (const FolderFile& file : files) {
        const std::wstring name = ShownPath(file.name);
        std::vector<uint8_t> bytes;
        // A link is left alone: rewriting it would replace the link, not the file it names.
        if (Files().KindOf(file.path) != PathKind::kFile || !Files().ReadFile(file.path, bytes)) {
            output.Err(name + L": not a regular file that can be read: left alone");
            ++failed;
            continue;
        }
        const TextEncoding encoding = DetectTextEncoding(bytes.data(), bytes.size());
        std::wstring text;
        if (encoding == TextEncoding::Utf16Le) {
            output.Out(name + L": already UTF-16 LE");
            ++unchanged;
            continue;
        }
        if (encoding == TextEncoding::Empty) {
            output.Out(name + L": empty: left alone");
            ++unchanged;
            continue;
        }
        if (!DecodeWithEncoding(bytes.data(), bytes.size(), encoding, text)) {
            output.Err(name + L": cannot be decoded as UTF-16, UTF-8 or ANSI text: left alone");
            ++failed;
            continue;
        }
        if (ReplaceFileContents(Files(), file.path, EncodeProjectText(text), L".~convert") !=
            FileReplaceResult::kReplaced) {
            output.Err(name + L": could not be written: left as it was");
            ++failed;
            continue;
        }
        output.Out(name + L": converted from " + TextEncodingName(encoding) + L" to UTF-16 LE");
        ++converted;
    }
    output.Out(DecimalText(converted) + L" converted, " + DecimalText(unchanged) +
               L" left as they were, " + DecimalText(failed) + L" failed");
    return failed == 0 ? kExitOk : kExitFailure;
}
