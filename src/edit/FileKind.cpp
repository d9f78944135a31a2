#include "edit/FileKind.h"

#include "base/Text.h"

namespace {

bool Has(const std::wstring& key, const wchar_t* part) {
    return key.find(part) != std::wstring::npos;
}

} // namespace

FileKind FileKindOfKey(const std::wstring& key) {
    const std::wstring upper = ToUpper(key);
    // ICON before IMAGE: an icon file is no picture the open dialog's picture filter offers.
    if (Has(upper, L"ICON"))
        return FileKind::Icon;
    if (Has(upper, L"IMAGE") || Has(upper, L"BITMAP") || Has(upper, L"PICTURE"))
        return FileKind::Picture;
    if (Has(upper, L"SOUND"))
        return FileKind::Sound;
    if (Has(upper, L"EXE"))
        return FileKind::Program;
    if (Has(upper, L"DOC") || Has(upper, L"TEXTFILE") || Has(upper, L"NOTE") ||
        Has(upper, L"LICENSE"))
        return FileKind::Document;
    return FileKind::Any;
}

std::wstring FileKindSettingName(FileKind kind) {
    switch (kind) {
    case FileKind::Picture:
        return L"pictures";
    case FileKind::Sound:
        return L"sounds";
    case FileKind::Icon:
        return L"icons";
    case FileKind::Document:
        return L"documents";
    case FileKind::Program:
        return L"programs";
    case FileKind::Any:
        break;
    }
    return L"files";
}
