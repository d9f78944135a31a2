#include "ui/CPicture.h"

#include "base/Platform.h"
#include "model/BitmapFileCheck.h"
#include "model/PictureLayout.h"
#include "win/ComApartment.h"
#include "win/DiskFiles.h"

#include <ole2.h>
#include <olectl.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const wchar_t kResourcePrefix[] = L"RESSOURCE:";
// Has to equal the length of kResourcePrefix without its terminator, because both the comparison
// and the digit positions count from it.
constexpr size_t kResourcePrefixLength = 10;
constexpr size_t kResourceNumberLength = 5;

// What went wrong opening a file, in the words users know from other programs.
std::wstring FileErrorText(DWORD error, const std::wstring& name) {
    const std::wstring quoted = L"'" + name + L"'";
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
    case ERROR_NOT_READY:
        return quoted + L" was not found.\t";
    case ERROR_ACCESS_DENIED:
        return L"Access to " + quoted + L" was denied.\t";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return L"A sharing violation occurred while accessing " + quoted + L".\t";
    case ERROR_TOO_MANY_OPEN_FILES:
        return L"Too many open files while accessing " + quoted + L".\t";
    default:
        return L"An unexpected error occurred while accessing " + quoted + L".\t";
    }
}

// The screen's logical resolution, or 96 when no screen can be asked.
void ScreenPixelsPerInch(int32_t& x, int32_t& y) {
    x = y = kDefaultPixelsPerInch;
    const WindowDC screen(nullptr);
    if (!screen)
        return;
    const int px = GetDeviceCaps(screen.Get(), LOGPIXELSX);
    const int py = GetDeviceCaps(screen.Get(), LOGPIXELSY);
    if (px > 0)
        x = px;
    if (py > 0)
        y = py;
}

} // namespace

CPicture::CPicture() = default;
CPicture::~CPicture() = default;
CPicture::CPicture(CPicture&&) noexcept = default;
CPicture& CPicture::operator=(CPicture&&) noexcept = default;

void CPicture::Clear() {
    picture_.Reset();
    pixels_ = WicBitmap{};
    pixelsAlpha_ = false;
    pixelsMask_.Reset();
    himetricWidth_ = himetricHeight_ = 0;
    height_ = width_ = 0;
    dataSize_ = 0;
    valid_ = false;
    cache_.Reset();
    cacheWidth_ = cacheHeight_ = 0;
    cacheable_ = -1;
}

// The text is stored even when reportErrors_ is off; the message box needs both box and
// reportErrors_.
void CPicture::SetError(const std::wstring& text, bool box) {
    lastError_ = text;
    if (box && reportErrors_)
        MessageBoxes().Show(text, L"CPicture Error", kMbOk | kMbIconError);
}

bool CPicture::Load(const std::wstring& name) {
    if (name.compare(0, kResourcePrefixLength, kResourcePrefix) == 0)
        return LoadFromResource(name);
    return LoadFromFile(name);
}

bool CPicture::LoadFromFile(const std::wstring& path) {
    Clear();
    std::wstring name = path;
    if (!name.empty() && name.front() == L'"')
        name.erase(0, 1);
    if (!name.empty() && name.back() == L'"')
        name.pop_back();

    std::vector<uint8_t> bytes;
    bool complete = false;
    {
        const UniqueFile file = OpenFileForReading(name);
        if (!file) {
            SetError(FileErrorText(GetLastError(), name), true);
            return false;
        }
        LARGE_INTEGER size{};
        complete = GetFileSizeEx(file.Get(), &size) && size.QuadPart <= 0x7FFFFFFF;
        if (complete) {
            bytes.resize(static_cast<size_t>(size.QuadPart));
            DWORD read = 0;
            complete =
                bytes.empty() || (ReadFile(file.Get(), bytes.data(),
                                           static_cast<DWORD>(bytes.size()), &read, nullptr) &&
                                  read == bytes.size());
        }
    } // closed before the picture is made of the bytes
    if (!complete || !LoadFromMemory(bytes.data(), bytes.size()))
        return false;
    fileName_ = name;
    return true;
}

bool CPicture::LoadFromMemory(const uint8_t* data, size_t size) {
    return LoadBytes(data, size, true);
}

