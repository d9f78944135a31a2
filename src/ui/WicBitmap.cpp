#include "ui/WicBitmap.h"

#include "win/ComPtr.h"

#include <wincodec.h>

namespace {

// Largest picture decoded: 16384 x 16384 pixels of 4 bytes is 1 GiB, far beyond any menu picture,
// and keeps the byte count well inside 32 bits.
constexpr uint32_t kMaxSide = 16384;
// Stricter than the side limit alone: 16384 x 4096 is exactly 67,108,864 pixels and passes, 16384
// x 4097 does not. At 4 bytes a pixel the largest bitmap takes 256 MiB.
constexpr uint64_t kMaxPixels = 64u * 1024u * 1024u;

bool CreateFactory(ComPtr<IWICImagingFactory>& factory) {
    return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IWICImagingFactory, factory.PutVoid()));
}

} // namespace

bool DecodeWithWic(const uint8_t* data, size_t size, WicBitmap& result) {
    result = WicBitmap{};
    if (!data || size == 0 || size > 0x7FFFFFFF)
        return false;
    ComPtr<IWICImagingFactory> factory;
    if (!CreateFactory(factory))
        return false;
    ComPtr<IWICStream> stream;
    if (FAILED(factory->CreateStream(stream.Put())) ||
        // The stream only reads from the memory.
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(data), static_cast<DWORD>(size))))
        return false;
    ComPtr<IWICBitmapDecoder> decoder;
    if (FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnLoad,
                                                decoder.Put())))
        return false;
    ComPtr<IWICBitmapFrameDecode> frame;
    if (FAILED(decoder->GetFrame(0, frame.Put())))
        return false;
    ComPtr<IWICFormatConverter> converter;
    if (FAILED(factory->CreateFormatConverter(converter.Put())) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA,
                                     WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)))
        return false;
    UINT width = 0, height = 0;
    if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0 ||
        width > kMaxSide || height > kMaxSide || uint64_t{width} * height > kMaxPixels)
        return false;

    void* bits = nullptr; // top-down, as WIC copies rows
    UniqueBitmap bitmap =
        CreateTopDownDib(nullptr, static_cast<int>(width), static_cast<int>(height), &bits);
    if (!bitmap || !bits)
        return false;
    const UINT stride = width * 4;
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits))))
        return false;
    GdiFlush();
    result.bitmap = std::move(bitmap);
    result.width = static_cast<int32_t>(width);
    result.height = static_cast<int32_t>(height);
    return true;
}

// Creating a factory does the loading; it is released at once. Failure is ignored here because
// DecodeWithWic creates its own factory and reports it.
void ReadyImagingCodecs() {
    ComPtr<IWICImagingFactory> factory;
    CreateFactory(factory);
}

bool DrawWicBitmap(HDC dc, const WicBitmap& picture, const RECT& rect) {
    if (!dc || !picture.bitmap || rect.right <= rect.left || rect.bottom <= rect.top)
        return false;
    const MemoryDC source(dc);
    if (!source)
        return false;
    // Declared after the memory DC and so destroyed first: the bitmap is deselected before its DC
    // goes.
    const ScopedSelect select(source.Get(), picture.bitmap.Get());
    // A constant alpha of 255 leaves the blending to the alpha of each pixel.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    return GdiAlphaBlend(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                         source.Get(), 0, 0, picture.width, picture.height, blend) != FALSE;
}
