#pragma once
// The description of a font as a project file stores it under "FONT": the fields of the system's
// logical-font record, read from and written to a section record. No GDI here; the ui layer turns
// a description into a system font.
#include <cstddef>
#include <cstdint>
#include <string>

struct CMIRO_LogFont {
    // The system's face-name field holds 31 characters and its terminator.
    static constexpr size_t kMaxFaceLength = 31;

    int32_t lfHeight = -13;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 400;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 1;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    std::wstring lfFaceName = L"ARIAL";

    // ARIAL, height -13, weight 400, character set 1, everything else 0.
    void Reset();
    // Resets, then takes what a well-formed "(face,height,...)" value gives. A value that is too
    // short or lacks its parentheses leaves the defaults; missing trailing fields keep theirs.
    // Returns how many of the fourteen fields were taken (0 when the value was ignored).
    int ParseValue(const std::wstring& value);
    static constexpr int kFieldCount = 14;
    // ParseValue on the record's "FONT" value.
    void ReadRecord(const std::wstring& record);

    // "(face,height,width,escapement,orientation,weight,italic,underline,strike-out,charset,
    // out precision,clip precision,quality,pitch and family)"
    std::wstring FormatValue() const;
    // Appends "FONT=" + FormatValue() to the record.
    void WriteRecord(std::wstring& record) const;

    bool operator==(const CMIRO_LogFont& other) const;
    bool operator!=(const CMIRO_LogFont& other) const { return !(*this == other); }
};
