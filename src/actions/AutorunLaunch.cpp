#include "actions/AutorunLaunch.h"

#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/Text.h"
#include "model/CurrentDirPlaceholder.h"

namespace {

const wchar_t* const kPictureExtensions[] = {L"gif", L"jpg", L"bmp", L"png"};
const wchar_t* const kIndexPages[] = {L"\\index.htm", L"\\index.html", L"\\Menu\\index.htm",
                                      L"\\Menu\\index.html"};

bool IsFile(const std::wstring& path) {
    return FileExists(path) && !Files().IsFolder(path);
}

std::wstring StartPicture(const AutorunSettings& settings, const std::wstring& folder) {
    if (!settings.read || settings.image.empty())
        return {};
    const std::wstring path = ResolveLaunchPath(settings.image, folder);
    if (!IsFile(path))
        return {};
    for (const wchar_t* extension : kPictureExtensions)
        if (HasExtension(path, extension))
            return path;
    return {};
}

std::wstring HtmlPage(const AutorunSettings& settings, const std::wstring& folder) {
    if (!settings.doc.empty()) {
        // MIRO-DOC is always relative to the launcher's folder, written with or without "\".
        const std::wstring page =
            settings.doc[0] == L'\\' ? folder + settings.doc : JoinPath(folder, settings.doc);
        if (IsFile(page) && (HasExtension(page, L"htm") || HasExtension(page, L"html")))
            return page;
        // Missing or not HTML: the index pages are looked for, as without MIRO-DOC.
    }
    for (const wchar_t* index : kIndexPages)
        if (IsFile(folder + index))
            return folder + index;
    return {};
}

} // namespace

std::wstring ResolveLaunchPath(const std::wstring& value, const std::wstring& folder) {
    if (value.find(kCurrentDirPlaceholder) == std::wstring::npos)
        return JoinPath(folder, value);
    std::wstring path = value;
    ReplaceFirst(path, kCurrentDirPlaceholder, folder);
    return path;
}

LaunchChoice ChooseLaunch(const AutorunSettings& settings, const std::wstring& folder) {
    LaunchChoice choice;
    if (!settings.exe.empty() && HasExtension(settings.exe, L"exe")) {
        const std::wstring program = ResolveLaunchPath(settings.exe, folder);
        if (IsFile(program)) {
            choice.program = program;
            choice.programFound = true;
        }
    }
    choice.picture = StartPicture(settings, folder);
    for (const wchar_t* menu : {L"\\Menu\\Menu.exe", L"\\Menu.exe"}) {
        if (!choice.programFound && IsFile(folder + menu)) {
            choice.program = folder + menu;
            choice.programFound = true;
        }
    }
    if (!choice.programFound)
        choice.page = HtmlPage(settings, folder);
    return choice;
}

bool IsStartPictureSize(int32_t width, int32_t height) {
    return width > 478 && width < 498 && height >= 320 && height < 341;
}

bool IsGermanLanguage(unsigned languageId) {
    return (languageId & 0xFF) == 0x07;
}

std::wstring LaunchFolder(const std::wstring& path) {
    std::wstring folder;
    GetFolder(path, folder);
    return folder;
}

Rect LauncherWindowRect(int32_t workWidth, int32_t workHeight, int32_t outerWidth,
                        int32_t outerHeight) {
    const int32_t left = (workWidth - outerWidth) / 2;
    const int32_t top = (workHeight - outerHeight) / 2;
    return {left, top, left + outerWidth, top + outerHeight};
}
