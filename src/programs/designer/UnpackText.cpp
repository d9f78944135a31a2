#include "programs/designer/UnpackText.h"

#include "base/Text.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/Resources.h"

#include <windows.h>

namespace {

// A message box stays on the screen: the rest of a long list is counted.
constexpr size_t kMostListed = 20;

std::wstring ShownName(const std::wstring& name) {
    return Printable(name);
}

std::wstring EntryReason(const LeftOutEntry& entry) {
    const std::wstring name = ShownName(entry.name);
    switch (entry.verdict.reason) {
    case EntryLeftOut::kNoFileName:
        return Format(IDS_LEFT_OUT_NO_NAME, name);
    case EntryLeftOut::kOutsideFolder:
        return Format(IDS_LEFT_OUT_OUTSIDE, name);
    case EntryLeftOut::kDeviceName:
        return Format(IDS_LEFT_OUT_DEVICE, name, ShownName(entry.verdict.device));
    case EntryLeftOut::kBadCharacter:
        return Format(IDS_LEFT_OUT_CHARACTER, name,
                      ShownName(std::wstring(1, entry.verdict.character)));
    case EntryLeftOut::kSameFile:
        return Format(IDS_LEFT_OUT_SAME_FILE, name, ShownName(entry.verdict.earlier));
    case EntryLeftOut::kUnderFile:
        return Format(IDS_LEFT_OUT_UNDER_FILE, name, ShownName(entry.verdict.earlier));
    case EntryLeftOut::kOverFolder:
        return Format(IDS_LEFT_OUT_OVER_FOLDER, name, ShownName(entry.verdict.earlier));
    case EntryLeftOut::kNone:
        break;
    }
    return name;
}

} // namespace

std::wstring SystemErrorText(unsigned long error) {
    static constexpr std::pair<unsigned long, UINT> kTexts[] = {
        {ERROR_DISK_FULL, IDS_ERROR_DISK_FULL},
        {ERROR_HANDLE_DISK_FULL, IDS_ERROR_DISK_FULL},
        {ERROR_WRITE_PROTECT, IDS_ERROR_WRITE_PROTECTED},
        {ERROR_ACCESS_DENIED, IDS_ERROR_ACCESS_DENIED}};
    const UINT id = TextIdOf(kTexts, error, 0);
    if (id != 0)
        return LoadResourceString(id);
    wchar_t* text = nullptr;
    const DWORD length =
        error == 0
            ? 0
            : FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring shown = length > 0 && text ? std::wstring(text, length) : std::wstring();
    LocalFree(text);
    while (!shown.empty() && (shown.back() == L'\n' || shown.back() == L'\r' ||
                              shown.back() == L' ' || shown.back() == L'.'))
        shown.pop_back();
    return shown.empty() ? Format(IDS_ERROR_NUMBER, std::to_wstring(error)) : shown;
}

std::wstring UnpackFailureText(const ArchiveUnpackResult& result, const std::wstring& folder) {
    std::wstring why;
    switch (result.failure) {
    case UnpackFailure::kFolderExists:
        why = LoadResourceString(IDS_UNPACK_FOLDER_EXISTS);
        break;
    case UnpackFailure::kCannotCreateFolder:
        why =
            Format(IDS_UNPACK_CANNOT_MAKE, result.failedPath, SystemErrorText(result.systemError));
        break;
    case UnpackFailure::kCannotWrite:
        why =
            Format(IDS_UNPACK_CANNOT_WRITE, result.failedPath, SystemErrorText(result.systemError));
        break;
    case UnpackFailure::kWrittenDiffers:
        why = Format(IDS_UNPACK_DIFFERS, result.failedPath);
        break;
    case UnpackFailure::kNone:
        break;
    }
    return Format(result.removedAll ? IDS_UNPACK_NOT_UNPACKED : IDS_UNPACK_NOT_ALL_REMOVED, folder,
                  why);
}

std::wstring LeftOutText(const ArchiveUnpackResult& result, const std::wstring& folder) {
    if (result.leftOut.empty())
        return L"";
    std::wstring lines;
    for (size_t i = 0; i < result.leftOut.size() && i < kMostListed; ++i)
        lines += L"\n" + EntryReason(result.leftOut[i]);
    if (result.leftOut.size() > kMostListed)
        lines += L"\n" + Format(IDS_UNPACK_LEFT_OUT_MORE,
                                std::to_wstring(result.leftOut.size() - kMostListed));
    return Format(IDS_UNPACK_LEFT_OUT, folder, lines.substr(1));
}