bool CPicture::LoadFromResource(const std::wstring& name, HMODULE module) {
    Clear();
    // The name is the prefix, five digits, one separator and the resource type. In
    // RESSOURCE:00123/JPG the digits sit at 10 to 14, the separator at 15 and the type starts at
    // 16, giving number 123 and type JPG. The separator itself is not checked.
    const size_t typeStart = kResourcePrefixLength + kResourceNumberLength + 1;
    unsigned number = 0;
    bool wellFormed =
        name.compare(0, kResourcePrefixLength, kResourcePrefix) == 0 && name.size() > typeStart;
    // The loop ends at the first character that is not a digit. The length test above keeps the
    // index inside the name, and five digits give 99999 at most, so number cannot overflow.
    for (size_t i = 0; wellFormed && i < kResourceNumberLength; ++i) {
        const wchar_t c = name[kResourcePrefixLength + i];
        wellFormed = c >= L'0' && c <= L'9';
        number = number * 10 + static_cast<unsigned>(c - L'0');
    }
    if (!module)
        module = GetModuleHandleW(nullptr);
    const std::wstring type = wellFormed ? name.substr(typeStart) : std::wstring();
    // Resource numbers are 16 bits; a larger one would silently name another resource.
    HRSRC info = wellFormed && number > 0 && number <= 0xFFFF
                     ? FindResourceW(module, MAKEINTRESOURCEW(number), type.c_str())
                     : nullptr;
    if (!info) {
        SetError(L"FindResource() Failed\t", true);
        return false;
    }
    HGLOBAL handle = LoadResource(module, info);
    if (!handle) {
        SetError(L"LoadResource() Failed\t", true);
        return false;
    }
    const auto* data = static_cast<const uint8_t*>(LockResource(handle));
    if (!data) {
        SetError(L"LockResource() Failed\t", true);
        return false;
    }
    // The resource memory belongs to the module and is not freed here. The false makes the sizes
    // count at the default resolution instead of the screen's, so a resource has the same pixel
    // size on every screen.
    return LoadBytes(data, SizeofResource(module, info), false);
}

bool CPicture::LoadWithOle(const uint8_t* data, size_t size, HRESULT& result) {
    // Stays E_ABORT unless the loader itself ran: without a copy or stream there is no point in
    // asking the codecs either.
    result = E_ABORT;
    // The stream owns a movable copy of the bytes and frees it when released.
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    void* target = copy ? GlobalLock(copy) : nullptr;
    if (!target) {
        if (copy)
            GlobalFree(copy);
        SetError(L"Can not allocate enough memory\t", true);
        return false;
    }
    std::memcpy(target, data, size);
    GlobalUnlock(copy);
    ComPtr<IStream> stream;
    if (FAILED(CreateStreamOnHGlobal(copy, TRUE, stream.Put())) || !stream) {
        GlobalFree(copy);
        if (reportErrors_)
            lastError_ = L"CreateStreamOnHGlobal(...) failed";
        return false;
    }
    ComPtr<IPicture> picture;
    result = OleLoadPicture(stream.Get(), static_cast<LONG>(size), FALSE, IID_IPicture,
                            picture.PutVoid());
    stream.Reset();
    if (SUCCEEDED(result) && picture) {
        picture_ = std::move(picture);
        return true;
    }
    if (SUCCEEDED(result))
        result = E_NOINTERFACE;
    return false;
}

bool CPicture::LoadBytes(const uint8_t* data, size_t size, bool screenResolution) {
    Clear();
    // OleLoadPicture takes the size as a signed 32-bit count.
    if (!data || size == 0 || size > 0x7FFFFFFF)
        return false;
    // The loader sizes a bitmap by its headers alone and takes a cut file as a whole one.
    if (IsBitmapFile(data, size) && !IsCompleteBitmapFile(data, size)) {
        SetError(L"OleLoadPicture failed\t", false);
        return false;
    }
    // Both the OLE loader and the codecs are COM code and need COM set up on the calling thread
    // first.
    EnsureComApartment();

    int32_t ppiX = kDefaultPixelsPerInch, ppiY = kDefaultPixelsPerInch;
    if (screenResolution)
        ScreenPixelsPerInch(ppiX, ppiY);

    HRESULT oleResult = S_OK;
    // The outcome takes one of four ways: the OLE loader made a picture, it could not even be
    // started (E_ABORT, no second try), the codecs decoded the bytes, or both failed. In the last
    // case the message goes by the OLE result, as the codecs report just true or false.
    if (LoadWithOle(data, size, oleResult)) {
        OLE_XSIZE_HIMETRIC himetricWidth = 0;
        OLE_YSIZE_HIMETRIC himetricHeight = 0;
        picture_->get_Width(&himetricWidth);
        picture_->get_Height(&himetricHeight);
        TakeSizes(himetricWidth, himetricHeight, ppiX, ppiY);
    } else if (oleResult == E_ABORT) {
        return false;
    } else if (DecodeWithWic(data, size, pixels_)) {
        pixelsAlpha_ = true;
        // The codecs know only pixels: count them at the resolution the sizes are taken at, as
        // the OLE loader does for bitmaps, so the picture keeps its pixel size.
        TakeSizes(PixelsToHimetric(pixels_.width, ppiX), PixelsToHimetric(pixels_.height, ppiY),
                  ppiX, ppiY);
    } else {
        switch (oleResult) {
        case E_NOINTERFACE:
            SetError(L"IPicture interface is not supported\t", true);
            break;
        case E_POINTER:
            SetError(L"The stream is not valid\t", true);
            break;
        default:
            if (FAILED(oleResult))
                SetError(L"OleLoadPicture failed\t", false);
            break;
        }
        return false;
    }
    dataSize_ = static_cast<uint32_t>(size);
    // A picture may decode and still have a side that comes to 0 pixels. It counts as not loaded,
    // and everything taken so far is dropped.
    if (!valid_) {
        Clear();
        return false;
    }
    return true;
}

