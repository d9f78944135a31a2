#include "edit/SettingsFile.h"

#include "base/FileReplace.h"
#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/Text.h"

#include <cstdint>

namespace {

// Folders from the top down, so that a new settings folder can be made in one go.
bool MakeFolders(IFileSystem& files, const std::wstring& folder) {
    if (folder.empty() || files.IsFolder(folder))
        return true;
    std::wstring parent;
    if (GetFolder(folder, parent) && parent != folder && !MakeFolders(files, parent))
        return false;
    return files.CreateFolder(folder) || files.IsFolder(folder);
}

} // namespace

bool WriteSettingsFile(IFileSystem& files, const std::wstring& file, const std::wstring& text) {
    std::wstring folder;
    if (GetFolder(file, folder) && !MakeFolders(files, folder))
        return false;
    return ReplaceFileContents(files, file, EncodeUtf16LeWithBom(text), L".new") ==
           FileReplaceResult::kReplaced;
}

std::vector<std::wstring> ReadSettingsLines(IFileSystem& files, const std::wstring& file) {
    std::vector<uint8_t> bytes;
    std::vector<std::wstring> lines;
    if (!files.ReadFile(file, bytes))
        return lines;
    for (const std::wstring& line : SplitLines(DecodeText(bytes.data(), bytes.size()))) {
        const std::wstring trimmed = TrimIncludingCr(line);
        if (trimmed.find(L'=') != std::wstring::npos)
            lines.push_back(trimmed);
    }
    return lines;
}
