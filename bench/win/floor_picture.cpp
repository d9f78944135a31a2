// The menu's same-work floor for the start-to-first-paint benchmark: what Menu.exe cannot leave
// out before its first paint, done the plainest way. It imports the libraries the menu imports
// (ole32, oleaut32 and shell32 besides the floor's), carries the menu's manifest (common controls
// 6), decodes the page's background picture with the codec the menu uses (the OLE picture loader;
// the imaging codecs for what it refuses, PNG on Windows) on its one thread, then opens the menu
// window's frame with an 800 x 520 client area and paints the picture into it once.
//
//   floor_picture PICTURE
#include "FloorWindow.h"
#include "ui/WicBitmap.h"

#include <ole2.h>
#include <olectl.h>
#include <shellapi.h>

#include <vector>

namespace {

IPicture* gPicture = nullptr;
WicBitmap gPixels;

std::vector<uint8_t> ReadBytes(const wchar_t* path) {
    std::vector<uint8_t> bytes;
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    LARGE_INTEGER size{};
    DWORD read = 0;
    if (GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < 0x7FFFFFFF) {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        if (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
            read != bytes.size())
            bytes.clear();
    }
    CloseHandle(file);
    return bytes;
}

bool Decode(const wchar_t* path) {
    const std::vector<uint8_t> bytes = ReadBytes(path);
    if (bytes.empty())
        return false;
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    void* target = copy ? GlobalLock(copy) : nullptr;
    if (!target)
        return false;
    memcpy(target, bytes.data(), bytes.size());
    GlobalUnlock(copy);
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(copy, TRUE, &stream)))
        return false;
    const HRESULT result = OleLoadPicture(stream, static_cast<LONG>(bytes.size()), FALSE,
                                          IID_IPicture, reinterpret_cast<void**>(&gPicture));
    stream->Release();
    return SUCCEEDED(result) || DecodeWithWic(bytes.data(), bytes.size(), gPixels);
}

void Paint(HDC dc, const RECT& client) {
    if (gPicture) {
        OLE_XSIZE_HIMETRIC width = 0;
        OLE_YSIZE_HIMETRIC height = 0;
        gPicture->get_Width(&width);
        gPicture->get_Height(&height);
        gPicture->Render(dc, 0, 0, client.right, client.bottom, 0, height, width, -height, nullptr);
    } else {
        DrawWicBitmap(dc, gPixels, client);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    StartupMark("floor: start");
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const bool decoded = arguments && count > 1 && Decode(arguments[1]);
    LocalFree(arguments);
    if (!decoded)
        return 1;
    StartupMark("floor: picture decoded");
    // The menu window's frame: a pop-up with caption and border.
    const int code = RunFloorWindow(
        instance, show,
        {L"Floor Picture", 800, 520, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, &Paint});
    if (gPicture)
        gPicture->Release();
    return code;
}
