#include "edit/LastFolders.h"

#include "base/Platform.h"
#include "base/Text.h"
#include "edit/SettingsFile.h"

#include <cstdint>
#include <vector>

namespace {

// The file's lines with a kind's name before "=", as written.
std::vector<std::wstring> ReadLines(IFileSystem& files, const std::wstring& file) {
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

bool IsLineOf(const std::wstring& line, FileKind kind) {
    const std::wstring name = FileKindSettingName(kind) + L"=";
    return line.size() >= name.size() && EqualsNoCase(line.substr(0, name.size()), name);
}

} // namespace

std::wstring ReadLastFolder(IFileSystem& files, const std::wstring& file, FileKind kind) {
    for (const std::wstring& line : ReadLines(files, file))
        if (IsLineOf(line, kind))
            return Trim(line.substr(line.find(L'=') + 1));
    return std::wstring();
}

bool WriteLastFolder(IFileSystem& files, const std::wstring& file, FileKind kind,
                     const std::wstring& folder) {
    std::wstring text = FileKindSettingName(kind) + L"=" + folder + L"\r\n";
    for (const std::wstring& line : ReadLines(files, file))
        if (!IsLineOf(line, kind))
            text += line + L"\r\n";
    return WriteSettingsFile(files, file, text);
}
