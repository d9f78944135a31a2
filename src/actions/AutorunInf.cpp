#include "actions/AutorunInf.h"

#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/Text.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr size_t kShortestRecord = 25;
constexpr int32_t kDefaultDelay = 2;
constexpr int32_t kShortestDelay = 1;
constexpr int32_t kLongestDelay = 10;

std::wstring DecodeUnicodeText(const uint8_t* data, size_t size) {
    if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF)
        return FromUtf8(std::string(reinterpret_cast<const char*>(data + 3), size - 3));
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE)
        return DecodeUtf16Le(data + 2, size - 2);
    return DecodeUtf16Le(data, size);
}

// The first occurrence of key + "=" anywhere in the record, up to the next U+00B6 (the lookup of
// section records, kept here so the launcher links no more than it needs).
std::wstring Value(const std::wstring& record, const std::wstring& key) {
    const std::wstring pattern = key + L"=";
    const size_t at = record.find(pattern);
    if (at == std::wstring::npos)
        return {};
    const size_t start = at + pattern.size();
    const size_t end = record.find(kRecordSeparator, start);
    return record.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
}

int32_t Delay(const std::wstring& record, const std::wstring& key) {
    const std::wstring value = Value(record, key);
    return value.empty() ? kDefaultDelay : std::clamp(WToL(value), kShortestDelay, kLongestDelay);
}

} // namespace

std::wstring AutorunRecord(const uint8_t* data, size_t size) {
    if (!data || size == 0)
        return {};
    const std::wstring text = DecodeUnicodeText(data, size);
    // Read line by line in text mode: CR LF reads as a line end, a lone CR stays in the line, and
    // a line is a C string, so it ends at a NUL. Every line, the last one too, gets CR LF.
    std::wstring joined;
    joined.reserve(text.size() + 2);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(L'\n', start);
        const bool lastLine = end == std::wstring::npos;
        if (lastLine)
            end = text.size();
        size_t lineEnd = end;
        if (!lastLine && lineEnd > start && text[lineEnd - 1] == L'\r')
            --lineEnd;
        lineEnd = static_cast<size_t>(std::find(text.begin() + static_cast<std::ptrdiff_t>(start),
                                                text.begin() + static_cast<std::ptrdiff_t>(lineEnd),
                                                L'\0') -
                                      text.begin());
        joined.append(text, start, lineEnd - start);
        joined += L"\r\n";
        start = end + 1;
    }
    std::replace(joined.begin(), joined.end(), L'\r', kRecordSeparator);
    std::replace(joined.begin(), joined.end(), L'\n', kRecordSeparator);
    return joined;
}

AutorunSettings ParseAutorun(const std::wstring& record) {
    AutorunSettings settings;
    if (record.size() <= kShortestRecord)
        return settings;
    settings.read = true;
    settings.exe = Value(record, L"MIRO-EXE");
    settings.param = Value(record, L"MIRO-PARAM");
    settings.label = Value(record, L"MIRO-LABEL");
    settings.info1 = Value(record, L"MIRO-INFO1");
    settings.info2 = Value(record, L"MIRO-INFO2");
    settings.image = Value(record, L"MIRO-IMAGE");
    settings.doc = Value(record, L"MIRO-DOC");
    settings.startDelay = Delay(record, L"MIRO-DELAY1");
    settings.closeDelay = Delay(record, L"MIRO-DELAY2");
    return settings;
}

AutorunSettings ReadAutorunInf(const std::wstring& folder) {
    const std::wstring path = JoinPath(folder, L"Autorun.inf");
    if (!FileExists(path) || Files().IsFolder(path))
        return {};
    const std::unique_ptr<IReadStream> input = Files().OpenForRead(path);
    if (!input)
        return {};
    // Only the start is read: a huge file would otherwise hold the window back for seconds and
    // take memory several times its size.
    std::vector<uint8_t> bytes(
        static_cast<size_t>(std::min<uint64_t>(input->Size(), kMaxAutorunBytes)));
    size_t got = 0;
    while (got < bytes.size()) {
        const size_t read = input->Read(bytes.data() + got, bytes.size() - got);
        if (read == 0)
            break;
        got += read;
    }
    bytes.resize(got);
    return ParseAutorun(AutorunRecord(bytes.data(), bytes.size()));
}
