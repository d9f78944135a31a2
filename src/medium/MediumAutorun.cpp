#include "medium/MediumAutorun.h"

#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/Text.h"

#include <array>

namespace {

// The launcher's first line took the title at this length before a designer could set it.
constexpr size_t kMaxLauncherLabel = 100;
constexpr int kShortestDelay = 1;
constexpr int kLongestDelay = 10;
const wchar_t kHeader[] = L"[autorun]\r\nopen=Start.exe\r\nicon=Start.exe\r\nlabel=";

// Every key the launcher looks for: it takes the first "KEY=" anywhere in the file.
const std::array<const wchar_t*, 9> kLauncherKeys = {L"MIRO-EXE",   L"MIRO-PARAM",  L"MIRO-LABEL",
                                                     L"MIRO-INFO1", L"MIRO-INFO2",  L"MIRO-IMAGE",
                                                     L"MIRO-DOC",   L"MIRO-DELAY1", L"MIRO-DELAY2"};
// The ones our layout writes, in the order it writes them.
const std::array<const wchar_t*, 6> kWrittenKeys = {L"MIRO-LABEL", L"MIRO-INFO1",  L"MIRO-INFO2",
                                                    L"MIRO-IMAGE", L"MIRO-DELAY1", L"MIRO-DELAY2"};

const std::array<const wchar_t*, 4> kPictureExtensions = {L"gif", L"jpg", L"bmp", L"png"};

bool IsLineBreak(wchar_t c) {
    return c < 0x20 || c == kRecordSeparator;
}

// A line of the file: line breaks as blanks.
std::wstring OneLine(const std::wstring& text) {
    std::wstring line;
    for (wchar_t c : text)
        line += IsLineBreak(c) ? L' ' : c;
    return line;
}

// At most count characters of text, without splitting a surrogate pair.
std::wstring Cut(const std::wstring& text, size_t count) {
    if (text.size() <= count)
        return text;
    if (count > 0 && text[count - 1] >= 0xD800 && text[count - 1] <= 0xDBFF)
        --count;
    return text.substr(0, count);
}

std::wstring ExtensionOf(const std::wstring& path) {
    const std::wstring name = GetFileName(path);
    const size_t dot = name.find_last_of(L'.');
    return dot == std::wstring::npos || dot == 0 ? std::wstring() : ToLower(name.substr(dot + 1));
}

LauncherKeyCheck Problem(LauncherKeyProblem problem, const std::wstring& key,
                         const std::wstring& detail = std::wstring()) {
    LauncherKeyCheck check;
    check.problem = problem;
    check.key = key;
    check.detail = detail;
    return check;
}

LauncherKeyCheck CheckText(const std::wstring& key, const std::wstring& text) {
    for (wchar_t c : text) {
        if (IsLineBreak(c))
            return Problem(LauncherKeyProblem::kLineBreak, key);
    }
    const std::wstring inside = LauncherKeyInside(text);
    if (!inside.empty())
        return Problem(LauncherKeyProblem::kHoldsKey, key, inside);
    return {};
}

} // namespace

std::wstring LauncherKeyInside(const std::wstring& text) {
    for (const wchar_t* key : kLauncherKeys) {
        const std::wstring pattern = std::wstring(key) + L"=";
        if (text.find(pattern) != std::wstring::npos)
            return pattern;
    }
    return {};
}