void CPicture::TakeSizes(int32_t himetricWidth, int32_t himetricHeight, int32_t ppiX,
                         int32_t ppiY) {
    himetricWidth_ = himetricWidth;
    himetricHeight_ = himetricHeight;
    // HIMETRIC units are hundredths of a millimetre, 2540 to the inch, so 2540 units at 96 pixels
    // per inch make 96 pixels. The same picture gets more pixels on a screen with a higher
    // resolution.
    width_ = HimetricToPixels(himetricWidth, ppiX);
    height_ = HimetricToPixels(himetricHeight, ppiY);
    valid_ = (picture_ || pixels_.bitmap) && width_ > 0 && height_ > 0;
}

bool CPicture::Draw(HDC dc, const RECT& rect) {
    if (!dc || (!picture_ && !pixels_.bitmap) || rect.right <= rect.left || rect.bottom <= rect.top)
        return false;
    // If the cached copy cannot be made or drawn, the picture is rendered straight to the target;
    // an error is reported when that fails as well. An empty rectangle was already refused above
    // without an error text.
    const bool drawn = (Cacheable() && DrawFromCache(dc, rect)) || DrawScaled(dc, rect);
    if (!drawn) {
        SetError(L"Can not allocate enough memory\t", true);
        return false;
    }
    drawnRect_ = rect;
    return true;
}

bool CPicture::Cacheable() {
    if (cacheable_ < 0) {
        // Icons, metafiles and bitmaps with a transparent colour are rendered each time.
        short type = PICTYPE_UNINITIALIZED;
        DWORD attributes = 0;
        // Decided once per picture and kept as 0 or 1 until Clear. A masked picture is left out
        // because the cached copy is laid down with BitBlt, which would cover the background under
        // its transparent parts.
        cacheable_ = (pixels_.bitmap && !pixelsMask_) ||
                     (picture_ && SUCCEEDED(picture_->get_Type(&type)) && type == PICTYPE_BITMAP &&
                      SUCCEEDED(picture_->get_Attributes(&attributes)) &&
                      !(attributes & PICTURE_TRANSPARENT));
    }
    return cacheable_ == 1;
}

bool CPicture::DrawFromCache(HDC dc, const RECT& rect) {
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    // Opaque pixels at the size asked for are their own scaled copy.
    if (!picture_ && !pixelsMask_ && width == pixels_.width && height == pixels_.height)
        return DrawPixels(dc, rect);
    const MemoryDC memory(dc);
    if (!memory)
        return false;
    bool drawn = false;
    // The cache holds one size. Drawing at another size replaces it, so a caller that alternates
    // between two sizes scales anew each time.
    if (!cache_ || cacheWidth_ != width || cacheHeight_ != height) {
        cache_ = CreateTopDownDib(dc, width, height); // zeroed: fully transparent
        if (cache_) {
            bool scaled = false;
            {
                const ScopedSelect select(memory.Get(), cache_.Get());
                // A new memory DC starts with the default stretch mode. Taking over the target's
                // makes the cached copy look like a picture scaled directly onto the target.
                SetStretchBltMode(memory.Get(), GetStretchBltMode(dc));
                scaled = DrawScaled(memory.Get(), RECT{0, 0, width, height});
            }
            // Deleted only once deselected: a bitmap still in a DC is not deleted.
            if (scaled) {
                cacheWidth_ = width;
                cacheHeight_ = height;
            } else {
                cache_.Reset();
            }
        }
    }
    if (cache_) {
        const ScopedSelect select(memory.Get(), cache_.Get());
        if (pixelsAlpha_) {
            // The constant alpha of 255 leaves the blending to the pixels' own alpha. That works
            // because the copy started fully transparent, so areas the picture does not cover keep
            // alpha 0 and leave the target as it is.
            BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
            drawn = GdiAlphaBlend(dc, rect.left, rect.top, width, height, memory.Get(), 0, 0, width,
                                  height, blend) != FALSE;
        } else {
            drawn = BitBlt(dc, rect.left, rect.top, width, height, memory.Get(), 0, 0, SRCCOPY) !=
                    FALSE;
        }
    }
    return drawn;
}

