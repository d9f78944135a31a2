#include "edit/ViewSettings.h"

#include "base/Platform.h"
#include "base/Text.h"
#include "edit/SettingsFile.h"

#include <cstdint>
#include <vector>

namespace {

constexpr wchar_t kKeyNames[] = L"KeyNames";

} // namespace

ViewSettings ReadViewSettings(IFileSystem& files, const std::wstring& file) {
    ViewSettings settings;
    std::vector<uint8_t> bytes;
    if (file.empty() || !files.ReadFile(file, bytes))
        return settings;
    for (const std::wstring& line : SplitLines(DecodeText(bytes.data(), bytes.size()))) {
        const size_t equals = line.find(L'=');
        if (equals == std::wstring::npos)
            continue;
        if (EqualsNoCase(Trim(line.substr(0, equals)), kKeyNames))
            settings.keyNames = TrimIncludingCr(Trim(line.substr(equals + 1))) == L"1";
    }
    return settings;
}

bool WriteViewSettings(IFileSystem& files, const std::wstring& file, const ViewSettings& settings) {
    if (file.empty())
        return false;
    return WriteSettingsFile(files, file,
                             std::wstring(kKeyNames) + (settings.keyNames ? L"=1\r\n" : L"=0\r\n"));
}
