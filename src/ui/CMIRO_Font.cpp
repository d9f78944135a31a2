#include "ui/CMIRO_Font.h"

#include <algorithm>
#include <cwchar>

LOGFONTW ToLogFontW(const CMIRO_LogFont& d) {
    LOGFONTW lf{};
    lf.lfHeight = d.lfHeight;
    lf.lfWidth = d.lfWidth;
    lf.lfEscapement = d.lfEscapement;
    lf.lfOrientation = d.lfOrientation;
    lf.lfWeight = d.lfWeight;
    lf.lfItalic = d.lfItalic;
    lf.lfUnderline = d.lfUnderline;
    lf.lfStrikeOut = d.lfStrikeOut;
    lf.lfCharSet = d.lfCharSet;
    lf.lfOutPrecision = d.lfOutPrecision;
    lf.lfClipPrecision = d.lfClipPrecision;
    lf.lfQuality = d.lfQuality;
    lf.lfPitchAndFamily = d.lfPitchAndFamily;
    const size_t length = std::min(d.lfFaceName.size(), static_cast<size_t>(LF_FACESIZE - 1));
    std::copy_n(d.lfFaceName.begin(), length, lf.lfFaceName);
    lf.lfFaceName[length] = L'\0';
    return lf;
}

CMIRO_LogFont FromLogFontW(const LOGFONTW& lf) {
    CMIRO_LogFont d;
    d.lfHeight = lf.lfHeight;
    d.lfWidth = lf.lfWidth;
    d.lfEscapement = lf.lfEscapement;
    d.lfOrientation = lf.lfOrientation;
    d.lfWeight = lf.lfWeight;
    d.lfItalic = lf.lfItalic;
    d.lfUnderline = lf.lfUnderline;
    d.lfStrikeOut = lf.lfStrikeOut;
    d.lfCharSet = lf.lfCharSet;
    d.lfOutPrecision = lf.lfOutPrecision;
    d.lfClipPrecision = lf.lfClipPrecision;
    d.lfQuality = lf.lfQuality;
    d.lfPitchAndFamily = lf.lfPitchAndFamily;
    std::wstring face(lf.lfFaceName, wcsnlen(lf.lfFaceName, LF_FACESIZE));
    face.erase(std::remove(face.begin(), face.end(), L','), face.end());
    d.lfFaceName = face.substr(0, CMIRO_LogFont::kMaxFaceLength);
    return d;
}

void CMIRO_Font::SetLogFont(const CMIRO_LogFont& description) {
    description_ = description;
    DeleteFont();
}

void CMIRO_Font::ReadRecord(const std::wstring& record) {
    description_.ReadRecord(record);
    DeleteFont();
}

bool CMIRO_Font::Create() {
    if (!font_) {
        const LOGFONTW lf = ToLogFontW(description_);
        font_.Reset(CreateFontIndirectW(&lf));
    }
    return static_cast<bool>(font_);
}

HFONT CMIRO_Font::Handle() {
    return Create() ? font_.Get() : nullptr;
}

void CMIRO_Font::DeleteFont() {
    font_.Reset();
}

bool CMIRO_Font::Select(HDC dc) {
    if (!Create())
        return false;
    HGDIOBJ replaced = SelectObject(dc, font_.Get());
    if (replaced == nullptr || replaced == HGDI_ERROR)
        return false;
    // A second Select before Deselect keeps the font that was there before the first one, so
    // Deselect never leaves this object's font selected.
    if (previous_ == nullptr)
        previous_ = replaced;
    return true;
}

void CMIRO_Font::Deselect(HDC dc) {
    if (previous_ == nullptr)
        return;
    SelectObject(dc, previous_);
    previous_ = nullptr;
}
