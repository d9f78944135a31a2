#include "base/CCrc32.h"

#include <algorithm>

void CCrc32::BuildTable() {
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) != 0 ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        table_[i] = value;
    }
}

uint32_t CCrc32::TextCrc(const std::wstring& text, size_t count) const {
    // A count past the end would read beyond the text: only the text itself is hashed.
    count = std::min(count, text.size());
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t byte = static_cast<uint32_t>(text[i]) & 0xFF;
        crc = (crc >> 8) ^ table_[(crc ^ byte) & 0xFF];
    }
    return ~crc;
}
