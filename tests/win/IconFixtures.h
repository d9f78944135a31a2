#pragma once
// Icon files for the icon tests, written byte by byte: square images of one colour at a colour
// depth, and the file's directory in front of them.
#include <cstdint>
#include <string>
#include <vector>

namespace icon_fixtures {

inline void Put16(std::string& out, uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

inline void Put32(std::string& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// A square opaque DIB image in one colour (0xRRGGBB): palette images use entry 0 for every
// pixel, 32-bit images carry the colour with full alpha.
inline std::string SolidImage(int width, int bitsPerPixel, uint32_t rgb) {
    std::string out;
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(width));
    Put32(out, static_cast<uint32_t>(width * 2));
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(bitsPerPixel));
    for (int i = 0; i < 6; ++i)
        Put32(out, 0);
    const size_t row = static_cast<size_t>((bitsPerPixel * width + 31) / 32 * 4);
    if (bitsPerPixel <= 8) {
        Put32(out, rgb);
        out.append((size_t{4} << bitsPerPixel) - 4, '\0');
        out.append(row * static_cast<size_t>(width), '\0');
    } else {
        for (int i = 0; i < width * width; ++i)
            Put32(out, rgb | 0xFF000000u);
    }
    out.append(static_cast<size_t>((width + 31) / 32 * 4 * width), '\0'); // mask: all opaque
    return out;
}

inline std::string IconFileBytes(const std::vector<std::string>& images) {
    std::string out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(images.size()));
    size_t offset = 6 + 16 * images.size();
    for (const auto& image : images) {
        out.append(8, '\0');
        Put32(out, static_cast<uint32_t>(image.size()));
        Put32(out, static_cast<uint32_t>(offset));
        offset += image.size();
    }
    for (const auto& image : images)
        out += image;
    return out;
}

} // namespace icon_fixtures