bool CPicture::DrawScaled(HDC dc, const RECT& rect) {
    bool drawn = false;
    if (picture_) {
        const HimetricSource source = WholePictureSource(himetricWidth_, himetricHeight_);
        // The target rectangle is in the coordinates of dc and the source in HIMETRIC, so Render
        // does the scaling itself. The last argument matters just for metafile targets.
        drawn = SUCCEEDED(picture_->Render(dc, rect.left, rect.top, rect.right - rect.left,
                                           rect.bottom - rect.top, source.x, source.y, source.width,
                                           source.height, nullptr));
    } else {
        drawn = DrawPixels(dc, rect);
    }
    return drawn;
}

bool CPicture::DrawPixels(HDC dc, const RECT& rect) {
    if (pixelsAlpha_)
        return DrawWicBitmap(dc, pixels_, rect);
    if (!pixels_.bitmap)
        return false;
    const MemoryDC source(dc);
    if (!source)
        return false;
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    bool drawn = true;
    // With a transparent colour, as the OLE picture renders it: the mask clears where the picture
    // goes, then the picture (black around it) is laid in.
    if (pixelsMask_) {
        // The mask is 0 where the picture is and 0xFFFFFF around it. On a target pixel 0x123456,
        // AND gives 0 inside, and the later OR puts in the picture's colour; outside, AND keeps
        // 0x123456 and OR with black changes nothing.
        const ScopedSelect select(source.Get(), pixelsMask_.Get());
        drawn = StretchBlt(dc, rect.left, rect.top, width, height, source.Get(), 0, 0,
                           pixels_.width, pixels_.height, SRCAND) != FALSE;
    }
    if (drawn) {
        const ScopedSelect select(source.Get(), pixels_.bitmap.Get());
        drawn =
            StretchBlt(dc, rect.left, rect.top, width, height, source.Get(), 0, 0, pixels_.width,
                       pixels_.height, pixelsMask_ ? SRCPAINT : SRCCOPY) != FALSE;
    }
    return drawn;
}

// Renders into a bitmap the caller made and filled beforehand; what the picture does not cover
// keeps that filling. TakePixels relies on this for its black and white backgrounds. The inner
// scope deselects the bitmap before the flush.
bool CPicture::RenderOnto(UniqueBitmap& bitmap, int width, int height) {
    if (!bitmap)
        return false;
    bool drawn = false;
    {
        const MemoryDC memory(nullptr);
        if (!memory)
            return false;
        const ScopedSelect select(memory.Get(), bitmap.Get());
        drawn = DrawScaled(memory.Get(), RECT{0, 0, width, height});
    }
    GdiFlush(); // GDI batches per thread: the pixels must be there before anyone reads them
    return drawn;
}

