#pragma once
// Windows icon files (.ico): a directory followed by images, each a device-independent bitmap
// (header, colour table, colour bits, transparency mask). The reader keeps the file's bytes once
// and records where every image, its colour bits and its mask lie. Nothing outside the file is
// followed: a directory or image that does not fit the file refuses the whole file, and an image
// whose header does not describe bits and mask inside its own bytes (such as the PNG images of
// newer icon files) is kept but marked unusable, so it is never chosen or made into an icon.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct IconImage {
    int width = 0;          // the header's width
    int height = 0;         // half the header's height, which counts colour bits and mask
    int64_t colorDepth = 0; // planes × bits per pixel
    int bitsPerPixel = 0;
    size_t offset = 0; // the image's bytes within the file
    size_t size = 0;
    bool usable = false;  // header, colour bits and mask lie inside the image
    size_t colorBits = 0; // offsets from the image's start; meaningful when usable
    size_t mask = 0;
};

struct IconRecord {
    std::wstring fileName;
    std::vector<uint8_t> bytes; // the whole file
    std::vector<IconImage> images;

    const uint8_t* ImageBytes(const IconImage& image) const { return bytes.data() + image.offset; }
};

enum : int {
    kMaxIconPath = 259,   // longer paths are refused
    kMaxIconChoices = 20, // the choice looks at no more images than this
    kBigIconWidth = 32,
    kSmallIconWidth = 16,
    kBitmapInfoHeaderSize = 40,
};

// Reads an icon file through Files(); none when it cannot be read or is not a sound icon file.
std::unique_ptr<IconRecord> ReadIconFile(const std::wstring& path);
// The same for bytes in memory (the record's file name stays empty).
std::unique_ptr<IconRecord> ParseIconFile(const uint8_t* data, size_t size);
// Offset of the colour bits from the start of a BITMAPINFOHEADER of size bytes: they follow the
// header (its own size field) and the colour table. -1 when the header does not fit or the bits
// would begin past size.
int64_t FindDibBits(const uint8_t* header, size_t size);
// Among the first kMaxIconChoices usable images that are width pixels wide, the one whose colour
// depth is closest to the screen depth (the first wins a tie); image 0 when none is that wide;
// -1 when the chosen image is unusable or there is none.
int ChooseIconImage(const IconRecord& record, int width, int screenDepth);
