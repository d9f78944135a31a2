#pragma once
// CRC-32 of ISO 3309 / ITU-T V.42 (zip, gzip, PNG) over the low bytes of a text's characters.
#include <cstddef>
#include <cstdint>
#include <string>

class CCrc32 {
public:
    CCrc32() = default;
    virtual ~CCrc32() = default;

    // Must be called once before TextCrc.
    void BuildTable();
    // CRC of the first count characters of text (at most its length); only the low byte of each
    // UTF-16 code takes part.
    uint32_t TextCrc(const std::wstring& text, size_t count) const;

private:
    uint32_t table_[256] = {};
};