// Moves the picture out only once nothing can fail any more: each false return leaves this object
// as it was, still able to draw, with out empty.
bool CPicture::TakePixels(PicturePixels& out) {
    out = PicturePixels{};
    if (!valid_)
        return false;
    if (picture_) {
        // A bitmap's own pixels, rendered one to one: drawing them stretched later is what
        // rendering the picture does. Icons and metafiles are rendered anew at every size.
        short type = PICTYPE_UNINITIALIZED;
        DWORD attributes = 0;
        OLE_HANDLE handle = 0;
        BITMAP info{};
        if (FAILED(picture_->get_Type(&type)) || type != PICTYPE_BITMAP ||
            FAILED(picture_->get_Attributes(&attributes)) ||
            FAILED(picture_->get_Handle(&handle)) ||
            !GetObjectW(static_cast<HBITMAP>(LongToHandle(static_cast<LONG>(handle))), sizeof info,
                        &info) ||
            info.bmWidth <= 0 || info.bmHeight == 0)
            return false;
        // A bitmap stored top-down reports a negative height, so its absolute value is used.
        const int width = info.bmWidth, height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
        void* imageBits = nullptr;
        UniqueBitmap image = CreateTopDownDib(nullptr, width, height, &imageBits); // black
        if (!image || !RenderOnto(image, width, height))
            return false;
        UniqueBitmap mask;
        if (attributes & PICTURE_TRANSPARENT) {
            // Drawn on black and on white: where the two differ the background shows through.
            void* maskBits = nullptr;
            mask = CreateTopDownDib(nullptr, width, height, &maskBits);
            if (!mask)
                return false;
            auto* onBlack = static_cast<uint32_t*>(imageBits);
            auto* onWhite = static_cast<uint32_t*>(maskBits);
            const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
            // The second background: image began as zeroed black pixels, this one is made white
            // before the same picture is rendered onto it.
            std::fill(onWhite, onWhite + count, 0xFFFFFFu);
            if (!RenderOnto(mask, width, height))
                return false;
            for (size_t i = 0; i < count; ++i) {
                // The top byte is no colour and is masked off before comparing. Opaque red gives
                // 0xFF0000 twice and mask 0; a transparent pixel gives 0 and 0xFFFFFF and mask
                // 0xFFFFFF. A half transparent red would give about 0x800000 and 0xFF7F7F, which
                // no mask can express. The mask is written over the white rendering in place.
                const uint32_t black = onBlack[i] & 0xFFFFFF, white = onWhite[i] & 0xFFFFFF;
                if (black == white)
                    onWhite[i] = 0; // the picture's own pixel
                else if (black == 0 && white == 0xFFFFFF)
                    onWhite[i] = 0xFFFFFF; // the background's
                else
                    return false; // blended with the background: only rendering shows that
            }
        }
        out.bitmap = std::move(image);
        out.mask = std::move(mask);
        out.bitmapWidth = width;
        out.bitmapHeight = height;
        out.alpha = false;
    } else {
        out.bitmap = std::move(pixels_.bitmap);
        out.mask = std::move(pixelsMask_);
        out.bitmapWidth = pixels_.width;
        out.bitmapHeight = pixels_.height;
        out.alpha = pixelsAlpha_;
    }
    out.himetricWidth = himetricWidth_;
    out.himetricHeight = himetricHeight_;
    out.width = width_;
    out.height = height_;
    out.dataSize = dataSize_;
    out.fileName = fileName_;
    // Runs after the copies above, since it zeroes the sizes they read.
    Clear();
    return true;
}

// Takes the pixels by value, so they are released with the parameter if they are refused. The old
// picture is gone by then, as Clear comes before the checks. The sizes are taken over as they are,
// not worked out again for this screen.
bool CPicture::AdoptPixels(PicturePixels pixels) {
    Clear();
    if (!pixels.bitmap || pixels.bitmapWidth <= 0 || pixels.bitmapHeight <= 0 ||
        pixels.width <= 0 || pixels.height <= 0)
        return false;
    pixels_.bitmap = std::move(pixels.bitmap);
    pixels_.width = pixels.bitmapWidth;
    pixels_.height = pixels.bitmapHeight;
    pixelsAlpha_ = pixels.alpha;
    pixelsMask_ = std::move(pixels.mask);
    himetricWidth_ = pixels.himetricWidth;
    himetricHeight_ = pixels.himetricHeight;
    width_ = pixels.width;
    height_ = pixels.height;
    dataSize_ = pixels.dataSize;
    // As a load on the spot: one from memory keeps the name of the last file loaded.
    if (!pixels.fileName.empty())
        fileName_ = std::move(pixels.fileName);
    valid_ = true;
    return true;
}

bool CPicture::DrawFitted(HDC dc, const RECT& area) {
    const Rect fitted =
        FitPictureRect({area.left, area.top, area.right, area.bottom}, width_, height_);
    // Draw records the fitted rectangle in drawnRect_, not the whole area.
    return Draw(dc, RECT{fitted.left, fitted.top, fitted.right, fitted.bottom});
}

bool CPicture::MakeBitmap(HDC dc, UniqueBitmap& bitmap, int width, int height) {
    bitmap.Reset();
    if (!dc || width <= 0 || height <= 0)
        return false;
    // Made to match dc and not the memory DC: a new memory DC holds a 1 x 1 monochrome bitmap, and
    // a bitmap compatible with it would be monochrome too.
    bitmap.Reset(CreateCompatibleBitmap(dc, width, height));
    if (!bitmap)
        return false;
    const MemoryDC memory(dc);
    if (!memory)
        return false;
    // Declared after memory and so destroyed before it: the bitmap is deselected by the time the
    // caller uses it. If Draw fails, bitmap still holds the new bitmap, so the return value has to
    // be checked.
    const ScopedSelect select(memory.Get(), bitmap.Get());
    return Draw(memory.Get(), RECT{0, 0, width, height});
}
