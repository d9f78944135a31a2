#pragma once
// Whether a picture file of a format a menu project uses (BMP, PNG, GIF, JPEG) is whole: a file
// cut short in copying, or whose header claims more than the file holds, loads as nothing or as
// a partly grey picture. Reads structure only, decodes no pixels.
#include <cstddef>
#include <cstdint>

enum class PictureFault {
    None,          // whole, or a format this check does not know
    Empty,         // no bytes
    CutShort,      // the file ends before its end marker
    ClaimsTooMuch, // a header or chunk claims more bytes than the file holds
};

PictureFault CheckPictureFile(const uint8_t* data, size_t size);
// True when the bytes begin like a BMP, PNG, GIF or JPEG file.
bool IsKnownPictureFormat(const uint8_t* data, size_t size);
