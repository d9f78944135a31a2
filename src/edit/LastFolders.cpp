#include "edit/LastFolders.h"

#include "base/Platform.h"
#include "base/Text.h"
#include "edit/SettingsFile.h"

#include <cstdint>
#include <vector>

namespace {

bool IsLineOf(const std::wstring& line, FileKind kind) {
    const std::wstring name = FileKindSettingName(kind) + L"=";
    return line.size() >= name.size() && EqualsNoCase(line.substr(0, name.size()), name);
}

} // namespace

std::wstring ReadLastFolder(IFileSystem& files, const std::wstring& file, FileKind kind) {
    for (const std::wstring& line : ReadSettingsLines(files, file))
        if (IsLineOf(line, kind))
            return Trim(line.substr(line.find(L'=') + 1));
    return std::wstring();
}

bool WriteLastFolder(IFileSystem& files, const std::wstring& file, FileKind kind,
                     const std::wstring& folder) {
    std::wstring text = FileKindSettingName(kind) + L"=" + folder + L"\r\n";
    for (const std::wstring& line : ReadSettingsLines(files, file))
        if (!IsLineOf(line, kind))
            text += line + L"\r\n";
    return WriteSettingsFile(files, file, text);
}
