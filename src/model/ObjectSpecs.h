#pragma once
// What each kind of page object reads from its section: its key list and the enumeration specs of
// button styles, frames and group-box bars. Kept here, without GDI, so that every program reads
// an object the same way (the page plan reads the sections with these lists).
#include "base/Geometry.h"

#include <string>

class CProfile;

namespace ObjectSpecs {

inline constexpr wchar_t kButtonStyleSpec[] =
    L"WINDOWS,COLOR,COLORGRADIENT,HALFTRANSPARENT,TRANSPARENT,HYPERTEXT,BITMAP,IMAGE,|WINDOWS";
inline constexpr wchar_t kButtonFrameSpec[] = L"NULL,FRAME3D,FRAMECOLOR,FRAMEFOCUS,|FRAME3D";
inline constexpr wchar_t kBarStyleSpec[] = L"SOLID,WIN8,GRADIENT,|SOLID";

// The key lists each kind reads its section with.
std::wstring ImageKeyList();
std::wstring GroupBoxKeyList();
std::wstring StaticKeyList();
std::wstring ButtonKeyList();
std::wstring TextAreaKeyList();
std::wstring TooltipKeyList();
// A button's section record: its own keys, then its "LINK" value, so the button's keys win.
std::wstring ReadButtonRecord(const CProfile& profile, const std::wstring& section);

} // namespace ObjectSpecs
