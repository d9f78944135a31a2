#include "model/SectionRecord.h"

#include "base/Text.h"

namespace {

// The next token of a bracketed list: up to the next comma, or for the last item up to the
// closing bracket. A missing token reads as 0, like an empty one.
int32_t NextNumber(std::wstring& rest) {
    size_t end = rest.find(L',');
    if (end == std::wstring::npos)
        end = rest.find(L')');
    if (end == std::wstring::npos)
        return 0;
    int32_t value = WToL(rest.substr(0, end));
    rest.erase(0, end + 1);
    return value;
}

// 32-bit arithmetic as the stored values were made for: wraps instead of overflowing.
int32_t AddWrapping(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

} // namespace

void AppendKey(std::wstring& keyList, const std::wstring& key) {
    keyList += key;
    keyList += kRecordSeparator;
}

void AppendEntry(std::wstring& record, const std::wstring& key, const std::wstring& value) {
    record += key;
    record += L'=';
    record += value;
    record += kRecordSeparator;
}

std::wstring GetString(const std::wstring& record, const std::wstring& key,
                       const std::wstring& defaultValue) {
    const std::wstring pattern = key + L"=";
    size_t at = record.find(pattern);
    if (at == std::wstring::npos)
        return defaultValue;
    size_t start = at + pattern.size();
    size_t end = record.find(kRecordSeparator, start);
    if (end == std::wstring::npos)
        end = record.size();
    if (end == start)
        return defaultValue;
    return record.substr(start, end - start);
}

std::wstring KeyInsideValue(const std::wstring& value, const std::wstring& keyList) {
    std::wstring found;
    size_t foundAt = std::wstring::npos;
    size_t start = 0;
    while (start < keyList.size()) {
        size_t end = keyList.find(kRecordSeparator, start);
        if (end == std::wstring::npos)
            end = keyList.size();
        const std::wstring key = keyList.substr(start, end - start);
        start = end + 1;
        if (key.empty())
            continue;
        const size_t at = value.find(key + L"=");
        if (at == std::wstring::npos)
            continue;
        // A key found further on ends where a found one does: "COLOR=" inside "BKCOLOR=".
        const size_t keyEnd = at + key.size();
        const size_t foundEnd = foundAt == std::wstring::npos ? foundAt : foundAt + found.size();
        if (foundAt == std::wstring::npos || keyEnd < foundEnd ||
            (keyEnd == foundEnd && key.size() > found.size())) {
            found = key;
            foundAt = at;
        }
    }
    return found;
}

int32_t GetInt(const std::wstring& record, const std::wstring& key, int32_t defaultValue) {
    std::wstring value = GetString(record, key, L"");
    if (value.empty())
        return defaultValue;
    return WToL(value);
}

int GetBool(const std::wstring& record, const std::wstring& key, int defaultValue) {
    std::wstring value = GetString(record, key, L"");
    if (value.empty())
        return defaultValue;
    return WToL(value) != 0 ? 1 : 0;
}

Rect GetRect(const std::wstring& record, const std::wstring& key, const Rect& defaultValue) {
    std::wstring value = GetString(record, key, L"");
    if (value.empty())
        return defaultValue;
    // A value that is there but too short for four numbers is the empty rectangle.
    if (value.size() < 9)
        return Rect{};
    std::wstring rest = value.substr(1);
    Rect rect;
    rect.left = NextNumber(rest);
    rect.top = NextNumber(rest);
    rect.right = NextNumber(rest);
    rect.bottom = NextNumber(rest);
    if (rect.left < 0)
        rect.left = 0;
    if (rect.top < 0)
        rect.top = 0;
    if (rect.right < 0)
        rect.right = AddWrapping(rect.left, 20);
    if (rect.bottom < 0)
        rect.bottom = AddWrapping(rect.top, 20);
    if (rect.IsEmpty())
        return defaultValue;
    return rect;
}

Color GetColor(const std::wstring& record, const std::wstring& key, Color defaultValue) {
    std::wstring value = GetString(record, key, L"");
    if (value.size() < 7)
        return defaultValue;
    std::wstring rest = value.substr(1);
    int32_t red = NextNumber(rest);
    int32_t green = NextNumber(rest);
    int32_t blue = NextNumber(rest);
    return MakeColor(static_cast<uint32_t>(red), static_cast<uint32_t>(green),
                     static_cast<uint32_t>(blue));
}

std::wstring RectValue(const Rect& rect) {
    return L"(" + std::to_wstring(rect.left) + L"," + std::to_wstring(rect.top) + L"," +
           std::to_wstring(rect.right) + L"," + std::to_wstring(rect.bottom) + L")";
}

std::wstring ColorValue(Color color) {
    return L"(" + std::to_wstring(RedOf(color)) + L"," + std::to_wstring(GreenOf(color)) + L"," +
           std::to_wstring(BlueOf(color)) + L")";
}
