#pragma once
// One picture from a file, a block of memory (an archive entry) or the program's resources, in
// the formats the OLE picture loader takes (bitmap, JPEG, GIF, icon, metafiles) and, where it
// refuses, those of the Windows imaging codecs (PNG on Windows). Reports its size in screen
// pixels and draws itself stretched into a rectangle or fitted into an area.
#include "model/IPictureTarget.h"
#include "ui/PicturePixels.h"
#include "ui/WicBitmap.h"
#include "win/ComPtr.h"
#include "win/GdiHandles.h"

#include <cstdint>
#include <memory>
#include <string>

struct IPicture;

class CPicture : public IPictureTarget {
public:
    CPicture();
    ~CPicture() override;
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;
    // Moves stay on one thread: an OLE picture belongs to the apartment that made it. What may
    // cross to another thread is PicturePixels (TakePixels, AdoptPixels).
    CPicture(CPicture&&) noexcept;
    CPicture& operator=(CPicture&&) noexcept;

    // A name that starts with "RESSOURCE:" names a program resource (see LoadFromResource);
    // any other name a file. True when a picture is loaded.
    bool Load(const std::wstring& name);
    // The whole file; one double quote at either end of the name is dropped.
    bool LoadFromFile(const std::wstring& path) override;
    // A copy of size bytes at data; the caller keeps its data.
    bool LoadFromMemory(const uint8_t* data, size_t size) override;
    // "RESSOURCE:" + five digits of the resource number + one separator + the resource type,
    // from module (the program itself when null). Sizes count 96 pixels to the inch.
    bool LoadFromResource(const std::wstring& name, HMODULE module = nullptr);
    // Releases the picture.
    void Clear();

    // Moves the picture out as plain pixels that another thread may draw (see AdoptPixels); what
    // was loaded is released here, on the thread that loaded it. False, and the picture kept, for
    // what is rendered anew at every size (icons, metafiles) or blended with what it is drawn on.
    bool TakePixels(PicturePixels& pixels);
    // Shows pixels that TakePixels made, on this thread or another; draws as the picture they were
    // taken from. True when they hold a picture.
    bool AdoptPixels(PicturePixels pixels);
    // The picture is held as plain pixels only, with no COM object.
    bool IsPlainPixels() const { return valid_ && !picture_ && pixels_.bitmap; }

    // The whole picture stretched into rect; false without a DC, a picture or an area.
    bool Draw(HDC dc, const RECT& rect);
    // The picture with its proportions kept inside area (never enlarged), centred.
    bool DrawFitted(HDC dc, const RECT& area);
    // Replaces bitmap by a width x height bitmap compatible with dc holding the picture
    // stretched; true when the picture was drawn into it.
    bool MakeBitmap(HDC dc, UniqueBitmap& bitmap, int width, int height);

    bool IsValid() const { return valid_; }
    int32_t GetWidth() const { return width_; }
    int32_t GetHeight() const { return height_; }
    uint32_t GetDataSize() const { return dataSize_; }
    const std::wstring& GetFileName() const { return fileName_; }
    const std::wstring& GetLastErrorText() const { return lastError_; }
    const RECT& GetDrawnRect() const { return drawnRect_; }
    // Also show load and draw errors in a message box.
    void SetReportErrors(bool report) { reportErrors_ = report; }

private:
    bool LoadBytes(const uint8_t* data, size_t size, bool screenResolution);
    // Through the OLE loader; result is the loader's answer.
    bool LoadWithOle(const uint8_t* data, size_t size, HRESULT& result);
    void TakeSizes(int32_t himetricWidth, int32_t himetricHeight, int32_t ppiX, int32_t ppiY);
    void SetError(const std::wstring& text, bool box);
    // Scaling a picture costs far more than copying it, and a page draws its pictures at the
    // same sizes again and again: an opaque bitmap or a decoded (alpha) picture is kept scaled
    // to the size it was last drawn at and copied from there.
    bool Cacheable();
    bool DrawScaled(HDC dc, const RECT& rect);
    bool DrawFromCache(HDC dc, const RECT& rect);
    bool DrawPixels(HDC dc, const RECT& rect);
    // The picture drawn one to one into a bitmap of its own size, what was there kept around it.
    bool RenderOnto(UniqueBitmap& bitmap, int width, int height);

    bool reportErrors_ = false;
    std::wstring lastError_;
    uint32_t dataSize_ = 0;
    ComPtr<IPicture> picture_;
    // The picture as pixels: decoded by the imaging codecs (alpha), or handed over by the thread
    // that loaded it (AdoptPixels).
    WicBitmap pixels_;
    bool pixelsAlpha_ = false;
    UniqueBitmap pixelsMask_; // a bitmap's transparent colour (see PicturePixels)
    int32_t himetricWidth_ = 0;
    int32_t himetricHeight_ = 0;
    int32_t height_ = 0;
    int32_t width_ = 0;
    bool valid_ = false;
    std::wstring fileName_;
    RECT drawnRect_{};
    UniqueBitmap cache_; // 32-bit top-down DIB, premultiplied alpha for decoded pictures
    int32_t cacheWidth_ = 0;
    int32_t cacheHeight_ = 0;
    int cacheable_ = -1; // asked of the picture once: -1 not yet, else 0 or 1
};
