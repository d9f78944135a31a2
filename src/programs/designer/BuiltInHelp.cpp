#include "programs/designer/BuiltInHelp.h"

#include "base/Text.h"
#include "edit/MarkdownRtf.h"
#include "programs/designer/resource.h"
#include "ui/WicBitmap.h"
#include "win/ComApartment.h"

#include <windows.h>

namespace {

std::string ResourceBytes(const wchar_t* name) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const HRSRC info = FindResourceW(instance, name, RT_RCDATA);
    const HGLOBAL handle = info ? LoadResource(instance, info) : nullptr;
    const auto* data = static_cast<const char*>(handle ? LockResource(handle) : nullptr);
    const DWORD size = info ? SizeofResource(instance, info) : 0;
    return data && size > 0 ? std::string(data, size) : std::string();
}

std::wstring ResourceText(UINT id) {
    std::string bytes = ResourceBytes(MAKEINTRESOURCEW(id));
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes.erase(0, 3);
    return FromUtf8(bytes);
}

} // namespace

std::wstring BuiltInFormatReference() {
    return ResourceText(IDR_FORMAT_REFERENCE);
}

std::wstring BuiltInDesignerGuide() {
    return ResourceText(IDR_DESIGNER_GUIDE);
}

std::wstring GuidePictureResourceName(const std::wstring& source) {
    std::wstring name = source.substr(source.find_last_of(L"/\\") + 1);
    for (wchar_t& c : name)
        if (c == L'-' || c == L'.')
            c = L'_';
    return ToUpper(name);
}

std::string BuiltInGuidePicture(const std::wstring& source, int widthTwips) {
    const std::wstring name = GuidePictureResourceName(source);
    const std::string bytes = ResourceBytes(name.c_str());
    if (bytes.empty() || !EnsureComApartment())
        return std::string();
    WicBitmap picture;
    if (!DecodeWithWic(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), picture))
        return std::string();
    DIBSECTION section{};
    if (GetObjectW(picture.bitmap.Get(), sizeof section, &section) != sizeof section ||
        !section.dsBm.bmBits)
        return std::string();
    return RtfBitmapPicture(static_cast<const uint8_t*>(section.dsBm.bmBits), picture.width,
                            picture.height, widthTwips);
}
