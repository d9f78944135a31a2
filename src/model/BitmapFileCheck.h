#pragma once
// A bitmap file (".bmp") is handed to the picture loader only when its headers and pixel rows are
// all there: the loader takes the sizes from the headers and reads past the end of a cut file.
#include <cstddef>
#include <cstdint>

// True when data starts with the bitmap file signature "BM".
bool IsBitmapFile(const uint8_t* data, size_t size);
// True for a bitmap file whose file and info headers are complete, whose sizes are sane and whose
// pixel data (uncompressed rows, or the stated size of compressed data) lies inside size bytes.
bool IsCompleteBitmapFile(const uint8_t* data, size_t size);
