#pragma once
// The font of one drawing object: its description and the system font made from it on first use.
// Usage while drawing: Select(dc), draw, Deselect(dc). The system font is deleted with the object,
// so a CMIRO_Font must not be destroyed while its font is still selected into a context.
#include "model/CMIRO_LogFont.h"
#include "win/GdiHandles.h"

#include <windows.h>

#include <string>

// The system's logical-font record for a description; the face is cut to the record's field.
LOGFONTW ToLogFontW(const CMIRO_LogFont& description);
// The description of a system record (from the font chooser): its face without commas, which
// would end the field.
CMIRO_LogFont FromLogFontW(const LOGFONTW& record);

class CMIRO_Font {
public:
    CMIRO_Font() = default;
    explicit CMIRO_Font(const CMIRO_LogFont& description) : description_(description) {}
    CMIRO_Font(const CMIRO_Font&) = delete;
    CMIRO_Font& operator=(const CMIRO_Font&) = delete;
    CMIRO_Font(CMIRO_Font&&) = default;
    CMIRO_Font& operator=(CMIRO_Font&&) = default;

    const CMIRO_LogFont& LogFont() const { return description_; }
    // A new description; the system font is made anew on the next use.
    void SetLogFont(const CMIRO_LogFont& description);
    // The description from a record's "FONT" value (defaults when there is none).
    void ReadRecord(const std::wstring& record);
    void WriteRecord(std::wstring& record) const { description_.WriteRecord(record); }

    // Makes the system font if there is none yet; false when the system cannot make it.
    bool Create();
    // The system font (made on demand), or null; the CMIRO_Font keeps owning it.
    HFONT Handle();
    // Deletes the system font (after an edit of the settings); the next use makes it anew.
    void DeleteFont();

    // Selects the system font into dc and remembers the font it replaces. False, and dc keeps
    // its font, when there is no system font.
    bool Select(HDC dc);
    // Puts the remembered font back into dc and forgets it.
    void Deselect(HDC dc);

private:
    CMIRO_LogFont description_;
    UniqueFont font_;
    HGDIOBJ previous_ = nullptr;
};
