#pragma once
// Windows programs for tests that need one without a Windows compiler.
#include <cstdint>
#include <cstring>
#include <vector>

// A PE32+ program of one section and no resources, laid out by hand.
inline std::vector<uint8_t> MinimalProgram() {
    std::vector<uint8_t> image(0x600, 0);
    auto put16 = [&](size_t at, uint32_t v) {
        image[at] = static_cast<uint8_t>(v);
        image[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    auto put32 = [&](size_t at, uint32_t v) {
        put16(at, v);
        put16(at + 2, v >> 16);
    };
    image[0] = 'M';
    image[1] = 'Z';
    put32(0x3C, 0x80);
    image[0x80] = 'P';
    image[0x81] = 'E';
    const size_t coff = 0x84, optional = 0x98, sections = optional + 240;
    put16(coff, 0x8664);
    put16(coff + 2, 1);
    put16(coff + 16, 240);
    put16(coff + 18, 0x22);
    put16(optional, 0x20B);
    put32(optional + 16, 0x1000);   // entry point
    put32(optional + 20, 0x1000);   // base of code
    put32(optional + 24, 0x400000); // image base
    put32(optional + 32, 0x1000);   // section alignment
    put32(optional + 36, 0x200);    // file alignment
    put16(optional + 48, 6);        // subsystem version
    put32(optional + 56, 0x2000);   // size of image
    put32(optional + 60, 0x400);    // size of headers
    put16(optional + 68, 2);        // subsystem: GUI
    put32(optional + 108, 16);      // data directories
    std::memcpy(&image[sections], ".text", 5);
    put32(sections + 8, 0x200);
    put32(sections + 12, 0x1000);
    put32(sections + 16, 0x200);
    put32(sections + 20, 0x400);
    put32(sections + 36, 0x60000020);
    image[0x400] = 0xC3;
    return image;
}
