#pragma once
// The pictures of the built-in project templates, drawn in code so that the tool carries no
// picture files: a page background, a logo that sits on it seamlessly, a framed illustration and
// the window icon, each in the template's colours.
#include <cstdint>
#include <vector>

struct TemplateColors {
    uint32_t top;    // 0xRRGGBB: the background's upper colour
    uint32_t bottom; // its lower colour
    uint32_t accent; // the logo, the hills and the frames
    uint32_t light;  // the sun and highlights
};

// 24-bit BMP files (and a 32-bit icon) ready to be written.
std::vector<uint8_t> BackgroundBmp(const TemplateColors& colors, int width, int height);
// The logo for the rectangle (left, top, size, size) of a page of that width and height: its
// corners show the background beneath, so it needs no transparency.
std::vector<uint8_t> LogoBmp(const TemplateColors& colors, int pageWidth, int pageHeight, int left,
                             int top, int size);
std::vector<uint8_t> IllustrationBmp(const TemplateColors& colors, int width, int height);
std::vector<uint8_t> IconFile32(const TemplateColors& colors);
