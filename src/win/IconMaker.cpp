#include "win/IconMaker.h"

#include <vector>

namespace {

const DWORD kIconFormatVersion = 0x30000;

} // namespace

int ScreenColorDepth(HWND window) {
    const WindowDC dc(window);
    return dc.Get() ? GetDeviceCaps(dc.Get(), BITSPIXEL) : 4;
}

UniqueIcon MakeIcon(const IconRecord& record, int index) {
    if (index < 0 || static_cast<size_t>(index) >= record.images.size())
        return UniqueIcon();
    const IconImage& image = record.images[static_cast<size_t>(index)];
    if (!image.usable)
        return UniqueIcon();
    // The calls take a non-const pointer; they get their own copy of the image.
    const uint8_t* begin = record.ImageBytes(image);
    std::vector<BYTE> bytes(begin, begin + image.size);
    const DWORD size = static_cast<DWORD>(bytes.size());
    HICON icon = CreateIconFromResourceEx(bytes.data(), size, TRUE, kIconFormatVersion, image.width,
                                          image.height, LR_DEFAULTCOLOR);
    if (icon == nullptr && image.bitsPerPixel != 16)
        icon = CreateIconFromResource(bytes.data(), size, TRUE, kIconFormatVersion);
    return UniqueIcon(icon);
}

bool LoadIconPair(const std::wstring& path, int screenDepth, IconPair& icons) {
    icons.bigIcon.Reset();
    icons.smallIcon.Reset();
    const auto record = ReadIconFile(path);
    if (!record)
        return false;
    icons.bigIcon = MakeIcon(*record, ChooseIconImage(*record, kBigIconWidth, screenDepth));
    icons.smallIcon = MakeIcon(*record, ChooseIconImage(*record, kSmallIconWidth, screenDepth));
    return true;
}
