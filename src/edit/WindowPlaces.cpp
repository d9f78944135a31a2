#include "edit/WindowPlaces.h"

#include "base/Platform.h"
#include "base/Text.h"
#include "edit/SettingsFile.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

bool IsLineOf(const std::wstring& line, const std::wstring& name) {
    const std::wstring start = name + L"=";
    return line.size() >= start.size() && EqualsNoCase(line.substr(0, start.size()), start);
}

bool ParseNumber(const std::wstring& text, int& number) {
    const std::wstring trimmed = Trim(text);
    if (trimmed.empty() || trimmed.size() > 7)
        return false;
    wchar_t* end = nullptr;
    const long value = std::wcstol(trimmed.c_str(), &end, 10);
    if (!end || *end != L'\0')
        return false;
    number = static_cast<int>(value);
    return true;
}

} // namespace

bool ReadWindowPlace(IFileSystem& files, const std::wstring& file, const std::wstring& name,
                     WindowPlace& place) {
    for (const std::wstring& line : ReadSettingsLines(files, file)) {
        if (!IsLineOf(line, name))
            continue;
        const std::vector<std::wstring> parts = SplitAt(line.substr(name.size() + 1), L',');
        WindowPlace read;
        if (parts.size() != 4 || !ParseNumber(parts[0], read.left) ||
            !ParseNumber(parts[1], read.top) || !ParseNumber(parts[2], read.right) ||
            !ParseNumber(parts[3], read.bottom))
            return false;
        const long width = static_cast<long>(read.right) - read.left;
        const long height = static_cast<long>(read.bottom) - read.top;
        if (width <= 0 || height <= 0 || width > 100000 || height > 100000)
            return false;
        place = read;
        return true;
    }
    return false;
}

bool WriteWindowPlace(IFileSystem& files, const std::wstring& file, const std::wstring& name,
                      const WindowPlace& place) {
    std::wstring text = name + L"=" + std::to_wstring(place.left) + L"," +
                        std::to_wstring(place.top) + L"," + std::to_wstring(place.right) + L"," +
                        std::to_wstring(place.bottom) + L"\r\n";
    for (const std::wstring& line : ReadSettingsLines(files, file))
        if (!IsLineOf(line, name))
            text += line + L"\r\n";
    return WriteSettingsFile(files, file, text);
}
