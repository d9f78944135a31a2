#include "medium/TemplatePictures.h"

#include "base/ByteOrder.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

struct Color {
    double r, g, b;
};

Color FromRgb(uint32_t rgb) {
    return {static_cast<double>((rgb >> 16) & 0xFF), static_cast<double>((rgb >> 8) & 0xFF),
            static_cast<double>(rgb & 0xFF)};
}

Color Mix(const Color& a, const Color& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

const Color kWhite{255, 255, 255};
const Color kBlack{0, 0, 0};

// How much of a pixel a shape covers, from the signed distance of its centre to the shape's edge
// (negative inside): a soft edge one pixel wide.
double Coverage(double distance) {
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

double CircleDistance(double x, double y, double cx, double cy, double radius) {
    return std::hypot(x - cx, y - cy) - radius;
}

// A triangle pointing right ("play"), centred at (cx, cy), as the largest of three half-plane
// distances: exact enough for a one-pixel soft edge.
double PlayDistance(double x, double y, double cx, double cy, double size) {
    const double left = cx - size * 0.42;
    const double right = cx + size * 0.58;
    const double half = size * 0.58;
    const double slope = half / (right - left);
    const double norm = std::sqrt(1 + slope * slope);
    const double dLeft = left - x;
    const double dUpper = ((cy - half) + slope * (x - left) - y) / norm;
    const double dLower = (y - ((cy + half) - slope * (x - left))) / norm;
    return std::max({dLeft, dUpper, dLower});
}

void PutLittle16(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t bytes[2];
    WriteLe16(bytes, value);
    out.insert(out.end(), bytes, bytes + 2);
}

void PutLittle32(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t bytes[4];
    WriteLe32(bytes, value);
    out.insert(out.end(), bytes, bytes + 4);
}

uint8_t Byte(double value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

// BITMAPINFOHEADER for a bottom-up bitmap of the given height as stored.
void PutInfoHeader(std::vector<uint8_t>& out, int width, int storedHeight, int bits,
                   uint32_t imageBytes) {
    PutLittle32(out, 40);
    PutLittle32(out, static_cast<uint32_t>(width));
    PutLittle32(out, static_cast<uint32_t>(storedHeight));
    PutLittle16(out, 1);
    PutLittle16(out, static_cast<uint32_t>(bits));
    PutLittle32(out, 0); // no compression
    PutLittle32(out, imageBytes);
    PutLittle32(out, 2835); // 72 dots per inch
    PutLittle32(out, 2835);
    PutLittle32(out, 0);
    PutLittle32(out, 0);
}

std::vector<uint8_t> Bmp24(int width, int height, const std::function<Color(int, int)>& pixel) {
    const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = stride * static_cast<uint32_t>(height);
    std::vector<uint8_t> out;
    out.reserve(54 + imageBytes);
    out.push_back('B');
    out.push_back('M');
    PutLittle32(out, 54 + imageBytes);
    PutLittle32(out, 0);
    PutLittle32(out, 54);
    PutInfoHeader(out, width, height, 24, imageBytes);
    for (int y = height - 1; y >= 0; --y) {
        const size_t rowStart = out.size();
        for (int x = 0; x < width; ++x) {
            const Color c = pixel(x, y);
            out.push_back(Byte(c.b));
            out.push_back(Byte(c.g));
            out.push_back(Byte(c.r));
        }
        out.resize(rowStart + stride, 0);
    }
    return out;
}

Color Background(const TemplateColors& colors, int width, int height, double x, double y) {
    const Color top = FromRgb(colors.top);
    const Color bottom = FromRgb(colors.bottom);
    Color c = Mix(top, bottom, y / std::max(1, height - 1));
    // A soft glow in the upper right corner.
    const double glow = 1 - std::hypot(x - width * 0.86, y - height * 0.08) / (width * 0.55);
    if (glow > 0)
        c = Mix(c, FromRgb(colors.light), 0.22 * glow * glow);
    // Two waves along the bottom.
    const double wave1 = height * 0.80 + 12 * std::sin(x / 85.0) + 6 * std::sin(x / 37.0 + 1);
    c = Mix(c, Mix(FromRgb(colors.accent), bottom, 0.45), 0.55 * Coverage(wave1 - y));
    const double wave2 = height * 0.90 + 9 * std::sin(x / 61.0 + 1.3);
    c = Mix(c, Mix(bottom, kBlack, 0.35), 0.75 * Coverage(wave2 - y));
    return c;
}

} // namespace

std::vector<uint8_t> BackgroundBmp(const TemplateColors& colors, int width, int height) {
    return Bmp24(width, height,
                 [&](int x, int y) { return Background(colors, width, height, x + 0.5, y + 0.5); });
}

std::vector<uint8_t> LogoBmp(const TemplateColors& colors, int pageWidth, int pageHeight, int left,
                             int top, int size) {
    const double c = size / 2.0;
    return Bmp24(size, size, [&](int x, int y) {
        const double px = x + 0.5;
        const double py = y + 0.5;
        Color out = Background(colors, pageWidth, pageHeight, left + px, top + py);
        // A shadow, the disc, a white ring and the sign inside.
        out = Mix(out, kBlack, 0.3 * Coverage(CircleDistance(px, py, c + 1.5, c + 2, c - 3) / 3));
        out = Mix(out, FromRgb(colors.accent), Coverage(CircleDistance(px, py, c, c, c - 3)));
        const double ring = std::abs(CircleDistance(px, py, c, c, c * 0.72)) - size * 0.035;
        out = Mix(out, kWhite, Coverage(ring));
        out = Mix(out, kWhite, Coverage(PlayDistance(px, py, c, c, size * 0.3)));
        return out;
    });
}

std::vector<uint8_t> IllustrationBmp(const TemplateColors& colors, int width, int height) {
    const Color sky = Mix(FromRgb(colors.light), kWhite, 0.55);
    const Color horizon = Mix(FromRgb(colors.light), FromRgb(colors.accent), 0.35);
    const Color far = Mix(FromRgb(colors.accent), FromRgb(colors.top), 0.35);
    const Color near = Mix(FromRgb(colors.top), kBlack, 0.15);
    return Bmp24(width, height, [&](int x, int y) {
        const double px = x + 0.5;
        const double py = y + 0.5;
        Color out = Mix(sky, horizon, py / height);
        out = Mix(out, Mix(FromRgb(colors.light), FromRgb(colors.accent), 0.5),
                  Coverage(CircleDistance(px, py, width * 0.68, height * 0.42, height * 0.16)));
        const double hills = height * 0.62 + height * 0.09 * std::sin(px / width * 5.2 + 0.4);
        out = Mix(out, far, Coverage(hills - py));
        const double front = height * 0.78 + height * 0.07 * std::sin(px / width * 7.5 + 2.1);
        out = Mix(out, near, Coverage(front - py));
        return out;
    });
}

std::vector<uint8_t> IconFile32(const TemplateColors& colors) {
    constexpr int kSize = 32;
    const uint32_t pixelBytes = kSize * kSize * 4;
    const uint32_t maskBytes = kSize * 4; // one bit a pixel, rows of 4 bytes
    std::vector<uint8_t> image;
    PutInfoHeader(image, kSize, kSize * 2, 32, pixelBytes + maskBytes);
    const double c = kSize / 2.0;
    for (int y = kSize - 1; y >= 0; --y) {
        for (int x = 0; x < kSize; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            const double alpha = Coverage(CircleDistance(px, py, c, c, c - 1));
            Color color = FromRgb(colors.accent);
            const double ring = std::abs(CircleDistance(px, py, c, c, c * 0.72)) - 1.2;
            color = Mix(color, kWhite, Coverage(ring));
            color = Mix(color, kWhite, Coverage(PlayDistance(px, py, c, c, kSize * 0.3)));
            image.push_back(Byte(color.b));
            image.push_back(Byte(color.g));
            image.push_back(Byte(color.r));
            image.push_back(Byte(alpha * 255));
        }
    }
    // The AND mask: transparent where the disc does not reach, for screens without alpha.
    for (int y = kSize - 1; y >= 0; --y) {
        uint32_t bits = 0;
        for (int x = 0; x < kSize; ++x) {
            if (CircleDistance(x + 0.5, y + 0.5, c, c, c - 1) > 0)
                bits |= 0x80000000u >> x;
        }
        image.push_back(static_cast<uint8_t>(bits >> 24));
        image.push_back(static_cast<uint8_t>(bits >> 16));
        image.push_back(static_cast<uint8_t>(bits >> 8));
        image.push_back(static_cast<uint8_t>(bits));
    }
    std::vector<uint8_t> out;
    PutLittle16(out, 0);
    PutLittle16(out, 1); // an icon
    PutLittle16(out, 1); // one image
    out.push_back(kSize);
    out.push_back(kSize);
    out.push_back(0); // no palette
    out.push_back(0);
    PutLittle16(out, 1);  // planes
    PutLittle16(out, 32); // bits
    PutLittle32(out, static_cast<uint32_t>(image.size()));
    PutLittle32(out, 6 + 16);
    out.insert(out.end(), image.begin(), image.end());
    return out;
}