LauncherKeyCheck CheckLauncherKeys(const LauncherKeys& keys) {
    const std::pair<const wchar_t*, const std::wstring*> texts[] = {
        {L"MIRO-LABEL", &keys.label}, {L"MIRO-INFO1", &keys.info1}, {L"MIRO-INFO2", &keys.info2}};
    for (const auto& [key, text] : texts) {
        const LauncherKeyCheck check = CheckText(key, *text);
        if (!check.Ok())
            return check;
    }
    const std::pair<const wchar_t*, int> delays[] = {{L"MIRO-DELAY1", keys.startDelay},
                                                     {L"MIRO-DELAY2", keys.closeDelay}};
    for (const auto& [key, delay] : delays) {
        if (delay != 0 && (delay < kShortestDelay || delay > kLongestDelay))
            return Problem(LauncherKeyProblem::kDelayOutOfRange, key);
    }
    if (!keys.picture.empty()) {
        if (Files().KindOf(keys.picture) != PathKind::kFile)
            return Problem(LauncherKeyProblem::kNoPicture, L"MIRO-IMAGE", keys.picture);
        bool shown = false;
        for (const wchar_t* extension : kPictureExtensions)
            shown = shown || ExtensionOf(keys.picture) == extension;
        if (!shown)
            return Problem(LauncherKeyProblem::kPictureKind, L"MIRO-IMAGE", keys.picture);
    }
    return {};
}

std::wstring MediumLabel(const std::wstring& title) {
    const std::wstring label = Cut(OneLine(title), kMaxMediumLabel);
    return label.empty() ? std::wstring(L"Menu") : label;
}

std::wstring LauncherPictureName(const std::wstring& picture) {
    return L"Start." + ExtensionOf(picture);
}

bool IsLauncherPictureName(const std::wstring& name) {
    for (const wchar_t* extension : kPictureExtensions) {
        if (ToLower(name) == L"start." + std::wstring(extension))
            return true;
    }
    return false;
}

std::vector<uint8_t> MediumAutorunInf(const std::wstring& title, const LauncherKeys& keys) {
    // Windows takes open=, icon= and label=; the launcher reads the MIRO- keys.
    std::wstring text = kHeader + MediumLabel(title) + L"\r\n\r\n";
    const std::wstring titleLine = Cut(OneLine(title), kMaxLauncherLabel);
    const std::wstring label = !keys.label.empty() ? keys.label
                               : titleLine.empty() ? std::wstring(L"Menu")
                                                   : titleLine;
    const std::wstring values[] = {
        label,
        keys.info1,
        keys.info2,
        keys.picture.empty() ? std::wstring() : LauncherPictureName(keys.picture),
        keys.startDelay == 0 ? std::wstring() : DecimalText(keys.startDelay),
        keys.closeDelay == 0 ? std::wstring() : DecimalText(keys.closeDelay)};
    for (size_t i = 0; i < kWrittenKeys.size(); ++i) {
        if (!values[i].empty())
            text += std::wstring(kWrittenKeys[i]) + L"=" + values[i] + L"\r\n";
    }
    return EncodeUtf16LeWithBom(text);
}

bool IsMediumAutorunInf(const std::vector<uint8_t>& bytes, std::wstring& pictureName) {
    pictureName.clear();
    if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xFE || bytes.size() % 2 != 0)
        return false;
    const std::wstring text = DecodeUtf16Le(bytes.data() + 2, bytes.size() - 2);
    const std::wstring header = kHeader;
    if (text.compare(0, header.size(), header) != 0)
        return false;
    size_t at = text.find(L"\r\n", header.size());
    if (at == std::wstring::npos || text.compare(at, 4, L"\r\n\r\n") != 0)
        return false;
    at += 4;
    // Then only the launcher's keys, each on a line of its own, in the order they are written.
    size_t next = 0;
    while (at < text.size()) {
        const size_t end = text.find(L"\r\n", at);
        if (end == std::wstring::npos)
            return false;
        const std::wstring line = text.substr(at, end - at);
        bool known = false;
        while (!known && next < kWrittenKeys.size()) {
            const std::wstring key = std::wstring(kWrittenKeys[next++]) + L"=";
            known = line.compare(0, key.size(), key) == 0;
            if (known && key == L"MIRO-IMAGE=")
                pictureName = line.substr(key.size());
        }
        if (!known)
            return false;
        at = end + 2;
    }
    return true;
}
